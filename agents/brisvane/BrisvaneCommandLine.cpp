#include "BrisvaneCommandLine.h"

#include <cstdlib>

std::map<std::string, std::string> ReadWordPairs(int argc, const char* const argv[]) {
    std::map<std::string, std::string> pairs;
    for (int key = 1; key < argc; key += 2) {
        const int value = key + 1;
        pairs[argv[key]] = value < argc ? argv[value] : "";
    }
    return pairs;
}

namespace {

std::string Lookup(const std::map<std::string, std::string>& pairs, const char* name) {
    const auto found = pairs.find(name);
    return found == pairs.end() ? std::string() : found->second;
}

}  // namespace

BrisvaneCommandLine ReadBrisvaneCommandLine(int argc, const char* const argv[]) {
    const auto pairs = ReadWordPairs(argc, argv);
    BrisvaneCommandLine line;
    line.wordCount = argc > 0 ? argc - 1 : 0;
    line.profileName = Lookup(pairs, "-profilename");
    line.ssid = Lookup(pairs, "-ssid");
    line.wep = Lookup(pairs, "-wep");
    line.active = Lookup(pairs, "-active");
    line.userProvided = Lookup(pairs, "-userprovided");
    line.skipCmInstall = Lookup(pairs, "-skipcminstall");
    line.cardPres = Lookup(pairs, "-cardpres");
    return line;
}

int OptionalNumber(const std::string& text) {
    return text.empty() ? 0 : std::atoi(text.c_str());
}
