// The running Windows version as the agent's steps test it.
#pragma once

#include <windows.h>

struct WindowsVersion {
    DWORD platformId = 0;
    DWORD major = 0;
    DWORD minor = 0;

    bool IsNtPlatform() const { return platformId == VER_PLATFORM_WIN32_NT; }
    bool IsWindowsXp() const { return IsNtPlatform() && major == 5 && minor == 1; }
    bool IsWindows2000() const { return IsNtPlatform() && major == 5 && minor == 0; }
    // NT 4, 2000 and XP have psapi; Windows 9x and later NT versions are searched with toolhelp.
    bool FindsProcessesWithPsapi() const {
        return IsNtPlatform() && (major <= 4 || (major == 5 && minor <= 1));
    }
};

// GetVersionExA with the extended record, the basic one when that fails.
WindowsVersion ReadWindowsVersion();
