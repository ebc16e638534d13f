#include "ProfileCreation.h"

#include <windows.h>

#include <cstdlib>

#include "BrisvaneExitCode.h"
#include "TextHelpers.h"
#include "WlProfiles.h"

namespace {

// The message boxes' caption: the program's file name without folder and extension.
std::string ProgramName() {
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string name = path;
    name = name.substr(name.find_last_of('\\') + 1);
    return name.substr(0, name.find_last_of('.'));
}

}  // namespace

int CreateWlProfileOptionalKey(std::string name, std::string ssid, std::string key) {
    name = TrimWhiteSpace(name);
    ssid = TrimWhiteSpace(ssid);
    key = TrimWhiteSpace(key);
    if (name.empty() || ssid.empty()) return 0;
    const int handle = StoreNewWlProfile(name, ssid, key);
    if (handle == 0) {
        MessageBoxA(nullptr, "Profile not created", ProgramName().c_str(), MB_OK);
    }
    return handle;
}

int CreateAndActivateProfile(const std::string& profileName, const ProfileCredentials& credentials,
                             bool activate) {
    if (credentials.ssid.empty() || profileName.empty()) return kBrisvaneEmptyProfileOrNetwork;

    WlProfileMap stored;
    EnumWlProfiles(stored);
    const auto sameName = stored.find(profileName);
    const int handle = CreateWlProfileOptionalKey(profileName, credentials.ssid, credentials.key);
    if (handle == 0) return kBrisvaneProfileNotCreated;

    // The profile of exactly this name goes only once its replacement is stored, so a
    // refused profile leaves the user's one in place. The creation has removed it already
    // unless its stored name carries blanks that the creation trimmed off.
    if (sameName != stored.end()) {
        const int oldHandle = std::atoi(TrimWhiteSpace(sameName->second).c_str());
        if (oldHandle != handle) DeleteWlProfile(oldHandle);
    }
    if (activate) ActivateWlProfile(handle);
    return kBrisvaneSuccess;
}
