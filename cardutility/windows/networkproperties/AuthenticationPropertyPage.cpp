#include "AuthenticationPropertyPage.h"

#include <TarnuResourceIds.h>

#include "CardUtilityMessages.h"

CAuthenticationPropertyPage::CAuthenticationPropertyPage() : CPropertyPage(IDD_AUTHENTICATION) {}

LRESULT CAuthenticationPropertyPage::OnCloseDialogs(WPARAM, LPARAM) {
    for (CDialog* dialog : {tlsDialog, leapDialog, md5Dialog}) {
        if (dialog && dialog->IsWindow()) dialog->PostMessage(WM_APP_CLOSE_DIALOGS);
    }
    return 0;
}

const zwf::MessageMap& CAuthenticationPropertyPage::Handlers() {
    static const zwf::MessageMap map = zwf::MessageMap::Derived<CAuthenticationPropertyPage, CPropertyPage>({
        zwf::OnMessage(WM_APP_CLOSE_DIALOGS, &CAuthenticationPropertyPage::OnCloseDialogs),
    });
    return map;
}
