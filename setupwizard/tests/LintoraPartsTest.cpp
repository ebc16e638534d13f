// The wizard's pieces that need no window: its command-line words, the setup
// language, the resume shortcut, the console capture, a PELK run that outlives
// its wait and the shutdown privilege of the NT family's restart.
#include <gtest/gtest.h>
#include <shlobj.h>

#include <fstream>
#include <optional>
#include <vector>

#include "PelkRunFixture.h"
#include "PelkRuns.h"
#include "RebootSystem.h"
#include "RedirectedProcess.h"
#include "ResumeShortcut.h"
#include "TestSupport.h"
#include "WizardCommandLine.h"
#include "WizardRun.h"

namespace {

// One command line with whether each of the two words should be found after its program name.
struct WordCase {
    const char* commandLine;
    bool resume;
    bool noZarvo;
};

TEST(WizardCommandLine, WordsAreFoundAnywhereAfterTheProgramName) {
    const WordCase cases[] = {
        {"Lintora.exe", false, false},
        {"Lintora.exe -resume", true, false},
        {"\"C:\\Program Files\\Setup\\Lintora.exe\" -resume -nozarvo", true, true},
        {"Lintora.exe -nozarvo", false, true},
        {"Lintora.exe x-resume-y", true, false},
        {"Lintora.exe -RESUME", false, false},
        // The program's own folder never counts.
        {"\"C:\\-resume\\Lintora.exe\"", false, false},
        {"C:\\-nozarvo\\Lintora.exe -resume", true, false},
    };
    for (const WordCase& c : cases) {
        const std::string arguments = ArgumentsAfterProgramName(c.commandLine);
        EXPECT_EQ(ContainsWord(arguments, kResumeWord), c.resume) << c.commandLine;
        EXPECT_EQ(ContainsWord(arguments, kNoZarvoWord), c.noZarvo) << c.commandLine;
    }
}

// Removing the shortcut both before and after each test keeps one left by an earlier run or a
// failed assertion from deciding the next result.
class ResumeShortcutTest : public ::testing::Test {
protected:
    void SetUp() override { wizardtest::RemoveResumeShortcut(); }
    void TearDown() override { wizardtest::RemoveResumeShortcut(); }
};

TEST_F(ResumeShortcutTest, WrittenReadBackAndDeletedOnce) {
    const std::string target = zwtest::ExeDirectory() + "\\Lintora.exe";
    ASSERT_TRUE(CreateStartupShortcut(target.c_str(), "-resume -nozarvo", kResumeShortcutName,
                                      kResumeShortcutDescription));
    char startup[MAX_PATH] = "";
    ASSERT_TRUE(SHGetSpecialFolderPathA(nullptr, startup, CSIDL_STARTUP, FALSE));
    // StartupShortcutPath joins the user's Startup folder and the name kResumeShortcutName gives,
    // expected here to be ZVWirelessConfig.lnk.
    EXPECT_EQ(StartupShortcutPath(kResumeShortcutName), std::string(startup) + "\\ZVWirelessConfig.lnk");

    const auto fields = wizardtest::ReadResumeShortcut();
    ASSERT_TRUE(fields.has_value());
    // The stored target is compared without regard to case; the arguments and the description must
    // match exactly.
    EXPECT_EQ(lstrcmpiA(fields->target.c_str(), target.c_str()), 0) << fields->target;
    EXPECT_EQ(fields->arguments, "-resume -nozarvo");
    EXPECT_EQ(fields->description, "Launch Zarvo Wireless Setup");

    EXPECT_TRUE(DeleteStartupShortcut(kResumeShortcutName));
    // Once the file is deleted, reading the shortcut back yields nothing.
    EXPECT_FALSE(wizardtest::ReadResumeShortcut().has_value());
    // Deleting a missing one answers false and changes nothing.
    EXPECT_FALSE(DeleteStartupShortcut(kResumeShortcutName));
}

TEST_F(ResumeShortcutTest, NoTargetOrUnknownFolderWritesNothing) {
    // Both a null and an empty target are refused, and the read-back below confirms that no file
    // was written.
    EXPECT_FALSE(CreateStartupShortcut(nullptr, "-resume", kResumeShortcutName, kResumeShortcutDescription));
    EXPECT_FALSE(CreateStartupShortcut("", "-resume", kResumeShortcutName, kResumeShortcutDescription));
    EXPECT_FALSE(wizardtest::ReadResumeShortcut().has_value());
    char path[MAX_PATH] = "";
    // 0x7777 is used as a folder id that names no special folder, and GetSpecialFolderPath then
    // answers 0.
    EXPECT_EQ(GetSpecialFolderPath(path, 0x7777), 0);
}

// A helper program in this test's own folder. As the tests below use it, a count makes it write
// that many bytes, and the word input makes it read its input to the end.
std::string ConsoleWriter() { return zwtest::ExeDirectory() + "\\lintora_console_writer.exe"; }

TEST(RedirectedProcess, CapturesMoreThanAPipeHolds) {
    // The output starts non-empty so the checks show that Run replaces it rather than appending to
    // it.
    std::string output = "left over";
    CRedirectedProcess capture;
    // 200000 bytes is more than a pipe holds, so the child can finish only if its output is read
    // while it writes.
    EXPECT_EQ(capture.Run(ConsoleWriter() + " 200000", output), 0);
    ASSERT_EQ(output.size(), 200000u);
    EXPECT_EQ(output.substr(0, 10), "0123456789");
    // No 0x01 byte may appear anywhere in the captured bytes.
    EXPECT_EQ(output.find('\x01'), std::string::npos);
}

TEST(RedirectedProcess, ChildWritingNothingGivesEmptyOutput) {
    std::string output = "left over";
    CRedirectedProcess capture;
    EXPECT_EQ(capture.Run(ConsoleWriter() + " 0", output), 0);
    EXPECT_EQ(output, "");
}

// The wizard's own end of the child's input is not inherited, so the child's
// input ends as soon as the wizard closed it.
TEST(RedirectedProcess, ChildsInputReachesItsEnd) {
    std::string output;
    CRedirectedProcess capture;
    EXPECT_EQ(capture.Run(ConsoleWriter() + " input", output), 0);
    EXPECT_EQ(output, "input ended");
}

TEST(RedirectedProcess, ProgramThatCannotStartGivesEmptyOutput) {
    std::string output = "left over";
    CRedirectedProcess capture;
    // A program that cannot be found still answers 0 and leaves the output empty rather than
    // keeping the old text.
    EXPECT_EQ(capture.Run("no_such_program_here /renew_all", output), 0);
    EXPECT_EQ(output, "");
    // A file that is no program.
    const std::string notAProgram = zwtest::ExeDirectory() + "\\TarnuWorld.ini";
    // The same capture object is used again for a second Run.
    EXPECT_EQ(capture.Run(notAProgram, output), 0);
    EXPECT_EQ(output, "");
}

TEST(RedirectedProcess, FindsAProgramGivenByItsBareName) {
    std::string output;
    CRedirectedProcess capture;
    // Run's answer is not checked here. The test checks only that cmd was found by its bare name
    // and that its echo was captured.
    capture.Run("cmd /c echo captured", output);
    EXPECT_NE(output.find("captured"), std::string::npos) << output;
}

// PELK beside this program, kept busy by a scan that takes longer than the wait.
TEST(PelkRun, OutlivingItsWaitReadsAsStillActiveAndIsLeftRunning) {
    zwtest::TempDir dir;
    EXPECT_TRUE(dir.WriteFile("World.ini", std::string("[World]\nScanDelayMs=15000\n") + pelktest::kBrandAdapter +
                                   pelktest::kGatewayWep));
    // Points the PELK run at this World.ini for the length of the test.
    SetEnvironmentVariableA("TARNUAPI_WORLD", (dir / "World.ini").c_str());
    // The three-second wait is what is tested: PELK's scan takes fifteen.
    const PelkRun run = RunPelk("-ssid \"123456789012\" -enckey \"0123456789\" -skipcminstall \"1\"", 3000);
    // 259 is STILL_ACTIVE, the exit code Windows reports for a process that has not ended, so
    // RunPelk returned when its wait ran out.
    EXPECT_EQ(run.exitCode, 259);
    EXPECT_FALSE(pelktest::RunningProgramIds("PELK.exe").empty());
    // Waiting for PELK to end by itself keeps it from running on into the next test.
    EXPECT_TRUE(zwtest::WaitUntil([] { return pelktest::RunningProgramIds("PELK.exe").empty(); }));
    // Every check above is non-fatal, so the variable is cleared even when one of them fails.
    SetEnvironmentVariableA("TARNUAPI_WORLD", nullptr);
}

// Looks up this system's id for SE_SHUTDOWN_NAME, which is used both to find the privilege in the
// token and to set it.
LUID ShutdownPrivilege() {
    LUID luid{};
    LookupPrivilegeValueA(nullptr, SE_SHUTDOWN_NAME, &luid);
    return luid;
}

// The privilege's attributes in this process's token; empty when the token lacks it.
std::optional<DWORD> ShutdownPrivilegeAttributes() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return std::nullopt;
    // A fixed 4096-byte buffer. If the query fails for any reason, the answer is empty, the same
    // as for a token without the privilege.
    std::vector<BYTE> buffer(4096);
    DWORD size = 0;
    std::optional<DWORD> attributes;
    if (GetTokenInformation(token, TokenPrivileges, buffer.data(), static_cast<DWORD>(buffer.size()), &size)) {
        const auto* privileges = reinterpret_cast<const TOKEN_PRIVILEGES*>(buffer.data());
        const LUID shutdown = ShutdownPrivilege();
        for (DWORD i = 0; i < privileges->PrivilegeCount; ++i) {
            const LUID& luid = privileges->Privileges[i].Luid;
            // LUID has no equality operator, so both halves are compared.
            if (luid.LowPart == shutdown.LowPart && luid.HighPart == shutdown.HighPart)
                attributes = privileges->Privileges[i].Attributes;
        }
    }
    CloseHandle(token);
    return attributes;
}

bool SetShutdownPrivilege(DWORD attributes) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) return false;
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    // The attributes are written as given: 0 disables the privilege, SE_PRIVILEGE_ENABLED enables
    // it and SE_PRIVILEGE_REMOVED takes it out of the token.
    privileges.Privileges[0] = {ShutdownPrivilege(), attributes};
    // AdjustTokenPrivileges returns TRUE even when it could not assign the privilege and reports
    // that through ERROR_NOT_ALL_ASSIGNED, so the last error must also be ERROR_SUCCESS.
    const bool adjusted = AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr) &&
                          GetLastError() == ERROR_SUCCESS;
    CloseHandle(token);
    return adjusted;
}

std::string OwnLog() {
    // The file is read whole. If it cannot be opened the answer is empty, and an empty answer
    // passes the check for Failed below.
    std::ifstream in(pelktest::WindowsFolder() + "\\Temp\\zvDriverCDLog\\lintora_parts_test_Debug.txt");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The last row takes the privilege out of this process's token for good.
TEST(RestartPrivilege, EnabledWhereTheTokenHoldsItAndRefusedLaterWhereNot) {
    const struct Row {
        const char* name;
        DWORD before;  // the privilege's state in the token before the call
        bool enabledAfter;
    } rows[] = {
        {"disabled", 0, true},
        {"already enabled", SE_PRIVILEGE_ENABLED, true},
        {"not in the token", SE_PRIVILEGE_REMOVED, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Puts the token in the row's state first. Once a row has removed the privilege, no later
        // row could set it, so the removing row must come last.
        ASSERT_TRUE(SetShutdownPrivilege(row.before));
        // Every row expects EnableShutdownPrivilege to answer true and to leave no Failed in the
        // log. Only the token's attributes afterwards tell whether the privilege ended up enabled.
        EXPECT_TRUE(EnableShutdownPrivilege());
        const std::optional<DWORD> attributes = ShutdownPrivilegeAttributes();
        EXPECT_EQ(attributes.has_value() && (*attributes & SE_PRIVILEGE_ENABLED) != 0, row.enabledAfter);
        EXPECT_EQ(OwnLog().find("Failed"), std::string::npos) << OwnLog();
    }
}

}  // namespace
