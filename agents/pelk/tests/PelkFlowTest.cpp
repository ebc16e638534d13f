// What the agent prints, and how many scans it makes for a network that shows late.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "PelkRunFixture.h"

using namespace pelktest;

namespace {

// Configures the gateway with the install skipped, so the exit code depends only on whether a scan
// finds the network.
const char kConfigure[] = "-ssid ZARVO012 -enckey 0123456789 -skipcminstall 1";

TEST(PelkConsole, TooFewWordsPrintTheVersionAndUsage) {
    PelkFolder folder;
    // One word is too few, so the run ends 3001 after printing the version, the error and the
    // usage, in that order.
    ASSERT_EQ(folder.Run("-ssid", "win2k"), 3001u);
    EXPECT_EQ(folder.Output(),
              "PELK version: 3.0.5\n"
              "Invalid arguments!\n"
              "Usage:\n\t pelk -ssid Microsoft_G -enckey 7305918264 [-purgeprofiles 1]\n\n");
}

TEST(PelkConsole, TheInstallPrintsTheSetupCommandLine) {
    PelkFolder folder;
    folder.ShipClientManager();
    ASSERT_EQ(folder.Run("-onlycm 1 -cminstalltype 101", "win2k"), 0u);
    // The setup is staged under the Windows folder's Temp\CMR, and the expected setup command line
    // is built from that path.
    const std::string staging = WindowsFolder() + "\\Temp\\CMR";
    EXPECT_EQ(folder.Output(), "sClientManagerSetupCmd = \"" + staging + "\\Setup.exe\" -s -f1\"" + staging +
                                   "\\setup.iss\" MHONLY NOBOOT\n"
                                   "Installed Ruk Client Manager\n");
}

// A run that cannot be set going fails its case naming the step and the Windows error,
// not only with no exit code.
TEST(PelkConsole, ARunThatCannotStartSaysWhichStepAndWhy) {
    // Each case spoils the folder in one way before the run: it deletes the program, or puts a
    // directory where the output file must be made.
    const struct {
        const char* what;
        std::function<void(const zwtest::TempDir&)> spoil;
        std::string said;  // the start of the failure's text, up to the Windows error's code
    } cases[] = {
        {"the program is missing", [](const zwtest::TempDir& dir) { DeleteFileA((dir / "PELK.exe").c_str()); },
         "CreateProcess of \"%DIR%\\PELK.exe\" -ssid failed: 2 ("},
        {"its output file cannot be made",
         [](const zwtest::TempDir& dir) { CreateDirectoryA((dir / "output.txt").c_str(), nullptr); },
         "making %DIR%\\output.txt failed: 5 ("},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PelkFolder folder;
        c.spoil(folder.Dir());
        std::string said = c.said;
        // The folder's path differs from run to run, so the %DIR% placeholder is replaced with it
        // here; 5 is the length of %DIR%.
        said.replace(said.find("%DIR%"), 5, folder.Dir().Path());
        std::optional<DWORD> code;
        // The statement must raise exactly one non-fatal failure whose text contains said, and the
        // macro absorbs that failure. The assignment keeps Run's result so the next line can check
        // that no code came back.
        EXPECT_NONFATAL_FAILURE(code = folder.Run("-ssid", "win2k"), said);
        EXPECT_EQ(code, std::nullopt);
    }
}

// appearsWithScan is the count of StartDriverScan calls after which the gateway's network is
// written into the world.
struct LateNetworkCase {
    const char* what;
    int appearsWithScan;  // 0: never
    DWORD expectedCode;
    int expectedScans;
};

void PrintTo(const LateNetworkCase& c, std::ostream* out) { *out << c.what; }

class PelkLateNetwork : public testing::TestWithParam<LateNetworkCase> {};

TEST_P(PelkLateNetwork, IsLookedForInThreeScans) {
    const LateNetworkCase& c = GetParam();
    PelkFolder folder;
    folder.SetWorld(kBrandAdapter);
    // Start returns without waiting, so the world can be rewritten while the run scans.
    ASSERT_TRUE(folder.Start(kConfigure, "win2k"));
    if (c.appearsWithScan) {
        // The gateway comes into range while that scan waits for its results.
        zwtest::WaitUntil(
            [&] { return folder.JournalCount("CWrapAutoAssociate::StartDriverScan") >= c.appearsWithScan; });
        folder.RewriteWorld(std::string(kBrandAdapter) + kGatewayWep);
    }
    EXPECT_EQ(folder.WaitForExit(), c.expectedCode);
    // The Never case expects three scans and 4007, so the agent gives up after its third scan. A
    // network added during the second scan is found there, so the count stops at 2 and the run
    // ends 0.
    EXPECT_EQ(folder.JournalCount("CWrapAutoAssociate::StartDriverScan"), c.expectedScans);
}

INSTANTIATE_TEST_SUITE_P(Scans, PelkLateNetwork,
                         testing::Values(LateNetworkCase{"AtTheSecondScan", 2, 0, 2},
                                         LateNetworkCase{"AtTheThirdScan", 3, 0, 3},
                                         LateNetworkCase{"Never", 0, 4007, 3}),
                         [](const testing::TestParamInfo<LateNetworkCase>& info) {
                             return std::string(info.param.what);
                         });

}  // namespace
