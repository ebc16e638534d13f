#include "Internal.h"
#include "PropertySheet.h"
#include "Resources.h"

namespace {

// The page record as the common controls of NT 4.0 and 98 know it. The fields after
// it (wizard header titles, activation context) are unused here, and those versions
// refuse a record that claims them.
const DWORD kPageRecordSize = PROPSHEETPAGEA_V1_SIZE;

}  // namespace

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId) : CDialog(templateId), m_captionId(captionId) {
    m_psp.dwSize = kPageRecordSize;
}

PROPSHEETPAGEA CPropertyPage::Describe() {
    PROPSHEETPAGEA page = m_psp;
    page.dwSize = kPageRecordSize;
    page.dwFlags |= PSP_DLGINDIRECT;
    page.hInstance = AfxGetResourceHandle();
    page.pResource = zwf::FindDialogTemplate(m_templateId);
    page.pfnDlgProc = &CPropertyPage::PageDialogProc;
    page.lParam = reinterpret_cast<LPARAM>(this);
    if (m_captionId) {
        m_caption = zwf::LoadString(m_captionId);
        page.dwFlags |= PSP_USETITLE;
        page.pszTitle = m_caption.c_str();
    }
    m_firstSetActive = true;
    return page;
}

INT_PTR CALLBACK CPropertyPage::PageDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The common controls create the page; it joins its object at WM_INITDIALOG.
    if (message != WM_INITDIALOG || CWnd::FromHandlePermanent(hwnd)) return FALSE;
    auto* page = reinterpret_cast<CPropertyPage*>(reinterpret_cast<PROPSHEETPAGEA*>(lParam)->lParam);
    zwf::detail::WindowAccess::Bind(*page, hwnd);
    return zwf::detail::WindowAccess::Dispatch(*page, message, wParam, lParam);
}

void CPropertyPage::SetModified(BOOL changed) {
    if (!m_hWnd) return;
    HWND sheet = ::GetParent(m_hWnd);
    if (changed)
        PropSheet_Changed(sheet, m_hWnd);
    else
        PropSheet_UnChanged(sheet, m_hWnd);
}

BOOL CPropertyPage::OnSetActive() {
    if (m_firstSetActive)
        m_firstSetActive = false;  // OnInitDialog has just filled the controls
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive() {
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnApply() {
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset() {
    OnCancel();
}

LRESULT CPropertyPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (message != WM_NOTIFY || header->hwndFrom != ::GetParent(m_hWnd))
        return CDialog::WindowProc(message, wParam, lParam);
    LRESULT result;
    switch (header->code) {
    case PSN_SETACTIVE:
        result = OnSetActive() ? 0 : -1;
        break;
    case PSN_KILLACTIVE:
        result = OnKillActive() ? FALSE : TRUE;
        break;
    case PSN_APPLY:
        result = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
        break;
    case PSN_RESET:
        OnReset();
        result = 0;
        break;
    default:
        return CDialog::WindowProc(message, wParam, lParam);
    }
    // The sheet may read the answer either way.
    SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, result);
    return result;
}
