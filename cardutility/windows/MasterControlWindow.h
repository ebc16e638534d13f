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
    // Null when the sheet's window could not be made.
    std::unique_ptr<CNolvaroPropertySheet> MakeSheet(CWrapNetAdapter* adapter, CWrapDriverInterface* driver);
    // False when its window could not be made: the map is left as it was.
    bool CreateAdapterlessSheet();
    void DropVanishedAdapters();
    static bool MayBeInUse(const CNolvaroPropertySheet& sheet);
    void RetireSheet(SheetEntry entry);
    void KeepWhileInUse(SheetEntry& entry);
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
    // until their modal loops have ended.
    std::vector<SheetEntry> m_retiredSheets;
    // The adapter objects of the last sheet, unbound while one of its modal loops ran:
    // a device change arrives inside that loop, and the code that runs it resumes on
    // them. Deleted once no such loop runs.
    struct KeptAdapterObjects {
        const CNolvaroPropertySheet* sheet;  // still one of m_sheets; not owned
        std::unique_ptr<CWrapNetAdapter> adapter;
        std::unique_ptr<CWrapDriverInterface> driver;
    };
    std::vector<KeptAdapterObjects> m_keptAdapterObjects;
    bool m_bNoAdapter = false;
    bool m_bShuttingDown = false;
};
