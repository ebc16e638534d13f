/*
 * Turns the words after the program name into a PelkCommandLine. ReadWordPairs pairs each option
 * with its value, and string options are copied as given. Numeric options go through Integer, so
 * an option that is absent has an empty value and reads as 0.
 */
#include "PelkCommandLine.h"

#include <cstdlib>

#include "WordPairs.h"

namespace {

// atoi: leading digits, anything else reads as 0.
int Integer(const WordPairs& options, const char* name) {
    return std::atoi(WordPairValue(options, name).c_str());
}

}  // namespace

PelkCommandLine ReadPelkCommandLine(const std::vector<std::string>& words) {
    const WordPairs options = ReadWordPairs(words);

    PelkCommandLine line;
    // Counts words, not pairs, so "-ssid X" gives 2, the fewest RunPelk accepts.
    line.wordCount = words.size();
    line.ssid = WordPairValue(options, "-ssid");
    line.encKey = WordPairValue(options, "-enckey");
    line.purgeProfiles = Integer(options, "-purgeprofiles");
    line.cardPres = Integer(options, "-cardpres");
    line.onlyCm = Integer(options, "-onlycm");
    line.active = Integer(options, "-active");
    line.skipCmInstall = Integer(options, "-skipcminstall");
    line.userProvided = Integer(options, "-userprovided");
    line.cmInstallType = Integer(options, "-cminstalltype");
    return line;
}
