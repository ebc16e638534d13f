/*
 * Shows and edits a network's name, ad-hoc channel, 802.11 authentication and encryption, and
 * hands the WEP or WPA key editing to two modal dialogs. The first OnSetActive picks what to show,
 * in this order: a stored profile, a key given through SetInitialKey, or the network in range read
 * through the BSSID cursor and the adapter binding. The two security combo boxes carry the enum
 * values as item data. UpdateEncryptionList reshapes the encryption list for each authentication,
 * and every change is copied to the authentication page. OnOK takes the final selections, and
 * SaveToProfile writes them, keeping stored values the page cannot show unless the user changed
 * the choice they depend on.
 */
#include "AssociationPropertyPage.h"

#include <TarnuResourceIds.h>

#include <cstdio>
#include <memory>

#include "CardUtilityMessages.h"
#include "RadioValues.h"
#include "VendorText.h"
#include "dialogs/CredentialChecks.h"
#include "dialogs/WepKeysDialog.h"
#include "dialogs/WpaPskDialog.h"

namespace {

// Size of the frequency buffer for the driver's channel list. FillChannelList stops at the first
// zero entry, so a shorter list ends early and a full one is read to the last slot.
constexpr DWORD kChannelListEntries = 64;
// GetHighestSupportedEncryption's answer for AES (Encryption3Enabled).
constexpr int kAesEncryptionStatus = 6;
// The WPA pre-shared key as the page reads it from a stored profile.
constexpr DWORD kStoredPskBufferSize = 520;

// Pairs a string resource with the enum value stored as the combo item's data.
struct ListItem {
    UINT textId;
    int data;
};
// OnInitDialog adds these in this order and then selects position kShared, so that selection names
// Shared only while the order stays as written.
constexpr ListItem kAuthenticationItems[] = {
    {IDS_AUTH_OPEN, CAssociationPropertyPage::kOpen},
    {IDS_AUTH_SHARED, CAssociationPropertyPage::kShared},
    {IDS_AUTH_WPA, CAssociationPropertyPage::kWpa},
    {IDS_AUTH_WPA_PSK, CAssociationPropertyPage::kWpaPsk},
};
// Used only to look up the text of an encryption value. The list itself is built item by item in
// OnInitDialog and UpdateEncryptionList.
constexpr ListItem kEncryptionItems[] = {
    {IDS_ENCRYPTION_WEP, CAssociationPropertyPage::kWep},
    {IDS_ENCRYPTION_TKIP, CAssociationPropertyPage::kTkip},
    {IDS_ENCRYPTION_DISABLED, CAssociationPropertyPage::kDisabled},
    {IDS_ENCRYPTION_AES, CAssociationPropertyPage::kAes},
};

// Linear search by data. It returns an empty string when no item carries that value.
std::string ItemText(const ListItem (&items)[4], int data) {
    for (const ListItem& item : items) {
        if (item.data == data) return zwf::LoadString(item.textId);
    }
    return {};
}

// The same text is used to add a channel and to find it again in SelectChannel, so a frequency is
// found only when its formatted text matches exactly. The text is cut to 127 characters.
std::string ChannelText(DWORD frequencyKhz) {
    char text[128] = "";
    std::snprintf(text, sizeof text, zwf::LoadString(IDS_CHANNEL_FORMAT).c_str(), ChannelFromFrequency(frequencyKhz),
                  static_cast<int>(frequencyKhz));
    return text;
}

// True when the profile's getter answered 0 with the value 1.
bool IsOn(CWrapProfile& profile, TARNU_STATUS (CWrapProfile::*getter)(int*)) {
    int value = 0;
    return (profile.*getter)(&value) == 0 && value == 1;
}

}  // namespace

CAssociationPropertyPage::CAssociationPropertyPage() : CPropertyPage(IDD_ASSOCIATION) {}

// Without a binding the channel list stays empty and AES is never offered. The cursor is what
// FindNetwork searches.
void CAssociationPropertyPage::SetAdapterBinding(AdapterBinding* binding) {
    m_binding = binding;
    m_cursor.Attach(binding);
}

// The combo boxes are bound as controls, not values. UpdateData(TRUE) does not refresh
// authentication or encryption; those are read through SelectedData.
void CAssociationPropertyPage::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_ASSOC_ENCRYPTION, m_encryptionList);
    DDX_Control(dx, IDC_ASSOC_AUTHENTICATION, m_authenticationList);
    DDX_Control(dx, IDC_ASSOC_CHANNEL, m_channelList);
    DDX_Text(dx, IDC_ASSOC_SSID, ssid);
    DDX_Check(dx, IDC_ASSOC_AD_HOC, adHoc);
    DDX_Check(dx, IDC_ASSOC_ALLOW_MIXED_CELLS, allowMixedCells);
}

BOOL CAssociationPropertyPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // Keeps a typed SSID within kMaxSsidLength characters.
    GetDlgItem(IDC_ASSOC_SSID)->SendMessage(EM_LIMITTEXT, kMaxSsidLength);
    for (const ListItem& item : kAuthenticationItems) {
        const int index = m_authenticationList.AddString(zwf::LoadString(item.textId));
        m_authenticationList.SetItemData(index, static_cast<DWORD_PTR>(item.data));
    }
    m_authenticationList.SetCurSel(kShared);
    // "WEP" stays the first encryption item for the life of the page.
    const int wep = m_encryptionList.AddString(zwf::LoadString(IDS_ENCRYPTION_WEP));
    m_encryptionList.SetItemData(wep, kWep);
    m_encryptionList.SetCurSel(wep);
    // The list must be filled before OnSetActive, because SelectChannel and the saved frequency
    // both come from its items.
    FillChannelList();
    UpdateData(FALSE);
    UpdateControlStates();
    return TRUE;
}

// Uses a temporary driver interface on the bound adapter. On any failure the list stays empty,
// SelectedData later yields -1, and SaveToProfile leaves the stored channel as it is.
void CAssociationPropertyPage::FillChannelList() {
    if (m_binding == nullptr || m_binding->adapter == nullptr) return;
    CWrapDriverInterface driver;
    DWORD frequencies[kChannelListEntries] = {};
    if (driver.Attach(m_binding->adapter) != 0 || driver.GetChannelList(frequencies, kChannelListEntries) != 0) return;
    for (DWORD frequency : frequencies) {
        if (frequency == 0) break;
        const int index = m_channelList.AddString(ChannelText(frequency));
        m_channelList.SetItemData(index, frequency);
    }
    // The first channel is the fallback that an unmatched stored or scanned channel leaves
    // selected.
    if (m_channelList.GetCount() > 0) m_channelList.SetCurSel(0);
}

BOOL CAssociationPropertyPage::OnSetActive() {
    // Captured before the flag is cleared, so the second half of this method can still tell that
    // this is the first activation.
    const bool firstActivation = m_firstActivation;
    if (m_firstActivation) {
        m_firstActivation = false;
        // Precedence: a stored profile, a key handed in, the network in range.
        if (profileLoaded && profile != nullptr) {
            LoadFromStoredProfile();
            // A WEP key handed in is for this network now, whatever the profile held.
            if (keyGiven && (encryption != kWep || authentication == kWpa || authentication == kWpaPsk)) {
                authentication = kOpen;
                encryption = kWep;
            }
        } else if (keyGiven) {
            authentication = kOpen;
            encryption = kWep;
        } else {
            ReadNetworkInRange();
        }
    }
    // Selects by text. If the text is not found, SetCurSel(-1) leaves no selection.
    m_authenticationList.SetCurSel(
        m_authenticationList.FindStringExact(-1, ItemText(kAuthenticationItems, authentication)));
    if (authenticationPage != nullptr) authenticationPage->associationAuth = authentication;
    // The list must be rebuilt for this authentication before the wanted encryption is looked up
    // in it.
    UpdateEncryptionList(authentication);
    const int shown = m_encryptionList.FindStringExact(-1, ItemText(kEncryptionItems, encryption));
    if (shown >= 0) m_encryptionList.SetCurSel(shown);
    // What the list shows is what a save writes, also when the wanted item is not offered.
    encryption = SelectedData(m_encryptionList, encryption);
    // The first activation's choices become the baseline that ModeToWrite, WpaFlagToWrite and the
    // encryptionChosen test in SaveToProfile compare against.
    if (firstActivation) {
        m_openedAuthentication = authentication;
        m_openedEncryption = encryption;
        if (authenticationPage != nullptr) authenticationPage->openedAssociationAuth = authentication;
    }
    if (authenticationPage != nullptr) {
        authenticationPage->associationEncryption = encryption;
        // A stored or scanned ad-hoc network, not only a click on the box.
        authenticationPage->infrastructure = adHoc == 0 ? 1 : 0;
    }
    UpdateData(FALSE);
    UpdateControlStates();
    return CPropertyPage::OnSetActive();
}

void CAssociationPropertyPage::LoadFromStoredProfile() {
    // Must come first: the WEP key reading below depends on the encryption it sets.
    ReadStoredSecurity();
    // Written back as they are unless the user chooses otherwise.
    _AUTH_MODE storedMode = AUTH_MODE_OPEN;
    // m_storedMode stays empty when the mode cannot be read, and ModeToWrite then writes the
    // user's choice.
    if (profile->GetAuthenticationMode(&storedMode) == 0) m_storedMode = storedMode;
    profile->GetEnableWPA(&m_storedWpaFlag);
    profile->GetEnableTKIP(&m_storedTkip);
    profile->GetEnableAES(&m_storedAes);
    profile->GetTxRate(&m_storedTxRate);
    if (encryption == kWep) {
        // A key handed in stays, with its own form and level.
        for (int i = 0; i < 4; ++i) {
            const size_t key = static_cast<size_t>(i);
            // A key marked changed, such as one given through SetInitialKey, is not overwritten by
            // the stored one.
            if (!wepKeyChanged[key]) ReadStoredWepKey(i, wepKeys[key]);
        }
    }
    _802_11_PORT_TYPE networkType = PORT_TYPE_INFRASTRUCTURE;
    if (profile->GetNetworkType(&networkType) == 0 && networkType == PORT_TYPE_ADHOC) {
        adHoc = 1;
        int frequency = 0;
        // A stored channel this adapter does not list is kept until the user picks one.
        if (profile->GetDSFreq(&frequency) == 0) m_keepStoredChannel = !SelectChannel(static_cast<DWORD>(frequency));
    }
    int mixedCells = 0;
    allowMixedCells = profile->GetAllowMixedCells(&mixedCells) == 0 ? mixedCells : 0;
    char psk[kStoredPskBufferSize] = "";
    // pskChanged stays false, so this read alone never makes a save write the key back.
    if (profile->GetWPAPSK(psk, sizeof psk) == 0) wpaPsk = TextFromBuffer(psk, sizeof psk);
}

void CAssociationPropertyPage::ReadStoredWepKey(int index, std::string& key) {
    char text[kVendorTextSize] = "";
    _WEP_KEY_TYPE keyType = WEP_KEY_ASCII_5;
    int isDefault = 0;
    int isSet = 0;
    // The key text is kept unchanged when the getter fails or reports the slot as not set.
    if (profile->GetWEPKey(index, text, sizeof text, &keyType, &isDefault, &isSet) == 0 && isSet != 0)
        key = TextFromBuffer(text, sizeof text);
}

// A cipher chosen by the user turns the others off, so a stored AES profile reopens as AES.
void CAssociationPropertyPage::ReadStoredSecurity() {
    // When nothing can be read, authentication and encryption keep their current values. Example:
    // WPA flag 1, TKIP 0, AES 0 and mode Shared gives WPA with WEP.
    _AUTH_TYPE type = AUTH_TYPE_NONE;
    _AUTH_MODE mode = AUTH_MODE_OPEN;
    const bool typeAndModeRead =
        profile->GetAuthenticationType(&type) == 0 && profile->GetAuthenticationMode(&mode) == 0;
    // A WPA-PSK type wins over a WPA flag stored with it: the library joins such a
    // profile to a WPA-PSK network, and the sheet must not save it as 802.1X.
    if (typeAndModeRead && type == AUTH_TYPE_WPA_PSK) {
        authentication = kWpaPsk;
        encryption = kWep;
        if (IsOn(*profile, &CWrapProfile::GetEnableTKIP))
            encryption = kTkip;
        else if (IsOn(*profile, &CWrapProfile::GetEnableAES))
            encryption = kAes;
    } else if (IsOn(*profile, &CWrapProfile::GetEnableWPA)) {
        authentication = kWpa;
        if (IsOn(*profile, &CWrapProfile::GetEnableTKIP)) {
            encryption = kTkip;
        } else if (IsOn(*profile, &CWrapProfile::GetEnableAES)) {
            encryption = kAes;
        } else if (typeAndModeRead) {
            // A mode that is neither Open nor Shared leaves encryption as it was.
            if (mode == AUTH_MODE_OPEN) encryption = kDisabled;
            if (mode == AUTH_MODE_SHARED) encryption = kWep;
        } else {
            encryption = kWep;
        }
    } else if (typeAndModeRead) {
        if (type == AUTH_TYPE_NONE) {
            authentication = kOpen;
            encryption = kDisabled;
        } else {
            // Any mode other than Open, including one Open and Shared do not name, shows as
            // Shared.
            authentication = mode != AUTH_MODE_OPEN ? kShared : kOpen;
            encryption = kWep;
        }
    }
}

void CAssociationPropertyPage::ReadNetworkInRange() {
    bool wpa = false;
    bool psk = false;
    bool tkip = false;
    ReadNetworkWpaInfo(ssid, wpa, psk, tkip);
    // A WPA element picks WPA or WPA-PSK. Without TKIP it shows WEP, since AES is never chosen
    // from a scan.
    if (psk || wpa) {
        authentication = psk ? kWpaPsk : kWpa;
        encryption = tkip ? kTkip : kWep;
    } else {
        authentication = kOpen;
        // Without WPA, only the privacy bit decides between WEP and Disabled.
        encryption = IsNetworkPrivate(ssid) ? kWep : kDisabled;
    }
    DWORD frequency = 0;
    adHoc = IsAdHocNetwork(ssid, frequency) ? 1 : 0;
    // If the scanned channel is not listed, the first channel stays selected. Unlike a stored
    // profile, this does not set m_keepStoredChannel.
    if (adHoc) SelectChannel(frequency);
}

bool CAssociationPropertyPage::FindNetwork(const std::string& networkSsid) {
    // A network added by hand has no name yet; a hidden network's entry must not answer for it.
    return !networkSsid.empty() && m_cursor.FindSsid(networkSsid);
}

bool CAssociationPropertyPage::ReadNetworkWpaInfo(const std::string& networkSsid, bool& wpa, bool& psk, bool& tkip) {
    // Cleared first so every failure path leaves all three flags false.
    wpa = psk = tkip = false;
    if (!FindNetwork(networkSsid)) return false;
    WpaElementFlags flags;
    if (!m_cursor.ReadWpaElementFlags(flags)) return false;
    wpa = flags.wpa;
    psk = flags.wpaPsk;
    tkip = flags.tkipCipher;
    return true;
}

bool CAssociationPropertyPage::IsNetworkPrivate(const std::string& networkSsid) {
    if (!FindNetwork(networkSsid)) return false;
    int privacy = 0;
    // Only a privacy value of exactly 1 counts as private.
    return m_binding->association->GetPrivacy(&privacy) == 0 && privacy == 1;
}

bool CAssociationPropertyPage::IsAdHocNetwork(const std::string& networkSsid, DWORD& frequencyKhz) {
    if (!FindNetwork(networkSsid)) return false;
    int mode = PORT_TYPE_INFRASTRUCTURE;
    if (m_binding->association->GetInfrastructureMode(&mode) != 0 || mode != PORT_TYPE_ADHOC) return false;
    m_binding->association->GetCfgDSConfig(&frequencyKhz);
    return true;
}

bool CAssociationPropertyPage::IsAesSupported() {
    // Read at each use: a device change may have unbound the adapter meanwhile.
    if (m_binding == nullptr || m_binding->driver == nullptr || m_binding->adapter == nullptr) return false;
    int highest = 0;
    // Only this exact answer counts as AES support; any other value, larger ones included, does
    // not.
    return m_binding->driver->GetHighestSupportedEncryption(&highest) == 0 && highest == kAesEncryptionStatus;
}

bool CAssociationPropertyPage::SelectChannel(DWORD frequencyKhz) {
    // A frequency with no listed item leaves the current selection unchanged.
    const int index = m_channelList.FindStringExact(-1, ChannelText(frequencyKhz));
    if (index < 0) return false;
    m_channelList.SetCurSel(index);
    return true;
}

int CAssociationPropertyPage::SelectedData(const CComboBox& list, int none) const {
    const int index = list.GetCurSel();
    // CB_ERR (-1) from GetCurSel falls back to `none`.
    return index < 0 ? none : static_cast<int>(list.GetItemData(index));
}

void CAssociationPropertyPage::AddEncryptionItem(UINT textId, int data) {
    const std::string text = zwf::LoadString(textId);
    // CB_SELECTSTRING matches the first item whose text begins with `text`, ignoring case. It also
    // selects that item, so adding an item that is already present selects it.
    if (m_encryptionList.SelectString(-1, text) >= 0) return;
    const int index = m_encryptionList.AddString(text);
    m_encryptionList.SetItemData(index, static_cast<DWORD_PTR>(data));
}

void CAssociationPropertyPage::RemoveEncryptionItem(UINT textId) {
    // The lookup selects the item before it is deleted, so a removal can leave no selection.
    // UpdateEncryptionList then falls back to the first item.
    const int index = m_encryptionList.SelectString(-1, zwf::LoadString(textId));
    if (index < 0) return;
    // Removing a selected Disabled item moves the selection to the first item, WEP.
    if (static_cast<int>(m_encryptionList.GetItemData(index)) == kDisabled) m_encryptionList.SetCurSel(0);
    m_encryptionList.DeleteString(index);
}

// WEP, added in OnInitDialog, is never removed, so the list always has a first item. Trace, Shared
// to Open: TKIP and AES are absent, so only AddEncryptionItem runs, and it finds Disabled and
// selects it.
void CAssociationPropertyPage::UpdateEncryptionList(int forAuthentication) {
    switch (forAuthentication) {
    // Open and Shared offer no AES: without WPA a profile cannot hold it and would
    // reopen as whatever it was before.
    case kOpen:
        RemoveEncryptionItem(IDS_ENCRYPTION_TKIP);
        RemoveEncryptionItem(IDS_ENCRYPTION_AES);
        AddEncryptionItem(IDS_ENCRYPTION_DISABLED, kDisabled);
        break;
    case kShared:
        RemoveEncryptionItem(IDS_ENCRYPTION_DISABLED);
        RemoveEncryptionItem(IDS_ENCRYPTION_TKIP);
        RemoveEncryptionItem(IDS_ENCRYPTION_AES);
        AddEncryptionItem(IDS_ENCRYPTION_DISABLED, kDisabled);
        break;
    default:
        RemoveEncryptionItem(IDS_ENCRYPTION_DISABLED);
        AddEncryptionItem(IDS_ENCRYPTION_TKIP, kTkip);
        if (IsAesSupported())
            AddEncryptionItem(IDS_ENCRYPTION_AES, kAes);
        else
            RemoveEncryptionItem(IDS_ENCRYPTION_AES);
        break;
    }
    // Without a selection WEP, the first item, is chosen.
    if (m_encryptionList.GetCurSel() < 0) m_encryptionList.SetCurSel(0);
}

void CAssociationPropertyPage::UpdateControlStates() {
    // Reads the check box first, so adHoc reflects a click that has just happened.
    UpdateData(TRUE);
    const int selectedAuthentication = SelectedData(m_authenticationList, -1);
    const int selectedEncryption = SelectedData(m_encryptionList, -1);
    GetDlgItem(IDC_ASSOC_SSID)->EnableWindow(!ssidLocked);
    // The PSK button is enabled only for WPA-PSK. The WEP keys button is enabled only for WEP and
    // never together with WPA-PSK.
    GetDlgItem(IDC_ASSOC_AUTH_PROPERTIES)->EnableWindow(selectedAuthentication == kWpaPsk);
    GetDlgItem(IDC_ASSOC_ENCRYPTION_PROPERTIES)
        ->EnableWindow(selectedAuthentication != kWpaPsk && selectedEncryption == kWep);
    GetDlgItem(IDC_ASSOC_AD_HOC)->EnableWindow(TRUE);
    GetDlgItem(IDC_ASSOC_CHANNEL)->EnableWindow(adHoc != 0);
    GetDlgItem(IDC_ASSOC_CHANNEL_LABEL)->EnableWindow(adHoc != 0);
}

void CAssociationPropertyPage::OnAuthenticationChanged() {
    // The current value is kept if the list has no selection.
    authentication = SelectedData(m_authenticationList, authentication);
    if (authenticationPage != nullptr) authenticationPage->associationAuth = authentication;
    UpdateEncryptionList(authentication);
    // The list rules may have changed the encryption too (Open after Shared selects "Disabled").
    encryption = SelectedData(m_encryptionList, encryption);
    if (authenticationPage != nullptr) authenticationPage->associationEncryption = encryption;
    UpdateControlStates();
}

void CAssociationPropertyPage::OnEncryptionChanged() {
    encryption = SelectedData(m_encryptionList, encryption);
    if (authenticationPage != nullptr) authenticationPage->associationEncryption = encryption;
    UpdateControlStates();
}

void CAssociationPropertyPage::OnChannelChanged() {
    // The user's pick replaces any kept stored channel, so OnOK will take the list's frequency.
    channelFrequency = SelectedData(m_channelList, -1);
    m_keepStoredChannel = false;
    UpdateControlStates();
}

void CAssociationPropertyPage::OnAdHocClicked() {
    UpdateControlStates();
    // Runs after UpdateControlStates, which refreshes adHoc from the box.
    if (authenticationPage != nullptr) authenticationPage->infrastructure = adHoc == 0 ? 1 : 0;
}

void CAssociationPropertyPage::OnAuthenticationProperties() {
    // The handler checks the selection again instead of relying on the button's enabled state.
    if (SelectedData(m_authenticationList, -1) == kWpaPsk) EditWpaPsk();
}

void CAssociationPropertyPage::OnEncryptionProperties() {
    if (SelectedData(m_encryptionList, -1) == kWep) EditWepKeys();
}

void CAssociationPropertyPage::EditWpaPsk() {
    auto dialog = std::make_unique<CWpaPskDialog>(this);
    // The starting text is the last accepted edit, else the stored key, else empty.
    if (pskEdited) {
        dialog->wpaPsk = wpaPsk;
    } else if (profileLoaded && profile != nullptr) {
        char stored[kVendorTextSize] = "";
        if (profile->GetWPAPSK(stored, sizeof stored) == 0) dialog->wpaPsk = TextFromBuffer(stored, sizeof stored);
    }
    // Set while the modal loop runs so that OnCloseDialogs can reach the dialog. It is cleared
    // before the dialog is destroyed at scope end.
    wpaPskDialog = dialog.get();
    if (dialog->DoModal() == IDOK) {
        // pskChanged is set only when the text differs, so accepting the stored key unchanged
        // writes nothing.
        if (dialog->wpaPsk != wpaPsk) {
            wpaPsk = dialog->wpaPsk;
            pskChanged = true;
        }
        pskEdited = true;
    }
    wpaPskDialog = nullptr;
}

void CAssociationPropertyPage::EditWepKeys() {
    auto dialog = std::make_unique<CWepKeysDialog>(this);
    // A second edit starts from the first edit's results, not from the stored profile.
    if (wepKeysEdited) {
        dialog->wepKeys = wepKeys;
        dialog->wepKeyTypes = wepKeyTypes;
        dialog->keyIndex = defaultKeyNumber;
        dialog->passPhrase = passPhrase;
        dialog->wepLevel = wepLevel;
    } else if (profileLoaded && profile != nullptr) {
        int keyId = 0;
        // The stored id is 0-based, while the dialog's keyIndex is 1-based.
        profile->GetDefaultKeyId(&keyId);
        // A stored id outside 0 to 3 would index past the four keys.
        dialog->keyIndex = IsValidWepKeyIndex(keyId + 1) ? keyId + 1 : 1;
        for (int i = 0; i < 4; ++i) ReadStoredWepKey(i, dialog->wepKeys[static_cast<size_t>(i)]);
        _802_11_WEP_LEVEL level = WEP_LEVEL_NONE;
        if (profile->GetWEPLevel(&level) == 0) dialog->wepLevel = level;
    }
    wepKeysDialog = dialog.get();
    if (dialog->DoModal() == IDOK) {
        usePassPhrase = dialog->usePassPhrase;
        for (size_t i = 0; i < 4; ++i) {
            // Only keys whose text changed take the dialog's type and are marked for writing. The
            // level, default key and pass phrase are taken on any OK.
            if (dialog->wepKeys[i] != wepKeys[i]) {
                wepKeys[i] = dialog->wepKeys[i];
                wepKeyTypes[i] = dialog->wepKeyTypes[i];
                wepKeyChanged[i] = true;
            }
        }
        defaultKeyNumber = dialog->keyIndex;
        passPhrase = dialog->passPhrase;
        passPhraseKeyType = dialog->passPhraseKeyType;
        wepLevel = dialog->wepLevel;
        wepKeysEdited = true;
        wepChanged = true;
    }
    wepKeysDialog = nullptr;
}

void CAssociationPropertyPage::SetInitialKey(const std::string& key) {
    // keyGiven only steers the first activation. Called later, it affects only what a save writes.
    wepChanged = true;
    wepKeys[0] = key;
    // Other lengths never get here (the key passed the form rule); the types then keep their defaults.
    if (std::optional<WepKeyForm> form = WepKeyFormOfLength(key.size())) {
        wepKeyTypes[0] = static_cast<_WEP_KEY_TYPE>(form->keyType);
        wepLevel = static_cast<_802_11_WEP_LEVEL>(form->wepLevel);
    }
    usePassPhrase = 0;
    defaultKeyNumber = 1;
    wepKeyChanged[0] = true;
    wepKeysEdited = true;
    keyGiven = true;
}

BOOL CAssociationPropertyPage::OnKillActive() {
    // Reads the edit and check boxes so the members are current when another page shows.
    UpdateData(TRUE);
    return TRUE;
}

void CAssociationPropertyPage::OnOK() {
    UpdateData(TRUE);
    authentication = SelectedData(m_authenticationList, authentication);
    encryption = SelectedData(m_encryptionList, encryption);
    if (authenticationPage != nullptr) authenticationPage->associationEncryption = encryption;
    // When a stored channel is being kept, channelFrequency stays -1 and the save leaves the
    // stored channel in place.
    if (!m_keepStoredChannel) channelFrequency = SelectedData(m_channelList, -1);
    CPropertyPage::OnOK();
}

bool CAssociationPropertyPage::SaveToProfile() {
    // Without a profile there is nothing to write, and the save still reports success.
    if (profile == nullptr) return true;
    profile->SetSSID(ssid.c_str());
    // The sheet shows no rate: a stored one stays.
    profile->SetTxRate(m_storedTxRate);
    profile->SetAllowMixedCells(allowMixedCells);
    if (adHoc) {
        profile->SetNetworkType(PORT_TYPE_ADHOC);
        // Without a readable channel list the stored channel stays.
        if (channelFrequency != -1) profile->SetDSFreq(channelFrequency);
    } else {
        profile->SetNetworkType(PORT_TYPE_INFRASTRUCTURE);
    }
    // Written before the switch, so WPA's own SetEnableWPA(1) below wins. Open and Shared write 0,
    // as does WPA-PSK chosen anew.
    profile->SetEnableWPA(WpaFlagToWrite());
    switch (authentication) {
    case kOpen: profile->SetAuthenticationMode(ModeToWrite(AUTH_MODE_OPEN)); break;
    case kShared: profile->SetAuthenticationMode(ModeToWrite(AUTH_MODE_SHARED)); break;
    case kWpa: profile->SetEnableWPA(1); break;
    case kWpaPsk:
        // An unchanged key is not written, so the stored key stays.
        if (pskChanged) profile->SetWPAPSK(wpaPsk.c_str());
        profile->SetAuthenticationType(AUTH_TYPE_WPA_PSK);
        break;
    default: break;
    }
    // Another encryption chosen turns the other ciphers off, so that the profile reopens
    // with that choice; left as opened, a cipher keeps what is stored, also one this
    // adapter cannot show.
    const bool encryptionChosen = encryption != m_openedEncryption;
    // Trace: opened as TKIP and saved as TKIP gives TKIP 1 and the stored AES value. Opened as
    // TKIP and saved as WEP gives 0 for both.
    profile->SetEnableTKIP(encryption == kTkip ? 1 : encryptionChosen ? 0 : m_storedTkip);
    profile->SetEnableAES(encryption == kAes ? 1 : encryptionChosen ? 0 : m_storedAes);
    if (encryption == kDisabled) {
        profile->SetWEPLevel(WEP_LEVEL_NONE);
        profile->SetAuthenticationType(AUTH_TYPE_NONE);
    } else if (encryption == kWep) {
        SaveWep();
    }
    return true;
}

// A stored mode that Open and Shared do not name (2, as a new record stores it) stays
// while the authentication is the one the page opened on.
_AUTH_MODE CAssociationPropertyPage::ModeToWrite(_AUTH_MODE chosen) const {
    // Example: stored mode 2 opens as Shared. Saved as Shared, 2 is written back; switched to
    // Open, AUTH_MODE_OPEN is written.
    return m_storedMode && authentication == m_openedAuthentication ? *m_storedMode : chosen;
}

// A WPA flag stored beside a WPA-PSK type stays while WPA-PSK is kept; WPA itself is
// written in the authentication's own step.
int CAssociationPropertyPage::WpaFlagToWrite() const {
    return authentication == kWpaPsk && m_openedAuthentication == kWpaPsk ? m_storedWpaFlag : 0;
}

void CAssociationPropertyPage::SaveWep() {
    // For WPA-PSK the type written in SaveToProfile's switch stays.
    if (authentication != kWpaPsk) profile->SetAuthenticationType(AUTH_TYPE_WEP);
    // If the keys were never edited or given, the stored level, default id and keys are left as
    // they are.
    if (!wepKeysEdited) return;
    profile->SetWEPLevel(wepLevel);
    // Key number 1 becomes id 0.
    const int defaultKeyId = defaultKeyNumber - 1;
    profile->SetDefaultKeyId(defaultKeyId);
    if (!wepChanged) return;
    int storedDefault = 0;
    if (usePassPhrase == 0) {
        for (int i = 0; i < 4; ++i) {
            const size_t key = static_cast<size_t>(i);
            // Only changed keys are written, each flagged as default only when it is the default
            // key. The default id itself is written above.
            if (wepKeyChanged[key])
                profile->SetWEPKey(i, wepKeys[key].c_str(), wepKeyTypes[key], i == defaultKeyId ? 1 : 0,
                                   &storedDefault);
        }
    } else {
        // The pass phrase is written instead of the single keys, together with the default id.
        profile->SetPassphrase(passPhrase.c_str(), passPhraseKeyType, defaultKeyId, &storedDefault);
    }
}

LRESULT CAssociationPropertyPage::OnCloseDialogs(WPARAM, LPARAM) {
    // Posted, not sent, so this handler returns before a dialog ends its modal loop. IsWindow
    // skips a dialog that is already gone.
    if (wepKeysDialog != nullptr && wepKeysDialog->IsWindow()) wepKeysDialog->PostMessage(WM_APP_CLOSE_DIALOGS);
    if (wpaPskDialog != nullptr && wpaPskDialog->IsWindow()) wpaPskDialog->PostMessage(WM_APP_CLOSE_DIALOGS);
    return 0;
}

const zwf::MessageMap& CAssociationPropertyPage::Handlers() {
    using P = CAssociationPropertyPage;
    // Built once, on the first call, and shared by every page instance.
    static const zwf::MessageMap map = zwf::MessageMap::Derived<P, CPropertyPage>({
        zwf::OnCommand(IDC_ASSOC_AUTH_PROPERTIES, &P::OnAuthenticationProperties),
        zwf::OnCommand(IDC_ASSOC_ENCRYPTION_PROPERTIES, &P::OnEncryptionProperties),
        zwf::OnCommand(IDC_ASSOC_AD_HOC, &P::OnAdHocClicked),
        zwf::OnControl(CBN_SELCHANGE, IDC_ASSOC_AUTHENTICATION, &P::OnAuthenticationChanged),
        zwf::OnControl(CBN_SELCHANGE, IDC_ASSOC_CHANNEL, &P::OnChannelChanged),
        zwf::OnControl(CBN_SELCHANGE, IDC_ASSOC_ENCRYPTION, &P::OnEncryptionChanged),
        zwf::OnMessage(WM_APP_CLOSE_DIALOGS, &P::OnCloseDialogs),
    });
    return map;
}
