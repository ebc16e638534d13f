// Whole runs of ZarvoUninstall on a prepared computer per Windows family: the
// listed adapters go with their driver and INF files, nothing else does.
#include <gtest/gtest.h>

#include "UninstallCase.h"
#include "UninstallerDriver.h"
#include "UninstallerResourceIds.h"

namespace uninstallertest {
namespace {

// Call(PciCard(), "removed 1 answers 1") gives DelDevice("PCI\VEN_17FE&DEV_2220", -1, 1, 1)
// removed 1 answers 1.
std::string Call(const Adapter& adapter, const char* behaviour) {
    return "DelDevice(\"" + adapter.configuredId + "\", -1, 1, 1) " + behaviour;
}

class UninstallFlowTest : public ::testing::TestWithParam<FamilyLayout> {};

TEST_P(UninstallFlowTest, RemovesTheListedAdaptersWithTheirFilesAndNothingElse) {
    UninstallCase computer(GetParam());
    // The other maker's adapter comes first, and the PCI card's driver file is read-only.
    computer.AddAdapter(Bystander());
    computer.AddAdapter(PciCard(), /*readOnlyDriverFile=*/true);
    computer.AddAdapter(UsbAdapter());
    // "PCI\VEN_0000" matches no adapter: it adds no list row and no call.
    computer.WriteConfig({PciCard().configuredId, "PCI\\VEN_0000", UsbAdapter().configuredId});

    UninstallerRun run;
    ASSERT_TRUE(run.Start(computer.Folder()));
    HWND start = run.WaitFor(Page::Start);
    ASSERT_TRUE(start);
    SaveShot(std::string("start-") + GetParam().version, start);
    Press(start, IDOK);

    HWND uninstall = run.WaitFor(Page::Uninstall);
    ASSERT_TRUE(uninstall);
    const std::vector<std::string> listed{PciCard().description, UsbAdapter().description};
    EXPECT_EQ(run.ListRows(Control(uninstall, IDC_UNINSTALL_LIST)), listed);
    SaveShot(std::string("uninstall-") + GetParam().version, uninstall);
    Press(uninstall, IDOK);

    HWND wait = run.WaitFor(Page::Wait);
    // The wait page is not required here, but SeenPages below still expects it.
    if (wait) SaveShot(std::string("wait-") + GetParam().version, wait);
    HWND complete = run.WaitFor(Page::Complete);
    ASSERT_TRUE(complete);
    EXPECT_EQ(run.ListRows(Control(complete, IDC_COMPLETE_LIST)), listed);
    SaveShot(std::string("complete-") + GetParam().version, complete);
    Press(complete, IDOK);

    DWORD exitCode = 1;
    ASSERT_TRUE(run.WaitForExit(zwtest::kHungProgramMs, &exitCode));
    EXPECT_EQ(exitCode, 0u);
    EXPECT_EQ(run.SeenPages(), (std::vector<std::string>{"start", "uninstall", "wait", "complete"}));

    // Exactly two calls, in Config.ini order; none for the bystander or the unmatched id.
    EXPECT_EQ(computer.RemovalCalls(),
              (std::vector<std::string>{Call(PciCard(), "removed 1 answers 1"),
                                        Call(UsbAdapter(), "removed 1 answers 1")}));
    for (const Adapter& removed : {PciCard(), UsbAdapter()}) {
        EXPECT_FALSE(computer.InRegistry(removed)) << removed.description;
        // For the PCI card this includes the read-only driver file.
        EXPECT_FALSE(computer.DriverFileExists(removed)) << removed.description;
        EXPECT_FALSE(computer.InfFileExists(removed)) << removed.description;
    }
    EXPECT_TRUE(computer.InRegistry(Bystander()));
    EXPECT_TRUE(computer.DriverFileExists(Bystander()));
    EXPECT_TRUE(computer.InfFileExists(Bystander()));
}

// Runs once for each of the six families.
INSTANTIATE_TEST_SUITE_P(Families, UninstallFlowTest, ::testing::ValuesIn(AllFamilies()),
                         [](const ::testing::TestParamInfo<FamilyLayout>& info) {
                             return std::string(info.param.version);
                         });

}  // namespace
}  // namespace uninstallertest
