/*
 * Runs the whole wizard inside InitInstance: it detects an adapter of either family, then picks
 * the resumed, first card-utility or first OEM flow. Card-utility installs go through PELK; on
 * Windows 9x they are split by a restart, and the Startup shortcut brings the run back with resume
 * words. A modeless wait window held in m_installWaitWindow covers each blocking install.
 */
#include "SetupWizardApp.h"

#include "DebugLogFile.h"
#include "GatewayQuestionDlg.h"
#include "HiddenProcess.h"
#include "LanguageText.h"
#include "OemClientManager.h"
#include "PelkRuns.h"
#include "PleaseWaitDlg.h"
#include "RebootSystem.h"
#include "ResumeShortcut.h"
#include "SetupWizardDlg.h"
#include "SingleInstance.h"
#include "WindowsVersion.h"
#include "WizardCommandLine.h"
#include "WizardMessages.h"
#include "WlApiModule.h"

extern CSingleInstance g_singleInstance;

CSetupWizardApp::CSetupWizardApp() = default;

CSetupWizardApp::~CSetupWizardApp() = default;

CSetupWizardApp& SetupWizardApp() { return *static_cast<CSetupWizardApp*>(AfxGetApp()); }

bool CSetupWizardApp::DetectTarnuAdapter() {
    // Exit code 0 from the -cardpres run means found; any other code, -1 when PELK did not start
    // or 259 when it outlived its 60 s wait, counts as absent.
    tarnuAdapterFound = RunPelk("-cardpres 1", kAdapterTestWaitMs).exitCode == 0 ? 1 : 0;
    return tarnuAdapterFound != 0;
}

bool CSetupWizardApp::DetectOemAdapter() {
    if (!DetectCardType()) return false;
    // Only card types 1 and 2 go on; any other value from DetectCardType is reported as several
    // adapters.
    if (g_cardType != 1 && g_cardType != 2) {
        ShowFlowMessage(kSeveralAdaptersText, MB_ICONWARNING | MB_OK);
        return false;
    }
    if (g_wlApiReady) return true;
    if (!SelectAndLoadWlApi()) {
        ShowFlowMessage(kNoApiLibraryText, MB_ICONWARNING | MB_OK);
        return false;
    }
    // Not connecting is no reason to stop here: the profile steps fail later.
    ConnectWlApi();
    return true;
}

bool CSetupWizardApp::InstallClientManagerViaAgent(int installType) {
    const std::string arguments = ClientManagerInstallArguments(installType);
    DebugLog("Installing Ruk CM: %s\n", HiddenProgramCommandLine(PelkProgramPath(), arguments).c_str());
    return RunPelk(arguments, kAgentInstallWaitMs).exitCode == 0;
}

int CSetupWizardApp::PromptForNetworkKey(bool removeShortcut) {
    if (removeShortcut) {
        DebugLog("Remove from startup\n");
        DeleteStartupShortcut(kResumeShortcutName);
    }
    // A resumed run never asked the gateway question, so the flag is set here for every caller
    // before the dialog.
    gatewayIsZarvo = 1;
    DebugLog("prompt for SSID/Encryption\n");
    CSetupWizardDlg dialog;
    dialog.DoModal();
    return dialog.configured;
}

BOOL CSetupWizardApp::InitInstance() {
    // A second run, or any error creating the mutex, ends at once without a log or a message.
    if (!g_singleInstance.IsFirstInstance()) return FALSE;
    // Recreated at each start, not at the first line: a run without lines leaves an empty log.
    DebugLogOpen();

    oemApiReady = 0;
    DetectTarnuAdapter();
    // The OEM family is tried only when PELK found no card-utility adapter; its warnings come from
    // DetectOemAdapter.
    if (!tarnuAdapterFound) oemApiReady = DetectOemAdapter() ? 1 : 0;
    if (!tarnuAdapterFound && !oemApiReady) {
        ShowFlowMessage(kNoAdapterText, MB_ICONWARNING | MB_OK);
        return FALSE;
    }
    language = SystemLanguageText();

    const std::string arguments = ArgumentsAfterProgramName(GetCommandLineA());
    // The resume word outranks detection: a restarted run goes on where the shortcut says,
    // whichever family was found.
    if (ContainsWord(arguments, kResumeWord)) {
        RunResumedFlow(ContainsWord(arguments, kNoZarvoWord));
    } else if (tarnuAdapterFound) {
        RunFirstTarnuFlow();
    } else {
        RunFirstOemFlow();
    }
    return FALSE;
}

void CSetupWizardApp::RunFirstTarnuFlow() {
    DebugLog("Ruk adapter found\n");
    if (!AskGateway()) return;
    const OSVERSIONINFOA version = ReadWindowsVersion();

    if (gatewayIsZarvo) {
        DebugLog("Zarvo AP flow selected\n");
        ShowInstallWaitWindow();
        // Type 1 installs the supplicant part; on failure the message shows while the wait window
        // is still up, then the window goes.
        if (!InstallClientManagerViaAgent(1)) return ReportInstallFailure();
        DebugLog("Supplicant installed successfully\n");
        if (IsWindows9x(version)) {
            DebugLog("OS = Win9x\n");
            // The wait window stays on screen behind the question.
            if (WriteResumeShortcut(kResumeWord)) return AskForRestart(kRestartToContinueText);
            // Nothing would resume after a restart: the key is asked for in this run, as
            // on the NT family.
        }
        HideInstallWaitWindow();
        // A restart is offered only on Windows 2000 and only when the key dialog configured the
        // adapter.
        if (PromptForNetworkKey(false) && IsWindows2000(version)) AskForRestart(kRestartToFinishText);
        return;
    }

    DebugLog("Non-Zarvo AP flow selected\n");
    ShowInstallWaitWindow();
    if (IsWindows9x(version)) {
        DebugLog("OS = Win9x\n");
        if (!InstallClientManagerViaAgent(1)) return ReportInstallFailure();
        DebugLog("Supplicant installed successfully\n");
        DebugLog("OS = Win9x\n");
        // The -nozarvo word sends the resumed run to install type 2, the user-interface part,
        // instead of the key dialog.
        WriteResumeShortcut("-resume -nozarvo");
        return AskForRestart(kRestartToFinishText);
    }
    DebugLog("Install complete Ruk CM (single-pass)\n");
    // On the NT family type 0 installs everything in one pass, with no restart shortcut.
    if (!InstallClientManagerViaAgent(0)) return ReportInstallFailure();
    HideInstallWaitWindow();
    DebugLog("OS = Win2K/XP. Process complete\n");
    if (IsWindows2000(version)) return AskForRestart(kRestartToFinishText);
    ShowFlowMessage(kClientManagerDoneText, MB_ICONINFORMATION | MB_OK);
}

void CSetupWizardApp::RunFirstOemFlow() {
    DebugLog("OEM card found\n");
    if (!AskGateway()) return;
    if (gatewayIsZarvo) {
        DebugLog("zarvo AP flow chosen\n");
        // It configures the adapter and installs the client manager itself.
        CSetupWizardDlg dialog;
        dialog.DoModal();
        return;
    }
    DebugLog("Non-Zarvo AP flow chosen\n");
    ShowInstallWaitWindow();
    // Installs through the OEM library with the system language text; the library is released
    // afterwards whatever the result.
    const int installed = InstallOemClientManager(language);
    if (g_wlApiReady) {
        DisconnectWlApi();
        UnloadWlApi();
    }
    HideInstallWaitWindow();
    // A setup that is missing, failed or still runs installed nothing to use.
    if (!installed) {
        ShowFlowMessage(kInstallFailedText, MB_ICONWARNING | MB_OK);
        return;
    }
    ShowFlowMessage(kClientManagerDoneText, MB_ICONINFORMATION | MB_OK);
}

void CSetupWizardApp::RunResumedFlow(bool noZarvo) {
    if (!noZarvo) {
        // True removes the Startup shortcut first, so the wizard does not come back after the next
        // restart.
        PromptForNetworkKey(true);
        return;
    }
    DebugLog("Remove from startup\n");
    DeleteStartupShortcut(kResumeShortcutName);
    ShowInstallWaitWindow();
    // Type 2 finishes the install that the restart split; the shortcut is already gone, so a
    // failure here is not resumed.
    if (!InstallClientManagerViaAgent(2)) return ReportInstallFailure();
    DebugLog("OS = Win9x. Process complete\n");
    // The wait window stays on screen until the program ends.
    ShowFlowMessage(kClientManagerDoneText, MB_ICONINFORMATION | MB_OK);
}

bool CSetupWizardApp::AskGateway() {
    CGatewayQuestionDlg question(gatewayIsZarvo);
    return question.DoModal() == IDOK;
}

void CSetupWizardApp::ShowInstallWaitWindow() {
    m_installWaitWindow = std::make_unique<CPleaseWaitDlg>(kInstallWaitText);
    // When the template cannot be created the object stays held but nothing is shown;
    // HideInstallWaitWindow still resets it.
    if (!m_installWaitWindow->Create()) return;
    m_installWaitWindow->CenterWindow();
    m_installWaitWindow->ShowAndPaint();
}

void CSetupWizardApp::HideInstallWaitWindow() {
    if (!m_installWaitWindow) return;
    m_installWaitWindow->ShowWindow(SW_HIDE);
    m_installWaitWindow->DestroyWindow();
    m_installWaitWindow.reset();
}

void CSetupWizardApp::ReportInstallFailure() {
    ShowFlowMessage(kInstallFailedText, MB_ICONWARNING | MB_OK);
    HideInstallWaitWindow();
}

bool CSetupWizardApp::WriteResumeShortcut(const char* arguments) {
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    if (!CreateStartupShortcut(program, arguments, kResumeShortcutName, kResumeShortcutDescription)) {
        DebugLog("Could not create shortcut in startup\n");
        return false;
    }
    DebugLog("Created shortcut in startup\n");
    return true;
}

void CSetupWizardApp::AskForRestart(const char* question) {
    // Only Yes restarts; RebootSystem may still do nothing when the privilege step fails, and the
    // caller ends either way.
    if (ShowFlowMessage(question, MB_ICONINFORMATION | MB_YESNO) == IDYES) {
        DebugLog("rebooting....\n");
        RebootSystem();
    } else {
        DebugLog("user chose not to reboot\n");
    }
}
