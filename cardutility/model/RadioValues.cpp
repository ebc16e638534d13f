/*
 * Turns raw radio readings into display values: a frequency into its channel by table lookup, rate
 * bytes into a text list, and a dBm reading into a string id.
 */
#include "RadioValues.h"

#include <cstdio>
#include <iterator>

namespace {

struct ChannelRow {
    int channel;
    uint32_t frequencyMhz;
};

constexpr ChannelRow kChannels[] = {
    {1, 2412},   {2, 2417},   {3, 2422},   {4, 2427},   {5, 2432},   {6, 2437},   {7, 2442},
    {8, 2447},   {9, 2452},   {10, 2457},  {11, 2462},  {12, 2467},  {13, 2472},  {14, 2484},
    {36, 5180},  {40, 5200},  {44, 5220},  {48, 5240},  {52, 5260},  {56, 5280},  {60, 5300},
    {64, 5320},  {149, 5745}, {153, 5765}, {157, 5785}, {161, 5805},
};

}  // namespace

int ChannelFromFrequency(uint32_t frequencyKhz) {
    // Compared in whole MHz, so 2437000 kHz and 2437900 kHz both give channel 6.
    const uint32_t frequencyMhz = frequencyKhz / 1000;
    for (const ChannelRow& row : kChannels) {
        if (row.frequencyMhz == frequencyMhz) return row.channel;
    }
    return 0;
}

std::string FormatSupportedRates(const unsigned char (&rates)[kSupportedRatesLength]) {
    std::string text;
    for (unsigned char rate : rates) {
        if (rate == 0) break;
        if (!text.empty()) text += ", ";
        char number[16];
        // The low seven bits count 500 kb/s steps and the top bit marks a basic rate. For example,
        // 0x8B gives "5.5(b)", and 0x82 gives "1.0", which is trimmed to "1" and then gets "(b)".
        std::snprintf(number, sizeof number, "%.1f", (rate & 0x7F) * 0.5);
        std::string item = number;
        if (item.size() >= 2 && item.compare(item.size() - 2, 2, ".0") == 0) item.resize(item.size() - 2);
        text += item;
        if (rate & 0x80) text += "(b)";
    }
    return text;
}

int SignalQualityStringId(int32_t rssiDbm) {
    // Compared in dBm rather than as dBm + 100, which a garbage reading would overflow.
    if (rssiDbm <= -99) return kSignalNotConnected;
    // Each bound is inclusive: -85 is weak, while -84 is marginal.
    if (rssiDbm <= -85) return kSignalWeak;
    if (rssiDbm <= -70) return kSignalMarginal;
    if (rssiDbm <= -60) return kSignalGood;
    return kSignalExcellent;
}
