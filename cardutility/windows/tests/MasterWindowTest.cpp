// The master control window in-process, with the application object the program has:
// the help command's route, sheets that cannot be made, the objects of a sheet whose
// adapter goes while a modal loop of its own runs, the dialogs that end with the last
// adapter, and a vendor library that raises.
#include <ModalDriver.h>
#include <TarnuResourceIds.h>
#include <TestSupport.h>
#include <dbt.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CardUtilityMessages.h"
#include "CardUtilityProcess.h"
#include "HtmlHelpCall.h"
#include "MasterControlWindow.h"
#include "NolvaroApp.h"
#include "ShellNotifyIcon.h"

using namespace cardtest;

namespace {

CNolvaroApp g_app;

struct HelpCall {
    HWND owner;
    std::string file;
    UINT command;
};
std::vector<HelpCall> g_helpCalls;

HWND WINAPI RecordHelp(HWND owner, LPCSTR file, UINT command, DWORD_PTR) {
    g_helpCalls.push_back({owner, file, command});
    return nullptr;
}

// The windows whose icon the shell was asked to show a balloon on.
std::vector<HWND> g_balloonIcons;

BOOL RecordBalloons(DWORD message, NOTIFYICONDATAA* data) {
    if (message == NIM_MODIFY && (data->uFlags & NIF_INFO)) g_balloonIcons.push_back(data->hWnd);
    return TRUE;
}

std::vector<CNolvaroPropertySheet*> FindSheets() {
    std::vector<CNolvaroPropertySheet*> sheets;
    for (const zwtest::WindowInfo& window : zwtest::ListTopLevelWindows(GetCurrentProcessId())) {
        if (auto* sheet = dynamic_cast<CNolvaroPropertySheet*>(CWnd::FromHandlePermanent(window.hwnd)))
            sheets.push_back(sheet);
    }
    return sheets;
}

CNolvaroPropertySheet* FindSheet() {
    const std::vector<CNolvaroPropertySheet*> sheets = FindSheets();
    return sheets.empty() ? nullptr : sheets.front();
}

CNolvaroPropertySheet* SheetOfCard(const std::string& card) {
    for (CNolvaroPropertySheet* sheet : FindSheets()) {
        if (sheet->GetWindowText() == std::string(kApplicationName) + " - " + card) return sheet;
    }
    return nullptr;
}

void ClickNetworksButton(CNolvaroPropertySheet& sheet, int id, bool wait) {
    CWnd& page = sheet.m_wirelessNetworksPage;
    const WPARAM click = MAKEWPARAM(id, BN_CLICKED);
    const LPARAM button = reinterpret_cast<LPARAM>(page.GetDlgItem(id)->m_hWnd);
    if (wait) {
        page.SendMessage(WM_COMMAND, click, button);
    } else {
        page.PostMessage(WM_COMMAND, click, button);
    }
}

void ClickAdvancedScan(CNolvaroPropertySheet& sheet, bool wait) {
    ClickNetworksButton(sheet, IDC_NETWORKS_ADVANCED_SCAN, wait);
}

std::string CardA() { return AdapterSection("{A}", "0001", "Card A"); }
std::string CardB() { return AdapterSection("{B}", "0002", "Card B"); }

int JournalCount(const zwtest::TempDir& dir, const std::string& call) {
    const std::string journal = dir.ReadFile("journal.txt").value_or("");
    int count = 0;
    for (size_t at = journal.find(call); at != std::string::npos; at = journal.find(call, at + 1)) ++count;
    return count;
}

class MasterWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static HMODULE resources = LoadLibraryA("TARNUEUI.dll");
        AfxSetResourceHandle(resources);
        ReplaceShellNotifyIcon(&RecordBalloons);
        ReplaceHtmlHelp(&RecordHelp);
        g_app.m_appName = kApplicationName;
        g_app.SetRegistryKey("Zarvo Wireless");
    }
    void SetUp() override {
        zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, "SOFTWARE\\TarnuApi");
        UseWorld(dir_, "Journal=journal.txt\n" + CardA());
        g_helpCalls.clear();
        g_balloonIcons.clear();
    }
    void TearDown() override {
        g_app.m_pMainWnd = nullptr;
        master_.reset();
        zwtest::PumpMessages(50);
    }
    void CreateMaster() {
        master_ = std::make_unique<CNolvaroMasterControlWindow>();
        ASSERT_TRUE(master_->Create(nullptr, "", WS_POPUP, RECT{0, 0, 0, 0}));
        g_app.m_pMainWnd = master_.get();
        zwtest::PumpMessages(400);
    }

    // Cards A and B in the world and the master with a sheet for each.
    void CreateMasterWithCardsAAndB() {
        RewriteWorld(dir_, "Journal=journal.txt\n" + CardA() + CardB());
        CreateMaster();
        sheetA_ = SheetOfCard("Card A");
        sheetB_ = SheetOfCard("Card B");
        ASSERT_NE(sheetA_, nullptr);
        ASSERT_NE(sheetB_, nullptr);
    }

    zwtest::TempDir dir_;
    std::unique_ptr<CNolvaroMasterControlWindow> master_;
    CNolvaroPropertySheet* sheetA_ = nullptr;
    CNolvaroPropertySheet* sheetB_ = nullptr;
};

TEST_F(MasterWindow, TheHelpCommandOpensTheHelpFileOfTheChosenLanguage) {
    CreateMaster();
    CNolvaroPropertySheet* sheet = FindSheet();
    ASSERT_NE(sheet, nullptr);
    for (unsigned language : {0x407u, 0x40Cu}) {
        g_helpCalls.clear();
        g_app.m_languageId = language;
        sheet->SendMessage(WM_COMMAND, ID_TRAY_HELP, 0);
        zwtest::PumpMessages(200);
        ASSERT_EQ(g_helpCalls.size(), 1u);
        char expected[32];
        snprintf(expected, sizeof expected, "TARNUCFG%04X.chm", language);
        EXPECT_EQ(g_helpCalls[0].file, zwtest::ExeDirectory() + "\\" + expected);
        EXPECT_EQ(g_helpCalls[0].owner, master_->m_hWnd);
        EXPECT_EQ(g_helpCalls[0].command, 0u);  // HH_DISPLAY_TOPIC
    }
}

// A dialog of the Wireless Networks page that, while it runs, takes the adapter out
// of the world and waits until the master window has unbound the sheet.
class AdapterLosingDialog : public CDialog {
public:
    AdapterLosingDialog(const zwtest::TempDir& dir, CNolvaroPropertySheet& sheet)
        : CDialog(IDD_WPA_PSK), dir_(dir), sheet_(sheet) {}

    int adapterDeletionsWhileOpen = -1;
    int driverDeletionsWhileOpen = -1;

    static const zwf::MessageMap& Handlers() {
        static const zwf::MessageMap map = zwf::MessageMap::Derived<AdapterLosingDialog, CDialog>({
            zwf::OnTimer(&AdapterLosingDialog::OnTimer),
        });
        return map;
    }

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        RewriteWorld(dir_, "Journal=journal.txt\n");
        started_ = GetTickCount();
        SetTimer(1, 50);
        return TRUE;
    }

private:
    void OnTimer(UINT_PTR) {
        const bool unbound = sheet_.GetWindowText() == kApplicationName;
        if (!unbound && GetTickCount() - started_ < zwtest::kHungProgramMs) return;  // the library sees the change in its own time
        KillTimer(1);
        adapterDeletionsWhileOpen = JournalCount(dir_, "CWrapNetAdapter::~CWrapNetAdapter");
        driverDeletionsWhileOpen = JournalCount(dir_, "CWrapDriverInterface::~CWrapDriverInterface");
        EndDialog(unbound ? IDOK : IDABORT);
    }

    const zwtest::TempDir& dir_;
    CNolvaroPropertySheet& sheet_;
    DWORD started_ = 0;
};

TEST_F(MasterWindow, TheLastAdaptersObjectsOutliveTheDialogThatWasOpenWhenItVanished) {
    CreateMaster();
    CNolvaroPropertySheet* sheet = FindSheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->GetWindowText(), std::string(kApplicationName) + " - Card A");

    AdapterLosingDialog dialog(dir_, *sheet);
    sheet->m_wirelessNetworksPage.m_pWpaPskDialog = &dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK) << "the device change did not unbind the sheet";
    EXPECT_EQ(dialog.adapterDeletionsWhileOpen, 0);
    EXPECT_EQ(dialog.driverDeletionsWhileOpen, 0);
    EXPECT_EQ(FindSheet(), sheet);  // the last sheet stays, without adapter

    // The dialog's code is done with them: now they go.
    sheet->m_wirelessNetworksPage.m_pWpaPskDialog = nullptr;
    zwtest::WaitUntil([&] {
        return JournalCount(dir_, "CWrapNetAdapter::~CWrapNetAdapter") > 0 &&
               JournalCount(dir_, "CWrapDriverInterface::~CWrapDriverInterface") > 0;
    });
    EXPECT_EQ(JournalCount(dir_, "CWrapNetAdapter::~CWrapNetAdapter"), 1);
    EXPECT_EQ(JournalCount(dir_, "CWrapDriverInterface::~CWrapDriverInterface"), 1);
}

// The dialog of one sheet runs its modal loop inside another sheet's: the first
// cannot end before the second. Its sheet's adapter goes meanwhile: that sheet, its
// dialog and its tray icon leave the screen at once.
TEST_F(MasterWindow, ARetiredSheetLeavesTheScreenAtOnceThoughItsDialogEndsLater) {
    ASSERT_NO_FATAL_FAILURE(CreateMasterWithCardsAAndB());
    CNolvaroPropertySheet* sheetA = sheetA_;
    CNolvaroPropertySheet* sheetB = sheetB_;
    ASSERT_FALSE(sheetA->m_trayIcon.IsIconHidden());

    HWND dialogA = nullptr;
    bool sheetAShown = true, dialogAShown = true, iconAHidden = false, sheetBShown = false;
    zwtest::ModalDriver driver;
    driver
        .Then([&](zwtest::ModalWindow& advancedScanA) {
            dialogA = advancedScanA.Handle();
            ClickAdvancedScan(*sheetB, false);
        })
        .Then([&](zwtest::ModalWindow& advancedScanB) {
            EXPECT_NE(advancedScanB.Handle(), dialogA);
            RewriteWorld(dir_, "Journal=journal.txt\n" + CardB());
            master_->SendMessage(WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, 0);
            sheetAShown = IsWindowVisible(sheetA->m_hWnd);
            dialogAShown = IsWindowVisible(dialogA);
            iconAHidden = sheetA->m_trayIcon.IsIconHidden();
            sheetBShown = IsWindowVisible(sheetB->m_hWnd);
            advancedScanB.Press(IDOK);
        });
    ClickAdvancedScan(*sheetA, true);  // returns once both dialogs have ended
    EXPECT_TRUE(driver.AllStepsRun());
    EXPECT_EQ(driver.UnexpectedWindows(), 0);
    EXPECT_FALSE(sheetAShown);
    EXPECT_FALSE(dialogAShown);
    EXPECT_TRUE(iconAHidden);
    EXPECT_TRUE(sheetBShown);
    // The retired sheet goes once its dialog has ended.
    EXPECT_TRUE(zwtest::WaitUntil([] { return FindSheets().size() == 1; }));
    EXPECT_EQ(FindSheet(), sheetB);
}

// While the retired sheet waits for its dialog, a media-state callback still in
// flight reaches it, and a balloon it showed before may still be up. It shows
// nothing: no balloon on its hidden icon, and a click on a balloon brings it back
// neither from the shell nor from the rich tooltip.
TEST_F(MasterWindow, ARetiredSheetShowsNoBalloonAndAClickOnOneBringsNothingBack) {
    ASSERT_NO_FATAL_FAILURE(CreateMasterWithCardsAAndB());
    CNolvaroPropertySheet* sheetA = sheetA_;
    CNolvaroPropertySheet* sheetB = sheetB_;
    const HWND iconA = sheetA->m_trayIcon.m_hWnd;

    int balloonsOnA = -1;
    bool shownAfterBalloonClick = true, shownAfterTooltipClick = true;
    // Runs on A what its tray object posted to it.
    auto deliverToA = [&] {
        MSG message;
        while (PeekMessageA(&message, sheetA->m_hWnd, WM_APP_TRAY_NOTIFY, WM_APP_TRAY_NOTIFY, PM_REMOVE))
            DispatchMessageA(&message);
    };
    zwtest::ModalDriver driver;
    driver
        .Then([&](zwtest::ModalWindow&) { ClickAdvancedScan(*sheetB, false); })
        .Then([&](zwtest::ModalWindow& advancedScanB) {
            RewriteWorld(dir_, "Journal=journal.txt\n" + CardB());
            master_->SendMessage(WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, 0);
            g_balloonIcons.clear();
            sheetA->SendMessage(WM_APP_MEDIA_STATE_CHANGED, TARNU_MEDIA_DISCONNECTED, 0);
            balloonsOnA = static_cast<int>(std::count(g_balloonIcons.begin(), g_balloonIcons.end(), iconA));

            sheetA->m_trayIcon.SendMessage(WM_APP_TRAY_NOTIFY, IDR_TRAY_MENU, NIN_BALLOONUSERCLICK);
            deliverToA();
            shownAfterBalloonClick = IsWindowVisible(sheetA->m_hWnd);
            sheetA->m_trayIcon.SendMessage(WM_TRAY_TOOLTIP_CLICK);
            deliverToA();
            shownAfterTooltipClick = IsWindowVisible(sheetA->m_hWnd);
            advancedScanB.Press(IDOK);
        });
    ClickAdvancedScan(*sheetA, true);  // returns once both dialogs have ended
    EXPECT_TRUE(driver.AllStepsRun());
    EXPECT_EQ(balloonsOnA, 0) << "the shell was asked for a balloon on the retired sheet's hidden icon";
    EXPECT_FALSE(shownAfterBalloonClick) << "a balloon click brought the retired sheet back";
    EXPECT_FALSE(shownAfterTooltipClick) << "a rich tooltip click brought the retired sheet back";
    EXPECT_TRUE(zwtest::WaitUntil([] { return FindSheets().size() == 1; }));
}

TEST_F(MasterWindow, WithoutAnOpenDialogTheLastAdaptersObjectsGoAtOnce) {
    CreateMaster();
    CNolvaroPropertySheet* sheet = FindSheet();
    ASSERT_NE(sheet, nullptr);
    RewriteWorld(dir_, "Journal=journal.txt\n");
    master_->SendMessage(WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, 0);
    EXPECT_EQ(sheet->GetWindowText(), kApplicationName);
    EXPECT_EQ(JournalCount(dir_, "CWrapNetAdapter::~CWrapNetAdapter"), 1);
}

// A sheet that was not made leaves no entry behind that would stand for the adapter.
TEST_F(MasterWindow, AnAdapterWhoseSheetCouldNotBeMadeGetsOneAtTheNextDeviceChange) {
    {
        zwtest::DialogWindowRefusal refusal;
        ASSERT_TRUE(refusal.IsActive()) << zwtest::StepFailed("SetWindowsHookEx").message();
        CreateMaster();
        EXPECT_TRUE(FindSheets().empty());
    }
    master_->SendMessage(WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, 0);
    const std::vector<CNolvaroPropertySheet*> sheets = FindSheets();
    ASSERT_EQ(sheets.size(), 1u) << "the adapter whose sheet was not made got none";
    EXPECT_EQ(sheets[0]->GetWindowText(), std::string(kApplicationName) + " - Card A");
    EXPECT_FALSE(sheets[0]->m_trayIcon.IsIconHidden());
}

// Runs `inside` once from within the tray menu's loop, as soon as the menu is up.
// A menu still up a deadline later is closed, so that the test ends either way.
class TrayMenuWatch {
public:
    explicit TrayMenuWatch(std::function<void()> inside) : inside_(std::move(inside)) {
        t_watch = this;
        timer_ = SetTimer(nullptr, 0, 30, &TrayMenuWatch::Tick);
    }
    ~TrayMenuWatch() {
        KillTimer(nullptr, timer_);
        t_watch = nullptr;
    }
    bool Ran() const { return ran_; }
    bool MenuEndedByItself() const { return !closedByWatch_; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        if (t_watch) t_watch->OnTick();
    }
    void OnTick() {
        HWND menu = FindWindowA("#32768", nullptr);
        const bool menuUp = menu && IsWindowVisible(menu);
        if (!ran_) {
            if (!menuUp) return;
            ran_ = true;
            ranAt_ = GetTickCount();
            inside_();
        } else if (menuUp && !closedByWatch_ && GetTickCount() - ranAt_ > zwtest::kHungProgramMs) {
            closedByWatch_ = true;
            PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
        }
    }

    static inline TrayMenuWatch* t_watch = nullptr;
    std::function<void()> inside_;
    UINT_PTR timer_ = 0;
    bool ran_ = false;
    bool closedByWatch_ = false;
    DWORD ranAt_ = 0;
};

// Opens one kind of modal loop of sheet A, calls `inside` from within it once it is
// up, and returns when the loop has ended; false when the loop had to be ended by the
// test rather than by the sheet's going.
using LoopOpener = bool (*)(CNolvaroPropertySheet& sheet, const std::function<void()>& inside);

bool OpenTrayMenu(CNolvaroPropertySheet& sheet, const std::function<void()>& inside) {
    TrayMenuWatch watch(inside);
    // Returns when the menu closes.
    sheet.m_trayIcon.SendMessage(WM_APP_TRAY_NOTIFY, IDR_TRAY_MENU, WM_RBUTTONUP);
    EXPECT_TRUE(watch.Ran()) << "the tray menu did not show";
    return watch.MenuEndedByItself();
}

// The steps lead to the loop; the last one is the loop's own window.
bool OpenThroughNetworksButton(CNolvaroPropertySheet& sheet, int button, std::vector<zwtest::ModalDriver::Step> steps) {
    zwtest::ModalDriver driver;
    for (zwtest::ModalDriver::Step& step : steps) driver.Then(std::move(step));
    ClickNetworksButton(sheet, button, true);  // returns once every window it opened has ended
    EXPECT_TRUE(driver.AllStepsRun());
    return driver.UnexpectedWindows() == 0;
}

bool OpenAdvancedScan(CNolvaroPropertySheet& sheet, const std::function<void()>& inside) {
    return OpenThroughNetworksButton(sheet, IDC_NETWORKS_ADVANCED_SCAN, {[&](zwtest::ModalWindow&) { inside(); }});
}

bool OpenLogFileDialog(CNolvaroPropertySheet& sheet, const std::function<void()>& inside) {
    return OpenThroughNetworksButton(sheet, IDC_NETWORKS_ADVANCED_SCAN,
                                     {[](zwtest::ModalWindow& advancedScan) { advancedScan.Press(IDC_SCAN_START_LOGGING); },
                                      [&](zwtest::ModalWindow&) { inside(); }});
}

bool OpenNetworkProperties(CNolvaroPropertySheet& sheet, const std::function<void()>& inside) {
    return OpenThroughNetworksButton(sheet, IDC_NETWORKS_MANUAL_ADD, {[&](zwtest::ModalWindow&) { inside(); }});
}

// OK on a new network without a name: the page's own box.
bool OpenPageMessageBox(CNolvaroPropertySheet& sheet, const std::function<void()>& inside) {
    return OpenThroughNetworksButton(sheet, IDC_NETWORKS_MANUAL_ADD,
                                     {[](zwtest::ModalWindow& properties) { properties.Press(IDOK); },
                                      [&](zwtest::ModalWindow& box) {
                                          EXPECT_TRUE(box.IsMessageBox()) << box.Caption();
                                          inside();
                                      }});
}

struct LoopRow {
    const char* name;
    LoopOpener open;
};

// Adapter A goes while a loop of its sheet runs: the sheet, its pages and its tray
// object live until the loop has ended, yet leave the screen at once.
TEST_F(MasterWindow, ASheetOutlivesEveryLoopOfItsOwnThatRunsWhenItsAdapterGoes) {
    const LoopRow rows[] = {
        {"the tray menu", &OpenTrayMenu},
        {"a message box of the page", &OpenPageMessageBox},
        {"a dialog", &OpenAdvancedScan},
        {"the file dialog", &OpenLogFileDialog},
        {"the network properties sheet", &OpenNetworkProperties},
    };
    for (const LoopRow& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(CreateMasterWithCardsAAndB());
        CNolvaroPropertySheet* sheetA = sheetA_;
        CNolvaroPropertySheet* sheetB = sheetB_;
        const HWND sheetAWindow = sheetA->m_hWnd;

        bool ran = false, sheetAAlive = false, sheetAShown = true, iconAHidden = false;
        int adaptersBefore = 0, driversBefore = 0, deletionsInside = -1;
        const bool endedByItself = row.open(*sheetA, [&] {
            ran = true;
            RewriteWorld(dir_, "Journal=journal.txt\n" + CardB());
            adaptersBefore = JournalCount(dir_, "CWrapNetAdapter::~CWrapNetAdapter");
            driversBefore = JournalCount(dir_, "CWrapDriverInterface::~CWrapDriverInterface");
            master_->SendMessage(WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, 0);
            deletionsInside = JournalCount(dir_, "CWrapNetAdapter::~CWrapNetAdapter") - adaptersBefore +
                              JournalCount(dir_, "CWrapDriverInterface::~CWrapDriverInterface") - driversBefore;
            sheetAAlive = CWnd::FromHandlePermanent(sheetAWindow) == sheetA;
            sheetAShown = IsWindowVisible(sheetAWindow);
            if (sheetAAlive) iconAHidden = sheetA->m_trayIcon.IsIconHidden();  // not read once freed
        });
        ASSERT_TRUE(ran);
        EXPECT_TRUE(sheetAAlive) << "A's sheet was deleted while its loop still ran";
        EXPECT_EQ(deletionsInside, 0) << "A's adapter objects were deleted while its loop still ran";
        EXPECT_FALSE(sheetAShown);
        EXPECT_TRUE(iconAHidden);
        EXPECT_TRUE(endedByItself) << "the loop stayed on screen after its sheet's adapter went";
        // Once the loop has ended, A's sheet goes with its adapter objects.
        EXPECT_TRUE(zwtest::WaitUntil([&] {
            return FindSheets().size() == 1 &&
                   JournalCount(dir_, "CWrapDriverInterface::~CWrapDriverInterface") > driversBefore;
        }));
        EXPECT_EQ(FindSheet(), sheetB);
        EXPECT_EQ(JournalCount(dir_, "CWrapNetAdapter::~CWrapNetAdapter") - adaptersBefore, 1);
        EXPECT_EQ(JournalCount(dir_, "CWrapDriverInterface::~CWrapDriverInterface") - driversBefore, 1);
        TearDown();
        SetUp();
    }
}

// Networks in range of adapter A: a WEP one, a WPA-PSK one and a WPA (802.1X) one.
// Each WPA element: TKIP group and pairwise cipher, then the key management suite.
const std::string kNetworksInRange =
    "[Network:home]\nSsid=HomeWEP\nBssid=00:1b:2c:00:00:03\nChannel=6\nSecurity=wep\nKey=1234567890\n"
    "[Network:office]\nSsid=OfficeWPA\nBssid=00:1b:2c:00:00:04\nChannel=11\nSecurity=wpa-psk\nPsk=office-secret\n"
    "IEs=dd 18 00 50 f2 01 01 00 00 50 f2 02 01 00 00 50 f2 02 01 00 00 50 f2 02 00 00\n"
    "[Network:corp]\nSsid=Corp\nBssid=00:1b:2c:00:00:05\nChannel=9\nSecurity=wpa\n"
    "IEs=dd 18 00 50 f2 01 01 00 00 50 f2 02 01 00 00 50 f2 02 01 00 00 50 f2 01 00 00\n";

std::vector<std::string> StoredProfileSsids() {
    CWrapProfiles profiles;
    int count = 0;
    std::vector<std::string> ssids;
    profiles.Count(&count);
    for (int i = 0; i < count; ++i) {
        CWrapProfile profile;
        char ssid[260] = {};
        if (profiles.Item(i, &profile) == 0 && profile.GetSSID(ssid, sizeof ssid) == 0) ssids.push_back(ssid);
    }
    return ssids;
}

// The SSIDs of adapter A's stored preferred list, in stored order.
std::vector<std::string> StoredPreferredSsids() {
    CWrapNetAdapters adapters;
    CWrapNetAdapter adapter;
    CWrapAutoAssociate association;
    int attached = 0, loaded = 0, count = 0;
    adapters.Refresh();
    if (adapters.Item(0, &adapter) != 0 || association.AttachToNetAdapter(&adapter, &attached) != 0 ||
        association.LoadPreferredListFromStorage(&loaded) != 0 || association.GetPreferredListCount(&count) != 0)
        return {"(the list of adapter A cannot be read)"};
    std::vector<std::string> ssids;
    for (int i = 0; i < count; ++i) {
        char name[260] = {};
        char ssid[260] = {};
        int priority = 0, valid = 0;
        if (association.GetPreferredItem(i, name, sizeof name, ssid, sizeof ssid, &priority, &valid) == 0)
            ssids.push_back(ssid);
    }
    return ssids;
}

bool SelectAvailableNetwork(CNolvaroPropertySheet& sheet, const std::string& ssid) {
    CListCtrl& list = sheet.m_wirelessNetworksPage.m_availableList;
    if (!zwtest::WaitUntil([&] { return list.FindItem(ssid) >= 0; })) return false;
    list.SetItemState(list.FindItem(ssid), LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    return true;
}

class AdapterLeavingDialogs : public MasterWindow {
protected:
    void Unplug() {
        RewriteWorld(dir_, "Journal=journal.txt\n" + kNetworksInRange);
        master_->SendMessage(WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, 0);
    }
    void PlugIn() {
        RewriteWorld(dir_, "Journal=journal.txt\n" + AdapterSection("{A}", "0001", "Card A") + kNetworksInRange);
        master_->SendMessage(WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, 0);
    }
};

// The user confirms a dialog of the only sheet just as its adapter goes. The dialog
// ends with the adapter, as a retired sheet's do, and nothing is stored, however soon
// the adapter comes back: nothing is left that would claim to be in My networks.
TEST_F(AdapterLeavingDialogs, ADialogOfTheLastSheetEndsWithItsAdapterAndStoresNothing) {
    using Step = zwtest::ModalDriver::Step;
    struct Row {
        const char* name;
        int button;
        const char* network;  // selected under Available networks first, or null
        std::vector<Step> steps;
        bool plugInAfter;  // the adapter comes back after the dialog ended, else before its OK
    };
    auto typeKeyLoseAdapterAndPress = [this](int edit, const char* key, bool plugInBefore, int button) {
        return [=, this](zwtest::ModalWindow& w) {
            if (edit) w.TypeText(edit, key);
            Unplug();
            if (plugInBefore) PlugIn();
            w.Press(button);
        };
    };
    const Row rows[] = {
        {"WPA-PSK key dialog, the adapter back before OK", IDC_NETWORKS_ADD, "OfficeWPA",
         {typeKeyLoseAdapterAndPress(IDC_WPA_PSK_KEY, "office-secret", true, IDOK)}, false},
        {"WPA-PSK key dialog, the adapter back after OK", IDC_NETWORKS_ADD, "OfficeWPA",
         {typeKeyLoseAdapterAndPress(IDC_WPA_PSK_KEY, "office-secret", false, IDOK)}, true},
        {"network properties sheet, the adapter back before OK", IDC_NETWORKS_ADD, "Corp",
         {typeKeyLoseAdapterAndPress(0, "", true, IDOK)}, false},
        {"network properties sheet, the adapter back after OK", IDC_NETWORKS_ADD, "Corp",
         {typeKeyLoseAdapterAndPress(0, "", false, IDOK)}, true},
        // "Advanced..." ended the key dialog before the adapter went: no sheet follows.
        {"WEP key dialog, Advanced just before the adapter goes", IDC_NETWORKS_ADD, "HomeWEP",
         {[this](zwtest::ModalWindow& w) {
             w.TypeText(IDC_WEP_KEY_KEY, "1234567890");
             w.Press(IDC_WEP_KEY_ADVANCED);
             Unplug();
         }},
         true},
        // Between two runs of Manual Add's sheet: the sheet does not come back.
        {"Manual Add's missing-name message answered without the adapter", IDC_NETWORKS_MANUAL_ADD, nullptr,
         {[](zwtest::ModalWindow& properties) { properties.Press(IDOK); },
          [this](zwtest::ModalWindow& box) {
              EXPECT_TRUE(box.IsMessageBox()) << box.Caption();
              Unplug();
              box.Press(IDOK);
          }},
         true},
    };
    const std::string boundTitle = std::string(kApplicationName) + " - Card A";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RewriteWorld(dir_, "Journal=journal.txt\n" + AdapterSection("{A}", "0001", "Card A") + kNetworksInRange);
        CreateMaster();
        CNolvaroPropertySheet* sheet = FindSheet();
        ASSERT_NE(sheet, nullptr);
        CNolvaroWirelessNetworksPropertyPage& page = sheet->m_wirelessNetworksPage;
        if (row.network) {
            ASSERT_TRUE(SelectAvailableNetwork(*sheet, row.network)) << row.network << " is not in range";
        }

        EXPECT_TRUE(OpenThroughNetworksButton(*sheet, row.button, row.steps));
        EXPECT_FALSE(page.HasOpenDialog());
        EXPECT_EQ(StoredProfileSsids(), std::vector<std::string>{});
        EXPECT_FALSE(page.m_bUnsavedChanges);
        if (row.plugInAfter) PlugIn();
        ASSERT_EQ(FindSheet(), sheet);
        ASSERT_EQ(sheet->GetWindowText(), boundTitle);
        EXPECT_EQ(StoredPreferredSsids(), std::vector<std::string>{});

        // The sheet with its adapter back adds a network as before.
        ClickNetworksButton(*sheet, IDC_NETWORKS_REFRESH, true);
        ASSERT_TRUE(SelectAvailableNetwork(*sheet, "OfficeWPA")) << "no rescan after the adapter came back";
        EXPECT_TRUE(OpenThroughNetworksButton(*sheet, IDC_NETWORKS_ADD, {[](zwtest::ModalWindow& w) {
                                                  w.TypeText(IDC_WPA_PSK_KEY, "office-secret");
                                                  w.Press(IDOK);
                                              }}));
        EXPECT_EQ(StoredProfileSsids(), std::vector<std::string>{"OfficeWPA"});
        EXPECT_EQ(StoredPreferredSsids(), std::vector<std::string>{"OfficeWPA"});
        TearDown();
        SetUp();
    }
}

// ">> Add >>" on the first network in range, a WPA-PSK one: its key dialog. The
// dialog is cancelled after `inside` if its sheet's going has not ended it.
bool OpenWpaPskDialog(CNolvaroPropertySheet& sheet, const std::function<void()>& inside) {
    CListCtrl& available = sheet.m_wirelessNetworksPage.m_availableList;
    EXPECT_TRUE(zwtest::WaitUntil([&] { return available.GetItemCount() > 0; })) << "no network listed in range";
    available.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    return OpenThroughNetworksButton(sheet, IDC_NETWORKS_ADD, {[&](zwtest::ModalWindow& keyDialog) {
                                         inside();
                                         keyDialog.Press(IDCANCEL);
                                     }});
}

// STOP from a second start; true once the master window has posted the quit message
// that ends the program's loop.
bool StopEndsTheProgram(CNolvaroMasterControlWindow& master) {
    master.SendMessage(WM_UTILITY_STOP);
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < zwtest::kHungProgramMs) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) return true;
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    return false;
}

struct RaisingLibraryRow {
    const char* name;
    std::string before;      // adapters and networks
    std::string after;       // the same with the change and the fault
    const char* loopOfCard;  // the sheet whose loop runs during the change; null: none
    LoopOpener open;
    std::vector<std::string> titlesAfter;
};

// The library raises as a gone adapter's callbacks are deregistered, or as an adapter
// that came is named: the program goes on, no sheet is deleted while a loop of its own
// runs, no sheet is lost, and STOP still ends the program.
TEST_F(MasterWindow, ALibraryRaisingAsAdaptersComeAndGoEndsNothingAndStopStillEndsTheProgram) {
    const std::string cardA = CardA();
    const std::string cardB = CardB();
    const std::string pskNetwork =
        "[Network:psk]\nSsid=OfficeWPA\nBssid=00:1b:2c:00:00:03\nChannel=11\nSecurity=wpa-psk\nPsk=office-secret\n"
        "IEs=dd 18 00 50 f2 01 01 00 00 50 f2 02 01 00 00 50 f2 02 01 00 00 50 f2 02 00 00\n";
    const std::string raiseOnDeregistration = "[Faults]\nCWrapAutoAssociate::DeregisterBssidListChangeEvent=throw@1\n";
    const std::string raiseOnNaming = "[Faults]\nCWrapNetAdapter::GetAdapterID=throw@1\n";
    const std::string app = kApplicationName;
    const RaisingLibraryRow rows[] = {
        {"one of two adapters goes, no dialog open", cardA + cardB, cardB + raiseOnDeregistration, nullptr, nullptr,
         {app + " - Card B"}},
        {"the last adapter goes while its WPA-PSK dialog is open", cardA + pskNetwork,
         pskNetwork + raiseOnDeregistration, "Card A", &OpenWpaPskDialog, {app}},
        {"A goes while its Advanced Scan is open", cardA + cardB, cardB + raiseOnDeregistration, "Card A",
         &OpenAdvancedScan, {app + " - Card B"}},
        {"an adapter comes to the sheet without adapter", "", cardA + raiseOnNaming, nullptr, nullptr, {app + " - "}},
    };
    for (const RaisingLibraryRow& row : rows) {
        SCOPED_TRACE(row.name);
        RewriteWorld(dir_, "Journal=journal.txt\n" + row.before);
        CreateMaster();
        ASSERT_FALSE(FindSheets().empty());
        // Looked at before the library's own device change could add a sheet.
        bool sheetLeft = false;
        auto change = [&] {
            RewriteWorld(dir_, "Journal=journal.txt\n" + row.after);
            master_->SendMessage(WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, 0);
            sheetLeft = !FindSheets().empty();
        };
        if (row.open) {
            CNolvaroPropertySheet* sheet = SheetOfCard(row.loopOfCard);
            ASSERT_NE(sheet, nullptr);
            const HWND window = sheet->m_hWnd;
            bool aliveInside = false;
            const bool endedByItself = row.open(*sheet, [&] {
                change();
                aliveInside = CWnd::FromHandlePermanent(window) == sheet;
            });
            EXPECT_TRUE(aliveInside) << "the sheet was deleted while its loop still ran";
            EXPECT_TRUE(endedByItself) << "the loop stayed on screen";
        } else {
            change();
        }
        EXPECT_TRUE(sheetLeft) << "no sheet was left";
        EXPECT_TRUE(zwtest::WaitUntil([&] { return FindSheets().size() == row.titlesAfter.size(); }));
        std::vector<std::string> titles;
        for (CNolvaroPropertySheet* sheet : FindSheets()) titles.push_back(sheet->GetWindowText());
        EXPECT_EQ(titles, row.titlesAfter);
        EXPECT_TRUE(StopEndsTheProgram(*master_)) << "STOP did not end the program";
        TearDown();
        SetUp();
    }
}

}  // namespace
