// Finding the configured adapters in the registry of one Windows family (this
// program runs under the version it pins) and listing them on the Uninstall page.
#include <ModalDriver.h>
#include <PinnedVersion.h>
#include <TestSupport.h>
#include <gtest/gtest.h>

#include <commctrl.h>

#include "DeviceDiscovery.h"
#include "UninstallApp.h"
#include "UninstallerResourceIds.h"
#include "WindowsFamily.h"
#include "pages/UninstallPage.h"

namespace {

// One row per pinned Windows version: the family CurrentWindowsFamily should report and the HKLM
// key under which the fixture writes its adapters.
struct FamilyExpectation {
    const char* version;
    WindowsFamily family;
    const char* classKey;
};

// win95 expects WindowsFamilyUnknown yet uses the same Services\Class\Net key as 98 and Me. 2000
// and XP share one Control\Class key, and NT4 has a key of its own.
constexpr FamilyExpectation kFamilies[] = {
    {"win98", WindowsFamilyWin98, "System\\CurrentControlSet\\Services\\Class\\Net"},
    {"winme", WindowsFamilyWinMe, "System\\CurrentControlSet\\Services\\Class\\Net"},
    {"win95", WindowsFamilyUnknown, "System\\CurrentControlSet\\Services\\Class\\Net"},
    {"win2k", WindowsFamilyWin2K,
     "System\\CurrentControlSet\\Control\\Class\\{4D36E972-E325-11CE-BFC1-08002BE10318}"},
    {"winxp", WindowsFamilyWinXP,
     "System\\CurrentControlSet\\Control\\Class\\{4D36E972-E325-11CE-BFC1-08002BE10318}"},
    {"nt40", WindowsFamilyNT4, "Software\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards"},
};

// Linear search by the pinned version string. A version with no row throws logic_error, so every
// test fails instead of running without a class key.
const FamilyExpectation& Expected() {
    for (const FamilyExpectation& f : kFamilies)
        if (std::string(f.version) == zwtest::kPinnedWindowsVersion) return f;
    throw std::logic_error(std::string("no expectation for ") + zwtest::kPinnedWindowsVersion);
}

// True only for the Win98 and WinMe rows. win95 counts as not 9x here even though it shares their
// class key.
bool Is9x() {
    return Expected().family == WindowsFamilyWin98 || Expected().family == WindowsFamilyWinMe;
}

// One sub-key to create. A null description or infPath leaves that value out, while an empty
// string writes an empty value (ZW09's description, ZW06's InfPath).
struct Adapter {
    const char* subkey;
    const char* matchingId;
    const char* description;  // null: no DriverDesc value
    const char* infPath;      // null: no InfPath value
};

// In the registry's order (sub-keys are enumerated sorted by name).
constexpr Adapter kAdapters[] = {
    {"ZW01", "pci\\ven_17fe&dev_2220&subsys_00011a5b", "Zarvo 802.11g Wireless PC Card", "Oem3.INF"},
    {"ZW02", "pci\\ven_8086&dev_1229", "Bystander Fast Ethernet", "net8255x.inf"},
    {"ZW03", "USB\\VID_17FE&PID_0001", "Zarvo 802.11g USB Adapter", "..\\..\\x"},
    {"ZW04", "pcmcia\\zarvo-card", nullptr, "oem4.inf"},
    {"ZW05", "usb\\vid_17fe&pid_0002", "Zarvo USB Adapter 2", "C:\\x"},
    {"ZW06", "usb\\vid_17fe&pid_0003", "Zarvo USB Adapter 3", ""},
    {"ZW07", "root\\pci\\ven_aaaa", "Root Adapter", "root.inf"},
    {"ZW08", "pcmcia\\zarvo-card2", "Later Card", "oem8.inf"},
    {"ZW09", "usb\\vid_17fe&pid_0004", "", "oem9.inf"},
};

// Each test starts with all nine adapters under the family's class key and a fresh TempDir as the
// program's start folder. Only the sub-keys are removed afterwards.
class DiscoveryTest : public testing::Test {
protected:
    // classKey has to be set before the loop because every sub-key path is built from it.
    void SetUp() override {
        classKey = Expected().classKey;
        for (const Adapter& a : kAdapters) {
            const std::string key = classKey + "\\" + a.subkey;
            // A failed write ends SetUp here, leaving later adapters unwritten, and gtest then
            // skips the test body. The optional values' writes are not checked.
            ASSERT_TRUE(zwtest::WriteRegString(HKEY_LOCAL_MACHINE, key, "MatchingDeviceId", a.matchingId));
            if (a.description) zwtest::WriteRegString(HKEY_LOCAL_MACHINE, key, "DriverDesc", a.description);
            if (a.infPath) zwtest::WriteRegString(HKEY_LOCAL_MACHINE, key, "InfPath", a.infPath);
        }
        UninstallApp().m_startFolder = folder.Path();
        UninstallApp().m_languageFile = folder / "ZarvoEN.txt";
    }
    // Only the nine sub-keys are deleted, never classKey itself.
    void TearDown() override {
        for (const Adapter& a : kAdapters) zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, classKey + "\\" + a.subkey);
    }

    // The caller's lines follow a [Device List] header. Each test that opens the page writes this
    // file first.
    void WriteConfig(const std::string& deviceList) {
        ASSERT_TRUE(folder.WriteFile("Config.ini", "[Device List]\r\n" + deviceList));
    }

    // Opens the page as the user would and reads its list before cancelling it.
    std::vector<std::string> OpenAndReadRows(CUninstallPage& page) {
        // Filled from inside the driver's step, which runs while DoModal is still blocked, so the
        // vector is complete when DoModal returns.
        std::vector<std::string> rows;
        zwtest::ModalDriver driver;
        driver.Then([&](zwtest::ModalWindow& w) {
            HWND list = GetDlgItem(w.Handle(), IDC_UNINSTALL_LIST);
            // Only column 0 is read, into a 256-byte buffer, so longer text comes back cut short.
            for (int i = 0; i < ListView_GetItemCount(list); ++i) {
                char text[256] = "";
                ListView_GetItemText(list, i, 0, text, sizeof text);
                rows.push_back(text);
            }
            w.Press(IDCANCEL);
        });
        EXPECT_EQ(page.DoModal(), IDCANCEL);
        // Fails if the step never ran (the page did not appear) or if another window, such as a
        // message box, showed up.
        EXPECT_TRUE(driver.AllStepsRun());
        EXPECT_EQ(driver.UnexpectedWindows(), 0);
        return rows;
    }

    // The buffer starts empty, so a failed GetWindowsDirectoryA yields "" rather than garbage.
    std::string WindowsFolder() const {
        char folderName[MAX_PATH] = "";
        GetWindowsDirectoryA(folderName, MAX_PATH);
        return folderName;
    }

    std::string classKey;
    zwtest::TempDir folder;
};

TEST_F(DiscoveryTest, FamilyOfTheRunningWindows) {
    EXPECT_EQ(CurrentWindowsFamily(), Expected().family);
    EXPECT_EQ(IsWindows9x(), Is9x());
}

// Ids are matched as case-insensitive prefixes from the start of MatchingDeviceId. PCI\VEN_AAAA
// misses ZW07's root\pci\ven_aaaa, and a bare VEN_17FE misses every adapter. An id longer than the
// stored one misses. Sub-keys are searched in name order, so PCMCIA\ZARVO stops at ZW04 with no
// description before reaching ZW08. The InfPath comes back with its case kept.
TEST_F(DiscoveryTest, FindDeviceByPrefixInTheFamilysClassKey) {
    struct Row {
        const char* id;
        bool found;
        const char* description;
        const char* infName;
    } rows[] = {
        {"PCI\\VEN_17FE", true, "Zarvo 802.11g Wireless PC Card", "Oem3.INF"},
        {"pci\\Ven_17fe&DEV_2220", true, "Zarvo 802.11g Wireless PC Card", "Oem3.INF"},
        {"PCI\\VEN_AAAA", false, "", ""},  // only after other text in ZW07
        {"VEN_17FE", false, "", ""},
        {"", false, "", ""},
        {"PCI\\VEN_17FE&DEV_2220&SUBSYS_00011A5B&REV_01", false, "", ""},  // longer than the adapter's id
        // The first matching sub-key decides, even without a description.
        {"PCMCIA\\ZARVO", true, "", "oem4.inf"},
        {"PCMCIA\\ZARVO-CARD2", true, "Later Card", "oem8.inf"},
    };
    for (const Row& row : rows) {
        // Preloading "stale" shows FindDevice writes both outputs on every call and clears them to
        // "" on a miss.
        std::string description = "stale", infName = "stale";
        EXPECT_EQ(FindDevice(row.id, description, infName), row.found) << row.id;
        EXPECT_EQ(description, row.description) << row.id;
        EXPECT_EQ(infName, row.infName) << row.id;
    }
}

// Count=10 means ID1 to ID10 are read; ID7 is absent and ID11 is ignored. ID3 and ID5 repeat
// earlier ids in another case and are skipped. ID4 and ID10 are found but have no or an empty
// description, so they add no row. ID9 is a different prefix of ZW01, so the PC Card is listed
// twice. Rows follow id order, and hardwareId keeps the config's spelling.
TEST_F(DiscoveryTest, UninstallPageListsConfiguredAdaptersInIdOrder) {
    WriteConfig(
        "DeviceID Count=10\r\n"
        "ID1=USB\\VID_17FE&PID_0001\r\n"   // hostile InfPath
        "ID2=pci\\ven_17fe\r\n"
        "ID3=PCI\\VEN_17FE\r\n"            // the same id in another case: listed once
        "ID4=PCMCIA\\ZARVO\r\n"            // found, no description: no row
        "ID5=pcmcia\\zarvo\r\n"            // its duplicate stays skipped
        "ID6=USB\\VID_17FE&PID_0002\r\n"   // InfPath C:\x
        "ID8=USB\\VID_17FE&PID_0003\r\n"   // no ID7; empty InfPath
        "ID9=PCI\\VEN_17FE&DEV_2220\r\n"   // a second prefix of the PC Card
        "ID10=USB\\VID_17FE&PID_0004\r\n"  // empty description
        "ID11=PCI\\VEN_8086\r\n");         // beyond the count: the bystander stays off the list
    CUninstallPage page;
    const std::vector<std::string> rows = OpenAndReadRows(page);

    const std::vector<std::string> expectedRows = {"Zarvo 802.11g USB Adapter", "Zarvo 802.11g Wireless PC Card",
                                                   "Zarvo USB Adapter 2", "Zarvo USB Adapter 3",
                                                   "Zarvo 802.11g Wireless PC Card"};
    EXPECT_EQ(rows, expectedRows);
    ASSERT_EQ(page.m_devices.size(), expectedRows.size());
    const char* ids[] = {"USB\\VID_17FE&PID_0001", "PCI\\VEN_17FE", "USB\\VID_17FE&PID_0002",
                         "USB\\VID_17FE&PID_0003", "PCI\\VEN_17FE&DEV_2220"};
    // The InfPaths "..\..\x", "C:\x" and "" all give an empty infName. Oem3.INF is stored
    // lower-cased as oem3.inf.
    const char* infNames[] = {"", "oem3.inf", "", "", "oem3.inf"};
    for (size_t i = 0; i < page.m_devices.size(); ++i) {
        EXPECT_EQ(page.m_devices[i].hardwareId, ids[i]) << i;
        EXPECT_EQ(page.m_devices[i].description, expectedRows[i]) << i;
        EXPECT_EQ(page.m_devices[i].infName, infNames[i]) << i;
    }

    // Windows 9x notes one Inf\Other path per listed adapter; hostile and empty
    // InfPath values add none.
    const std::string other = WindowsFolder() + "\\Inf\\Other\\";
    if (Is9x()) {
        EXPECT_EQ(page.m_infFiles, (std::vector<std::string>{other + "oem3.inf", other + "oem3.inf"}));
    } else {
        for (const std::string& name : page.m_infFiles) EXPECT_EQ(name.find("\\Inf\\Other\\"), std::string::npos);
    }
}

// The same page object is opened twice. The second opening's rows and m_devices hold only what the
// new Config.ini finds; PCI\VEN_1234 matches no adapter.
TEST_F(DiscoveryTest, EachOpeningListsOnlyWhatItFinds) {
    WriteConfig("DeviceID Count=1\r\nID1=USB\\VID_17FE&PID_0002\r\n");
    CUninstallPage page;
    EXPECT_EQ(OpenAndReadRows(page), std::vector<std::string>{"Zarvo USB Adapter 2"});
    WriteConfig("DeviceID Count=2\r\nID1=PCI\\VEN_1234\r\nID2=USB\\VID_17FE&PID_0003\r\n");
    EXPECT_EQ(OpenAndReadRows(page), std::vector<std::string>{"Zarvo USB Adapter 3"});
    ASSERT_EQ(page.m_devices.size(), 1u);
    EXPECT_EQ(page.m_devices[0].hardwareId, "USB\\VID_17FE&PID_0003");
    if (Is9x()) {
        EXPECT_TRUE(page.m_infFiles.empty());
    }
}

// An empty Config.ini, a non-numeric count and a negative count each give no rows and no devices.
// A fresh page is used for each one.
TEST_F(DiscoveryTest, NoCountOrNoConfigListsNothing) {
    for (const char* config : {"", "DeviceID Count=x3\r\nID1=PCI\\VEN_17FE\r\n", "DeviceID Count=-1\r\n"}) {
        WriteConfig(config);
        CUninstallPage page;
        EXPECT_TRUE(OpenAndReadRows(page).empty()) << config;
        EXPECT_TRUE(page.m_devices.empty());
    }
}

// Deleting the whole class key leaves FindDevice nothing to search. TearDown's later deletes then
// find their sub-keys already gone.
TEST_F(DiscoveryTest, MissingClassKeyFindsNothing) {
    if (!Is9x() && Expected().family != WindowsFamilyUnknown) GTEST_SKIP() << "Wine's own class key stays";
    zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, classKey);
    std::string description, infName;
    EXPECT_FALSE(FindDevice("PCI\\VEN_17FE", description, infName));
}

}  // namespace
