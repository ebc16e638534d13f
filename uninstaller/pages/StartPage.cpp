/*
 * The first dialog of the uninstaller. When it opens, it restacks and places its pictures, takes
 * its texts from the language file, adds an About item to the system menu and sets its icon. Next
 * checks the configured device ids against the devices Windows knows. It then hides this page,
 * runs the Uninstall or the Error page modally, and ends this page with IDOK once that page
 * returns. The system-menu and colour handlers rely on the item and control ids that the opening
 * set up.
 */
#include "pages/StartPage.h"

#include "DeviceDiscovery.h"
#include "UiTexts.h"
#include "UninstallApp.h"
#include "UninstallerResourceIds.h"
#include "pages/PageLook.h"
#include "pages/UninstallAboutDialog.h"

namespace {

// The side picture keeps this far right of the Close button.
constexpr int kSidePictureMargin = 100;

// True when a configured adapter is present with a description.
bool AnyConfiguredDevicePresent() {
    const int count = ReadDeviceIdCount();
    // Ids are numbered from 1. A count of zero or less returns false without any lookup.
    for (int n = 1; n <= count; ++n) {
        std::string description, infName;
        if (FindDevice(ReadConfiguredDeviceId(n), description, infName) && !description.empty()) return true;
    }
    return false;
}

}  // namespace

// The program icon is loaded once here; it is used only when no logo was loaded.
CStartPage::CStartPage() : CDialog(IDD_START_PAGE), m_programIcon(zwf::LoadIcon(IDI_PROGRAM)) {}

const zwf::MessageMap& CStartPage::Handlers() {
    static const zwf::MessageMap map = zwf::MessageMap::Derived<CStartPage, CDialog>({
        zwf::OnMessage(WM_SYSCOMMAND, &CStartPage::OnSysCommand),
        zwf::OnMessage(WM_CTLCOLORSTATIC, &CStartPage::OnColour),
    });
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
    // Restacking comes first, before the side picture is moved and the texts are set.
    KeepButtonsAbovePictures(*this, {IDC_START_TOP_PICTURE, IDC_START_SIDE_PICTURE}, {IDOK, IDCANCEL});
    ApplyWindowTitle(*this);
    PlaceSidePicture(*this, IDC_START_SIDE_PICTURE, IDCANCEL, kSidePictureMargin);
    ApplyTexts();
    AddAboutItem();
    ApplyIcons();
    return focus;
}

void CStartPage::OnOK() {
    const bool found = AnyConfiguredDevicePresent();
    // Hidden before the modal page runs, so only the new page shows while this one waits for it.
    ShowWindow(SW_HIDE);
    if (found)
        m_uninstallPage.DoModal();
    else
        m_errorPage.DoModal();
    // Ends with IDOK whichever page ran and however it ended.
    EndDialog(IDOK);
}

void CStartPage::ApplyTexts() {
    ReplaceControlText(*this, IDCANCEL, uitext::kStartCloseButton);
    ReplaceControlText(*this, IDOK, uitext::kNextButton);
    ReplaceControlText(*this, IDC_HEADER, uitext::kStartHeader);
    // Info1, a blank line, Info2: set when either part is given.
    const std::string joined = LanguageValue(uitext::kStartInfo1) + "\n\n" + LanguageValue(uitext::kStartInfo2);
    // The joined text always holds the two newlines, so a size above 2 means at least one part is
    // present. For example, Info1 "Hi" and an empty Info2 give "Hi\n\n", size 4.
    if (joined.size() > 2) SetDlgItemText(IDC_TEXT, joined);
}

void CStartPage::AddAboutItem() {
    HMENU systemMenu = ::GetSystemMenu(m_hWnd, FALSE);
    const std::string builtIn = zwf::LoadString(IDS_ABOUT_ITEM);
    // Without the built-in string no item is added at all, even when the language file gives one.
    if (!systemMenu || builtIn.empty()) return;
    const std::string value = LanguageValue(uitext::kAboutMenuItem);
    AppendMenuA(systemMenu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(systemMenu, MF_STRING, IDM_ABOUTBOX, (value.empty() ? builtIn : value).c_str());
}

LRESULT CStartPage::OnSysCommand(WPARAM command, LPARAM) {
    // The system uses the low four bits of the command, so they are masked off before the
    // comparison. Other commands go to default handling.
    if ((command & 0xFFF0) != IDM_ABOUTBOX) return Default();
    CUninstallAboutDialog about;
    about.DoModal();
    return 0;
}

LRESULT CStartPage::OnColour(WPARAM dc, LPARAM control) {
    // The application's colours are chosen first and the red text is applied over them. The brush
    // returned is still OnCtlColor's.
    const LRESULT brush = OnCtlColor(dc, control);
    ColourRedIfListed(dc, control, {IDC_HEADER});
    return brush;
}

void CStartPage::ApplyIcons() {
    // A loaded logo takes precedence over the program's own icon.
    HICON icon = UninstallApp().m_logoIcon ? UninstallApp().m_logoIcon : m_programIcon;
    SetIcon(icon, TRUE);
    SetIcon(icon, FALSE);
}
