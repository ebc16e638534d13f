// The main property sheet and its tray icon on Windows XP (shell balloons, hidden
// icons, the Windows Zero Configuration menu items).
#include <TarnuResourceIds.h>

#include "CardUtilityMessages.h"
#include "RadioValues.h"
#include "SheetFixture.h"
#include "ShellNotifyIcon.h"

using namespace cardtest;

namespace {

// Maps a quality string id to the icon id the test expects. Any id outside the four grades,
// IDS_QUALITY_NOT_CONNECTED included, gives the no-signal icon.
int IconForQuality(int qualityId) {
    switch (qualityId) {
    case IDS_QUALITY_WEAK: return IDI_SIGNAL_WEAK;
    case IDS_QUALITY_MARGINAL: return IDI_SIGNAL_MARGINAL;
    case IDS_QUALITY_GOOD: return IDI_SIGNAL_GOOD;
    case IDS_QUALITY_EXCELLENT: return IDI_SIGNAL_EXCELLENT;
    default: return IDI_SIGNAL_NONE;
    }
}

// Gives the word the expected connected tip ends with. An unknown id gives an empty word; only the
// disconnected cases produce such an id, and they use their own fixed tip.
const char* QualityWord(int qualityId) {
    switch (qualityId) {
    case IDS_QUALITY_WEAK: return "weak";
    case IDS_QUALITY_MARGINAL: return "marginal";
    case IDS_QUALITY_GOOD: return "good";
    case IDS_QUALITY_EXCELLENT: return "excellent";
    default: return "";
    }
}

using SheetXp = SheetFixture;

// Each case writes a fresh world and builds a fresh sheet, so one case's driver state or RSSI
// cannot leak into the next. DeleteSheet at the end of each round has to run before MakeSheet runs
// again.
TEST_F(SheetXp, TrayTipAndIconFollowTheDriverStateAndSignal) {
    struct Case {
        const char* adapterLines;
        bool connect;
        int rssi;
        const char* tip;  // null: the connected tip of the RSSI's quality
    };
    // In the first five cases nothing connects, so the adapter's State line alone picks the tip.
    // The last five connect and pass several RSSI values through SignalQualityStringId.
    const Case cases[] = {
        {"", false, -50, "Disconnected"},
        {"State=8\n", false, -50, "Radio disabled"},
        {"State=6\n", false, -50, "Int Test Fail"},
        {"State=0\n", false, -50, "Not Available"},
        {"State=4\n", false, -50, "Scanning"},
        {"", true, -40, nullptr},
        {"", true, -65, nullptr},
        {"", true, -75, nullptr},
        {"", true, -85, nullptr},
        {"", true, -99, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.adapterLines) + " rssi " + std::to_string(c.rssi));
        WorldOptions options;
        options.rssi = c.rssi;
        options.adapterExtra = c.adapterLines;
        WriteWorld(options);
        MakeSheet();
        // Connect comes before Poll so that the poll already sees the association and sends the
        // connected tip.
        if (c.connect) Connect();
        Poll();
        // The expected quality comes from the same SignalQualityStringId the sheet uses. The test
        // therefore checks how a quality maps to tip and icon, not where the RSSI thresholds lie.
        // For a connected case the tip is "HomeNet\nSpeed: 11 mbps\nSignal strength: " followed by
        // that quality's word.
        const int quality = c.connect ? SignalQualityStringId(c.rssi) : IDS_QUALITY_NOT_CONNECTED;
        const std::string tip = c.tip ? c.tip
                                      : "HomeNet\nSpeed: 11 mbps\nSignal strength: " + std::string(QualityWord(quality));
        // LastCall takes the latest NIM_MODIFY call carrying NIF_TIP, so earlier tip updates made
        // during MakeSheet or Connect do not matter.
        const ShellCall* tipCall = LastCall(NIM_MODIFY, NIF_TIP);
        ASSERT_NE(tipCall, nullptr);
        EXPECT_EQ(tipCall->tip, tip);
        // The no-signal picture is already shown when nothing changes it.
        const ShellCall* iconCall = LastCall(NIM_MODIFY, NIF_ICON);
        HICON expected = zwf::LoadIcon(IconForQuality(quality));
        // When no icon modify was recorded, the shown icon is taken to be the no-signal one. The
        // check then passes only if the quality also maps to IDI_SIGNAL_NONE.
        EXPECT_EQ(iconCall ? iconCall->icon : zwf::LoadIcon(IDI_SIGNAL_NONE), expected);

        // A poll that finds nothing changed asks nothing of the shell.
        Calls().clear();
        Poll();
        EXPECT_TRUE(Calls().empty());
        DeleteSheet();
    }
}

// MakeSheet(false) builds the sheet with no adapter. The title then has no " - " suffix and the
// tip is a fixed text.
TEST_F(SheetXp, ASheetWithoutAdapterSaysDeviceNotConnected) {
    MakeSheet(false);
    EXPECT_EQ(sheet_->GetWindowText(), "Zarvo Wireless Client Card Utility");
    const ShellCall* tipCall = LastCall(NIM_MODIFY, NIF_TIP);
    ASSERT_NE(tipCall, nullptr);
    EXPECT_EQ(tipCall->tip, "Device not connected.");
}

TEST_F(SheetXp, ConnectingShowsTheConnectedBalloonUnderTheConnectionName) {
    MakeSheet();
    // With an adapter, the title gains " - " and kConnectionName. The balloon below uses the same
    // name as its title.
    EXPECT_EQ(sheet_->GetWindowText(), std::string("Zarvo Wireless Client Card Utility - ") + kConnectionName);
    Connect();
    // Exactly one balloon is allowed, so Connect must raise the connected balloon once and not
    // raise it again.
    std::vector<ShellCall> balloons = Balloons();
    ASSERT_EQ(balloons.size(), 1u);
    EXPECT_EQ(balloons[0].info, "Connected: HomeNet");
    EXPECT_EQ(balloons[0].infoTitle, kConnectionName);
}

// lParam of the media-state message should carry the network name only when the library's callback
// sends it. Both a null pointer and a pointer to foreign text must give "Connected: " with an
// empty name.
TEST_F(SheetXp, AMediaStateMessageNotFromTheCallbackShowsNoName) {
    MakeSheet();
    static const char foreign[] = "NotFromTheLibrary";
    for (LPARAM name : {LPARAM(0), reinterpret_cast<LPARAM>(foreign)}) {
        // The record is cleared on each round so that each message is checked for its own single
        // balloon.
        Calls().clear();
        sheet_->SendMessage(WM_APP_MEDIA_STATE_CHANGED, TARNU_MEDIA_CONNECTED, name);
        ASSERT_EQ(Balloons().size(), 1u);
        EXPECT_EQ(Balloons()[0].info, "Connected: ");
    }
}

// The three cases are networks in range while disconnected (one balloon), no networks (none), and
// networks in range while connected (none).
TEST_F(SheetXp, NetworksAvailableBalloonOnlyWhenDisconnectedWithNetworksInRange) {
    struct Case {
        bool networks;
        bool connect;
        bool balloon;
    };
    for (const Case& c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        SCOPED_TRACE(std::to_string(c.networks) + std::to_string(c.connect));
        WorldOptions options;
        options.networks = c.networks;
        WriteWorld(options);
        MakeSheet();
        if (c.connect) Connect();
        Calls().clear();
        // Sending WM_TIMER with NETWORKS_AVAILABLE_TIMER runs the handler at once instead of
        // waiting for the timer to fire.
        sheet_->SendMessage(WM_TIMER, NETWORKS_AVAILABLE_TIMER, 0);
        std::vector<ShellCall> balloons = Balloons();
        ASSERT_EQ(balloons.size(), c.balloon ? 1u : 0u);
        if (c.balloon) {
            EXPECT_EQ(balloons[0].info, "Click here to see a list of the wireless networks that are available.");
            EXPECT_EQ(balloons[0].infoTitle, kConnectionName);
        }
        DeleteSheet();
    }
}

// In the expected lists, 0 marks a separator. With WZC running the menu offers
// ID_TRAY_DISABLE_WZC, with it stopped ID_TRAY_ENABLE_WZC. Without an adapter, neither item nor
// the separator after it appears.
TEST_F(SheetXp, TrayMenuKeepsTheZeroConfigItemThatFitsAndWirelessNetworksIsDefault) {
    const std::vector<UINT> whenManaged = {ID_TRAY_ABOUT, ID_TRAY_HELP, 0, ID_TRAY_DISABLE_WZC, 0,
                                           ID_TRAY_CONNECTION_DETAILS, ID_TRAY_DIAGNOSTICS,
                                           ID_TRAY_WIRELESS_NETWORKS, 0, ID_TRAY_EXIT};
    const std::vector<UINT> whenNotManaged = {ID_TRAY_ABOUT, ID_TRAY_HELP, 0, ID_TRAY_ENABLE_WZC, 0,
                                              ID_TRAY_CONNECTION_DETAILS, ID_TRAY_DIAGNOSTICS,
                                              ID_TRAY_WIRELESS_NETWORKS, 0, ID_TRAY_EXIT};
    const std::vector<UINT> withoutAdapter = {ID_TRAY_ABOUT, ID_TRAY_HELP, 0, ID_TRAY_CONNECTION_DETAILS,
                                              ID_TRAY_DIAGNOSTICS, ID_TRAY_WIRELESS_NETWORKS, 0, ID_TRAY_EXIT};
    struct Case {
        const char* adapterLines;
        bool withAdapter;
        const std::vector<UINT>* items;
    };
    // The third case writes WzcRunning=1 but has no adapter. Its missing WZC item is therefore
    // caused by the missing adapter, not by the WZC state.
    for (const Case& c : {Case{"WzcRunning=1\n", true, &whenManaged}, Case{"WzcRunning=0\n", true, &whenNotManaged},
                          Case{"WzcRunning=1\n", false, &withoutAdapter}}) {
        SCOPED_TRACE(c.adapterLines);
        WorldOptions options;
        options.adapterExtra = c.adapterLines;
        WriteWorld(options);
        MakeSheet(c.withAdapter);
        CMenu menu;
        // PrepareTrayMenu fills the caller's CMenu and returns its popup. Both live until the end
        // of this round.
        CMenu* popup = sheet_->m_trayIcon.PrepareTrayMenu(menu);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(MenuItems(*popup), *c.items);
        // Called with FALSE, GetMenuDefaultItem returns the default item's command id, not its
        // position.
        EXPECT_EQ(GetMenuDefaultItem(popup->m_hMenu, FALSE, 0), static_cast<UINT>(ID_TRAY_WIRELESS_NETWORKS));
        DeleteSheet();
    }
}

// After each hider, ID_TRAY_CONNECTION_DETAILS shows the sheet again, so every round starts from a
// visible sheet. While hidden, the window must still exist.
TEST_F(SheetXp, OkCancelAndTheCloseBoxHideTheSheetAndTheMenuBringsItBack) {
    MakeSheet();
    ASSERT_TRUE(sheet_->IsWindowVisible());
    const struct {
        UINT message;
        WPARAM wParam;
    } hiders[] = {{WM_COMMAND, IDOK}, {WM_COMMAND, IDCANCEL}, {WM_SYSCOMMAND, SC_CLOSE}};
    for (const auto& hider : hiders) {
        sheet_->SendMessage(hider.message, hider.wParam, 0);
        // Pumping lets any work posted by the hide or the show run before the checks.
        zwtest::PumpMessages(100);
        EXPECT_FALSE(sheet_->IsWindowVisible()) << hider.message << " " << hider.wParam;
        EXPECT_TRUE(sheet_->IsWindow());
        sheet_->SendMessage(WM_COMMAND, ID_TRAY_CONNECTION_DETAILS, 0);
        zwtest::PumpMessages(100);
        EXPECT_TRUE(sheet_->IsWindowVisible());
        // The Connection Details command always brings the sheet back on m_linkStatusPage.
        EXPECT_EQ(sheet_->GetActivePage(), &sheet_->m_linkStatusPage);
    }
    // A balloon click opens the Wireless Networks page.
    sheet_->SendMessage(WM_COMMAND, IDOK, 0);
    // The sheet is hidden with IDOK first, so the check proves that the balloon click itself
    // restores it.
    sheet_->SendMessage(WM_APP_TRAY_NOTIFY, 0, NIN_BALLOONUSERCLICK);
    zwtest::PumpMessages(100);
    EXPECT_TRUE(sheet_->IsWindowVisible());
    EXPECT_EQ(sheet_->GetActivePage(), &sheet_->m_wirelessNetworksPage);
}

// A modal dialog of the Wireless Networks page that ends on the shutdown message.
class ClosingDialog : public CDialog {
public:
    // The IDD_WPA_PSK template makes this a real modal dialog that the close chain can end.
    ClosingDialog() : CDialog(IDD_WPA_PSK) {}
    // The map is built once, in a function-local static. Derived chains it to CDialog's map, so
    // every other message keeps its base handling.
    static const zwf::MessageMap& Handlers() {
        static const zwf::MessageMap map = zwf::MessageMap::Derived<ClosingDialog, CDialog>({
            zwf::OnMessage(WM_APP_CLOSE_DIALOGS, &ClosingDialog::OnCloseDialogs),
        });
        return map;
    }

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }

private:
    // Ending with IDCANCEL gives DoModal the result the test checks. The sender gets 0.
    LRESULT OnCloseDialogs(WPARAM, LPARAM) {
        EndDialog(IDCANCEL);
        return 0;
    }
};

// The close message is posted before DoModal, so the dialog's modal loop is what delivers it.
// DoModal returning IDCANCEL shows the chain reached the dialog through the page's
// m_pWpaPskDialog.
TEST_F(SheetXp, TheCloseChainWaitsForTheOpenDialogThenHidesTheIcon) {
    MakeSheet();
    ClosingDialog dialog;
    // The page points at this local dialog. The pointer is set back to null below, before the
    // dialog leaves scope.
    sheet_->m_wirelessNetworksPage.m_pWpaPskDialog = &dialog;
    sheet_->PostMessage(WM_APP_CLOSE_DIALOGS);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);  // ended by the chain

    // The page still holds its dialog: the sheet waits.
    zwtest::PumpMessages(400);
    // After 400 ms the sheet window still exists and is not closed, because the page still holds
    // its dialog. m_binding.association is already null, so that step of the shutdown has run.
    EXPECT_TRUE(sheet_->IsWindow());
    EXPECT_FALSE(sheet_->IsClosed());
    EXPECT_EQ(sheet_->m_binding.association, nullptr);

    // Clearing the pointer lets the waiting chain finish. WaitUntil polls m_bClosed until it turns
    // true or the wait times out.
    sheet_->m_wirelessNetworksPage.m_pWpaPskDialog = nullptr;
    EXPECT_TRUE(zwtest::WaitUntil([&] { return sheet_->m_bClosed; }));
    EXPECT_FALSE(sheet_->IsWindow());
    const ShellCall* hidden = LastCall(NIM_MODIFY, NIF_STATE);
    ASSERT_NE(hidden, nullptr);
    // Closing hides the icon with NIS_HIDDEN instead of deleting it. Only DeleteSheet sends
    // NIM_DELETE, as its single shell call.
    EXPECT_EQ(hidden->state & NIS_HIDDEN, static_cast<DWORD>(NIS_HIDDEN));

    Calls().clear();
    DeleteSheet();
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].message, static_cast<DWORD>(NIM_DELETE));
}

// "TaskbarCreated" is the message the shell broadcasts when the taskbar is recreated. The icon
// comes back as a single NIM_ADD carrying its picture. While the icon is visible that add has no
// NIF_STATE; after HideTrayIcon it carries NIS_HIDDEN, so the icon returns hidden.
TEST_F(SheetXp, TaskbarCreatedAddsTheIconAgainKeepingItsHiddenState) {
    MakeSheet();
    const UINT taskbarCreated = RegisterWindowMessageA("TaskbarCreated");
    Calls().clear();
    sheet_->m_trayIcon.SendMessage(taskbarCreated);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].message, static_cast<DWORD>(NIM_ADD));
    EXPECT_FALSE(Calls()[0].flags & NIF_STATE);
    EXPECT_TRUE(Calls()[0].flags & NIF_ICON);

    ASSERT_TRUE(sheet_->m_trayIcon.HideTrayIcon());
    Calls().clear();
    sheet_->m_trayIcon.SendMessage(taskbarCreated);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].message, static_cast<DWORD>(NIM_ADD));
    EXPECT_TRUE(Calls()[0].flags & NIF_STATE);
    EXPECT_EQ(Calls()[0].state, static_cast<DWORD>(NIS_HIDDEN));
}

// Both the suspend query and the standby query are answered TRUE, and the window must still exist
// afterwards.
TEST_F(SheetXp, PowerQueriesAreGrantedAndHideNothingElse) {
    MakeSheet();
    EXPECT_EQ(sheet_->SendMessage(WM_POWERBROADCAST, PBT_APMQUERYSUSPEND, 0), TRUE);
    EXPECT_EQ(sheet_->SendMessage(WM_POWERBROADCAST, PBT_APMQUERYSTANDBY, 0), TRUE);
    EXPECT_TRUE(sheet_->IsWindow());
}

TEST_F(SheetXp, LosingTheLinkSaysSoUpdatesTheTrayAndRestartsTheNetworksTimer) {
    MakeSheet();
    Connect();
    Poll();
    Calls().clear();
    // The timer is stopped first, so NetworksTimerRunning at the end shows a restart caused by the
    // lost link, not a timer left running since Connect.
    StopNetworksTimer();
    // The network leaves range: the library reports the lost link.
    WorldOptions gone;
    gone.networks = false;
    WriteWorld(gone);
    // The wait's result is not asserted; if no balloon arrives, the size check below fails
    // instead.
    zwtest::WaitUntil([&] { return !Balloons().empty(); });
    ASSERT_EQ(Balloons().size(), 1u);
    EXPECT_EQ(Balloons()[0].info, "Wireless connection unavailable");
    EXPECT_EQ(Balloons()[0].infoTitle, kConnectionName);
    const ShellCall* tip = LastCall(NIM_MODIFY, NIF_TIP);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->tip, "Disconnected");
    const ShellCall* icon = LastCall(NIM_MODIFY, NIF_ICON);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->icon, zwf::LoadIcon(IDI_SIGNAL_NONE));
    EXPECT_TRUE(NetworksTimerRunning());
}

TEST_F(SheetXp, OnlyARebuildThatLeavesMoreEntriesRestartsTheNetworksTimer) {
    // Each section describes one network by Ssid and Bssid. The scan entries are looked up by
    // Bssid string, which is why count(newest) is used below.
    const std::string home = "[Network:home]\nSsid=HomeNet\nBssid=00:1b:2c:00:00:01\n";
    const std::string cafe = "[Network:cafe]\nSsid=Cafe\nBssid=00:1b:2c:00:00:02\n";
    const std::string shop = "[Network:shop]\nSsid=Shop\nBssid=00:1b:2c:00:00:03\n";
    struct Case {
        const char* what;
        std::string networks;
        size_t entries;
        bool restarted;
    };
    WorldOptions options;
    options.networks = false;
    // With networks false the world adds no networks of its own, so these sections are the only
    // scan entries. The first scan holds home alone.
    options.adapterExtra = home;  // networks go after the adapter's section
    WriteWorld(options);
    MakeSheet();
    ASSERT_EQ(ScanEntryCount(), 1u);
    // Only a rebuild with more entries than before restarts the timer. Going from 1 to 2 entries
    // restarts it; 2 to 2 with one network swapped does not; 2 to 1 does not.
    for (const Case& c : {Case{"one more", home + cafe, 2, true},
                          Case{"one in, one out", home + shop, 2, false},
                          Case{"one fewer", shop, 1, false}}) {
        SCOPED_TRACE(c.what);
        StopNetworksTimer();
        options.adapterExtra = c.networks;
        WriteWorld(options);
        // The library renews the scan list and calls back; wait for that rebuild.
        const std::string newest = c.networks.substr(c.networks.rfind("Bssid=") + 6, 17);
        auto rebuilt = [&] {
            // The scan results are rebuilt by the library's callback, so they are read only under
            // Lock. A failed Lock counts as not rebuilt yet.
            if (!sheet_->m_scanResults.Lock()) return false;
            const bool done = sheet_->m_scanResults.GetEntries().size() == c.entries &&
                              sheet_->m_scanResults.GetEntries().count(newest) == 1;
            sheet_->m_scanResults.Unlock();
            return done;
        };
        ASSERT_TRUE(zwtest::WaitUntil(rebuilt));
        EXPECT_EQ(NetworksTimerRunning(), c.restarted);
    }
}

// One sheet serves all cases. Each case sets the page's flags directly, and RestoreFromTray brings
// the sheet back, since both OK and Cancel hide it.
TEST_F(SheetXp, OkStartsANewAssociationOnlyForUnsavedChangesTheUtilityManages) {
    struct Case {
        const char* what;
        UINT command;
        bool unsaved;
        bool zeroConfigManages;
        int associations;
    };
    MakeSheet();
    for (const Case& c : {Case{"OK with changes", IDOK, true, false, 1},
                          Case{"OK without changes", IDOK, false, false, 0},
                          Case{"OK while Windows manages the adapter", IDOK, true, true, 0},
                          Case{"Cancel with changes", IDCANCEL, true, false, 0}}) {
        SCOPED_TRACE(c.what);
        CNolvaroWirelessNetworksPropertyPage& page = sheet_->m_wirelessNetworksPage;
        page.m_bUnsavedChanges = c.unsaved;
        page.m_bWzcManaged = c.zeroConfigManages;
        // Counting journal entries before and after the command isolates this command's
        // association starts from those of earlier rounds.
        const int before = JournalCount("CWrapAutoAssociate::StartNewAssociation");
        sheet_->SendMessage(WM_COMMAND, c.command, 0);
        EXPECT_EQ(JournalCount("CWrapAutoAssociate::StartNewAssociation") - before, c.associations);
        // The unsaved flag stays set only when nothing was started. OK with changes clears it. OK
        // while Windows manages the adapter, and Cancel with changes, both keep it true.
        EXPECT_EQ(page.m_bUnsavedChanges, c.unsaved && c.associations == 0);
        EXPECT_FALSE(sheet_->IsWindowVisible());
        CSystemTray::RestoreFromTray(sheet_.get());
    }
}

// Records what the tray hands to its target window.
class TrayTarget : public CWnd {
public:
    // A zero-size popup window with no parent, which exists only to receive what the tray
    // forwards. The destructor destroys it.
    TrayTarget() { CreateEx(0, nullptr, "", WS_POPUP, RECT{0, 0, 0, 0}, nullptr, 0); }
    ~TrayTarget() override { DestroyWindow(); }
    std::vector<LPARAM> notifications;

protected:
    // Each WM_APP_TRAY_NOTIFY is recorded by its lParam, which is the event code, and answered
    // with 0. All other messages go to CWnd.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_APP_TRAY_NOTIFY) {
            notifications.push_back(lParam);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST_F(SheetXp, TheTrayForwardsBalloonEventsButNotTheHiddenOne) {
    MakeSheet();
    TrayTarget target;
    sheet_->m_trayIcon.SetNotifyTarget(&target);
    // The tray accepts each of the four events for IDR_TRAY_MENU by returning 1. After pumping,
    // only show, timeout and click have reached the target, so NIN_BALLOONHIDE stops at the tray.
    for (LPARAM event : {NIN_BALLOONSHOW, NIN_BALLOONHIDE, NIN_BALLOONTIMEOUT, NIN_BALLOONUSERCLICK}) {
        EXPECT_EQ(sheet_->m_trayIcon.SendMessage(WM_APP_TRAY_NOTIFY, IDR_TRAY_MENU, event), 1);
    }
    zwtest::PumpMessages(100);
    EXPECT_EQ(target.notifications,
              (std::vector<LPARAM>{NIN_BALLOONSHOW, NIN_BALLOONTIMEOUT, NIN_BALLOONUSERCLICK}));
    // Another icon's events are not this tray's.
    EXPECT_EQ(sheet_->m_trayIcon.SendMessage(WM_APP_TRAY_NOTIFY, IDR_TRAY_MENU + 1, NIN_BALLOONSHOW), 0);
    // The target is set back to the sheet before the local target window is destroyed at the end
    // of the scope.
    sheet_->m_trayIcon.SetNotifyTarget(sheet_.get());
}

TEST_F(SheetXp, DoubleClickingTheIconOpensTheWirelessNetworksPage) {
    MakeSheet();
    // The About page is made active and the sheet hidden first, so the double-click has to switch
    // pages, not merely show the sheet.
    sheet_->SetActivePage(&sheet_->m_aboutPage);
    sheet_->SendMessage(WM_COMMAND, IDOK, 0);
    ASSERT_FALSE(sheet_->IsWindowVisible());
    sheet_->m_trayIcon.SendMessage(WM_APP_TRAY_NOTIFY, IDR_TRAY_MENU, WM_LBUTTONDBLCLK);
    zwtest::PumpMessages(200);
    EXPECT_TRUE(sheet_->IsWindowVisible());
    EXPECT_EQ(sheet_->GetActivePage(), &sheet_->m_wirelessNetworksPage);
}

// Picks the first item of the tray menu with the keyboard once the menu is up.
DWORD WINAPI PickFirstMenuItem(void*) {
    // Runs on its own thread because the menu's modal loop blocks the thread that opened it. It
    // returns 1 after posting Down and then Enter, or 0 if no visible window of that class appears
    // within WaitUntil's limit.
    HWND menu = nullptr;
    if (!zwtest::WaitUntil([&] {
            menu = FindWindowA("#32768", nullptr);
            return menu && IsWindowVisible(menu);
        }))
        return 0;
    PostMessageA(menu, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageA(menu, WM_KEYDOWN, VK_RETURN, 0);
    return 1;
}

TEST_F(SheetXp, ACommandOfTheRightClickMenuReachesTheSheet) {
    MakeSheet();
    sheet_->SendMessage(WM_COMMAND, IDOK, 0);
    // The picker thread must start before the right-click message, because SendMessage stays
    // inside the menu's loop until the menu closes.
    HANDLE picker = CreateThread(nullptr, 0, &PickFirstMenuItem, nullptr, 0, nullptr);
    // Returns when the menu closes.
    EXPECT_EQ(sheet_->m_trayIcon.SendMessage(WM_APP_TRAY_NOTIFY, IDR_TRAY_MENU, WM_RBUTTONUP), 1);
    // WaitUntil bounds the picker's search, so waiting without a timeout here cannot hang when the
    // menu never shows.
    WaitForSingleObject(picker, INFINITE);  // it gives up by itself
    DWORD picked = 0;
    GetExitCodeThread(picker, &picked);
    CloseHandle(picker);
    ASSERT_EQ(picked, 1u) << "the tray menu did not show";
    zwtest::PumpMessages(200);
    EXPECT_TRUE(sheet_->IsWindowVisible());
    // On a fresh menu, Down then Enter selects the first item, ID_TRAY_ABOUT according to the
    // lists above. The sheet therefore opens on m_aboutPage.
    EXPECT_EQ(sheet_->GetActivePage(), &sheet_->m_aboutPage);  // "About" is the first item
}

TEST_F(SheetXp, TrayTextsAreCutToWhatTheShellHolds) {
    MakeSheet();
    // Each limit is one less than the shell's fixed buffer for that field: 128 characters for the
    // tip, 256 for the balloon text, 64 for the balloon title. The last character holds the
    // terminator.
    constexpr size_t kTip = 127, kBalloonText = 255, kBalloonTitle = 63;
    sheet_->m_trayIcon.SetTipText(std::string(300, 't'));
    ASSERT_NE(LastCall(NIM_MODIFY, NIF_TIP), nullptr);
    EXPECT_EQ(LastCall(NIM_MODIFY, NIF_TIP)->tip, std::string(kTip, 't'));
    sheet_->m_trayIcon.ShowTrayBalloon(std::string(300, 'b'), std::string(100, 'T'), 0, 10);
    ASSERT_EQ(Balloons().size(), 1u);
    EXPECT_EQ(Balloons()[0].info, std::string(kBalloonText, 'b'));
    EXPECT_EQ(Balloons()[0].infoTitle, std::string(kBalloonTitle, 'T'));
}

TEST_F(SheetXp, TheSheetIsAsTallInEveryLanguage) {
    // Each language is set as the thread locale before MakeSheet, and every height is compared
    // with the first one, English. The locale is set back afterwards so later tests run in
    // English.
    const LANGID english = 0x0409;
    std::vector<std::pair<LANGID, int>> heights;
    for (LANGID language : {english, LANGID(0x0407), LANGID(0x040A), LANGID(0x040C), LANGID(0x0410)}) {
        SetThreadLocale(MAKELCID(language, SORT_DEFAULT));
        MakeSheet();
        const RECT frame = sheet_->GetWindowRect();
        heights.push_back({language, frame.bottom - frame.top});
        DeleteSheet();
    }
    SetThreadLocale(MAKELCID(english, SORT_DEFAULT));
    // std::hex prints the failing LANGID in hexadecimal.
    for (const auto& [language, height] : heights) EXPECT_EQ(height, heights[0].second) << std::hex << language;
}

TEST(RealTray, AnIconIsAddedToAndDeletedFromWinesNotificationArea) {
    // ReplaceShellNotifyIcon(nullptr) takes the recording function out for this test and returns
    // it, so it can be put back at the end.
    ShellNotifyIconFunction recorder = ReplaceShellNotifyIcon(nullptr);
    {
        // The inner scope destroys tray before the recorder is put back, so any shell call its
        // destructor makes also skips the recorder.
        CSystemTray tray;
        ASSERT_TRUE(tray.CreateTrayIcon(nullptr, WM_APP_TRAY_NOTIFY, "Zarvo test icon",
                                        LoadIcon(nullptr, IDI_APPLICATION), 150, FALSE, nullptr, nullptr, 0, 20));
        EXPECT_FALSE(tray.IsIconDeleted());
        EXPECT_TRUE(tray.SetTipText("changed"));
        EXPECT_TRUE(tray.DeleteTrayIcon());
    }
    ReplaceShellNotifyIcon(recorder);
}

}  // namespace
