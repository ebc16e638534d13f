/*
 * Reads the adapter's list of networks in range through the binding's association object, which
 * holds the list's current position. FetchScanList asks the driver for a list, and GetCount and
 * FindSsid move over it. The getters read whichever item is current into the cursor's own buffers,
 * so a returned pointer shows the last read until the next one. ReadWpaElementFlags walks the
 * current item's elements from wherever the association stands.
 */
#include "BssidListCursor.h"

#include <vector>

namespace {

// The 802.11 element ID for vendor-specific elements, the only ones handed to the WPA parser.
constexpr short kVendorSpecificElement = 221;
// An item's element list comes over the air; a longer one is not walked further.
constexpr int kMaxElementsWalked = 256;

}  // namespace

int CBssidListCursor::GetCount() {
    if (!CanReachAdapter(binding_)) return 0;
    int count = 0;
    if (binding_->association->GetNumberOfItems(&count) != 0) return 0;
    if (count < 0) return 0;
    // Clamped so a bogus count never drives a longer walk: 300 reads as 256, and -1 reads as 0.
    return count > kMaxBssidListItems ? kMaxBssidListItems : count;
}

bool CBssidListCursor::FindSsid(const std::string& ssid) {
    if (GetCount() == 0) return false;
    // GetCount answering non-zero means the binding reaches the adapter.
    binding_->association->GoToBssidListTop();
    // Starts at the top and tests each item before stepping. With a count of 3 it tests items 0, 1
    // and 2 and gives up after the third step. The count is asked again on each pass.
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
    // Forcing the last byte to zero keeps the text terminated even when the library fills the
    // whole buffer; without a binding the previous SSID is returned.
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
    // Refreshes bssid_ from the current item before formatting it.
    GetMacAddress();
    return FormatMacAddress(bssid_);
}

int CBssidListCursor::FetchScanList() {
    if (!CanReachAdapter(binding_)) return kFetchFailed;
    int fetched = 0;
    // An empty list counts as a failure, as does a non-zero status.
    if (binding_->association->GetDriverScanList(&fetched) != 0 || fetched == 0) return kFetchFailed;
    return 0;
}

bool CBssidListCursor::ReadWpaElementFlags(WpaElementFlags& flags) {
    if (binding_ == nullptr || binding_->association == nullptr) return false;
    CWrapAutoAssociate& association = *binding_->association;
    bool parsed = false;
    // Each vendor-specific element with a positive length is read and parsed, and a later element
    // that parses replaces the flags of an earlier one. The walk ends when an ID cannot be read or
    // the association reports no further element.
    for (int walked = 0; walked < kMaxElementsWalked; ++walked) {
        short id = -1;
        if (association.GetIEVRElementId(&id) != 0) break;
        if (id == kVendorSpecificElement) {
            short length = 0;
            if (association.GetIEVRLength(&length) == 0 && length > 0) {
                std::vector<unsigned char> body(static_cast<size_t>(length), 0);
                DWORD returned = static_cast<DWORD>(body.size());
                if (association.GetIEVRData(body.data(), &returned) == 0) {
                    // Never parse more than was allocated, whatever the library says it wrote.
                    const size_t size = returned < body.size() ? returned : body.size();
                    WpaElementFlags element;
                    if (ParseWpaInformationElement(body.data(), size, element)) {
                        flags = element;
                        parsed = true;
                    }
                }
            }
        }
        int more = 0;
        association.NextVariableInformationElement(&more);
        if (more != 1) break;
    }
    return parsed;
}
