// EXIT on the Complete page: the [Reboot] value for the running family asks for a
// restart, ends the program at once, or closes it without asking.
#include <gtest/gtest.h>

#include "UninstallCase.h"
#include "UninstallerDriver.h"
#include "UninstallerResourceIds.h"

namespace uninstallertest {
namespace {

struct RebootCase {
    const char* name;
    FamilyLayout family;
    const char* value;  // written under every [Reboot] key
    // Whether EXIT brings up the restart prompt instead of ending the program.
    bool asks;
};

class RebootPolicyTest : public ::testing::TestWithParam<RebootCase> {};

TEST_P(RebootPolicyTest, ExitFollowsTheFamilysValue) {
    const RebootCase& c = GetParam();
    // One PCI adapter, also listed in Config.ini, so the uninstall finds a device and reaches the
    // Complete page.
    UninstallCase computer(c.family);
    computer.AddAdapter(PciCard());
    computer.WriteConfig({PciCard().configuredId});
    const std::string config = computer.Folder() + "\\Config.ini";
    // All four keys get the same value, so only the key the running family reads decides. NT4 and
    // Windows 95 read none.
    for (const char* key : {"WinXP", "Win2K", "WinMe", "Win98"}) {
        WritePrivateProfileStringA("Reboot", key, c.value, config.c_str());
    }

    UninstallerRun run;
    ASSERT_TRUE(run.Start(computer.Folder()));
    HWND complete = UninstallFromStartPage(run);
    ASSERT_TRUE(complete);
    // IDOK is the Complete page's EXIT button.
    Press(complete, IDOK);

    if (c.asks) {
        HWND prompt = run.WaitFor(Page::Reboot);
        ASSERT_TRUE(prompt);
        // The Complete page is hidden, not closed, while the prompt is up.
        EXPECT_FALSE(IsShown(complete));
        EXPECT_EQ(ControlText(prompt, IDC_REBOOT_TEXT),
                  "Your computer must reboot in order for these settings to take effect.");
        EXPECT_EQ(ControlText(prompt, IDC_REBOOT_QUESTION), "Reboot now...");
        SaveShot(std::string("reboot-") + c.name, prompt);
        // No: the quit message ends the prompt and every page beneath it.
        Press(prompt, IDCANCEL);
    }
    DWORD exitCode = 1;
    ASSERT_TRUE(run.WaitForExit(zwtest::kHungProgramMs, &exitCode));
    EXPECT_EQ(exitCode, 0u);
    const std::vector<std::string> withPrompt{"start", "uninstall", "complete", "reboot"};
    const std::vector<std::string> withoutPrompt{"start", "uninstall", "complete"};
    // The reboot page appears in the list only when the value asks for a restart.
    EXPECT_EQ(run.SeenPages(), c.asks ? withPrompt : withoutPrompt);
}

// "YES" asks just as "Yes" does, so the value is compared without regard to case. "no", "n" and an
// empty value close without asking.
INSTANTIATE_TEST_SUITE_P(
    Values, RebootPolicyTest,
    ::testing::Values(RebootCase{"win98_yes", kWin98, "Yes", true}, RebootCase{"winme_yes", kWinMe, "Yes", true},
                      RebootCase{"win2k_yes", kWin2K, "Yes", true}, RebootCase{"winxp_yes", kWinXP, "Yes", true},
                      RebootCase{"winxp_upper_case", kWinXP, "YES", true},
                      RebootCase{"nt40_has_no_key", kNT4, "Yes", false},
                      RebootCase{"win95_has_no_key", kWin95, "Yes", false},
                      RebootCase{"winxp_no", kWinXP, "no", false}, RebootCase{"win98_no", kWin98, "No", false},
                      RebootCase{"winxp_other", kWinXP, "n", false}, RebootCase{"win2k_empty", kWin2K, "", false}),
    [](const ::testing::TestParamInfo<RebootCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace uninstallertest
