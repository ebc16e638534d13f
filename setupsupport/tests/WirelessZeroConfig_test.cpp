/*
 * Tests DisableWirelessZeroConfig against a wzcsvc service that the fixture installs set to start
 * automatically and removes after each test. The function must stop and disable the service,
 * including from a program that has not loaded the service library. It must also succeed on a
 * service already off, answer 0 when the service is missing, and write one log line only when
 * asked.
 */
#include "WirelessZeroConfig.h"

#include "DebugLogTestSeam.h"
#include "LogFileReader.h"
#include "ServiceFixtures.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

constexpr char kService[] = "wzcsvc";

class WirelessZeroConfigTest : public ::testing::Test {
protected:
    // The start-type check ensures each test starts from a service that is not yet disabled, so a
    // disabled service left over from another test cannot make the tests pass.
    void SetUp() override {
        ASSERT_TRUE(zwtest::InstallWirelessZeroConfigService());
        ASSERT_EQ(zwtest::ServiceStartType(kService), static_cast<DWORD>(SERVICE_AUTO_START));
    }
    void TearDown() override { zwtest::RemoveWirelessZeroConfigService(); }
};

TEST_F(WirelessZeroConfigTest, StopsAndDisablesTheService) {
    EXPECT_EQ(DisableWirelessZeroConfig(WirelessZeroConfigLog::None), 1);
    // The stop can finish after the call returns, so the state is polled.
    EXPECT_TRUE(zwtest::WaitForServiceState(kService, SERVICE_STOPPED));
    EXPECT_EQ(zwtest::ServiceStartType(kService), static_cast<DWORD>(SERVICE_DISABLED));
}

// The agents do not import the service functions' library; this test program does.
TEST_F(WirelessZeroConfigTest, AProgramWithoutTheServiceLibraryStillDisablesTheService) {
    const zwtest::ProcessResult run =
        zwtest::RunProgram(zwtest::QuoteArgument(zwtest::ExeDirectory() + "\\service_switchoff_probe.exe"));
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_EQ(zwtest::ServiceStartType(kService), static_cast<DWORD>(SERVICE_DISABLED));
}

TEST_F(WirelessZeroConfigTest, AnAlreadyStoppedAndDisabledServiceStillSucceeds) {
    ASSERT_EQ(DisableWirelessZeroConfig(WirelessZeroConfigLog::None), 1);
    ASSERT_TRUE(zwtest::WaitForServiceState(kService, SERVICE_STOPPED));
    EXPECT_EQ(DisableWirelessZeroConfig(WirelessZeroConfigLog::None), 1);
    EXPECT_EQ(zwtest::ServiceStartType(kService), static_cast<DWORD>(SERVICE_DISABLED));
}

TEST_F(WirelessZeroConfigTest, AMissingServiceAnswersFailure) {
    // The service is removed before the call, and the last check shows the call did not create it
    // again.
    zwtest::RemoveWirelessZeroConfigService();
    ASSERT_FALSE(zwtest::ServiceCurrentState(kService).has_value());
    EXPECT_EQ(DisableWirelessZeroConfig(WirelessZeroConfigLog::None), 0);
    EXPECT_FALSE(zwtest::ServiceCurrentState(kService).has_value());
}

TEST_F(WirelessZeroConfigTest, NotesTheSwitchOffOnlyWhenAsked) {
    struct Case {
        WirelessZeroConfigLog log;
        size_t lines;
    };
    const Case cases[] = {{WirelessZeroConfigLog::WriteLine, 1}, {WirelessZeroConfigLog::None, 0}};
    for (const Case& c : cases) {
        // The reset and the deletion make each case start with no log file, so the line count
        // comes from this call alone.
        DebugLogResetForTest();
        DeleteFileA(setuptest::OwnLogPath().c_str());
        ASSERT_EQ(DisableWirelessZeroConfig(c.log), 1);
        const auto lines = setuptest::SplitLines(setuptest::ReadBytes(setuptest::OwnLogPath()));
        ASSERT_EQ(lines.size(), c.lines);
        if (c.lines) {
            EXPECT_EQ(setuptest::TextAfterStamp(lines[0]), "disabled wireless zero config");
        }
    }
    DebugLogResetForTest();
}

}  // namespace
