// Configuring runs: the stored profiles, the active one and the installed client manager
// read back through the stand-ins after each run.
#include <gtest/gtest.h>

#include "BrisvaneFolder.h"
#include "OemProfileStore.h"

using namespace zwtest;

namespace {

// Box texts come back as caption|text; the caption is the program's file name without its
// extension.
constexpr char kProfileNotCreatedBox[] = "Brisvane|Profile not created";

// The defaults describe a plain success on Windows 2000: exit code 0, no profiles, none active, no
// box, and the client manager installed.
struct ConfigureCase {
    const char* what;
    std::vector<std::string> words{};
    World world{};
    DWORD expectedCode = 0;
    // "name|ssid|encryption enabled|key length" in handle order, the new profile last.
    std::vector<std::string> expectedProfiles{};
    std::string expectedActive{};
    bool expectBox = false;
    bool expectInstalled = true;
    ShippedParts parts{};
    // Cases override this with win98 or winme; none runs on XP.
    const char* windowsVersion = "win2k";
};

// Every configuring run starts with the card test and the profile name Home, so four words are
// already given.
std::vector<std::string> Configure(std::initializer_list<std::string> more) {
    std::vector<std::string> words = {"-cardpres", "1", "-profilename", "Home"};
    words.insert(words.end(), more);
    return words;
}

// In these cases active counts the seeded profiles from 1, and 0 leaves none active.
// Stored({{"Other", "Keep"}}, 1) keeps Other active unless the run activates Home.
World Stored(std::vector<SeedProfile> profiles, int active = 0, int cardType = 1) {
    World world{};
    world.cardType = cardType;
    world.profiles = std::move(profiles);
    world.active = active;
    return world;
}

// The library refuses to store the new profile, so the seeded profiles must stay as they were,
// with Other still active.
World Refusing(World world) {
    world.refuseInsert = true;
    return world;
}

// Without the ClientManager folder or without Setup.exe, the profile is still made and activated.
// The run then ends with 3009 and leaves no setup record.
ShippedParts WithoutClientManager() {
    ShippedParts parts{};
    parts.clientManager = false;
    return parts;
}

ShippedParts WithoutSetupProgram() {
    ShippedParts parts{};
    parts.setupProgram = false;
    return parts;
}

// Gives one line per stored profile in handle order. The booleans print as 0 or 1, so an
// unencrypted profile ends in "|0|0".
std::vector<std::string> Describe(const std::vector<StoredOemProfile>& profiles) {
    std::vector<std::string> texts;
    for (const StoredOemProfile& p : profiles) {
        texts.push_back(p.name + "|" + p.ssid + "|" + std::to_string(p.encryptionEnabled) + "|" +
                        std::to_string(p.keyLength));
    }
    return texts;
}

// A 32-character key fills the key slot and is stored with length 32. With 33 characters the
// creation shows the box and returns 3004, and the old Home profile stays stored and active.
const std::string kKey32(32, '7');
const std::string kKey33(33, '7');
// Network names work the same way: 32 characters are stored, while 33 are refused with the box and
// 3004.
const std::string kSsid32(32, 'N');
const std::string kSsid33(33, 'N');
// The longest profile name the library gives back whole, and one byte more.
const std::string kName259(259, 'P');
// A 260-character name ends with 3004 and the box, and nothing is added beside Other.
const std::string kName260(260, 'P');

// With -userprovided, 480273915560 gives ZARVO560 with the 10-character key. With -userprovided 0
// the same serial is the network name, and "lower-case" is taken unchecked as a 10-character key.
// A network or profile name of blanks is not empty, so it passes the 3001 check, but the creation
// trims it to empty and returns 0 silently: 3004 without a box, and the install still runs. Stored
// profiles named home and HOME both disappear once Home is created.
const ConfigureCase kCases[] = {
    {.what = "a key, activated",
     .words = Configure({"-ssid", "Net", "-wep", "12345", "-active", "1"}),
     .world = Stored({{"Other", "Keep"}}, 1),
     .expectedProfiles = {"Other|Keep|0|0", "Home|Net|1|5"},
     .expectedActive = "Home"},
    {.what = "card type 2",
     .words = Configure({"-ssid", "Net", "-wep", "12345", "-active", "1"}),
     .world = Stored({}, 0, 2),
     .expectedProfiles = {"Home|Net|1|5"},
     .expectedActive = "Home"},
    {.what = "Windows 98",
     .words = Configure({"-ssid", "Net", "-wep", "12345", "-active", "1"}),
     .world = Stored({}),
     .expectedProfiles = {"Home|Net|1|5"},
     .expectedActive = "Home",
     .windowsVersion = "win98"},
    {.what = "Windows Me, card type 2",
     .words = Configure({"-ssid", "Net", "-active", "1"}),
     .world = Stored({}, 0, 2),
     .expectedProfiles = {"Home|Net|0|0"},
     .expectedActive = "Home",
     .windowsVersion = "winme"},
    {.what = "-wep missing",
     .words = Configure({"-ssid", "Net", "-active", "1"}),
     .world = Stored({}),
     .expectedProfiles = {"Home|Net|0|0"},
     .expectedActive = "Home"},
    {.what = "-wep empty",
     .words = Configure({"-ssid", "Net", "-wep", "", "-active", "1"}),
     .world = Stored({}),
     .expectedProfiles = {"Home|Net|0|0"},
     .expectedActive = "Home"},
    {.what = "blanks around -ssid and -wep",
     .words = Configure({"-ssid", "  Net  ", "-wep", " 12345 ", "-active", "1"}),
     .world = Stored({}),
     .expectedProfiles = {"Home|Net|1|5"},
     .expectedActive = "Home"},
    {.what = "-userprovided",
     .words = Configure({"-ssid", "480273915560", "-wep", "7305918264", "-userprovided", "1", "-active", "1"}),
     .world = Stored({}),
     .expectedProfiles = {"Home|ZARVO560|1|10"},
     .expectedActive = "Home"},
    {.what = "-userprovided with blanks around both",
     .words = Configure({"-ssid", " 480273915560  ", "-wep", " 7305918264 ", "-userprovided", "1"}),
     .world = Stored({}),
     .expectedProfiles = {"Home|ZARVO560|1|10"}},
    {.what = "-userprovided 0 keeps the network name",
     .words = Configure({"-ssid", "480273915560", "-wep", "lower-case", "-userprovided", "0"}),
     .world = Stored({}),
     .expectedProfiles = {"Home|480273915560|1|10"}},
    {.what = "a same-name profile in another letter case",
     .words = Configure({"-ssid", "Net", "-wep", "12345", "-active", "1"}),
     .world = Stored({{"home", "Old1"}, {"Other", "Keep"}, {"HOME", "Old2"}}, 2),
     .expectedProfiles = {"Other|Keep|0|0", "Home|Net|1|5"},
     .expectedActive = "Home"},
    {.what = "a same-name profile",
     .words = Configure({"-ssid", "Net", "-wep", "12345"}),
     .world = Stored({{"Home", "Old"}}),
     .expectedProfiles = {"Home|Net|1|5"}},
    {.what = "-active 0",
     .words = Configure({"-ssid", "Net", "-active", "0"}),
     .world = Stored({{"Other", "Keep"}}, 1),
     .expectedProfiles = {"Other|Keep|0|0", "Home|Net|0|0"},
     .expectedActive = "Other"},
    {.what = "-active not given",
     .words = Configure({"-ssid", "Net", "-wep", "12345"}),
     .world = Stored({{"Other", "Keep"}}, 1),
     .expectedProfiles = {"Other|Keep|0|0", "Home|Net|1|5"},
     .expectedActive = "Other"},
    {.what = "-skipcminstall 1",
     .words = Configure({"-ssid", "Net", "-active", "1", "-skipcminstall", "1"}),
     .world = Stored({}),
     .expectedProfiles = {"Home|Net|0|0"},
     .expectedActive = "Home",
     .expectInstalled = false},
    {.what = "a key that fills the slot",
     .words = Configure({"-ssid", "Net", "-wep", kKey32}),
     .world = Stored({}),
     .expectedProfiles = {"Home|Net|1|32"}},
    {.what = "a key longer than the slot",
     .words = Configure({"-ssid", "Net", "-wep", kKey33, "-active", "1"}),
     .world = Stored({{"Home", "Old"}}, 1),
     .expectedCode = 3004,
     .expectedProfiles = {"Home|Old|0|0"},
     .expectedActive = "Home",
     .expectBox = true},
    {.what = "a network name that fills what a profile holds",
     .words = Configure({"-ssid", kSsid32}),
     .world = Stored({}),
     .expectedProfiles = {"Home|" + kSsid32 + "|0|0"}},
    {.what = "a network name longer than a profile holds",
     .words = Configure({"-ssid", kSsid33, "-active", "1"}),
     .world = Stored({{"Home", "Old"}}, 1),
     .expectedCode = 3004,
     .expectedProfiles = {"Home|Old|0|0"},
     .expectedActive = "Home",
     .expectBox = true},
    {.what = "the longest profile name replaces its stored profile",
     .words = {"-cardpres", "1", "-profilename", kName259, "-ssid", "Net"},
     .world = Stored({{kName259, "Old"}}),
     .expectedProfiles = {kName259 + "|Net|0|0"}},
    {.what = "a profile name too long to be read back",
     .words = {"-cardpres", "1", "-profilename", kName260, "-ssid", "Net"},
     .world = Stored({{"Other", "Keep"}}),
     .expectedCode = 3004,
     .expectedProfiles = {"Other|Keep|0|0"},
     .expectBox = true},
    {.what = "a profile the library refuses",
     .words = Configure({"-ssid", "Net", "-wep", "12345", "-active", "1"}),
     .world = Refusing(Stored({{"Home", "Old"}, {"Other", "Keep"}}, 2)),
     .expectedCode = 3004,
     .expectedProfiles = {"Home|Old|0|0", "Other|Keep|0|0"},
     .expectedActive = "Other",
     .expectBox = true},
    {.what = "a network name of blanks only",
     .words = Configure({"-ssid", "   ", "-wep", "12345", "-active", "1"}),
     .world = Stored({{"Other", "Keep"}}),
     .expectedCode = 3004,
     .expectedProfiles = {"Other|Keep|0|0"}},
    {.what = "a profile name of blanks only",
     .words = {"-cardpres", "1", "-profilename", "  ", "-ssid", "Net"},
     .world = Stored({}),
     .expectedCode = 3004},
    {.what = "no ClientManager folder",
     .words = Configure({"-ssid", "Net", "-active", "1"}),
     .world = Stored({}),
     .expectedCode = 3009,
     .expectedProfiles = {"Home|Net|0|0"},
     .expectedActive = "Home",
     .expectInstalled = false,
     .parts = WithoutClientManager()},
    {.what = "no Setup.exe",
     .words = Configure({"-ssid", "Net", "-active", "1"}),
     .world = Stored({}),
     .expectedCode = 3009,
     .expectedProfiles = {"Home|Net|0|0"},
     .expectedActive = "Home",
     .expectInstalled = false,
     .parts = WithoutSetupProgram()},
};

// Each case sets its own Windows version, so tear-down clears it even after a failed assertion.
class BrisvaneConfigure : public testing::TestWithParam<ConfigureCase> {
protected:
    void TearDown() override { ClearWindowsVersion("Brisvane.exe"); }
};

}  // namespace

TEST_P(BrisvaneConfigure, StoresActivatesAndInstallsAsTheCommandLineSays) {
    const ConfigureCase& c = GetParam();
    BrisvaneFolder folder(c.parts);
    folder.UseWorld(c.world);
    ASSERT_TRUE(SetWindowsVersion("Brisvane.exe", c.windowsVersion));

    const BrisvaneOutcome outcome = folder.Run(c.words);

    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.exitCode, c.expectedCode);
    // On a mismatch the journal is printed, showing which library calls the run made.
    EXPECT_EQ(Describe(StoredOemProfiles()), c.expectedProfiles) << folder.Journal();
    EXPECT_EQ(ActiveOemProfileName(), c.expectedActive);
    EXPECT_EQ(outcome.boxTexts,
              c.expectBox ? std::vector<std::string>{kProfileNotCreatedBox} : std::vector<std::string>{});
    EXPECT_EQ(folder.ClientManagerInstalled(), c.expectInstalled);
    // The install never launches the client manager, whatever the case.
    EXPECT_FALSE(folder.ClientManagerStarted());
    // A setup record exists exactly when an install is expected; a skipped install or missing
    // parts leave none.
    EXPECT_EQ(!SetupRunRecord().empty(), c.expectInstalled);
    // The staging folder is gone after every run, whether the install happened or not.
    EXPECT_EQ(GetFileAttributesA(StagingFolder().c_str()), INVALID_FILE_ATTRIBUTES);
    // The library is let go before the run ends.
    EXPECT_NE(folder.Journal().find("WLDisconnect"), std::string::npos);
    EXPECT_EQ(outcome.output, "");
}

// Uses the same name rule as the early-exit suite: every character that is not alphanumeric
// becomes an underscore.
INSTANTIATE_TEST_SUITE_P(Runs, BrisvaneConfigure, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ConfigureCase>& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c) {
                                 name += isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

// Uses a default folder and world. The run stores Home and installs the client manager through a
// silent Setup.exe run on the staged answer file.
TEST(BrisvaneInstall, StagesTheSetupRunsItSilentlyAndStartsNoClientManager) {
    BrisvaneFolder folder;
    ASSERT_TRUE(SetWindowsVersion("Brisvane.exe", "win2k"));
    const BrisvaneOutcome outcome = folder.Run(Configure({"-ssid", "Net"}));
    ClearWindowsVersion("Brisvane.exe");

    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.exitCode, 0u);
    const std::string staging = StagingFolder();
    const std::string record = SetupRunRecord();
    // Setup.exe and setup.iss are both taken from the staging folder, which is removed afterwards.
    EXPECT_NE(record.find("CommandLine=\"" + staging + "\\Setup.exe\" -s -f1\"" + staging + "\\setup.iss\""),
              std::string::npos)
        << record;
    EXPECT_NE(record.find("Destination=" + folder.InstalledFolder()), std::string::npos) << record;
    EXPECT_NE(record.find("ExitCode=0"), std::string::npos) << record;
    EXPECT_TRUE(folder.ClientManagerInstalled());
    EXPECT_FALSE(folder.ClientManagerStarted());
    EXPECT_EQ(GetFileAttributesA(staging.c_str()), INVALID_FILE_ATTRIBUTES);
}

// control is the text of SetupControl.ini and sets how the setup behaves; an empty text is a plain
// success.
struct SetupOutcomeRow {
    const char* what;
    const char* control;  // SetupControl.ini beside Setup.exe
    DWORD expectedCode;
};

// Success is judged by the installed client manager, not by Setup.exe's exit code. Exit 3010 with
// the program in place gives 0, while 1603 with nothing installed gives 3009.
TEST(BrisvaneInstall, CountsTheInstallByWhatTheSetupLeft) {
    const SetupOutcomeRow rows[] = {
        {"the setup succeeds", "", 0},
        {"it fails with 1603 and installs nothing", "[Setup]\r\nInstall=0\r\nExitCode=1603\r\n", 3009},
        // A setup that wants a restart answers so.
        {"it exits non-zero but installs", "[Setup]\r\nExitCode=3010\r\n", 0},
    };
    for (const SetupOutcomeRow& row : rows) {
        SCOPED_TRACE(row.what);
        ShippedParts parts;
        parts.setupControl = row.control;
        BrisvaneFolder folder(parts);
        // Clears the previous row's setup record, so the ExitCode check sees only this run.
        ForgetSetupRun();
        ASSERT_TRUE(SetWindowsVersion("Brisvane.exe", "win2k"));
        const BrisvaneOutcome outcome = folder.Run(Configure({"-ssid", "Net", "-active", "1"}));
        ClearWindowsVersion("Brisvane.exe");

        ASSERT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.exitCode, row.expectedCode);
        EXPECT_NE(SetupRunRecord().find("ExitCode="), std::string::npos);
        EXPECT_EQ(folder.ClientManagerInstalled(), row.expectedCode == 0);
        // The profile is made and activated whatever the install did.
        EXPECT_EQ(ActiveOemProfileName(), "Home");
        EXPECT_EQ(GetFileAttributesA(StagingFolder().c_str()), INVALID_FILE_ATTRIBUTES);
    }
}
