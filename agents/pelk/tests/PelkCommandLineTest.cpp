/*
 * Checks how ReadPelkCommandLine turns a list of words into a PelkCommandLine. Words are read in
 * pairs of an option name and its value. Text options keep their value exactly as given, and
 * integer options keep the digits they start with. Two fixed tests cover a full line and an empty
 * one. A parameterized suite runs each WordsCase through one check of ssid, active and cardPres.
 */
#include <gtest/gtest.h>

#include "PelkCommandLine.h"

namespace {

TEST(PelkCommandLine, PairsOfWordsFillTheOptions) {
    const PelkCommandLine line = ReadPelkCommandLine(
        {"-ssid", "\"Home Net\"", "-enckey", " 12 34 ", "-purgeprofiles", "1", "-cardpres", "2",
         "-onlycm", "3", "-active", "4", "-skipcminstall", "5", "-userprovided", "6",
         "-cminstalltype", "102"});
    // wordCount counts every word given, values included: nine options and their nine values make
    // 18.
    EXPECT_EQ(line.wordCount, 18u);
    EXPECT_EQ(line.ssid, "\"Home Net\"");
    // Spaces and quotes inside a value are kept as they are, so " 12 34 " comes back with its
    // outer spaces.
    EXPECT_EQ(line.encKey, " 12 34 ");
    EXPECT_EQ(line.purgeProfiles, 1);
    EXPECT_EQ(line.cardPres, 2);
    EXPECT_EQ(line.onlyCm, 3);
    EXPECT_EQ(line.active, 4);
    EXPECT_EQ(line.skipCmInstall, 5);
    EXPECT_EQ(line.userProvided, 6);
    EXPECT_EQ(line.cmInstallType, 102);
}

TEST(PelkCommandLine, MissingOptionsReadAsEmptyAndZero) {
    const PelkCommandLine line = ReadPelkCommandLine({});
    EXPECT_EQ(line.wordCount, 0u);
    EXPECT_EQ(line.ssid, "");
    EXPECT_EQ(line.encKey, "");
    EXPECT_EQ(line.cardPres, 0);
    EXPECT_EQ(line.cmInstallType, 0);
}

// A command line, together with the ssid, active and cardPres it must read as; the options a case
// leaves out must come back empty or 0.
struct WordsCase {
    const char* what;
    std::vector<std::string> words;
    std::string ssid;
    int active;
    int cardPres;
};

class PelkCommandLineWords : public testing::TestWithParam<WordsCase> {};

TEST_P(PelkCommandLineWords, ReadAsTheAgentMeansThem) {
    const PelkCommandLine line = ReadPelkCommandLine(GetParam().words);
    EXPECT_EQ(line.ssid, GetParam().ssid);
    EXPECT_EQ(line.active, GetParam().active);
    EXPECT_EQ(line.cardPres, GetParam().cardPres);
}

// The what field becomes the test name, so each one must be unique and a valid gtest name. In the
// last case "-active" is taken as the ssid's value, so the pairs stay aligned and "-cardpres"
// still reads 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, PelkCommandLineWords,
    testing::Values(
        WordsCase{"OddCountLeavesLastValueEmpty", {"-ssid", "net", "-active"}, "net", 0, 0},
        WordsCase{"RepeatedOptionKeepsLastValue", {"-ssid", "first", "-ssid", "second"}, "second", 0, 0},
        WordsCase{"CapitalisedNameIsAnotherOption", {"-SSID", "net", "-Active", "1"}, "", 0, 0},
        WordsCase{"UnknownOptionsAreIgnored", {"-colour", "blue", "-active", "1"}, "", 1, 0},
        WordsCase{"IntegerReadsLeadingDigits", {"-active", "12abc", "-cardpres", "x1"}, "", 12, 0},
        WordsCase{"ValueMayLookLikeAnOption", {"-ssid", "-active", "-cardpres", "1"}, "-active", 0, 1}),
    [](const testing::TestParamInfo<WordsCase>& info) { return std::string(info.param.what); });

}  // namespace
