// The command line reaches ParseParam one argument at a time, flags without their "/" or "-".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework.h"

namespace {

// Turns each ParseParam call into one string such as "flag l40c (last)", so the whole sequence of
// calls can be compared with a single EXPECT_EQ.
class RecordingInfo : public CCommandLineInfo {
public:
    std::vector<std::string> seen;
    void ParseParam(const char* param, BOOL flag, BOOL last) override {
        seen.push_back(std::string(flag ? "flag " : "word ") + param + (last ? " (last)" : ""));
    }
};

struct CommandLineCase {
    std::vector<std::string> arguments;
    std::vector<std::string> expected;
};

TEST(CommandLine, FlagsLoseTheirFirstCharacterOnly) {
    // No arguments give no calls; only the first character of a flag goes, so "--x" gives "-x" and
    // "/" alone gives an empty flag; case is kept, and only the final argument is marked last.
    const CommandLineCase cases[] = {
        {{}, {}},
        {{"/stop"}, {"flag stop (last)"}},
        {{"-STOP", "STOP"}, {"flag STOP", "word STOP (last)"}},
        {{"/L407", "--x", "/"}, {"flag L407", "flag -x", "flag  (last)"}},
        {{"file.txt", "-l40c"}, {"word file.txt", "flag l40c (last)"}},
    };
    for (const CommandLineCase& c : cases) {
        RecordingInfo info;
        info.ParseArguments(c.arguments);
        EXPECT_EQ(info.seen, c.expected);
    }
}

}  // namespace
