// A cursor over the vendor library's list of networks in range (the BSSID list),
// which each association object keeps with a current position.
#pragma once

#include <string>

#include "AdapterBinding.h"
#include "RadioValues.h"
#include "ScanResult.h"
#include "VendorText.h"
#include "WpaInformationElement.h"

constexpr int kMaxBssidListItems = 256;

class CBssidListCursor {
public:
    // FetchScanList's answer when the list could not be fetched.
    static constexpr int kFetchFailed = 4;

    void Attach(AdapterBinding* binding) { binding_ = binding; }

    // Items in the list, at most kMaxBssidListItems; 0 without an adapter or on failure.
    int GetCount();
    // True when an item's SSID equals the text (case-sensitive); the list is left on it.
    bool FindSsid(const std::string& ssid);

    // The current item, read into the cursor's own buffers.
    const char* GetSsid();
    std::string GetSsidText();
    const unsigned char* GetMacAddress();
    const unsigned char* GetSupportedRates();
    // "00:1a:2b:3c:4d:5e" of the current item.
    std::string FormatBssid();
    // Walks the current item's information elements; each WPA element that parses
    // replaces the flags. False when none parsed (the flags are then meaningless).
    bool ReadWpaElementFlags(WpaElementFlags& flags);

    // 0 when the driver's scan list was fetched, else kFetchFailed.
    int FetchScanList();

private:
    AdapterBinding* binding_ = nullptr;
    unsigned char bssid_[kBssidLength] = {};
    char ssid_[kVendorTextSize] = {};
    unsigned char rates_[kSupportedRatesLength] = {};
};
