// Runs that end before a profile is made: the card test, the usage lines and the
// argument, card and library checks, each with its exit code.
#include <gtest/gtest.h>

#include "BrisvaneFolder.h"
#include "OemProfileStore.h"

using namespace zwtest;

namespace {

// printf's "\n" arrives as "\r\n" in the captured output. Only exit code 3000 prints anything, so
// every other case expects empty output.
const char kVersionAndUsage[] =
    "Brisvane version 1.4.5\r\nUsage: Brisvane -ssid \"480273915560\" -wep \"7305918264\"\r\n";

struct EarlyExitCase {
    const char* what;
    std::vector<std::string> words;
    int cardType;
    DWORD expectedCode;
    bool libraryUsed;  // the OEM library was loaded and connected
};

// Six words with a passing card test: enough to pass the usage check and reach the card type test.
const std::vector<std::string> kConfiguration = {"-cardpres", "1", "-profilename", "Home", "-ssid", "Net"};

// Returns a copy of words with more appended; a repeated option then takes the appended value.
std::vector<std::string> With(std::vector<std::string> words, std::initializer_list<std::string> more) {
    words.insert(words.end(), more);
    return words;
}

class BrisvaneEarlyExit : public testing::TestWithParam<EarlyExitCase> {
protected:
    // Windows 2000 is not XP, so no case depends on switching the wireless service off.
    void SetUp() override { ASSERT_TRUE(SetWindowsVersion("Brisvane.exe", "win2k")); }
    void TearDown() override { ClearWindowsVersion("Brisvane.exe"); }
};

}  // namespace

TEST_P(BrisvaneEarlyExit, EndsWithItsCodeAndTouchesNothing) {
    const EarlyExitCase& c = GetParam();
    BrisvaneFolder folder;
    World world;
    world.cardType = c.cardType;
    // A stored "Home" profile that runs reaching the library must leave unchanged.
    world.profiles = {{"Home", "Old"}};
    folder.UseWorld(world);

    const BrisvaneOutcome outcome = folder.Run(c.words);

    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.exitCode, c.expectedCode);
    // A WLConnect entry in the journal marks a run that got as far as the library.
    EXPECT_EQ(folder.Journal().find("WLConnect") != std::string::npos, c.libraryUsed) << folder.Journal();
    EXPECT_EQ(outcome.output, c.expectedCode == 3000 ? kVersionAndUsage : "");
    EXPECT_TRUE(outcome.boxTexts.empty());
    EXPECT_EQ(SetupRunRecord(), "");
    if (c.libraryUsed) {
        ASSERT_EQ(StoredOemProfiles().size(), 1u);
        EXPECT_EQ(StoredOemProfiles()[0].ssid, "Old");
    }
}

// Card type 3 passes the card test with two words (0) but fails the type check with six words
// (3008). Appending "-cardpres 0" to kConfiguration replaces its earlier value, so no card test
// runs and the type check fails. Three words after a passed card test fall to the usage check,
// while a failed card test ends first with 3002. An empty profile name or a missing -ssid ends
// with 3001 after the library is connected, and the install is skipped.
INSTANTIATE_TEST_SUITE_P(
    Runs, BrisvaneEarlyExit,
    testing::Values(
        EarlyExitCase{"card type 1 answers", {"-cardpres", "1"}, 1, 0, false},
        EarlyExitCase{"card type 2 answers", {"-cardpres", "1"}, 2, 0, false},
        EarlyExitCase{"several adapters answer", {"-cardpres", "1"}, 3, 0, false},
        EarlyExitCase{"no card", {"-cardpres", "1"}, 0, 3002, false},
        EarlyExitCase{"an unknown card type", {"-cardpres", "1"}, 4, 3002, false},
        EarlyExitCase{"card test then one more word", {"-cardpres", "1", "-ssid"}, 1, 3000, false},
        EarlyExitCase{"failed card test before the usage", {"-cardpres", "1", "-ssid"}, 0, 3002, false},
        EarlyExitCase{"no words", {}, 1, 3000, false},
        EarlyExitCase{"two words without the card test", {"-ssid", "Net"}, 1, 3000, false},
        EarlyExitCase{"-cardpres 0 with two words", {"-cardpres", "0"}, 1, 3000, false},
        EarlyExitCase{"four words without the card test", {"-profilename", "Home", "-ssid", "Net"}, 1, 3008,
                      false},
        EarlyExitCase{"-cardpres 0 means no card test", With(kConfiguration, {"-cardpres", "0"}), 1, 3008,
                      false},
        EarlyExitCase{"several adapters", kConfiguration, 3, 3008, false},
        EarlyExitCase{"-userprovided with a short serial number",
                      {"-cardpres", "1", "-profilename", "Home", "-ssid", "48027391556", "-wep", "7305918264",
                       "-userprovided", "1"},
                      1, 3005, false},
        EarlyExitCase{"-userprovided with a lower-case key",
                      {"-cardpres", "1", "-profilename", "Home", "-ssid", "480273915560", "-wep", "abcdef0123",
                       "-userprovided", "1"},
                      2, 3006, false},
        EarlyExitCase{"an empty profile name", {"-cardpres", "1", "-profilename", "", "-ssid", "Net"}, 1, 3001,
                      true},
        EarlyExitCase{"no network name", {"-cardpres", "1", "-profilename", "Home", "-wep", "12345"}, 1, 3001,
                      true}),
    [](const testing::TestParamInfo<EarlyExitCase>& info) {
        std::string name;
        // Test names may hold only letters, digits and underscores, so every other character
        // becomes an underscore.
        for (const char* c = info.param.what; *c; ++c) name += isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// 3003: no library to load for this card and Windows, or one that does not suit the driver.
TEST(BrisvaneLibrary, ALibraryThatCannotServeEndsWith3003) {
    // Each case stops the library from serving in a different way. All three must end with 3003
    // before any profile store exists.
    struct Case {
        const char* what;
        const char* windowsVersion;
        bool librariesShipped;
        int compatibility;
    } const cases[] = {
        {"libraries missing", "win2k", false, 9010},
        {"no library for Windows NT 4", "nt40", true, 9010},
        {"an incompatible library", "win2k", true, 9011},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShippedParts parts;
        parts.libraries = c.librariesShipped;
        BrisvaneFolder folder(parts);
        World world;
        world.compatibility = c.compatibility;
        folder.UseWorld(world);
        ASSERT_TRUE(SetWindowsVersion("Brisvane.exe", c.windowsVersion));
        const BrisvaneOutcome outcome = folder.Run(With(kConfiguration, {"-active", "1"}));
        // Cleared before the assertions, so a failing one cannot leave the version set for the
        // next case.
        ClearWindowsVersion("Brisvane.exe");

        ASSERT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.exitCode, 3003u);
        EXPECT_EQ(folder.Journal().find("WLConnect"), std::string::npos) << folder.Journal();
        EXPECT_FALSE(OemStoreExists());
        EXPECT_EQ(SetupRunRecord(), "");
    }
}
