// Restarts for real: Wine's restart ends the session's windows and starts the
// Startup folder's items, so the resumed wizard comes up by itself. These runs
// end the prefix's programs; this program has its prefix to itself.
#include <gtest/gtest.h>

#include "ConfigurationMessages.h"
#include "LintoraResourceIds.h"
#include "PelkRuns.h"
#include "WizardMessages.h"
#include "WizardRun.h"

namespace {

using wizardtest::Answers;
using wizardtest::Family;

bool IsResumedKeyDialog(const zwtest::WindowInfo& window) {
    return window.visible && window.title == kWizardCaption && GetDlgItem(window.hwnd, IDC_SERIAL_NUMBER);
}

TEST(LintoraRestart, Win2000YesRequestsTheRestartWithThePrivilege) {
    wizardtest::WizardFolder folder;
    folder.SetFamily(Family::Tarnu);
    Answers answers;
    answers.gateway = "no";
    answers.restart = IDYES;
    const auto run = wizardtest::RunWizard(folder, "", "win2k", answers);
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.Sequence(), (std::vector<std::string>{"gateway", kRestartToFinishText}));
    const auto log = wizardtest::LintoraLogLines();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "rebooting....");
}

// Without a saved shortcut a restart would not bring the wizard back: no restart is
// offered, and the key configures the adapter in this run.
TEST(LintoraRestart, Win98WithoutShortcutConfiguresWithoutRestart) {
    wizardtest::WizardFolder folder;
    folder.SetFamily(Family::Tarnu);
    Answers answers;
    answers.restart = IDYES;
    answers.keyDialog = wizardtest::TypeEachThenCancel({{"123456789012", "0123456789", nullptr, nullptr}});
    wizardtest::WizardRunResult run;
    {
        wizardtest::ResumeShortcutBlocked blocked;
        ASSERT_EQ(blocked.Failure(), "");
        run = wizardtest::RunWizard(folder, "", "win98", answers);
    }
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.Sequence(), (std::vector<std::string>{"gateway", "key dialog", kConfiguredText}));
    EXPECT_EQ(wizardtest::LintoraLogLines(),
              (std::vector<std::string>{"Ruk adapter found", "Zarvo AP flow selected",
                                        "Installing Ruk CM: " + zwtest::QuoteArgument(folder.Dir() / "PELK.exe") +
                                            " " + ClientManagerInstallArguments(1),
                                        "Supplicant installed successfully", "OS = Win9x",
                                        "Could not create shortcut in startup", "prompt for SSID/Encryption",
                                        "Configure Wireless Exit Code = 0"}));
    EXPECT_FALSE(wizardtest::ReadResumeShortcut().has_value());
}

// Last: the resumed wizard is left to the restart of this prefix.
TEST(LintoraRestart, Win98YesRestartsAndTheShortcutResumesTheWizard) {
    wizardtest::WizardFolder folder;
    folder.SetFamily(Family::Tarnu);
    Answers answers;
    answers.restart = IDYES;
    const auto run = wizardtest::RunWizard(folder, "", "win98", answers);
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.Sequence(), (std::vector<std::string>{"gateway", std::string(kRestartToContinueText) + " +wait"}));

    const auto resumed = zwtest::WaitForWindow(IsResumedKeyDialog);
    ASSERT_TRUE(resumed.has_value()) << "the Startup folder's shortcut did not start the wizard";
    EXPECT_EQ(wizardtest::LintoraLogLines(),
              (std::vector<std::string>{"Remove from startup", "prompt for SSID/Encryption"}));
    EXPECT_FALSE(wizardtest::ReadResumeShortcut().has_value());
    wizardtest::PostCommand(resumed->hwnd, IDCANCEL);
}

}  // namespace
