/*
 * Tests the in-process debug log writer. Each DebugLog call writes one line stamped with the local
 * time, a message is cut to 4095 characters, a null format writes nothing, and a fresh open starts
 * an empty file. Passing the rewind limit writes a marker and restarts at the file's start, with a
 * line counting the wraps. Two threads writing at once keep their lines whole and in order. The
 * fixture resets the writer and deletes its file before each case, and resets it again afterwards.
 */
#include "DebugLogFile.h"
#include "DebugLogTestSeam.h"
#include "LogFileReader.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

using setuptest::OwnLogPath;
using setuptest::ReadBytes;
using setuptest::SplitLines;
using setuptest::TextAfterStamp;

// The stamp length is 1 + 8 + 2 + 8 + 1 + 3 = 23: bracket, date, two blanks, time, bracket, " : ".
constexpr size_t kStampLength = 23;  // "[06/14/04  09:05:31] : "

class DebugLogFileTest : public ::testing::Test {
protected:
    // The reset takes a limit, so a case can rewind at 100 bytes instead of the default.
    void StartLog(unsigned long rewindLimit = kDebugLogRewindLimit) {
        DebugLogResetForTest(rewindLimit);
        DeleteFileA(OwnLogPath().c_str());
    }
    void SetUp() override { StartLog(); }
    void TearDown() override { DebugLogResetForTest(); }
};

TEST_F(DebugLogFileTest, WritesOneTimeStampedLinePerMessageInOrder) {
    EXPECT_EQ(DebugLog("first step %d\n", 1), 0);
    EXPECT_EQ(DebugLog("second step %s\n", "done"), 0);

    const std::vector<std::string> lines = SplitLines(ReadBytes(OwnLogPath()));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(TextAfterStamp(lines[0]), "first step 1");
    EXPECT_EQ(TextAfterStamp(lines[1]), "second step done");
}

TEST_F(DebugLogFileTest, StampIsTheLocalTime) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    DebugLog("x\n");
    char date[16];
    // The year is taken modulo 100, so 2004 becomes "04". Only the date part is compared, so a
    // second that passes between GetLocalTime and the write does not matter.
    snprintf(date, sizeof date, "[%02u/%02u/%02u  ", now.wMonth, now.wDay, now.wYear % 100);
    EXPECT_EQ(ReadBytes(OwnLogPath()).substr(0, strlen(date)), date);
}

TEST_F(DebugLogFileTest, CutsAMessageToItsFirst4095Characters) {
    const std::string longText(5000, 'x');
    DebugLog("%s", longText.c_str());
    const std::string bytes = ReadBytes(OwnLogPath());
    // Of 5000 characters only 4095 survive after the stamp.
    EXPECT_EQ(TextAfterStamp(bytes), std::string(4095, 'x'));
}

TEST_F(DebugLogFileTest, NullFormatWritesNothing) {
    EXPECT_EQ(DebugLog(nullptr), 0);
    EXPECT_EQ(ReadBytes(OwnLogPath()), "");
}

TEST_F(DebugLogFileTest, StartsAnEmptyFileWhenOpenedAgain) {
    DebugLog("old run\n");
    DebugLogResetForTest();  // as a new process does, without deleting the file
    DebugLog("new run\n");
    const std::vector<std::string> lines = SplitLines(ReadBytes(OwnLogPath()));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(TextAfterStamp(lines[0]), "new run");
}

// Replaces every time stamp by one fixed text of the same length, so that the
// expected bytes can be written out.
std::string WithFixedStamps(const std::string& bytes) {
    return std::regex_replace(bytes, setuptest::TimeStamp(), "[00/00/00  00:00:00] : ");
}

TEST_F(DebugLogFileTest, RewindsPastTheLimitAndOverwritesFromTheStart) {
    StartLog(100);
    // 100 - 23 - 1 = 76 characters; with the stamp and one counted "\n" that is exactly 100,
    // although "\r\n" is what reaches the disk.
    const std::string atLimit(100 - kStampLength - 1, 'a');  // with its "\n": exactly 100
    DebugLog("%s\n", atLimit.c_str());
    const std::string beforeRewind = ReadBytes(OwnLogPath());
    DebugLog("over the limit\n");
    DebugLog("after the wrap\n");

    const std::string stamp = "[00/00/00  00:00:00] : ";
    // The message that passes the limit is still written, followed by the marker. Writing then
    // restarts at offset 0 with the wrap count, and the shorter new text overwrites only the
    // start, so the older tail stays.
    const std::string written = stamp + atLimit + "\r\n" + stamp + "over the limit\r\n" +
                                "*****Rewinding, db file exceeded Max of 100 Bytes\r\n";
    const std::string rewritten =
        "----------- DEBUG WRAP OCCURED 1 TIMES ---------\r\n" + stamp + "after the wrap\r\n";
    // A tail can remain only if the rewritten part is shorter than what was there before.
    ASSERT_LT(rewritten.size(), written.size());
    EXPECT_EQ(SplitLines(beforeRewind).size(), 1u) << "exactly the limit must not rewind";
    EXPECT_EQ(WithFixedStamps(ReadBytes(OwnLogPath())),
              rewritten + written.substr(rewritten.size()));
}

TEST_F(DebugLogFileTest, CountsEveryRewind) {
    StartLog(100);
    const std::string text(90, 'z');
    // 23 + 90 + 1 = 114 > 100, so each of the three messages rewinds, and the first line counts 3.
    for (int i = 0; i < 3; ++i) DebugLog("%s\n", text.c_str());  // each one passes the limit
    EXPECT_EQ(SplitLines(ReadBytes(OwnLogPath())).front(),
              "----------- DEBUG WRAP OCCURED 3 TIMES ---------");
}

TEST_F(DebugLogFileTest, RewindsAfterTwentyMillionCountedCharacters) {
    const std::string text(4000, 'r');
    // 23 + 4000 + 1 = 4024 per message; 20,000,000 / 4024 = 4970 messages, or 19,999,280
    // characters. One more makes 20,003,304 and must rewind.
    const unsigned long perMessage = kStampLength + text.size() + 1;
    const unsigned long messagesWithin = 20000000UL / perMessage;  // total stays <= 20,000,000
    for (unsigned long i = 0; i < messagesWithin; ++i) DebugLog("%s\n", text.c_str());

    // The stamp plus four r's shows the first message is still at the start.
    std::string start = ReadBytes(OwnLogPath()).substr(0, kStampLength + 4);
    EXPECT_EQ(TextAfterStamp(start), "rrrr") << "no rewind at or below the limit";

    DebugLog("%s\n", text.c_str());
    std::ifstream log(OwnLogPath(), std::ios::binary);
    std::string firstLine;
    std::getline(log, firstLine);
    EXPECT_EQ(firstLine, "----------- DEBUG WRAP OCCURED 1 TIMES ---------\r");
    // On disk each line is 4025 bytes, so the marker written after 4971 messages starts at 4971 x
    // 4025 = 20,008,275. The wrap line at the start is shorter than one message, so it does not
    // reach the marker.
    log.seekg(static_cast<std::streamoff>(messagesWithin + 1) * (perMessage + 1));  // CR LF on disk
    std::string marker;
    std::getline(log, marker);
    EXPECT_EQ(marker, "*****Rewinding, db file exceeded Max of 20000000 Bytes\r");
}

struct WriterThread {
    int id;
    int lines;
};

DWORD WINAPI WriteLines(LPVOID parameter) {
    const WriterThread* writer = static_cast<const WriterThread*>(parameter);
    for (int i = 0; i < writer->lines; ++i) DebugLog("thread %d line %d\n", writer->id, i);
    return 0;
}

TEST_F(DebugLogFileTest, KeepsLinesWholeWithTwoThreadsWriting) {
    constexpr int kLines = 500;
    WriterThread writers[] = {{0, kLines}, {1, kLines}};
    HANDLE threads[2];
    for (int i = 0; i < 2; ++i) threads[i] = CreateThread(nullptr, 0, WriteLines, &writers[i], 0, nullptr);
    // Waits for both threads, but no longer than the hung-program limit.
    WaitForMultipleObjects(2, threads, TRUE, zwtest::kHungProgramMs);
    for (HANDLE thread : threads) CloseHandle(thread);

    const std::vector<std::string> lines = SplitLines(ReadBytes(OwnLogPath()));
    ASSERT_EQ(lines.size(), 2u * kLines);
    // The two threads' lines may interleave, but each thread's numbers must run 0, 1, 2... in
    // order. Every line must match the whole pattern, so no line is split or mixed with another.
    int next[2] = {0, 0};
    const std::regex pattern("thread ([01]) line (\\d+)");
    for (const std::string& line : lines) {
        std::smatch match;
        const std::string text = TextAfterStamp(line);
        ASSERT_TRUE(std::regex_match(text, match, pattern)) << line;
        const int id = std::stoi(match[1]);
        EXPECT_EQ(std::stoi(match[2]), next[id]++) << "thread " << id << " out of order";
    }
}

}  // namespace
