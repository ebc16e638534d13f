/*
 * Builds the wireless network sheet from an Association and an Authentication page, gives both the
 * same profile, and gives the Association page the adapter binding. On save, the Association page
 * writes first and its final choices are then copied into the Authentication page. When
 * WM_APP_CLOSE_DIALOGS arrives, the sheet marks the close as begun, passes the message on to each
 * page that has a window, and polls on a timer until no page dialog is open. It then ends with
 * IDCANCEL, which DoModal reports whatever button was pressed.
 */
#include "WirelessNetworkPropertiesDialog.h"

#include "CardUtilityMessages.h"
#include "dialogs/ClosingWindows.h"

CWirelessNetworkPropertiesDialog::CWirelessNetworkPropertiesDialog(UINT captionId, CWnd* parent, UINT selectPage)
    : CPropertySheet(captionId, parent, selectPage) {
    // Pages are added in this order, so selectPage 0 is the Association page and 1 is the
    // Authentication page.
    AddPage(&associationPage);
    AddPage(&authenticationPage);
    // Nothing is stored from here: the opener saves after OK.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    // Both pages are members of this sheet, so the sibling pointer stays valid for as long as the
    // sheet exists.
    associationPage.authenticationPage = &authenticationPage;
}

void CWirelessNetworkPropertiesDialog::SetAdapterBinding(AdapterBinding* binding) {
    // The pointer is stored rather than its adapter, so OnInitDialog reads whatever adapter is
    // bound at that moment.
    m_binding = binding;
    associationPage.SetAdapterBinding(binding);
}

void CWirelessNetworkPropertiesDialog::SetProfile(CWrapProfile* profile) {
    associationPage.profile = profile;
    authenticationPage.SetProfile(profile);
}

bool CWirelessNetworkPropertiesDialog::SaveToProfile() {
    associationPage.SaveToProfile();
    // 802.1X is decided by what the Association page finally saved, also when the
    // Authentication page was left out or the network kind came from the stored profile.
    authenticationPage.associationAuth = associationPage.authentication;
    authenticationPage.associationEncryption = associationPage.encryption;
    // The flag is inverted here: a nonzero adHoc gives infrastructure 0, and zero gives 1.
    authenticationPage.infrastructure = associationPage.adHoc ? 0 : 1;
    authenticationPage.SaveToProfile();
    return true;
}

INT_PTR CWirelessNetworkPropertiesDialog::DoModal() {
    // This reset keeps an earlier close of a reused sheet from turning the next result into
    // IDCANCEL.
    m_bCloseBegan = false;
    const INT_PTR result = CPropertySheet::DoModal();
    return m_bCloseBegan ? IDCANCEL : result;
}

BOOL CWirelessNetworkPropertiesDialog::OnInitDialog() {
    BOOL result = CPropertySheet::OnInitDialog();
    if (m_binding != nullptr && m_binding->adapter != nullptr) {
        CWrapAuthentication supplicant;
        // The page is removed only when the query returns 0 and reports 0; without a binding or
        // adapter, the page stays.
        int enabled = 1;
        // A query that fails keeps the page.
        if (supplicant.GetIsMHSupplicantEnabled(m_binding->adapter, &enabled) == 0 && enabled == 0)
            RemovePage(&authenticationPage);
    }
    return result;
}

bool CWirelessNetworkPropertiesDialog::HasOpenDialog() const {
    // This is true while any page still has one of its own dialogs open, which keeps the close
    // timer waiting.
    return associationPage.wepKeysDialog || associationPage.wpaPskDialog || authenticationPage.tlsDialog ||
           authenticationPage.leapDialog || authenticationPage.md5Dialog;
}

LRESULT CWirelessNetworkPropertiesDialog::OnCloseDialogs(WPARAM, LPARAM) {
    m_bCloseBegan = true;
    BeginClosing(*this);
    // A page never shown has no window and no dialog.
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage* page = GetPage(i);
        if (page->IsWindow()) page->PostMessage(WM_APP_CLOSE_DIALOGS);
    }
    // Each tick checks HasOpenDialog again; the sheet ends only on a tick that finds every page
    // dialog gone.
    SetTimer(CLOSE_WAIT_TIMER, kCloseWaitMs);
    return 0;
}

void CWirelessNetworkPropertiesDialog::OnTimer(UINT_PTR id) {
    if (id != CLOSE_WAIT_TIMER) {
        Default();
        return;
    }
    if (HasOpenDialog()) return;
    KillTimer(CLOSE_WAIT_TIMER);
    // m_bCloseBegan is already true here, so DoModal also returns IDCANCEL.
    EndDialog(IDCANCEL);
}

const zwf::MessageMap& CWirelessNetworkPropertiesDialog::Handlers() {
    using S = CWirelessNetworkPropertiesDialog;
    static const zwf::MessageMap map = zwf::MessageMap::Derived<S, CPropertySheet>({
        zwf::OnMessage(WM_APP_CLOSE_DIALOGS, &S::OnCloseDialogs),
        zwf::OnTimer(&S::OnTimer),
    });
    return map;
}
