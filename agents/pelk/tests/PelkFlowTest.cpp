// What the agent prints, and how many scans it makes for a network that shows late.
#include <gtest/gtest.h>

#include "PelkRunFixture.h"

using namespace pelktest;

namespace {

const char kConfigure[] = "-ssid ZARVO012 -enckey 0123456789 -skipcminstall 1";

TEST(PelkConsole, TooFewWordsPrintTheVersionAndUsage) {
    PelkFolder folder;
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
    const std::string staging = WindowsFolder() + "\\Temp\\CMR";
    EXPECT_EQ(folder.Output(), "sClientManagerSetupCmd = \"" + staging + "\\Setup.exe\" -s -f1\"" + staging +
                                   "\\setup.iss\" MHONLY NOBOOT\n"
                                   "Installed Ruk Client Manager\n");
}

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
    ASSERT_TRUE(folder.Start(kConfigure, "win2k"));
    if (c.appearsWithScan) {
        // The gateway comes into range while that scan waits for its results.
        zwtest::WaitUntil(
            [&] { return folder.JournalCount("CWrapAutoAssociate::StartDriverScan") >= c.appearsWithScan; });
        folder.RewriteWorld(std::string(kBrandAdapter) + kGatewayWep);
    }
    EXPECT_EQ(folder.WaitForExit(), c.expectedCode);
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
