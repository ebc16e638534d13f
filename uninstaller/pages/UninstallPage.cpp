#include "pages/UninstallPage.h"

#include <algorithm>

#include "DriverFile.h"
#include "FileDeletion.h"
#include "PlainFileName.h"
#include "UiTexts.h"
#include "UninstallApp.h"
#include "UninstallerResourceIds.h"
#include "WindowsFamily.h"
#include "pages/PageLook.h"
#include "pages/TextFit.h"

namespace {

// Time the system is given to settle after the last removal.
constexpr DWORD kSettleAfterRemovalMs = 5000;
constexpr char kLibraryFailureCaption[] = "Fail to load Dll";

}  // namespace

CUninstallPage::CUninstallPage() : CDialog(IDD_UNINSTALL_PAGE) {}

const zwf::MessageMap& CUninstallPage::Handlers() {
    static const zwf::MessageMap map = zwf::MessageMap::Derived<CUninstallPage, CDialog>({
        zwf::OnCommand(IDOK, &CUninstallPage::RemoveDevices),
        zwf::OnMessage(WM_CTLCOLORSTATIC, &CUninstallPage::OnColour),
    });
    return map;
}

void CUninstallPage::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_INFO_LINE, m_infoLine);
    DDX_Control(dx, IDC_HEADER, m_header);
    DDX_Control(dx, IDC_TEXT, m_longInfo);
    DDX_Control(dx, IDC_TITLE_LINE, m_titleLine);
    DDX_Control(dx, IDOK, m_uninstallButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    DDX_Control(dx, IDC_UNINSTALL_PICTURE, m_picture);
    DDX_Control(dx, IDC_UNINSTALL_LIST, m_list);
}

BOOL CUninstallPage::OnInitDialog() {
    BOOL focus = CDialog::OnInitDialog();
    ApplyWindowTitle(*this);
    ApplyLogoIcons(*this);
    ApplyTexts();
    SetUpDeviceList(m_list);
    FillDeviceList();
    return focus;
}

void CUninstallPage::ApplyTexts() {
    ReplaceControlText(*this, IDCANCEL, uitext::kCancelButton);
    ReplaceControlText(*this, IDOK, uitext::kUninstallButton);
    ReplaceControlText(*this, IDC_HEADER, uitext::kUninstallHeader);
    ReplaceControlText(*this, IDC_TITLE_LINE, uitext::kUninstallTitle);
    FitInfoLine(*this, LanguageValue(uitext::kUninstallInfo));
}

void CUninstallPage::FillDeviceList() {
    const int count = ReadDeviceIdCount();
    m_devices.clear();
    if (IsWindows9x())
        m_infFiles.clear();
    else
        SnapshotInfFiles();

    char windowsFolder[MAX_PATH] = "";
    GetWindowsDirectoryA(windowsFolder, MAX_PATH);

    std::vector<std::string> seenIds;
    int row = 0;
    for (int n = 1; n <= count; ++n) {
        std::string id = ReadConfiguredDeviceId(n);
        std::string description, infName;
        if (!FindDevice(id, description, infName)) continue;
        id = UpperCase(id);
        if (std::find(seenIds.begin(), seenIds.end(), id) != seenIds.end()) continue;
        seenIds.push_back(id);
        // The id stays seen, so a later duplicate of it is skipped as well.
        if (description.empty()) continue;

        // The INF name becomes a path that is deleted later: only a bare file name is followed.
        infName = LowerCase(infName);
        if (!IsPlainFileName(infName)) infName.clear();
        if (IsWindows9x() && !infName.empty())
            m_infFiles.push_back(std::string(windowsFolder) + "\\Inf\\Other\\" + infName);
        m_devices.push_back({id, description, infName});
        m_list.SetRowText(row, 0, description);
        ++row;
    }
    m_list.AutoSizeColumns();
}

void CUninstallPage::RemoveDevices() {
    ShowWindow(SW_HIDE);
    CRemovalLibrary library(RemovalLibraryPath(UninstallApp().m_startFolder));
    if (!library.Load()) {
        MessageBox(library.Path(), kLibraryFailureCaption, MB_OK);
        EndDialog(IDCANCEL);
        return;
    }

    m_waitDialog.Create(IDD_WAIT_DIALOG, this);
    m_waitDialog.ShowWindow(SW_SHOW);
    // The thread blocks until the Complete page opens: paint the popup now, and
    // let the system put it on the screen (a peek does, removing nothing).
    ::UpdateWindow(m_waitDialog);
    MSG pending;
    PeekMessageA(&pending, nullptr, 0, 0, PM_NOREMOVE);

    for (const DeviceEntry& device : m_devices) {
        if (RemoveDevice(library, device)) m_completePage.m_removedDevices.push_back(device.description);
    }
    library.Free();

    Sleep(kSettleAfterRemovalMs);
    if (IsWindows9x()) DeleteInfFilesFor();
    m_waitDialog.ShowWindow(SW_HIDE);

    m_completePage.DoModal();
    EndDialog(IDOK);
}

bool CUninstallPage::RemoveDevice(const CRemovalLibrary& library, const DeviceEntry& device) {
    // Looked up first: the removal takes the adapter's registry entries away.
    std::string driverFile;
    FindDriverFile(device.hardwareId, driverFile);

    if (!library.DelDevice(device.hardwareId)) {
        // The library said no: the adapter counts as removed only when Windows no longer knows it.
        std::string description, infName;
        if (FindDevice(device.hardwareId, description, infName)) return false;
    }
    if (!IsWindows9x()) DeleteInfFilesFor(device.hardwareId);
    if (!driverFile.empty()) DeleteFileClearingReadOnly(driverFile);
    return true;
}

LRESULT CUninstallPage::OnColour(WPARAM dc, LPARAM control) {
    const LRESULT brush = OnCtlColor(dc, control);
    ColourRedIfListed(dc, control, {IDC_HEADER, IDC_TITLE_LINE});
    return brush;
}
