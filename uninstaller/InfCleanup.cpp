/*
 * Lists the INF folder's file names and deletes INF files: either those whose device list names a
 * hardware id, or every noted path. Deletions go through DeleteFileClearingReadOnly, so read-only
 * files are reset first.
 */
#include "InfCleanup.h"

#include <windows.h>

#include <algorithm>

#include "DeviceDiscovery.h"
#include "FileDeletion.h"
#include "InfDeviceList.h"

std::vector<std::string> InfFolderFileNames(const std::string& windowsFolder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((windowsFolder + "\\Inf\\*.inf").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        std::string name = LowerCase(entry.cFileName);
        // Names are lower-cased before the duplicate check, so two spellings of one name are kept
        // once.
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    return names;
}

void DeleteInfFilesListing(const std::string& hardwareId, const std::vector<std::string>& infNames,
                       const std::string& windowsFolder) {
    if (hardwareId.empty()) return;
    const std::string key = UpperCase(hardwareId);
    const std::string folder = windowsFolder + "\\inf\\";
    for (const std::string& name : infNames) {
        const std::string path = folder + name;
        // Each noted file is opened and scanned again for every id passed in.
        if (InfListsDevice(key, path)) DeleteFileClearingReadOnly(path);
    }
}

void DeleteNotedInfFiles(const std::vector<std::string>& infPaths) {
    for (const std::string& path : infPaths) DeleteFileClearingReadOnly(path);
}
