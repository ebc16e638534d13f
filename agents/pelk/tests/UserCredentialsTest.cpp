/*
 * Table-driven checks of CheckUserProvidedCredentials, which takes a serial and a key by reference
 * plus a user-provided flag. With the flag set, blanks around both values are dropped and a valid
 * serial is turned into the network name. A bad serial or key returns its code and empties the
 * name, and the serial error wins when both are bad. With the flag clear, both strings come back
 * unchanged.
 */
#include <gtest/gtest.h>

#include "PelkExitCode.h"
#include "UserCredentials.h"

namespace {

struct CredentialCase {
    const char* what;
    std::string serial;
    std::string key;
    int userProvided;
    int expected;
    // The name after the call: a fixed prefix plus the serial's last three digits, e.g.
    // "000000000987" ends in "987".
    std::string nameAfter;
    std::string keyAfter;
};

class CheckUserProvidedCredentialsTest : public testing::TestWithParam<CredentialCase> {};

TEST_P(CheckUserProvidedCredentialsTest, AnswersAndDerivesTheNetworkName) {
    const CredentialCase& c = GetParam();
    std::string name = c.serial;
    std::string key = c.key;
    // The call rewrites the local copies, and the two checks that follow read them back.
    EXPECT_EQ(CheckUserProvidedCredentials(name, key, c.userProvided), c.expected);
    EXPECT_EQ(name, c.nameAfter);
    EXPECT_EQ(key, c.keyAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckUserProvidedCredentialsTest,
    testing::Values(
        CredentialCase{"GoodPair", "123456789012", "0123456789", 1, PELK_SUCCESS, "ZARVO012", "0123456789"},
        CredentialCase{"UpperHexKey", "000000000987", "ABCDEF0123", 1, PELK_SUCCESS, "ZARVO987", "ABCDEF0123"},
        CredentialCase{"BlanksAroundSerial", "  123456789012 ", "0123456789", 1, PELK_SUCCESS, "ZARVO012", "0123456789"},
        CredentialCase{"BlanksAroundKeyAreDropped", "123456789012", " 0123456789  ", 1, PELK_SUCCESS, "ZARVO012", "0123456789"},
        CredentialCase{"LowerCaseHexKey", "123456789012", "abcdef0123", 1, PELK_BAD_KEY, "", "abcdef0123"},
        CredentialCase{"ShortKey", "123456789012", "012345678", 1, PELK_BAD_KEY, "", "012345678"},
        CredentialCase{"LongKey", "123456789012", "0123456789A", 1, PELK_BAD_KEY, "", "0123456789A"},
        CredentialCase{"ElevenDigitSerialAndBadKey", "12345678901", "xyz", 1, PELK_BAD_SERIAL_NUMBER, "", "xyz"},
        CredentialCase{"ThirteenDigitSerial", "1234567890123", "0123456789", 1, PELK_BAD_SERIAL_NUMBER, "", "0123456789"},
        CredentialCase{"LetterInSerial", "12345678901A", "0123456789", 1, PELK_BAD_SERIAL_NUMBER, "", "0123456789"},
        CredentialCase{"BlankInsideSerial", "123456 89012", "0123456789", 1, PELK_BAD_SERIAL_NUMBER, "", "0123456789"},
        CredentialCase{"EmptySerial", "", "0123456789", 1, PELK_BAD_SERIAL_NUMBER, "", "0123456789"},
        CredentialCase{"NotUserProvidedKeepsEverything", " My Net ", " any key ", 0, PELK_SUCCESS, " My Net ", " any key "}),
    [](const testing::TestParamInfo<CredentialCase>& info) { return std::string(info.param.what); });

}  // namespace
