#include "OemProfileStore.h"

#include <windows.h>

#include <cstdio>

#include "TestSupport.h"
#include "WlApiEntries.h"

using namespace zwtest;

namespace {

constexpr char kStoreKey[] = "Software\\Zarvo Standins\\OEM API";

// Handle 7 gives the subkey name "0000000007"; 16 bytes hold any int with its sign.
std::string ProfileKey(int handle) {
    char name[16];
    std::snprintf(name, sizeof name, "%010d", handle);
    return std::string(kStoreKey) + "\\Profiles\\" + name;
}

// Gives -1 when the Encryption value is missing, is not binary, or is larger than the record.
// Otherwise it gives the length of the record's first slot.
int KeyLength(const std::string& profileKey) {
    WlEncryptionRecord record{};
    DWORD size = sizeof record;
    if (RegGetValueA(HKEY_CURRENT_USER, profileKey.c_str(), "Encryption", RRF_RT_REG_BINARY, nullptr,
                     &record, &size) != ERROR_SUCCESS) {
        return -1;
    }
    return record.slots[0].length;
}

}  // namespace

std::vector<StoredOemProfile> StoredOemProfiles() {
    std::vector<StoredOemProfile> profiles;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, (std::string(kStoreKey) + "\\Profiles").c_str(), 0, KEY_READ,
                      &key) != ERROR_SUCCESS) {
        return profiles;
    }
    char name[64];
    // Stops at the first error, which includes running out of subkeys.
    for (DWORD index = 0;; ++index) {
        DWORD length = sizeof name;
        if (RegEnumKeyExA(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        StoredOemProfile profile;
        profile.handle = std::atoi(name);
        const std::string path = ProfileKey(profile.handle);
        profile.name = ReadRegString(HKEY_CURRENT_USER, path, "Name").value_or("");
        profile.ssid = ReadRegString(HKEY_CURRENT_USER, path, "DesiredSSID").value_or("");
        // A missing value is kept as -1.
        profile.encryptionEnabled =
            static_cast<int>(ReadRegDword(HKEY_CURRENT_USER, path, "EncryptionEnabled").value_or(-1));
        profile.keyLength = KeyLength(path);
        profiles.push_back(profile);
    }
    RegCloseKey(key);
    return profiles;
}

std::string ActiveOemProfileName() {
    const DWORD active = ReadRegDword(HKEY_CURRENT_USER, kStoreKey, "Active").value_or(0);
    // A missing Active value counts as 0, so both mean no active profile.
    if (active == 0) return "";
    return ReadRegString(HKEY_CURRENT_USER, ProfileKey(static_cast<int>(active)), "Name").value_or("");
}

bool OemStoreExists() {
    return RegKeyExists(HKEY_CURRENT_USER, kStoreKey);
}

void ForgetOemStore() {
    DeleteRegTree(HKEY_CURRENT_USER, kStoreKey);
}
