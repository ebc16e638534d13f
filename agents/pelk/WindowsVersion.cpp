/*
 * Reads the running version into a WindowsVersion, keeping only the platform id and the major and
 * minor numbers.
 */
#include "WindowsVersion.h"

WindowsVersion ReadWindowsVersion() {
    OSVERSIONINFOEXA extended{};
    extended.dwOSVersionInfoSize = sizeof extended;
    // If the extended size is refused, the record is cleared and asked for again with the basic
    // size; should that fail too, every field stays 0.
    if (!GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&extended))) {
        extended = {};
        extended.dwOSVersionInfoSize = sizeof(OSVERSIONINFOA);
        GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&extended));
    }
    WindowsVersion version;
    version.platformId = extended.dwPlatformId;
    version.major = extended.dwMajorVersion;
    version.minor = extended.dwMinorVersion;
    return version;
}
