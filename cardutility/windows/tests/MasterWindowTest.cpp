// The master control window in-process, with the application object the program has:
// the help command's route and the adapter objects of a sheet whose dialog is open.
#include <ModalDriver.h>
#include <TarnuResourceIds.h>
#include <TestSupport.h>
#include <dbt.h>
#include <gtest/gtest.h>

#include <cstdio>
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

BOOL IgnoreShell(DWORD, NOTIFYICONDATAA*) { return TRUE; }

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

void ClickAdvancedScan(CNolvaroPropertySheet& sheet, bool wait) {
    CWnd& page = sheet.m_wirelessNetworksPage;
    const WPARAM click = MAKEWPARAM(IDC_NETWORKS_ADVANCED_SCAN, BN_CLICKED);
    const LPARAM button = reinterpret_cast<LPARAM>(page.GetDlgItem(IDC_NETWORKS_ADVANCED_SCAN)->m_hWnd);
    if (wait) {
        page.SendMessage(WM_COMMAND, click, button);
    } else {
        page.PostMessage(WM_COMMAND, click, button);
    }
}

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
        ReplaceShellNotifyIcon(&IgnoreShell);
        ReplaceHtmlHelp(&RecordHelp);
        g_app.m_appName = kApplicationName;
        g_app.SetRegistryKey("Zarvo Wireless");
    }
    void SetUp() override {
        zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, "SOFTWARE\\TarnuApi");
        UseWorld(dir_, "Journal=journal.txt\n" + AdapterSection("{A}", "0001", "Card A"));
        g_helpCalls.clear();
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

    zwtest::TempDir dir_;
    std::unique_ptr<CNolvaroMasterControlWindow> master_;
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
    const std::string cardB = AdapterSection("{B}", "0002", "Card B");
    RewriteWorld(dir_, "Journal=journal.txt\n" + AdapterSection("{A}", "0001", "Card A") + cardB);
    CreateMaster();
    CNolvaroPropertySheet* sheetA = SheetOfCard("Card A");
    CNolvaroPropertySheet* sheetB = SheetOfCard("Card B");
    ASSERT_NE(sheetA, nullptr);
    ASSERT_NE(sheetB, nullptr);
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
            RewriteWorld(dir_, "Journal=journal.txt\n" + cardB);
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

TEST_F(MasterWindow, WithoutAnOpenDialogTheLastAdaptersObjectsGoAtOnce) {
    CreateMaster();
    CNolvaroPropertySheet* sheet = FindSheet();
    ASSERT_NE(sheet, nullptr);
    RewriteWorld(dir_, "Journal=journal.txt\n");
    master_->SendMessage(WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, 0);
    EXPECT_EQ(sheet->GetWindowText(), kApplicationName);
    EXPECT_EQ(JournalCount(dir_, "CWrapNetAdapter::~CWrapNetAdapter"), 1);
}

}  // namespace
