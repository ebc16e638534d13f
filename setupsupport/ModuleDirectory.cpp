/*
 * Gives the folder of the running program by cutting its full path at the last backslash; a path
 * with no backslash yields an empty folder.
 */
#include "ModuleDirectory.h"

#include <windows.h>

int GetModuleDirectory(std::string& folder) {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    folder = path;
    const size_t slash = folder.find_last_of('\\');
    folder.resize(slash == std::string::npos ? 0 : slash);
    return 1;
}
