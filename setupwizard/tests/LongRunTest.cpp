// A configuration run whose client-manager setup takes longer than a minute:
// the wizard waits for PELK's own answer, and clicks on Begin made meanwhile
// start no second run.
#include <gtest/gtest.h>

#include "LintoraResourceIds.h"
#include "WizardRun.h"

namespace {

TEST(LintoraLongRun, WaitsForPelksAnswerAndStartsNoSecondRun) {
    wizardtest::WizardFolder folder;
    folder.SetFamily(wizardtest::Family::Tarnu);
    bool disabledDuringRun = false;
    wizardtest::Answers answers;
    // The first action runs before Begin is pressed. It makes the client-manager setup wait 70000
    // ms, more than a minute, and gives the world an adapter but no gateway, so the run ends in
    // Access Point not found.
    answers.keyDialog = wizardtest::TypeEachThenCancel({{"123456789012", "0123456789",
                                                         [&] {
                                                             EXPECT_TRUE(folder.Dir().WriteFile("CMR\\SetupControl.ini",
                                                                                    "[Setup]\nDelayMs=70000\n"));
                                                             folder.Pelk().SetWorld(pelktest::kBrandAdapter);
                                                         },
                                                         [&](HWND dialog) {
                                                             HWND begin = GetDlgItem(dialog, IDC_BEGIN_CONFIGURATION);
                                                             // The second action first waits until the running
                                                             // configuration has disabled Begin. It then posts a
                                                             // press and a release on Begin at (5, 5) in the
                                                             // button's own coordinates, so the click arrives
                                                             // during the run.
                                                             disabledDuringRun = zwtest::WaitUntil(
                                                                 [&] { return !wizardtest::BeginEnabled(dialog); });
                                                             PostMessageA(begin, WM_LBUTTONDOWN, MK_LBUTTON,
                                                                          MAKELPARAM(5, 5));
                                                             PostMessageA(begin, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
                                                         }}});
    const auto run = wizardtest::RunWizard(folder, "", "win2k", answers, 400000);
    // Removed before the asserts, so a failed run leaves no delay behind for later tests.
    DeleteFileA((folder.Dir() / "CMR\\SetupControl.ini").c_str());
    ASSERT_TRUE(run.ended);
    EXPECT_TRUE(disabledDuringRun);
    EXPECT_EQ(run.Sequence(),
              (std::vector<std::string>{"gateway", "key dialog",
                                        "Access Point not found. Please check your serial number and try again",
                                        "key dialog"}));
    int configurationRuns = 0;
    for (const std::string& line : wizardtest::LintoraLogLines())
        if (line.rfind("Configure Wireless Exit Code = ", 0) == 0) ++configurationRuns;
    EXPECT_EQ(configurationRuns, 1);
}

}  // namespace
