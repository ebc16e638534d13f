#include "BssidListCursor.h"

int CBssidListCursor::GetCount() {
    if (!CanReachAdapter(binding_)) return 0;
    int count = 0;
    if (binding_->association->GetNumberOfItems(&count) != 0) return 0;
    if (count < 0) return 0;
    return count > kMaxBssidListItems ? kMaxBssidListItems : count;
}

bool CBssidListCursor::FindSsid(const std::string& ssid) {
    if (GetCount() == 0) return false;
    // GetCount answering non-zero means the binding reaches the adapter.
    binding_->association->GoToBssidListTop();
    for (int i = 0;;) {
        if (GetSsidText() == ssid) return true;
        int more = 0;
        binding_->association->NextListItem(&more);
        ++i;
        if (i >= GetCount()) return false;
    }
}

const char* CBssidListCursor::GetSsid() {
    if (binding_ != nullptr && binding_->association != nullptr) {
        binding_->association->GetSSID(ssid_, sizeof ssid_);
    }
    ssid_[sizeof ssid_ - 1] = '\0';
    return ssid_;
}

std::string CBssidListCursor::GetSsidText() { return GetSsid(); }

const unsigned char* CBssidListCursor::GetMacAddress() {
    if (binding_ != nullptr && binding_->association != nullptr) {
        binding_->association->GetMacAddress(bssid_, sizeof bssid_);
    }
    return bssid_;
}

const unsigned char* CBssidListCursor::GetSupportedRates() {
    if (binding_ != nullptr && binding_->association != nullptr) {
        binding_->association->GetSupportedRates(rates_, sizeof rates_);
    }
    return rates_;
}

std::string CBssidListCursor::FormatBssid() {
    GetMacAddress();
    return FormatMacAddress(bssid_);
}

int CBssidListCursor::FetchScanList() {
    if (!CanReachAdapter(binding_)) return kFetchFailed;
    int fetched = 0;
    if (binding_->association->GetDriverScanList(&fetched) != 0 || fetched == 0) return kFetchFailed;
    return 0;
}
