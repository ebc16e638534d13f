/*
 * Reads the running Windows version into the basic record and classifies it by platform ID and
 * major and minor version numbers.
 */
#include "WindowsVersion.h"

#include <cstring>

OSVERSIONINFOA ReadWindowsVersion() {
    OSVERSIONINFOEXA extended{};
    extended.dwOSVersionInfoSize = sizeof extended;
    // Systems that do not accept the size of the extended record fail this call, so the basic
    // record is read instead.
    if (!GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&extended))) {
        OSVERSIONINFOA basic{};
        basic.dwOSVersionInfoSize = sizeof basic;
        GetVersionExA(&basic);
        return basic;
    }
    OSVERSIONINFOA version;
    // The extended record begins with the basic record's fields, so copying the basic size keeps
    // all of them; the size field is then set to name the basic record.
    memcpy(&version, &extended, sizeof version);
    version.dwOSVersionInfoSize = sizeof version;
    return version;
}

bool IsWindows95(const OSVERSIONINFOA& version) {
    return IsWindows9x(version) && version.dwMinorVersion == 0;
}

bool IsWindows9x(const OSVERSIONINFOA& version) {
    return version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
}

bool IsNtPlatform(const OSVERSIONINFOA& version) {
    return version.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

bool IsWindows2000(const OSVERSIONINFOA& version) {
    return IsNtPlatform(version) && version.dwMajorVersion == 5 && version.dwMinorVersion == 0;
}

bool IsWindowsXp(const OSVERSIONINFOA& version) {
    return IsNtPlatform(version) && version.dwMajorVersion == 5 && version.dwMinorVersion == 1;
}
