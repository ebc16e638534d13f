// The wireless configuration service: switched off on Windows XP only, and a run that
// cannot switch it off ends before the library is loaded.
#include <gtest/gtest.h>

#include "BrisvaneFolder.h"
#include "OemProfileStore.h"
#include "ServiceFixtures.h"

using namespace zwtest;

namespace {

// The same configuration for every test: card test 1, profile "Home" on SSID "Net", made active.
const std::vector<std::string> kConfiguration = {"-cardpres", "1", "-profilename", "Home", "-ssid", "Net",
                                                 "-active", "1"};

class BrisvaneService : public testing::Test {
protected:
    // Runs even after a failed ASSERT, so the Windows version override and the service never carry
    // over to the next test.
    void TearDown() override {
        ClearWindowsVersion("Brisvane.exe");
        RemoveWirelessZeroConfigService();
    }
};

}  // namespace

// With the service installed and XP reported, the service must end disabled and stopped, and the
// configuration must still complete: "Home" is active and the client manager is installed.
TEST_F(BrisvaneService, WindowsXpStopsAndDisablesTheServiceBeforeConfiguring) {
    ASSERT_TRUE(InstallWirelessZeroConfigService());
    ASSERT_TRUE(SetWindowsVersion("Brisvane.exe", "winxp"));
    BrisvaneFolder folder;

    const BrisvaneOutcome outcome = folder.Run(kConfiguration);

    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.exitCode, 0u);
    EXPECT_EQ(ServiceStartType("wzcsvc"), std::optional<DWORD>(SERVICE_DISABLED));
    EXPECT_TRUE(WaitForServiceState("wzcsvc", SERVICE_STOPPED));
    EXPECT_EQ(ActiveOemProfileName(), "Home");
    EXPECT_TRUE(folder.ClientManagerInstalled());
}

// No service to switch off: the run must end with 3007. No WLConnect in the journal shows the
// library was never called, and the store and setup record stay absent. The folder's constructor
// cleared both beforehand, so their absence comes from this run.
TEST_F(BrisvaneService, WindowsXpWithoutTheServiceEndsWith3007BeforeTheLibrary) {
    RemoveWirelessZeroConfigService();
    ASSERT_TRUE(SetWindowsVersion("Brisvane.exe", "winxp"));
    BrisvaneFolder folder;

    const BrisvaneOutcome outcome = folder.Run(kConfiguration);

    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.exitCode, 3007u);
    EXPECT_EQ(folder.Journal().find("WLConnect"), std::string::npos) << folder.Journal();
    EXPECT_FALSE(OemStoreExists());
    EXPECT_EQ(SetupRunRecord(), "");
}

TEST_F(BrisvaneService, OtherWindowsLeaveTheServiceAlone) {
    ASSERT_TRUE(InstallWirelessZeroConfigService());
    // Each version gets a fresh folder, and the service must keep its automatic start and stay
    // running.
    for (const char* version : {"win2k", "win98"}) {
        SCOPED_TRACE(version);
        ASSERT_TRUE(SetWindowsVersion("Brisvane.exe", version));
        BrisvaneFolder folder;

        const BrisvaneOutcome outcome = folder.Run(kConfiguration);

        ASSERT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.exitCode, 0u);
        EXPECT_EQ(ServiceStartType("wzcsvc"), std::optional<DWORD>(SERVICE_AUTO_START));
        EXPECT_EQ(ServiceCurrentState("wzcsvc"), std::optional<DWORD>(SERVICE_RUNNING));
    }
}
