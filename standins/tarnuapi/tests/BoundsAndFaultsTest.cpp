// Outputs never pass the caller's capacity, setters refuse what the store cannot keep,
// and a scenario injects faults by method name.
#include <cstring>
#include <string>

#include "WorldFixture.h"

namespace {

class BoundsTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The SSID is 36 characters, four more than the 32 the association keeps, and the rate
        // line lists exactly 16 bytes ending in 04, which the rate test later finds at index 15.
        WriteWorld(std::string(kAdapterSection) +
                   "[Network:a]\nSsid=ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789\nBssid=02:00:00:00:00:01\n"
                   "Rates=82 84 8B 96 0C 12 18 24 30 48 60 6C 01 02 03 04\n");
        // An ASSERT failing inside SetUp ends SetUp with a fatal failure, and gtest then skips the
        // test body.
        ASSERT_TRUE(BindFirstAdapter(adapter_));
    }
    CWrapNetAdapter adapter_;
};

TEST_F(BoundsTest, TextsAreCutToTheBufferAndTerminated) {
    // The description is 27 characters long. For each capacity the output must be its first
    // capacity-1 characters plus a terminator: capacity 1 gives an empty string, 6 gives five
    // characters, and 20 gives 19 characters.
    for (DWORD capacity : {1u, 6u, 16u, 20u}) {
        char buffer[40];
        // The '#' fill makes any byte written at or past the capacity show up in the check below.
        memset(buffer, '#', sizeof buffer);
        ASSERT_EQ(adapter_.GetVendorDescription(buffer, capacity), 0);
        EXPECT_EQ(std::string(buffer), std::string("ZARVO Wireless Test Adapter").substr(0, capacity - 1));
        // Bytes from index capacity onward must still hold '#', because the terminator goes at
        // capacity-1 and never further.
        for (size_t i = capacity; i < sizeof buffer; ++i) ASSERT_EQ(buffer[i], '#') << "capacity " << capacity;
    }
    char untouched = '#';
    // A capacity of zero leaves no room even for the terminator, so the call must fail without
    // writing the one byte it was given.
    EXPECT_NE(adapter_.GetVendorDescription(&untouched, 0), 0);
    EXPECT_EQ(untouched, '#');
}

TEST_F(BoundsTest, ScannedSsidsAreKeptToThirtyTwoBytesAndRatesToSixteen) {
    CWrapAutoAssociate association;
    int attached = 0, fetched = 0;
    ASSERT_EQ(association.AttachToNetAdapter(&adapter_, &attached), 0);
    // Fetching the scan list copies the world's network into the association, and the 36-character
    // SSID is kept only as its first 32 bytes.
    ASSERT_EQ(association.GetDriverScanList(&fetched), 0);
    char ssid[260];
    ASSERT_EQ(association.GetSSID(ssid, sizeof ssid), 0);
    EXPECT_EQ(std::string(ssid), "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    BYTE rates[20];
    memset(rates, 0xEE, sizeof rates);
    // The capacity of 16 matches the world's 16 rates, so all of them are written and byte 16
    // keeps the 0xEE fill.
    ASSERT_EQ(association.GetSupportedRates(rates, 16), 0);
    EXPECT_EQ(rates[15], 0x04);
    EXPECT_EQ(rates[16], 0xEE);
    BYTE mac[6] = {9, 9, 9, 9, 9, 9};
    // A 4-byte buffer is smaller than a 6-byte address. The call refuses instead of writing part
    // of it, so mac[0] stays 9.
    EXPECT_NE(association.GetMacAddress(mac, 4), 0);
    EXPECT_EQ(mac[0], 9);
}

// Each setter accepts its longest allowed value and refuses one byte more: 32 SSID bytes, 26 hex
// WEP digits, 64 PSK characters, and 259 characters for server and password, which fit a 260-byte
// buffer with its terminator.
TEST_F(BoundsTest, SettersRefuseWhatTheStoreDoesNotKeep) {
    CWrapProfiles profiles;
    CWrapProfile profile;
    ASSERT_EQ(profiles.Add("bounds", &profile), 0);
    const std::string ssid32(32, 's'), key26(26, 'a'), psk64(64, 'p'), text259(259, 't');
    struct Case {
        const char* what;
        std::function<TARNU_STATUS(const char*)> set;
        std::string longest;
    } cases[] = {
        {"SSID", [&](const char* t) { return profile.SetSSID(t); }, ssid32},
        {"WEP key", [&](const char* t) { int d; return profile.SetWEPKey(0, t, WEP_KEY_HEX_26, 1, &d); }, key26},
        {"PSK", [&](const char* t) { return profile.SetWPAPSK(t); }, psk64},
        {"server", [&](const char* t) { return profile.SetServerName(t); }, text259},
        {"password", [&](const char* t) { return profile.SetPassword(t); }, text259},
    };
    for (const auto& c : cases) {
        // The longest value must succeed, and the value one byte longer must fail.
        EXPECT_EQ(c.set(c.longest.c_str()), 0) << c.what;
        EXPECT_NE(c.set((c.longest + "x").c_str()), 0) << c.what;
    }
    // Reading the SSID back shows that the refused 33-byte SSID did not replace the accepted
    // 32-byte one.
    char ssid[260] = "";
    ASSERT_EQ(profile.GetSSID(ssid, sizeof ssid), 0);
    EXPECT_EQ(std::string(ssid), ssid32);

    CWrapAutoAssociate association;
    int attached = 0;
    ASSERT_EQ(association.AttachToNetAdapter(&adapter_, &attached), 0);
    // The preferred list refuses an SSID one byte past the same 32-byte limit.
    EXPECT_NE(association.AddPreferredItem((ssid32 + "x").c_str(), 0), 0);
}

class FaultTest : public WorldFixture {};

TEST_F(FaultTest, AFaultNamedInTheScenarioAnswersItsStatusOnItsCall) {
    // "status@2" makes only the second call of the named method answer with that status. A status
    // without "@" is answered on the first call, as Count shows below.
    WriteWorld(std::string(kAdapterSection) +
               "[Faults]\n"
               "CWrapDriverInterface::GetAdapterState=0x80004005@2\n"
               "CWrapNetAdapters::Count=0x8007000E\n");
    CWrapNetAdapter adapter;
    ASSERT_TRUE(BindFirstAdapter(adapter));
    CWrapDriverInterface driver;
    ASSERT_EQ(driver.Attach(&adapter), 0);
    // The first and third calls succeed and write state 5. The second returns the injected status
    // and leaves the output at -1.
    const TARNU_STATUS expected[] = {0, static_cast<TARNU_STATUS>(0x80004005), 0};
    for (TARNU_STATUS status : expected) {
        int state = -1;
        EXPECT_EQ(driver.GetAdapterState(&state), status);
        EXPECT_EQ(state, status == 0 ? 5 : -1);
    }
    CWrapNetAdapters adapters;
    int count = -1;
    EXPECT_EQ(adapters.Count(&count), static_cast<TARNU_STATUS>(0x8007000E));
    // The injected status is returned before anything is written, so count keeps its -1.
    EXPECT_EQ(count, -1);
}

TEST_F(FaultTest, AnInjectedThrowRaisesTheLibrarysException) {
    // "throw" in place of a status makes the named method raise TarnuApiException instead of
    // returning a status.
    WriteWorld(std::string(kAdapterSection) + "[Faults]\nCWrapDriverInterface::GetGenMediaConnectStatus=throw\n");
    CWrapNetAdapter adapter;
    ASSERT_TRUE(BindFirstAdapter(adapter));
    CWrapDriverInterface driver;
    ASSERT_EQ(driver.Attach(&adapter), 0);
    int status = -1;
    EXPECT_THROW(driver.GetGenMediaConnectStatus(&status), TarnuApiException);
    // The throw comes before the output is written, so status keeps its -1.
    EXPECT_EQ(status, -1);
    // The library is still usable after the throw.
    int state = -1;
    EXPECT_EQ(driver.GetAdapterState(&state), 0);
}

}  // namespace
