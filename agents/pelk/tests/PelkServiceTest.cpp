// The vendor's service program: ended before the install, started again by the attach repair.
#include <gtest/gtest.h>

#include "PelkRunFixture.h"
#include "ServiceFixtures.h"

using namespace pelktest;

namespace {

// A Windows version and the number of service copies started before PELK runs.
struct StopCase {
    const char* what;
    const char* windowsVersion;  // winxp searches with psapi, win98 with toolhelp
    // How many copies the test starts; the test expects PELK to end exactly one of them.
    int instances;
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.what; }

// TearDown ends every tarnusvr.exe still running, including the copy PELK must leave, then removes
// the service installed in SetUp.
class PelkVendorServiceStop : public testing::TestWithParam<StopCase> {
protected:
    void SetUp() override { ASSERT_TRUE(zwtest::InstallWirelessZeroConfigService()); }
    void TearDown() override {
        EndPrograms("tarnusvr.exe");
        zwtest::RemoveWirelessZeroConfigService();
    }
};

TEST_P(PelkVendorServiceStop, EndsTheFirstRunningInstance) {
    PelkFolder folder;
    folder.SetWorld(kBrandAdapter);
    folder.ShipClientManager();
    // Started from a folder of its own: found by its file name alone.
    EXPECT_TRUE(folder.Dir().CopyIn(zwtest::ExeDirectory() + "\\tarnusvr.exe", "Vendor Service\\tarnusvr.exe"));
    std::vector<std::unique_ptr<zwtest::ChildProcess>> services;
    for (int i = 0; i < GetParam().instances; ++i) {
        services.push_back(std::make_unique<zwtest::ChildProcess>());
        ASSERT_TRUE(services.back()->Start(zwtest::QuoteArgument(folder.Dir() / "Vendor Service\\tarnusvr.exe")));
    }
    // Counted system-wide before the run, so a stray copy from elsewhere stops the test instead of
    // skewing the count of ended ones.
    ASSERT_EQ(RunningProgramIds("tarnusvr.exe").size(), static_cast<size_t>(GetParam().instances));

    ASSERT_EQ(folder.Run("-onlycm 1 -cminstalltype 101", GetParam().windowsVersion), 0u);

    // Wait with a zero timeout only polls, so a copy still running is not counted.
    int ended = 0;
    for (auto& service : services) {
        DWORD code = 0;
        if (service->Wait(0, &code)) {
            ++ended;
            // Each copy that ended must have exited with exactly this code.
            EXPECT_EQ(code, 0xFFFFFFFFu);
        }
    }
    // Exactly one copy must end even when two were started; the second keeps running until
    // TearDown.
    EXPECT_EQ(ended, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, PelkVendorServiceStop,
    testing::Values(StopCase{"PsapiOnXp", "winxp", 1}, StopCase{"ToolhelpOnWin98", "win98", 1},
                    StopCase{"SecondInstanceLeftRunningOnXp", "winxp", 2},
                    StopCase{"SecondInstanceLeftRunningOnWin98", "win98", 2}),
    [](const testing::TestParamInfo<StopCase>& info) { return std::string(info.param.what); });

// Copies the service program into the system folder, replacing any copy there. The run must then
// leave exactly that one copy running.
TEST(PelkAttachRepair, RegistersTheLibraryAndStartsTheServiceFromTheSystemFolder) {
    const std::string service = SystemFolder() + "\\tarnusvr.exe";
    ASSERT_TRUE(CopyFileA((zwtest::ExeDirectory() + "\\tarnusvr.exe").c_str(), service.c_str(), FALSE));
    PelkFolder folder;
    // The association attaches only once the library has been registered.
    folder.SetWorld(std::string("RegistrationRequired=1\n") + kBrandAdapter + kGatewayWep);

    EXPECT_EQ(folder.Run("-ssid ZARVO012 -enckey 0123456789 -active 1 -skipcminstall 1", "win2k"), 0u);
    std::vector<std::string> running = RunningProgramPaths("tarnusvr.exe");
    // Both sides are lowered because the reported path may differ in letter case from the built
    // one.
    for (std::string& path : running) CharLowerBuffA(path.data(), static_cast<DWORD>(path.size()));
    std::string expected = service;
    CharLowerBuffA(expected.data(), static_cast<DWORD>(expected.size()));
    EXPECT_EQ(running, std::vector<std::string>{expected});

    EndPrograms("tarnusvr.exe");
    DeleteFileA(service.c_str());
}

}  // namespace
