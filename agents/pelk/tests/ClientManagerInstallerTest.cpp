// The installer in process, with a wait short enough to outlive.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ClientManagerInstaller.h"
#include "FolderWalks.h"
#include "PelkRunFixture.h"

using namespace pelktest;

namespace {

std::string Staging() { return WindowsFolder() + "\\Temp\\CMR"; }

std::string OwnLog() {
    std::ifstream in(WindowsFolder() + "\\Temp\\zvDriverCDLog\\pelk_installer_test_Debug.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(InstallTarnuClientManager, ASetupStillRunningAfterTheWaitFailsAndKeepsItsFiles) {
    PelkFolder folder;
    folder.ShipClientManager("DelayMs=6000\n");
    ForgetSetupRun();

    // The install's own wait is what is tested: one second against a six-second setup.
    EXPECT_FALSE(InstallTarnuClientManager(folder.Dir().Path(), "en", 102, 1000));
    EXPECT_NE(GetFileAttributesA((Staging() + "\\Setup.exe").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(OwnLog().find("Exit code for Ruk Installer = 259"), std::string::npos);
    EXPECT_EQ(OwnLog().find("Cleaned up temp CM dir"), std::string::npos);

    // The setup goes on and finishes from its kept folder.
    zwtest::WaitUntil([] { return SetupRunValue("ExitCode").has_value(); });
    EXPECT_EQ(SetupRunValue("ExitCode"), "0");
    EndPrograms("Setup.exe");
    DeleteDirectoryTree(Staging().c_str());
    RemoveDirectoryA(Staging().c_str());
}

TEST(InstallTarnuClientManager, RunFromTheTempFolderItRunsInPlaceAndDeletesNothing) {
    // The shipped CMR folder is then Windows\Temp\CMR itself.
    PelkFolder folder;
    folder.ShipClientManager();
    ASSERT_TRUE(CopyDirectoryTree(folder.Dir() / "CMR", Staging()));
    ForgetSetupRun();

    EXPECT_TRUE(InstallTarnuClientManager(WindowsFolder() + "\\Temp", "en", 101, zwtest::kHungProgramMs));
    EXPECT_EQ(SetupRunValue("ExitCode"), "0");
    for (const char* shipped : {"\\Setup.exe", "\\en\\MHOnly.iss", "\\es\\setup.iss"}) {
        EXPECT_NE(GetFileAttributesA((Staging() + shipped).c_str()), INVALID_FILE_ATTRIBUTES) << shipped;
    }
    EXPECT_EQ(OwnLog().find("Cleaned up temp CM dir"), std::string::npos);
    DeleteDirectoryTree(Staging().c_str());
    RemoveDirectoryA(Staging().c_str());
}

}  // namespace
