#include "ProfileCredentials.h"

#include "BrisvaneExitCode.h"
#include "WlProfiles.h"

namespace {

bool IsMadeOf(const std::string& text, size_t length, const char* allowed) {
    return text.size() == length && text.find_first_not_of(allowed) == std::string::npos;
}

}  // namespace

int ResolveProfileCredentials(const std::string& ssidOption, const std::string& wepOption,
                              bool userProvided, ProfileCredentials& credentials) {
    const std::string serial = TrimWhiteSpace(ssidOption);
    const std::string key = TrimWhiteSpace(wepOption);
    credentials = ProfileCredentials();
    if (userProvided) {
        if (!IsMadeOf(serial, 12, "0123456789")) return kBrisvaneBadSerialNumber;
        if (!IsMadeOf(key, 10, "0123456789ABCDEF")) return kBrisvaneBadKey;
        credentials.ssid = "ZARVO" + serial.substr(serial.size() - 3);
    } else {
        credentials.ssid = ssidOption;
    }
    credentials.key = key;
    return kBrisvaneSuccess;
}
