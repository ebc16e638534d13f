/*
 * Tests the HTML scan log. A log is created with a head, one row for each seen network and a
 * footer, and each later update is written over the footer and followed by a new footer. The tests
 * also check that cell text is escaped, and that the file is left as it was when an append cannot
 * open it, finds no footer, or has a write fail. The ScanLogFileTest fixture holds a temporary
 * folder, a storage whose next write can be made to fail, and three scripted networks. Start and
 * Append each build a fresh CScanLogWriter on that storage, and Contents reads the whole file
 * back.
 */
#include "dialogs/ScanLog.h"

#include <TestSupport.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

// The expected head: a table row of eight column titles, each cell laid out the same way as in
// Row.
const std::string kHead =
    "<html>\n<header></header>\n<body>\n<table border=\"1\">\n  <tr>\n"
    "      <td>\n          Time\n        </td>\n"
    "      <td>\n          SSID\n        </td>\n"
    "      <td>\n          BSSID\n        </td>\n"
    "      <td>\n          Frequency\n        </td>\n"
    "      <td>\n          Privacy\n        </td>\n"
    "      <td>\n          Type\n        </td>\n"
    "      <td>\n          Signal\n        </td>\n"
    "      <td>\n          Supported Data Rates\n        </td>\n"
    "    </tr>\n";

const std::string kFooter = "</table>\n</body>\n</html>\n";

// Builds one entry with a fixed frequency, channel, mode, signal and two rates; only the SSID, the
// last BSSID byte and whether it was seen vary. snprintf truncates an SSID longer than the field.
std::unique_ptr<CScanResult> Network(const char* ssid, unsigned char last, bool seen) {
    auto entry = std::make_unique<CScanResult>();
    std::snprintf(entry->ssid, sizeof entry->ssid, "%s", ssid);
    const unsigned char bssid[kBssidLength] = {0x00, 0x1b, 0x2c, 0x00, 0x00, last};
    std::copy(std::begin(bssid), std::end(bssid), entry->bssid);
    entry->frequencyKhz = 2437000;
    entry->channel = 6;
    entry->infrastructureMode = 1;
    entry->rssi = -50;
    entry->supportedRates[0] = 0x82;
    entry->supportedRates[1] = 0x16;
    entry->seen = seen;
    return entry;
}

// Three networks, the middle one no longer seen.
CScanResultTable::Entries ScriptedEntries() {
    CScanResultTable::Entries entries;
    entries["00:1b:2c:00:00:01"] = Network("Home", 1, true);
    entries["00:1b:2c:00:00:02"] = Network("Gone", 2, false);
    entries["00:1b:2c:00:00:03"] = Network("Cafe", 3, true);
    return entries;
}

// The expected markup of one row for an entry made by Network; the arguments are inserted
// verbatim, so callers pass already-escaped text.
std::string Row(const std::string& stamp, const std::string& ssid, const std::string& bssid) {
    return "  <tr>\n      <td>\n" + stamp + "        </td>\n      <td>\n" + ssid + "        </td>\n      <td>\n" +
           bssid + "        </td>\n      <td>\n2.437 GHz (6)        </td>\n      <td>\nOff        </td>\n"
           "      <td>\nBSS        </td>\n      <td>\n-50        </td>\n      <td>\n1(b), 11        </td>\n"
           "    </tr>\n";
}


// A disk file whose writes can be made to fail, after writing part of their bytes.
class FailingStorage : public DiskScanLogStorage {
public:
    // When armed, writes the first half of the bytes, disarms so that only one write fails, and
    // reports failure; this leaves a partial update on disk that the writer must undo.
    bool WriteAt(ULONGLONG position, const std::string& bytes) override {
        if (failNextWrite) {
            failNextWrite = false;
            DiskScanLogStorage::WriteAt(position, bytes.substr(0, bytes.size() / 2));
            return false;
        }
        return DiskScanLogStorage::WriteAt(position, bytes);
    }
    bool failNextWrite = false;
};

class ScanLogFileTest : public ::testing::Test {
protected:
    // Creates or truncates the log; the result reflects only the final footer write and close,
    // besides the create.
    bool Start(const std::string& stamp) {
        CScanLogWriter writer(storage);
        if (!writer.CreateLog(path)) return false;
        writer.WriteLogHeader();
        writer.WriteLogRows(stamp, VisibleScanLogRows(entries));
        return writer.WriteLogFooterAndClose();
    }
    // False when the update was not written (not opened, or a write failed).
    bool Append(const std::string& stamp) {
        CScanLogWriter writer(storage);
        if (!writer.OpenLogForAppend(path)) return false;
        writer.WriteLogRows(stamp, VisibleScanLogRows(entries));
        return writer.WriteLogFooterAndClose();
    }

    // "<missing>" when the file can't be read, so a missing file never equals any expected
    // contents.
    std::string Contents() const { return dir.ReadFile("MonitorLog.html").value_or("<missing>"); }

    zwtest::TempDir dir;
    // Initialised from dir, which is declared before it and so is built first.
    std::string path = (dir / "MonitorLog.html");
    FailingStorage storage;
    CScanResultTable::Entries entries = ScriptedEntries();
};

}  // namespace

TEST_F(ScanLogFileTest, FirstUpdateIsHeadRowsOfSeenNetworksAndFooter) {
    ASSERT_TRUE(Start("1/31/04 9:05:07"));
    EXPECT_EQ(Contents(), kHead + Row("1/31/04 9:05:07", "Home", "00:1b:2c:00:00:01") +
                              Row("1/31/04 9:05:07", "Cafe", "00:1b:2c:00:00:03") + kFooter);
}

TEST_F(ScanLogFileTest, SecondUpdateGoesBeforeTheFooter) {
    ASSERT_TRUE(Start("1/31/04 9:05:07"));
    // The erased network is absent from the second update, but its first row stays: earlier rows
    // are never rewritten.
    entries.erase("00:1b:2c:00:00:01");
    ASSERT_TRUE(Append("1/31/04 9:05:17"));
    EXPECT_EQ(Contents(), kHead + Row("1/31/04 9:05:07", "Home", "00:1b:2c:00:00:01") +
                              Row("1/31/04 9:05:07", "Cafe", "00:1b:2c:00:00:03") +
                              Row("1/31/04 9:05:17", "Cafe", "00:1b:2c:00:00:03") + kFooter);
}

TEST_F(ScanLogFileTest, StartingAgainTruncatesTheOldLog) {
    ASSERT_TRUE(Start("1"));
    ASSERT_TRUE(Append("2"));
    ASSERT_TRUE(Start("3"));
    EXPECT_EQ(Contents(), kHead + Row("3", "Home", "00:1b:2c:00:00:01") + Row("3", "Cafe", "00:1b:2c:00:00:03") +
                              kFooter);
}

TEST(ScanLogText, CellsAreEscaped) {
    struct Case {
        std::string text, escaped;
    };
    const Case cases[] = {
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"Joe's \"Cafe\"", "Joe's &quot;Cafe&quot;"},
        {"&amp;", "&amp;amp;"},
        {std::string("a\x01" "b\tc\x1f", 6), "a&#1;b&#9;c&#31;"},
        {"%s %n", "%s %n"},
        {std::string(32, 'W'), std::string(32, 'W')},
        {"caf\xe9", "caf\xe9"},
    };
    // Streaming the input names the failing case in the report.
    for (const Case& c : cases) EXPECT_EQ(EscapeScanLogText(c.text), c.escaped) << c.text;
}

TEST_F(ScanLogFileTest, HostileNetworkNameCannotAddMarkup) {
    entries.clear();
    entries["00:1b:2c:00:00:01"] = Network("</td></tr><script>", 1, true);
    ASSERT_TRUE(Start("<now>"));
    // The time stamp is escaped as well as the network name.
    EXPECT_EQ(Contents(), kHead + Row("&lt;now&gt;", "&lt;/td&gt;&lt;/tr&gt;&lt;script&gt;", "00:1b:2c:00:00:01") +
                              kFooter);
}

// Files that do not end with the footer are never written over.
TEST_F(ScanLogFileTest, AppendLeavesFilesWithoutTheFooterAlone) {
    ASSERT_TRUE(Start("1"));
    const std::string complete = Contents();
    const std::string foreign[] = {
        complete.substr(0, complete.size() - 3),  // cut short
        "</html>\n",                              // shorter than the footer
        "Another program's notes.\n" + std::string(40, 'x'),
        "",
    };
    // The empty file and the one shorter than the footer cannot end with it; the other two lack
    // it.
    for (const std::string& contents : foreign) {
        ASSERT_TRUE(dir.WriteFile("MonitorLog.html", contents));
        EXPECT_FALSE(Append("2"));
        EXPECT_EQ(Contents(), contents);
    }
}

// Read-only files stand for files that cannot be opened, but Wine run as root writes
// them anyway; another program holding the file open without sharing does the same.
TEST_F(ScanLogFileTest, AppendToVanishedOrLockedFileFailsAndLeavesItAsItWas) {
    ASSERT_TRUE(Start("1"));
    const std::string complete = Contents();

    // Share mode 0 keeps every other open out for as long as this handle lives.
    HANDLE lock = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(Append("2"));
    CloseHandle(lock);
    EXPECT_EQ(Contents(), complete);

    ASSERT_TRUE(DeleteFileA(path.c_str()));
    // Append must not create the log anew when it has been deleted.
    EXPECT_FALSE(Append("2"));
    EXPECT_FALSE(dir.Exists("MonitorLog.html"));
}

TEST_F(ScanLogFileTest, FailedWriteLeavesTheLogAsBeforeTheUpdate) {
    ASSERT_TRUE(Start("1"));
    // A log holding nothing but its footer gets it back too.
    for (const std::string& before : {Contents(), kFooter}) {
        SCOPED_TRACE(before.size());
        ASSERT_TRUE(dir.WriteFile("MonitorLog.html", before));
        // Arms a single failing write; Append must then restore the bytes that the half write
        // changed.
        storage.failNextWrite = true;
        EXPECT_FALSE(Append("2"));
        EXPECT_EQ(Contents(), before);
        // The footer is still in place, so this update replaces it: the earlier contents without
        // the footer, the new rows, then the footer. For a log holding only the footer, this is
        // just the two rows and the footer.
        ASSERT_TRUE(Append("3"));  // still a log to append to
        EXPECT_EQ(Contents(), before.substr(0, before.size() - kFooter.size()) + Row("3", "Home", "00:1b:2c:00:00:01") +
                                  Row("3", "Cafe", "00:1b:2c:00:00:03") + kFooter);
    }
}

TEST(ScanLogText, TimeStampFollowsTheFormat) {
    // Local time of a fixed moment; only the shape is checked, not leading zeros.
    const std::string stamp = FormatScanLogTime("%c", 1075539907);
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    // All six fields must be read; on failure the stamp is printed.
    ASSERT_EQ(std::sscanf(stamp.c_str(), "%d/%d/%d %d:%d:%d", &month, &day, &year, &hour, &minute, &second), 6)
        << stamp;
    // A two-digit year such as "04" reads as 4 through %d.
    EXPECT_EQ(year, 4);
    EXPECT_EQ(FormatScanLogTime("%Y", 1075539907), "2004");
}
