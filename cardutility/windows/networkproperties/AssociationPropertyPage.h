// The Association page of the network properties sheet: the network's name, ad hoc
// and its channel, the 802.11 authentication and the encryption with their keys.
#pragma once

#include <Framework.h>
#include <TarnuApi.h>

#include <array>
#include <optional>
#include <string>

#include "AdapterBinding.h"
#include "AuthenticationPropertyPage.h"
#include "BssidListCursor.h"

class CWepKeysDialog;
class CWpaPskDialog;

class CAssociationPropertyPage : public CPropertyPage {
public:
    // Item data of the authentication list.
    enum Authentication { kOpen = 0, kShared = 1, kWpa = 2, kWpaPsk = 3 };
    // Item data of the encryption list.
    enum Encryption { kWep = 0, kTkip = 1, kDisabled = 2, kAes = 3 };

    CAssociationPropertyPage();

    void SetAdapterBinding(AdapterBinding* binding);
    // A key that passed the WEP key form rule becomes key 1 and the default key.
    void SetInitialKey(const std::string& key);
    // Writes what the page shows into profile; always true.
    bool SaveToProfile();

    // Set by the opener before DoModal.
    std::string ssid;
    bool ssidLocked = false;  // the SSID edit is disabled
    CWrapProfile* profile = nullptr;  // not owned
    bool profileLoaded = false;       // profile is a stored profile to show
    // Set by the sheet; receives the choices made here.
    CAuthenticationPropertyPage* authenticationPage = nullptr;

    int adHoc = 0;
    int allowMixedCells = 0;
    int authentication = kShared;
    int encryption = kWep;
    int channelFrequency = -1;  // kHz; -1 when no channel is chosen
    std::string wpaPsk;
    std::array<std::string, 4> wepKeys;
    std::array<_WEP_KEY_TYPE, 4> wepKeyTypes{WEP_KEY_ASCII_5, WEP_KEY_ASCII_5, WEP_KEY_ASCII_5, WEP_KEY_ASCII_5};
    std::array<bool, 4> wepKeyChanged{};
    _WEP_KEY_TYPE passPhraseKeyType = WEP_KEY_ASCII_5;
    _802_11_WEP_LEVEL wepLevel = WEP_LEVEL_NONE;
    int defaultKeyNumber = 1;  // 1 to 4
    std::string passPhrase;
    int usePassPhrase = 0;
    bool keyGiven = false;
    bool pskEdited = false;
    bool wepKeysEdited = false;
    bool wepChanged = false;
    bool pskChanged = false;

    // The key dialog open at the moment; the sheet's close wait watches them.
    CWepKeysDialog* wepKeysDialog = nullptr;
    CWpaPskDialog* wpaPskDialog = nullptr;

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // The first activation chooses what the page shows; every one re-applies the lists.
    BOOL OnSetActive() override;
    // Reads the controls; always lets another page become active.
    BOOL OnKillActive() override;
    // The sheet's OK: takes the final choices from the controls.
    void OnOK() override;

private:
    void FillChannelList();
    void LoadFromStoredProfile();
    void ReadStoredSecurity();
    // Leaves `key` as it is when the stored key is not set.
    void ReadStoredWepKey(int index, std::string& key);
    void ReadNetworkInRange();
    bool FindNetwork(const std::string& networkSsid);
    bool ReadNetworkWpaInfo(const std::string& networkSsid, bool& wpa, bool& psk, bool& tkip);
    bool IsNetworkPrivate(const std::string& networkSsid);
    bool IsAdHocNetwork(const std::string& networkSsid, DWORD& frequencyKhz);
    bool IsAesSupported();
    // False when the list has no such channel.
    bool SelectChannel(DWORD frequencyKhz);
    void UpdateEncryptionList(int forAuthentication);
    void AddEncryptionItem(UINT textId, int data);
    void RemoveEncryptionItem(UINT textId);
    // The selected item's data, or `none` without a selection.
    int SelectedData(const CComboBox& list, int none) const;
    void UpdateControlStates();
    void EditWpaPsk();
    void EditWepKeys();
    _AUTH_MODE ModeToWrite(_AUTH_MODE chosen) const;
    int WpaFlagToWrite() const;
    void SaveWep();

    void OnAuthenticationProperties();
    void OnEncryptionProperties();
    void OnAdHocClicked();
    void OnAuthenticationChanged();
    void OnEncryptionChanged();
    void OnChannelChanged();
    LRESULT OnCloseDialogs(WPARAM, LPARAM);

    CComboBox m_encryptionList;
    CComboBox m_authenticationList;
    CComboBox m_channelList;
    AdapterBinding* m_binding = nullptr;  // not owned
    CBssidListCursor m_cursor;
    bool m_firstActivation = true;
    // What the first activation chose: a save compares the final choices with them.
    int m_openedAuthentication = kShared;
    int m_openedEncryption = kWep;
    // The stored values of settings the page does not show or cannot name.
    std::optional<_AUTH_MODE> m_storedMode;
    int m_storedWpaFlag = 0;
    int m_storedTkip = 0;
    int m_storedAes = 0;
    int m_storedTxRate = 0;
    bool m_keepStoredChannel = false;
};
