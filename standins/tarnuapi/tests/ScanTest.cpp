// Scans, the BSSID-list callback and the walk over items and information elements.
#include <string>
#include <vector>

#include "WorldFixture.h"

namespace {

// Alpha is on channel 6, infrastructure and open, with three elements. Beta is on channel 11, ad
// hoc with WEP, and has no elements. The scan test reads these as 2437000 and 2462000 kHz, modes 1
// and 0, and privacy 0 and 1.
const char kNetworks[] =
    "[Network:a]\nSsid=Alpha\nBssid=02:00:00:00:00:01\nChannel=6\nRssi=-50\nRates=82 84 0B 16\n"
    // An SSID element, a WPA element, then a vendor element cut short (declares 9, has 2).
    "IEs=00 03 41 6c 70  dd 18 00 50 f2 01 01 00 00 50 f2 02 01 00 00 50 f2 02 01 00 00 50 f2 02 00 00  dd 09 00 50\n"
    "[Network:b]\nSsid=Beta\nBssid=02:00:00:00:00:02\nChannel=11\nMode=adhoc\nSecurity=wep\nKey=1234567890\n";

// Every test attaches one association object to the first adapter of this world.
class ScanTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        WriteWorld(std::string(kAdapterSection) + kNetworks);
        ASSERT_TRUE(BindFirstAdapter(adapter_));
        int attached = 0;
        ASSERT_EQ(association_.AttachToNetAdapter(&adapter_, &attached), 0);
    }
    CWrapNetAdapter adapter_;
    CWrapAutoAssociate association_;
};

TEST_F(ScanTest, ScanResultsArriveThroughTheCallbackOnAnotherThread) {
    CallbackLog log;
    ASSERT_EQ(association_.RegisterBssidListChangeEvent(&CallbackLog::OnBssidListChange, &log), 0);
    int started = 0;
    // StartDriverScan only starts the scan, and completion is announced through the registered
    // callback.
    ASSERT_EQ(association_.StartDriverScan(&started), 0);
    EXPECT_EQ(started, 1);
    ASSERT_TRUE(WaitUntil([&] { return log.Count() > 0; }));
    // The callback arrived on a thread other than the one that started the scan.
    EXPECT_NE(log.Entries()[0].threadId, GetCurrentThreadId());

    int fetched = 0, count = 0;
    // The list must still be fetched explicitly, and fetched 1 reports that a list was read.
    ASSERT_EQ(association_.GetDriverScanList(&fetched), 0);
    EXPECT_EQ(fetched, 1);
    ASSERT_EQ(association_.GetNumberOfItems(&count), 0);
    ASSERT_EQ(count, 2);

    struct Expected {
        const char* ssid;
        BYTE lastBssidByte;
        DWORD frequencyKhz;
        int mode;
        int privacy;
    } expected[] = {{"Alpha", 1, 2437000, 1, 0}, {"Beta", 2, 2462000, 0, 1}};
    ASSERT_EQ(association_.GoToBssidListTop(), 0);
    for (size_t i = 0; i < 2; ++i) {
        char ssid[260] = "";
        BYTE mac[6] = {};
        DWORD frequency = 0;
        int mode = -1, privacy = -1;
        ASSERT_EQ(association_.GetSSID(ssid, sizeof ssid), 0);
        ASSERT_EQ(association_.GetMacAddress(mac, sizeof mac), 0);
        ASSERT_EQ(association_.GetCfgDSConfig(&frequency), 0);
        ASSERT_EQ(association_.GetInfrastructureMode(&mode), 0);
        ASSERT_EQ(association_.GetPrivacy(&privacy), 0);
        EXPECT_STREQ(ssid, expected[i].ssid);
        EXPECT_EQ(mac[5], expected[i].lastBssidByte);
        EXPECT_EQ(frequency, expected[i].frequencyKhz);
        EXPECT_EQ(mode, expected[i].mode);
        EXPECT_EQ(privacy, expected[i].privacy);
        int more = -1;
        ASSERT_EQ(association_.NextListItem(&more), 0);
        // more is 1 while another item follows and 0 after the last one.
        EXPECT_EQ(more, i == 0 ? 1 : 0);
    }
}

TEST_F(ScanTest, TheListChangesOnlyWhenItIsFetched) {
    int fetched = 0, count = 0;
    ASSERT_EQ(association_.GetDriverScanList(&fetched), 0);
    ASSERT_EQ(association_.GoToBssidListTop(), 0);
    int more = 0;
    // After one step the walk stands on Beta, the second item.
    ASSERT_EQ(association_.NextListItem(&more), 0);  // on Beta

    // The world loses Alpha and the driver's list follows, but the walk goes on over the old one.
    WriteWorld(std::string(kAdapterSection) +
               "[Network:b]\nSsid=Beta\nBssid=02:00:00:00:00:02\nChannel=11\n");
    char ssid[260] = "";
    ASSERT_EQ(association_.GetSSID(ssid, sizeof ssid), 0);
    EXPECT_STREQ(ssid, "Beta");
    // The count stays 2 because the association keeps the list it last fetched.
    ASSERT_EQ(association_.GetNumberOfItems(&count), 0);
    EXPECT_EQ(count, 2);

    // Fetching again picks up the world's one remaining network.
    ASSERT_EQ(association_.GetDriverScanList(&fetched), 0);
    ASSERT_EQ(association_.GetNumberOfItems(&count), 0);
    EXPECT_EQ(count, 1);
}

TEST_F(ScanTest, InformationElementsAreWalkedInOrderIncludingAMalformedOne) {
    int fetched = 0;
    ASSERT_EQ(association_.GetDriverScanList(&fetched), 0);
    struct Expected {
        short id;
        short length;
        std::vector<BYTE> data;
    };
    // The declared lengths are 3, 24 and 9. The last element holds only 2 bytes before the data
    // ends.
    const std::vector<Expected> expected = {
        {0, 3, {0x41, 0x6c, 0x70}},
        {221, 24, {0x00, 0x50, 0xf2, 0x01, 0x01, 0x00, 0x00, 0x50, 0xf2, 0x02, 0x01, 0x00,
                   0x00, 0x50, 0xf2, 0x02, 0x01, 0x00, 0x00, 0x50, 0xf2, 0x02, 0x00, 0x00}},
        {221, 9, {0x00, 0x50}},  // runs past the end: the bytes that are there
    };
    // Twice: moving in the list starts the element walk again.
    for (int round = 0; round < 2; ++round) {
        // Going to the top resets the walk to Alpha's first element.
        ASSERT_EQ(association_.GoToBssidListTop(), 0);
        for (size_t i = 0; i < expected.size(); ++i) {
            short id = -1, length = -1;
            ASSERT_EQ(association_.GetIEVRElementId(&id), 0);
            ASSERT_EQ(association_.GetIEVRLength(&length), 0);
            EXPECT_EQ(id, expected[i].id);
            EXPECT_EQ(length, expected[i].length);
            // The buffer is sized to the declared length. GetIEVRData writes the bytes that exist
            // and lowers size to their count, so the malformed element's 9 becomes 2.
            std::vector<BYTE> data(static_cast<size_t>(length), 0xEE);
            DWORD size = static_cast<DWORD>(length);
            ASSERT_EQ(association_.GetIEVRData(data.data(), &size), 0);
            data.resize(size);
            EXPECT_EQ(data, expected[i].data);
            int more = -1;
            ASSERT_EQ(association_.NextVariableInformationElement(&more), 0);
            // more is 0 only after the third element.
            EXPECT_EQ(more, i + 1 < expected.size() ? 1 : 0);
        }
        short id = -1;
        // Past the last element the read fails and leaves id untouched.
        EXPECT_NE(association_.GetIEVRElementId(&id), 0);
        EXPECT_EQ(id, -1);
    }
    // The second network has no elements at all.
    int more = 0;
    // The walk moves to Beta, so reading an element fails at once.
    ASSERT_EQ(association_.NextListItem(&more), 0);
    short id = -1;
    EXPECT_NE(association_.GetIEVRElementId(&id), 0);
}

}  // namespace
