// Reading scenario files and splitting information elements: plain functions.
#include <gtest/gtest.h>

#include "InformationElements.h"
#include "WepKeys.h"
#include "World.h"

namespace {

TEST(WorldParse, ReadsAdaptersNetworksCertificatesAndFaults) {
    // CRLF line endings and a leading ; comment line are accepted, and hex numbers such as
    // ScanDelayMs=0x10 read as 16.
    const World world = ParseWorld(
        "; comment\r\n"
        "[World]\r\nJournal=calls.txt\r\nScanDelayMs=0x10\r\n"
        "[Adapter:{A}]\r\nVendorDescription = ZARVO card \r\nMac=00-a0-c9-01-02-03\r\nChannels=1, 6,14,36,99\r\n"
        "State=8\r\n"
        "[Network:n]\r\nSsid=a;b#c\r\nBssid=02:00:00:00:00:07\r\nChannel=14\r\nSecurity=WPA-PSK\r\n"
        "Rssi=-81\r\nAdapters={A}\r\n"
        "[Network:hex]\r\nSsidHex=41 00 42\r\nFrequencyKhz=5180000\r\nMode=adhoc\r\n"
        "[Certificate:c]\r\nSubject=CN=Me, O=Us\r\nSha1=fail\r\nValidNow=0\r\n"
        "[Faults]\r\nCWrapNetAdapters::Count=throw@3\r\nCWrapProfiles::Add=0x80040012\r\n");
    EXPECT_EQ(world.journalPath, "calls.txt");
    EXPECT_EQ(world.scanDelayMs, 16);
    ASSERT_EQ(world.adapters.size(), 1u);
    const WorldAdapter& adapter = world.adapters[0];
    EXPECT_EQ(adapter.id, "{A}");
    // Without a RegString line, regString takes the adapter's ID.
    EXPECT_EQ(adapter.regString, "{A}");
    // Blanks around the = and at the end of the value are trimmed.
    EXPECT_EQ(adapter.vendorDescription, "ZARVO card");
    EXPECT_EQ(adapter.mac, (MacAddress{0x00, 0xa0, 0xc9, 0x01, 0x02, 0x03}));
    // Channel numbers become kilohertz: 1 gives 2412000, 14 gives 2484000 and 36 gives 5180000,
    // while channel 99 is dropped.
    EXPECT_EQ(adapter.channelsKhz, (std::vector<uint32_t>{2412000, 2437000, 2484000, 5180000}));
    EXPECT_EQ(adapter.forcedState, 8);

    ASSERT_EQ(world.networks.size(), 2u);
    // A ; or # inside a value is kept, so only whole lines are comments.
    EXPECT_EQ(world.networks[0].ssid, "a;b#c");
    EXPECT_EQ(world.networks[0].frequencyKhz, 2484000u);
    // A WPA-PSK security setting sets privacy to 1.
    EXPECT_EQ(world.networks[0].security, Security::WpaPsk);
    EXPECT_EQ(world.networks[0].privacy, 1);
    // Adapter IDs match without regard to case, so {a} matches Adapters={A}.
    EXPECT_TRUE(world.networks[0].SeenBy("{a}"));
    EXPECT_FALSE(world.networks[0].SeenBy("{B}"));
    // SsidHex keeps the zero byte in the middle, giving a three-byte SSID.
    EXPECT_EQ(world.networks[1].ssid, std::string("A\0B", 3));
    EXPECT_EQ(world.networks[1].infrastructure, 0);
    EXPECT_EQ(world.networks[1].privacy, 0);
    // These four rate bytes are expected even though the section gives no rates.
    EXPECT_EQ(world.networks[1].rates, (Bytes{0x82, 0x84, 0x8B, 0x96}));
    // A network without an Adapters line is seen by any adapter.
    EXPECT_TRUE(world.networks[1].SeenBy("{B}"));

    ASSERT_EQ(world.certificates.size(), 1u);
    EXPECT_EQ(world.certificates[0].subject, "CN=Me, O=Us");
    EXPECT_TRUE(world.certificates[0].hashFails);
    EXPECT_FALSE(world.certificates[0].validNow);

    ASSERT_EQ(world.faults.size(), 2u);
    EXPECT_TRUE(world.faults[0].throws);
    // throw@3 means throw on the third call; a bare status number gives onCall 0.
    EXPECT_EQ(world.faults[0].onCall, 3);
    EXPECT_FALSE(world.faults[1].throws);
    EXPECT_EQ(static_cast<uint32_t>(world.faults[1].status), 0x80040012u);
    EXPECT_EQ(world.faults[1].onCall, 0);
}

TEST(WorldParse, AnEmptyFileIsAWorldWithoutAdapters) {
    const World world = ParseWorld("");
    EXPECT_TRUE(world.adapters.empty());
    // Without a [World] section, the store key defaults to SOFTWARE\TarnuApi\Store.
    EXPECT_EQ(world.storeKey, "SOFTWARE\\TarnuApi\\Store");
}

TEST(WorldParse, HexBytesRejectStrayCharactersAndLoneDigits) {
    struct Case {
        const char* text;
        bool valid;
        size_t size;
    } cases[] = {{"", true, 0}, {"dd 07 AC", true, 3}, {"00:11-22", true, 3},
                 {"0", false, 0}, {"0 01", false, 0}, {"zz", false, 0}};
    for (const auto& c : cases) {
        auto bytes = ParseHexBytes(c.text);
        EXPECT_EQ(bytes.has_value(), c.valid) << c.text;
        if (bytes) {
            EXPECT_EQ(bytes->size(), c.size) << c.text;
        }
    }
}

TEST(InformationElementSplit, CutsElementsAndReportsATruncatedLastOne) {
    struct Case {
        Bytes raw;
        std::vector<std::pair<uint16_t, uint16_t>> idAndDeclared;
        size_t lastBodySize;
    } cases[] = {
        {{}, {}, 0},
        {{0x00, 0x02, 'h', 'i', 0xdd, 0x00}, {{0, 2}, {221, 0}}, 0},
        {{0x01, 0x01, 0x82, 0xdd, 0x09, 0x00, 0x50}, {{1, 1}, {221, 9}}, 2},
        {{0x30}, {{48, 0}}, 0},
    };
    for (const auto& c : cases) {
        // Each element is an id byte and a length byte followed by the body; 0xdd is id 221. In
        // the third case the last element declares 9 bytes but only 2 remain, so its body holds 2.
        // A lone 0x30 gives id 48 with declared length 0.
        auto elements = SplitInformationElements(c.raw);
        ASSERT_EQ(elements.size(), c.idAndDeclared.size());
        for (size_t i = 0; i < elements.size(); ++i) {
            EXPECT_EQ(elements[i].id, c.idAndDeclared[i].first);
            EXPECT_EQ(elements[i].declaredLength, c.idAndDeclared[i].second);
        }
        if (!elements.empty()) {
            EXPECT_EQ(elements.back().body.size(), c.lastBodySize);
        }
    }
}

TEST(WepKeyDerivation, KeysDependOnThePhraseAndTheKeyLength) {
    const DerivedWepKeys shortKeys = DeriveWepKeys("phrase", 1);
    const DerivedWepKeys longKeys = DeriveWepKeys("phrase", 3);
    // A key length of 1 gives key type 0 and four 10-character keys; a length of 3 gives type 2
    // and 26 characters.
    EXPECT_EQ(shortKeys.keyType, 0);
    EXPECT_EQ(longKeys.keyType, 2);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(shortKeys.keys[i].size(), 10u);
        EXPECT_EQ(longKeys.keys[i].size(), 26u);
    }
    // Length 0 derives the same keys as length 1, while changing the case of the phrase changes
    // the keys.
    EXPECT_EQ(DeriveWepKeys("phrase", 0).keys, shortKeys.keys);
    EXPECT_NE(DeriveWepKeys("Phrase", 0).keys, shortKeys.keys);
}

TEST(WepKeyComparison, HexKeysIgnoreCaseCharacterKeysDoNot) {
    // Ten hex digits compare without regard to case. "hello" is not hex, so its case counts, and
    // abc does not equal abcd.
    EXPECT_TRUE(WepKeysEqual("abcdef1234", "ABCDEF1234"));
    EXPECT_FALSE(WepKeysEqual("abcdef1234", "abcdef1235"));
    EXPECT_FALSE(WepKeysEqual("hello", "HELLO"));
    EXPECT_FALSE(WepKeysEqual("abc", "abcd"));
}

}  // namespace
