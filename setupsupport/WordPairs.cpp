/*
 * Reads command-line words into an option-to-value map, and looks options up in it, giving empty
 * for an option that is absent.
 */
#include "WordPairs.h"

WordPairs ReadWordPairs(const std::vector<std::string>& words) {
    WordPairs pairs;
    for (size_t option = 0; option < words.size(); option += 2) {
        const size_t value = option + 1;
        pairs[words[option]] = value < words.size() ? words[value] : std::string();
    }
    return pairs;
}

std::string WordPairValue(const WordPairs& pairs, const char* option) {
    const auto found = pairs.find(option);
    return found == pairs.end() ? std::string() : found->second;
}
