// The Windows-free checks of what a user types as a key, pass phrase or credential.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/CredentialChecks.h"

namespace {

// Accepted lengths are 5 and 13 characters of any kind, and 10 and 26 only if every character is a
// hexadecimal digit, for example 13 characters give keyType 3 and wepLevel 6. Rejected cases carry
// zeros that are never compared.
TEST(CredentialChecks, WepKeyFormsByLengthAndDigits) {
    struct Case {
        std::string key;
        bool accepted;
        int keyType;
        int wepLevel;
    };
    const Case cases[] = {
        {"abcde", true, 1, 2},
        {"a b \t", true, 1, 2},  // blanks count as characters
        {"0123456789", true, 0, 2},
        {"ABCDEFabcd", true, 0, 2},
        {"012345678g", false, 0, 0},
        {"01234 6789", false, 0, 0},  // a blank is no hexadecimal digit
        {"Thirteen char", true, 3, 6},
        {"0123456789abcdef0123456789", true, 2, 6},
        {"0123456789abcdef012345678Z", false, 0, 0},
        {"", false, 0, 0},
        {"abcd", false, 0, 0},
        {"abcdef", false, 0, 0},
        {"0123456789a", false, 0, 0},
        {" abcde", false, 0, 0},  // nothing trimmed: six characters
        {"0123456789abcdef0123456789a", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("key \"" + c.key + "\"");
        std::optional<WepKeyForm> form = ClassifyWepKey(c.key);
        // ASSERT ends the test at the first case whose acceptance differs, because form cannot be
        // read after that.
        ASSERT_EQ(form.has_value(), c.accepted);
        if (!form) continue;
        EXPECT_EQ(form->keyType, c.keyType);
        EXPECT_EQ(form->wepLevel, c.wepLevel);
    }
}

// Only the length matters here: 5, 10, 13 and 26 give a form, while the lengths next to them and
// 63 do not.
TEST(CredentialChecks, PassPhraseFormsTakeAnyCharacters) {
    struct Case {
        size_t length;
        bool accepted;
        int keyType;
    };
    const Case cases[] = {{0, false, 0}, {4, false, 0}, {5, true, 1},  {8, false, 0},  {10, true, 0},
                          {11, false, 0}, {13, true, 3}, {26, true, 2}, {27, false, 0}, {63, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        std::optional<WepKeyForm> form = WepKeyFormOfLength(c.length);
        ASSERT_EQ(form.has_value(), c.accepted);
        if (form) {
            EXPECT_EQ(form->keyType, c.keyType);
        }
    }
    // Ten characters that are not all hexadecimal: a pass phrase, not a key.
    EXPECT_TRUE(WepKeyFormOfLength(std::string("not-hex-!!").size()));
    EXPECT_FALSE(ClassifyWepKey("not-hex-!!"));
}

// Lengths from 8 to 63 characters pass, blanks included; 64 is rejected even when every character
// is a hexadecimal digit.
TEST(CredentialChecks, PreSharedKeyLength) {
    struct Case {
        std::string key;
        bool accepted;
    };
    const Case cases[] = {
        {"", false},
        {std::string(7, 'k'), false},
        {std::string(8, 'k'), true},
        {"        ", true},  // eight blanks
        {std::string(63, 'k'), true},
        {std::string(64, 'f'), false},  // 64 hexadecimal digits too
        {std::string(100, 'k'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.size());
        EXPECT_EQ(IsValidPassPhraseLength(c.key), c.accepted);
    }
}

// Every check is called through one function pointer type, so all seven must take a const
// std::string& and return bool; a single blank already passes each of them.
TEST(CredentialChecks, UserNamesAndPasswordsNeedOneCharacter) {
    using Check = bool (*)(const std::string&);
    const Check checks[] = {IsNotEmpty,         IsValidPassword,    IsValidLeapUsername, IsValidLeapPassword,
                            IsValidMd5Username, IsValidMd5Password, IsValidEapUsername};
    for (Check check : checks) {
        EXPECT_FALSE(check(""));
        EXPECT_TRUE(check(" "));
        EXPECT_TRUE(check("user"));
    }
}

// Only indexes 1 to 4 are valid; zero, negatives and anything above 4 are rejected.
TEST(CredentialChecks, KeyIndexNamesOneOfFourKeys) {
    for (int index : {-1, 0, 5, 100}) EXPECT_FALSE(IsValidWepKeyIndex(index)) << index;
    for (int index : {1, 2, 3, 4}) EXPECT_TRUE(IsValidWepKeyIndex(index)) << index;
}

}  // namespace
