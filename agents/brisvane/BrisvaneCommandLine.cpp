/*
 * Copies the words after the program name, pairs them through ReadWordPairs, and fills each option
 * field from its pair's value. Options that are not given stay empty.
 */
#include "BrisvaneCommandLine.h"

#include <cstdlib>
#include <vector>

#include "WordPairs.h"

BrisvaneCommandLine ReadBrisvaneCommandLine(int argc, const char* const argv[]) {
    // argv[0] is the program name and is skipped, so an argc of 0 or 1 gives no words at all.
    const std::vector<std::string> words = argc > 1 ? std::vector<std::string>(argv + 1, argv + argc)
                                                    : std::vector<std::string>();
    const WordPairs pairs = ReadWordPairs(words);
    BrisvaneCommandLine line;
    line.wordCount = static_cast<int>(words.size());
    line.profileName = WordPairValue(pairs, "-profilename");
    line.ssid = WordPairValue(pairs, "-ssid");
    line.wep = WordPairValue(pairs, "-wep");
    line.active = WordPairValue(pairs, "-active");
    line.userProvided = WordPairValue(pairs, "-userprovided");
    line.skipCmInstall = WordPairValue(pairs, "-skipcminstall");
    line.cardPres = WordPairValue(pairs, "-cardpres");
    return line;
}

int OptionalNumber(const std::string& text) {
    return text.empty() ? 0 : std::atoi(text.c_str());
}
