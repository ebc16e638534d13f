#include <gtest/gtest.h>

#include "TextHelpers.h"

// Checks the text helpers. TrimBlanks removes only spaces at both ends, while TrimWhiteSpace also
// removes tabs, CR, LF, vertical tab and form feed. UpperCase changes only ASCII letters, and
// WithTrailingBackslash adds a backslash only when the text lacks one.
TEST(Trims, BlanksOnlyOrEveryWhiteSpace) {
    struct Case {
        std::string text;
        std::string blanksTrimmed;
        std::string whiteSpaceTrimmed;
    } const cases[] = {
        {"  My Net  ", "My Net", "My Net"},
        {"\t My Net\r\n", "\t My Net\r\n", "My Net"},
        {" \tkey\v\f ", "\tkey\v\f", "key"},
        {"in  side", "in  side", "in  side"},
        {"   ", "", ""},
        {" \t\r\n ", "\t\r\n", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrimBlanks(c.text), c.blanksTrimmed) << '"' << c.text << '"';
        EXPECT_EQ(TrimWhiteSpace(c.text), c.whiteSpaceTrimmed) << '"' << c.text << '"';
    }
}

TEST(UpperCase, ChangesAsciiLettersOnly) {
    EXPECT_EQ(UpperCase("tarnusvr.exe"), "TARNUSVR.EXE");
    EXPECT_EQ(UpperCase("abcdef0123"), "ABCDEF0123");
    // Bytes above 127 are left for the code page to interpret.
    EXPECT_EQ(UpperCase("z\xE9\xFF-9"), "Z\xE9\xFF-9");
}

TEST(WithTrailingBackslash, AddsOneOnlyWhenMissing) {
    EXPECT_EQ(WithTrailingBackslash("C:\\WINDOWS"), "C:\\WINDOWS\\");
    EXPECT_EQ(WithTrailingBackslash("C:\\"), "C:\\");
    // Empty text gets a lone backslash, since it does not end in one.
    EXPECT_EQ(WithTrailingBackslash(""), "\\");
}
