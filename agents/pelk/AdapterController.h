// The agent's one object over the vendor wireless library for a run: one method per
// configuration step, each answering 0 or the step's exit code.
#pragma once

#include <memory>
#include <string>

#include "TarnuApi.h"
#include "WpaElement.h"

class ScanLock;

class CAdapterController {
public:
    CAdapterController();
    CAdapterController(const CAdapterController&) = delete;
    CAdapterController& operator=(const CAdapterController&) = delete;
    virtual ~CAdapterController();

    // 0 with the first adapter of the brand whose driver interface attaches; 4001 none.
    int FindBrandAdapter();
    bool HasAdapter() const { return adapter_ != nullptr; }
    // 0, or 4002 when the association does not attach even after the repair.
    int AttachAssociation();
    // 0; 4010 supplicant not loaded; 4011 the Windows wireless service manages the adapter.
    int CheckSupplicant();
    // 0, or 4003 when the driver scan did not start.
    int ScanNetworks(int seconds);
    // True when the scan list, from its current item on, holds the name (any letter case);
    // the list then stands on that item. An empty name, or an item whose name cannot be
    // read, never matches; at most 256 items are looked at.
    bool FindScannedSsid(const std::string& name);
    // Deletes every stored profile and empties the preferred list.
    int PurgeProfiles();
    // True when the current scan-list item has a vendor-specific element (among its first
    // 256); sets the flags.
    bool ReadWpaInfo();
    int PskSeen() const { return wpa_.pskSeen; }
    int TkipSeen() const { return wpa_.tkipSeen; }
    // A WPA-PSK (wpa non-zero) or 64-bit WEP profile of the network under a new name,
    // handed to the driver, saved and added to the preferred list. Once it is saved it
    // replaces the network's older profiles and preferred items; on a failure the store
    // keeps them and nothing of the new one. 0, 4004 (the store cannot be counted or
    // written), 4005, 4008, 4009 (not saved, also when the key is refused).
    int CreateNetworkProfile(const std::string& name, const std::string& key, int wpa);
    // Gives the network priority 1 and the other preferred items 2, 3, ... in list order.
    void MoveNetworkFirst(const std::string& name);

private:
    void RegisterVendorLibrary();
    // Fills the added profile, hands it to the driver and saves it; 0 or the step's code.
    int CompleteNewProfile(CWrapProfile& profile, const std::string& name, const std::string& key, int wpa);
    // Takes every item of that network (exact SSID) off the loaded preferred list.
    void DeletePreferredItemsOf(const std::string& ssid);

    // Destroyed in reverse order: the lock, then the adapter, then the association.
    CWrapAutoAssociate association_;
    std::unique_ptr<CWrapNetAdapter> adapter_;
    std::unique_ptr<ScanLock> scanLock_;
    WpaSuiteFlags wpa_;
};
