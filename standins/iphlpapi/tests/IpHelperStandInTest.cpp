// The card utility's address lookup over the IP Helper stand-in: the demo world's
// adapter has an address, an adapter the world gives none has not.
#include <gtest/gtest.h>

#include <TestSupport.h>

#include "IpAddressLookup.h"

namespace {

const unsigned char kDemoAdapterMac[kMacAddressLength] = {0x00, 0xa0, 0xc9, 0x12, 0x34, 0x56};

class IpHelperStandIn : public ::testing::Test {
protected:
    void SetUp() override {
        // Under its own name Wine would load its own library in place of the stand-in.
        ASSERT_TRUE(folder_.CopyIn(zwtest::ExeDirectory() + "\\iphlpapi-standin\\iphlpapi.dll", "IpHelperStandIn.dll"));
        library_ = LoadLibraryA((folder_ / "IpHelperStandIn.dll").c_str());
        ASSERT_NE(library_, nullptr);
        IpHelperEntryPoints entryPoints;
        entryPoints.getAdaptersInfo = reinterpret_cast<decltype(entryPoints.getAdaptersInfo)>(
            reinterpret_cast<void*>(GetProcAddress(library_, "GetAdaptersInfo")));
        ASSERT_NE(entryPoints.getAdaptersInfo, nullptr);
        SetIpHelperEntryPoints(entryPoints);
    }

    void TearDown() override {
        SetIpHelperEntryPoints({});
        if (library_) FreeLibrary(library_);
        SetEnvironmentVariableA("TARNUAPI_WORLD", nullptr);
    }

    void UseWorld(const std::string& path) { SetEnvironmentVariableA("TARNUAPI_WORLD", path.c_str()); }

    zwtest::TempDir folder_;
    HMODULE library_ = nullptr;
};

// The demo world gives its adapter an address from the gateway; the default world gives none.
TEST_F(IpHelperStandIn, AdapterHasTheAddressItsWorldGivesIt) {
    struct Case {
        const char* world;
        bool found;
        const char* ip;
        const char* mask;
    };
    for (const Case& c : {Case{"TarnuDemoWorld.ini", true, "192.168.1.23", "255.255.255.0"},
                          Case{"TarnuWorld.ini", false, "0.0.0.0", "0.0.0.0"}}) {
        SCOPED_TRACE(c.world);
        UseWorld(zwtest::ExeDirectory() + "\\" + c.world);
        std::string ip, mask;
        int dhcpBroadcast = 7;
        EXPECT_EQ(GetAdapterIpAddress(kDemoAdapterMac, ip, mask, dhcpBroadcast), c.found);
        EXPECT_EQ(ip, c.ip);
        EXPECT_EQ(mask, c.mask);
        if (c.found) {
            EXPECT_EQ(dhcpBroadcast, 0);
        }
    }
}

}  // namespace
