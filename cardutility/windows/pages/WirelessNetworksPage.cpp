#include "WirelessNetworksPage.h"

#include <TarnuResourceIds.h>

#include <memory>
#include <vector>

#include "CardUtilityMessages.h"
#include "NetworkRows.h"
#include "ProfileLookup.h"
#include "ProfileSettings.h"
#include "ProgramStart.h"
#include "VendorText.h"
#include "dialogs/AdvancedScanDialog.h"
#include "dialogs/ClosingWindows.h"
#include "dialogs/CredentialChecks.h"
#include "dialogs/WepKeyDialog.h"
#include "dialogs/WpaPskDialog.h"
#include "networkproperties/WirelessNetworkPropertiesDialog.h"

namespace {

constexpr int kImageSize = 16;
constexpr int kInitialImages = 8;
constexpr COLORREF kTransparent = RGB(255, 0, 255);
constexpr int kColumnWidth = 200;
constexpr char kColumnHeading[] = "SSID";

// Pictures of bitmap 134.
constexpr int kImageInRange = 1;
constexpr int kImageConnected = 2;
constexpr int kImageNotInRange = 3;

// Network preferences of the association object.
constexpr int kPreferAccessPoints = 1;
constexpr int kPreferAdHoc = 2;

constexpr int kServiceRunLevel = 2;
constexpr char kNetworkConnectionsCommand[] = "control.exe ncpa.cpl";

// Shown only while Windows Zero Configuration manages the adapter.
constexpr int kWzcControls[] = {IDC_NETWORKS_OPEN_CONNECTIONS, IDC_NETWORKS_WZC_MANAGED,
                                IDC_NETWORKS_WZC_HOW_TO_ENABLE, IDC_NETWORKS_WZC_HELP_HINT};
// Shown otherwise.
constexpr int kListControls[] = {
    IDC_NETWORKS_REFRESH,         IDC_NETWORKS_AVAILABLE_LIST,  IDC_NETWORKS_ADD,
    IDC_NETWORKS_AVAILABLE_HINT,  IDC_NETWORKS_AVAILABLE_GROUP, IDC_NETWORKS_PREFERRED_LIST,
    IDC_NETWORKS_PREFERRED_HINT,  IDC_NETWORKS_PREFERRED_GROUP, IDC_NETWORKS_MOVE_DOWN,
    IDC_NETWORKS_MOVE_UP,         IDC_NETWORKS_PROPERTIES,      IDC_NETWORKS_REMOVE,
    IDC_NETWORKS_MANUAL_ADD,      IDC_NETWORKS_ADVANCED_SCAN,   IDC_NETWORKS_PRIORITY_LABEL};

bool SameTextIgnoringCase(const std::string& a, const std::string& b) {
    return lstrcmpiA(a.c_str(), b.c_str()) == 0;
}

// One row per network name, whatever its letter case.
bool HasRowNamed(const std::vector<NetworkRow>& rows, const std::string& text) {
    for (const NetworkRow& row : rows) {
        if (SameTextIgnoringCase(row.text, text)) return true;
    }
    return false;
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

// False for a name the store refuses (over 32 bytes) and for the marker, which no list shows.
bool IsStorableSsid(const std::string& ssid) {
    return ssid.size() <= kMaxSsidLength && ssid != MarkerSsid;
}

struct PreferredItem {
    std::string profileName;
    std::string ssid;
    int priority = 0;
};

// The item at index when it reads and is valid.
bool ReadPreferredItem(CWrapAutoAssociate& association, int index, PreferredItem& item) {
    char profileName[kVendorTextSize] = {};
    char ssid[kVendorTextSize] = {};
    int priority = 0;
    int valid = 0;
    if (association.GetPreferredItem(index, profileName, sizeof profileName, ssid, sizeof ssid, &priority,
                                     &valid) != 0 ||
        valid == 0)
        return false;
    item.profileName = TextFromBuffer(profileName, sizeof profileName);
    item.ssid = TextFromBuffer(ssid, sizeof ssid);
    item.priority = priority;
    return true;
}

std::string ProfileName(CWrapProfile& profile) {
    char name[kVendorTextSize] = {};
    if (profile.GetProfileName(name, sizeof name) != 0) return {};
    return TextFromBuffer(name, sizeof name);
}

}  // namespace

CNolvaroWirelessNetworksPropertyPage::CNolvaroWirelessNetworksPropertyPage()
    : CPropertyPage(IDD_WIRELESS_NETWORKS) {}

bool CNolvaroWirelessNetworksPropertyPage::HasOpenDialog() const {
    return m_pPropertiesDialog || m_pAdvancedScanDialog || m_pWpaPskDialog || m_pWepKeyDialog;
}

void CNolvaroWirelessNetworksPropertyPage::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_NETWORKS_MOVE_DOWN, m_moveDownButton);
    DDX_Control(dx, IDC_NETWORKS_MOVE_UP, m_moveUpButton);
    DDX_Control(dx, IDC_NETWORKS_AVAILABLE_LIST, m_availableList);
    DDX_Control(dx, IDC_NETWORKS_PREFERRED_LIST, m_preferredList);
}

BOOL CNolvaroWirelessNetworksPropertyPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();  // binds the controls and loads them from the members
    // Deeper than the 256-colour bitmap: an 8-bit list maps its pictures through a
    // palette of its own, and under Wine every picture came out in the mask colour.
    m_images.Create(kImageSize, kImageSize, ILC_COLOR24 | ILC_MASK, kInitialImages, 1);
    m_moveUpButton.SetIcon(zwf::LoadIcon(IDI_MOVE_UP));
    m_moveDownButton.SetIcon(zwf::LoadIcon(IDI_MOVE_DOWN));
    m_images.Add(IDB_LIST_IMAGES, kTransparent);
    for (CListCtrl* list : {&m_availableList, &m_preferredList}) {
        // The page owns the image list; a list would destroy it with itself.
        list->ModifyStyle(0, LVS_SHAREIMAGELISTS);
        list->SetImageList(&m_images, LVSIL_SMALL);
        list->InsertColumn(0, kColumnHeading, LVCFMT_LEFT, kColumnWidth);
        list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    }
    StartScan();
    return TRUE;
}

BOOL CNolvaroWirelessNetworksPropertyPage::OnSetActive() {
    CPropertyPage::OnSetActive();
    if (m_pBinding && m_pBinding->adapter) {
        int running = 0;
        if (m_serverMaintenance.IsWZCRunning(m_pBinding->adapter, &running) == 0) m_bWzcManaged = running == 1;
    } else {
        m_bWzcManaged = false;
    }
    m_bUnsavedChanges = false;
    PostMessage(WM_APP_SCAN_LIST_UPDATED);
    return TRUE;
}

BOOL CNolvaroWirelessNetworksPropertyPage::OnApply() {
    if (m_bUnsavedChanges && HasAssociation()) {
        try {
            m_pBinding->association->StartNewAssociation();
        } catch (const TarnuApiException&) {
        }
    }
    m_bUnsavedChanges = false;
    UpdateControls();
    return TRUE;
}

void CNolvaroWirelessNetworksPropertyPage::StartScan() {
    if (!m_pScanResults || !m_pScanResults->StartScan()) return;
    m_bScanPending = true;
    UpdateControls();
}

void CNolvaroWirelessNetworksPropertyPage::OnScanListUpdated() {
    FillAvailableList();
    FillPreferredList();
    m_bScanPending = false;
    UpdateControls();
    if (m_pAdvancedScanDialog && m_pAdvancedScanDialog->IsWindow())
        m_pAdvancedScanDialog->PostMessage(WM_APP_SCAN_LIST_UPDATED);
}

std::string CNolvaroWirelessNetworksPropertyPage::ConnectedSsid() {
    if (!m_pBinding || !m_pBinding->driver) return {};
    CWrapDriverInterface& driver = *m_pBinding->driver;
    try {
        int status = 1;
        if (driver.GetGenMediaConnectStatus(&status) != 0 || status != 0) return {};
        char ssid[kVendorTextSize] = {};
        if (driver.GetDot11SSID(ssid, sizeof ssid) != 0) return {};
        return TextFromBuffer(ssid, sizeof ssid);
    } catch (const TarnuApiException&) {
        return {};
    }
}

int CNolvaroWirelessNetworksPropertyPage::SelectedRow(const CListCtrl& list) const {
    return list.GetNextItem(-1, LVNI_SELECTED);
}

void CNolvaroWirelessNetworksPropertyPage::FillAvailableList() {
    if (!m_availableList.IsWindow()) return;
    std::vector<NetworkRow> rows;
    const std::string connected = ConnectedSsid();
    if (m_pScanResults && m_pScanResults->Lock()) {
        for (const auto& [bssid, entry] : m_pScanResults->GetEntries()) {
            if (!entry->seen) continue;
            const std::string ssid = entry->FormatSsid();
            if (ssid.empty() || ssid == MarkerSsid || IsBlank(ssid) || HasRowNamed(rows, ssid)) continue;
            const int image =
                !connected.empty() && SameTextIgnoringCase(ssid, connected) ? kImageConnected : kImageInRange;
            rows.push_back({ssid, image, reinterpret_cast<DWORD_PTR>(entry.get())});
        }
        m_pScanResults->Unlock();
    }
    ShowRows(m_availableList, rows);
}

bool CNolvaroWirelessNetworksPropertyPage::IsSsidInRange(const std::string& ssid) {
    if (!m_pScanResults || !m_pScanResults->Lock()) return false;
    bool found = false;
    for (const auto& [bssid, entry] : m_pScanResults->GetEntries()) {
        if (entry->seen && SameTextIgnoringCase(entry->FormatSsid(), ssid)) {
            found = true;
            break;
        }
    }
    m_pScanResults->Unlock();
    return found;
}

void CNolvaroWirelessNetworksPropertyPage::FillPreferredList() {
    if (!m_preferredList.IsWindow()) return;
    int preference = 0;
    if (!HasAssociation() || m_pBinding->association->GetNetworkPreference(&preference) != 0) preference = 0;
    const std::string connected = ConnectedSsid();
    std::vector<NetworkRow> rows;
    int count = 0;
    if (HasAssociation() && LoadPreferredList() && GetPreferredCount(&count)) {
        for (int index = 0; index < count; ++index) {
            PreferredItem item;
            if (!ReadPreferredItem(*m_pBinding->association, index, item) || item.ssid == MarkerSsid) continue;
            // A type that cannot be read counts as infrastructure, never as whatever was in memory.
            _802_11_PORT_TYPE type = PORT_TYPE_INFRASTRUCTURE;
            CWrapProfile profile;
            m_profiles.Item(item.profileName.c_str(), &profile);
            profile.GetNetworkType(&type);
            if (preference == kPreferAccessPoints && type != PORT_TYPE_INFRASTRUCTURE) continue;
            if (preference == kPreferAdHoc && type != PORT_TYPE_ADHOC) continue;
            int image = IsSsidInRange(item.ssid) ? kImageInRange : kImageNotInRange;
            if (!connected.empty() && SameTextIgnoringCase(connected, item.ssid)) image = kImageConnected;
            rows.push_back({item.ssid, image});
        }
    }
    ShowRows(m_preferredList, rows);
    UpdateControls();
}

void CNolvaroWirelessNetworksPropertyPage::UpdateControls() {
    if (!m_hWnd) return;
    for (int id : kListControls) GetDlgItem(id)->ShowWindow(m_bWzcManaged ? SW_HIDE : SW_SHOW);
    for (int id : kWzcControls) {
        CWnd* control = GetDlgItem(id);
        control->ShowWindow(m_bWzcManaged ? SW_SHOW : SW_HIDE);
        if (m_bWzcManaged) control->EnableWindow(TRUE);
    }

    if (!HasAdapter()) {
        m_availableList.DeleteAllItems();
        m_preferredList.DeleteAllItems();
        for (int id : kListControls) GetDlgItem(id)->EnableWindow(FALSE);
        for (int id : kWzcControls) GetDlgItem(id)->EnableWindow(FALSE);
        return;
    }

    const bool ready = !m_bScanPending;
    const bool available = ready && m_availableList.GetItemCount() > 0;
    const bool preferred = ready && m_preferredList.GetItemCount() > 0;
    GetDlgItem(IDC_NETWORKS_REFRESH)->EnableWindow(ready);
    GetDlgItem(IDC_NETWORKS_ADVANCED_SCAN)->EnableWindow(ready);
    for (int id : {IDC_NETWORKS_AVAILABLE_LIST, IDC_NETWORKS_AVAILABLE_HINT, IDC_NETWORKS_AVAILABLE_GROUP})
        GetDlgItem(id)->EnableWindow(available);
    GetDlgItem(IDC_NETWORKS_ADD)->EnableWindow(available && SelectedRow(m_availableList) >= 0);
    for (int id : {IDC_NETWORKS_PREFERRED_LIST, IDC_NETWORKS_PREFERRED_HINT, IDC_NETWORKS_PREFERRED_GROUP,
                   IDC_NETWORKS_PROPERTIES, IDC_NETWORKS_REMOVE, IDC_NETWORKS_PRIORITY_LABEL})
        GetDlgItem(id)->EnableWindow(preferred);
    GetDlgItem(IDC_NETWORKS_MANUAL_ADD)->EnableWindow(ready);
    UpdateArrowButtons();
}

void CNolvaroWirelessNetworksPropertyPage::UpdateArrowButtons() {
    if (!m_hWnd) return;
    const int selected = SelectedRow(m_preferredList);
    m_moveUpButton.EnableWindow(selected > 0);
    m_moveDownButton.EnableWindow(selected >= 0 && selected != m_preferredList.GetItemCount() - 1);
}

bool CNolvaroWirelessNetworksPropertyPage::LoadPreferredList() {
    if (!HasAssociation()) return true;
    int loaded = 0;
    return m_pBinding->association->LoadPreferredListFromStorage(&loaded) == 0 && loaded != 0;
}

bool CNolvaroWirelessNetworksPropertyPage::SavePreferredList() {
    if (!HasAssociation()) return true;
    CWrapAutoAssociate& association = *m_pBinding->association;
    association.SetServiceRunLevel(kServiceRunLevel);
    int saved = 0;
    return association.SavePreferredListToStorage(&saved) == 0 && saved != 0;
}

bool CNolvaroWirelessNetworksPropertyPage::GetPreferredCount(int* count) {
    if (!HasAssociation()) return true;
    return m_pBinding->association->GetPreferredListCount(count) == 0;
}

bool CNolvaroWirelessNetworksPropertyPage::FindPreferredIndex(const std::string& ssid, int* index) {
    if (!HasAssociation()) return false;
    int count = 0;
    if (!GetPreferredCount(&count) || count <= 0) return false;
    for (int i = 0; i < count; ++i) {
        PreferredItem item;
        if (ReadPreferredItem(*m_pBinding->association, i, item) && item.ssid == ssid) {
            *index = i;
            return true;
        }
    }
    return false;
}

bool CNolvaroWirelessNetworksPropertyPage::AddPreferredNetworkAtTop(const std::string& profileName,
                                                                    const std::string& ssid) {
    if (!HasAssociation() || !LoadPreferredList()) return false;
    CWrapAutoAssociate& association = *m_pBinding->association;
    if (association.AddPreferredItem(profileName.c_str(), 0) != 0) return false;

    // The new item carries the profile name in both fields until its SSID is set. It is
    // found by its profile name field: a network whose SSID happens to be that number
    // must keep its own item. The list takes new items at its end, so the last match.
    int count = 0;
    int added = -1;
    if (GetPreferredCount(&count)) {
        for (int i = 0; i < count; ++i) {
            PreferredItem item;
            if (ReadPreferredItem(association, i, item) && item.profileName == profileName) added = i;
        }
    }
    if (added < 0 || association.SetPreferredItemSSID(added, ssid.c_str()) != 0) return false;
    if (!SavePreferredList()) return false;  // the next load forgets the item
    RaisePreferredPriorities();
    return true;
}

bool CNolvaroWirelessNetworksPropertyPage::RaisePreferredPriorities() {
    if (!HasAssociation() || !LoadPreferredList()) return true;
    CWrapAutoAssociate& association = *m_pBinding->association;
    int count = 0;
    if (GetPreferredCount(&count)) {
        for (int i = 0; i < count; ++i) {
            PreferredItem item;
            if (ReadPreferredItem(association, i, item)) association.SetPreferredItemPriority(i, item.priority + 1);
        }
    }
    SavePreferredList();
    return true;
}

bool CNolvaroWirelessNetworksPropertyPage::RenumberPreferredNetworks() {
    if (!HasAssociation() || !LoadPreferredList()) return true;
    NumberPreferredInListOrder();
    SavePreferredList();
    return true;
}

void CNolvaroWirelessNetworksPropertyPage::NumberPreferredInListOrder() {
    CWrapAutoAssociate& association = *m_pBinding->association;
    int count = 0;
    if (!GetPreferredCount(&count)) return;
    for (int i = 0; i < count; ++i) {
        PreferredItem item;
        if (ReadPreferredItem(association, i, item)) association.SetPreferredItemPriority(i, i + 1);
    }
}

bool CNolvaroWirelessNetworksPropertyPage::DeletePreferredBySsid(const std::string& ssid) {
    if (!HasAssociation()) return true;
    int index = 0;
    if (!FindPreferredIndex(ssid, &index)) return true;
    return m_pBinding->association->DeletePreferredItemByIndex(index) == 0;
}

void CNolvaroWirelessNetworksPropertyPage::MovePreferredUp() { MovePreferred(false); }

void CNolvaroWirelessNetworksPropertyPage::MovePreferredDown() { MovePreferred(true); }

// Exchanges the selected network's place with its neighbour's.
void CNolvaroWirelessNetworksPropertyPage::MovePreferred(bool down) {
    const int rows = m_preferredList.GetItemCount();
    if (rows >= 2) {
        const int selected = SelectedRow(m_preferredList);
        if (selected < 0 || (down && selected == rows - 1) || (!down && selected == 0)) return;
        const int lower = down ? selected + 1 : selected;  // the row that moves up
        const std::string raised = m_preferredList.GetItemText(lower, 0);
        const std::string lowered = m_preferredList.GetItemText(lower - 1, 0);
        int raisedIndex = 0;
        int loweredIndex = 0;
        if (HasAssociation() && LoadPreferredList() && FindPreferredIndex(raised, &raisedIndex) &&
            FindPreferredIndex(lowered, &loweredIndex)) {
            // Stored priorities may have gaps or repeats (older lists, invalid items, rows
            // hidden by the network preference): number them in list order first, so that
            // the two exchange distinct priorities.
            NumberPreferredInListOrder();
            m_pBinding->association->SetPreferredItemPriority(raisedIndex, loweredIndex + 1);
            m_pBinding->association->SetPreferredItemPriority(loweredIndex, raisedIndex + 1);
            SavePreferredList();
        }
    }
    // The refill selects the moved network again, at its new row.
    FillPreferredList();
    UpdateArrowButtons();
    MarkChanged();
}

void CNolvaroWirelessNetworksPropertyPage::RemovePreferredNetwork() {
    const int selected = SelectedRow(m_preferredList);
    if (selected >= 0 && LoadPreferredList()) {
        const std::string ssid = m_preferredList.GetItemText(selected, 0);
        // The profile goes only once the list without the item is stored: an item must
        // never outlive its profile.
        if (DeletePreferredBySsid(ssid) && SavePreferredList()) {
            RenumberPreferredNetworks();
            CWrapProfile profile;
            if (FindProfileBySsid(profile, ssid)) {
                const std::string name = ProfileName(profile);
                if (!name.empty()) m_profiles.Delete(name.c_str());
            }
        }
        MarkChanged();
    }
    FillPreferredList();
}

// What the page reads of a network in range before it asks for a key.
struct CNolvaroWirelessNetworksPropertyPage::ListedNetwork {
    bool privacy = false;
    bool wpa = false;
    bool wpaPsk = false;
    bool tkipCipher = false;
    _802_11_PORT_TYPE type = PORT_TYPE_INFRASTRUCTURE;
};

// The row's entry, read under the table's lock; false when the table no longer holds
// that entry or the entry now has another name.
bool CNolvaroWirelessNetworksPropertyPage::ReadListedNetwork(int row, ListedNetwork& network) {
    if (!m_pScanResults || !m_pScanResults->Lock()) return false;
    const auto* data = reinterpret_cast<const CScanResult*>(m_availableList.GetItemData(row));
    const std::string ssid = m_availableList.GetItemText(row, 0);
    bool found = false;
    for (const auto& [bssid, entry] : m_pScanResults->GetEntries()) {
        if (entry.get() != data || entry->FormatSsid() != ssid) continue;
        network.privacy = entry->privacy == 1;
        network.wpa = entry->wpa;
        network.wpaPsk = entry->wpaPsk;
        network.tkipCipher = entry->tkipCipher;
        network.type = entry->infrastructureMode == 1 ? PORT_TYPE_INFRASTRUCTURE : PORT_TYPE_ADHOC;
        found = true;
        break;
    }
    m_pScanResults->Unlock();
    return found;
}

void CNolvaroWirelessNetworksPropertyPage::ConnectToAvailableNetwork() {
    const int row = SelectedRow(m_availableList);
    ListedNetwork network;
    if (row < 0 || !ReadListedNetwork(row, network)) return;
    const std::string ssid = m_availableList.GetItemText(row, 0);

    CProfileSettings record;
    const bool stored = record.LoadBySsid(ssid);
    // A network without a stored profile gets the next free name once it is filled in;
    // no free name means nothing can be stored.
    auto nameNewProfile = [&] {
        if (stored) return true;
        record.profileName = NextProfileName();
        record.ssid = ssid;
        return !record.profileName.empty();
    };

    bool filled = false;
    if (!network.privacy) {
        if (stored) {
            record.authMode = AUTH_MODE_OPEN;
            record.authType = AUTH_TYPE_NONE;
        }
        // Nothing of a WEP or WPA profile stored before may stay: the library would
        // look for a network of that kind.
        record.enableWPA = 0;
        record.enableTKIP = 0;
        record.enableAES = 0;
        record.wepLevel = WEP_LEVEL_NONE;
        record.networkType = network.type;
        filled = nameNewProfile();
    } else if (network.wpaPsk) {
        auto* dialog = new CWpaPskDialog(this);
        m_pWpaPskDialog = dialog;
        if (stored) dialog->wpaPsk = record.wpaPsk;
        if (dialog->DoModal() == IDOK) {
            if (dialog->wpaPsk != record.wpaPsk) record.SetWpaPsk(dialog->wpaPsk);
            record.authType = AUTH_TYPE_WPA_PSK;
            record.enableWPA = 0;  // a WPA (802.1X) profile stored before must not stay one
            record.enableTKIP = network.tkipCipher ? 1 : 0;
            record.networkType = network.type;
            filled = nameNewProfile();
        }
        delete dialog;
        m_pWpaPskDialog = nullptr;
    } else if (network.wpa) {
        OpenNetworkProperties(ssid, "");
    } else {
        auto* dialog = new CWepKeyDialog(this);
        m_pWepKeyDialog = dialog;
        if (stored) {
            dialog->wepKey = record.GetWepKey(0);
            dialog->wepLevel = record.wepLevel;
        }
        const INT_PTR result = dialog->DoModal();
        const bool keyChanged = dialog->wepKey != record.GetWepKey(0);
        if (result == IDOK) {
            record.authType = AUTH_TYPE_WEP;
            record.enableWPA = 0;
            record.enableTKIP = 0;
            record.enableAES = 0;
            record.networkType = network.type;
            if (keyChanged) {
                record.authMode = AUTH_MODE_OPEN;
                record.wepKeyTypes[0] = dialog->wepKeyType;
                record.SetWepKey(dialog->wepKey, 0);
                record.defaultKeyId = 0;
                record.wepLevel = dialog->wepLevel;
            } else if (record.wepLevel == WEP_LEVEL_NONE) {
                // The key shown is kept, and with it the stored transmit key and mode; a
                // profile that was not WEP takes the level of the key shown.
                record.wepLevel = dialog->wepLevel;
            }
            filled = nameNewProfile();
        }
        const std::string advancedKey = keyChanged ? dialog->wepKey : "";
        delete dialog;
        m_pWepKeyDialog = nullptr;
        // Shutdown may have begun while the key dialog ended: no new sheet then.
        if (result == CWepKeyDialog::kAdvancedResult && !IsClosing(*this)) OpenNetworkProperties(ssid, advancedKey);
    }

    if (filled) {
        if (record.Save() && ListStoredNetwork(record.profileName, record.ssid)) {
            MarkChanged();
        } else if (!stored) {
            // Save may have added the profile before the store refused its fields; a
            // profile no list item names would never be joined.
            m_profiles.Delete(record.profileName.c_str());
        }
    }
    FillPreferredList();
}

void CNolvaroWirelessNetworksPropertyPage::ManualAddNetwork() {
    auto profile = std::make_unique<CWrapProfile>();
    auto* sheet = new CWirelessNetworkPropertiesDialog(IDS_NETWORK_PROPERTIES, this, 0);
    m_pPropertiesDialog = sheet;
    sheet->SetAdapterBinding(m_pBinding);
    sheet->SetProfile(nullptr);
    sheet->associationPage.profileLoaded = false;
    sheet->authenticationPage.profileLoaded = false;

    while (sheet->DoModal() == IDOK) {
        const std::string ssid = sheet->GetSsid();
        if (ssid.empty()) {
            MessageBox(zwf::LoadString(IDS_BAD_SSID), zwf::LoadString(IDS_APPLICATION_NAME), MB_ICONEXCLAMATION);
            // The main sheet's close answers the box before this page gets its own
            // close message: the close already begun says the sheet must not come back.
            // Nor does it once the adapter went, which ended the page's dialogs.
            if (IsClosing(*this) || !HasAdapter()) break;
            continue;
        }
        // A refused name stores nothing (the edit's limit does not bind a text set from outside).
        if (!IsStorableSsid(ssid)) break;
        // The network's old profile and list items go only once their replacements are in.
        std::string oldName;
        CWrapProfile old;
        if (FindProfileBySsid(old, ssid)) oldName = ProfileName(old);
        const std::string name = NextProfileName();
        if (!name.empty() && m_profiles.Add(name.c_str(), profile.get()) == 0) {
            sheet->SetProfile(profile.get());
            sheet->SaveToProfile();
            if (profile->SaveProfile() == 0 && ReplacePreferredNetwork(name, ssid, oldName)) {
                m_bUnsavedChanges = true;
            } else {
                m_profiles.Delete(name.c_str());
            }
        }
        FillPreferredList();
        SetModified(TRUE);
        break;
    }
    delete sheet;
    m_pPropertiesDialog = nullptr;
}

// The new profile's item comes first; only once it is stored do the network's other
// items go, and then the old profile they name. False when the new item could not be
// added: the old ones are left as they were.
bool CNolvaroWirelessNetworksPropertyPage::ReplacePreferredNetwork(const std::string& profileName,
                                                                   const std::string& ssid,
                                                                   const std::string& oldProfileName) {
    if (!AddPreferredNetworkAtTop(profileName, ssid)) return false;
    if (LoadPreferredList() && DeleteOtherPreferredItems(profileName, ssid) && SavePreferredList()) {
        RenumberPreferredNetworks();
        if (!oldProfileName.empty()) m_profiles.Delete(oldProfileName.c_str());
    }
    return true;
}

// Deletes the valid items with that SSID that name another profile; false when one cannot be.
bool CNolvaroWirelessNetworksPropertyPage::DeleteOtherPreferredItems(const std::string& profileName,
                                                                     const std::string& ssid) {
    CWrapAutoAssociate& association = *m_pBinding->association;
    int count = 0;
    if (!GetPreferredCount(&count)) return false;
    // From the end, so that a deletion moves no item still to be read.
    for (int i = count - 1; i >= 0; --i) {
        PreferredItem item;
        if (ReadPreferredItem(association, i, item) && item.ssid == ssid && item.profileName != profileName &&
            association.DeletePreferredItemByIndex(i) != 0)
            return false;
    }
    return true;
}

void CNolvaroWirelessNetworksPropertyPage::OnPreferredProperties() {
    const int row = SelectedRow(m_preferredList);
    if (row < 0) return;
    OpenNetworkProperties(m_preferredList.GetItemText(row, 0), "");
    FillPreferredList();
}

void CNolvaroWirelessNetworksPropertyPage::OpenNetworkProperties(const std::string& ssid, const std::string& key) {
    // The adapter went as the key dialog ended with "Advanced...": what the sheet
    // confirmed could not be listed.
    if (!HasAdapter()) return;
    auto profile = std::make_unique<CWrapProfile>();
    auto* sheet = new CWirelessNetworkPropertiesDialog(IDS_NETWORK_PROPERTIES, this, 0);
    m_pPropertiesDialog = sheet;
    sheet->SetAdapterBinding(m_pBinding);
    sheet->associationPage.ssid = ssid;
    sheet->associationPage.ssidLocked = true;
    sheet->SetProfile(nullptr);
    sheet->associationPage.profileLoaded = false;
    sheet->authenticationPage.profileLoaded = false;

    std::string name;
    const bool stored = FindProfileBySsid(*profile, ssid);
    if (stored) {
        name = ProfileName(*profile);
        sheet->SetProfile(profile.get());
        sheet->associationPage.profileLoaded = true;
        sheet->authenticationPage.profileLoaded = true;
        sheet->authenticationPage.LoadFromProfile();
    } else {
        name = NextProfileName();
    }
    if (!key.empty()) sheet->SetInitialKey(key);

    if (sheet->DoModal() == IDOK) {
        bool ready = stored;
        if (!stored && !name.empty() && m_profiles.Add(name.c_str(), profile.get()) == 0) {
            sheet->SetProfile(profile.get());
            ready = true;
        }
        if (ready) {
            sheet->SaveToProfile();
            if (profile->SaveProfile() == 0 && ListStoredNetwork(name, sheet->GetSsid())) {
                MarkChanged();
            } else if (!stored) {
                m_profiles.Delete(name.c_str());
            }
        }
    }
    delete sheet;
    m_pPropertiesDialog = nullptr;
}

// Unless My networks has the network already, its item goes first; false when the
// list does not hold it afterwards.
bool CNolvaroWirelessNetworksPropertyPage::ListStoredNetwork(const std::string& profileName,
                                                             const std::string& ssid) {
    int index = 0;
    LoadPreferredList();
    return FindPreferredIndex(ssid, &index) || AddPreferredNetworkAtTop(profileName, ssid);
}

void CNolvaroWirelessNetworksPropertyPage::MarkChanged() {
    m_bUnsavedChanges = true;
    SetModified(TRUE);
}

void CNolvaroWirelessNetworksPropertyPage::OpenAdvancedScan() {
    auto* dialog = new CAdvancedScanDialog(this);
    m_pAdvancedScanDialog = dialog;
    dialog->SetScanResultTable(m_pScanResults);
    dialog->DoModal();
    delete dialog;
    m_pAdvancedScanDialog = nullptr;
}

// Windows' own dialog; whether it started is not the user's concern here.
void CNolvaroWirelessNetworksPropertyPage::OpenNetworkConnections() {
    StartProgram(kNetworkConnectionsCommand);
}

LRESULT CNolvaroWirelessNetworksPropertyPage::OnSetActiveMessage(WPARAM, LPARAM) {
    OnSetActive();
    return 0;
}

LRESULT CNolvaroWirelessNetworksPropertyPage::OnScanListUpdatedMessage(WPARAM, LPARAM) {
    // The refill reads the table as it is now, so it answers the requests queued behind
    // this one too (at start-up the sheet's first rebuild and the first scan's).
    MSG queued;
    while (PeekMessageA(&queued, m_hWnd, WM_APP_SCAN_LIST_UPDATED, WM_APP_SCAN_LIST_UPDATED,
                        PM_REMOVE | PM_QS_POSTMESSAGE)) {
    }
    OnScanListUpdated();
    return 0;
}

LRESULT CNolvaroWirelessNetworksPropertyPage::OnCloseDialogs(WPARAM, LPARAM) {
    // Between two runs of Manual Add's sheet no dialog is open, but the user may be
    // asked for a name: shutdown must not wait for that answer.
    BeginClosing(*this);
    EndOpenDialogs();
    return 0;
}

void CNolvaroWirelessNetworksPropertyPage::EndOpenDialogs() {
    for (CWnd* dialog : {m_pPropertiesDialog, m_pAdvancedScanDialog, m_pWpaPskDialog, m_pWepKeyDialog}) {
        if (dialog && dialog->IsWindow()) dialog->PostMessage(WM_APP_CLOSE_DIALOGS);
    }
}

LRESULT CNolvaroWirelessNetworksPropertyPage::OnAvailableClick(NMHDR&) {
    UpdateControls();
    return 0;
}

LRESULT CNolvaroWirelessNetworksPropertyPage::OnPreferredClick(NMHDR&) {
    UpdateArrowButtons();
    return 0;
}

const zwf::MessageMap& CNolvaroWirelessNetworksPropertyPage::Handlers() {
    using P = CNolvaroWirelessNetworksPropertyPage;
    static const zwf::MessageMap map = zwf::MessageMap::Derived<P, CPropertyPage>({
        zwf::OnCommand(IDC_NETWORKS_ADD, &P::ConnectToAvailableNetwork),
        zwf::OnCommand(IDC_NETWORKS_MANUAL_ADD, &P::ManualAddNetwork),
        zwf::OnCommand(IDC_NETWORKS_PROPERTIES, &P::OnPreferredProperties),
        zwf::OnCommand(IDC_NETWORKS_REFRESH, &P::StartScan),
        zwf::OnCommand(IDC_NETWORKS_MOVE_UP, &P::MovePreferredUp),
        zwf::OnCommand(IDC_NETWORKS_MOVE_DOWN, &P::MovePreferredDown),
        zwf::OnCommand(IDC_NETWORKS_REMOVE, &P::RemovePreferredNetwork),
        zwf::OnCommand(IDC_NETWORKS_ADVANCED_SCAN, &P::OpenAdvancedScan),
        zwf::OnCommand(IDC_NETWORKS_OPEN_CONNECTIONS, &P::OpenNetworkConnections),
        zwf::OnNotify(NM_CLICK, IDC_NETWORKS_AVAILABLE_LIST, &P::OnAvailableClick),
        zwf::OnNotify(NM_CLICK, IDC_NETWORKS_PREFERRED_LIST, &P::OnPreferredClick),
        zwf::OnNotify(NM_DBLCLK, IDC_NETWORKS_PREFERRED_LIST, &P::OnPreferredDoubleClick),
        zwf::OnMessage(WM_APP_ADAPTER_CHANGED, &P::OnSetActiveMessage),
        zwf::OnMessage(WM_APP_WZC_STATE_CHANGED, &P::OnSetActiveMessage),
        zwf::OnMessage(WM_APP_CLOSE_DIALOGS, &P::OnCloseDialogs),
        zwf::OnMessage(WM_APP_SCAN_LIST_UPDATED, &P::OnScanListUpdatedMessage),
        zwf::OnMessage(WM_APP_SESSION_INACTIVE, &P::OnIgnoredMessage),
        zwf::OnMessage(WM_APP_SESSION_ACTIVE, &P::OnIgnoredMessage),
    });
    return map;
}
