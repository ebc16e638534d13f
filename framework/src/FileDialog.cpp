#include "FileDialog.h"

#include <vector>

#include "Internal.h"

CFileDialog::CFileDialog(BOOL openFile, const std::string& defaultExtension, const std::string& fileName,
                         DWORD flags, const std::string& filter, CWnd* parent)
    : m_openFile(openFile), m_defaultExtension(defaultExtension), m_filter(filter), m_path(fileName),
      m_pParentWnd(parent) {
    // The record without the Windows 2000 fields: the dialogs of Windows 95, 98 and
    // NT 4.0 refuse any other size, and later ones take this one too.
    m_ofn.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    m_ofn.Flags = flags | OFN_EXPLORER;
    // The system wants the pairs separated by zero characters.
    for (char& c : m_filter) {
        if (c == '|') c = '\0';
    }
}

INT_PTR CFileDialog::DoModal() {
    std::vector<char> buffer(MAX_PATH * 4, '\0');
    m_path.copy(buffer.data(), buffer.size() - 1);
    m_ofn.hwndOwner = zwf::detail::ModalOwner(m_pParentWnd);
    m_ofn.lpstrFile = buffer.data();
    m_ofn.nMaxFile = static_cast<DWORD>(buffer.size());
    m_ofn.lpstrFilter = m_filter.empty() ? nullptr : m_filter.c_str();
    m_ofn.lpstrDefExt = m_defaultExtension.empty() ? nullptr : m_defaultExtension.c_str();
    BOOL chosen = m_openFile ? GetOpenFileNameA(&m_ofn) : GetSaveFileNameA(&m_ofn);
    m_ofn.lpstrFile = nullptr;
    if (!chosen) return IDCANCEL;
    m_path = buffer.data();
    return IDOK;
}
