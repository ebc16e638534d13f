// Where a program's debug log lives; plain text rules, no file access.
#pragma once

#include <string>

// The log folder under a Windows folder: "C:\WINDOWS" and "C:\WINDOWS\" both
// give "C:\WINDOWS\Temp\zvDriverCDLog".
std::string DebugLogFolder(const std::string& windowsFolder);

// The program's file name after its last "\" and before its last "."
// ("C:\Setup\Lintora.exe" gives "Lintora"; a name without "." gives "").
std::string DebugLogBaseName(const std::string& moduleFileName);

// "<base name>_Debug.txt".
std::string DebugLogFileName(const std::string& moduleFileName);
