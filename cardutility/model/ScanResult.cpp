/*
 * Formats one scan result's raw fields as display text, through the shared MAC, rate and channel
 * helpers.
 */
#include "ScanResult.h"

#include <cstdio>

std::string FormatMacAddress(const unsigned char (&mac)[kBssidLength]) {
    char text[18];
    // Lower-case hex pairs; 17 characters and the terminator fill the 18-byte buffer.
    std::snprintf(text, sizeof text, "%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2], mac[3],
                  mac[4], mac[5]);
    return text;
}

std::string CScanResult::FormatSsid() const {
    // ssid always keeps its terminating byte, whatever the library gave.
    return std::string(ssid);
}

std::string CScanResult::FormatBssid() const { return FormatMacAddress(bssid); }

std::string CScanResult::FormatRates() const { return FormatSupportedRates(supportedRates); }

std::string CScanResult::FormatFrequency() const {
    char text[48];
    // kHz times 0.000001 gives GHz: 2437000 shows as "2.437 GHz (6)", and a frequency with no
    // channel as "(0)".
    std::snprintf(text, sizeof text, "%.3f GHz (%d)", frequencyKhz * 0.000001,
                  ChannelFromFrequency(static_cast<uint32_t>(frequencyKhz)));
    return text;
}

std::string CScanResult::FormatPrivacy() const { return privacy != 0 ? "On" : "Off"; }

std::string CScanResult::FormatSignal() const { return std::to_string(rssi); }

std::string CScanResult::FormatNetworkType() const {
    // Only 0 and 1 are named; every other mode shows as "Unknown".
    switch (infrastructureMode) {
        case 0: return "IBSS";
        case 1: return "BSS";
        default: return "Unknown";
    }
}
