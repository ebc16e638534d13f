// Radio values as the windows show them: channels, rate lists, signal words.
#pragma once

#include <cstdint>
#include <string>

constexpr int kSupportedRatesLength = 16;

// Resource strings of the signal-quality words.
enum SignalQualityString : int {
    kSignalNotConnected = 169,
    kSignalWeak = 170,
    kSignalMarginal = 171,
    kSignalGood = 172,
    kSignalExcellent = 173,
};

// Channel number of a centre frequency given in kHz; 0 when no channel has it.
int ChannelFromFrequency(uint32_t frequencyKhz);

// "1(b), 2(b), 5.5(b), 11(b), 6" from 802.11 rate bytes; the first zero byte ends the list.
std::string FormatSupportedRates(const unsigned char (&rates)[kSupportedRatesLength]);

// One of the SignalQualityString ids for a signal strength in dBm.
int SignalQualityStringId(int32_t rssiDbm);
