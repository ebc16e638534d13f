/*
 * Enables the shutdown privilege through the shared helper, logging which step failed, and asks
 * Windows for a restart that is not forced.
 */
#include "RebootSystem.h"

#include <windows.h>

#include <ShutdownPrivilege.h>

#include "DebugLogFile.h"
#include "WindowsVersion.h"

namespace {

constexpr char kShutdownPrivilege[] = "SeShutdownPrivilege";

}  // namespace

bool EnableShutdownPrivilege() {
    switch (zwf::EnableShutdownPrivilege()) {
    case zwf::ShutdownPrivilegeStep::Enabled: return true;
    case zwf::ShutdownPrivilegeStep::TokenNotOpened: DebugLog("OpenProcessToken Failed\n"); break;
    case zwf::ShutdownPrivilegeStep::PrivilegeNotFound:
        DebugLog("LookupPrivilegeValue Failed on %s\n", kShutdownPrivilege);
        break;
    case zwf::ShutdownPrivilegeStep::PrivilegeNotAdjusted:
        DebugLog("AdjustTokenPrivileges Failed on %s\n", kShutdownPrivilege);
        break;
    }
    return false;
}

void RebootSystem() {
    // Windows 9x has no privileges, so it restarts directly; on the NT family a failed privilege
    // step cancels the restart.
    if (!IsWindows9x(ReadWindowsVersion()) && !EnableShutdownPrivilege()) return;
    ExitWindowsEx(EWX_REBOOT, 0);
}
