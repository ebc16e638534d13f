/*
 * Trims a chosen set of characters from both ends of a text, upper-cases ASCII letters only, and
 * makes sure a folder ends in a backslash.
 */
#include "TextHelpers.h"

namespace {

std::string TrimSet(const std::string& text, const char* set) {
    const size_t first = text.find_first_not_of(set);
    if (first == std::string::npos) return std::string();
    // Example: "  ab " has first 2 and last 3, giving substr(2, 2) = "ab"; a text made only of the
    // set's characters gives an empty result.
    return text.substr(first, text.find_last_not_of(set) - first + 1);
}

}  // namespace

std::string TrimBlanks(const std::string& text) {
    return TrimSet(text, " ");
}

std::string TrimWhiteSpace(const std::string& text) {
    return TrimSet(text, " \t\r\n\v\f");
}

std::string UpperCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

std::string WithTrailingBackslash(std::string folder) {
    if (folder.empty() || folder.back() != '\\') folder += '\\';
    return folder;
}
