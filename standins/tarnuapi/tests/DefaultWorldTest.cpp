// The world beside the DLL that `make run` and simple tests use, and registration
// through regsvr32.
#include <algorithm>
#include <string>
#include <vector>

#include "WorldFixture.h"

namespace {

class DefaultWorldTest : public WorldFixture {};

TEST_F(DefaultWorldTest, OneBrandAdapterAndFourNetworksPlusTheMarker) {
    // Clearing TARNUAPI_WORLD makes the library use its default world instead of a scenario file.
    SetEnvironmentVariableA("TARNUAPI_WORLD", nullptr);
    CWrapNetAdapters adapters;
    int count = 0;
    ASSERT_EQ(adapters.Count(&count), 0);
    ASSERT_EQ(count, 1);
    CWrapNetAdapter adapter;
    ASSERT_EQ(adapters.Item(0, &adapter), 0);
    char vendor[128] = "";
    ASSERT_EQ(adapter.GetVendorDescription(vendor, sizeof vendor), 0);
    EXPECT_NE(std::string(vendor).find("ZARVO"), std::string::npos);

    CWrapAutoAssociate association;
    int attached = 0, fetched = 0, items = 0;
    ASSERT_EQ(association.AttachToNetAdapter(&adapter, &attached), 0);
    ASSERT_EQ(association.GetDriverScanList(&fetched), 0);
    ASSERT_EQ(association.GetNumberOfItems(&items), 0);
    std::vector<std::string> ssids;
    int privateNetworks = 0, vendorElements = 0;
    ASSERT_EQ(association.GoToBssidListTop(), 0);
    // Each item is read and then the walk advances. Read statuses are ignored, so a field that
    // fails to read is counted with its initial value.
    for (int i = 0; i < items; ++i) {
        char ssid[260] = "";
        int privacy = 0, more = 0;
        association.GetSSID(ssid, sizeof ssid);
        association.GetPrivacy(&privacy);
        ssids.push_back(ssid);
        privateNetworks += privacy;
        short id = -1;
        // Only items whose first information element has id 221 are counted. The element walk
        // starts again at each item.
        if (association.GetIEVRElementId(&id) == 0 && id == 221) ++vendorElements;
        association.NextListItem(&more);
    }
    // Four networks plus the marker item give five items. Two of them are private, and two start
    // with element 221.
    EXPECT_EQ(items, 5);
    EXPECT_EQ(privateNetworks, 2);
    EXPECT_EQ(vendorElements, 2);
    // The marker SSID must appear exactly as written.
    EXPECT_NE(std::find(ssids.begin(), ssids.end(), "@@@&%$%%$$%$%$%&%$&%%*&%%*%&$*&"), ssids.end());
}

TEST_F(DefaultWorldTest, RegistrationThroughRegsvr32LetsAssociationObjectsAttach) {
    // RegistrationRequired=1 makes attaching fail until the DLL has been registered.
    WriteWorld(std::string(kAdapterSection) + "[World]\nRegistrationRequired=1\n");
    CWrapNetAdapter adapter;
    ASSERT_TRUE(BindFirstAdapter(adapter));
    CWrapAutoAssociate association;
    int attached = 0;
    // The refusal also leaves the attached flag at 0.
    EXPECT_NE(association.AttachToNetAdapter(&adapter, &attached), 0);
    EXPECT_EQ(attached, 0);

    char system[MAX_PATH] = "";
    GetSystemDirectoryA(system, MAX_PATH);
    // Each path is quoted so that spaces survive, and /s keeps regsvr32 from showing a message
    // box.
    const std::string command = zwtest::QuoteArgument(std::string(system) + "\\regsvr32.exe") + " /s " +
                                zwtest::QuoteArgument(zwtest::ExeDirectory() + "\\TarnuApi.dll");
    const auto result = zwtest::RunProgram(command);
    // finished is checked before the exit code, which is only meaningful once the program has
    // ended.
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, 0u);
    // The same object that was refused before registration now attaches.
    EXPECT_EQ(association.AttachToNetAdapter(&adapter, &attached), 0);
    EXPECT_EQ(attached, 1);
}

}  // namespace
