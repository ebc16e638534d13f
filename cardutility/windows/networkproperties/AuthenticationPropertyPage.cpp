/*
 * Edits a profile's 802.1X settings through a local copy held in public members. The first
 * OnSetActive reads the stored EAP type and the rest of the settings once. Every activation then
 * lets the Association page's authentication force the 802.1X box on (WPA) or off (WPA-PSK). The
 * Properties button opens the TLS, LEAP or MD5 dialog, and that dialog's OK copies its values back
 * and marks the method edited. SaveToProfile writes only the edited groups and then the
 * authentication type, and OnCloseDialogs forwards the sheet's close request to whichever method
 * dialog RunInSlot has registered.
 */
#include "AuthenticationPropertyPage.h"

#include <TarnuResourceIds.h>

#include <memory>
#include <vector>

#include "CardUtilityMessages.h"
#include "LeapPropertiesDialog.h"
#include "Md5PropertiesDialog.h"
#include "TlsPropertiesDialog.h"
#include "VendorText.h"

namespace {

// The Association page's choices.
constexpr int kAuthenticationWpa = 2;
constexpr int kAuthenticationWpaPsk = 3;
constexpr int kEncryptionDisabled = 2;

// Stored texts are read through buffers of these sizes.
constexpr DWORD kLoadTextSize = 520;
constexpr DWORD kDialogTextSize = 260;

// Counts every value from AUTH_TYPE_EAP_MD5 to AUTH_TYPE_TLS inclusive, so which types pass
// depends on the enumerators' order, not on the five entries in the list.
bool IsEapType(int type) {
    return type >= AUTH_TYPE_EAP_MD5 && type <= AUTH_TYPE_TLS;
}

using TextGetter = TARNU_STATUS (CWrapProfile::*)(char*, DWORD);

// A failed getter leaves `value` as it was.
void ReadStoredText(CWrapProfile& profile, TextGetter getter, DWORD capacity, std::string& value) {
    // Zero-filled so any bytes the getter does not write read as terminators.
    std::vector<char> buffer(capacity, '\0');
    // Only status 0 replaces the value; any other status keeps what the caller had, such as the
    // dialog's default or the member loaded earlier.
    if ((profile.*getter)(buffer.data(), capacity) == 0) value = TextFromBuffer(buffer.data(), capacity);
}

// Runs the dialog while `slot` names it, so that the sheet's shutdown can reach it.
INT_PTR RunInSlot(CDialog& dialog, CDialog*& slot) {
    // The slot is set before DoModal enters its loop, so a close request posted while the dialog
    // runs finds it; the caller's unique_ptr keeps the dialog alive until after the slot is
    // cleared.
    slot = &dialog;
    const INT_PTR result = dialog.DoModal();
    // Cleared on return whatever the result, so a later OnCloseDialogs skips this dialog.
    slot = nullptr;
    return result;
}

}  // namespace

CAuthenticationPropertyPage::CAuthenticationPropertyPage() : CPropertyPage(IDD_AUTHENTICATION) {}

BOOL CAuthenticationPropertyPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    AddEapType(IDS_EAP_PEAP, AUTH_TYPE_PEAP);
    AddEapType(IDS_EAP_TLS, AUTH_TYPE_TLS);
    AddEapType(IDS_EAP_LEAP, AUTH_TYPE_LEAP);
    AddEapType(IDS_EAP_MD5, AUTH_TYPE_EAP_MD5);
    AddEapType(IDS_EAP_TTLS, AUTH_TYPE_TTLS);
    // Index 0 is preselected so SelectedEapType has a method even before OnSetActive selects the
    // stored one.
    m_eapList.SetCurSel(0);
    UpdateControlStates();
    UpdateData(FALSE);
    return TRUE;
}

// Only the combo box is attached here; its selection is not exchanged and is read directly through
// SelectedEapType, while UpdateData moves the three check boxes into and out of their int members.
void CAuthenticationPropertyPage::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_AUTH_EAP_TYPE, m_eapList);
    DDX_Check(dx, IDC_AUTH_AS_COMPUTER, authenticateAsComputer);
    DDX_Check(dx, IDC_AUTH_AS_GUEST, authenticateAsGuest);
    DDX_Check(dx, IDC_AUTH_ENABLE_8021X, enable8021x);
}

// The enum is kept as item data, so lookups by type do not depend on where the entry lands in the
// list.
void CAuthenticationPropertyPage::AddEapType(UINT textId, _AUTH_TYPE type) {
    const int index = m_eapList.AddString(zwf::LoadString(textId));
    m_eapList.SetItemData(index, static_cast<DWORD_PTR>(type));
}

void CAuthenticationPropertyPage::SelectEapType(_AUTH_TYPE type) {
    // Walks the whole list without stopping, so with duplicate item data the last match wins; a
    // type not in the list leaves the current selection.
    for (int i = 0; i < m_eapList.GetCount(); ++i) {
        if (static_cast<int>(m_eapList.GetItemData(i)) == type) m_eapList.SetCurSel(i);
    }
}

_AUTH_TYPE CAuthenticationPropertyPage::SelectedEapType() const {
    const int selected = m_eapList.GetCurSel();
    // CB_ERR, meaning no selection, maps to AUTH_TYPE_NONE, which OnEapProperties ignores.
    return selected == CB_ERR ? AUTH_TYPE_NONE : static_cast<_AUTH_TYPE>(m_eapList.GetItemData(selected));
}

bool CAuthenticationPropertyPage::Is8021xSwitchable() const {
    // Example: Open (0) with WEP (0) on an infrastructure network (1) gives true; WPA and WPA-PSK
    // give false because they force the box, and Disabled encryption (2) or ad hoc (0) give false
    // as well.
    return associationAuth != kAuthenticationWpa && associationAuth != kAuthenticationWpaPsk &&
           associationEncryption != kEncryptionDisabled && infrastructure != 0;
}

void CAuthenticationPropertyPage::UpdateControlStates() {
    const bool switchable = Is8021xSwitchable();
    // The intro text and the box itself follow switchability only.
    for (int id : {IDC_AUTH_INTRO, IDC_AUTH_ENABLE_8021X}) GetDlgItem(id)->EnableWindow(switchable);
    // The method is editable exactly when the save writes it, also when WPA forces it on.
    for (int id : {IDC_AUTH_EAP_PROPERTIES, IDC_AUTH_EAP_GROUP, IDC_AUTH_EAP_TYPE, IDC_AUTH_AS_COMPUTER,
                   IDC_AUTH_AS_GUEST})
        GetDlgItem(id)->EnableWindow(Writes8021x());
}

BOOL CAuthenticationPropertyPage::OnSetActive() {
    // The stored state is read only on the first activation, so later visits keep the user's
    // edits.
    if (firstActivation) {
        firstActivation = false;
        _AUTH_TYPE stored = AUTH_TYPE_NONE;
        // Needs both a stored profile and a successful type read; otherwise nothing is loaded and
        // the members keep their defaults.
        if (profileLoaded && profile != nullptr && profile->GetAuthenticationType(&stored) == 0) {
            // A WPA-PSK type is the Association page's business, not 802.1X.
            if (IsEapType(stored)) {
                enable8021x = 1;
                SelectEapType(stored);
            }
            // LoadFromProfile reads the type again and records it in m_storedType.
            LoadFromProfile();
        }
    }
    // Applied on every activation and after the load, so the Association page overrides the stored
    // state: a PEAP profile switched to WPA-PSK there comes back with the box cleared. These
    // writes do not set m_methodChosen.
    if (associationAuth == kAuthenticationWpa) enable8021x = 1;
    if (associationAuth == kAuthenticationWpaPsk) enable8021x = 0;
    // Pushes the forced value into the check box; UpdateControlStates reads the members, not the
    // controls.
    UpdateData(FALSE);
    UpdateControlStates();
    return CPropertyPage::OnSetActive();
}

BOOL CAuthenticationPropertyPage::OnKillActive() {
    return TRUE;
}

BOOL CAuthenticationPropertyPage::OnApply() {
    // eapType is what EapTypeToWrite uses once the stored type is not restored.
    eapType = SelectedEapType();
    return TRUE;
}

void CAuthenticationPropertyPage::OnEnable8021xClicked() {
    // The member is flipped instead of read with UpdateData(TRUE), so this click does not refresh
    // the hidden options' members.
    enable8021x = enable8021x ? 0 : 1;
    // Any use of the box or the list makes IsMethodUntouched false, so the stored type is no
    // longer restored on save.
    m_methodChosen = true;
    UpdateControlStates();
    SetModified();
}

void CAuthenticationPropertyPage::OnEapTypeChanged() {
    m_methodChosen = true;
    UpdateControlStates();
    SetModified();
}

void CAuthenticationPropertyPage::OnHiddenOptionClicked() {
    // Reads every exchanged control, the 802.1X box included, into the members.
    UpdateData(TRUE);
    SetModified();
}

void CAuthenticationPropertyPage::OnEapProperties() {
    // AUTH_TYPE_NONE and any type without a dialog do nothing.
    switch (SelectedEapType()) {
    case AUTH_TYPE_TTLS: EditTlsSettings(IDS_EAP_TTLS); break;
    case AUTH_TYPE_PEAP: EditTlsSettings(IDS_EAP_PEAP); break;
    case AUTH_TYPE_TLS: EditTlsSettings(IDS_EAP_TLS); break;
    case AUTH_TYPE_LEAP: EditLeapSettings(); break;
    case AUTH_TYPE_EAP_MD5: EditMd5Settings(); break;
    default: break;
    }
}

void CAuthenticationPropertyPage::EditTlsSettings(int methodNameId) {
    auto dialog = std::make_unique<CTlsPropertiesDialog>(this);
    dialog->SetMethod(methodNameId);
    // After an earlier OK the members are the source, so a second opening shows the unsaved edits.
    // Before that the dialog is seeded straight from the profile, and with neither it keeps its
    // own defaults.
    if (tlsEdited) {
        dialog->allowIntermediateCA = allowIntermediateCA;
        dialog->allowSubdomain = allowSubdomain;
        dialog->serverName = serverName;
        dialog->tunneledPassword = tunneledPassword;
        dialog->tunneledUsername = tunneledUsername;
        dialog->username = username;
        dialog->useClientCert = useClientCert;
        dialog->tunneledAuthType = tunneledAuthType;
    } else if (profileLoaded && profile != nullptr) {
        // Return codes are ignored here; a failed getter leaves the dialog's default.
        profile->GetAllowIntermediateCA(&dialog->allowIntermediateCA);
        profile->GetAllowSubdomain(&dialog->allowSubdomain);
        ReadStoredText(*profile, &CWrapProfile::GetServerName, kDialogTextSize, dialog->serverName);
        ReadStoredText(*profile, &CWrapProfile::GetTunneledPassword, kDialogTextSize, dialog->tunneledPassword);
        ReadStoredText(*profile, &CWrapProfile::GetTunneledUsername, kDialogTextSize, dialog->tunneledUsername);
        ReadStoredText(*profile, &CWrapProfile::GetUsername, kDialogTextSize, dialog->username);
        profile->GetUseClientCertificate(&dialog->useClientCert);
        profile->GetTunneledAuthenticationType(&dialog->tunneledAuthType);
    }
    // Cancel, including a forced close that ends with IDCANCEL, returns before any member or flag
    // changes.
    if (RunInSlot(*dialog, tlsDialog) != IDOK) return;
    allowIntermediateCA = dialog->allowIntermediateCA;
    allowSubdomain = dialog->allowSubdomain;
    serverName = dialog->serverName;
    // Showing a stored password counts as a change in the dialog; only a new text is written.
    if (dialog->tunneledPasswordChanged && dialog->tunneledPassword != tunneledPassword) {
        tunneledPassword = dialog->tunneledPassword;
        tunneledPasswordChanged = true;
    }
    // Without a change the member keeps its loaded value, which SaveToProfile still writes.
    if (dialog->tunneledUsernameChanged) tunneledUsername = dialog->tunneledUsername;
    username = dialog->username;
    useClientCert = dialog->useClientCert;
    tunneledAuthType = dialog->tunneledAuthType;
    // Without a client certificate the earlier hash is kept.
    if (useClientCert) clientCertHash = dialog->clientCertHash;
    // From now on this method seeds from the members, and SaveToProfile writes the TLS group.
    tlsEdited = true;
    SetModified();
}

void CAuthenticationPropertyPage::EditLeapSettings() {
    auto dialog = std::make_unique<CLeapPropertiesDialog>(this);
    // Same seeding order as the TLS dialog; the user name and password are the pair MD5-Challenge
    // also edits.
    if (leapEdited) {
        dialog->username = username;
        dialog->password = password;
        dialog->enableRogueAPDetection = enableRogueAPDetection;
        dialog->authTimeout = authTimeout;
        dialog->allowRetryAuthentication = allowRetryAuthentication;
        dialog->enableCCX = enableCCX;
    } else if (profileLoaded && profile != nullptr) {
        ReadStoredText(*profile, &CWrapProfile::GetPassword, kDialogTextSize, dialog->password);
        ReadStoredText(*profile, &CWrapProfile::GetUsername, kDialogTextSize, dialog->username);
        profile->GetEnableRogueAPDetection(&dialog->enableRogueAPDetection);
        profile->GetAuthenticationTimeout(&dialog->authTimeout);
        profile->GetAllowRetryAuthentication(&dialog->allowRetryAuthentication);
        profile->GetEnableCCX(&dialog->enableCCX);
    }
    if (RunInSlot(*dialog, leapDialog) != IDOK) return;
    // Compared with the member, so confirming the same text sets no flag; passwordChanged is what
    // lets SaveToProfile write the password.
    if (dialog->password != password) {
        password = dialog->password;
        passwordChanged = true;
    }
    username = dialog->username;
    enableRogueAPDetection = dialog->enableRogueAPDetection;
    authTimeout = dialog->authTimeout;
    allowRetryAuthentication = dialog->allowRetryAuthentication;
    enableCCX = dialog->enableCCX;
    leapEdited = true;
    SetModified();
}

void CAuthenticationPropertyPage::EditMd5Settings() {
    auto dialog = std::make_unique<CMd5PropertiesDialog>(this);
    // Seeds from the members only after an earlier MD5 OK, even if LEAP changed the shared pair.
    if (md5Edited) {
        dialog->password = password;
        dialog->username = username;
    } else if (profileLoaded && profile != nullptr) {
        ReadStoredText(*profile, &CWrapProfile::GetPassword, kDialogTextSize, dialog->password);
        ReadStoredText(*profile, &CWrapProfile::GetUsername, kDialogTextSize, dialog->username);
    }
    if (RunInSlot(*dialog, md5Dialog) != IDOK) return;
    if (dialog->password != password) {
        password = dialog->password;
        passwordChanged = true;
    }
    username = dialog->username;
    md5Edited = true;
    SetModified();
}

void CAuthenticationPropertyPage::LoadFromProfile() {
    // Getter results are ignored except the type's and the hash's; a failed read leaves that
    // member as it was.
    if (profile == nullptr) return;
    // A WPA-PSK type (7) is no reason to switch 802.1X on; nothing here switches it off.
    if (profile->GetAuthenticationType(&eapType) == 0) {
        // Recorded only on a successful read; EapTypeToWrite restores it when nothing
        // 802.1X-related was changed.
        m_storedType = eapType;
        if (IsEapType(eapType)) enable8021x = 1;
    }
    profile->GetAllowIntermediateCA(&allowIntermediateCA);
    profile->GetAllowSubdomain(&allowSubdomain);
    profile->GetAllowRetryAuthentication(&allowRetryAuthentication);
    CertificateHash stored{};
    // length goes in as the buffer size and comes back as the stored size; only a full-size hash
    // replaces clientCertHash, so a shorter or failed read keeps the previous one.
    DWORD length = static_cast<DWORD>(stored.size());
    if (profile->GetClientCertificateHash(stored.data(), length, &length) == 0 && length == stored.size())
        clientCertHash = stored;
    profile->GetEnableRogueAPDetection(&enableRogueAPDetection);
    // Texts loaded here use the larger buffer, the method dialogs' seeds the smaller one.
    ReadStoredText(*profile, &CWrapProfile::GetPassword, kLoadTextSize, password);
    ReadStoredText(*profile, &CWrapProfile::GetServerName, kLoadTextSize, serverName);
    profile->GetAuthenticationTimeout(&authTimeout);
    ReadStoredText(*profile, &CWrapProfile::GetTunneledPassword, kLoadTextSize, tunneledPassword);
    ReadStoredText(*profile, &CWrapProfile::GetTunneledUsername, kLoadTextSize, tunneledUsername);
    profile->GetTunneledAuthenticationType(&tunneledAuthType);
    profile->GetUseClientCertificate(&useClientCert);
    profile->GetEnableCCX(&enableCCX);
    ReadStoredText(*profile, &CWrapProfile::GetUsername, kLoadTextSize, username);
}

// WPA always takes 802.1X and WPA-PSK never; otherwise the check box decides, also
// while Disabled encryption or ad hoc keeps it from being switched.
bool CAuthenticationPropertyPage::Writes8021x() const {
    // Example: WPA (2) with the box off still writes; WPA-PSK (3) with the box on writes nothing;
    // Open (0) with the box on writes even under Disabled encryption.
    if (associationAuth == kAuthenticationWpa) return true;
    return associationAuth != kAuthenticationWpaPsk && enable8021x != 0;
}

bool CAuthenticationPropertyPage::IsMethodUntouched() const {
    // openedAssociationAuth starts at -1, so unless the Association page records its opening
    // choice the method never counts as untouched.
    return !m_methodChosen && !tlsEdited && !leapEdited && !md5Edited && associationAuth == openedAssociationAuth;
}

// Untouched, the stored type goes back, also one that names no method (a WPA profile
// stored without one). Else the method OK took from the list; else the stored one;
// else the list's first, PEAP.
_AUTH_TYPE CAuthenticationPropertyPage::EapTypeToWrite() const {
    // Example: a stored type that is none of the five entries leaves the list on its first entry,
    // and OnApply takes that entry, yet an untouched sheet writes the stored type back.
    if (m_storedType && IsMethodUntouched()) return *m_storedType;
    if (IsEapType(eapType)) return eapType;
    // Consulted only while the list's window exists.
    if (m_eapList.IsWindow() && IsEapType(SelectedEapType())) return SelectedEapType();
    return AUTH_TYPE_PEAP;
}

bool CAuthenticationPropertyPage::SaveToProfile() {
    // Nothing, the type included, is written when 802.1X is not written; true is returned either
    // way.
    if (profile == nullptr || !Writes8021x()) return true;
    // The shared user name goes out once any method dialog was confirmed.
    if (md5Edited || leapEdited || tlsEdited) profile->SetUsername(username.c_str());
    // The password needs both a LEAP or MD5 OK and a changed text; a TLS edit alone never writes
    // it.
    if ((md5Edited || leapEdited) && passwordChanged) profile->SetPassword(password.c_str());
    if (tlsEdited) {
        profile->SetAllowIntermediateCA(allowIntermediateCA);
        profile->SetAllowSubdomain(allowSubdomain);
        profile->SetServerName(serverName.c_str());
        if (tunneledPasswordChanged) {
            profile->SetTunneledPassword(tunneledPassword.c_str());
            // Reset after writing so a second save does not write it again.
            tunneledPasswordChanged = false;
        }
        profile->SetTunneledUsername(tunneledUsername.c_str());
        profile->SetUseClientCertificate(useClientCert);
        profile->SetTunneledAuthenticationType(tunneledAuthType);
        // The hash goes out only while a client certificate is used.
        if (useClientCert) profile->SetClientCertificateHash(clientCertHash.data(), static_cast<DWORD>(clientCertHash.size()));
    }
    if (leapEdited) {
        profile->SetEnableRogueAPDetection(enableRogueAPDetection);
        profile->SetAuthenticationTimeout(authTimeout);
        profile->SetAllowRetryAuthentication(allowRetryAuthentication);
        profile->SetEnableCCX(enableCCX);
    }
    // After the Association page's save: an EAP type replaces the type it wrote.
    profile->SetAuthenticationType(EapTypeToWrite());
    return true;
}

LRESULT CAuthenticationPropertyPage::OnCloseDialogs(WPARAM, LPARAM) {
    // Posted rather than sent, so each dialog ends from its own modal loop; empty slots and
    // destroyed windows are skipped.
    for (CDialog* dialog : {tlsDialog, leapDialog, md5Dialog}) {
        if (dialog != nullptr && dialog->IsWindow()) dialog->PostMessage(WM_APP_CLOSE_DIALOGS);
    }
    return 0;
}

const zwf::MessageMap& CAuthenticationPropertyPage::Handlers() {
    using P = CAuthenticationPropertyPage;
    // Built once on the first call and shared by every instance.
    static const zwf::MessageMap map = zwf::MessageMap::Derived<P, CPropertyPage>({
        zwf::OnCommand(IDC_AUTH_EAP_PROPERTIES, &P::OnEapProperties),
        zwf::OnCommand(IDC_AUTH_ENABLE_8021X, &P::OnEnable8021xClicked),
        zwf::OnCommand(IDC_AUTH_AS_COMPUTER, &P::OnHiddenOptionClicked),
        zwf::OnCommand(IDC_AUTH_AS_GUEST, &P::OnHiddenOptionClicked),
        zwf::OnControl(CBN_SELCHANGE, IDC_AUTH_EAP_TYPE, &P::OnEapTypeChanged),
        zwf::OnMessage(WM_APP_CLOSE_DIALOGS, &P::OnCloseDialogs),
    });
    return map;
}
