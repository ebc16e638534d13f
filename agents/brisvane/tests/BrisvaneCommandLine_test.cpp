/*
 * Tests how the command line is read into option fields and how its numbers are read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BrisvaneCommandLine.h"

namespace {

// The program name goes first because ReadBrisvaneCommandLine skips argv[0].
BrisvaneCommandLine Read(std::vector<const char*> words) {
    words.insert(words.begin(), "Brisvane.exe");
    return ReadBrisvaneCommandLine(static_cast<int>(words.size()), words.data());
}

}  // namespace

TEST(BrisvaneCommandLine, ReadsEveryOptionFromItsPair) {
    const BrisvaneCommandLine line =
        Read({"-profilename", "Home", "-ssid", " Net ", "-wep", "K", "-active", "1", "-userprovided",
              "0", "-skipcminstall", "2", "-cardpres", "1"});
    // wordCount counts words, not pairs: seven pairs give 14.
    EXPECT_EQ(line.wordCount, 14);
    EXPECT_EQ(line.profileName, "Home");
    EXPECT_EQ(line.ssid, " Net ");
    EXPECT_EQ(line.wep, "K");
    EXPECT_EQ(line.active, "1");
    EXPECT_EQ(line.userProvided, "0");
    EXPECT_EQ(line.skipCmInstall, "2");
    EXPECT_EQ(line.cardPres, "1");
}

TEST(BrisvaneCommandLine, PairsWordsByPosition) {
    struct Case {
        std::vector<const char*> words;
        const char* expectedSsid;
        const char* expectedActive;
    };
    // Words pair strictly two by two. In the last case the pairs are (-ssid, -active) and
    // (-active, 7), so -ssid gets "-active" and -active gets "7".
    const Case cases[] = {
        {{}, "", ""},
        {{"-ssid", "A", "-ssid", "B"}, "B", ""},         // a repeated key keeps its last value
        {{"-ssid", "A", "-active"}, "A", ""},            // odd last word: empty value
        {{"-SSID", "A", "-Active", "1"}, "", ""},        // names match case exactly
        {{"-active", "-ssid", "A", "1"}, "", "-ssid"},   // a key in a value's place is a value
        {{"-ssid", "-active", "-active", "7"}, "-active", "7"},
    };
    for (const Case& c : cases) {
        const BrisvaneCommandLine line = Read(c.words);
        // An odd last word still counts in wordCount even though it gets no value.
        EXPECT_EQ(line.wordCount, static_cast<int>(c.words.size()));
        EXPECT_EQ(line.ssid, c.expectedSsid) << c.words.size() << " words";
        EXPECT_EQ(line.active, c.expectedActive) << c.words.size() << " words";
    }
}

// atoi skips leading white space and stops at the first non-digit, so " 3" is 3, "12abc" is 12 and
// "abc" is 0.
TEST(BrisvaneCommandLine, NumbersReadLikeAtoiAndEmptyIsZero) {
    struct Case {
        const char* text;
        int expected;
    } const cases[] = {{"", 0}, {"1", 1}, {"0", 0}, {"12abc", 12}, {"abc", 0}, {" 3", 3}, {"-1", -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(OptionalNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}
