// The page that lists the adapters found and removes them with Uninstall.
#pragma once

#include <string>
#include <vector>

#include "DeviceDiscovery.h"
#include "Framework.h"
#include "RemovalLibrary.h"
#include "controls/DeviceListCtrl.h"
#include "controls/PlusButton.h"
#include "pages/CompletePage.h"
#include "pages/WaitDialog.h"

class CUninstallPage : public CDialog {
public:
    CUninstallPage();

    // The adapters listed at the last opening; entry i is the adapter of row i.
    std::vector<DeviceEntry> m_devices;
    // The INF names noted at the last opening: the INF folder's files on the NT
    // family, one Inf\Other path per listed adapter on Windows 9x.
    std::vector<std::string> m_infFiles;

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    void DoDataExchange(CDataExchange* dx) override;
    // Caption, logo and the language file's texts; sets up the list, then fills it
    // and m_devices anew (last, as Retry may open the same page again).
    BOOL OnInitDialog() override;

private:
    void ApplyTexts();
    // The configured adapters that Windows knows, in the order of their ids,
    // one row each.
    void FillDeviceList();
    // Replaces m_infFiles by the INF folder's file names (NT family only).
    void SnapshotInfFiles();
    // NT family: deletes the noted INF files whose [DEVICELIST] names the id.
    void DeleteInfFilesFor(const std::string& hardwareId);
    // Windows 9x: deletes every noted path.
    void DeleteInfFilesFor();

    // Uninstall: removes every listed adapter through the removal library, with
    // its driver and INF files, then shows the Complete page and ends with IDOK;
    // ends with IDCANCEL, touching nothing, when the library cannot be used.
    void RemoveDevices();
    // Removes one adapter; true when it is gone.
    bool RemoveDevice(const CRemovalLibrary& library, const DeviceEntry& device);
    LRESULT OnColour(WPARAM dc, LPARAM control);

    CStatic m_infoLine;
    CStatic m_header;
    CStatic m_longInfo;
    CStatic m_titleLine;
    CPlusButton m_uninstallButton;
    CPlusButton m_cancelButton;
    CStatic m_picture;
    CDeviceListCtrl m_list;
    CCompletePage m_completePage;
    CWaitDialog m_waitDialog;
};
