/*
 * Checks ParseWpaInformationElement on element bodies given without their id and length bytes. The
 * bodies are whole, foreign, short, carry over-large counts, are missing, or are cut at every
 * length. Each case gives the parse's return and the four flags it leaves, so the partial results
 * of a failed parse are checked too.
 */
#include "WpaInformationElement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// OUI 00-50-F2 type 1, version 1, group TKIP, one pairwise TKIP, one AKM PSK, capabilities.
const Bytes kPskTkip = {0x00, 0x50, 0xF2, 0x01, 0x01, 0x00, 0x00, 0x50, 0xF2, 0x02, 0x01, 0x00,
                        0x00, 0x50, 0xF2, 0x02, 0x01, 0x00, 0x00, 0x50, 0xF2, 0x02, 0x00, 0x00};

// answer is the parse's return, and flags are what the parse must leave, even when it fails.
struct ElementCase {
    const char* name;
    Bytes body;
    bool answer;
    WpaElementFlags flags;
};

void ExpectFlags(const WpaElementFlags& actual, const WpaElementFlags& expected, const char* name) {
    EXPECT_EQ(actual.wpa, expected.wpa) << name;
    EXPECT_EQ(actual.wpaPsk, expected.wpaPsk) << name;
    EXPECT_EQ(actual.wep40Cipher, expected.wep40Cipher) << name;
    EXPECT_EQ(actual.tkipCipher, expected.tkipCipher) << name;
}

}  // namespace

TEST(ParseWpaInformationElement, Elements) {
    // "header only" and "pairwise count larger than the body" answer false yet keep the flags read
    // before the stop. "AKM count larger than the suites present" answers true with what the
    // present suite gives. Foreign suites are stepped over and still counted.
    const ElementCase cases[] = {
        {"PSK with TKIP", kPskTkip, true, {true, true, false, true}},
        {"WEP-40 with 802.1X",
         {0x00, 0x50, 0xF2, 0x01, 0x01, 0x00, 0x00, 0x50, 0xF2, 0x01, 0x01, 0x00, 0x00, 0x50, 0xF2,
          0x01, 0x01, 0x00, 0x00, 0x50, 0xF2, 0x01},
         true, {true, false, true, false}},
        {"foreign OUI", {0x00, 0x0F, 0xAC, 0x01, 0x01, 0x00, 0x00, 0x0F, 0xAC, 0x02}, false, {}},
        {"another vendor type", {0x00, 0x50, 0xF2, 0x02, 0x01, 0x00, 0x00, 0x50, 0xF2, 0x02}, false, {}},
        {"header only", {0x00, 0x50, 0xF2, 0x01, 0x01, 0x00}, false, {true, false, false, false}},
        {"pairwise count 0, AKM at once",
         {0x00, 0x50, 0xF2, 0x01, 0x01, 0x00, 0x00, 0x50, 0xF2, 0x02, 0x00, 0x00, 0x01, 0x00, 0x00,
          0x50, 0xF2, 0x02},
         true, {true, true, false, true}},
        {"pairwise count larger than the body",
         {0x00, 0x50, 0xF2, 0x01, 0x01, 0x00, 0x00, 0x50, 0xF2, 0x02, 0x03, 0x00, 0x00, 0x50, 0xF2,
          0x02},
         false, {true, false, false, true}},
        {"foreign suites skipped and counted",
         {0x00, 0x50, 0xF2, 0x01, 0x01, 0x00, 0x00, 0x0F, 0xAC, 0x04, 0x02, 0x00, 0x00, 0x0F, 0xAC,
          0x04, 0x00, 0x50, 0xF2, 0x02, 0x02, 0x00, 0x00, 0x0F, 0xAC, 0x02, 0x00, 0x50, 0xF2, 0x02},
         true, {true, true, false, true}},
        {"AKM count larger than the suites present",
         {0x00, 0x50, 0xF2, 0x01, 0x01, 0x00, 0x00, 0x50, 0xF2, 0x02, 0x00, 0x00, 0x05, 0x00, 0x00,
          0x50, 0xF2, 0x01},
         true, {true, false, false, true}},
        {"only the first byte of a count",
         {0x00, 0x50, 0xF2, 0x01, 0x01, 0x00, 0x00, 0x50, 0xF2, 0x02, 0x01, 0x01, 0x00, 0x50, 0xF2,
          0x01},
         true, {true, false, true, true}},
    };
    for (const ElementCase& c : cases) {
        WpaElementFlags flags;
        flags.wpaPsk = flags.tkipCipher = true;  // cleared by every parse
        EXPECT_EQ(ParseWpaInformationElement(c.body.data(), c.body.size(), flags), c.answer) << c.name;
        ExpectFlags(flags, c.flags, c.name);
    }
}

TEST(ParseWpaInformationElement, MissingBody) {
    WpaElementFlags flags;
    flags.wpa = true;
    // A null body fails whatever length is given, and it clears a wpa flag set beforehand.
    EXPECT_FALSE(ParseWpaInformationElement(nullptr, 24, flags));
    EXPECT_FALSE(flags.wpa);
}

// Cut short anywhere inside the ciphers it fails; inside the AKM part it is read
// as far as it goes and the pre-shared key shows only once its whole suite is there.
TEST(ParseWpaInformationElement, TruncatedAtEveryLength) {
    for (size_t length = 0; length <= kPskTkip.size(); ++length) {
        const Bytes prefix(kPskTkip.begin(), kPskTkip.begin() + length);
        // The layout of kPskTkip puts 4 bytes of OUI and type, 2 of version, 4 of group suite, 2
        // of count and 4 of pairwise suite before byte 16. The AKM count and its suite end at byte
        // 22.
        const bool expectedAnswer = length >= 16;
        const bool expectedPsk = length >= 22;
        WpaElementFlags flags;
        EXPECT_EQ(ParseWpaInformationElement(prefix.data(), prefix.size(), flags), expectedAnswer)
            << length << " bytes";
        if (expectedAnswer) {
            EXPECT_EQ(flags.wpaPsk, expectedPsk) << length << " bytes";
            // The group and pairwise suites are both TKIP, so this flag is set whenever the parse
            // succeeds.
            EXPECT_TRUE(flags.tkipCipher) << length << " bytes";
        }
    }
}
