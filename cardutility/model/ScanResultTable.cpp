#include "ScanResultTable.h"

#include <cstring>
#include <iterator>
#include <vector>

#include "RadioValues.h"
#include "WpaInformationElement.h"

const char MarkerSsid[] = "@@@&%$%%$$%$%$%&%$&%%*&%%*%&$*&";

namespace {

constexpr short kVendorSpecificElement = 221;
// An item's element list comes over the air; a longer one is not walked further.
constexpr int kMaxElementsWalked = 256;

}  // namespace

CScanResultTable::CScanResultTable() : mutex_(CreateMutexA(nullptr, FALSE, nullptr)) {}

CScanResultTable::~CScanResultTable() {
    MarkAllUnseen();
    RemoveUnseen();
    if (mutex_ != nullptr) CloseHandle(mutex_);
}

bool CScanResultTable::Lock() {
    const DWORD result = WaitForSingleObject(mutex_, INFINITE);
    return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}

void CScanResultTable::Unlock() { ReleaseMutex(mutex_); }

void CScanResultTable::MarkAllUnseen() {
    for (auto& [key, entry] : entries_) entry->seen = false;
}

void CScanResultTable::RemoveUnseen() {
    for (auto it = entries_.begin(); it != entries_.end();) {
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
    std::unique_ptr<CScanResult>& slot = entries_[key];
    if (!slot) slot = std::make_unique<CScanResult>();
    CScanResult& entry = *slot;

    // A failed read leaves the field as it was: zero in a new entry.
    DWORD frequencyKhz = static_cast<DWORD>(entry.frequencyKhz);
    association.GetCfgDSConfig(&frequencyKhz);
    entry.frequencyKhz = static_cast<int32_t>(frequencyKhz);
    association.GetCfgDSConfig(&frequencyKhz);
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
    entry.seen = true;

    ReadWpaElements(entry);
    return &entry;
}

// Flags change only when a WPA element parses: an entry whose latest report has
// none keeps the flags of an earlier one.
void CScanResultTable::ReadWpaElements(CScanResult& entry) {
    CWrapAutoAssociate& association = *binding->association;
    for (int walked = 0; walked < kMaxElementsWalked; ++walked) {
        short id = -1;
        if (association.GetIEVRElementId(&id) != 0) return;
        if (id == kVendorSpecificElement) {
            short length = 0;
            if (association.GetIEVRLength(&length) == 0 && length > 0) {
                std::vector<unsigned char> body(static_cast<size_t>(length), 0);
                DWORD returned = static_cast<DWORD>(body.size());
                if (association.GetIEVRData(body.data(), &returned) == 0) {
                    // Never parse more than was allocated, whatever the library says it wrote.
                    const size_t parsed = returned < body.size() ? returned : body.size();
                    WpaElementFlags flags;
                    if (ParseWpaInformationElement(body.data(), parsed, flags)) {
                        entry.wpa = flags.wpa;
                        entry.wpaPsk = flags.wpaPsk;
                        entry.wep40Cipher = flags.wep40Cipher;
                        entry.tkipCipher = flags.tkipCipher;
                    }
                }
            }
        }
        int more = 0;
        association.NextVariableInformationElement(&more);
        if (more != 1) return;
    }
}

int CScanResultTable::Rebuild(CBssidListCursor& cursor) {
    if (!Lock()) return kNotLocked;
    const int entries = RenewEntries(cursor);
    Unlock();
    return entries;
}

int CScanResultTable::RenewEntries(CBssidListCursor& cursor) {
    MarkAllUnseen();
    if (CanReachAdapter(binding) && cursor.FetchScanList() == 0) {
        const int count = cursor.GetCount();
        if (count > 0) binding->association->GoToBssidListTop();
        for (int i = 0; i < count; ++i) {
            if (cursor.GetSsidText() != MarkerSsid) UpdateFromCursor(cursor);
            int more = 0;
            binding->association->NextListItem(&more);
        }
    }
    RemoveUnseen();
    return static_cast<int>(entries_.size());
}
