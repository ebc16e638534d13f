// Ending the vendor's service program before the adapter is configured.
#pragma once

#include <windows.h>

#include <string>

// Ends the first running "TARNUSVR.EXE"; non-zero when one was found and terminated.
int KillVendorService();

// True only when a process of that file name was found; pid is written only then.
bool FindProcessWithPsapi(const std::string& name, DWORD& pid);
// True when the process list could be walked, found or not; pid is 0 unless found.
bool FindProcessWithToolhelp(const std::string& name, DWORD& pid);
bool TerminateProcessById(DWORD pid);
