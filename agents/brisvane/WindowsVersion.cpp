/*
 * Reads the Windows version record and tests it for XP.
 */
#include "WindowsVersion.h"

OSVERSIONINFOEXA ReadWindowsVersion() {
    OSVERSIONINFOEXA version{};
    version.dwOSVersionInfoSize = sizeof(OSVERSIONINFOEXA);
    if (!GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&version))) {
        // When the extended record is refused, the record is zeroed and asked for again with the
        // basic record's size, so the extended fields stay zero.
        version = OSVERSIONINFOEXA{};
        version.dwOSVersionInfoSize = sizeof(OSVERSIONINFOA);
        GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&version));
    }
    return version;
}

bool IsWindowsXp(const OSVERSIONINFOEXA& version) {
    return version.dwPlatformId == VER_PLATFORM_WIN32_NT && version.dwMajorVersion == 5 &&
           version.dwMinorVersion == 1;
}
