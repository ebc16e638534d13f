// The Authentication page of the network properties sheet: IEEE 802.1X on or off,
// the EAP method and its settings, edited in the method dialogs. It keeps its own
// copy of the profile's 802.1X settings and writes them when the opener saves.
#pragma once

#include <Framework.h>
#include <TarnuApi.h>

#include <optional>
#include <string>

#include "CertificateList.h"

class CAuthenticationPropertyPage : public CPropertyPage {
public:
    CAuthenticationPropertyPage();

    // The profile the page reads and writes (not owned); the opener sets
    // profileLoaded when it is a stored one.
    void SetProfile(CWrapProfile* edited) { profile = edited; }
    // The stored 802.1X settings into the members; running it again is harmless.
    void LoadFromProfile();
    // Writes 802.1X into the profile when the check box is on or the Association
    // page's final choice is WPA, never for WPA-PSK; runs after that page's own save;
    // always true.
    bool SaveToProfile();

    // Hidden check boxes 1077 and 1078: shown nowhere and never stored.
    int authenticateAsComputer = 1;
    int authenticateAsGuest = 0;
    int enable8021x = 0;
    _AUTH_TYPE eapType = AUTH_TYPE_NONE;  // the EAP method written when 802.1X is on
    CWrapProfile* profile = nullptr;
    bool profileLoaded = false;
    // That method's dialog was closed with OK: only those settings are written.
    bool tlsEdited = false;
    bool md5Edited = false;
    bool leapEdited = false;
    bool firstActivation = true;
    // Written by the Association page: its authentication (0 Open, 1 Shared, 2 WPA,
    // 3 WPA-PSK), encryption (0 WEP, 1 TKIP, 2 Disabled, 3 AES) and network kind.
    int associationAuth = 0;
    int associationEncryption = 2;
    int infrastructure = 1;  // 0 for an ad-hoc network
    int openedAssociationAuth = -1;  // the authentication that page opened on
    bool passwordChanged = false;
    bool tunneledPasswordChanged = false;
    int allowIntermediateCA = 0;
    int allowSubdomain = 0;
    int useClientCert = 0;
    std::string serverName;
    std::string tunneledPassword;
    std::string tunneledUsername;
    _TUNNELED_AUTH_TYPE tunneledAuthType = TUNNELED_AUTH_CHAP;
    // Shared by every method, so LEAP and MD5-Challenge edit the same pair.
    std::string username;
    std::string password;
    int enableCCX = 0;
    int enableRogueAPDetection = 0;
    int allowRetryAuthentication = 0;
    int authTimeout = 0;  // seconds
    CertificateHash clientCertHash{};
    // The method dialog open at the moment; the sheet's close wait watches them.
    CDialog* tlsDialog = nullptr;
    CDialog* leapDialog = nullptr;
    CDialog* md5Dialog = nullptr;

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // The first activation shows the stored method; every one applies the
    // Association page's authentication to the 802.1X check box.
    BOOL OnSetActive() override;
    // Always lets the user leave; the members are kept up to date by the handlers.
    BOOL OnKillActive() override;
    // The sheet's OK: the EAP method selected becomes the one written.
    BOOL OnApply() override;

private:
    void AddEapType(UINT textId, _AUTH_TYPE type);
    void SelectEapType(_AUTH_TYPE type);
    _AUTH_TYPE SelectedEapType() const;
    // The Association page's choices leave the 802.1X check box to the user.
    bool Is8021xSwitchable() const;
    // What SaveToProfile decides from the Association page's final choices.
    bool Writes8021x() const;
    _AUTH_TYPE EapTypeToWrite() const;
    // No 802.1X choice was made in this sheet.
    bool IsMethodUntouched() const;
    void UpdateControlStates();

    void OnEapProperties();
    void EditTlsSettings(int methodNameId);
    void EditLeapSettings();
    void EditMd5Settings();
    void OnEnable8021xClicked();
    void OnEapTypeChanged();
    void OnHiddenOptionClicked();
    LRESULT OnCloseDialogs(WPARAM, LPARAM);

    CComboBox m_eapList;
    std::optional<_AUTH_TYPE> m_storedType;
    bool m_methodChosen = false;  // the check box or the method list was used
};
