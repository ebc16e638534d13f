// The client-manager install types, the Windows wireless service step and the card
// utility started afterwards, by Windows version.
#include <gtest/gtest.h>

#include "PelkRunFixture.h"
#include "ServiceFixtures.h"

using namespace pelktest;

namespace {

// Name under which every start-type and state check in this file looks up the service.
const char kService[] = "wzcsvc";

// The staging folder under the Windows folder: the setup record's AnswerFile and the logged
// Setup.exe path are built from it, and every run must leave it removed.
std::string Staging() { return WindowsFolder() + "\\Temp\\CMR"; }

// True only for an existing directory: a missing path gives INVALID_FILE_ATTRIBUTES and a plain
// file lacks the directory bit, so both give false.
bool FolderExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Paths as Windows compares them: any letter case, no trailing "\\".
std::string PathKey(std::string path) {
    while (!path.empty() && path.back() == '\\') path.pop_back();
    // Lowers the letters in place, e.g. "C:\\Windows\\Temp\\CMR\\" and "c:\\windows\\temp\\cmr"
    // both end as "c:\\windows\\temp\\cmr".
    CharLowerBuffA(path.data(), static_cast<DWORD>(path.size()));
    return path;
}

// Each test starts with the service installed, no record of an earlier setup run, a world with one
// adapter and a shipped client-manager folder; it ends with the service removed.
class PelkInstall : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(zwtest::InstallWirelessZeroConfigService());
        ForgetSetupRun();
        folder_.SetWorld(kBrandAdapter);
        folder_.ShipClientManager();
    }
    void TearDown() override { zwtest::RemoveWirelessZeroConfigService(); }

    // Owns a temporary folder with PELK.exe copied in. Its destructor ends any card utility still
    // running and clears the world environment variable.
    PelkFolder folder_;
};

// One row of the install-type table: the words and Windows version given to PELK, then what the
// setup record, the install folder, the card-utility start and the service start type must show.
struct InstallCase {
    const char* what;
    std::string words;
    const char* windowsVersion;
    std::string setupWords;       // what the setup received after its answer file
    std::string answerFile;       // "setup", "UIOnly" or "MHOnly": where it installed
    std::string cardUtilityFrom;  // the answer file whose folder it was started from; empty: none
    // True where the run must leave the service disabled and stopped. In the table only the two XP
    // rows set it.
    bool serviceDisabled;
};

// Lets gtest name a case by its what field in failure messages instead of printing the struct's
// bytes.
void PrintTo(const InstallCase& c, std::ostream* out) { *out << c.what; }

class PelkInstallTypes : public PelkInstall, public testing::WithParamInterface<InstallCase> {};

// The card utility sits in the MHOnly folder before the run. The XP user-interface row expects it
// started from there, while the complete rows on 98 and Me expect it started from the setup
// folder.
TEST_P(PelkInstallTypes, InstallsWithTheAnswerFileOfTheType) {
    const InstallCase& c = GetParam();
    // The supplicant part installed earlier, where the user-interface part's run looks.
    folder_.PlaceCardUtility(folder_.AnswerFolder("en", "MHOnly"));

    // An empty optional from a timed-out run compares unequal to 0u, so a hang also fails here.
    ASSERT_EQ(folder_.Run(c.words, c.windowsVersion), 0u);

    const std::string staging = Staging();
    const std::string setup = "\"" + staging + "\\Setup.exe\"";
    const std::string commandLine = SetupRunValue("CommandLine").value_or("");
    // rfind at position 0 only tests that the command line begins with the quoted Setup.exe path.
    // The words after it are checked through Other and AnswerFile.
    EXPECT_EQ(commandLine.rfind(setup, 0), 0u) << commandLine;
    // The optional is compared directly, so a missing Other line fails against the expected words.
    EXPECT_EQ(SetupRunValue("Other"), c.setupWords);
    EXPECT_EQ(PathKey(SetupRunValue("AnswerFile").value_or("")), PathKey(staging + "\\setup.iss"));
    EXPECT_EQ(PathKey(SetupRunValue("Destination").value_or("")), PathKey(folder_.AnswerFolder("en", c.answerFile)));
    EXPECT_EQ(SetupRunValue("ExitCode"), "0");
    EXPECT_FALSE(FolderExists(Staging()));

    // Full paths of every running TARNUCFG.exe, so the expectation below requires exactly one
    // copy, started from the named folder.
    const std::vector<std::string> started = RunningProgramPaths("TARNUCFG.exe");
    if (c.cardUtilityFrom.empty()) {
        EXPECT_TRUE(started.empty());
    } else {
        // For the XP type-102 row this is the MHOnly folder where the test placed the utility, not
        // the UIOnly folder the setup filled.
        EXPECT_EQ(started, std::vector<std::string>{folder_.AnswerFolder("en", c.cardUtilityFrom) + "\\TARNUCFG.exe"});
    }

    // Checked for every row: the XP rows must find the service disabled, and all others set to
    // start automatically.
    EXPECT_EQ(zwtest::ServiceStartType(kService),
              static_cast<DWORD>(c.serviceDisabled ? SERVICE_DISABLED : SERVICE_AUTO_START));
    if (c.serviceDisabled) {
        // The stopped state is awaited rather than read once, because a changed start type alone
        // does not stop a running service.
        EXPECT_TRUE(zwtest::WaitForServiceState(kService, SERVICE_STOPPED));
    }
}

// The last argument names each test after the case's what, so those names must stay unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Types, PelkInstallTypes,
    testing::Values(
        InstallCase{"SupplicantOnlyOnXp", "-onlycm 1 -cminstalltype 101", "winxp", "MHONLY NOBOOT", "MHOnly", "", true},
        InstallCase{"SupplicantOnlyOnWin98", "-onlycm 1 -cminstalltype 101", "win98", "MHONLY NOBOOT", "MHOnly", "", false},
        InstallCase{"UserInterfaceOnXp", "-onlycm 1 -cminstalltype 102", "winxp", "UIONLY NOBOOT", "UIOnly", "MHOnly", true},
        InstallCase{"UserInterfaceOnWin2000", "-onlycm 1 -cminstalltype 102", "win2k", "UIONLY NOBOOT", "UIOnly", "", false},
        InstallCase{"CompleteOnWin98", "-onlycm 1", "win98", "setup.iss", "setup", "setup", false},
        InstallCase{"OtherTypeIsCompleteOnMe", "-onlycm 1 -cminstalltype 7", "winme", "setup.iss", "setup", "setup", false},
        InstallCase{"CompleteOnWin2000", "-onlycm 1 -cminstalltype 0", "win2k", "setup.iss", "setup", "", false}),
    [](const testing::TestParamInfo<InstallCase>& info) { return std::string(info.param.what); });

// What a setup does, by its control file, and what PELK then answers.
struct SetupOutcome {
    const char* what;
    // Text written after "[Setup]" in CMR\SetupControl.ini. When it is empty, no control file is
    // written.
    std::string control;
    // The exit code PELK must return for this outcome. The test also reads 0 as "the install
    // filled its folder".
    DWORD exitCode;
};

// How PELK is run: the form, and the answer file whose folder the install must fill.
struct InstallRun {
    const char* what;
    std::string words;
    // The answer file whose folder must exist after a successful install. For UserInterfaceOnly
    // and Configure it is MHOnly, because the test points UIOnly.iss at the MHOnly folder.
    std::string answerFile;
    // Whether a successful install must log the card utility's start. Only SupplicantOnly sets
    // false.
    bool startsCardUtility;
};

// Combine crosses these 3 outcomes with the 4 runs below, giving 12 tests. With the 3010 row, PELK
// must still return 0 and leave the folder filled.
const SetupOutcome kSetupOutcomes[] = {
    {"Succeeds", "", 0},
    {"FailsWith1603AndInstallsNothing", "Install=0\nExitCode=1603\n", 3008},
    // A setup that wants a restart answers so.
    {"ExitsNonZeroButInstalls", "ExitCode=3010\n", 0},
};

// Configure is the only row whose words begin with "-ssid", which also makes the test check that
// the profile was saved once.
const InstallRun kInstallRuns[] = {
    {"SupplicantOnly", "-onlycm 1 -cminstalltype 101", "MHOnly", false},
    {"UserInterfaceOnly", "-onlycm 1 -cminstalltype 102", "MHOnly", true},
    {"Complete", "-onlycm 1", "setup", true},
    {"Configure",
     "-ssid \"123456789012\" -enckey \"0123456789\" -active \"1\" -cminstalltype \"102\" -userprovided \"1\"",
     "MHOnly", true},
};

// Both overloads let gtest print a parameter by its what field.
void PrintTo(const SetupOutcome& outcome, std::ostream* out) { *out << outcome.what; }
void PrintTo(const InstallRun& run, std::ostream* out) { *out << run.what; }

// The tuple parameter is what lets testing::Combine cross the two tables.
class PelkInstallResult : public PelkInstall,
                          public testing::WithParamInterface<std::tuple<InstallRun, SetupOutcome>> {};

TEST_P(PelkInstallResult, CountsTheInstallByWhatItLeft) {
    const auto& [run, outcome] = GetParam();
    // Adds the gateway section, which the Configure row's serial and key name, so that row has a
    // network to save.
    folder_.SetWorld(std::string(kBrandAdapter) + kGatewayWep);
    // Ships the client-manager folder again over SetUp's copy, this time with the outcome's
    // control file.
    folder_.ShipClientManager(outcome.control);
    // As shipped, the user-interface part goes where the supplicant part went.
    folder_.PointAnswerFile("en", "UIOnly", folder_.AnswerFolder("en", "MHOnly"));

    EXPECT_EQ(folder_.Run(run.words, "winxp"), outcome.exitCode);

    // Derived from the expected code: the 1603 row installs nothing and expects 3008, while the
    // other two expect 0 and a filled folder.
    const bool installed = outcome.exitCode == 0;
    const std::string dir = folder_.AnswerFolder("en", run.answerFile);
    EXPECT_EQ(FolderExists(dir), installed);
    const std::vector<std::string> log = PelkLogLines();
    // The start is judged by PELK's log line alone, not by a running process.
    const bool started =
        std::find(log.begin(), log.end(), "Executing CM: " + dir + "\\TARNUCFG.exe") != log.end();
    EXPECT_EQ(started, installed && run.startsCardUtility);
    EXPECT_FALSE(FolderExists(Staging()));
    // rfind at position 0 is a prefix test on the words.
    if (run.words.rfind("-ssid", 0) == 0) {
        // The network is configured whatever the install did.
        EXPECT_EQ(folder_.JournalCount("CWrapProfile::SaveProfile"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Setups, PelkInstallResult,
                         testing::Combine(testing::ValuesIn(kInstallRuns), testing::ValuesIn(kSetupOutcomes)),
                         [](const auto& info) {
                             // Builds names such as "Complete_Succeeds" from the two tables' what
                             // fields.
                             return std::string(std::get<0>(info.param).what) + "_" +
                                    std::get<1>(info.param).what;
                         });

TEST_F(PelkInstall, AnOnlyCmRunWithoutAdapterStillInstalls) {
    // An empty world has no adapter section, yet on XP the install must still run and the service
    // must end disabled.
    folder_.SetWorld("");
    EXPECT_EQ(folder_.Run("-onlycm 1 -cminstalltype 101", "winxp"), 0u);
    EXPECT_EQ(SetupRunValue("ExitCode"), "0");
    EXPECT_EQ(zwtest::ServiceStartType(kService), static_cast<DWORD>(SERVICE_DISABLED));
}

TEST_F(PelkInstall, ASetupThatCannotStartIsAFailure) {
    // Removes the Setup.exe the fixture shipped, so PELK cannot start the installer. It must then
    // answer 3008, log that, and still clean up the staging folder.
    DeleteFileA((folder_.Dir() / "CMR\\Setup.exe").c_str());
    EXPECT_EQ(folder_.Run("-onlycm 1 -cminstalltype 102", "win2k"), 3008u);
    const std::vector<std::string> log = PelkLogLines();
    EXPECT_NE(std::find(log.begin(), log.end(), "Exit code for Ruk Installer = could not start"), log.end());
    EXPECT_FALSE(FolderExists(Staging()));
}

// The UIOnly answer file is copied to setup.iss and the setup runs silently. The install folder is
// then read from MHOnly.iss, where the card utility was placed.
TEST_F(PelkInstall, TheLogOfAFullConfigureRun) {
    folder_.SetWorld(std::string(kBrandAdapter) + kGatewayWep);
    folder_.PlaceCardUtility(folder_.AnswerFolder("en", "MHOnly"));
    ASSERT_EQ(folder_.Run("-ssid \"123456789012\" -enckey \"0123456789\" -active \"1\" -cminstalltype \"102\" "
                          "-userprovided \"1\"",
                          "winxp"),
              0u);
    const std::string staging = Staging();
    const std::string dir = folder_.AnswerFolder("en", "MHOnly");
    const std::vector<std::string> expected = {
        "copyfile source: " + staging + "\\en\\UIOnly.iss   --   target: " + staging + "\\setup.iss",
        "Executing CM Installer: \"" + staging + "\\Setup.exe\" -s -f1\"" + staging + "\\setup.iss\" UIONLY NOBOOT",
        "Exit code for Ruk Installer = 0",
        "install path file = " + staging + "\\en\\MHOnly.iss",
        "install dir = " + dir,
        "InstallType = UI_ONLY",
        "Executing CM: " + dir + "\\TARNUCFG.exe",
        "Cleaned up temp CM dir: " + staging,
    };
    // The whole list is compared, so any extra, missing or reordered log line fails.
    EXPECT_EQ(PelkLogLines(), expected);
}

}  // namespace
