/*
 * Keeps one CScanResult per BSSID and renews the set from the driver's scan list by mark and
 * sweep. RenewEntries clears every entry's seen flag and walks the driver's list from its top. For
 * each item, UpdateFromCursor inserts or refreshes the entry and sets the flag again. RemoveUnseen
 * then drops every entry the list no longer reports. Rebuild runs that pass under the table's
 * mutex, which readers of GetEntries must also hold. The cursor supplies the key, MAC, rates and
 * SSID. Frequency, mode, privacy and signal come from the binding's association for its current
 * list item.
 */
#include "ScanResultTable.h"

#include <cstring>
#include <iterator>

#include "RadioValues.h"

const char MarkerSsid[] = "@@@&%$%%$$%$%$%&%$&%%*&%%*%&$*&";

CScanResultTable::CScanResultTable() : mutex_(CreateMutexA(nullptr, FALSE, nullptr)) {}

CScanResultTable::~CScanResultTable() {
    // Every entry is unseen after the mark, so the sweep empties the map before the mutex handle
    // is closed.
    MarkAllUnseen();
    RemoveUnseen();
    if (mutex_ != nullptr) CloseHandle(mutex_);
}

bool CScanResultTable::Lock() {
    const DWORD result = WaitForSingleObject(mutex_, INFINITE);
    // An abandoned mutex is still owned by the waiting thread afterwards, so it counts as taken.
    return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}

void CScanResultTable::Unlock() { ReleaseMutex(mutex_); }

void CScanResultTable::MarkAllUnseen() {
    for (auto& [key, entry] : entries_) entry->seen = false;
}

void CScanResultTable::RemoveUnseen() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // erase answers the following iterator, so the walk stays valid while it removes entries.
        it = it->second->seen ? std::next(it) : entries_.erase(it);
    }
}

bool CScanResultTable::StartScan() {
    if (!CanReachAdapter(binding)) return false;
    int started = 0;
    return binding->association->StartDriverScan(&started) == 0 && started != 0;
}

CScanResult* CScanResultTable::UpdateFromCursor(CBssidListCursor& cursor) {
    if (!CanReachAdapter(binding)) return nullptr;
    CWrapAutoAssociate& association = *binding->association;

    const std::string key = cursor.FormatBssid();
    // operator[] inserts an empty slot for a BSSID not yet in the table, and the next line fills
    // it. An existing entry keeps any field whose read fails below.
    std::unique_ptr<CScanResult>& slot = entries_[key];
    if (!slot) slot = std::make_unique<CScanResult>();
    CScanResult& entry = *slot;

    // A failed read leaves the field as it was: zero in a new entry.
    DWORD frequencyKhz = static_cast<DWORD>(entry.frequencyKhz);
    association.GetCfgDSConfig(&frequencyKhz);
    entry.frequencyKhz = static_cast<int32_t>(frequencyKhz);
    association.GetCfgDSConfig(&frequencyKhz);
    // The channel is derived from a second read of the frequency.
    entry.channel = ChannelFromFrequency(frequencyKhz);
    std::memcpy(entry.bssid, cursor.GetMacAddress(), sizeof entry.bssid);
    int value = entry.infrastructureMode;
    association.GetInfrastructureMode(&value);
    entry.infrastructureMode = value;
    value = entry.privacy;
    association.GetPrivacy(&value);
    entry.privacy = value;
    value = entry.rssi;
    association.GetRSSI(&value);
    entry.rssi = value;
    std::memcpy(entry.supportedRates, cursor.GetSupportedRates(), sizeof entry.supportedRates);
    // Only the text: the cursor's buffer may hold an earlier, longer SSID past its end.
    const char* ssid = cursor.GetSsid();
    std::memset(entry.ssid, 0, sizeof entry.ssid);
    std::memcpy(entry.ssid, ssid, strnlen(ssid, kSsidMaxLength));
    // Marks the entry as reported, so the sweep that ends the rebuild keeps it.
    entry.seen = true;

    ReadWpaElements(cursor, entry);
    return &entry;
}

// Flags change only when a WPA element parses: an entry whose latest report has
// none keeps the flags of an earlier one.
void CScanResultTable::ReadWpaElements(CBssidListCursor& cursor, CScanResult& entry) {
    WpaElementFlags flags;
    if (!cursor.ReadWpaElementFlags(flags)) return;
    entry.wpa = flags.wpa;
    entry.wpaPsk = flags.wpaPsk;
    entry.wep40Cipher = flags.wep40Cipher;
    entry.tkipCipher = flags.tkipCipher;
}

int CScanResultTable::Rebuild(CBssidListCursor& cursor) {
    if (!Lock()) return kNotLocked;
    const int entries = RenewEntries(cursor);
    Unlock();
    return entries;
}

int CScanResultTable::RenewEntries(CBssidListCursor& cursor) {
    MarkAllUnseen();
    // When the adapter cannot be reached or the list cannot be fetched, nothing is marked again.
    // The sweep then empties the table and the answer is 0.
    if (CanReachAdapter(binding) && cursor.FetchScanList() == 0) {
        const int count = cursor.GetCount();
        if (count > 0) binding->association->GoToBssidListTop();
        for (int i = 0; i < count; ++i) {
            // The marker item is skipped but still stepped over below. Example: with entries A and
            // B, a list reporting B and C leaves B and C, and the pass answers 2.
            if (cursor.GetSsidText() != MarkerSsid) UpdateFromCursor(cursor);
            int more = 0;
            // The driver's list advances once per item, the skipped marker item included.
            binding->association->NextListItem(&more);
        }
    }
    RemoveUnseen();
    return static_cast<int>(entries_.size());
}
