#include "PelkCommandLine.h"

#include <cstdlib>
#include <map>

namespace {

using OptionMap = std::map<std::string, std::string>;

std::string Text(const OptionMap& options, const char* name) {
    const auto found = options.find(name);
    return found == options.end() ? std::string() : found->second;
}

// atoi: leading digits, anything else reads as 0.
int Integer(const OptionMap& options, const char* name) {
    return std::atoi(Text(options, name).c_str());
}

}  // namespace

PelkCommandLine ReadPelkCommandLine(const std::vector<std::string>& words) {
    OptionMap options;
    for (size_t i = 0; i < words.size(); i += 2) {
        options[words[i]] = i + 1 < words.size() ? words[i + 1] : std::string();
    }

    PelkCommandLine line;
    line.wordCount = words.size();
    line.ssid = Text(options, "-ssid");
    line.encKey = Text(options, "-enckey");
    line.purgeProfiles = Integer(options, "-purgeprofiles");
    line.cardPres = Integer(options, "-cardpres");
    line.onlyCm = Integer(options, "-onlycm");
    line.active = Integer(options, "-active");
    line.skipCmInstall = Integer(options, "-skipcminstall");
    line.userProvided = Integer(options, "-userprovided");
    line.cmInstallType = Integer(options, "-cminstalltype");
    return line;
}
