/*
 * The main property sheet for one adapter, or for none. It has four pages whose tabs show pictures
 * only, and a tray icon whose tip and picture follow the link through a once-a-second poll. It
 * shows balloons for connect, disconnect and networks found. BindAdapter points the pages, the
 * scan list, the BSSID cursor and the tray at one shared m_binding of adapter, driver and
 * association object, then registers the library's callbacks. Those callbacks run on the library's
 * thread and reach the sheet's thread only as messages. OK, Cancel and close hide the sheet to the
 * tray. WM_APP_CLOSE_DIALOGS takes the association down and starts CLOSE_WAIT_TIMER, which ends
 * the dialog once no dialog remains open.
 */
#include "NolvaroPropertySheet.h"

#include <TarnuResourceIds.h>

#include "CardUtilityMessages.h"
#include "ConnectionName.h"
#include "dialogs/ClosingWindows.h"
#include "RadioValues.h"

namespace {

// For example, a 400 by 300 sheet becomes 400 by 331. Every child moves down 31, and the tab
// control keeps its top but grows 31 taller.
constexpr int kTabRowGrowth = 31;
constexpr int kTabPictureWidth = 139;
constexpr int kTabPictureHeight = 46;
constexpr COLORREF kTransparent = RGB(255, 0, 255);
constexpr UINT kTrayIconId = IDR_TRAY_MENU;
constexpr UINT kBalloonSeconds = 10;
constexpr UINT kBalloonClicked = NIN_BALLOONUSERCLICK;
// Buffer size for the SSID read in UpdateTrayStatus.
constexpr DWORD kTextSize = 260;

}  // namespace

CNolvaroPropertySheet::CNolvaroPropertySheet(UINT captionId, CWnd* parent, UINT selectPage)
    : CPropertySheet(captionId, parent, selectPage) {
    // The help flags are cleared on the sheet and on every page, so no help button is shown. Help
    // goes through the tray menu instead.
    m_psh.dwFlags &= ~static_cast<DWORD>(PSH_HASHELP);
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{
             &m_wirelessNetworksPage, &m_linkStatusPage, &m_diagnosticsPage, &m_aboutPage}) {
        page->m_psp.dwFlags &= ~static_cast<DWORD>(PSP_HASHELP);
        // The tabs show pictures only. Sized with the translated captions, the tab row
        // of a longer language wraps into two lines and leaves an empty band below.
        page->m_psp.dwFlags |= PSP_USETITLE;
        page->m_psp.pszTitle = "";
        AddPage(page);
    }
    // The networks page reads the scan list that this sheet owns and renews.
    m_wirelessNetworksPage.m_pScanResults = &m_scanResults;

    m_tipFormat = zwf::LoadString(IDS_TRAY_TIP_FORMAT);
    m_tipNoDevice = zwf::LoadString(IDS_DEVICE_NOT_CONNECTED);
    // The quality string ids must be consecutive from IDS_QUALITY_NOT_CONNECTED, because level 0
    // is the not-connected text and icon.
    for (int level = 0; level < kQualityLevels; ++level) {
        m_qualityText[level] = zwf::LoadString(IDS_QUALITY_NOT_CONNECTED + level);
        m_qualityIcon[level] = zwf::LoadIcon(kQualityIconIds[level]);
    }
}

CNolvaroPropertySheet::~CNolvaroPropertySheet() {
    // Safe only because deregistration waits for a callback in flight, servicing sent
    // messages meanwhile: a media-state callback may be inside SendMessage to us.
    DeregisterAdapterEvents();
    delete m_binding.association;
    m_binding.association = nullptr;
    DestroyWindow();
}

BOOL CNolvaroPropertySheet::OnInitDialog() {
    CPropertySheet::OnInitDialog();

    SetWindowText(m_title);
    // Without a tab control, the method returns before the tray icon and the timers exist, so such
    // a sheet never polls.
    if (!GetTabControl()->IsWindow()) return FALSE;
    LayOutTabRow();

    m_hTrayIcon = zwf::LoadIcon(IDI_UTILITY);
    m_trayIcon.CreateTrayIcon(nullptr, WM_APP_TRAY_NOTIFY, zwf::LoadString(IDS_CONNECTION_UNAVAILABLE),
                              m_hTrayIcon, kTrayIconId, FALSE, nullptr, nullptr, 0, 20);
    m_trayIcon.SetNotifyTarget(this);
    m_trayIcon.SetDefaultMenuCommand(ID_TRAY_WIRELESS_NETWORKS, FALSE);
    // This matches the tip given to CreateTrayIcon, so the first UpdateTrayStatus only sends a tip
    // that differs from it.
    m_shownTip = zwf::LoadString(IDS_CONNECTION_UNAVAILABLE);

    // The start-hidden request is used up by the first dialog creation.
    if (m_bStartHidden) {
        CSystemTray::HideToTray(this);
        m_bStartHidden = false;
    }
    // Both timers start here only. BindAdapter restarts only the networks timer, and only once the
    // window exists.
    SetTimer(STATUS_POLL_TIMER, kStatusPollMs);
    SetTimer(NETWORKS_AVAILABLE_TIMER, kNetworksAvailableMs);
    // Calling the callback directly posts WM_APP_BSSID_LIST_CHANGED, so the scan list is filled
    // once without waiting for the library.
    OnBssidListChange(this, 0);
    if (m_wirelessNetworksPage.m_hWnd) m_wirelessNetworksPage.UpdateData(FALSE);
    UpdateTrayStatus();
    return TRUE;
}

// A tab row tall enough for the tab pictures, which carry the pages' names.
void CNolvaroPropertySheet::LayOutTabRow() {
    RECT sheet = GetWindowRect();
    SetWindowPos(nullptr, 0, 0, sheet.right - sheet.left, sheet.bottom - sheet.top + kTabRowGrowth,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CenterWindow();
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        RECT rect;
        ::GetWindowRect(child, &rect);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
        ::SetWindowPos(child, nullptr, rect.left, rect.top + kTabRowGrowth, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    CTabCtrl* tabs = GetTabControl();
    RECT rect;
    ::GetWindowRect(tabs->m_hWnd, &rect);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
    rect.top -= kTabRowGrowth;
    tabs->MoveWindow(rect);

    // Picture i of the strip becomes the image of tab i. Pixels of kTransparent are masked out.
    m_tabImages.Create(kTabPictureWidth, kTabPictureHeight, ILC_COLOR24 | ILC_MASK, 5, 1);
    m_tabImages.Add(IDB_TAB_PICTURES, kTransparent);
    tabs->SetImageList(&m_tabImages);
    for (int tab = 0; tab < GetPageCount(); ++tab) {
        tabs->SetItemImage(tab, tab);
        tabs->SetItemText(tab, "");
    }
}

void CNolvaroPropertySheet::BindAdapter(CWrapNetAdapter* adapter, CWrapDriverInterface* driver) {
    m_title = zwf::LoadString(IDS_APPLICATION_NAME);
    // A null adapter unbinds. Events are deregistered before the association is deleted, and the
    // title is the bare application name.
    if (!adapter) {
        DeregisterAdapterEvents();
        delete m_binding.association;
        m_binding.association = nullptr;
    } else {
        m_connectionName = GetConnectionName(adapter);
        m_title += " - " + m_connectionName;
    }
    // Before the window exists, OnInitDialog applies m_title.
    if (m_hWnd) SetWindowText(m_title);
    // An existing association is reused. It must exist before RegisterAdapterEvents, which does
    // nothing without it.
    if (!m_binding.association && adapter) m_binding.association = new CWrapAutoAssociate;

    m_binding.adapter = adapter;
    m_binding.driver = driver;
    m_trayIcon.SetAdapter(adapter);
    m_wirelessNetworksPage.SetAdapterBinding(&m_binding);
    m_diagnosticsPage.SetAdapterBinding(&m_binding);
    m_bssidCursor.Attach(&m_binding);
    m_linkStatusPage.SetAdapter(adapter, driver);
    m_aboutPage.SetAdapter(adapter, driver);
    m_scanResults.binding = &m_binding;

    RegisterAdapterEvents(adapter);
    if (m_hWnd && adapter) SetTimer(NETWORKS_AVAILABLE_TIMER, kNetworksAvailableMs);
}

// The library calls both callbacks on a thread of its own, which reads m_hWnd of this
// sheet; it must not run after the sheet is gone, so the sheet relies on the library's
// deregistration waiting for a callback in flight while it services sent messages.
bool CNolvaroPropertySheet::RegisterAdapterEvents(CWrapNetAdapter* adapter) {
    // The attach must report exactly one adapter. Each callback gets its own flag, so
    // deregistration undoes only the registrations that succeeded, and a failed registration still
    // returns true.
    if (!adapter || !m_binding.association) return false;
    try {
        int attached = 0;
        if (m_binding.association->AttachToNetAdapter(adapter, &attached) != 0 || attached != 1)
            return false;
        if (m_binding.association->RegisterBssidListChangeEvent(&OnBssidListChange, this) == 0)
            m_bBssidEventRegistered = true;
        if (m_binding.association->RegisterMediaStateChangeEvent(&OnMediaStateChange, this) == 0)
            m_bMediaEventRegistered = true;
        return true;
    } catch (const TarnuApiException&) {
        return false;
    }
}

// Runs in the destructor and on the way out of a gone adapter, so the library's
// exceptions stop here. A callback whose deregistration raised goes with the
// association object, which its callers delete next.
void CNolvaroPropertySheet::DeregisterAdapterEvents() {
    if (!m_binding.association) return;
    if (m_bBssidEventRegistered) {
        try {
            m_binding.association->DeregisterBssidListChangeEvent(this);
        } catch (const TarnuApiException&) {
        }
    }
    if (m_bMediaEventRegistered) {
        try {
            m_binding.association->DeregisterMediaStateChangeEvent(this);
        } catch (const TarnuApiException&) {
        }
    }
    // The flags are cleared even when a deregistration threw.
    m_bBssidEventRegistered = m_bMediaEventRegistered = false;
}

void CNolvaroPropertySheet::TakeOffScreen() {
    // Windows over the sheet are hidden first, then the sheet, then the tray icon.
    for (HWND window : WindowsOver(m_hWnd)) ::ShowWindow(window, SW_HIDE);
    ShowWindow(SW_HIDE);
    m_trayIcon.HideTrayIcon();
}

bool CNolvaroPropertySheet::IsAdapterPresent() {
    if (!m_binding.driver) return false;
    try {
        int state = 0;
        // Presence means only that the state query succeeds. The state value itself is not
        // checked.
        return m_binding.driver->GetAdapterState(&state) == 0;
    } catch (const TarnuApiException&) {
        return false;
    }
}

bool CNolvaroPropertySheet::IsConnected() {
    if (!m_binding.driver) return false;
    try {
        int status = 1;
        // The link counts as connected only when the call succeeds and reports status 0. Any
        // failure or library exception counts as not connected.
        return m_binding.driver->GetGenMediaConnectStatus(&status) == 0 && status == 0;
    } catch (const TarnuApiException&) {
        return false;
    }
}

void CALLBACK CNolvaroPropertySheet::OnBssidListChange(void* context, LONG) {
    auto* sheet = static_cast<CNolvaroPropertySheet*>(context);
    // The message is posted, so the list is renewed on the sheet's thread and not on the
    // library's.
    if (::IsWindow(sheet->m_hWnd)) sheet->PostMessage(WM_APP_BSSID_LIST_CHANGED);
}

void CALLBACK CNolvaroPropertySheet::OnMediaStateChange(void* context, LONG state, LONG,
                                                         const char* ssid) {
    auto* sheet = static_cast<CNolvaroPropertySheet*>(context);
    if (!::IsWindow(sheet->m_hWnd)) return;
    // Sent, not posted: the name is the library's and lives only during this call.
    sheet->m_callbackSsid = ssid;
    sheet->SendMessage(WM_APP_MEDIA_STATE_CHANGED, static_cast<WPARAM>(state),
                       reinterpret_cast<LPARAM>(ssid));
    // OnMediaStateChanged shows the name only when its pointer equals this stored one. Any other
    // WM_APP_MEDIA_STATE_CHANGED therefore shows an empty name.
    sheet->m_callbackSsid = nullptr;
}

LRESULT CNolvaroPropertySheet::OnBssidListChanged(WPARAM, LPARAM) {
    RefreshScanResults();
    return 0;
}

void CNolvaroPropertySheet::RefreshScanResults() {
    // If the lock fails, the refresh is skipped. Only a growing list restarts the networks timer:
    // 2 entries becoming 3 restarts it, while 3 staying 3 does not.
    if (!m_scanResults.Lock()) return;
    const size_t before = m_scanResults.GetEntries().size();
    const size_t after = static_cast<size_t>(m_scanResults.RenewEntries(m_bssidCursor));
    PostToPages(WM_APP_SCAN_LIST_UPDATED);
    if (after > before) SetTimer(NETWORKS_AVAILABLE_TIMER, kNetworksAvailableMs);
    m_scanResults.Unlock();
}

LRESULT CNolvaroPropertySheet::OnMediaStateChanged(WPARAM state, LPARAM ssid) {
    const char* sent = reinterpret_cast<const char*>(ssid);
    const std::string name = sent && sent == m_callbackSsid.load() ? sent : "";
    switch (state) {
    case TARNU_MEDIA_CONNECTED:
        ShowBalloon(zwf::LoadString(IDS_STATE_CONNECTED) + ": " + name);
        SelectTrayIcon(false, IDS_QUALITY_NOT_CONNECTED);  // until the next poll reads the signal
        break;
    case TARNU_MEDIA_DISCONNECTED:
        ShowBalloon(zwf::LoadString(IDS_CONNECTION_UNAVAILABLE));
        UpdateTrayStatus();
        // After a disconnect, the one-shot timer may follow with a networks-available balloon.
        SetTimer(NETWORKS_AVAILABLE_TIMER, kNetworksAvailableMs);
        break;
    default:
        UpdateTrayStatus();
    }
    PostToPages(WM_APP_SCAN_LIST_UPDATED);
    return 0;
}

void CNolvaroPropertySheet::ShowBalloon(const std::string& text) {
    m_trayIcon.ShowTrayBalloon(text, m_connectionName, 0, kBalloonSeconds);
}

void CNolvaroPropertySheet::OnTimer(UINT_PTR id) {
    switch (id) {
    case STATUS_POLL_TIMER:
        CheckAdapterChange();
        if (m_binding.adapter) CheckWzcChange();
        UpdateTrayStatus();
        break;
    case NETWORKS_AVAILABLE_TIMER: {
        // The timer is one-shot. The balloon shows only when an adapter is bound, the link is not
        // connected and the scan list is non-empty.
        KillTimer(NETWORKS_AVAILABLE_TIMER);
        if (!m_binding.adapter || IsConnected()) break;
        bool networks = false;
        if (m_scanResults.Lock()) {
            networks = !m_scanResults.GetEntries().empty();
            m_scanResults.Unlock();
        }
        if (networks) ShowBalloon(zwf::LoadString(IDS_NETWORKS_AVAILABLE));
        break;
    }
    case CLOSE_WAIT_TIMER:
        // The timer fires again until every dialog is closed. Only then is the tray icon hidden
        // and the dialog ended.
        if (HasOpenDialog()) break;
        KillTimer(CLOSE_WAIT_TIMER);
        m_trayIcon.HideTrayIcon();
        EndDialog(IDCANCEL);
        m_bClosed = true;
        break;
    default:
        // Timer ids not handled here go to default processing.
        Default();
    }
}

void CNolvaroPropertySheet::CheckAdapterChange() {
    // This compares pointers, so the first poll after a rebind tells the pages once.
    if (m_binding.adapter == m_lastAdapter) return;
    PostToPages(WM_APP_ADAPTER_CHANGED);
    m_lastAdapter = m_binding.adapter;
}

void CNolvaroPropertySheet::CheckWzcChange() {
    int running = 0;
    // A failed query leaves the last value as it was, and the pages hear only of changes.
    if (m_serviceMaintenance.IsWZCRunning(m_binding.adapter, &running) != 0 || running == m_lastWzcRunning)
        return;
    PostToPages(WM_APP_WZC_STATE_CHANGED);
    m_lastWzcRunning = running;
}

void CNolvaroPropertySheet::UpdateTrayStatus() {
    std::string tip;
    bool connected = false;
    int qualityId = IDS_QUALITY_NOT_CONNECTED;
    CWrapDriverInterface* driver = m_binding.driver;
    int status = 1;
    if (!m_binding.adapter || !driver) {
        tip = m_tipNoDevice;
    } else if (driver->GetGenMediaConnectStatus(&status) == 0 && status == 0) {
        connected = true;
        char ssid[kTextSize] = "";
        if (driver->GetDot11SSID(ssid, sizeof ssid) != 0) ssid[0] = '\0';
        DWORD speed = 0;
        if (driver->GetGenLinkSpeed(&speed) != 0) speed = 0;
        int rssi = 0;
        if (driver->GetDot11RSSI(&rssi) != 0) rssi = 0;
        qualityId = SignalQualityStringId(rssi);
        const std::string word =
            qualityId == IDS_QUALITY_NOT_CONNECTED ? "" : m_qualityText[QualityLevel(true, qualityId)];
        // The link speed is divided by 10000, so 540000 shows as 54.
        tip = FormatConnectedTip(m_tipFormat, ssid, speed / 10000, word);
    } else {
        int state = 0;
        // When the state query fails or the state has no text, textId is 0 and the tip stays
        // empty.
        const int textId = driver->GetAdapterState(&state) == 0 ? AdapterStateStringId(state) : 0;
        if (textId) tip = zwf::LoadString(textId);
    }
    // The poll runs every second all day: the shell hears only of changes.
    if (tip != m_shownTip) {
        m_trayIcon.SetTipText(tip);
        m_shownTip = tip;
    }
    SelectTrayIcon(connected, qualityId);
}

void CNolvaroPropertySheet::SelectTrayIcon(bool connected, int qualityStringId) {
    // Without an adapter, the level 0 icon is used whatever the quality.
    const int level = m_binding.adapter ? QualityLevel(connected, qualityStringId) : 0;
    HICON picture = m_qualityIcon[level];
    // ChangeIcon is skipped when the picture is already shown, since the poll calls this every
    // second.
    if (picture == m_hTrayIcon) return;
    m_hTrayIcon = picture;
    m_trayIcon.ChangeIcon(picture);
}

void CNolvaroPropertySheet::PostToPages(UINT message) {
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{
             &m_aboutPage, &m_diagnosticsPage, &m_linkStatusPage, &m_wirelessNetworksPage}) {
        // Pages without a window are skipped, and the rest get the message posted.
        if (page->m_hWnd) page->PostMessage(message);
    }
}

void CNolvaroPropertySheet::ShowPage(CPropertyPage& page) {
    SetActivePage(&page);
    CSystemTray::RestoreFromTray(this);
}

void CNolvaroPropertySheet::OnOK() {
    CNolvaroWirelessNetworksPropertyPage& networks = m_wirelessNetworksPage;
    // A new association starts only when Windows Zero Configuration does not manage the page, it
    // has unsaved changes and an association exists. The unsaved flag is cleared even if the
    // library threw.
    if (!networks.m_bWzcManaged && networks.m_bUnsavedChanges && m_binding.association) {
        try {
            m_binding.association->StartNewAssociation();
        } catch (const TarnuApiException&) {
        }
        networks.m_bUnsavedChanges = false;
    }
    CSystemTray::HideToTray(this);
}

void CNolvaroPropertySheet::OnCancelCommand() {
    CSystemTray::HideToTray(this);
    // The networks page's controls are refilled from its data after the sheet is hidden.
    if (m_wirelessNetworksPage.m_hWnd) m_wirelessNetworksPage.UpdateData(FALSE);
}

LRESULT CNolvaroPropertySheet::OnClose(WPARAM, LPARAM) {
    CSystemTray::HideToTray(this);
    return 0;
}

void CNolvaroPropertySheet::OnHelpCommand() {
    // Help is posted to the main window as an ID_HELP command.
    if (CWnd* main = AfxGetMainWnd(); main && main->IsWindow()) main->PostMessage(WM_COMMAND, ID_HELP, 0);
}

void CNolvaroPropertySheet::OnDisableWzc() {
    m_serviceMaintenance.DisableWZC(m_binding.adapter);
}

void CNolvaroPropertySheet::OnEnableWzc() {
    m_serviceMaintenance.EnableWZC(m_binding.adapter);
}

void CNolvaroPropertySheet::OnExit() {
    m_trayIcon.HideTrayIcon();
    ::PostMessageA(HWND_BROADCAST, RegisterWindowMessageA(kUtilityStopMessageName), 0, 0);
}

LRESULT CNolvaroPropertySheet::OnTrayNotify(WPARAM, LPARAM event) {
    // Only a balloon click is acted on, and it brings the networks page forward.
    if (LOWORD(event) == kBalloonClicked) ShowPage(m_wirelessNetworksPage);
    return 0;
}

LRESULT CNolvaroPropertySheet::OnCloseDialogs(WPARAM, LPARAM) {
    // Timers stop before the association goes, so no poll or callback touches it. Events are
    // deregistered before the delete, and the pages are told before the wait starts.
    m_bClosed = false;
    BeginClosing(*this);
    KillTimer(NETWORKS_AVAILABLE_TIMER);
    KillTimer(STATUS_POLL_TIMER);
    DeregisterAdapterEvents();
    delete m_binding.association;
    m_binding.association = nullptr;
    PostToPages(WM_APP_CLOSE_DIALOGS);
    SetTimer(CLOSE_WAIT_TIMER, kCloseWaitMs);
    return 0;
}

LRESULT CNolvaroPropertySheet::OnPowerBroadcast(WPARAM event, LPARAM) {
    // A standby query tells the pages the session is inactive, and a failed suspend makes it
    // active again. Every power event hides the balloon.
    if (event == PBT_APMQUERYSTANDBY) PostToPages(WM_APP_SESSION_INACTIVE);
    if (event == PBT_APMQUERYSUSPENDFAILED) PostToPages(WM_APP_SESSION_ACTIVE);
    m_trayIcon.HideTrayBalloon();
    return TRUE;  // as the default processing answers: queries are granted
}

const zwf::MessageMap& CNolvaroPropertySheet::Handlers() {
    using S = CNolvaroPropertySheet;
    // The map is built once. Commands and messages not listed go to CPropertySheet.
    static const zwf::MessageMap map = zwf::MessageMap::Derived<S, CPropertySheet>({
        zwf::OnCommand(ID_TRAY_ABOUT, &S::OnShowAbout),
        zwf::OnCommand(ID_TRAY_DIAGNOSTICS, &S::OnShowDiagnostics),
        zwf::OnCommand(ID_TRAY_CONNECTION_DETAILS, &S::OnShowLinkStatus),
        zwf::OnCommand(ID_TRAY_WIRELESS_NETWORKS, &S::OnShowWirelessNetworks),
        zwf::OnCommand(ID_TRAY_HELP, &S::OnHelpCommand),
        zwf::OnCommand(ID_TRAY_DISABLE_WZC, &S::OnDisableWzc),
        zwf::OnCommand(ID_TRAY_ENABLE_WZC, &S::OnEnableWzc),
        zwf::OnCommand(ID_TRAY_EXIT, &S::OnExit),
        zwf::OnCommand(IDOK, &S::OnOK),
        zwf::OnCommand(IDCANCEL, &S::OnCancelCommand),
        zwf::OnMessage(WM_CLOSE, &S::OnClose),
        zwf::OnTimer(&S::OnTimer),
        zwf::OnMessage(WM_APP_TRAY_NOTIFY, &S::OnTrayNotify),
        zwf::OnMessage(WM_APP_CLOSE_DIALOGS, &S::OnCloseDialogs),
        zwf::OnMessage(WM_APP_BSSID_LIST_CHANGED, &S::OnBssidListChanged),
        zwf::OnMessage(WM_APP_MEDIA_STATE_CHANGED, &S::OnMediaStateChanged),
        zwf::OnMessage(WM_POWERBROADCAST, &S::OnPowerBroadcast),
    });
    return map;
}
