/*
 * Lets the user edit the MD5-Challenge user name and password. The opener fills the two members,
 * runs DoModal and reads them back after IDOK. OnOK reads the edits, then refuses an invalid or
 * too long text with a warning and keeps the dialog open. A WM_APP_CLOSE_DIALOGS request ends it
 * with IDCANCEL, so the opener keeps its own values.
 */
#include "Md5PropertiesDialog.h"

#include <TarnuResourceIds.h>

#include "CardUtilityMessages.h"
#include "dialogs/ClosingWindows.h"
#include "dialogs/CredentialChecks.h"
#include "dialogs/WarningBox.h"

CMd5PropertiesDialog::CMd5PropertiesDialog(CWnd* parent) : CDialog(IDD_MD5_PROPERTIES, parent) {}

void CMd5PropertiesDialog::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, IDC_MD5_USERNAME, username);
    DDX_Text(dx, IDC_MD5_PASSWORD, password);
}

bool CMd5PropertiesDialog::ValidateInput() {
    // A longer text than the store keeps would be lost on saving.
    if (!IsValidMd5Username(username) || !FitsProfileStore(username)) {
        ShowWarning(*this, IDS_BAD_MD5_USERNAME);
        return false;
    }
    if (!IsValidMd5Password(password) || !FitsProfileStore(password)) {
        ShowWarning(*this, IDS_BAD_MD5_PASSWORD);
        return false;
    }
    return true;
}

void CMd5PropertiesDialog::OnOK() {
    // The typed texts must reach the members before they are checked.
    UpdateData(TRUE);
    if (!ValidateInput()) return;
    CDialog::OnOK();
}

LRESULT CMd5PropertiesDialog::OnCloseDialogs(WPARAM, LPARAM) {
    BeginClosing(*this);  // a warning open over the dialog ends too
    EndDialog(IDCANCEL);
    return 0;
}

const zwf::MessageMap& CMd5PropertiesDialog::Handlers() {
    static const zwf::MessageMap map = zwf::MessageMap::Derived<CMd5PropertiesDialog, CDialog>({
        zwf::OnMessage(WM_APP_CLOSE_DIALOGS, &CMd5PropertiesDialog::OnCloseDialogs),
    });
    return map;
}
