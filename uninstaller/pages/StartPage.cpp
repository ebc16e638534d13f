#include "pages/StartPage.h"

#include "UiTexts.h"
#include "UninstallApp.h"
#include "UninstallerResourceIds.h"

CStartPage::CStartPage() : CDialog(IDD_START_PAGE), m_programIcon(zwf::LoadIcon(IDI_PROGRAM)) {}

const zwf::MessageMap& CStartPage::Handlers() {
    static const zwf::MessageMap map = zwf::MessageMap::Derived<CStartPage, CDialog>({});
    return map;
}

void CStartPage::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_START_SIDE_PICTURE, m_sidePicture);
    DDX_Control(dx, IDC_HEADER, m_header);
    DDX_Control(dx, IDC_TEXT, m_text);
    DDX_Control(dx, IDCANCEL, m_closeButton);
    DDX_Control(dx, IDOK, m_nextButton);
    DDX_Control(dx, IDC_START_TOP_PICTURE, m_topPicture);
}

BOOL CStartPage::OnInitDialog() {
    BOOL focus = CDialog::OnInitDialog();
    const CUninstallApp& app = UninstallApp();
    if (!app.m_windowTitle.empty()) SetWindowText(app.m_windowTitle);
    ApplyTexts();
    ApplyIcons();
    return focus;
}

void CStartPage::ApplyTexts() {
    ReplaceControlText(*this, IDCANCEL, uitext::kStartCloseButton);
    ReplaceControlText(*this, IDOK, uitext::kNextButton);
    ReplaceControlText(*this, IDC_HEADER, uitext::kStartHeader);
    // Info1, a blank line, Info2: set when either part is given.
    const std::string joined = LanguageValue(uitext::kStartInfo1) + "\n\n" + LanguageValue(uitext::kStartInfo2);
    if (joined.size() > 2) SetDlgItemText(IDC_TEXT, joined);
}

void CStartPage::ApplyIcons() {
    HICON icon = UninstallApp().m_logoIcon ? UninstallApp().m_logoIcon : m_programIcon;
    SetIcon(icon, TRUE);
    SetIcon(icon, FALSE);
}
