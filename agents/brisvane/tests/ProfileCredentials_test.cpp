/*
 * Checks ResolveProfileCredentials against a table of option texts, with and without
 * -userprovided, for the code it returns and the network name and key it leaves.
 */
#include <gtest/gtest.h>

#include "BrisvaneExitCode.h"
#include "ProfileCredentials.h"

// Per the table: with -userprovided, the serial must be exactly 12 digits after trimming, and
// "480273915560" becomes "ZARVO" plus its last three digits, "ZARVO560". The key must be exactly
// 10 digits or upper-case hex letters, so "abcdef0123", 9 or 11 characters and an empty key are
// refused.
TEST(ResolveProfileCredentials, ChecksAndDerivesAsTheOptionsSay) {
    struct Case {
        const char* ssidOption;
        const char* wepOption;
        bool userProvided;
        int expectedCode;
        const char* expectedSsid;
        const char* expectedKey;
    } const cases[] = {
        // Without -userprovided the network name is kept as given, the key trimmed.
        {" Home Net ", " secret ", false, 0, " Home Net ", "secret"},
        {"Home", "", false, 0, "Home", ""},
        {"   ", "   ", false, 0, "   ", ""},
        {"Home", "lower-case any text", false, 0, "Home", "lower-case any text"},
        // With it, the gateway's serial number and key.
        {"480273915560", "7305918264", true, 0, "ZARVO560", "7305918264"},
        {"  480273915560 ", " 0123456789 ", true, 0, "ZARVO560", "0123456789"},
        {"480273915560", "ABCDEF0123", true, 0, "ZARVO560", "ABCDEF0123"},
        {"480273915560", "abcdef0123", true, kBrisvaneBadKey, "", ""},
        {"480273915560", "730591826", true, kBrisvaneBadKey, "", ""},
        {"480273915560", "73059182644", true, kBrisvaneBadKey, "", ""},
        {"480273915560", "", true, kBrisvaneBadKey, "", ""},
        {"48027391556", "7305918264", true, kBrisvaneBadSerialNumber, "", ""},
        {"4802739155601", "7305918264", true, kBrisvaneBadSerialNumber, "", ""},
        {"48027391556A", "7305918264", true, kBrisvaneBadSerialNumber, "", ""},
        {"4802 3915560", "7305918264", true, kBrisvaneBadSerialNumber, "", ""},
        {"48027391556", "bad", true, kBrisvaneBadSerialNumber, "", ""},  // serial checked first
    };
    for (const Case& c : cases) {
        // Both fields start as "stale", so the cases expecting "" prove that a refused input
        // clears them rather than leaving earlier values.
        ProfileCredentials credentials{"stale", "stale"};
        EXPECT_EQ(ResolveProfileCredentials(c.ssidOption, c.wepOption, c.userProvided, credentials),
                  c.expectedCode)
            << '"' << c.ssidOption << "\" \"" << c.wepOption << '"';
        EXPECT_EQ(credentials.ssid, c.expectedSsid) << c.ssidOption;
        EXPECT_EQ(credentials.key, c.expectedKey) << c.wepOption;
    }
}
