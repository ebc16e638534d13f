// The main property sheet and its tray icon on Windows XP (shell balloons, hidden
// icons, the Windows Zero Configuration menu items).
#include <TarnuResourceIds.h>

#include "CardUtilityMessages.h"
#include "RadioValues.h"
#include "SheetFixture.h"
#include "ShellNotifyIcon.h"

using namespace cardtest;

namespace {

int IconForQuality(int qualityId) {
    switch (qualityId) {
    case 170: return 515;
    case 171: return 514;
    case 172: return 512;
    case 173: return 513;
    default: return 516;
    }
}

const char* QualityWord(int qualityId) {
    switch (qualityId) {
    case 170: return "weak";
    case 171: return "marginal";
    case 172: return "good";
    case 173: return "excellent";
    default: return "";
    }
}

using SheetXp = SheetFixture;

TEST_F(SheetXp, TrayTipAndIconFollowTheDriverStateAndSignal) {
    struct Case {
        const char* adapterLines;
        bool connect;
        int rssi;
        const char* tip;  // null: the connected tip of the RSSI's quality
    };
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
        if (c.connect) Connect();
        Poll();
        const int quality = c.connect ? SignalQualityStringId(c.rssi) : 169;
        const std::string tip = c.tip ? c.tip
                                      : "HomeNet\nSpeed: 11 mbps\nSignal strength: " + std::string(QualityWord(quality));
        const ShellCall* tipCall = LastCall(NIM_MODIFY, NIF_TIP);
        ASSERT_NE(tipCall, nullptr);
        EXPECT_EQ(tipCall->tip, tip);
        // The no-signal picture is already shown when nothing changes it.
        const ShellCall* iconCall = LastCall(NIM_MODIFY, NIF_ICON);
        HICON expected = zwf::LoadIcon(IconForQuality(quality));
        EXPECT_EQ(iconCall ? iconCall->icon : zwf::LoadIcon(IDI_SIGNAL_NONE), expected);

        // A poll that finds nothing changed asks nothing of the shell.
        Calls().clear();
        Poll();
        EXPECT_TRUE(Calls().empty());
        DeleteSheet();
    }
}

TEST_F(SheetXp, ASheetWithoutAdapterSaysDeviceNotConnected) {
    MakeSheet(false);
    EXPECT_EQ(sheet_->GetWindowText(), "Zarvo Wireless Client Card Utility");
    const ShellCall* tipCall = LastCall(NIM_MODIFY, NIF_TIP);
    ASSERT_NE(tipCall, nullptr);
    EXPECT_EQ(tipCall->tip, "Device not connected.");
}

TEST_F(SheetXp, ConnectingShowsTheConnectedBalloonUnderTheConnectionName) {
    MakeSheet();
    EXPECT_EQ(sheet_->GetWindowText(), std::string("Zarvo Wireless Client Card Utility - ") + kConnectionName);
    Connect();
    std::vector<ShellCall> balloons = Balloons();
    ASSERT_EQ(balloons.size(), 1u);
    EXPECT_EQ(balloons[0].info, "Connected: HomeNet");
    EXPECT_EQ(balloons[0].infoTitle, kConnectionName);
}

TEST_F(SheetXp, AMediaStateMessageNotFromTheCallbackShowsNoName) {
    MakeSheet();
    static const char foreign[] = "NotFromTheLibrary";
    for (LPARAM name : {LPARAM(0), reinterpret_cast<LPARAM>(foreign)}) {
        Calls().clear();
        sheet_->SendMessage(WM_APP_MEDIA_STATE_CHANGED, TARNU_MEDIA_CONNECTED, name);
        ASSERT_EQ(Balloons().size(), 1u);
        EXPECT_EQ(Balloons()[0].info, "Connected: ");
    }
}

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

TEST_F(SheetXp, TrayMenuKeepsTheZeroConfigItemThatFitsAndWirelessNetworksIsDefault) {
    const std::vector<UINT> whenManaged = {32776, 32778, 0, 32781, 0, 32772, 32774, 32771, 0, 32775};
    const std::vector<UINT> whenNotManaged = {32776, 32778, 0, 32782, 0, 32772, 32774, 32771, 0, 32775};
    const std::vector<UINT> withoutAdapter = {32776, 32778, 0, 32772, 32774, 32771, 0, 32775};
    struct Case {
        const char* adapterLines;
        bool withAdapter;
        const std::vector<UINT>* items;
    };
    for (const Case& c : {Case{"WzcRunning=1\n", true, &whenManaged}, Case{"WzcRunning=0\n", true, &whenNotManaged},
                          Case{"WzcRunning=1\n", false, &withoutAdapter}}) {
        SCOPED_TRACE(c.adapterLines);
        WorldOptions options;
        options.adapterExtra = c.adapterLines;
        WriteWorld(options);
        MakeSheet(c.withAdapter);
        CMenu menu;
        CMenu* popup = sheet_->m_trayIcon.PrepareTrayMenu(menu);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(MenuItems(*popup), *c.items);
        EXPECT_EQ(GetMenuDefaultItem(popup->m_hMenu, FALSE, 0), 32771u);
        DeleteSheet();
    }
}

TEST_F(SheetXp, OkCancelAndTheCloseBoxHideTheSheetAndTheMenuBringsItBack) {
    MakeSheet();
    ASSERT_TRUE(sheet_->IsWindowVisible());
    const struct {
        UINT message;
        WPARAM wParam;
    } hiders[] = {{WM_COMMAND, IDOK}, {WM_COMMAND, IDCANCEL}, {WM_SYSCOMMAND, SC_CLOSE}};
    for (const auto& hider : hiders) {
        sheet_->SendMessage(hider.message, hider.wParam, 0);
        zwtest::PumpMessages(100);
        EXPECT_FALSE(sheet_->IsWindowVisible()) << hider.message << " " << hider.wParam;
        EXPECT_TRUE(sheet_->IsWindow());
        sheet_->SendMessage(WM_COMMAND, ID_TRAY_CONNECTION_DETAILS, 0);
        zwtest::PumpMessages(100);
        EXPECT_TRUE(sheet_->IsWindowVisible());
        EXPECT_EQ(sheet_->GetActivePage(), &sheet_->m_linkStatusPage);
    }
    // A balloon click opens the Wireless Networks page.
    sheet_->SendMessage(WM_COMMAND, IDOK, 0);
    sheet_->SendMessage(WM_APP_TRAY_NOTIFY, 0, NIN_BALLOONUSERCLICK);
    zwtest::PumpMessages(100);
    EXPECT_TRUE(sheet_->IsWindowVisible());
    EXPECT_EQ(sheet_->GetActivePage(), &sheet_->m_wirelessNetworksPage);
}

// A modal dialog of the Wireless Networks page that ends on the shutdown message.
class ClosingDialog : public CDialog {
public:
    ClosingDialog() : CDialog(IDD_WPA_PSK) {}
    static const zwf::MessageMap& Handlers() {
        static const zwf::MessageMap map = zwf::MessageMap::Derived<ClosingDialog, CDialog>({
            zwf::OnMessage(WM_APP_CLOSE_DIALOGS, &ClosingDialog::OnCloseDialogs),
        });
        return map;
    }

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }

private:
    LRESULT OnCloseDialogs(WPARAM, LPARAM) {
        EndDialog(IDCANCEL);
        return 0;
    }
};

TEST_F(SheetXp, TheCloseChainWaitsForTheOpenDialogThenHidesTheIcon) {
    MakeSheet();
    ClosingDialog dialog;
    sheet_->m_wirelessNetworksPage.m_pWpaPskDialog = &dialog;
    sheet_->PostMessage(WM_APP_CLOSE_DIALOGS);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);  // ended by the chain

    // The page still holds its dialog: the sheet waits.
    zwtest::PumpMessages(400);
    EXPECT_TRUE(sheet_->IsWindow());
    EXPECT_FALSE(sheet_->IsClosed());
    EXPECT_EQ(sheet_->m_binding.association, nullptr);

    sheet_->m_wirelessNetworksPage.m_pWpaPskDialog = nullptr;
    zwtest::PumpMessages(400);
    EXPECT_TRUE(sheet_->m_bClosed);
    EXPECT_FALSE(sheet_->IsWindow());
    const ShellCall* hidden = LastCall(NIM_MODIFY, NIF_STATE);
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->state & NIS_HIDDEN, static_cast<DWORD>(NIS_HIDDEN));

    Calls().clear();
    DeleteSheet();
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].message, static_cast<DWORD>(NIM_DELETE));
}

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

TEST_F(SheetXp, PowerQueriesAreGrantedAndHideNothingElse) {
    MakeSheet();
    EXPECT_EQ(sheet_->SendMessage(WM_POWERBROADCAST, PBT_APMQUERYSUSPEND, 0), TRUE);
    EXPECT_EQ(sheet_->SendMessage(WM_POWERBROADCAST, PBT_APMQUERYSTANDBY, 0), TRUE);
    EXPECT_TRUE(sheet_->IsWindow());
}

TEST(RealTray, AnIconIsAddedToAndDeletedFromWinesNotificationArea) {
    ShellNotifyIconFunction recorder = ReplaceShellNotifyIcon(nullptr);
    {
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
