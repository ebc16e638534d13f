// The Advanced Scan log: an HTML file holding one table, to which every list update
// while logging adds one row per visible network. It is complete after every update:
// an update is written over the old footer and the footer written again.
#pragma once

#include <windows.h>

#include <ctime>
#include <string>
#include <vector>

#include "ScanResultTable.h"

// "</table>\n</body>\n</html>\n"; every complete log ends with these 25 bytes.
extern const std::string kScanLogFooter;

// The seven column texts of one network, as the list shows them.
struct ScanLogRow {
    std::string ssid, bssid, frequency, privacy, type, signal, rates;
};

// Network names come from anyone in radio range: every cell is escaped so that no
// text can add markup to the file.
std::string EscapeScanLogText(const std::string& text);

std::string ScanLogHead();
std::string ScanLogRowBlock(const std::string& timeStamp, const ScanLogRow& row);
// The update's time stamp: `when` in local time through strftime with `format`.
std::string FormatScanLogTime(const std::string& format, time_t when);

// The rows of the entries whose seen flag is set, in the table's order. The caller
// holds the table's lock.
std::vector<ScanLogRow> VisibleScanLogRows(const CScanResultTable::Entries& entries);

// The file operations of the log. Write answers false on a failed or short write.
class ScanLogStorage {
public:
    virtual ~ScanLogStorage() = default;
    // Creates the file or truncates it; not shared while open.
    virtual bool Create(const std::string& path) = 0;
    // Opens an existing file for reading and writing, neither truncated nor shared.
    virtual bool OpenExisting(const std::string& path) = 0;
    virtual bool Length(ULONGLONG& length) = 0;
    virtual bool ReadAt(ULONGLONG position, size_t count, std::string& bytes) = 0;
    virtual bool WriteAt(ULONGLONG position, const std::string& bytes) = 0;
    virtual bool Truncate(ULONGLONG length) = 0;
    virtual void Close() = 0;
};

// The log's file on disk.
class DiskScanLogStorage : public ScanLogStorage {
public:
    ~DiskScanLogStorage() override { Close(); }
    bool Create(const std::string& path) override;
    bool OpenExisting(const std::string& path) override;
    bool Length(ULONGLONG& length) override;
    bool ReadAt(ULONGLONG position, size_t count, std::string& bytes) override;
    bool WriteAt(ULONGLONG position, const std::string& bytes) override;
    bool Truncate(ULONGLONG length) override;
    void Close() override;

private:
    bool MoveTo(ULONGLONG position);
    HANDLE file_ = INVALID_HANDLE_VALUE;
};

// Writes one update of the log: created anew (head, rows, footer) or appended to
// (rows over the footer, then the footer). What an update adds reaches the file in
// one write when the footer is written; a write that fails puts the file back as it
// was before the update and closes it.
class CScanLogWriter {
public:
    explicit CScanLogWriter(ScanLogStorage& storage) : storage_(storage) {}

    // A new log at `path`, an existing file truncated; false when it cannot be opened.
    bool CreateLog(const std::string& path);
    // An existing complete log, positioned on its footer; false when it cannot be
    // opened or does not end with the footer (it is then left untouched).
    bool OpenLogForAppend(const std::string& path);
    void WriteLogHeader();
    void WriteLogRows(const std::string& timeStamp, const std::vector<ScanLogRow>& rows);
    // Writes the update and the footer and closes the file; false when a write failed.
    bool WriteLogFooterAndClose();

private:
    ScanLogStorage& storage_;
    ULONGLONG updateStart_ = 0;  // where this update's bytes go: the old footer, or 0
    bool appending_ = false;     // the file had a footer before this update
    std::string pending_;
};
