// The Uninstall page's INF files: noting them when the page opens.
#include "pages/UninstallPage.h"

void CUninstallPage::SnapshotInfFiles() {
    // The INF folder is not read yet: nothing is noted, so nothing is deleted.
    m_infFiles.clear();
}
