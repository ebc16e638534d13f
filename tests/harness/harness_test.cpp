/*
 * Tests the zwtest harness itself, using harness_child.exe and exit_code_runner.exe from the test
 * program's own folder. The cases drive RunProgram and ChildProcess through exit codes, time
 * limits and programs that cannot start. They check the text of WindowsErrorText and of failing
 * set-up steps. Other cases pin a per-program Windows version and read it back through the child's
 * exit code, find a child's window and close it, round-trip registry values, and check TempDir
 * removal and the prefix's fonts. Cases that change shared settings undo them themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "TestSupport.h"

using namespace zwtest;

namespace {

// Quoting keeps a build folder with blanks in it as one program name, because CreateProcess is
// given no application name and would otherwise split the command line at the first blank.
std::string ChildPath() {
    return QuoteArgument(ExeDirectory() + "\\harness_child.exe");
}

}  // namespace

TEST(RunProgram, ReturnsTheChildsExitCode) {
    // Each code goes to the child as its argument and must come back unchanged as the process's
    // exit code.
    for (DWORD code : {0u, 3008u, 4011u}) {
        const ProcessResult result = RunProgram(ChildPath() + " exit " + std::to_string(code));
        ASSERT_TRUE(result.started);
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.exitCode, code);
    }
}

// wine-run starts every program of the build through the runner, and takes the code it
// wrote when Wine killed the runner's Unix process after its last Windows thread.
TEST(ExitCodeRunner, EndsWithAndKeepsTheExitCodeOfTheProgramItRuns) {
    TempDir dir;
    // The file name has a blank in it, so the runner only gets it whole because it is quoted on
    // the next line.
    const std::string codeFile = (dir / "exit code.txt");
    const std::string runner = QuoteArgument(ExeDirectory() + "\\exit_code_runner.exe") + " " + QuoteArgument(codeFile);
    const struct {
        std::string program;
        DWORD exitCode;
        std::optional<std::string> kept;
    } cases[] = {
        {ChildPath() + " exit 0", 0, "0"},
        {ChildPath() + " exit 4011", 4011, "4011"},
        {"\"C:\\no such folder\\missing.exe\" exit 7", 1, std::nullopt},  // cannot start
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(run.program);
        // Each case starts with no file, so a case that expects nothing cannot read what an
        // earlier case left behind.
        DeleteFileA(codeFile.c_str());
        const ProcessResult result = RunProgram(runner + " " + run.program);
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.exitCode, run.exitCode);
        // ReadFile answers nullopt when the file is missing, which is what the case that cannot
        // start expects.
        EXPECT_EQ(dir.ReadFile("exit code.txt"), run.kept);
    }
}

// The 1500 ms limit is far below the child's 60 s, so RunProgram has to end it, and the message
// must name the whole command line and the limit.
TEST(RunProgram, EndsAProgramThatOutlivesItsLimit) {
    // The limit is what is tested: the child would stay a minute.
    const ProcessResult result = RunProgram(ChildPath() + " window Lingering 60", 1500);
    EXPECT_TRUE(result.started);
    EXPECT_FALSE(result.finished);
    EXPECT_EQ(std::string(result.finished.message()),
              ChildPath() + " window Lingering 60 was still running after 1500 ms and was ended");
}

TEST(RunProgram, ReportsAProgramThatCannotStart) {
    // The program cannot start, and RunProgram copies that message into finished as well, so both
    // carry the same text.
    const ProcessResult result = RunProgram("\"C:\\no such folder\\missing.exe\"");
    EXPECT_FALSE(result.started);
    const std::string said = "CreateProcess of \"C:\\no such folder\\missing.exe\" failed: " +
                             WindowsErrorText(ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(std::string(result.started.message()), said);
    EXPECT_EQ(std::string(result.finished.message()), said);
}

// What Windows says of an error follows its code; a code it has no text for stays bare.
TEST(WindowsErrorText, IsTheCodeAndWhatWindowsSaysOfIt) {
    const std::string known = WindowsErrorText(ERROR_FILE_NOT_FOUND);
    // rfind at position 0 is a prefix test: the text must begin with the decimal code and an
    // opening parenthesis.
    EXPECT_EQ(known.rfind("2 (", 0), 0u) << known;
    // Longer than "2 ()" means Windows gave some text between the parentheses.
    EXPECT_GT(known.size(), std::string("2 ()").size()) << known;
    EXPECT_EQ(known.back(), ')') << known;
    // The system's message text is checked to have had its line break removed.
    EXPECT_EQ(known.find_first_of("\r\n"), std::string::npos) << known;
    // For a code Windows has no text for, the result is only the decimal digits.
    EXPECT_EQ(WindowsErrorText(0x2FFFFFFF), std::to_string(0x2FFFFFFF));
}

// A set-up step that fails names itself, what it worked on and the Windows error, so a
// case that cannot set up says why.
TEST(TestSupport, ASetUpStepThatFailsSaysWhichAndTheWindowsError) {
    TempDir dir;
    // The file stands where a folder is needed, so writing "plain.txt\inner.txt" must fail with
    // ERROR_PATH_NOT_FOUND.
    ASSERT_TRUE(dir.WriteFile("plain.txt", "a file where a folder is needed"));
    const std::string missing = "C:\\no such folder\\missing.exe";
    const struct {
        const char* step;
        // Each case holds its step in a std::function whose lambda captures dir and missing by
        // reference; they are called inside the loop while both still live.
        std::function<::testing::AssertionResult()> take;
        std::string said;
    } cases[] = {
        {"copying a missing file in", [&] { return dir.CopyIn(missing, "copied.exe"); },
         "copying " + missing + " to " + (dir / "copied.exe") + " failed: " + WindowsErrorText(ERROR_PATH_NOT_FOUND)},
        {"writing below a file", [&] { return dir.WriteFile("plain.txt\\inner.txt", "x"); },
         "making " + (dir / "plain.txt\\inner.txt") + " failed: " + WindowsErrorText(ERROR_PATH_NOT_FOUND)},
        {"starting a missing program",
         [&] {
             // The ChildProcess lives only inside the lambda. Its destructor's Terminate finds no
             // process after the failed start and only clears its state.
             ChildProcess child;
             return child.Start(QuoteArgument(missing));
         },
         "CreateProcess of " + QuoteArgument(missing) + " failed: " + WindowsErrorText(ERROR_FILE_NOT_FOUND)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        const ::testing::AssertionResult result = c.take();
        EXPECT_FALSE(result);
        EXPECT_EQ(std::string(result.message()), c.said);
    }
}

// Worked example of the code: "winxp" is 2 * 10000 + 5 * 100 + 1 = 20501, and "win98" is 1 * 10000
// + 4 * 100 + 10 = 10410.
struct VersionCase {
    const char* setting;
    DWORD expectedCode;  // platform * 10000 + major * 100 + minor
};

class WindowsVersionTest : public testing::TestWithParam<VersionCase> {};

TEST_P(WindowsVersionTest, TheProgramSeesThePinnedVersion) {
    // The setting is keyed by the program's file name, so only harness_child.exe sees the pinned
    // version, not this test program.
    ASSERT_TRUE(SetWindowsVersion("harness_child.exe", GetParam().setting));
    const ProcessResult result = RunProgram(ChildPath() + " version");
    // The setting is cleared before the assertions, so a failed ASSERT on the result cannot leave
    // it pinned for later cases.
    ClearWindowsVersion("harness_child.exe");
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, GetParam().expectedCode);
}

INSTANTIATE_TEST_SUITE_P(Versions, WindowsVersionTest,
                         testing::Values(VersionCase{"win98", 10410}, VersionCase{"winme", 10490},
                                         VersionCase{"nt40", 20400}, VersionCase{"win2k", 20500},
                                         VersionCase{"winxp", 20501}));

TEST(Windows, AWindowOfAnotherProgramIsListed) {
    ChildProcess child;
    ASSERT_TRUE(child.Start(ChildPath() + " window \"Harness Sample\" 30")) << GetLastError();
    // Listed as soon as it exists; visible only once its creation has ended.
    const auto window = WaitForWindow(
        [&](const WindowInfo& info) {
            return info.processId == child.Id() && info.title == "Harness Sample" && info.visible;
        });
    ASSERT_TRUE(window.has_value());
    // The class name is checked as well, as a sign that the matched window is the child's own and
    // not one made for it by the system.
    EXPECT_EQ(window->className, "ZwHarnessSample");

    // WM_CLOSE asks the child to end by itself, and it must then leave with exit code 0.
    SendWithTimeout(window->hwnd, WM_CLOSE, 0, 0);
    // It starts at 99 so that a Wait that never filled it in cannot pass as 0.
    DWORD code = 99;
    EXPECT_TRUE(child.Wait(kHungProgramMs, &code));
    EXPECT_EQ(code, 0u);
}

TEST(Registry, FixturesRoundTrip) {
    const std::string key = "Software\\ZarvoHarnessTest";
    ASSERT_TRUE(WriteRegString(HKEY_CURRENT_USER, key + "\\Inner", "Name", "value"));
    ASSERT_TRUE(WriteRegDword(HKEY_CURRENT_USER, key, "Number", 42));
    EXPECT_EQ(ReadRegString(HKEY_CURRENT_USER, key + "\\Inner", "Name"), "value");
    EXPECT_EQ(ReadRegDword(HKEY_CURRENT_USER, key, "Number"), 42u);
    // Reading the string value "Name" as a DWORD gives nullopt, because ReadRegDword checks the
    // value's type.
    EXPECT_EQ(ReadRegDword(HKEY_CURRENT_USER, key + "\\Inner", "Name"), std::nullopt);
    // The tree delete also removes the subkey "Inner", so afterwards the key itself must be gone.
    DeleteRegTree(HKEY_CURRENT_USER, key);
    EXPECT_FALSE(RegKeyExists(HKEY_CURRENT_USER, key));
}

TEST(TempDir, HoldsFilesAndVanishesWithReadOnlyContents) {
    std::string path;
    {
        TempDir dir;
        // The path is copied out so it can be checked after dir has been destroyed.
        path = dir.Path();
        ASSERT_TRUE(dir.WriteFile("a\\b\\c.txt", "hello"));
        EXPECT_EQ(dir.ReadFile("a\\b\\c.txt"), "hello");
        // A read-only file inside the tree makes the destructor clear its attributes before it can
        // delete it.
        SetFileAttributesA((dir / "a\\b\\c.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    }
    // INVALID_FILE_ATTRIBUTES means the folder no longer exists at all.
    EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

namespace {

// Called once per font the system enumerates; appends the face name to the vector passed in as
// LPARAM. Returning nonzero keeps the enumeration going.
int CALLBACK NoteFamily(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM found) {
    reinterpret_cast<std::vector<std::string>*>(found)->push_back(font->lfFaceName);
    return 1;
}

}  // namespace

// Dialog templates ask for these; without them Wine falls back to DejaVu and
// draws close boxes with the letter "r".
TEST(Prefix, SeesWinesOwnFonts) {
    std::vector<std::string> families;
    HDC screen = GetDC(nullptr);
    LOGFONTA any{};
    // An empty face name with DEFAULT_CHARSET enumerates every family in every character set, so a
    // family may be noted more than once; std::find copes with repeats.
    any.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExA(screen, &any, NoteFamily, reinterpret_cast<LPARAM>(&families), 0);
    // The screen DC is released before the checks, so a failing EXPECT does not keep it.
    ReleaseDC(nullptr, screen);
    for (const char* family : {"Tahoma", "MS Sans Serif", "Marlett"}) {
        EXPECT_NE(std::find(families.begin(), families.end(), family), families.end()) << family;
    }
}
