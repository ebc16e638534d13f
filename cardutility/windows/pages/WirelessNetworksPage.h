// The Wireless Networks page of the main property sheet: the networks in range and
// "My networks" (the vendor library's preferred list, in the order it tries them),
// rescans, moving and removing preferred networks, adding a network with the key
// dialog it needs, and the Windows Zero Configuration notice. Each change of the
// preferred list is saved at once; the association it calls for starts on Apply or
// on the sheet's OK.
#pragma once

#include <Framework.h>

#include <string>

#include "AdapterBinding.h"
#include "ScanResultTable.h"

class CNolvaroWirelessNetworksPropertyPage : public CPropertyPage {
public:
    CNolvaroWirelessNetworksPropertyPage();

    // Set by the sheet when it binds or unbinds its adapter; the binding stays the sheet's.
    void SetAdapterBinding(AdapterBinding* binding) { m_pBinding = binding; }
    // True while one of the page's dialogs is open; the sheet's shutdown waits for it.
    bool HasOpenDialog() const;
    // Ends the dialogs the page has open, as the close chain does; the page stays.
    void EndOpenDialogs();

    // The preferred list, on the binding's association object. Without one they do
    // nothing: FindPreferredIndex and AddPreferredNetworkAtTop answer false, the others true.
    bool LoadPreferredList();
    bool SavePreferredList();
    bool GetPreferredCount(int* count);
    // The first valid item with exactly that SSID (byte-wise).
    bool FindPreferredIndex(const std::string& ssid, int* index);
    // A new item for the stored profile, first in the list (priority 1), the others
    // one place down; false when no stored list holds it.
    bool AddPreferredNetworkAtTop(const std::string& profileName, const std::string& ssid);
    bool RaisePreferredPriorities();
    // Priorities 1, 2, 3 ... in list order.
    bool RenumberPreferredNetworks();
    // False only when the found item cannot be deleted.
    bool DeletePreferredBySsid(const std::string& ssid);

    void FillAvailableList();
    void FillPreferredList();
    // A network with that name (any letter case) is in the scan-result table.
    bool IsSsidInRange(const std::string& ssid);
    void UpdateControls();
    void UpdateArrowButtons();
    void StartScan();

    // Stores the selected network in range, with the key its security needs, and puts
    // it first in My networks.
    void ConnectToAvailableNetwork();
    // A network typed by hand in the network properties sheet, as a new profile.
    void ManualAddNetwork();
    void OnPreferredProperties();
    // The network properties sheet for a network; key, when not empty, is shown as key 1.
    void OpenNetworkProperties(const std::string& ssid, const std::string& key);

    bool m_bUnsavedChanges = false;  // a change since the last association start; the sheet's OK reads it
    bool m_bWzcManaged = false;      // Windows Zero Configuration manages the adapter
    bool m_bScanPending = false;     // a scan was started and its results have not arrived
    AdapterBinding* m_pBinding = nullptr;
    CScanResultTable* m_pScanResults = nullptr;  // the sheet's
    // The dialog the page has open, if any (at most one at a time); null when closed.
    CWnd* m_pPropertiesDialog = nullptr;
    CWnd* m_pAdvancedScanDialog = nullptr;
    CWnd* m_pWpaPskDialog = nullptr;
    CWnd* m_pWepKeyDialog = nullptr;

    CButton m_moveDownButton;
    CButton m_moveUpButton;
    CListCtrl m_availableList;  // item data: the network's entry of the scan-result table
    CListCtrl m_preferredList;

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Each showing of the page, and the sheet's adapter and WZC change notices: reads
    // who manages the adapter, forgets unsaved changes and asks for a list refill.
    BOOL OnSetActive() override;
    // Apply: starts the association that unsaved changes call for. Always TRUE.
    BOOL OnApply() override;

private:
    struct ListedNetwork;

    bool ReadListedNetwork(int row, ListedNetwork& network);
    bool ListStoredNetwork(const std::string& profileName, const std::string& ssid);
    bool ReplacePreferredNetwork(const std::string& profileName, const std::string& ssid,
                                 const std::string& oldProfileName);
    bool DeleteOtherPreferredItems(const std::string& profileName, const std::string& ssid);
    void OnScanListUpdated();
    void MovePreferredUp();
    void MovePreferredDown();
    void MovePreferred(bool down);
    // Priorities 1, 2, 3 ... by index in the loaded list; the caller saves it.
    void NumberPreferredInListOrder();
    void RemovePreferredNetwork();
    void OpenAdvancedScan();
    void OpenNetworkConnections();
    void MarkChanged();

    bool HasAssociation() const { return m_pBinding && m_pBinding->association; }
    bool HasAdapter() const { return CanReachAdapter(m_pBinding); }
    // The network the adapter is joined to, or empty when it has no link.
    std::string ConnectedSsid();
    int SelectedRow(const CListCtrl& list) const;

    LRESULT OnSetActiveMessage(WPARAM, LPARAM);
    LRESULT OnScanListUpdatedMessage(WPARAM, LPARAM);
    LRESULT OnCloseDialogs(WPARAM, LPARAM);
    LRESULT OnIgnoredMessage(WPARAM, LPARAM) { return 0; }
    LRESULT OnAvailableClick(NMHDR&);
    LRESULT OnPreferredClick(NMHDR&);
    LRESULT OnPreferredDoubleClick(NMHDR&) { return 0; }

    CImageList m_images;  // shared by both lists, which must not destroy it
    CWrapServerMaintenance m_serverMaintenance;
    CWrapProfiles m_profiles;
};
