// The running Windows version as the setup programs read it.
#pragma once

#include <windows.h>

// GetVersionExA with the extended record, the basic one when that fails.
OSVERSIONINFOA ReadWindowsVersion();

// Windows 95: platform 1 with minor version 0.
bool IsWindows95(const OSVERSIONINFOA& version);

bool IsNtPlatform(const OSVERSIONINFOA& version);
// NT 5.0.
bool IsWindows2000(const OSVERSIONINFOA& version);
// NT 5.1.
bool IsWindowsXp(const OSVERSIONINFOA& version);
