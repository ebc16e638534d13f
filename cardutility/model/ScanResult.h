// One network seen in range, as the scan-result table keeps it.
#pragma once

#include <cstdint>
#include <string>

#include "RadioValues.h"

constexpr int kSsidMaxLength = 32;
constexpr int kBssidLength = 6;

struct CScanResult {
    char ssid[kSsidMaxLength + 1] = {};
    unsigned char bssid[kBssidLength] = {};
    int32_t channel = 0;
    int32_t frequencyKhz = 0;
    int32_t infrastructureMode = 0;  // 0 ad hoc (IBSS), 1 infrastructure (BSS)
    int32_t privacy = 0;
    int32_t rssi = 0;                // dBm
    unsigned char supportedRates[kSupportedRatesLength] = {};
    bool seen = false;               // reported by the latest rebuild
    bool wpa = false;
    bool wpaPsk = false;
    bool wep40Cipher = false;
    bool tkipCipher = false;

    std::string FormatSsid() const;
    std::string FormatBssid() const;
    std::string FormatRates() const;
    std::string FormatFrequency() const;
    std::string FormatPrivacy() const;
    std::string FormatSignal() const;
    std::string FormatNetworkType() const;
};

// "00:1a:2b:3c:4d:5e", the form that keys the scan-result table.
std::string FormatMacAddress(const unsigned char (&mac)[kBssidLength]);
