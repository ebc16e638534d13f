// The tray on Windows 2000 (balloons, no Zero Configuration items) and on Windows 98
// (no balloons: the rich tooltip, whose markup must not take network names).
#include <PinnedVersion.h>
#include <TarnuResourceIds.h>

#include "CardUtilityMessages.h"
#include "SheetFixture.h"
#include "TooltipMarkup.h"

using namespace cardtest;

namespace {

using SheetOnOlderWindows = SheetFixture;

// Windows 98's shell has no balloons: the rich tooltip stands in for them.
bool ShellHasBalloons() {
    return std::string(zwtest::kPinnedWindowsVersion) != "win98";
}

TEST_F(SheetOnOlderWindows, TrayMenuHasNoZeroConfigItems) {
    MakeSheet();
    CMenu menu;
    CMenu* popup = sheet_->m_trayIcon.PrepareTrayMenu(menu);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(MenuItems(*popup),
              (std::vector<UINT>{ID_TRAY_ABOUT, ID_TRAY_HELP, 0, ID_TRAY_CONNECTION_DETAILS, ID_TRAY_DIAGNOSTICS,
                                 ID_TRAY_WIRELESS_NETWORKS, 0, ID_TRAY_EXIT}));
    EXPECT_EQ(GetMenuDefaultItem(popup->m_hMenu, FALSE, 0), static_cast<UINT>(ID_TRAY_WIRELESS_NETWORKS));
}

TEST_F(SheetOnOlderWindows, BalloonsGoToTheShell) {
    if (!ShellHasBalloons()) GTEST_SKIP() << "the shell has no balloons";
    MakeSheet();
    Connect();
    ASSERT_EQ(Balloons().size(), 1u);
    EXPECT_EQ(Balloons()[0].info, "Connected: HomeNet");
}

TEST_F(SheetOnOlderWindows, AHostileNetworkNameShowsLiterallyInTheRichTooltip) {
    if (ShellHasBalloons()) GTEST_SKIP() << "the shell shows balloons";
    const std::string hostile = "<b>Free</b><br=9>&amp;WiFi";
    WorldOptions options;
    options.ssid = hostile;
    WriteWorld(options);
    MakeSheet();
    Connect();
    EXPECT_TRUE(Balloons().empty());
    ASSERT_TRUE(sheet_->m_trayIcon.RichTip().IsShown());
    std::vector<pptooltip::TextLine> lines = pptooltip::ParseMarkup(sheet_->m_trayIcon.RichTip().Markup());
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].runs.size(), 1u);
    EXPECT_TRUE(lines[0].runs[0].bold);
    EXPECT_EQ(lines[0].runs[0].text, kConnectionName);
    ASSERT_EQ(lines[1].runs.size(), 1u);
    EXPECT_FALSE(lines[1].runs[0].bold);
    EXPECT_EQ(lines[1].runs[0].text, "Connected: " + hostile);

    // A click on it acts as a balloon click: the Wireless Networks page comes out.
    sheet_->SendMessage(WM_COMMAND, IDOK, 0);
    sheet_->SendMessage(WM_COMMAND, ID_TRAY_ABOUT, 0);
    sheet_->SendMessage(WM_COMMAND, IDOK, 0);
    ASSERT_FALSE(sheet_->IsWindowVisible());
    SendMessageA(sheet_->m_trayIcon.RichTip().Window(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    zwtest::PumpMessages(200);
    EXPECT_FALSE(sheet_->m_trayIcon.RichTip().IsShown());
    EXPECT_TRUE(sheet_->IsWindowVisible());
    EXPECT_EQ(sheet_->GetActivePage(), &sheet_->m_wirelessNetworksPage);
}

BOOL CALLBACK SendPowerEvent(HWND window, LPARAM event) {
    SendMessageA(window, WM_POWERBROADCAST, static_cast<WPARAM>(event), 0);
    return TRUE;
}

// As Windows does: to the top-level windows only.
void BroadcastPowerEvent(WPARAM event) {
    EnumThreadWindows(GetCurrentThreadId(), &SendPowerEvent, static_cast<LPARAM>(event));
}

TEST_F(SheetOnOlderWindows, StandbyHidesTheRichTooltipAlsoOfASheetInTheTray) {
    if (ShellHasBalloons()) GTEST_SKIP() << "the shell shows balloons";
    MakeSheet();
    for (bool inTray : {false, true}) {
        SCOPED_TRACE(inTray ? "in the tray" : "on screen");
        if (inTray) sheet_->SendMessage(WM_COMMAND, IDOK, 0);
        sheet_->m_trayIcon.ShowTrayBalloon("Connected: HomeNet", kConnectionName, 0, 10);
        ASSERT_TRUE(sheet_->m_trayIcon.RichTip().IsShown());
        BroadcastPowerEvent(PBT_APMQUERYSTANDBY);
        EXPECT_FALSE(sheet_->m_trayIcon.RichTip().IsShown());
    }
}

// A sheet on its way out hides its icon: the rich tooltip up goes with it, no new one
// shows, and a click that still reaches the tray brings the sheet back no more.
TEST_F(SheetOnOlderWindows, AHiddenIconsRichTooltipGoesAndComesNotBack) {
    if (ShellHasBalloons()) GTEST_SKIP() << "the shell shows balloons";
    MakeSheet();
    sheet_->SendMessage(WM_COMMAND, IDOK, 0);  // into the tray
    sheet_->m_trayIcon.ShowTrayBalloon("Connected: HomeNet", kConnectionName, 0, 10);
    ASSERT_TRUE(sheet_->m_trayIcon.RichTip().IsShown());
    ASSERT_TRUE(sheet_->m_trayIcon.HideTrayIcon());
    EXPECT_FALSE(sheet_->m_trayIcon.RichTip().IsShown());
    sheet_->m_trayIcon.ShowTrayBalloon("Wireless connection unavailable", kConnectionName, 0, 10);
    EXPECT_FALSE(sheet_->m_trayIcon.RichTip().IsShown());
    sheet_->m_trayIcon.SendMessage(WM_TRAY_TOOLTIP_CLICK);
    MSG posted;
    EXPECT_FALSE(PeekMessageA(&posted, sheet_->m_hWnd, WM_APP_TRAY_NOTIFY, WM_APP_TRAY_NOTIFY, PM_NOREMOVE))
        << "the click was passed on to the sheet";
}

TEST_F(SheetOnOlderWindows, HidingTheIconDeletesItWhereTheShellHasNoHiddenState) {
    if (ShellHasBalloons()) GTEST_SKIP() << "the shell shows balloons";
    MakeSheet();
    Calls().clear();
    EXPECT_TRUE(sheet_->m_trayIcon.HideTrayIcon());
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].message, static_cast<DWORD>(NIM_DELETE));
}

}  // namespace
