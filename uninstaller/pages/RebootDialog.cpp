#include "pages/RebootDialog.h"

#include "pages/PageLook.h"
#include "UiTexts.h"

namespace {

// Shut down late, with the system's own programs, and never retry.
constexpr DWORD kShutdownLevel = 0x280;

void EnableShutdownPrivilege() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) return;
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    if (LookupPrivilegeValueA(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid)) {
        AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr);
    }
    CloseHandle(token);
}

}  // namespace

const zwf::MessageMap& CRebootDialog::Handlers() {
    static const zwf::MessageMap map = zwf::MessageMap::Derived<CRebootDialog, CDialog>({
        zwf::OnCommand(IDOK, &CRebootDialog::ForceReboot),
        zwf::OnCommand(IDCANCEL, &CRebootDialog::OnRebootNo),
    });
    return map;
}

void CRebootDialog::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDOK, m_yesButton);
    DDX_Control(dx, IDCANCEL, m_noButton);
}

BOOL CRebootDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    ApplyWindowTitle(*this);
    ApplyLogoIcons(*this);
    ReplaceControlText(*this, IDCANCEL, uitext::kNoButton);
    ReplaceControlText(*this, IDOK, uitext::kYesButton);
    ReplaceControlText(*this, IDC_REBOOT_TEXT, uitext::kRebootText);
    ReplaceControlText(*this, IDC_REBOOT_QUESTION, uitext::kRebootQuestion);
    return TRUE;
}

void CRebootDialog::ForceReboot() {
    SetProcessShutdownParameters(kShutdownLevel, SHUTDOWN_NORETRY);
    EnableShutdownPrivilege();
    // The user has said Yes: programs that would hold the restart up are closed.
    ExitWindowsEx(EWX_REBOOT | EWX_FORCE, 0);
}

void CRebootDialog::OnRebootNo() {
    // The thread's quit ends the prompt, the pages beneath it and the program.
    PostQuitMessage(0);
}
