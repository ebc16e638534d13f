// A world file that loses an adapter: the change is broadcast and the adapter's
// objects answer failure.
#include <dbt.h>

#include <string>

#include "TestWindow.h"
#include "WorldFixture.h"

namespace {

// A second adapter with one network. Written alone, it makes a world that has lost {TEST-ADAPTER}.
const char kSecondAdapter[] =
    "[Adapter:{SECOND}]\nVendorDescription=Other Maker\nMac=00:11:22:33:44:55\n"
    "[Network:a]\nSsid=Alpha\nBssid=02:00:00:00:00:01\n";

class WorldChangeTest : public WorldFixture {};

TEST_F(WorldChangeTest, ARemovedAdapterIsBroadcastAndItsObjectsFail) {
    int deviceChanges = 0;
    // Counts only DBT_DEVNODES_CHANGED device changes. It returns false so that every message
    // still reaches DefWindowProcA.
    TestWindow window([&](UINT message, WPARAM wParam, LPARAM) {
        if (message == WM_DEVICECHANGE && wParam == DBT_DEVNODES_CHANGED) ++deviceChanges;
        return false;
    });
    ASSERT_NE(window.hwnd(), nullptr);

    WriteWorld(std::string(kAdapterSection) + kSecondAdapter);
    // Drains the broadcasts caused by the first world before the counter is reset, so only the
    // removal is counted.
    zwtest::PumpMessages(100);
    deviceChanges = 0;
    CWrapNetAdapter adapter;
    ASSERT_TRUE(BindFirstAdapter(adapter));
    CWrapDriverInterface driver;
    ASSERT_EQ(driver.Attach(&adapter), 0);
    CWrapAutoAssociate association;
    int attached = 0;
    ASSERT_EQ(association.AttachToNetAdapter(&adapter, &attached), 0);
    CWrapNetAdapters before;
    int count = 0;
    ASSERT_EQ(before.Count(&count), 0);
    // Both adapters exist, one from kAdapterSection and one from kSecondAdapter.
    EXPECT_EQ(count, 2);

    // Rewriting the world without kAdapterSection removes the first adapter, and the test expects
    // that removal to be broadcast.
    WriteWorld(kSecondAdapter);
    ASSERT_TRUE(WaitUntil([&] { return deviceChanges > 0; }));

    char text[260] = "untouched";
    int state = -1, items = -1;
    // The adapter, driver and association objects bound to the removed adapter all fail and leave
    // their outputs untouched.
    EXPECT_NE(adapter.GetVendorDescription(text, sizeof text), 0);
    EXPECT_STREQ(text, "untouched");
    EXPECT_NE(driver.GetAdapterState(&state), 0);
    EXPECT_EQ(state, -1);
    EXPECT_NE(association.GetNumberOfItems(&items), 0);
    EXPECT_EQ(items, -1);

    // An old list still names the adapter; a refreshed one does not.
    CWrapNetAdapter again;
    // The list taken earlier still has the removed adapter at index 0, so binding it fails until
    // Refresh reads the new world.
    EXPECT_NE(before.Item(0, &again), 0);
    ASSERT_EQ(before.Refresh(), 0);
    ASSERT_EQ(before.Count(&count), 0);
    EXPECT_EQ(count, 1);
    ASSERT_EQ(before.Item(0, &again), 0);
    ASSERT_EQ(again.GetVendorDescription(text, sizeof text), 0);
    EXPECT_STREQ(text, "Other Maker");
}

TEST_F(WorldChangeTest, TheVariableIsReadAgainAtEveryCheck) {
    // The fixture points TARNUAPI_WORLD at world.ini. The variable is then moved to other.ini with
    // no call in between, so the next list must come from other.ini.
    WriteWorld(kAdapterSection);
    zwtest::TempDir other;
    ASSERT_TRUE(other.WriteFile("other.ini", kSecondAdapter));
    SetEnvironmentVariableA("TARNUAPI_WORLD", (other / "other.ini").c_str());
    CWrapNetAdapters adapters;
    CWrapNetAdapter adapter;
    ASSERT_EQ(adapters.Item(0, &adapter), 0);
    char text[260] = "";
    ASSERT_EQ(adapter.GetAdapterID(text, sizeof text), 0);
    EXPECT_STREQ(text, "{SECOND}");
}

}  // namespace
