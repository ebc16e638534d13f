/*
 * Looks up adapters in the network-adapter class key of the running Windows family by hardware-id
 * prefix, and reads from Config.ini how many ids it lists and each id by number. The sub-key names
 * are collected first and the class key closed, then each sub-key is opened by its full path.
 */
#include "DeviceDiscovery.h"

#include <windows.h>

#include <cstdlib>
#include <vector>

#include "ConfigFile.h"
#include "RegistryKey.h"
#include "WindowsFamily.h"

std::string UpperCase(std::string text) {
    if (!text.empty()) CharUpperBuffA(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

std::string LowerCase(std::string text) {
    if (!text.empty()) CharLowerBuffA(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

bool FindDevice(const std::string& id, std::string& description, std::string& infName) {
    description.clear();
    infName.clear();
    if (id.empty()) return false;
    const std::string key = UpperCase(id);

    const std::string classKey = NetworkClassKeyPath(CurrentWindowsFamily());
    CRegistryKey registry;
    // The leading "\" makes Open go below the root, whatever key this object holds.
    if (!registry.Open("\\" + classKey)) return false;
    std::vector<std::string> subkeys;
    registry.EnumSubkeys(subkeys);
    registry.Close();

    for (const std::string& name : subkeys) {
        if (!registry.Open("\\" + classKey + "\\" + name)) continue;
        const std::string matchingId = UpperCase(registry.ReadString("MatchingDeviceId"));
        // A prefix test: key "PCI\VEN_1" matches "PCI\VEN_1&DEV_2", while a MatchingDeviceId
        // shorter than the key never matches.
        if (matchingId.compare(0, key.size(), key) != 0) {
            registry.Close();
            continue;
        }
        description = registry.ReadString("DriverDesc");
        infName = registry.ReadString("InfPath");
        registry.Close();
        return true;
    }
    return false;
}

int ReadDeviceIdCount() {
    std::string value;
    ReadConfigValue("Device List", "DeviceID Count", value);
    // As a C integer: leading blanks, a sign, digits; the rest is ignored.
    const long count = std::strtol(value.c_str(), nullptr, 10);
    // Examples: "12abc" gives 12, "" or "-3" give 0, and "5000" or an overflowing number give
    // kMaxDeviceIds.
    if (count <= 0) return 0;
    // A damaged file must not make the search read billions of keys.
    return count > kMaxDeviceIds ? kMaxDeviceIds : static_cast<int>(count);
}

std::string ReadConfiguredDeviceId(int n) {
    std::string id;
    // The key is "ID" plus the decimal number, e.g. n = 3 reads "ID3".
    ReadConfigValue("Device List", "ID" + std::to_string(n), id);
    return id;
}
