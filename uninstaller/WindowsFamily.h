// Which Windows the uninstaller runs on, read once from GetVersion.
#pragma once

#include <windows.h>

#include <string>

enum WindowsFamily {
    WindowsFamilyUnknown = 0,  // Windows 95, NT 3.x, anything newer than XP
    WindowsFamilyWin98 = 1,
    WindowsFamilyWinMe = 2,
    WindowsFamilyWin2K = 3,
    WindowsFamilyWinXP = 4,    // also NT 5.2
    WindowsFamilyNT4 = 5,
};

// The family of a GetVersion word: major version in the low byte, minor above it,
// the high bit set on the Windows 95 platform.
WindowsFamily DetectWindowsFamily(DWORD versionWord);

// The running family, detected on first use and fixed for the run.
WindowsFamily CurrentWindowsFamily();
// Set exactly for Windows 98 and Me.
bool IsWindows9x();

// The network-adapter class key of a family, below HKEY_LOCAL_MACHINE.
std::string NetworkClassKeyPath(WindowsFamily family);
// The Config.ini [Reboot] key of a family; empty for NT 4 and unknown versions.
std::string RebootKeyName(WindowsFamily family);
