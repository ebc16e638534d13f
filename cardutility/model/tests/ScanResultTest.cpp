/*
 * Checks the text forms of a single CScanResult: frequency with channel, network type, privacy,
 * BSSID, SSID, signal and rates, each built from fields set directly.
 */
#include "ScanResult.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(CScanResult, FrequencyText) {
    struct Case { int32_t khz; const char* text; };
    // 2484900 rounds to 2.485 GHz, yet its channel still comes from the kHz value and is 14.
    // 2450000 and 0 have no channel and show 0.
    const Case cases[] = {
        {2437000, "2.437 GHz (6)"},
        {2450000, "2.450 GHz (0)"},
        {2484900, "2.485 GHz (14)"},
        {5180000, "5.180 GHz (36)"},
        {0, "0.000 GHz (0)"},
    };
    for (const Case& c : cases) {
        CScanResult result;
        result.frequencyKhz = c.khz;
        EXPECT_EQ(result.FormatFrequency(), c.text);
    }
}

TEST(CScanResult, NetworkTypeAndPrivacyTexts) {
    struct Case { int32_t value; const char* networkType; const char* privacy; };
    // Only 0 and 1 have network-type names. Privacy is Off for 0 and On for any other value,
    // including -1.
    const Case cases[] = {
        {0, "IBSS", "Off"}, {1, "BSS", "On"}, {2, "Unknown", "On"}, {-1, "Unknown", "On"},
    };
    for (const Case& c : cases) {
        CScanResult result;
        result.infrastructureMode = c.value;
        result.privacy = c.value;
        EXPECT_EQ(result.FormatNetworkType(), c.networkType) << c.value;
        EXPECT_EQ(result.FormatPrivacy(), c.privacy) << c.value;
    }
}

TEST(CScanResult, BssidSsidSignalAndRates) {
    CScanResult result;
    const unsigned char bssid[] = {0x00, 0x0A, 0xBC, 0xDE, 0xF0, 0x01};
    std::memcpy(result.bssid, bssid, sizeof bssid);
    // The SSID fills all kSsidMaxLength bytes, and the text must be exactly that long.
    std::memset(result.ssid, 'S', kSsidMaxLength);
    result.rssi = -67;
    result.supportedRates[0] = 0x82;
    result.supportedRates[1] = 0x0B;

    // BSSID bytes print as lowercase hex pairs joined by colons.
    EXPECT_EQ(result.FormatBssid(), "00:0a:bc:de:f0:01");
    EXPECT_EQ(result.FormatSsid(), std::string(kSsidMaxLength, 'S'));
    EXPECT_EQ(result.FormatSignal(), "-67");
    EXPECT_EQ(result.FormatRates(), "1(b), 5.5");
}
