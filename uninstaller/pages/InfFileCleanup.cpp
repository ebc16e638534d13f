// The Uninstall page's INF files: noted when the page opens, deleted after the removals.
#include "InfCleanup.h"
#include "WindowsFamily.h"
#include "pages/UninstallPage.h"

namespace {

std::string WindowsFolder() {
    char folder[MAX_PATH] = "";
    GetWindowsDirectoryA(folder, MAX_PATH);
    return folder;
}

}  // namespace

void CUninstallPage::SnapshotInfFiles() {
    if (IsWindows9x()) return;
    m_infFiles = InfFolderFileNames(WindowsFolder());
}

void CUninstallPage::DeleteInfFilesFor(const std::string& hardwareId) {
    DeleteInfFilesListing(hardwareId, m_infFiles, WindowsFolder());
}

void CUninstallPage::DeleteInfFilesFor() {
    if (!IsWindows9x()) return;
    DeleteNotedInfFiles(m_infFiles);
}
