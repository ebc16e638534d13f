// The setup wizard: its whole run is one pass through InitInstance, from the
// adapter detection to the install, the key dialog and the restart offer.
#pragma once

#include <memory>
#include <string>

#include "Framework.h"

class CPleaseWaitDlg;

class CSetupWizardApp : public CWinApp {
public:
    CSetupWizardApp();
    ~CSetupWizardApp() override;

    // Always false: the program ends when the flow ends.
    BOOL InitInstance() override;

    // PELK found an adapter of the card utility's family; stored in tarnuAdapterFound.
    bool DetectTarnuAdapter();
    // The second family's card was found and its API library is loaded.
    bool DetectOemAdapter();
    // Install type 0 (complete), 1 (supplicant part) or 2 (user-interface part)
    // through PELK; true only for its exit code 0.
    bool InstallClientManagerViaAgent(int installType);
    // The key dialog; answers its configured flag.
    int PromptForNetworkKey(bool removeShortcut);
    std::string GetLanguage() const { return language; }

    int oemApiReady = 0;
    int tarnuAdapterFound = 0;
    int gatewayIsZarvo = 0;
    std::string language;

private:
    void RunFirstTarnuFlow();
    void RunFirstOemFlow();
    void RunResumedFlow(bool noZarvo);
    // The gateway question; false when it ended any other way than Next.
    bool AskGateway();
    void ShowInstallWaitWindow();
    void HideInstallWaitWindow();
    // InstallFailed, then the wait window goes.
    void ReportInstallFailure();
    // The resume shortcut with these arguments; false when it could not be saved.
    bool WriteResumeShortcut(const char* arguments);
    // Yes restarts Windows; either way the run ends after it.
    void AskForRestart(const char* question);

    std::unique_ptr<CPleaseWaitDlg> m_installWaitWindow;
};

CSetupWizardApp& SetupWizardApp();
