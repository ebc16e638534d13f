// The networks one adapter saw in range, one entry per BSSID, guarded by a mutex
// that the rebuild and every reader hold while they touch entries.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>

#include "AdapterBinding.h"
#include "BssidListCursor.h"
#include "ScanResult.h"

// Vendor lists carry this SSID as a placeholder item; it never becomes an entry.
extern const char MarkerSsid[];

class CScanResultTable {
public:
    // Keyed by the entry's BSSID text ("00:1a:2b:3c:4d:5e").
    using Entries = std::map<std::string, std::unique_ptr<CScanResult>>;

    // Answered by Rebuild when the table could not be locked.
    static constexpr int kNotLocked = -1;

    CScanResultTable();
    ~CScanResultTable();
    CScanResultTable(const CScanResultTable&) = delete;
    CScanResultTable& operator=(const CScanResultTable&) = delete;

    // Set by the sheet when it binds an adapter; not owned.
    AdapterBinding* binding = nullptr;

    // True when the mutex was taken, also from a thread that ended holding it: the
    // entries are renewed by the next rebuild anyway.
    bool Lock();
    void Unlock();

    void MarkAllUnseen();
    // The entry of the cursor's current item, inserted or updated; null when the
    // binding does not reach an adapter.
    CScanResult* UpdateFromCursor(CBssidListCursor& cursor);
    void RemoveUnseen();
    // True when the driver started a scan; the results come with a later rebuild.
    bool StartScan();

    // Renews the table from the driver's scan list under the mutex; answers the
    // number of entries afterwards, or kNotLocked.
    int Rebuild(CBssidListCursor& cursor);
    // The same for a caller that holds the lock already; answers the number of entries.
    int RenewEntries(CBssidListCursor& cursor);

    // For readers holding the lock; only entries whose seen flag is set count.
    const Entries& GetEntries() const { return entries_; }

private:
    void ReadWpaElements(CBssidListCursor& cursor, CScanResult& entry);

    Entries entries_;
    HANDLE mutex_;
};
