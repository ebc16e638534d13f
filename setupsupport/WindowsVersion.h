// The running Windows version as the setup programs read it.
#pragma once

#include <windows.h>

// GetVersionExA with the extended record, the basic one when that fails.
OSVERSIONINFOA ReadWindowsVersion();

// Windows 95: platform 1 with minor version 0.
bool IsWindows95(const OSVERSIONINFOA& version);

// Windows 9x: platform 1, any version; every other platform is the NT family.
bool IsWindows9x(const OSVERSIONINFOA& version);
// The NT platform itself (2), for the tests of named NT versions.
bool IsNtPlatform(const OSVERSIONINFOA& version);
// NT 5.0.
bool IsWindows2000(const OSVERSIONINFOA& version);
// NT 5.1.
bool IsWindowsXp(const OSVERSIONINFOA& version);
