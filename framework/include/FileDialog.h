// The common open and save file dialogs.
#pragma once

#include <windows.h>
#include <commdlg.h>

#include <string>

#include "Wnd.h"

class CFileDialog {
public:
    // filter: "Text (*.txt)|*.txt|All files (*.*)|*.*||" as pairs separated by "|".
    CFileDialog(BOOL openFile, const std::string& defaultExtension = {}, const std::string& fileName = {},
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const std::string& filter = {},
                CWnd* parent = nullptr);

    // IDOK with a chosen path, else IDCANCEL.
    INT_PTR DoModal();
    std::string GetPathName() const { return m_path; }

    OPENFILENAMEA m_ofn{};

private:
    BOOL m_openFile;
    std::string m_defaultExtension;
    std::string m_filter;
    std::string m_path;
    CWnd* m_pParentWnd;
};
