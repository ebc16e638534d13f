/*
 * Deletes a single file, first clearing a read-only attribute that would keep DeleteFileA from
 * removing it.
 */
#include "FileDeletion.h"

#include <windows.h>

void DeleteFileClearingReadOnly(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return;
    // Resetting to normal clears every other attribute too.
    if ((attributes & FILE_ATTRIBUTE_READONLY) && !SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL)) return;
    DeleteFileA(path.c_str());
}
