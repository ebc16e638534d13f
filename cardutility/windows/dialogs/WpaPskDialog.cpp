#include "WpaPskDialog.h"

#include <TarnuResourceIds.h>

#include "CardUtilityMessages.h"
#include "ClosingWindows.h"
#include "CredentialChecks.h"

CWpaPskDialog::CWpaPskDialog(CWnd* parent) : CDialog(IDD_WPA_PSK, parent) {}

void CWpaPskDialog::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, IDC_WPA_PSK_KEY, wpaPsk);
}

void CWpaPskDialog::OnOK() {
    UpdateData(TRUE);
    if (!IsValidPassPhraseLength(wpaPsk)) {
        // The application's box: its caption is the name read at start-up.
        AfxMessageBox(IDS_BAD_WPA_KEY, MB_ICONEXCLAMATION | MB_OK);
        return;
    }
    CDialog::OnOK();
}

LRESULT CWpaPskDialog::OnCloseDialogs(WPARAM, LPARAM) {
    BeginClosing(*this);  // a warning open over the dialog ends too
    EndDialog(IDCANCEL);
    return 0;
}

const zwf::MessageMap& CWpaPskDialog::Handlers() {
    static const zwf::MessageMap map = zwf::MessageMap::Derived<CWpaPskDialog, CDialog>({
        zwf::OnMessage(WM_APP_CLOSE_DIALOGS, &CWpaPskDialog::OnCloseDialogs),
    });
    return map;
}
