/*
 * Runs ParseSetupCommandLine over a table of command lines and compares the silent flag, answer
 * file and leftover words with each row's expected values. SCOPED_TRACE tags any failure with that
 * row's command line. Because EXPECT_EQ does not stop the test, the later rows still run after one
 * fails.
 */
#include "SetupCommandLine.h"

#include <gtest/gtest.h>

using silentsetup::ParseSetupCommandLine;

namespace {

struct Row {
    const char* commandLine;
    bool silent;
    // An empty string here means the row has no -f1 switch.
    const char* answerFile;
    std::vector<std::string> other;
};

// The forms the setup programs send, and a program path with blanks.
const Row kRows[] = {
    {"\"C:\\Temp\\ClientManager\\Setup.exe\" -s -f1\"C:\\Temp\\ClientManager\\setup.iss\"", true,
     "C:\\Temp\\ClientManager\\setup.iss", {}},
    {"C:\\Temp\\CMR\\Setup.exe -s -f1\"C:\\Temp\\CMR\\setup.iss\" MHONLY NOBOOT", true, "C:\\Temp\\CMR\\setup.iss",
     {"MHONLY", "NOBOOT"}},
    {"C:\\Temp\\CMR\\Setup.exe -s setup.iss", true, "", {"setup.iss"}},
    {"\"C:\\Program Files\\My Setup\\Setup.exe\" -f1\"C:\\Answer Files\\a.iss\" -s", true,
     "C:\\Answer Files\\a.iss", {}},
    {"Setup.exe -f1C:\\a.iss", false, "C:\\a.iss", {}},
    {"Setup.exe", false, "", {}},
};

TEST(SetupCommandLineTest, ReadsSilentSwitchAnswerFileAndOtherWords) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.commandLine);
        auto parsed = ParseSetupCommandLine(row.commandLine);
        EXPECT_EQ(row.silent, parsed.silent);
        EXPECT_EQ(row.answerFile, parsed.answerFile);
        EXPECT_EQ(row.other, parsed.other);
    }
}

}  // namespace
