// The uninstaller's application object: what it settles once at start-up and
// the run of the first page.
#pragma once

#include <windows.h>

#include <string>

#include "Framework.h"

class CUninstallApp : public CWinApp {
public:
    // Sets up the program, runs the Start page modally and returns FALSE, so the
    // program ends when the Start page has closed.
    BOOL InitInstance() override;

    std::string m_startFolder;   // current directory at start-up, no trailing backslash
    std::string m_windowTitle;   // [Window Info] Title; empty keeps each page's caption
    std::string m_languageFile;  // full path of the chosen language file
    HICON m_logoIcon = nullptr;  // Config.ini [Logo] Icon, null when it did not load
};

// The process's one application object.
CUninstallApp& UninstallApp();

// The current directory without its trailing backslash (C:\ becomes C:); false when
// it cannot be read or does not fit the 260-character buffer.
bool ReadStartFolder(std::string& folder);
