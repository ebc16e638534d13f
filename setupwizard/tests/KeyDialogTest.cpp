// The key dialog inside whole runs: its checks, a key typed in lower case, and
// the second family's configuration through the OEM library.
#include <gtest/gtest.h>

#include "ConfigurationMessages.h"
#include "LintoraResourceIds.h"
#include "WizardMessages.h"
#include "ServiceFixtures.h"
#include "WizardRun.h"

namespace {

using wizardtest::Answers;
using wizardtest::Family;
using wizardtest::KeyEntry;

// Compared with the text of each box the key dialog shows for refused entries.
const char kInvalidEntries[] =
    "The serial number and/or the encryption key are invalid.\nPlease verify these values and re-enter.";
const char kProfileRefused[] = "A wireless profile could not be created";
// The per-user registry key where the OEM library keeps its profiles, one subkey per profile under
// "Profiles".
const char kOemStoreKey[] = "Software\\Zarvo Standins\\OEM API";

// One stored profile's Name and DesiredSSID values.
struct StoredProfile {
    std::string name;
    std::string ssid;
};

// Reads the profiles in enumeration order; if the Profiles key cannot be opened the list is empty,
// and a missing value reads as "".
std::vector<StoredProfile> StoredOemProfiles() {
    std::vector<StoredProfile> profiles;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, (std::string(kOemStoreKey) + "\\Profiles").c_str(), 0, KEY_READ, &key))
        return profiles;
    char handle[64];
    // The loop condition declares size afresh each time, resetting it to the buffer size that
    // RegEnumKeyExA overwrites with the name's length. The loop ends when enumeration returns any
    // error, such as no more items.
    for (DWORD i = 0; DWORD size = sizeof handle; ++i) {
        if (RegEnumKeyExA(key, i, handle, &size, nullptr, nullptr, nullptr, nullptr)) break;
        const std::string path = std::string(kOemStoreKey) + "\\Profiles\\" + handle;
        profiles.push_back({zwtest::ReadRegString(HKEY_CURRENT_USER, path, "Name").value_or(""),
                            zwtest::ReadRegString(HKEY_CURRENT_USER, path, "DesiredSSID").value_or("")});
    }
    RegCloseKey(key);
    return profiles;
}

// After the congratulations the dialog closes by itself; the test may still see
// it once on its way out.
std::vector<std::string> Settled(std::vector<std::string> sequence) {
    // Drops a "key dialog" that directly follows the configured text; for example {"gateway", "key
    // dialog", C, "key dialog"} becomes {"gateway", "key dialog", C}.
    for (size_t i = 1; i < sequence.size(); ++i) {
        if (sequence[i - 1] == kConfiguredText && sequence[i] == "key dialog") sequence.erase(sequence.begin() + i);
    }
    return sequence;
}

// Substring search over every line of the wizard's log.
bool LogMentions(const std::string& text) {
    for (const std::string& line : wizardtest::LintoraLogLines())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

// All tests of the suite share one folder created once; unlike the edge tests, no per-test reset
// is done here.
class LintoraKeyDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite() { folder_ = new wizardtest::WizardFolder; }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static wizardtest::WizardFolder* folder_;
};

wizardtest::WizardFolder* LintoraKeyDialog::folder_ = nullptr;

// Types each bad pair in turn, then cancels. The checks show the serial number as 12 digits, with
// surrounding blanks allowed, and the key as 10 hexadecimal digits; when both are bad the serial
// number gets the focus.
TEST_F(LintoraKeyDialog, BadEntriesAreRefusedWithTheFirstBadFieldSelected) {
    struct Check {
        const char* serial;
        const char* key;
        int focused;
    };
    const Check checks[] = {
        {"12345678901", "0123456789", IDC_SERIAL_NUMBER},     // 11 digits
        {"1234567890123", "0123456789", IDC_SERIAL_NUMBER},   // 13 digits
        {"12345678901", "012345678G", IDC_SERIAL_NUMBER},     // both bad: the serial number only
        {"12345678901a", "0123456789", IDC_SERIAL_NUMBER},
        {"", "", IDC_SERIAL_NUMBER},
        {"123456789012", "012345678G", IDC_ENCRYPTION_KEY},   // a G
        {" 123456789012 ", "01234567", IDC_ENCRYPTION_KEY},   // 8 characters
        {"123456789012", "0a1B2c3D4", IDC_ENCRYPTION_KEY},
    };
    folder_->SetFamily(Family::Tarnu);
    std::vector<KeyEntry> entries;
    // Expected windows: the gateway question, a key dialog and a refusal box per check, and the
    // last key dialog that is cancelled.
    std::vector<std::string> expected = {"gateway"};
    std::vector<int> expectedFocus;
    for (const Check& c : checks) {
        entries.push_back({c.serial, c.key, nullptr, nullptr});
        expected.push_back("key dialog");
        expected.push_back(kInvalidEntries);
        expectedFocus.push_back(c.focused);
    }
    expected.push_back("key dialog");
    std::vector<int> focused;
    Answers answers;
    // The helper records, in focused, which control holds the focus after each refusal.
    answers.keyDialog = wizardtest::TypeEachThenCancel(entries, &focused);
    const auto run = wizardtest::RunWizard(*folder_, "", "win2k", answers);
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.Sequence(), expected);
    for (const wizardtest::Seen& box : run.seen) {
        if (box.kind != wizardtest::WindowKind::MessageBox) continue;
        EXPECT_EQ(box.caption, kWizardCaption);
        EXPECT_STREQ(wizardtest::BoxIconName(box.icon), "warning");
    }
    EXPECT_EQ(focused, expectedFocus);
    // No entry passes, so the configuration never runs and the log only notes the invalid
    // parameters.
    EXPECT_FALSE(LogMentions("Configure Wireless Exit Code"));
    EXPECT_TRUE(LogMentions("invalid wireless parameters"));
}

// The gateway's key as printed, typed in lower case with blanks around both
// numbers; Windows 2000 then offers the restart.
TEST_F(LintoraKeyDialog, LowerCaseKeyConfiguresAndWindows2000OffersRestart) {
    folder_->SetFamily(Family::Tarnu);
    folder_->Pelk().SetWorld(std::string(pelktest::kBrandAdapter) +
                             "[Network:gateway]\nSsid=ZARVO012\nBssid=00:1b:2c:00:01:01\nChannel=6\n"
                             "Security=wep\nKey=0A1B2C3D4E\n");
    Answers answers;
    // Blanks around both numbers and a lower-case key must still configure the network.
    answers.keyDialog = wizardtest::TypeEachThenCancel({{" 123456789012 ", " 0a1b2c3d4e ", nullptr, nullptr}});
    const auto run = wizardtest::RunWizard(*folder_, "", "win2k", answers);
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(Settled(run.Sequence()), (std::vector<std::string>{"gateway", "key dialog", kConfiguredText,
                                                                 kRestartToFinishText}));
    EXPECT_TRUE(LogMentions("Configure Wireless Exit Code = 0"));
    EXPECT_TRUE(LogMentions("user chose not to reboot"));
    // The key travels on PELK's command line only.
    EXPECT_FALSE(LogMentions("0a1b2c3d4e"));
    EXPECT_FALSE(LogMentions("0A1B2C3D4E"));
}

// The client manager's setup gone at the first Begin and back for the second: the
// first run configures the network and tells of the failed install, the second ends
// as a success, and Windows 2000 offers its restart.
TEST_F(LintoraKeyDialog, BeginAfterAFailedInstallEndsAsASuccess) {
    folder_->SetFamily(Family::Tarnu);
    const std::string setup = folder_->Dir() / "CMR\\Setup.exe";
    const std::string away = setup + ".away";
    std::string moveFailed;
    // Move failures are collected as text and checked after the run, instead of asserting inside
    // the dialog hooks.
    auto move = [&](const std::string& from, const std::string& to) {
        if (!MoveFileA(from.c_str(), to.c_str()))
            moveFailed += "moving " + from + ": " + zwtest::WindowsErrorText(GetLastError()) + "\n";
    };
    Answers answers;
    // The first entry's hook moves the setup away, so its Begin fails the install; the second
    // moves it back and forgets the recorded setup run, so the later checks see only the second
    // install.
    answers.keyDialog = wizardtest::TypeEachThenCancel(
        {{"123456789012", "0123456789", [&] { move(setup, away); }, nullptr},
         {"123456789012", "0123456789",
          [&] {
              move(away, setup);
              pelktest::ForgetSetupRun();
          },
          nullptr}});
    const auto run = wizardtest::RunWizard(*folder_, "", "win2k", answers);
    // Puts the setup back if it is still away, for instance when the second entry never ran.
    if (GetFileAttributesA(away.c_str()) != INVALID_FILE_ATTRIBUTES) MoveFileA(away.c_str(), setup.c_str());
    ASSERT_EQ(moveFailed, "");
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(Settled(run.Sequence()),
              (std::vector<std::string>{"gateway", "key dialog", kConfiguredText, kInstallFailedText, "key dialog",
                                        kConfiguredText, kRestartToFinishText}));
    ASSERT_GE(run.seen.size(), 4u);
    // The configured box is information and the failure box that follows is a warning.
    EXPECT_STREQ(wizardtest::BoxIconName(run.seen[2].icon), "information");
    EXPECT_STREQ(wizardtest::BoxIconName(run.seen[3].icon), "warning");
    const auto log = wizardtest::LintoraLogLines();
    ASSERT_GE(log.size(), 3u);
    // The last three log lines are the two Begins' configure exit codes, first nonzero then 0, and
    // the declined restart.
    EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
              (std::vector<std::string>{"Configure Wireless Exit Code = 3008", "Configure Wireless Exit Code = 0",
                                        "user chose not to reboot"}));
    // The second Begin installed the user-interface part, and it succeeded.
    EXPECT_EQ(pelktest::SetupRunValue("Other"), "UIONLY NOBOOT");
    EXPECT_EQ(pelktest::SetupRunValue("ExitCode"), "0");
}

// The first-time setup from end to end on Windows XP: detection, the gateway
// question, the supplicant install, the key, the configuration, and the card
// utility that PELK starts from its install folder afterwards.
TEST_F(LintoraKeyDialog, FirstTimeSetupEndToEndOnXp) {
    ASSERT_TRUE(zwtest::InstallWirelessZeroConfigService());
    folder_->SetFamily(Family::Tarnu);
    Answers answers;
    answers.keyDialog = wizardtest::TypeEachThenCancel({{"123456789012", "0123456789", nullptr, nullptr}});
    const auto run = wizardtest::RunWizard(*folder_, "", "winxp", answers);
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(Settled(run.Sequence()), (std::vector<std::string>{"gateway", "key dialog", kConfiguredText}));
    // The wizard switches the Windows wireless service off before PELK runs.
    EXPECT_TRUE(LogMentions("disabled wireless zero config"));
    EXPECT_EQ(zwtest::ServiceStartType("wzcsvc"), static_cast<DWORD>(SERVICE_DISABLED));
    // The predicate ignores the window: WaitForWindow serves as a polling wait until PELK has
    // started the card utility.
    const auto cardUtility = zwtest::WaitForWindow(
        [](const zwtest::WindowInfo&) { return !pelktest::RunningProgramIds("TARNUCFG.exe").empty(); });
    EXPECT_TRUE(cardUtility.has_value());
    wizardtest::SaveShot("end-to-end-card-utility", nullptr);
    pelktest::EndPrograms("TARNUCFG.exe");
    zwtest::RemoveWirelessZeroConfigService();
}

// A Windows version and the ipconfig calls the run must leave in ipconfig.calls.txt.
struct OemCase {
    const char* windowsVersion;
    std::string ipconfigCalls;
};

// Reuses the key-dialog suite's folder, parameterized by version.
class LintoraSecondFamily : public LintoraKeyDialog, public ::testing::WithParamInterface<OemCase> {};

TEST_P(LintoraSecondFamily, ReplacesTheZarvoProfileAndInstallsTheClientManager) {
    folder_->SetFamily(Family::Oem);
    oemtest::ResetProfileStore();
    // Starts with an old "ZARVO" profile and an "Office" profile, so the run must replace the
    // former and keep the latter.
    folder_->Oem().Profiles({{"ZARVO", "ZARVO999", "1111111111"}, {"Office", "OfficeNet", ""}}, 1, 1).Write();
    // Removing the calls file leaves only this run's ipconfig calls in it.
    DeleteFileA((folder_->Dir() / "ipconfig.calls.txt").c_str());
    Answers answers;
    answers.keyDialog = wizardtest::TypeEachThenCancel({{"123456789012", "0a1B2c3D4e", nullptr, nullptr}});
    const auto run = wizardtest::RunWizard(*folder_, "", GetParam().windowsVersion, answers);
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(Settled(run.Sequence()), (std::vector<std::string>{"gateway", "key dialog", kConfiguredText}));

    const auto profiles = StoredOemProfiles();
    // Still two profiles: the replaced ZARVO profile now enumerates after Office and holds the
    // gateway's SSID.
    ASSERT_EQ(profiles.size(), 2u);
    EXPECT_EQ(profiles[0].name, "Office");
    EXPECT_EQ(profiles[1].name, "ZARVO");
    EXPECT_EQ(profiles[1].ssid, "ZARVO012");
    EXPECT_EQ(oemtest::StoredActiveHandle(), 3);
    EXPECT_EQ(folder_->Dir().ReadFile("ipconfig.calls.txt").value_or(""), GetParam().ipconfigCalls);
    EXPECT_EQ(pelktest::SetupRunValue("ExitCode"), "0");
    EXPECT_FALSE(LogMentions("0a1B2c3D4e"));
}

// Windows 98 releases and renews every address; XP makes no ipconfig call.
INSTANTIATE_TEST_SUITE_P(Versions, LintoraSecondFamily,
                         ::testing::Values(OemCase{"win98", "/release_all\r\n/renew_all\r\n"}, OemCase{"winxp", ""}),
                         [](const ::testing::TestParamInfo<OemCase>& info) {
                             return std::string(info.param.windowsVersion);
                         });

TEST_F(LintoraKeyDialog, RefusedSecondFamilyProfileKeepsTheOldOneAndTheDialogOpen) {
    folder_->SetFamily(Family::Oem);
    oemtest::ResetProfileStore();
    // RefuseInsert makes the OEM store refuse new profiles; it is set back to 0 right after the
    // run.
    folder_->Oem().Profiles({{"ZARVO", "ZARVO999", "1111111111"}}, 1, 1).Set("Adapter", "RefuseInsert", "1").Write();
    pelktest::ForgetSetupRun();
    Answers answers;
    answers.keyDialog = wizardtest::TypeEachThenCancel({{"123456789012", "0123456789", nullptr, nullptr}});
    bool beginEnabledAgain = false;
    auto typeThenCancel = answers.keyDialog;
    int showings = 0;
    // Wraps the typing answer: at the second showing of the key dialog it first waits for Begin to
    // be enabled again, then types and cancels as before.
    answers.keyDialog = [&](const wizardtest::Seen& seen) {
        if (showings++ == 1) beginEnabledAgain = wizardtest::WaitForBeginEnabled(seen.hwnd);
        typeThenCancel(seen);
    };
    const auto run = wizardtest::RunWizard(*folder_, "", "win98", answers);
    folder_->Oem().Set("Adapter", "RefuseInsert", "0").Write();
    ASSERT_TRUE(run.ended);
    // The refusal box carries the " +wait" mark; the dialog then stays open and is cancelled.
    EXPECT_EQ(run.Sequence(), (std::vector<std::string>{"gateway", "key dialog", std::string(kProfileRefused) + " +wait", "key dialog"}));
    EXPECT_TRUE(beginEnabledAgain);
    const auto profiles = StoredOemProfiles();
    // The refused profile leaves the old one in place, and no setup ran.
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0].ssid, "ZARVO999");
    EXPECT_FALSE(pelktest::SetupRunValue("ExitCode").has_value());
}

// The profile is stored and activated before the install, so a failed install is told
// after the configured text, and another Begin stores no second profile.
TEST_F(LintoraKeyDialog, SecondFamilyInstallFailureTellsTheNetworkConfiguredAndTheInstallFailed) {
    folder_->SetFamily(Family::Oem);
    const std::string setup = folder_->Dir() / "ClientManager\\Setup.exe";
    const std::string away = folder_->Dir() / "ClientManager\\Setup.away";
    // The second family's setup is kept away for the whole run, so both Begins fail the install.
    ASSERT_TRUE(MoveFileA(setup.c_str(), away.c_str()));
    Answers answers;
    answers.keyDialog = wizardtest::TypeEachThenCancel(
        {{"123456789012", "0123456789", nullptr, nullptr}, {"123456789012", "0123456789", nullptr, nullptr}});
    const auto run = wizardtest::RunWizard(*folder_, "", "winxp", answers);
    MoveFileA(away.c_str(), setup.c_str());
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.Sequence(), (std::vector<std::string>{"gateway", "key dialog", kConfiguredText, kInstallFailedText,
                                                        "key dialog", kConfiguredText, kInstallFailedText,
                                                        "key dialog"}));
    // Each Begin shows the configured box and then the failure warning, and a final key dialog is
    // cancelled.
    ASSERT_EQ(run.seen.size(), 8u);
    EXPECT_STREQ(wizardtest::BoxIconName(run.seen[2].icon), "information");
    EXPECT_EQ(run.seen[3].caption, kWizardCaption);
    EXPECT_STREQ(wizardtest::BoxIconName(run.seen[3].icon), "warning");
    const auto profiles = StoredOemProfiles();
    // A second Begin stores no second profile: one profile remains, holding the gateway's SSID.
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0].ssid, "ZARVO012");
}

}  // namespace
