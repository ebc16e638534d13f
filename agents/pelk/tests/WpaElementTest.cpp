/*
 * Table-driven checks of ParseWpaElement, which reads an element body and sets two flags in a
 * WpaSuiteFlags. Each case is written in hex, turned into bytes by FromHex and parsed with both
 * flags set to 1 beforehand, so the expected values show which flags were cleared. Empty, too
 * short, missing or foreign bodies must leave both flags as they were; an accepted body has both
 * flags recomputed from its suites.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "WpaElement.h"

namespace {

// Drops blanks, then reads two hex digits per byte, e.g. "0050 F2" gives 00 50 F2. strtoul accepts
// either letter case, and an odd final digit is ignored because the loop needs a full pair.
std::vector<uint8_t> FromHex(const std::string& hex) {
    std::vector<uint8_t> bytes;
    std::string digits;
    for (char c : hex) {
        if (c != ' ') digits += c;
    }
    for (size_t i = 0; i + 1 < digits.size(); i += 2) {
        bytes.push_back(static_cast<uint8_t>(std::strtoul(digits.substr(i, 2).c_str(), nullptr, 16)));
    }
    return bytes;
}

struct ElementCase {
    const char* what;
    const char* hex;  // body after id and length; blanks for reading only
    // Blanks only group the digits; FromHex removes them before reading.
    int pskAfter;
    int tkipAfter;  // both flags are 1 before the call
};

class ParseWpaElementTest : public testing::TestWithParam<ElementCase> {};

TEST_P(ParseWpaElementTest, SetsTheFlagsTheElementNames) {
    const std::vector<uint8_t> body = FromHex(GetParam().hex);
    WpaSuiteFlags flags;
    flags.pskSeen = 1;
    flags.tkipSeen = 1;
    // The size passed is the decoded byte count, so a short body really is short to the parser.
    ParseWpaElement(body.data(), body.size(), flags);
    EXPECT_EQ(flags.pskSeen, GetParam().pskAfter);
    EXPECT_EQ(flags.tkipSeen, GetParam().tkipAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseWpaElementTest,
    testing::Values(
        ElementCase{"TkipWithPreSharedKey", "0050F201 0100 0050F202 0100 0050F202 0100 0050F202 0000", 1, 1},
        ElementCase{"OtherCipherOnly", "0050F201 0100 0050F204 0100 0050F204 0100 0050F202", 1, 0},
        ElementCase{"EnterpriseKeyManagementOnly", "0050F201 0100 0050F202 0100 0050F202 0100 0050F201", 0, 1},
        ElementCase{"ForeignPairwiseSuiteIsCountedAndSkipped",
                    "0050F201 0100 0050F204 0200 000FAC02 0050F202 0100 0050F202", 1, 1},
        ElementCase{"ForeignKeyManagementSuiteIsSkipped",
                    "0050F201 0100 0050F204 0100 0050F204 0200 000FAC02 0050F202", 1, 0},
        ElementCase{"PairwiseCountZeroGoesToKeyManagement", "0050F201 0100 0050F202 0000 0100 0050F202", 1, 1},
        ElementCase{"KeyManagementCountZero", "0050F201 0100 0050F204 0100 0050F204 0000 0050F202", 0, 0},
        ElementCase{"NoKeyManagementPart", "0050F201 0100 0050F202 0100 0050F202", 0, 1},
        ElementCase{"PairwiseCountBeyondTheSuites", "0050F201 0100 0050F204 0200 0050F204", 0, 0},
        ElementCase{"HeaderOnlyClearsTheFlags", "0050F201 0100", 0, 0},
        ElementCase{"AnotherVendorLeavesTheFlags", "00101801 0100 0050F202 0100 0050F202 0100 0050F202", 1, 1},
        ElementCase{"AnotherWpaTypeLeavesTheFlags", "0050F204 1044 0001 02", 1, 1},
        ElementCase{"TooShortLeavesTheFlags", "0050F2 01 01", 1, 1},
        ElementCase{"EmptyLeavesTheFlags", "", 1, 1}),
    [](const testing::TestParamInfo<ElementCase>& info) { return std::string(info.param.what); });

TEST(ParseWpaElement, AMissingBodyLeavesTheFlags) {
    WpaSuiteFlags flags;
    flags.pskSeen = 1;
    // A null body with a nonzero length must be ignored, so pskSeen stays 1. tkipSeen is never set
    // here and must read 0 after the call.
    ParseWpaElement(nullptr, 24, flags);
    EXPECT_EQ(flags.pskSeen, 1);
    EXPECT_EQ(flags.tkipSeen, 0);
}

}  // namespace
