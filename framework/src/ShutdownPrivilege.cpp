/*
 * Turns on the shutdown privilege in the current process's token and reports which stage stopped
 * it. The three advapi32 functions are looked up at run time, and a missing one is reported the
 * same way as a token that could not be opened.
 */
#include "ShutdownPrivilege.h"

#include <windows.h>

#include "SystemFunction.h"

zwf::ShutdownPrivilegeStep zwf::EnableShutdownPrivilege() {
    constexpr char kLibrary[] = "advapi32.dll";
    const auto openToken = FindSystemFunction<decltype(&::OpenProcessToken)>(kLibrary, "OpenProcessToken");
    const auto lookUp = FindSystemFunction<decltype(&::LookupPrivilegeValueA)>(kLibrary, "LookupPrivilegeValueA");
    const auto adjust = FindSystemFunction<decltype(&::AdjustTokenPrivileges)>(kLibrary, "AdjustTokenPrivileges");
    HANDLE token = nullptr;
    if (!openToken || !lookUp || !adjust ||
        !openToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) {
        return ShutdownPrivilegeStep::TokenNotOpened;
    }
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    // Starts as Enabled and is overwritten by the first stage that fails; the adjustment is not
    // tried when the lookup fails. The token is closed on every path past this point.
    ShutdownPrivilegeStep step = ShutdownPrivilegeStep::Enabled;
    if (!lookUp(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid)) {
        step = ShutdownPrivilegeStep::PrivilegeNotFound;
    } else if (!adjust(token, FALSE, &privileges, 0, nullptr, nullptr)) {
        step = ShutdownPrivilegeStep::PrivilegeNotAdjusted;
    }
    CloseHandle(token);
    return step;
}
