#include "ScanResultTable.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "StandInWorld.h"
#include "TestSupport.h"

namespace {

// Every scenario starts with this head. The journal file named here is the one JournalCalls reads,
// and ScanAndRebuild appends its networks after the head.
const char kWorldHead[] =
    "[World]\nJournal=journal.txt\nScanDelayMs=10\nStoreKey=SOFTWARE\\TarnuApi\\ModelScanTest\n"
    "[Adapter:ZV1]\nVendorDescription=ZARVO Wireless Adapter\nMac=00:0a:bc:00:00:01\n";

// A WPA element with TKIP and a pre-shared key, as id 221 with its length.
const char kWpaPskElement[] =
    "DD 18 00 50 F2 01 01 00 00 50 F2 02 01 00 00 50 F2 02 01 00 00 50 F2 02 00 00";
// A vendor element of the same OUI that is not WPA (type 2).
const char kOtherVendorElement[] = "DD 07 00 50 F2 02 01 01 00";

// Puts the low two bytes of n in the fourth and fifth octets, so values from 0 to 65535 give
// distinct BSSIDs; 300 gives 00:0A:BC:01:2C:77. The 18-byte buffer holds the 17 characters and the
// terminator.
std::string Bssid(int n) {
    char text[18];
    std::snprintf(text, sizeof text, "00:0A:BC:%02X:%02X:77", (n >> 8) & 0xFF, n & 0xFF);
    return text;
}

class ScanResultTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The world is written before Attach so the library uses this scenario; the table and the
        // cursor then share the adapter's binding.
        world.Write(kWorldHead);
        ASSERT_TRUE(adapter.Attach());
        table.binding = &adapter.binding;
        cursor.Attach(&adapter.binding);
    }

    // A scan of the given networks, then the sheet's rebuild.
    int ScanAndRebuild(const std::string& networks) {
        // Rewriting the whole file replaces the previous networks, so a network left out is absent
        // from the next scan.
        world.Write(kWorldHead + networks);
        EXPECT_TRUE(adapter.ScanAndWait());
        // Rebuild answers the number of entries, which the tests compare with the networks
        // written.
        return table.Rebuild(cursor);
    }

    // Answers null when no entry has the key, which lets a test check that a network is absent.
    const CScanResult* Entry(const std::string& key) {
        auto it = table.GetEntries().find(key);
        return it == table.GetEntries().end() ? nullptr : it->second.get();
    }

    zwtest::TempDir folder;
    StandInWorld world{folder.Path()};
    AttachedAdapter adapter;
    CScanResultTable table;
    CBssidListCursor cursor;
};

}  // namespace

TEST_F(ScanResultTableTest, EntryTakesTheItemsValues) {
    ASSERT_EQ(ScanAndRebuild(NetworkSection("home", "Home", "00:0A:BC:11:22:33",
                                            "Channel=6\nRssi=-55\nSecurity=wep\nMode=adhoc\n"
                                            "Rates=82 84 0B 16\n")),
              1);
    const CScanResult* entry = Entry("00:0a:bc:11:22:33");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->FormatSsid(), "Home");
    EXPECT_EQ(entry->FormatBssid(), "00:0a:bc:11:22:33");
    EXPECT_EQ(entry->frequencyKhz, 2437000);
    EXPECT_EQ(entry->channel, 6);
    EXPECT_EQ(entry->FormatFrequency(), "2.437 GHz (6)");
    EXPECT_EQ(entry->FormatNetworkType(), "IBSS");
    EXPECT_EQ(entry->FormatPrivacy(), "On");
    EXPECT_EQ(entry->rssi, -55);
    EXPECT_EQ(entry->FormatRates(), "1(b), 2(b), 5.5, 11");
    EXPECT_TRUE(entry->seen);
    EXPECT_FALSE(entry->wpa);
}

TEST_F(ScanResultTableTest, DuplicateBssidLaterItemWins) {
    // Both items share one BSSID, so they make one entry, and the second item's SSID, RSSI and
    // channel replace the first's.
    ASSERT_EQ(ScanAndRebuild(NetworkSection("a", "First", "00:0A:BC:00:00:10", "Rssi=-80\nChannel=1\n") +
                             NetworkSection("b", "Second", "00:0A:BC:00:00:10", "Rssi=-40\nChannel=11\n")),
              1);
    const CScanResult* entry = Entry("00:0a:bc:00:00:10");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->FormatSsid(), "Second");
    EXPECT_EQ(entry->rssi, -40);
    EXPECT_EQ(entry->channel, 11);
}

TEST_F(ScanResultTableTest, NetworkThatLeavesRangeDisappears) {
    const std::string stays = NetworkSection("stays", "Stays", "00:0A:BC:00:00:01");
    const std::string leaves = NetworkSection("leaves", "Leaves", "00:0A:BC:00:00:02");
    ASSERT_EQ(ScanAndRebuild(stays + leaves), 2);
    // The second scan leaves out "Leaves", and the rebuild must drop its entry rather than keep
    // the old one.
    EXPECT_EQ(ScanAndRebuild(stays), 1);
    EXPECT_NE(Entry("00:0a:bc:00:00:01"), nullptr);
    EXPECT_EQ(Entry("00:0a:bc:00:00:02"), nullptr);
}

TEST_F(ScanResultTableTest, MarkerSsidNeverBecomesAnEntry) {
    EXPECT_EQ(ScanAndRebuild(NetworkSection("marker", MarkerSsid, "00:0A:BC:00:00:03") +
                             NetworkSection("real", "Real", "00:0A:BC:00:00:04")),
              1);
    EXPECT_EQ(Entry("00:0a:bc:00:00:03"), nullptr);
    EXPECT_NE(Entry("00:0a:bc:00:00:04"), nullptr);
}

TEST_F(ScanResultTableTest, LongSsidsKeepTheirFirst32Bytes) {
    const std::string ssid32(32, 'x');
    const std::string ssid33 = std::string(32, 'y') + "Z";
    // ssid33 is cut to its first 32 bytes and terminated. The short name comes last, so bytes left
    // over from a longer name would show after "Ab".
    ASSERT_EQ(ScanAndRebuild(NetworkSection("32", ssid32, "00:0A:BC:00:00:20") +
                             NetworkSection("33", ssid33, "00:0A:BC:00:00:21") +
                             NetworkSection("short", "Ab", "00:0A:BC:00:00:22")),
              3);
    EXPECT_EQ(Entry("00:0a:bc:00:00:20")->FormatSsid(), ssid32);
    EXPECT_EQ(Entry("00:0a:bc:00:00:21")->FormatSsid(), std::string(32, 'y'));
    EXPECT_EQ(Entry("00:0a:bc:00:00:21")->ssid[32], '\0');
    // Nothing of the longer name read before it is left behind a short one.
    const CScanResult* shortName = Entry("00:0a:bc:00:00:22");
    EXPECT_EQ(shortName->FormatSsid(), "Ab");
    // The ssid buffer is 33 bytes, so the 31 bytes after "Ab" must all be zero.
    EXPECT_EQ(std::string(shortName->ssid + 2, sizeof shortName->ssid - 2), std::string(31, '\0'));
}

TEST_F(ScanResultTableTest, FrequencyOutsideTheChannelTable) {
    // 2450000 lies between the table's channels, so the entry keeps the frequency and gets channel
    // 0.
    ASSERT_EQ(ScanAndRebuild(NetworkSection("odd", "Odd", "00:0A:BC:00:00:30", "FrequencyKhz=2450000\n")), 1);
    EXPECT_EQ(Entry("00:0a:bc:00:00:30")->channel, 0);
    EXPECT_EQ(Entry("00:0a:bc:00:00:30")->FormatFrequency(), "2.450 GHz (0)");
}

TEST_F(ScanResultTableTest, FailedFetchEmptiesTheTable) {
    const std::string networks = NetworkSection("a", "A", "00:0A:BC:00:00:41") +
                                 NetworkSection("b", "B", "00:0A:BC:00:00:42") +
                                 "[Faults]\nCWrapAutoAssociate::GetDriverScanList=0x80004005@2\n";
    // The assertions show the fault line letting the first rebuild fetch both networks and failing
    // the next fetch. The failed rebuild answers 0 and leaves no entries rather than keeping the
    // old ones.
    ASSERT_EQ(ScanAndRebuild(networks), 2);
    EXPECT_TRUE(adapter.ScanAndWait());
    EXPECT_EQ(table.Rebuild(cursor), 0);
    EXPECT_TRUE(table.GetEntries().empty());
}

TEST_F(ScanResultTableTest, WpaFlagsComeFromAParsedElementAndStick) {
    const char kBssid[] = "00:0A:BC:00:00:50";
    // The IEs line puts another element before the WPA one, so the walk must step past it.
    ASSERT_EQ(ScanAndRebuild(NetworkSection("wpa", "Wpa", kBssid,
                                            std::string("Security=wpa-psk\nIEs=00 03 57 70 61 ") + kWpaPskElement + "\n")),
              1);
    const CScanResult* entry = Entry("00:0a:bc:00:00:50");
    EXPECT_TRUE(entry->wpa);
    EXPECT_TRUE(entry->wpaPsk);
    EXPECT_TRUE(entry->tkipCipher);
    EXPECT_FALSE(entry->wep40Cipher);

    // Later reports without a WPA element that parses leave the flags alone.
    const std::string laterReports[] = {
        "",
        std::string("IEs=") + kOtherVendorElement + "\n",
        "IEs=DD 30 00 50 F2 01 01 00 00 50 F2 02 03 00\n",  // cut short inside the pairwise suites
    };
    for (const std::string& report : laterReports) {
        ASSERT_EQ(ScanAndRebuild(NetworkSection("wpa", "Wpa", kBssid, report)), 1) << report;
        entry = Entry("00:0a:bc:00:00:50");
        EXPECT_TRUE(entry->wpa && entry->wpaPsk && entry->tkipCipher) << report;
    }
}

TEST_F(ScanResultTableTest, ForeignVendorElementGivesNoWpa) {
    // Neither vendor element is WPA, so wpa stays false.
    ASSERT_EQ(ScanAndRebuild(NetworkSection("other", "Other", "00:0A:BC:00:00:51",
                                            std::string("IEs=") + kOtherVendorElement + " DD 04 00 10 18 02\n")),
              1);
    EXPECT_FALSE(Entry("00:0a:bc:00:00:51")->wpa);
}

// An element list from the air may be endless; the walk looks at 256 elements at most.
TEST_F(ScanResultTableTest, ElementWalkStopsAfter256Elements) {
    struct Case { int wpaPosition; bool seen; };
    const Case cases[] = {{256, true}, {257, false}};
    for (const Case& c : cases) {
        std::string elements = "IEs=";
        // Each filler is a three-byte element, which puts the WPA element at position wpaPosition.
        // Position 256 is still read; 257 is past the limit.
        for (int i = 1; i < c.wpaPosition; ++i) elements += "01 01 82 ";
        elements += std::string(kWpaPskElement) + "\n";
        ASSERT_EQ(ScanAndRebuild(NetworkSection("many", "Many", "00:0A:BC:00:00:60", elements)), 1);
        EXPECT_EQ(Entry("00:0a:bc:00:00:60")->wpa, c.seen) << "WPA element at " << c.wpaPosition;
        // An empty scan removes the entry, so the WPA flags kept from one case cannot carry into
        // the next.
        ASSERT_EQ(ScanAndRebuild(""), 0);  // a fresh entry for the next case
    }
}

TEST_F(ScanResultTableTest, AtMost256ItemsAreLookedAt) {
    std::string networks;
    for (int i = 0; i < 300; ++i) networks += NetworkSection(std::to_string(i), "Net" + std::to_string(i), Bssid(i));
    // Only the first 256 of the 300 items become entries and count in the cursor. Net280 lies past
    // that cutoff, and FindSsid tells case apart, so "net10" is not found.
    EXPECT_EQ(ScanAndRebuild(networks), 256);
    EXPECT_EQ(cursor.GetCount(), 256);
    EXPECT_TRUE(cursor.FindSsid("Net10"));
    EXPECT_EQ(cursor.GetSsidText(), "Net10");
    EXPECT_FALSE(cursor.FindSsid("Net280"));
    EXPECT_FALSE(cursor.FindSsid("net10"));
}

TEST_F(ScanResultTableTest, StartScanNeedsAdapterAndAssociation) {
    // The first StartScan, with a full binding, must reach the library and be journalled, which
    // gives the count below a base.
    EXPECT_TRUE(table.StartScan());
    const size_t scansBefore = world.JournalCalls("CWrapAutoAssociate::StartDriverScan").size();
    ASSERT_GE(scansBefore, 1u);

    AdapterBinding noAdapter{&adapter.association, nullptr, &adapter.driver};
    AdapterBinding noAssociation{nullptr, &adapter.adapter, &adapter.driver};
    // Without the adapter, without the association, or with no binding at all, nothing may reach
    // the library. Scans fail, rebuilds and fetches give nothing, and neither StartDriverScan nor
    // GetDriverScanList is journalled again.
    AdapterBinding* bindings[] = {&noAdapter, &noAssociation, nullptr};
    for (AdapterBinding* binding : bindings) {
        table.binding = binding;
        cursor.Attach(binding);
        EXPECT_FALSE(table.StartScan());
        EXPECT_EQ(table.Rebuild(cursor), 0);
        EXPECT_EQ(cursor.GetCount(), 0);
        EXPECT_EQ(cursor.FetchScanList(), CBssidListCursor::kFetchFailed);
    }
    EXPECT_EQ(world.JournalCalls("CWrapAutoAssociate::StartDriverScan").size(), scansBefore);
    EXPECT_TRUE(world.JournalCalls("CWrapAutoAssociate::GetDriverScanList").empty());
}

namespace {

DWORD WINAPI LockAndEnd(void* table) {
    // Lock's result is ignored. The thread ends still holding the mutex, so the next caller of
    // Lock meets an abandoned mutex.
    static_cast<CScanResultTable*>(table)->Lock();
    return 0;  // ends holding the mutex: abandoned
}

DWORD WINAPI TryLock(void* table) {
    CScanResultTable& scanTable = *static_cast<CScanResultTable*>(table);
    // Answers 1 only when Lock succeeds, and unlocks at once so the table is free again.
    if (!scanTable.Lock()) return 0;
    scanTable.Unlock();
    return 1;
}

// Runs the function on a thread of its own and answers its exit code, or
// STILL_ACTIVE when it hangs.
DWORD OnOtherThread(LPTHREAD_START_ROUTINE function, CScanResultTable& table) {
    HANDLE thread = CreateThread(nullptr, 0, function, &table, 0, nullptr);
    WaitForSingleObject(thread, zwtest::kHungProgramMs);
    DWORD code = 0;
    GetExitCodeThread(thread, &code);
    // The handle is closed whether or not the thread ended; a hung thread is not stopped.
    CloseHandle(thread);
    return code;
}

}  // namespace

TEST_F(ScanResultTableTest, AnAbandonedMutexIsTakenAndReleasedAgain) {
    // The rebuild and a direct Lock must each accept the abandoned mutex as taken. The release
    // that follows must free it for another thread.
    OnOtherThread(&LockAndEnd, table);
    EXPECT_EQ(ScanAndRebuild(NetworkSection("home", "Home", "00:0A:BC:11:22:33")), 1);
    // Released by the rebuild: another thread gets it.
    EXPECT_EQ(OnOtherThread(&TryLock, table), 1u);

    OnOtherThread(&LockAndEnd, table);
    ASSERT_TRUE(table.Lock());
    EXPECT_EQ(table.RenewEntries(cursor), 1);
    table.Unlock();
    EXPECT_EQ(OnOtherThread(&TryLock, table), 1u);
}
