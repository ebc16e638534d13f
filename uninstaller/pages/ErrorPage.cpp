#include "pages/ErrorPage.h"

#include "DeviceDiscovery.h"
#include "UiTexts.h"
#include "pages/PageLook.h"

namespace {

// The side picture keeps this far right of the Retry button.
constexpr int kSidePictureMargin = 20;

// A quit message already posted (EXIT with Config.ini's "no", or No on the
// restart prompt) must end the chain, not meet a newly opened page.
bool QuitIsPending() {
    MSG message;
    return PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) != FALSE;
}

}  // namespace

const zwf::MessageMap& CErrorPage::Handlers() {
    static const zwf::MessageMap map = zwf::MessageMap::Derived<CErrorPage, CDialog>({
        zwf::OnCommand(IDC_RETRY, &CErrorPage::OnRetry),
        zwf::OnMessage(WM_CTLCOLORSTATIC, &CErrorPage::OnColour),
    });
    return map;
}

void CErrorPage::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDCANCEL, m_closeButton);
    DDX_Control(dx, IDC_RETRY, m_retryButton);
}

BOOL CErrorPage::OnInitDialog() {
    CDialog::OnInitDialog();
    ApplyWindowTitle(*this);
    ApplyLogoIcons(*this);
    KeepButtonsAbovePictures(*this, {IDC_ERROR_TOP_PICTURE, IDC_ERROR_SIDE_PICTURE}, {IDC_RETRY, IDCANCEL});
    PlaceSidePicture(*this, IDC_ERROR_SIDE_PICTURE, IDC_RETRY, kSidePictureMargin);
    ReplaceControlText(*this, IDCANCEL, uitext::kErrorCloseButton);
    ReplaceControlText(*this, IDC_RETRY, uitext::kRetryButton);
    ReplaceControlText(*this, IDC_HEADER, uitext::kErrorHeader);
    ReplaceControlText(*this, IDC_TEXT, uitext::kErrorText);
    return TRUE;
}

void CErrorPage::OnRetry() {
    const int count = ReadDeviceIdCount();
    bool ranUninstallPage = false;
    for (int n = 1; n <= count; ++n) {
        std::string description, infName;
        if (!FindDevice(ReadConfiguredDeviceId(n), description, infName) || description.empty()) continue;
        ShowWindow(SW_HIDE);
        ranUninstallPage = true;
        // A device still present after a removal can so be offered again.
        if (m_uninstallPage.DoModal() != IDOK || QuitIsPending()) {
            EndDialog(IDCANCEL);
            return;
        }
    }
    if (ranUninstallPage) EndDialog(IDOK);
}

LRESULT CErrorPage::OnColour(WPARAM dc, LPARAM control) {
    const LRESULT brush = OnCtlColor(dc, control);
    ColourRedIfListed(dc, control, {IDC_HEADER});
    return brush;
}
