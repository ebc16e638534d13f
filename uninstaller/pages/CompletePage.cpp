/*
 * Fills the Complete page from m_removedDevices and the language file each time it is shown. On
 * EXIT it reads the running family's [Reboot] entry in Config.ini to choose between the restart
 * prompt, quitting and just closing the page.
 */
#include "pages/CompletePage.h"

#include "ConfigFile.h"
#include "pages/PageLook.h"
#include "pages/TextFit.h"
#include "UiTexts.h"
#include "WindowsFamily.h"

const zwf::MessageMap& CCompletePage::Handlers() {
    static const zwf::MessageMap map = zwf::MessageMap::Derived<CCompletePage, CDialog>({
        zwf::OnCommand(IDOK, &CCompletePage::OnExit),
        zwf::OnMessage(WM_CTLCOLORSTATIC, &CCompletePage::OnColour),
    });
    return map;
}

void CCompletePage::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDOK, m_exitButton);
    DDX_Control(dx, IDC_COMPLETE_LIST, m_list);
}

BOOL CCompletePage::OnInitDialog() {
    CDialog::OnInitDialog();
    ApplyWindowTitle(*this);
    ApplyLogoIcons(*this);
    ReplaceControlText(*this, IDOK, uitext::kExitButton);
    ReplaceControlText(*this, IDC_HEADER, uitext::kCompleteHeader);
    ReplaceControlText(*this, IDC_TITLE_LINE, uitext::kCompleteTitle);
    FitInfoLine(*this, LanguageValue(uitext::kCompleteInfo));
    SetUpDeviceList(m_list);
    int row = 0;
    // Each description becomes a new row in column 0, in the order of removal.
    for (const std::string& description : m_removedDevices) m_list.SetRowText(row++, 0, description);
    // Sized after the rows are in, so each width fits the longest description.
    m_list.AutoSizeColumns();
    return TRUE;
}

void CCompletePage::OnExit() {
    const std::string key = RebootKeyName(CurrentWindowsFamily());
    std::string policy;
    // With no key (NT 4 or unknown) or no entry, the policy stays empty, matches neither case and
    // the page just closes.
    if (!key.empty()) ReadConfigValue("Reboot", key, policy);
    // The comparison ignores case, so yes or YES and No or NO are accepted too.
    if (lstrcmpiA(policy.c_str(), "Yes") == 0) {
        ShowWindow(SW_HIDE);
        // The page is hidden so that only the prompt shows; EndDialog closes the page once the
        // prompt returns.
        m_rebootDialog.DoModal();
    } else if (lstrcmpiA(policy.c_str(), "no") == 0) {
        // The thread's quit, not this window's: destroying the page would flush a
        // message of its own. Every modal loop then ends in turn, and the program.
        PostQuitMessage(0);
    }
    EndDialog(IDOK);
}

LRESULT CCompletePage::OnColour(WPARAM dc, LPARAM control) {
    // The default brush is kept; only the header and title lines get red text.
    const LRESULT brush = OnCtlColor(dc, control);
    ColourRedIfListed(dc, control, {IDC_HEADER, IDC_TITLE_LINE});
    return brush;
}
