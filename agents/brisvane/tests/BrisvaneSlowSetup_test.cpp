// A client-manager setup still running after its 60-second wait is no install: 3009,
// and the folder it runs from stays in place.
#include <gtest/gtest.h>

#include "BrisvaneFolder.h"
#include "FolderWalks.h"
#include "OemProfileStore.h"

using namespace zwtest;

TEST(BrisvaneSlowSetup, ASetupThatOutlivesItsWaitEndsWith3009) {
    ShippedParts parts;
    parts.setupControl = "[Setup]\r\nDelayMs=68000\r\n";
    BrisvaneFolder folder(parts);
    ASSERT_TRUE(SetWindowsVersion("Brisvane.exe", "win2k"));
    const BrisvaneOutcome outcome =
        folder.Run({"-cardpres", "1", "-profilename", "Home", "-ssid", "Net", "-active", "1"});
    ClearWindowsVersion("Brisvane.exe");

    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.exitCode, 3009u);
    EXPECT_EQ(ActiveOemProfileName(), "Home");
    EXPECT_FALSE(folder.ClientManagerInstalled());
    EXPECT_NE(GetFileAttributesA((StagingFolder() + "\\Setup.exe").c_str()), INVALID_FILE_ATTRIBUTES);

    // Let the setup finish before its folders go.
    zwtest::WaitUntil([] { return SetupRunRecord().find("ExitCode=") != std::string::npos; });
    EXPECT_TRUE(folder.ClientManagerInstalled());
    DeleteDirectoryTree(StagingFolder().c_str());
    RemoveDirectoryA(StagingFolder().c_str());
}
