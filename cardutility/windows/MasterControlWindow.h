// The card utility's hidden main window: one main property sheet per adapter (or one
// without adapter), Windows Zero Configuration switched off once per new adapter,
// device changes, and the LAUNCH and STOP messages between instances.
#pragma once

#include <Framework.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "NolvaroPropertySheet.h"
#include "TarnuApi.h"

class CNolvaroMasterControlWindow : public CFrameWnd {
public:
    // A sheet with the adapter objects made for it; the sheet goes first.
    struct SheetEntry {
        std::unique_ptr<CWrapNetAdapter> adapter;
        std::unique_ptr<CWrapDriverInterface> driver;
        std::unique_ptr<CNolvaroPropertySheet> sheet;
    };
    static constexpr char kNoAdapterKey[] = "_NULL_";

    CNolvaroMasterControlWindow();
    ~CNolvaroMasterControlWindow() override;

    bool m_bStartHidden = false;

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }

private:
    LRESULT OnCreateWindow(WPARAM wParam, LPARAM lParam);
    void OnTimer(UINT_PTR id);
    LRESULT OnUtilityStop(WPARAM, LPARAM);
    LRESULT OnUtilityLaunch(WPARAM, LPARAM);
    LRESULT OnDeviceChange(WPARAM event, LPARAM);

    void ScanAdapters();
    bool ReadAdapterKey(int index, char (&key)[260]);
    bool HasSheetFor(const std::string& key) const;
    std::unique_ptr<CNolvaroPropertySheet> MakeSheet(CWrapNetAdapter* adapter, CWrapDriverInterface* driver);
    void CreateAdapterlessSheet();
    void DropVanishedAdapters();
    void RetireSheet(SheetEntry entry);
    void KeepWhileDialogOpen(SheetEntry& entry);
    void DeleteKeptObjectsOf(const CNolvaroPropertySheet* sheet);
    void DeleteFinishedLeftovers();
    void DisableWzcOnce(CWrapNetAdapter* adapter, const std::string& key);

    CWrapNetAdapters m_adapters;
    CWrapNetAdapter m_probeAdapter;
    CWrapDriverInterface m_probeDriver;
    // Keyed by the adapter's registry string, or kNoAdapterKey. A std::map, so the
    // sheet that LAUNCH brings forward is the one with the lowest key.
    std::map<std::string, SheetEntry> m_sheets;
    // Sheets of vanished adapters on their way out through the close chain, kept
    // until their open dialogs have ended.
    std::vector<SheetEntry> m_retiredSheets;
    // The adapter objects of the last sheet, unbound while one of its dialogs ran: a
    // device change arrives inside that dialog's modal loop, and the dialog's code
    // resumes on them. Deleted once the sheet has no dialog open.
    struct KeptAdapterObjects {
        const CNolvaroPropertySheet* sheet;  // still one of m_sheets; not owned
        std::unique_ptr<CWrapNetAdapter> adapter;
        std::unique_ptr<CWrapDriverInterface> driver;
    };
    std::vector<KeptAdapterObjects> m_keptAdapterObjects;
    bool m_bNoAdapter = false;
    bool m_bShuttingDown = false;
};
