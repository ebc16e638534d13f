#include "StagedSetup.h"

#include <windows.h>

#include "TextHelpers.h"

bool StagedSetupStillRunning(const std::string& folder) {
    const std::string setup = WithTrailingBackslash(folder) + "Setup.exe";
    // No FILE_SHARE_DELETE: Windows 9x refuses it. Only the sharing violation means in
    // use; a read-only copy refuses writing for another reason.
    HANDLE file = CreateFileA(setup.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return false;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION;
}
