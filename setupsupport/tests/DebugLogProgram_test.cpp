// Whole programs writing their log: the file each one gets, and what an open
// failure does to a program with and without the box.
#include "LogFileReader.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using setuptest::LogPathFor;
using setuptest::ReadBytes;
using setuptest::SplitLines;
using setuptest::TextAfterStamp;

// Reads the file LogPathFor gives for the program and returns each line without its stamp.
std::vector<std::string> LoggedTexts(const std::string& programPath) {
    std::vector<std::string> texts;
    for (const std::string& line : SplitLines(ReadBytes(LogPathFor(programPath)))) {
        texts.push_back(TextAfterStamp(line));
    }
    return texts;
}

class DebugLogProgramTest : public ::testing::Test {
protected:
    // The log writer under another program's name.
    std::string Program(const std::string& exeName) {
        // The log file is named after the exe name, so one copied writer stands in for several
        // programs.
        const std::string relative = "setup\\" + exeName;
        EXPECT_TRUE(folder_.CopyIn(zwtest::ExeDirectory() + "\\debuglog_writer.exe", relative));
        return folder_ / relative;
    }

    zwtest::TempDir folder_;
};

TEST_F(DebugLogProgramTest, EachProgramWritesItsOwnFile) {
    struct Case {
        const char* exeName;
        const char* fileName;
    };
    const Case cases[] = {
        {"Lintora.exe", "Lintora_Debug.txt"},
        {"PELK.exe", "PELK_Debug.txt"},
        {"Setup.v2.exe", "Setup.v2_Debug.txt"},
    };
    for (const Case& c : cases) {
        const std::string program = Program(c.exeName);
        // The file is deleted first, so only this run's lines are read.
        const std::string expectedPath =
            setuptest::WindowsFolder() + "\\Temp\\zvDriverCDLog\\" + c.fileName;
        ASSERT_EQ(LogPathFor(program), expectedPath);
        DeleteFileA(expectedPath.c_str());

        // The first argument picks the mode; each later argument is logged as its own line.
        const auto run = zwtest::RunProgram(zwtest::QuoteArgument(program) + " silent one two");
        ASSERT_TRUE(run.finished) << c.exeName;
        EXPECT_EQ(LoggedTexts(program), (std::vector<std::string>{"one", "two"})) << c.exeName;
    }
}

TEST_F(DebugLogProgramTest, EachStartRecreatesTheFile) {
    const std::string program = Program("Lintora.exe");
    const std::string command = zwtest::QuoteArgument(program) + " alert";
    // The first run logs two lines and the second one; only "second-run" may remain.
    ASSERT_TRUE(zwtest::RunProgram(command + " first-run first-run").finished);
    ASSERT_TRUE(zwtest::RunProgram(command + " second-run").finished);
    EXPECT_EQ(LoggedTexts(program), std::vector<std::string>{"second-run"});
}

// A folder where the log file should be makes the open fail. The log folder is made
// first: a case run alone finds none, since only a program's start makes it.
class BlockedLogFile {
public:
    explicit BlockedLogFile(const std::string& programPath) : path_(LogPathFor(programPath)) {
        // The log folder may not exist yet. Any old log file is deleted so the folder can take its
        // name.
        CreateDirectoryA(path_.substr(0, path_.find_last_of('\\')).c_str(), nullptr);
        DeleteFileA(path_.c_str());
        CreateDirectoryA(path_.c_str(), nullptr);
        const DWORD attributes = GetFileAttributesA(path_.c_str());
        EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            << "no folder blocks " << path_;
    }
    BlockedLogFile(const BlockedLogFile&) = delete;
    BlockedLogFile& operator=(const BlockedLogFile&) = delete;
    // RemoveDirectoryA removes only an empty folder; the program could not have written into it.
    ~BlockedLogFile() { RemoveDirectoryA(path_.c_str()); }

private:
    std::string path_;
};

TEST_F(DebugLogProgramTest, SilentProgramGoesOnWithoutLogOrBox) {
    const std::string program = Program("PELK.exe");
    BlockedLogFile blocked(program);
    const auto run = zwtest::RunProgram(zwtest::QuoteArgument(program) + " silent one two");
    // A silent run must end with 0 instead of blocking on a box nobody closes.
    EXPECT_TRUE(run.finished) << "a box nobody sees would keep it waiting";
    EXPECT_EQ(run.exitCode, 0u);
}

// Compares the text of each Static child exactly. The 128-byte buffer cuts a longer text, so such
// a text never matches.
bool HasStaticText(HWND dialog, const char* text) {
    for (HWND child = FindWindowExA(dialog, nullptr, "Static", nullptr); child;
         child = FindWindowExA(dialog, child, "Static", nullptr)) {
        char found[128] = {};
        GetWindowTextA(child, found, sizeof found);
        if (strcmp(found, text) == 0) return true;
    }
    return false;
}

TEST_F(DebugLogProgramTest, AlertingProgramShowsTheBoxOnce) {
    const std::string program = Program("Lintora.exe");
    BlockedLogFile blocked(program);
    zwtest::ChildProcess child;
    ASSERT_TRUE(child.Start(zwtest::QuoteArgument(program) + " alert one two"));

    std::optional<zwtest::WindowInfo> box;
    DWORD endedWith = 0;
    bool ended = false;
    // Any visible top-level window of the child counts as the box. Whether the child has ended is
    // checked only while no box has been seen, which tells a program that quit without a box from
    // one that is showing it.
    zwtest::WaitUntil([&] {
        for (const zwtest::WindowInfo& w : zwtest::ListTopLevelWindows(child.Id())) {
            if (w.visible) box = w;
        }
        ended = !box && child.Wait(0, &endedWith);
        return box || ended;
    });
    ASSERT_FALSE(ended) << "the program ended with code " << endedWith << " and showed no box";
    ASSERT_TRUE(box.has_value()) << "no message box";
    // The box is titled with the program's base name, without its extension.
    EXPECT_EQ(box->title, "Lintora");
    EXPECT_TRUE(HasStaticText(box->hwnd, "Cannot open Debug File"));

    // Posting IDOK closes the box without blocking the test. The child must then finish within the
    // hung limit, so logging "two" showed no second box.
    PostMessageA(box->hwnd, WM_COMMAND, IDOK, 0);
    DWORD exitCode = 1;
    EXPECT_TRUE(child.Wait(zwtest::kHungProgramMs, &exitCode)) << "the second message must not show the box again";
    EXPECT_EQ(exitCode, 0u);
}

}  // namespace
