#include "RebootSystem.h"

#include <windows.h>

#include "DebugLogFile.h"
#include "WindowsVersion.h"

namespace {

constexpr char kShutdownPrivilege[] = "SeShutdownPrivilege";

}  // namespace

bool EnableShutdownPrivilege() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) {
        DebugLog("OpenProcessToken Failed\n");
        return false;
    }
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    bool enabled = false;
    if (!LookupPrivilegeValueA(nullptr, kShutdownPrivilege, &privileges.Privileges[0].Luid)) {
        DebugLog("LookupPrivilegeValue Failed on %s\n", kShutdownPrivilege);
    } else if (!AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr)) {
        DebugLog("AdjustTokenPrivileges Failed on %s\n", kShutdownPrivilege);
    } else {
        enabled = true;
    }
    CloseHandle(token);
    return enabled;
}

void RebootSystem() {
    if (!IsWindows9x(ReadWindowsVersion()) && !EnableShutdownPrivilege()) return;
    ExitWindowsEx(EWX_REBOOT, 0);
}
