#include "OemClientManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "ClientManagerKit.h"
#include "FolderWalks.h"
#include "HiddenProcess.h"
#include "OemApiScenario.h"

using oemtest::ClientManagerKit;
using oemtest::FolderExists;
using oemtest::SetupRecordValue;
using oemtest::StagingFolder;
using oemtest::WaitForClientManagerStart;

namespace {

// CharLowerA lowers the buffer in place, which lets paths whose letter case differs compare equal.
std::string Lower(std::string text) {
    CharLowerA(text.data());
    return text;
}

bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The setup's path quoted, then -s and -f1 with the quoted answer file.
std::string SetupCommandLine(const std::string& setupFolder, const std::string& answerFile) {
    std::string line;
    // For folder C:\S and answer file C:\S\setup.iss this builds "C:\S\Setup.exe" -s
    // -f1"C:\S\setup.iss", with no blank after -f1.
    line.append(1, '"').append(setupFolder).append("\\Setup.exe\" -s -f1\"").append(answerFile).append(1, '"');
    return line;
}

struct LanguageRow {
    const char* language;
    const char* otherLanguage;
};

TEST(OemClientManagerTest, InstallsWithTheAnswerFileOfTheLanguageAndStartsTheClientManager) {
    for (const LanguageRow& row : {LanguageRow{"en", "es"}, LanguageRow{"es", "en"}}) {
        SCOPED_TRACE(row.language);
        ClientManagerKit kit;
        std::string destination = kit.Destination(std::string("Client Manager ") + row.language);
        kit.WriteAnswerFile(row.language, destination);
        // The other language's answer file names a different destination, so using it would create
        // the folder that the last check rules out.
        kit.WriteAnswerFile(row.otherLanguage, kit.Destination("wrong language"));

        EXPECT_EQ(1u, kit.Install(row.language));
        // The setup runs from the staging folder with the language's answer file staged at the
        // staging root.
        EXPECT_EQ(SetupCommandLine(StagingFolder(), StagingFolder() + "\\setup.iss"), SetupRecordValue("CommandLine"));
        EXPECT_EQ(destination, SetupRecordValue("Destination"));
        EXPECT_TRUE(FileExists(destination + "\\CmZRV.exe"));
        // The client manager must start hidden (show=0), with its own quoted path as the whole
        // command line.
        EXPECT_EQ("show=0 command line=" + zwtest::QuoteArgument(destination + "\\CmZRV.exe"),
                  WaitForClientManagerStart(destination));
        EXPECT_FALSE(FolderExists(StagingFolder()));
        EXPECT_FALSE(FolderExists(kit.Destination("wrong language")));
    }
}

TEST(OemClientManagerTest, AnswerFileWithoutDestinationInstallsToTheDefaultFolder) {
    ClientManagerKit kit;
    kit.WriteAnswerFile("en", "");
    // The default folder lies outside the kit, so it is removed before the install and again
    // afterwards, leaving only what this install put there.
    oemtest::RemoveTree(kClientManagerDefaultDestination);

    EXPECT_EQ(1u, kit.Install("en"));
    EXPECT_EQ(kClientManagerDefaultDestination, SetupRecordValue("Destination"));
    EXPECT_NE("", WaitForClientManagerStart(kClientManagerDefaultDestination));
    oemtest::RemoveTree(kClientManagerDefaultDestination);
}

TEST(OemClientManagerTest, ReadOnlyShippedFilesAreStagedAndCleanedUp) {
    ClientManagerKit kit;
    kit.WriteAnswerFile("en", kit.Destination("Client Manager"));
    for (const char* file : {"Setup.exe", "CmZRV.exe", "en\\setup.iss"})
        SetFileAttributesA((kit.ClientManagerFolder() + "\\" + file).c_str(), FILE_ATTRIBUTE_READONLY);

    EXPECT_EQ(1u, kit.Install("en"));
    EXPECT_FALSE(FolderExists(StagingFolder()));
    // The shipped files themselves are left as they were.
    EXPECT_TRUE(GetFileAttributesA((kit.ClientManagerFolder() + "\\CmZRV.exe").c_str()) & FILE_ATTRIBUTE_READONLY);
    for (const char* file : {"Setup.exe", "CmZRV.exe", "en\\setup.iss"})
        SetFileAttributesA((kit.ClientManagerFolder() + "\\" + file).c_str(), FILE_ATTRIBUTE_NORMAL);
}

struct OutcomeRow {
    const char* name;
    const char* control;  // SetupControl.ini
    bool shipSetup;
    DWORD result;
    bool setupRan;
};

// Install answers 1 whenever the setup installed, even with a non-zero exit code. It answers 0
// when the setup reports failure or is absent. setupRan tells whether a run record should exist.
const OutcomeRow kOutcomeRows[] = {
    {"setup installs", "", true, 1, true},
    {"setup installs and exits non-zero", "[Setup]\r\nExitCode=3\r\n", true, 1, true},
    {"setup fails", "[Setup]\r\nInstall=0\r\nExitCode=1603\r\n", true, 0, true},
    {"no setup program", "", false, 0, false},
};

TEST(OemClientManagerTest, AnswersWhetherTheClientManagerGotInstalled) {
    for (const OutcomeRow& row : kOutcomeRows) {
        SCOPED_TRACE(row.name);
        ClientManagerKit kit;
        std::string destination = kit.Destination("Client Manager");
        kit.WriteAnswerFile("en", destination);
        kit.WriteSetupControl(row.control);
        if (!row.shipSetup) DeleteFileA((kit.ClientManagerFolder() + "\\Setup.exe").c_str());

        EXPECT_EQ(row.result, kit.Install("en"));
        EXPECT_EQ(row.setupRan, oemtest::SetupRecordExists());
        EXPECT_FALSE(FolderExists(StagingFolder()));
        // A failed install must start nothing: its half a second only checks that none started.
        EXPECT_EQ(row.result == 1,
                  WaitForClientManagerStart(destination, row.result == 1 ? zwtest::kHungProgramMs : 500) != "");
    }
}

TEST(OemClientManagerTest, MissingClientManagerFolderFails) {
    ClientManagerKit kit;
    // With the shipped folder gone there is nothing to stage or run, so neither a record nor a
    // staging folder may appear.
    oemtest::RemoveTree(kit.ClientManagerFolder());
    EXPECT_EQ(0u, kit.Install("en"));
    EXPECT_FALSE(oemtest::SetupRecordExists());
    EXPECT_FALSE(FolderExists(StagingFolder()));
}

// A program run from the staging folder itself, or from inside it.
TEST(OemClientManagerTest, ProgramInTheStagingFolderRunsTheSetupInPlace) {
    for (const std::string& programFolder : {oemtest::WindowsFolder() + "\\Temp", StagingFolder() + "\\tools"}) {
        SCOPED_TRACE(programFolder);
        ClientManagerKit kit(programFolder);
        std::string destination = kit.Destination("Client Manager");
        kit.WriteAnswerFile("en", destination);

        // Install still answers 1, but the setup's command line names the kit's own folder and
        // answer file rather than staged copies.
        EXPECT_EQ(1u, kit.Install("en"));
        std::string answerFile = kit.ClientManagerFolder() + "\\en\\setup.iss";
        // The program's own path comes in the folder's real letter case.
        EXPECT_EQ(Lower(SetupCommandLine(kit.ClientManagerFolder(), answerFile)),
                  Lower(SetupRecordValue("CommandLine")));
        EXPECT_TRUE(FileExists(kit.ClientManagerFolder() + "\\Setup.exe"));  // nothing deleted
        // The program itself must survive, so nothing in its folder was cleaned up.
        EXPECT_TRUE(FileExists(kit.ProgramFolder() + "\\oemcm_probe.exe"));
        EXPECT_NE("", WaitForClientManagerStart(destination));
    }
}

// The setup of an earlier run, started from the staging folder and kept there
// until Release: as one that outlived its run's wait.
class HeldEarlierSetup {
public:
    // Copies the kit's folder into the staging folder, writes an answer file for another
    // destination and a control file that holds the setup while the hold file exists. It then
    // starts the setup with a wait of 0, so the setup keeps running.
    HeldEarlierSetup(const ClientManagerKit& kit, const std::string& destination)
        : hold_(kit.Destination("hold.txt")) {
        std::ofstream(hold_).close();
        const std::string staging = StagingFolder();
        EXPECT_TRUE(CopyDirectoryTree(kit.ClientManagerFolder(), staging));
        std::ofstream(staging + "\\setup.iss")
            << "[{ECD81BDE-FB56-4B2B-A98D-34E381286B7F}-SdAskDestPath-0]\r\nszDir=" << destination << "\r\n";
        std::ofstream(staging + "\\SetupControl.ini") << "[Setup]\r\nHoldWhile=" << hold_ << "\r\n";
        const HiddenProgramRun run =
            RunHiddenProgram(staging + "\\Setup.exe", "-s -f1\"" + staging + "\\setup.iss\"", 0);
        EXPECT_TRUE(run.started);
        // Its control file is read once its run is recorded.
        EXPECT_TRUE(zwtest::WaitUntil([] { return SetupRecordValue("Destination") != ""; }));
    }
    ~HeldEarlierSetup() { Release(); }
    // It goes on and installs; true once it has ended.
    bool Release() const {
        DeleteFileA(hold_.c_str());
        return zwtest::WaitUntil([] { return SetupRecordValue("ExitCode") != ""; });
    }

private:
    std::string hold_;
};

TEST(OemClientManagerTest, LeavesTheFilesOfAnEarlierSetupStillRunningAlone) {
    ClientManagerKit kit;
    const std::string destination = kit.Destination("Client Manager");
    kit.WriteAnswerFile("en", destination);
    // What this run would stage: a setup that is not held.
    kit.WriteSetupControl("[Setup]\r\nExitCode=0\r\n");
    const std::string earlierDestination = kit.Destination("Earlier Client Manager");
    HeldEarlierSetup earlier(kit, earlierDestination);

    // While the earlier setup is still running from the staging folder, Install answers 0. It
    // neither stages over that folder nor starts a second setup.
    EXPECT_EQ(0u, kit.Install("en"));
    for (const char* staged : {"\\Setup.exe", "\\CmZRV.exe", "\\setup.iss", "\\SetupControl.ini", "\\en\\setup.iss"})
        EXPECT_TRUE(FileExists(StagingFolder() + staged)) << staged;
    EXPECT_EQ(earlierDestination, SetupRecordValue("Destination"));  // no second setup ran
    EXPECT_FALSE(FolderExists(destination));

    ASSERT_TRUE(earlier.Release());
    EXPECT_TRUE(FileExists(earlierDestination + "\\CmZRV.exe"));
}

// An unquoted "C:\...\Zarvo Tools\Setup.exe" would start C:\...\Zarvo.exe.
TEST(HiddenProcessTest, ProgramInAFolderWithBlanksIsTheOneStarted) {
    oemtest::OemScenario scenario;
    zwtest::TempDir folder;
    // Zarvo.exe is a different program placed beside the folder with the blank. If the path were
    // split at the blank, it would start instead and the journal check below would see
    // cardpres.exe.
    ASSERT_TRUE(folder.CopyIn(zwtest::ExeDirectory() + "\\Setup.exe", "Zarvo Tools\\Setup.exe"));
    ASSERT_TRUE(folder.CopyIn(zwtest::ExeDirectory() + "\\cardpres.exe", "Zarvo.exe"));
    oemtest::DeleteSetupRecord();

    HiddenProgramRun run = RunHiddenProgram(folder / "Zarvo Tools\\Setup.exe", "-s", zwtest::kHungProgramMs);
    EXPECT_TRUE(run.started);
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(0u, run.exitCode);
    // The setup records its own folder, which confirms that the one in Zarvo Tools ran.
    EXPECT_EQ(folder / "Zarvo Tools", SetupRecordValue("Folder"));
    EXPECT_FALSE(scenario.JournalHas("cardpres.exe"));
}

}  // namespace
