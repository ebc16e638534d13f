#include "WindowsVersion.h"

WindowsVersion ReadWindowsVersion() {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (!GetVersionExA(&info)) return {};
    return {info.dwPlatformId, info.dwMajorVersion, info.dwMinorVersion};
}

bool HasShellBalloons(const WindowsVersion& version) {
    return version.platform == VER_PLATFORM_WIN32_NT && version.major >= 5;
}

bool HasZeroConfiguration(const WindowsVersion& version) {
    return version.platform == VER_PLATFORM_WIN32_NT &&
           (version.major > 5 || (version.major == 5 && version.minor >= 1));
}
