/*
 * Checks the gateway credential rules: a serial number of exactly twelve decimal digits, a key of
 * exactly ten upper-case hexadecimal digits, and a network name built from the serial's last three
 * digits.
 */
#include <gtest/gtest.h>

#include "GatewayCredentials.h"

TEST(GatewayCredentials, SerialNumberIsTwelveDigits) {
    EXPECT_TRUE(IsGatewaySerialNumber("480273915560"));
    EXPECT_TRUE(IsGatewaySerialNumber("000000000000"));
    // Each bad serial breaks one rule: one digit short or long, a letter, an inner or leading
    // blank, or empty text.
    for (const char* bad : {"48027391556", "4802739155601", "48027391556A", "4802 3915560",
                            " 480273915560", ""}) {
        EXPECT_FALSE(IsGatewaySerialNumber(bad)) << '"' << bad << '"';
    }
}

TEST(GatewayCredentials, KeyIsTenUpperCaseHexadecimalDigits) {
    EXPECT_TRUE(IsGatewayKey("7305918264"));
    EXPECT_TRUE(IsGatewayKey("ABCDEF0123"));
    for (const char* bad : {"abcdef0123", "ABCDEf0123", "730591826", "73059182644", "ABCDEG0123",
                            "7305918264 ", ""}) {
        EXPECT_FALSE(IsGatewayKey(bad)) << '"' << bad << '"';
    }
}

TEST(GatewayCredentials, NetworkNameEndsInTheSerialsLastThreeDigits) {
    EXPECT_EQ(GatewayNetworkName("480273915560"), "ZARVO560");
    EXPECT_EQ(GatewayNetworkName("000000000007"), "ZARVO007");
}
