/*
 * Lets the user edit LEAP credentials, rogue AP detection, retry and the retry timeout. The opener
 * fills the public members, runs DoModal and reads them back after IDOK. Data exchange moves the
 * members into and out of the controls, and UpdateControlStates enables retry and timeout from the
 * two detection boxes. The up-down is kept to 1..60 and OnTimeoutArrows steps the edit text
 * itself, while a typed number is kept as it is. A forced close through WM_APP_CLOSE_DIALOGS ends
 * the dialog with IDCANCEL.
 */
#include "LeapPropertiesDialog.h"

#include <TarnuResourceIds.h>

#include <algorithm>

#include "CardUtilityMessages.h"
#include "dialogs/ClosingWindows.h"
#include "dialogs/CredentialChecks.h"
#include "dialogs/WarningBox.h"

namespace {
constexpr int kShortestTimeout = 1;
constexpr int kLongestTimeout = 60;
}  // namespace

CLeapPropertiesDialog::CLeapPropertiesDialog(CWnd* parent) : CDialog(IDD_LEAP_PROPERTIES, parent) {}

BOOL CLeapPropertiesDialog::OnInitDialog() {
    BOOL focus = CDialog::OnInitDialog();
    m_timeoutUpDown.SetBuddy(GetDlgItem(IDC_LEAP_TIMEOUT));
    m_timeoutUpDown.SetRange(kShortestTimeout, kLongestTimeout);
    // Only the up-down is clamped; the edit shows the member as exchanged, so a stored 0 shows 0
    // while the up-down sits at 1.
    m_timeoutUpDown.SetPos(std::clamp(authTimeout, kShortestTimeout, kLongestTimeout));
    UpdateControlStates();
    return focus;
}

void CLeapPropertiesDialog::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_LEAP_TIMEOUT_SPIN, m_timeoutUpDown);
    DDX_Text(dx, IDC_LEAP_USERNAME, username);
    DDX_Text(dx, IDC_LEAP_PASSWORD, password);
    DDX_Check(dx, IDC_LEAP_USE_NETWORK_EAP, enableCCX);
    DDX_Check(dx, IDC_LEAP_ROGUE_AP_DETECTION, enableRogueAPDetection);
    DDX_Check(dx, IDC_LEAP_ALLOW_RETRY, allowRetryAuthentication);
    DDX_Text(dx, IDC_LEAP_TIMEOUT, authTimeout);
}

void CLeapPropertiesDialog::UpdateControlStates() {
    const bool retryPossible = enableRogueAPDetection != 0;
    // Example: detection on and retry off enables the retry box but not the timeout; detection off
    // disables both, whatever retry holds.
    const bool timeoutUsed = retryPossible && allowRetryAuthentication != 0;
    GetDlgItem(IDC_LEAP_ALLOW_RETRY)->EnableWindow(retryPossible);
    for (int id : {IDC_LEAP_TIMEOUT_LABEL, IDC_LEAP_TIMEOUT, IDC_LEAP_TIMEOUT_SPIN})
        GetDlgItem(id)->EnableWindow(timeoutUsed);
    // CCX stays enabled in every state.
    GetDlgItem(IDC_LEAP_USE_NETWORK_EAP)->EnableWindow(TRUE);
}

void CLeapPropertiesDialog::OnDetectionOptionClicked() {
    // Reads the boxes first so the enabling below follows what was just clicked.
    UpdateData(TRUE);
    UpdateControlStates();
}

// The template's up-down does not write into its edit, so the arrows step the
// typed number here, within the up-down's range.
LRESULT CLeapPropertiesDialog::OnTimeoutArrows(NMHDR& header) {
    // UDN_DELTAPOS carries an NMUPDOWN whose header is this NMHDR.
    const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
    BOOL isNumber = FALSE;
    const int shown = static_cast<int>(::GetDlgItemInt(m_hWnd, IDC_LEAP_TIMEOUT, &isNumber, TRUE));
    // Steps from the typed number when it parses, else from the up-down's position.
    const int from = isNumber ? shown : m_timeoutUpDown.GetPos();
    // Example: an edit showing 0 with the up arrow gives 1; an edit showing 75 with the down arrow
    // gives 74, clamped to 60.
    const int stepped = std::clamp(from + change.iDelta, kShortestTimeout, kLongestTimeout);
    ::SetDlgItemInt(m_hWnd, IDC_LEAP_TIMEOUT, static_cast<UINT>(stepped), TRUE);
    m_timeoutUpDown.SetPos(stepped);
    return 1;  // the position is set already
}

bool CLeapPropertiesDialog::ValidateInput() {
    // A longer text than the store keeps would be lost on saving.
    if (!IsValidLeapUsername(username) || !FitsProfileStore(username)) {
        ShowWarning(*this, IDS_BAD_LEAP_USERNAME);
        return false;
    }
    if (!IsValidLeapPassword(password) || !FitsProfileStore(password)) {
        ShowWarning(*this, IDS_BAD_LEAP_PASSWORD);
        return false;
    }
    return true;
}

void CLeapPropertiesDialog::OnOK() {
    // Takes the typed texts into the members before they are checked.
    UpdateData(TRUE);
    if (!ValidateInput()) return;
    CDialog::OnOK();  // reads again: a timeout that is not an integer keeps the dialog open
}

LRESULT CLeapPropertiesDialog::OnCloseDialogs(WPARAM, LPARAM) {
    BeginClosing(*this);  // a warning open over the dialog ends too
    // IDCANCEL makes EditLeapSettings discard the dialog's values.
    EndDialog(IDCANCEL);
    return 0;
}

const zwf::MessageMap& CLeapPropertiesDialog::Handlers() {
    using D = CLeapPropertiesDialog;
    static const zwf::MessageMap map = zwf::MessageMap::Derived<D, CDialog>({
        zwf::OnCommand(IDC_LEAP_ROGUE_AP_DETECTION, &D::OnDetectionOptionClicked),
        zwf::OnCommand(IDC_LEAP_ALLOW_RETRY, &D::OnDetectionOptionClicked),
        zwf::OnNotify(UDN_DELTAPOS, IDC_LEAP_TIMEOUT_SPIN, &D::OnTimeoutArrows),
        zwf::OnMessage(WM_APP_CLOSE_DIALOGS, &D::OnCloseDialogs),
    });
    return map;
}
