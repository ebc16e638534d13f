// The running Windows, as GetVersionExA reports it, and what the tray makes of it.
#pragma once

#include <windows.h>

struct WindowsVersion {
    DWORD platform = 0;
    DWORD major = 0;
    DWORD minor = 0;
};

WindowsVersion ReadWindowsVersion();

// Balloons and hidden icons: the NT platform from version 5 (Windows 2000).
bool HasShellBalloons(const WindowsVersion& version);
// Windows Zero Configuration: the NT platform from version 5.1 (Windows XP).
bool HasZeroConfiguration(const WindowsVersion& version);
