/*
 * Finds the driver file of a configured adapter: it lists the family's network class sub-keys,
 * takes the first whose MatchingDeviceId starts with the upper-cased id, and joins the family's
 * driver folder with that sub-key's DeviceVxDs value.
 */
#include "DriverFile.h"

#include <windows.h>

#include <vector>

#include "DeviceDiscovery.h"
#include "PlainFileName.h"
#include "RegistryKey.h"
#include "WindowsFamily.h"

namespace {

std::string DriverFolder(WindowsFamily family) {
    char system[MAX_PATH] = "";
    GetSystemDirectoryA(system, MAX_PATH);
    std::string folder = system;
    // Ensures one separator before the file name: "C:\WINDOWS\SYSTEM" becomes
    // "C:\WINDOWS\SYSTEM\", and on 2000 or XP it then gains "Drivers\".
    if (folder.empty() || folder.back() != '\\') folder += '\\';
    if (family == WindowsFamilyWin2K || family == WindowsFamilyWinXP) folder += "Drivers\\";
    return folder;
}

}  // namespace

bool FindDriverFile(const std::string& hardwareId, std::string& path) {
    path.clear();
    const std::string key = UpperCase(hardwareId);
    if (key.empty()) return false;
    const WindowsFamily family = CurrentWindowsFamily();
    const std::string classKeyPath = NetworkClassKeyPath(family);

    CRegistryKey classKey;
    if (!classKey.Open(classKeyPath)) return false;
    std::vector<std::string> names;
    classKey.EnumSubkeys(names);
    classKey.Close();

    for (const std::string& name : names) {
        CRegistryKey device;
        if (!device.Open(classKeyPath + "\\" + name)) continue;
        // A sub-key whose MatchingDeviceId does not start with the id is skipped; rfind at
        // position 0 tests only the prefix.
        if (UpperCase(device.ReadString("MatchingDeviceId")).rfind(key, 0) != 0) continue;
        const std::string driverFile = device.ReadString("DeviceVxDs");
        if (IsPlainFileName(driverFile)) path = DriverFolder(family) + driverFile;
        return true;
    }
    return false;
}
