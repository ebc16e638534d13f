#pragma once

#include <windows.h>

// The running Windows as GetVersionExA tells it: the extended record, else the basic one.
OSVERSIONINFOEXA ReadWindowsVersion();

// NT platform, version 5.1 exactly: the one where wzcsvc must be switched off first.
bool IsWindowsXp(const OSVERSIONINFOEXA& version);
