/*
 * Fills the About box when it opens: the logo goes into the icon control when one was loaded, and
 * the language file can replace the OK text and the caption.
 */
#include "pages/UninstallAboutDialog.h"

#include "UiTexts.h"
#include "UninstallApp.h"

void CUninstallAboutDialog::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDOK, m_okButton);
}

BOOL CUninstallAboutDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    if (HICON logo = UninstallApp().m_logoIcon) {
        ::SendDlgItemMessageA(m_hWnd, IDC_ABOUT_ICON, STM_SETICON, reinterpret_cast<WPARAM>(logo), 0);
    }
    ReplaceControlText(*this, IDOK, uitext::kAboutOkButton);
    const std::string caption = LanguageValue(uitext::kAboutCaption);
    // An empty value keeps the template's caption.
    if (!caption.empty()) SetWindowText(caption);
    return TRUE;
}
