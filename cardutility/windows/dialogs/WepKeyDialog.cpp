/*
 * Reads the typed key through DDX and checks it with ClassifyWepKey, storing the form's key type
 * and level on success; OK ends with IDOK, Advanced with kAdvancedResult, the close message with
 * IDCANCEL.
 */
#include "WepKeyDialog.h"

#include <TarnuResourceIds.h>

#include "CardUtilityMessages.h"
#include "ClosingWindows.h"
#include "CredentialChecks.h"
#include "WarningBox.h"

CWepKeyDialog::CWepKeyDialog(CWnd* parent) : CDialog(IDD_WEP_KEY, parent) {}

void CWepKeyDialog::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, IDC_WEP_KEY_KEY, wepKey);
}

void CWepKeyDialog::OnOK() {
    // Reads the edit into wepKey first; a refused key keeps the dialog open.
    UpdateData(TRUE);
    if (ValidateKey()) CDialog::OnOK();
}

// A 26-digit hex key gives key type 2 and level 6; a failure warns and leaves both fields as they
// were.
bool CWepKeyDialog::ValidateKey() {
    std::optional<WepKeyForm> form = ClassifyWepKey(wepKey);
    if (!form) {
        ShowWarning(*this, IDS_BAD_WEP_KEY);
        return false;
    }
    wepKeyType = static_cast<_WEP_KEY_TYPE>(form->keyType);
    wepLevel = static_cast<_802_11_WEP_LEVEL>(form->wepLevel);
    return true;
}

void CWepKeyDialog::OnAdvanced() {
    UpdateData(TRUE);
    // The sheet can take the key later, so an empty one passes here.
    if (wepKey.empty() || ValidateKey()) EndDialog(kAdvancedResult);
}

LRESULT CWepKeyDialog::OnCloseDialogs(WPARAM, LPARAM) {
    BeginClosing(*this);  // a warning open over the dialog ends too
    EndDialog(IDCANCEL);
    return 0;
}

const zwf::MessageMap& CWepKeyDialog::Handlers() {
    static const zwf::MessageMap map = zwf::MessageMap::Derived<CWepKeyDialog, CDialog>({
        zwf::OnCommand(IDC_WEP_KEY_ADVANCED, &CWepKeyDialog::OnAdvanced),
        zwf::OnMessage(WM_APP_CLOSE_DIALOGS, &CWepKeyDialog::OnCloseDialogs),
    });
    return map;
}
