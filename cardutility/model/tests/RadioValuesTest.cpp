/*
 * Checks three helpers against tables of inputs and expected outputs: the kHz-to-channel lookup,
 * the text of a supported-rates array, and the string id of a signal band. Each case list loops
 * with EXPECT, so one bad row does not hide the others, and the streamed input names the failing
 * row.
 */
#include "RadioValues.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

TEST(ChannelFromFrequency, TableEdges) {
    struct Case { uint32_t khz; int channel; };
    // A channel accepts its own kHz and the 999 kHz above it, as 2437999 giving 6 shows. Values
    // just outside a channel, such as 2411999 and 2485000, give 0. So do gaps between channels,
    // such as 2450000, and both ends of uint32.
    const Case cases[] = {
        {2412000, 1},   {2411999, 0},   {2437000, 6},  {2437999, 6},   {2472000, 13},
        {2484000, 14},  {2484999, 14},  {2485000, 0},  {2450000, 0},   {2477000, 0},
        {5180000, 36},  {5320000, 64},  {5325000, 0},  {5745000, 149}, {5805000, 161},
        {5825000, 0},   {0, 0},         {UINT32_MAX, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChannelFromFrequency(c.khz), c.channel) << c.khz << " kHz";
    }
}

TEST(FormatSupportedRates, Texts) {
    struct Case { unsigned char rates[kSupportedRatesLength]; const char* text; };
    const Case cases[] = {
        {{0x82, 0x84, 0x8B, 0x96, 0x0C, 0x12, 0x18, 0x24}, "1(b), 2(b), 5.5(b), 11(b), 6, 9, 12, 18"},
        {{}, ""},
        {{0x28}, "20"},
        {{0x0B}, "5.5"},
        {{0x01}, "0.5"},
        {{0xFF}, "63.5(b)"},
        {{0x6C, 0x00, 0x02}, "54"},  // the first zero byte ends the list
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatSupportedRates(c.rates), c.text);
    }
}

TEST(FormatSupportedRates, FullArrayReadsNothingBeyondIt) {
    struct {
        unsigned char rates[kSupportedRatesLength];
        unsigned char after[4];
    } guarded;
    // The guard bytes differ from the fill, so any read past the rate array would add entries to
    // the text. A full array of 0x02 must give exactly kSupportedRatesLength entries of "1".
    std::memset(guarded.rates, 0x02, sizeof guarded.rates);
    std::memset(guarded.after, 0x16, sizeof guarded.after);
    const std::string text = FormatSupportedRates(guarded.rates);
    std::string expected = "1";
    for (int i = 1; i < kSupportedRatesLength; ++i) expected += ", 1";
    EXPECT_EQ(text, expected);
}

TEST(SignalQualityStringId, Bands) {
    struct Case { int32_t dbm; int id; };
    // Both edges of each band are listed, and the int32 extremes and INT_MAX - 50 must land in the
    // end bands.
    const Case cases[] = {
        {INT_MIN, kSignalNotConnected}, {-100, kSignalNotConnected}, {-99, kSignalNotConnected},
        {-98, kSignalWeak},             {-85, kSignalWeak},          {-84, kSignalMarginal},
        {-70, kSignalMarginal},         {-69, kSignalGood},          {-60, kSignalGood},
        {-59, kSignalExcellent},        {0, kSignalExcellent},       {INT_MAX, kSignalExcellent},
        {INT_MAX - 50, kSignalExcellent},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SignalQualityStringId(c.dbm), c.id) << c.dbm << " dBm";
    }
}
