// Runs of the wizard outside the flow table: a second copy, the detection's
// failures, an install that fails, and the please-wait window's text.
#include <gtest/gtest.h>

#include "LintoraResourceIds.h"
#include "WizardMessages.h"
#include "WizardRun.h"

namespace {

using wizardtest::Answers;
using wizardtest::Family;
using wizardtest::WindowKind;

// All tests of the suite share one wizard folder, built once in SetUpTestSuite and deleted in
// TearDownTestSuite. SetUp removes the resume shortcut before each test, so a shortcut left by an
// earlier run cannot turn this run into a resumed one.
class LintoraEdges : public ::testing::Test {
protected:
    static void SetUpTestSuite() { folder_ = new wizardtest::WizardFolder; }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    void SetUp() override { wizardtest::RemoveResumeShortcut(); }
    static wizardtest::WizardFolder* folder_;
};

wizardtest::WizardFolder* LintoraEdges::folder_ = nullptr;

// The first copy is held at the gateway question while a second copy starts in the same folder;
// the second must end without showing any window.
TEST_F(LintoraEdges, SecondCopyEndsAtOnceWithoutWindow) {
    folder_->SetFamily(Family::Tarnu);
    auto first = wizardtest::StartWizard(*folder_, "", "winxp");
    ASSERT_TRUE(first);
    const auto question = wizardtest::WaitForWizardWindow(first->Id(), WindowKind::Gateway);
    ASSERT_TRUE(question.has_value());

    // Answers are empty because the second copy is expected to show nothing that needs one.
    const wizardtest::WizardRunResult second = wizardtest::RunWizard(*folder_, "", "winxp", Answers{});
    EXPECT_TRUE(second.ended);
    EXPECT_TRUE(second.seen.empty());
    // The first run's log is its own.
    EXPECT_EQ(wizardtest::LintoraLogLines(), std::vector<std::string>{"Ruk adapter found"});

    // Cancelling the gateway question lets the first copy end, so the suite does not leave it
    // running.
    wizardtest::PostCommand(question->hwnd, IDC_GATEWAY_CANCEL);
    EXPECT_TRUE(first->Wait());
}

// Three adapters of the second family give the several-adapters box, then the no-adapter box.
TEST_F(LintoraEdges, SeveralSecondFamilyAdaptersThenNoAdapter) {
    folder_->SetFamily(Family::Oem, 3);
    const auto run = wizardtest::RunWizard(*folder_, "", "winxp", Answers{});
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.Sequence(), (std::vector<std::string>{kSeveralAdaptersText, kNoAdapterText}));
}

TEST_F(LintoraEdges, MissingSecondFamilyLibraryThenNoAdapter) {
    folder_->SetFamily(Family::Oem, 2);
    // The second family's library is moved aside for the run and moved back before any assertion,
    // so a failing check cannot leave it missing for later tests.
    const std::string library = folder_->Dir() / "WAZRV51.DLL";
    const std::string away = folder_->Dir() / "WAZRV51.away";
    ASSERT_TRUE(MoveFileA(library.c_str(), away.c_str()));
    const auto run = wizardtest::RunWizard(*folder_, "", "win98", Answers{});
    MoveFileA(away.c_str(), library.c_str());
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.Sequence(), (std::vector<std::string>{kNoApiLibraryText, kNoAdapterText}));
}

TEST_F(LintoraEdges, FailingInstallShowsInstallFailedAndWritesNoShortcut) {
    folder_->SetFamily(Family::Tarnu);
    // The card utility family's client manager setup is moved aside for this run and restored
    // right after it, before anything is asserted.
    const std::string setup = folder_->Dir() / "CMR\\Setup.exe";
    const std::string away = folder_->Dir() / "CMR\\Setup.away";
    ASSERT_TRUE(MoveFileA(setup.c_str(), away.c_str()));
    const auto run = wizardtest::RunWizard(*folder_, "", "win98", Answers{});
    MoveFileA(away.c_str(), setup.c_str());
    ASSERT_TRUE(run.ended);
    // Only the gateway question and the failure box appear; the failure box carries the " +wait"
    // mark.
    EXPECT_EQ(run.Sequence(), (std::vector<std::string>{"gateway", std::string(kInstallFailedText) + " +wait"}));
    EXPECT_FALSE(wizardtest::ReadResumeShortcut().has_value());
    const auto log = wizardtest::LintoraLogLines();
    ASSERT_FALSE(log.empty());
    // rfind from position 0 is a starts-with check: the last log line is the install command, with
    // nothing logged after it.
    EXPECT_EQ(log.back().rfind("Installing Ruk CM: ", 0), 0u) << log.back();
}

// Runs a Windows Me install with default answers; the second window seen must have had the
// please-wait window shown, with the trailing newline of kInstallWaitText gone.
TEST_F(LintoraEdges, InstallWaitWindowShowsItsTextWithoutTheLastLineBreak) {
    folder_->SetFamily(Family::Tarnu);
    const auto run = wizardtest::RunWizard(*folder_, "", "winme", Answers{});
    ASSERT_TRUE(run.ended);
    ASSERT_EQ(run.seen.size(), 2u);
    EXPECT_TRUE(run.seen[1].waitShown);
    EXPECT_EQ(run.seen[1].waitText, "Installing Zarvo Wireless Client Manager Software\nPlease wait...");
}

// Posts the system menu's About command to the open gateway question, waits for a visible window
// of the wizard's process with the About title, checks it has the details control and closes it
// with IDOK.
TEST_F(LintoraEdges, AboutBoxFromTheGatewayQuestionsSystemMenu) {
    folder_->SetFamily(Family::Tarnu);
    auto wizard = wizardtest::StartWizard(*folder_, "", "winxp");
    ASSERT_TRUE(wizard);
    const auto question = wizardtest::WaitForWizardWindow(wizard->Id(), WindowKind::Gateway);
    ASSERT_TRUE(question.has_value());
    wizardtest::SaveShot("gateway-question", question->hwnd);

    // WM_SYSCOMMAND with IDM_ABOUTBOX goes through the dialog's system-menu handling, just as
    // picking the menu item would.
    PostMessageA(question->hwnd, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    const auto about = zwtest::WaitForWindow(
        [&](const zwtest::WindowInfo& w) {
            return w.processId == wizard->Id() && w.visible && w.title == "About Zarvo Wireless Configuration Utility";
        });
    ASSERT_TRUE(about.has_value());
    EXPECT_NE(GetDlgItem(about->hwnd, IDC_ABOUT_DETAILS), nullptr);
    wizardtest::SaveShot("about-box", about->hwnd);
    // The question must take commands again once the About box is closed, so cancelling it ends
    // the run.
    wizardtest::PostCommand(about->hwnd, IDOK);

    // The question answers again once the box is gone.
    wizardtest::PostCommand(question->hwnd, IDC_GATEWAY_CANCEL);
    EXPECT_TRUE(wizard->Wait());
}

}  // namespace
