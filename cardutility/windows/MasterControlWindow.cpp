#include "MasterControlWindow.h"

#include <TarnuResourceIds.h>
#include <dbt.h>

#include "CardUtilityMessages.h"
#include "IpAddressLookup.h"

namespace {

// Not a timer of the shutdown: deletes what vanished adapters left while dialogs ran.
constexpr UINT_PTR RETIRED_SHEETS_TIMER = 0x0BABE004;

}  // namespace

CNolvaroMasterControlWindow::CNolvaroMasterControlWindow() {
    LoadIpHelper();
}

CNolvaroMasterControlWindow::~CNolvaroMasterControlWindow() {
    m_retiredSheets.clear();
    m_sheets.clear();
    m_keptAdapterObjects.clear();
    UnloadIpHelper();
    DestroyWindow();
}

LRESULT CNolvaroMasterControlWindow::OnCreateWindow(WPARAM wParam, LPARAM lParam) {
    if (OnCreate(wParam, lParam) == -1) return -1;
    ScanAdapters();
    if (m_sheets.empty()) m_bNoAdapter = CreateAdapterlessSheet();
    return 0;
}

bool CNolvaroMasterControlWindow::ReadAdapterKey(int index, char (&key)[260]) {
    int state = 0;
    return m_adapters.Item(index, &m_probeAdapter) == 0 && m_probeDriver.Attach(&m_probeAdapter) == 0 &&
           m_probeDriver.GetAdapterState(&state) == 0 &&
           m_probeAdapter.GetAdapterRegString(key, sizeof key) == 0;
}

bool CNolvaroMasterControlWindow::HasSheetFor(const std::string& key) const {
    return m_sheets.count(key) != 0;
}

std::unique_ptr<CNolvaroPropertySheet> CNolvaroMasterControlWindow::MakeSheet(CWrapNetAdapter* adapter,
                                                                               CWrapDriverInterface* driver) {
    auto sheet = std::make_unique<CNolvaroPropertySheet>(IDS_APPLICATION_NAME, nullptr, 0);
    if (m_bStartHidden) sheet->m_bStartHidden = true;
    sheet->BindAdapter(adapter, driver);
    // A sheet without a window has no tray icon and never reports closed; its adapter
    // is tried again at the next device change.
    if (!sheet->Create(nullptr)) return nullptr;
    return sheet;
}

void CNolvaroMasterControlWindow::ScanAdapters() {
    int count = 0;
    if (m_adapters.Count(&count) != 0 || count == 0) return;
    for (int index = 0; index < count; ++index) {
        char probedKey[260] = "";
        if (!ReadAdapterKey(index, probedKey) || HasSheetFor(probedKey)) continue;

        SheetEntry entry;
        entry.adapter = std::make_unique<CWrapNetAdapter>();
        entry.driver = std::make_unique<CWrapDriverInterface>();
        // The key is read from the sheet's own adapter object before anything is bound
        // to it, so a failure leaves no sheet pointing at deleted objects.
        char key[260] = "";
        if (m_adapters.Item(index, entry.adapter.get()) != 0 || entry.driver->Attach(entry.adapter.get()) != 0 ||
            entry.adapter->GetAdapterRegString(key, sizeof key) != 0)
            continue;

        if (m_bNoAdapter) {
            auto adapterless = m_sheets.find(kNoAdapterKey);
            entry.sheet = std::move(adapterless->second.sheet);
            m_sheets.erase(adapterless);
            m_bNoAdapter = false;
            entry.sheet->BindAdapter(entry.adapter.get(), entry.driver.get());
        } else {
            entry.sheet = MakeSheet(entry.adapter.get(), entry.driver.get());
            if (!entry.sheet) continue;
        }
        CWrapNetAdapter* adapter = entry.adapter.get();
        m_sheets[key] = std::move(entry);
        DisableWzcOnce(adapter, key);
    }
}

bool CNolvaroMasterControlWindow::CreateAdapterlessSheet() {
    std::unique_ptr<CNolvaroPropertySheet> sheet = MakeSheet(nullptr, nullptr);
    if (!sheet) return false;
    m_sheets[kNoAdapterKey].sheet = std::move(sheet);
    return true;
}

void CNolvaroMasterControlWindow::DisableWzcOnce(CWrapNetAdapter* adapter, const std::string& key) {
    CWinApp* app = AfxGetApp();
    if (app->GetProfileInt("WZC", key, 0) != 0) return;
    if (adapter) {
        CWrapServerMaintenance maintenance;
        int running = 0;
        if (maintenance.IsWZCRunning(adapter, &running) == 0 && running == 1) maintenance.DisableWZC(adapter);
    }
    app->WriteProfileInt("WZC", key, 1);
}

LRESULT CNolvaroMasterControlWindow::OnDeviceChange(WPARAM event, LPARAM) {
    if (event == DBT_DEVNODES_CHANGED && !m_bShuttingDown) {
        m_adapters.Refresh();
        ScanAdapters();
        if (m_sheets.empty()) {
            m_bNoAdapter = CreateAdapterlessSheet();
        } else if (!m_bNoAdapter) {
            DropVanishedAdapters();
        }
    }
    return Default();
}

void CNolvaroMasterControlWindow::DropVanishedAdapters() {
    for (auto it = m_sheets.begin(); it != m_sheets.end();) {
        CNolvaroPropertySheet* sheet = it->second.sheet.get();
        if (!sheet || sheet->IsAdapterPresent()) {
            ++it;
            continue;
        }
        if (m_sheets.size() == 1) {
            // The last sheet stays, window and tray icon, as the sheet without adapter.
            // Its dialogs end, as a retired sheet's do: without the adapter nothing they
            // confirm could reach My networks.
            SheetEntry entry = std::move(it->second);
            m_sheets.erase(it);
            entry.sheet->BindAdapter(nullptr, nullptr);
            entry.sheet->EndOpenDialogs();
            KeepWhileInUse(entry);
            m_sheets[kNoAdapterKey].sheet = std::move(entry.sheet);
            m_bNoAdapter = true;
            return;
        }
        RetireSheet(std::move(it->second));
        it = m_sheets.erase(it);
    }
}

// A device change and the timer below can arrive inside a modal loop (the tray
// menu, a box, a dialog, the file dialog) that a handler of the sheet, a page or the
// tray icon runs; that handler resumes on their objects once its loop ends. Only this
// window's own handler running means no such loop is under us.
bool CNolvaroMasterControlWindow::MayBeInUse(const CNolvaroPropertySheet& sheet) {
    return sheet.HasOpenDialog() || zwf::RunningMessageHandlers() > 1;
}

// Deleting a sheet deregisters its vendor callbacks; the library waits there for one
// in flight (servicing the message it sends us), so none runs on a deleted sheet.
void CNolvaroMasterControlWindow::RetireSheet(SheetEntry entry) {
    if (!MayBeInUse(*entry.sheet)) {
        DeleteKeptObjectsOf(entry.sheet.get());
        return;  // deleted here and now
    }
    // The sheet closes through its own chain and is deleted, with its adapter
    // objects, once its window has ended and no loop runs under us. A loop of its
    // own may run under another sheet's dialog and end only after it, so the sheet
    // leaves the screen now.
    if (!entry.sheet->IsClosed()) entry.sheet->PostMessage(WM_APP_CLOSE_DIALOGS);
    entry.sheet->TakeOffScreen();
    m_retiredSheets.push_back(std::move(entry));
    SetTimer(RETIRED_SHEETS_TIMER, kCloseWaitMs);
}

void CNolvaroMasterControlWindow::KeepWhileInUse(SheetEntry& entry) {
    if (!MayBeInUse(*entry.sheet)) return;  // the entry's objects go with it
    m_keptAdapterObjects.push_back({entry.sheet.get(), std::move(entry.adapter), std::move(entry.driver)});
    SetTimer(RETIRED_SHEETS_TIMER, kCloseWaitMs);
}

void CNolvaroMasterControlWindow::DeleteKeptObjectsOf(const CNolvaroPropertySheet* sheet) {
    std::erase_if(m_keptAdapterObjects, [sheet](const KeptAdapterObjects& kept) { return kept.sheet == sheet; });
}

void CNolvaroMasterControlWindow::DeleteFinishedLeftovers() {
    std::erase_if(m_keptAdapterObjects,
                  [](const KeptAdapterObjects& kept) { return !MayBeInUse(*kept.sheet); });
    // A retired sheet deleted here had its kept objects deleted above, by the same test.
    std::erase_if(m_retiredSheets,
                  [](const SheetEntry& entry) { return entry.sheet->IsClosed() && !MayBeInUse(*entry.sheet); });
    if (m_retiredSheets.empty() && m_keptAdapterObjects.empty()) KillTimer(RETIRED_SHEETS_TIMER);
}

LRESULT CNolvaroMasterControlWindow::OnUtilityLaunch(WPARAM, LPARAM) {
    if (!m_sheets.empty()) CSystemTray::RestoreFromTray(m_sheets.begin()->second.sheet.get());
    return 0;
}

LRESULT CNolvaroMasterControlWindow::OnUtilityStop(WPARAM, LPARAM) {
    m_bShuttingDown = true;
    for (auto& [key, entry] : m_sheets) {
        if (entry.sheet->IsWindow()) entry.sheet->PostMessage(WM_APP_CLOSE_DIALOGS);
    }
    SetTimer(CLOSE_WAIT_TIMER, kCloseWaitMs);
    return 0;
}

void CNolvaroMasterControlWindow::OnTimer(UINT_PTR id) {
    if (id == RETIRED_SHEETS_TIMER) {
        DeleteFinishedLeftovers();
        return;
    }
    if (id != CLOSE_WAIT_TIMER) {
        Default();
        return;
    }
    KillTimer(CLOSE_WAIT_TIMER);
    for (const auto& [key, entry] : m_sheets) {
        if (!entry.sheet->IsClosed()) {
            SetTimer(CLOSE_WAIT_TIMER, kCloseWaitMs);
            return;
        }
    }
    for (const SheetEntry& entry : m_retiredSheets) {
        if (!entry.sheet->IsClosed()) {
            SetTimer(CLOSE_WAIT_TIMER, kCloseWaitMs);
            return;
        }
    }
    AfxPostQuitMessage(0);
}

const zwf::MessageMap& CNolvaroMasterControlWindow::Handlers() {
    using M = CNolvaroMasterControlWindow;
    static const zwf::MessageMap map = zwf::MessageMap::Derived<M, CFrameWnd>({
        zwf::OnMessage(WM_CREATE, &M::OnCreateWindow),
        zwf::OnTimer(&M::OnTimer),
        zwf::OnRegisteredMessage(WM_UTILITY_STOP, &M::OnUtilityStop),
        zwf::OnRegisteredMessage(WM_UTILITY_LAUNCH, &M::OnUtilityLaunch),
        zwf::OnMessage(WM_DEVICECHANGE, &M::OnDeviceChange),
    });
    return map;
}
