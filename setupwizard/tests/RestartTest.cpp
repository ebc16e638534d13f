// Restarts for real: Wine's restart ends the session's windows and starts the
// Startup folder's items, so the resumed wizard comes up by itself. These runs
// end the prefix's programs; this program has its prefix to itself.
#include <gtest/gtest.h>

#include "LintoraResourceIds.h"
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
