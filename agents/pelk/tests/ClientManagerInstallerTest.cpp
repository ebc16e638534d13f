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

// The process keeps one log for all its tests: what was written after a mark.
std::string OwnLogSince(size_t mark) {
    const std::string log = OwnLog();
    return mark < log.size() ? log.substr(mark) : std::string();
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

// While this file exists, a setup whose control file names it does not go on.
class SetupHold {
public:
    explicit SetupHold(const zwtest::TempDir& dir) : path_(dir / "hold.txt") {
        EXPECT_TRUE(dir.WriteFile("hold.txt", ""));
    }
    ~SetupHold() {
        Release();
        // The setup lets go within its poll, then ends.
        zwtest::WaitUntil([] { return RunningProgramIds("Setup.exe").empty(); });
    }
    void Release() const { DeleteFileA(path_.c_str()); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

TEST(InstallTarnuClientManager, TheNextRunLeavesTheFilesOfASetupStillRunningAlone) {
    PelkFolder folder;
    ForgetSetupRun();
    {
        SetupHold hold(folder.Dir());
        folder.ShipClientManager("HoldWhile=" + hold.Path() + "\n");
        // The first setup outlives its run's wait and goes on from the staged files.
        size_t mark = OwnLog().size();
        EXPECT_FALSE(InstallTarnuClientManager(folder.Dir().Path(), "en", 102, 1000));
        ASSERT_NE(OwnLogSince(mark).find("CM Installer still running"), std::string::npos);

        // A setup the next run staged would not be held.
        folder.ShipClientManager("ExitCode=0\n");
        mark = OwnLog().size();
        EXPECT_FALSE(InstallTarnuClientManager(folder.Dir().Path(), "en", 101, zwtest::kHungProgramMs));
        for (const char* staged : {"\\Setup.exe", "\\SetupControl.ini", "\\TARNUCFG.exe", "\\setup.iss",
                                   "\\en\\UIOnly.iss", "\\en\\MHOnly.iss"}) {
            EXPECT_NE(GetFileAttributesA((Staging() + staged).c_str()), INVALID_FILE_ATTRIBUTES) << staged;
        }
        const std::string log = OwnLogSince(mark);
        EXPECT_NE(log.find("CM Installer of an earlier run still running, kept temp CM dir: " + Staging()),
                  std::string::npos)
            << log;
        EXPECT_NE(log.find("Exit code for Ruk Installer = 259"), std::string::npos) << log;
        EXPECT_EQ(SetupRunValue("Other"), "UIONLY NOBOOT");  // no second setup ran
        EXPECT_FALSE(folder.Dir().Exists("Zarvo Client\\en\\MHOnly"));

        hold.Release();
        EXPECT_TRUE(zwtest::WaitUntil([] { return SetupRunValue("ExitCode").has_value(); }));
    }
    EXPECT_TRUE(folder.Dir().Exists("Zarvo Client\\en\\UIOnly\\TARNUCFG.exe"));

    // Once that setup has ended, the next run installs as ever.
    EXPECT_TRUE(InstallTarnuClientManager(folder.Dir().Path(), "en", 101, zwtest::kHungProgramMs));
    EXPECT_TRUE(folder.Dir().Exists("Zarvo Client\\en\\MHOnly\\TARNUCFG.exe"));
    EXPECT_EQ(GetFileAttributesA(Staging().c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(InstallTarnuClientManager, RunFromTheTempFolderItRunsInPlaceAndDeletesNothing) {
    // The shipped CMR folder is then Windows\Temp\CMR itself.
    PelkFolder folder;
    folder.ShipClientManager();
    ASSERT_TRUE(CopyDirectoryTree(folder.Dir() / "CMR", Staging()));
    ForgetSetupRun();

    const size_t mark = OwnLog().size();
    EXPECT_TRUE(InstallTarnuClientManager(WindowsFolder() + "\\Temp", "en", 101, zwtest::kHungProgramMs));
    EXPECT_EQ(SetupRunValue("ExitCode"), "0");
    for (const char* shipped : {"\\Setup.exe", "\\en\\MHOnly.iss", "\\es\\setup.iss"}) {
        EXPECT_NE(GetFileAttributesA((Staging() + shipped).c_str()), INVALID_FILE_ATTRIBUTES) << shipped;
    }
    EXPECT_EQ(OwnLogSince(mark).find("Cleaned up temp CM dir"), std::string::npos);
    DeleteDirectoryTree(Staging().c_str());
    RemoveDirectoryA(Staging().c_str());
}

}  // namespace
