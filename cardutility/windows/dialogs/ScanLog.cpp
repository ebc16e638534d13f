/*
 * Builds the HTML text of the scan log and writes it through ScanLogStorage. CScanLogWriter
 * gathers the head and row blocks in pending_ and touches the file only in WriteLogFooterAndClose,
 * at updateStart_: 0 for a new log, the old footer's offset when appending. The calls go CreateLog
 * then WriteLogHeader, or OpenLogForAppend alone, then WriteLogRows, then WriteLogFooterAndClose,
 * which closes the file in every case. DiskScanLogStorage puts each operation on one exclusively
 * opened Win32 handle.
 */
#include "ScanLog.h"

#include <cstdio>

#include <File.h>

const std::string kScanLogFooter = "</table>\n</body>\n</html>\n";

namespace {

const char* const kTitles[] = {"Time", "SSID", "BSSID", "Frequency", "Privacy", "Type", "Signal",
                               "Supported Data Rates"};

std::string Cell(const std::string& text) { return "      <td>\n" + text + "        </td>\n"; }

}  // namespace

// Bytes are read unsigned, so bytes from 0x80 up pass unchanged while control bytes below 0x20
// become numeric references: "a<b" followed by a tab becomes "a&lt;b&#9;".
std::string EscapeScanLogText(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (unsigned char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default:
            if (c < 0x20) {
                escaped += "&#" + std::to_string(c) + ";";
            } else {
                escaped += static_cast<char>(c);
            }
        }
    }
    return escaped;
}

std::string ScanLogHead() {
    std::string head = "<html>\n<header></header>\n<body>\n<table border=\"1\">\n  <tr>\n";
    // Eight headings: the time stamp column, then the seven network columns of ScanLogRow.
    for (const char* title : kTitles) head += Cell(std::string("          ") + title + "\n");
    return head + "    </tr>\n";
}

std::string ScanLogRowBlock(const std::string& timeStamp, const ScanLogRow& row) {
    std::string block = "  <tr>\n";
    // Same order as kTitles; every value, the time stamp included, is escaped before it goes into
    // its cell.
    for (const std::string* value : {&timeStamp, &row.ssid, &row.bssid, &row.frequency, &row.privacy, &row.type,
                                     &row.signal, &row.rates}) {
        block += Cell(EscapeScanLogText(*value));
    }
    return block + "    </tr>\n";
}

std::string FormatScanLogTime(const std::string& format, time_t when) {
    const tm* local = localtime(&when);
    char text[128] = {};
    // Empty when localtime fails or when the formatted text needs more than 127 characters, since
    // strftime then returns 0.
    if (!local || strftime(text, sizeof text, format.c_str(), local) == 0) return {};
    return text;
}

std::vector<ScanLogRow> VisibleScanLogRows(const CScanResultTable::Entries& entries) {
    std::vector<ScanLogRow> rows;
    for (const auto& [key, entry] : entries) {
        if (!entry->seen) continue;
        rows.push_back({entry->FormatSsid(), entry->FormatBssid(), entry->FormatFrequency(), entry->FormatPrivacy(),
                        entry->FormatNetworkType(), entry->FormatSignal(), entry->FormatRates()});
    }
    return rows;
}

// ---- the file on disk

bool DiskScanLogStorage::Create(const std::string& path) {
    // Closing first keeps an earlier handle from leaking; share mode 0 keeps other programs out
    // while the log is open.
    Close();
    file_ = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                        nullptr);
    return file_ != INVALID_HANDLE_VALUE;
}

bool DiskScanLogStorage::OpenExisting(const std::string& path) {
    Close();
    file_ = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                        nullptr);
    return file_ != INVALID_HANDLE_VALUE;
}

bool DiskScanLogStorage::Length(ULONGLONG& length) { return zwf::GetFileLength(file_, length); }

bool DiskScanLogStorage::MoveTo(ULONGLONG position) {
    ULONGLONG reached = 0;
    return zwf::MoveFilePointer(file_, static_cast<LONGLONG>(position), FILE_BEGIN, reached);
}

bool DiskScanLogStorage::ReadAt(ULONGLONG position, size_t count, std::string& bytes) {
    bytes.assign(count, '\0');
    DWORD read = 0;
    // A short read fails, and bytes is shortened to what was read.
    if (!MoveTo(position) || !ReadFile(file_, bytes.data(), static_cast<DWORD>(count), &read, nullptr)) return false;
    bytes.resize(read);
    return read == count;
}

bool DiskScanLogStorage::WriteAt(ULONGLONG position, const std::string& bytes) {
    DWORD written = 0;
    return MoveTo(position) && WriteFile(file_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

// SetEndOfFile cuts the file at the pointer, so the pointer goes to the new length first.
bool DiskScanLogStorage::Truncate(ULONGLONG length) { return MoveTo(length) && SetEndOfFile(file_); }

void DiskScanLogStorage::Close() {
    if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
    file_ = INVALID_HANDLE_VALUE;
}

// ---- one update

bool CScanLogWriter::CreateLog(const std::string& path) {
    // Resets any earlier update so rows start at offset 0 of the truncated file, and a failed
    // write cuts it to nothing with no footer.
    pending_.clear();
    updateStart_ = 0;
    appending_ = false;
    return storage_.Create(path);
}

bool CScanLogWriter::OpenLogForAppend(const std::string& path) {
    pending_.clear();
    if (!storage_.OpenExisting(path)) return false;
    // A file that lost its footer, or another program's file, is never written over.
    ULONGLONG length = 0;
    std::string tail;
    if (!storage_.Length(length) || length < kScanLogFooter.size() ||
        !storage_.ReadAt(length - kScanLogFooter.size(), kScanLogFooter.size(), tail) || tail != kScanLogFooter) {
        storage_.Close();
        return false;
    }
    // A 100-byte log gives 75: the rows overwrite the footer from there and a new footer follows
    // them.
    updateStart_ = length - kScanLogFooter.size();
    appending_ = true;
    return true;
}

void CScanLogWriter::WriteLogHeader() { pending_ += ScanLogHead(); }

void CScanLogWriter::WriteLogRows(const std::string& timeStamp, const std::vector<ScanLogRow>& rows) {
    for (const ScanLogRow& row : rows) pending_ += ScanLogRowBlock(timeStamp, row);
}

bool CScanLogWriter::WriteLogFooterAndClose() {
    bool written = storage_.WriteAt(updateStart_, pending_ + kScanLogFooter);
    if (!written) {
        // Nothing of a failed update stays: the file is cut back to where the update
        // began, and a log that had a footer gets it again, also one that held
        // nothing else.
        if (storage_.Truncate(updateStart_) && appending_) storage_.WriteAt(updateStart_, kScanLogFooter);
    }
    pending_.clear();
    storage_.Close();
    return written;
}
