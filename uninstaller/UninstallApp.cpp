/*
 * Settles the start folder, the language file, the logo icon and the window title, in that order,
 * before any page opens. It then runs the Start page modally as the main window. UninstallApp
 * casts the framework's application object, which in this program is the one CUninstallApp.
 */
#include "UninstallApp.h"

#include "ConfigFile.h"
#include "LanguageFile.h"
#include "UiTexts.h"
#include "pages/StartPage.h"

CUninstallApp& UninstallApp() {
    return *static_cast<CUninstallApp*>(AfxGetApp());
}

bool ReadStartFolder(std::string& folder) {
    char buffer[MAX_PATH] = "";
    const DWORD length = GetCurrentDirectoryA(MAX_PATH, buffer);
    // 0 is a failure; MAX_PATH or more is the size the folder would need.
    if (length == 0 || length >= MAX_PATH) return false;
    folder.assign(buffer, length);
    if (!folder.empty() && folder.back() == '\\') folder.pop_back();
    return true;
}

BOOL CUninstallApp::InitInstance() {
    SetDialogBkColor(RGB(255, 255, 255), RGB(0, 0, 0));

    if (!ReadStartFolder(m_startFolder)) {
        // Every file is looked up here: without it the paths would start at the drive's root.
        MessageBoxA(nullptr, "The uninstaller cannot read the folder it was started in.", uitext::kWindowTitle.builtIn,
                    MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    // Chosen before any LocalText call, so the logo warning below already uses the chosen
    // language's texts when it has them.
    m_languageFile = ChooseLanguageFile(m_startFolder, GetSystemDefaultLangID());

    std::string logoPath;
    ReadConfigValue("Logo", "Icon", logoPath);
    // An empty or missing Config.ini value skips the load and leaves the icon null, which brings
    // up the warning.
    if (!logoPath.empty()) {
        m_logoIcon = static_cast<HICON>(
            LoadImageA(nullptr, logoPath.c_str(), IMAGE_ICON, 32, 32, LR_LOADFROMFILE | LR_SHARED));
    }
    if (!m_logoIcon) {
        MessageBoxA(nullptr, LocalText(uitext::kLogoWarningText).c_str(),
                    LocalText(uitext::kLogoWarningCaption).c_str(), MB_OK);
    }

    // LanguageValue, not LocalText: an empty title lets each page keep the caption of its own
    // resource.
    m_windowTitle = LanguageValue(uitext::kWindowTitle);

    {
        CStartPage startPage;
        // The main window points at a stack object, so it is cleared before the page is destroyed
        // at the end of the block.
        m_pMainWnd = &startPage;
        startPage.DoModal();
        m_pMainWnd = nullptr;
    }
    return FALSE;
}
