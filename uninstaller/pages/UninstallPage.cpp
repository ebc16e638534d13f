#include "pages/UninstallPage.h"

#include <algorithm>

#include "PlainFileName.h"
#include "UiTexts.h"
#include "UninstallerResourceIds.h"
#include "WindowsFamily.h"

CUninstallPage::CUninstallPage() : CDialog(IDD_UNINSTALL_PAGE) {}

const zwf::MessageMap& CUninstallPage::Handlers() {
    static const zwf::MessageMap map = zwf::MessageMap::Derived<CUninstallPage, CDialog>({});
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
    SetUpList();
    FillDeviceList();
    return focus;
}

void CUninstallPage::SetUpList() {
    std::string heading = LanguageValue(uitext::kListHeading);
    if (heading.empty()) heading = zwf::LoadString(IDS_DEVICE_DESCRIPTION);
    m_list.SetHeadings(heading.c_str());
    m_list.ModifyStyle(0, LVS_SHOWSELALWAYS);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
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
