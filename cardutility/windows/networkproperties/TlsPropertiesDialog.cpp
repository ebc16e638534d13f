/*
 * Edits the TLS-family settings of a network for PEAP, TLS or TTLS, with methodNameId choosing the
 * title, the user name warning and whether the tunneled controls are enabled. OnInitDialog fills
 * the tunneled method list, keeping each type as item data, and the certificate list, whose rows
 * match certificateHashes by index. OnOK reads the controls and validates them, then takes the
 * selected tunneled type and the selected row's hash. EN_CHANGE on the tunneled user name and
 * password goes to their own handlers, and a WM_APP_CLOSE_DIALOGS request ends the dialog with
 * IDCANCEL.
 */
#include "TlsPropertiesDialog.h"

#include <TarnuResourceIds.h>

#include "CardUtilityMessages.h"
#include "dialogs/ClosingWindows.h"
#include "dialogs/CredentialChecks.h"
#include "dialogs/WarningBox.h"

namespace {

constexpr int kCertificateColumnWidth = 100;

UINT BadUsernameMessage(int methodNameId) {
    // TLS and TTLS have their own message; PEAP and any other id get the PEAP one.
    switch (methodNameId) {
    case IDS_EAP_TLS: return IDS_BAD_TLS_USERNAME;
    case IDS_EAP_TTLS: return IDS_BAD_TTLS_USERNAME;
    default: return IDS_BAD_PEAP_USERNAME;
    }
}

}  // namespace

CTlsPropertiesDialog::CTlsPropertiesDialog(CWnd* parent) : CDialog(IDD_TLS_PROPERTIES, parent) {}

BOOL CTlsPropertiesDialog::OnInitDialog() {
    BOOL focus = CDialog::OnInitDialog();
    AddTunneledAuthType(IDS_TUNNELED_CHAP, TUNNELED_AUTH_CHAP);
    AddTunneledAuthType(IDS_TUNNELED_MSCHAP, TUNNELED_AUTH_MSCHAP);
    AddTunneledAuthType(IDS_TUNNELED_MSCHAPV2, TUNNELED_AUTH_MSCHAPV2);
    AddTunneledAuthType(IDS_TUNNELED_PAP, TUNNELED_AUTH_PAP);
    AddTunneledAuthType(IDS_TUNNELED_EAP_MD5, TUNNELED_AUTH_EAP_MD5);
    // Needs the items added above, so it must follow them.
    SelectTunneledAuthType();
    SetUpCertificateList();
    UpdateControlStates();
    // Example: the TTLS name followed by the properties suffix.
    SetWindowText(zwf::LoadString(methodNameId) + zwf::LoadString(IDS_PROPERTIES_SUFFIX));
    return focus;
}

void CTlsPropertiesDialog::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_TLS_TUNNELED_METHOD, m_tunneledAuthTypeList);
    DDX_Control(dx, IDC_TLS_CERTIFICATE_LIST, m_certificateList);
    DDX_Check(dx, IDC_TLS_ALLOW_INTERMEDIATE_CA, allowIntermediateCA);
    DDX_Check(dx, IDC_TLS_ALLOW_SUBDOMAINS, allowSubdomain);
    DDX_Check(dx, IDC_TLS_USE_CLIENT_CERTIFICATE, useClientCert);
    DDX_Text(dx, IDC_TLS_SERVER_NAME, serverName);
    DDX_Text(dx, IDC_TLS_TUNNELED_PASSWORD, tunneledPassword);
    DDX_Text(dx, IDC_TLS_TUNNELED_USERNAME, tunneledUsername);
    DDX_Text(dx, IDC_TLS_USERNAME, username);
}

void CTlsPropertiesDialog::AddTunneledAuthType(UINT textId, _TUNNELED_AUTH_TYPE type) {
    const int index = m_tunneledAuthTypeList.AddString(zwf::LoadString(textId));
    m_tunneledAuthTypeList.SetItemData(index, static_cast<DWORD_PTR>(type));
}

// A stored type that is none of the items leaves the list without a selection.
void CTlsPropertiesDialog::SelectTunneledAuthType() {
    for (int i = 0; i < m_tunneledAuthTypeList.GetCount(); ++i) {
        if (static_cast<int>(m_tunneledAuthTypeList.GetItemData(i)) == tunneledAuthType)
            m_tunneledAuthTypeList.SetCurSel(i);
    }
}

// No row is selected: the stored certificate is not shown as the chosen one.
void CTlsPropertiesDialog::SetUpCertificateList() {
    // Full-row selection lets a click on any column select the certificate.
    m_certificateList.SetExtendedStyle(m_certificateList.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    int column = 0;
    for (UINT headingId : {IDS_COLUMN_ISSUED_TO, IDS_COLUMN_ISSUED_BY, IDS_COLUMN_EXPIRATION})
        m_certificateList.InsertColumn(column++, zwf::LoadString(headingId), LVCFMT_LEFT, kCertificateColumnWidth);
    FillClientCertificateList(m_certificateList.m_hWnd, certificateHashes);
}

void CTlsPropertiesDialog::UpdateControlStates() {
    // Example: PEAP and TTLS enable the tunneled controls; TLS disables them, though their values
    // are still exchanged and returned.
    const bool tunneled = methodNameId == IDS_EAP_PEAP || methodNameId == IDS_EAP_TTLS;
    for (int id : {IDC_TLS_TUNNELED_GROUP, IDC_TLS_TUNNELED_USERNAME_LABEL, IDC_TLS_TUNNELED_PASSWORD_LABEL,
                   IDC_TLS_TUNNELED_METHOD_LABEL, IDC_TLS_TUNNELED_USERNAME, IDC_TLS_TUNNELED_PASSWORD,
                   IDC_TLS_TUNNELED_METHOD})
        GetDlgItem(id)->EnableWindow(tunneled);
}

int CTlsPropertiesDialog::SelectedCertificateRow() const {
    // -1 when no row is selected.
    return m_certificateList.GetNextItem(-1, LVNI_SELECTED);
}

bool CTlsPropertiesDialog::ValidateInput() {
    // A longer text than the store keeps would be lost on saving.
    if (!IsValidEapUsername(username) || !FitsProfileStore(username)) {
        ShowWarning(*this, BadUsernameMessage(methodNameId));
        return false;
    }
    // These three are checked only for length.
    for (const std::string* text : {&serverName, &tunneledUsername, &tunneledPassword}) {
        if (!FitsProfileStore(*text)) {
            ShowWarning(*this, IDS_FRAMEWORK_TEXT_TOO_LONG);
            return false;
        }
    }
    // A row whose hash could not be read cannot name the certificate either.
    const int row = SelectedCertificateRow();
    // Example: with a client certificate required, no selection (-1) or a row at or past
    // certificateHashes.size() is refused.
    if (useClientCert && (row < 0 || static_cast<size_t>(row) >= certificateHashes.size())) {
        ShowWarning(*this, IDS_NO_USER_CERTIFICATE);
        return false;
    }
    return true;
}

void CTlsPropertiesDialog::OnOK() {
    UpdateData(TRUE);
    if (!ValidateInput()) return;
    // Without a selection a stored type that is none of the items stays as it was.
    const int selected = m_tunneledAuthTypeList.GetCurSel();
    if (selected != CB_ERR)
        tunneledAuthType = static_cast<_TUNNELED_AUTH_TYPE>(m_tunneledAuthTypeList.GetItemData(selected));
    // ValidateInput has already required a row inside certificateHashes whenever useClientCert is
    // set.
    if (useClientCert) clientCertHash = certificateHashes[static_cast<size_t>(SelectedCertificateRow())];
    CDialog::OnOK();
}

LRESULT CTlsPropertiesDialog::OnCloseDialogs(WPARAM, LPARAM) {
    BeginClosing(*this);  // a warning open over the dialog ends too
    // IDCANCEL makes EditTlsSettings keep its own members.
    EndDialog(IDCANCEL);
    return 0;
}

const zwf::MessageMap& CTlsPropertiesDialog::Handlers() {
    using D = CTlsPropertiesDialog;
    // Only the tunneled edits' changes and the close request are routed here; OK goes through the
    // OnOK override.
    static const zwf::MessageMap map = zwf::MessageMap::Derived<D, CDialog>({
        zwf::OnControl(EN_CHANGE, IDC_TLS_TUNNELED_USERNAME, &D::OnTunneledUsernameChanged),
        zwf::OnControl(EN_CHANGE, IDC_TLS_TUNNELED_PASSWORD, &D::OnTunneledPasswordChanged),
        zwf::OnMessage(WM_APP_CLOSE_DIALOGS, &D::OnCloseDialogs),
    });
    return map;
}
