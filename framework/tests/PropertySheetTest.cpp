// Property sheets: which pages Apply, OK and Cancel reach, modal runs again,
// and a modeless sheet that hides instead of closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework.h"
#include "ModalDriver.h"
#include "TestApp.h"
#include "TestResourceIds.h"

namespace {

// Records each lifecycle callback as "<name> <event>" in a log it shares with the fixture, so
// tests can compare the exact order in which the sheet drives its pages.
class LoggingPage : public CPropertyPage {
public:
    // The log is held by reference, so the vector must outlive the page.
    LoggingPage(UINT templateId, const char* name, std::vector<std::string>& log)
        : CPropertyPage(templateId), name_(name), log_(log) {}
    std::string text;

    // The map is built on the first call and then shared by every LoggingPage.
    static const zwf::MessageMap& Handlers() {
        static const zwf::MessageMap map = zwf::MessageMap::Derived<LoggingPage, CPropertyPage>({
            zwf::OnControl(EN_CHANGE, IDC_PAGE_TEXT, &LoggingPage::OnTextChange),
        });
        return map;
    }

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    // The direction of the copy between the edit and `text` comes from dx; the tests read `text`
    // after the sheet closes to see whether the page's data was read back.
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, IDC_PAGE_TEXT, text); }
    BOOL OnInitDialog() override {
        Log("init");
        return CPropertyPage::OnInitDialog();
    }
    BOOL OnSetActive() override {
        Log("setactive");
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override {
        Log("killactive");
        return CPropertyPage::OnKillActive();
    }
    BOOL OnApply() override {
        Log("apply");
        return CPropertyPage::OnApply();
    }
    void OnReset() override { Log("reset"); }
    // Only a change made while the edit has focus marks the page modified. Text put into the edit
    // without focus, such as by data exchange during set-up, leaves Apply disabled.
    void OnTextChange() {
        if (m_hWnd && GetFocus() == ::GetDlgItem(m_hWnd, IDC_PAGE_TEXT)) SetModified(TRUE);
    }

private:
    void Log(const char* what) { log_.push_back(name_ + " " + what); }
    std::string name_;
    std::vector<std::string>& log_;
};

// `log` is declared before the pages, so it is built before them and destroyed after them, as
// their references require.
struct SheetFixture : public ::testing::Test {
    std::vector<std::string> log;
    LoggingPage one{IDD_PAGE_ONE, "one", log};
    LoggingPage two{IDD_PAGE_TWO, "two", log};
};

// One modal run: its steps are queued on a ModalDriver in order, then the result, the page log and
// the first page's text are checked.
struct SheetRun {
    const char* what;
    std::vector<std::function<void(zwtest::ModalWindow&)>> steps;
    INT_PTR expectedResult;
    std::vector<std::string> expectedLog;
    std::string expectedText;
};

// Focuses the edit before changing it so that OnTextChange counts the change and enables Apply.
void Type(zwtest::ModalWindow& sheet, const char* text) {
    zwtest::ModalWindow page = sheet.CurrentPage();
    SetFocus(GetDlgItem(page.Handle(), IDC_PAGE_TEXT));
    page.SetText(IDC_PAGE_TEXT, text);
}

// Only pages whose windows were created get callbacks. The second page is never opened in the
// first two runs, so it logs no "two apply" or "two reset".
TEST_F(SheetFixture, ApplyOkAndCancelReachOnlyPagesWithWindows) {
    CPropertySheet sheet(IDS_SHEET_CAPTION);
    sheet.AddPage(&one);
    sheet.AddPage(&two);
    // Both flags start opposite to their expected values, so the final checks fail if the step
    // that sets them never ran.
    bool applyEnabledAfterChange = false, applyEnabledAtStart = true;
    std::string caption;
    // The runs share one sheet and its pages, and their order matters. Runs two and three expect
    // "first" because run one read it back, and Cancel and the untouched edit leave it unchanged.
    const SheetRun runs[] = {
        {"Apply then OK on the first page",
         {[&](zwtest::ModalWindow& w) {
              caption = w.Caption();
              applyEnabledAtStart = w.IsEnabled(ID_APPLY_NOW);
              Type(w, "first");
              applyEnabledAfterChange = w.IsEnabled(ID_APPLY_NOW);
              w.Press(ID_APPLY_NOW);
          },
          [](zwtest::ModalWindow& w) { w.Press(IDOK); }},
         IDOK,
         // Apply activates the current page again.
         {"one init", "one setactive", "one killactive", "one apply", "one setactive", "one killactive",
          "one apply"},
         "first"},
        {"Cancel after typing: nothing is read back",
         {[](zwtest::ModalWindow& w) {
              Type(w, "discarded");
              w.Press(IDCANCEL);
          }},
         IDCANCEL,
         {"one init", "one setactive", "one reset"},
         "first"},
        {"OK after visiting the second page applies both",
         {[](zwtest::ModalWindow& w) { w.SelectPage(1); },
          [](zwtest::ModalWindow& w) { w.Press(IDOK); }},
         IDOK,
         {"one init", "one setactive", "one killactive", "two init", "two setactive", "two killactive",
          "one apply", "two apply"},
         "first"},
    };
    // One sheet object, run modally again and again.
    for (const SheetRun& run : runs) {
        // The trace names the failing run, because all three runs share these checks.
        SCOPED_TRACE(run.what);
        // Each run compares only the callbacks of its own DoModal; the pages' windows are made
        // again, so "one init" appears in every run.
        log.clear();
        zwtest::ModalDriver driver;
        for (const auto& step : run.steps) driver.Then(step);
        EXPECT_EQ(sheet.DoModal(), run.expectedResult);
        EXPECT_EQ(log, run.expectedLog);
        EXPECT_EQ(one.text, run.expectedText);
        // After DoModal both the sheet's and the page's handles must be gone, so the next run on
        // the same objects starts without windows.
        EXPECT_EQ(sheet.m_hWnd, nullptr);
        EXPECT_EQ(one.m_hWnd, nullptr);
        // The driver must have met no window outside its queued steps.
        EXPECT_EQ(driver.UnexpectedWindows(), 0);
    }
    // Checked after the loop, because the first run's step filled these through captured
    // references.
    EXPECT_EQ(caption, "Test sheet");
    EXPECT_FALSE(applyEnabledAtStart);
    EXPECT_TRUE(applyEnabledAfterChange);
}

// The flag is set in m_psh before DoModal; applyShown starts true so the check fails if the step
// never ran.
TEST_F(SheetFixture, NoApplyNowFlagRemovesTheApplyButton) {
    CPropertySheet sheet("Plain sheet");
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&one);
    bool applyShown = true;
    zwtest::ModalDriver driver;
    driver.Then([&](zwtest::ModalWindow& w) {
        applyShown = w.IsVisible(ID_APPLY_NOW);
        w.Press(IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_FALSE(applyShown);
}

// The card utility's sheet: OK, Cancel and the close box only hide it.
class HidingSheet : public CPropertySheet {
public:
    using CPropertySheet::CPropertySheet;
    // Counts calls to Hide; the tests wait on this counter, since posted closings are handled
    // later by the pump.
    int hides = 0;
    // OK, Cancel and WM_CLOSE all go to Hide, so none of them ends the sheet.
    static const zwf::MessageMap& Handlers() {
        static const zwf::MessageMap map = zwf::MessageMap::Derived<HidingSheet, CPropertySheet>({
            zwf::OnCommand(IDOK, &HidingSheet::Hide),
            zwf::OnCommand(IDCANCEL, &HidingSheet::Hide),
            zwf::OnMessage(WM_CLOSE, &HidingSheet::OnClose),
        });
        return map;
    }

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    // Returning true keeps OK and Cancel visible on a modeless sheet; the plain sheet tested below
    // hides them.
    bool KeepsModalButtons() const override { return true; }
    void Hide() {
        ++hides;
        ShowWindow(SW_HIDE);
    }
    // Returning 0 here, without passing the message on, keeps the close box from destroying the
    // sheet; the test checks IsWindow afterwards.
    LRESULT OnClose(WPARAM, LPARAM) {
        Hide();
        return 0;
    }
};

// Create makes the sheet modeless, so closings arrive through posted messages and PumpUntil
// instead of a modal loop.
TEST_F(SheetFixture, ModelessSheetCanHideInsteadOfClosing) {
    HidingSheet sheet("Hiding sheet");
    sheet.AddPage(&one);
    sheet.AddPage(&two);
    ASSERT_TRUE(sheet.Create());
    ASSERT_TRUE(sheet.IsWindowVisible());
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(sheet.m_hWnd, IDOK)));
    EXPECT_EQ(sheet.GetActivePage(), &one);
    ASSERT_TRUE(sheet.GetTabControl()->IsWindow());
    EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 2);

    // The close box is sent as WM_SYSCOMMAND with SC_CLOSE, which default window handling turns
    // into WM_CLOSE and so into OnClose.
    struct Closing {
        const char* what;
        UINT message;
        WPARAM wParam;
    };
    const Closing closings[] = {
        {"OK", WM_COMMAND, IDOK},
        {"Cancel", WM_COMMAND, IDCANCEL},
        {"close box", WM_SYSCOMMAND, SC_CLOSE},
    };
    for (const Closing& c : closings) {
        SCOPED_TRACE(c.what);
        int before = sheet.hides;
        // The sheet is shown again each round, so the hidden state after the pump shows that this
        // closing hid it.
        sheet.ShowWindow(SW_SHOW);
        sheet.PostMessage(c.message, c.wParam);
        EXPECT_TRUE(frameworktest::PumpUntil([&] { return sheet.hides > before; }));
        EXPECT_TRUE(sheet.IsWindow());
        EXPECT_FALSE(sheet.IsWindowVisible());
        // Each closing must hide the sheet exactly once.
        EXPECT_EQ(sheet.hides, before + 1);
    }
    EXPECT_EQ(std::count(log.begin(), log.end(), "one apply"), 0) << "hiding applies no page";

    // Escape in a page's edit reaches the sheet through the framework's key routing.
    sheet.ShowWindow(SW_SHOW);
    // Activating the second page creates its window, which the next lines use.
    ASSERT_TRUE(sheet.SetActivePage(&two));
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    HWND edit = GetDlgItem(two.m_hWnd, IDC_PAGE_TEXT);
    SetFocus(edit);
    int before = sheet.hides;
    PostMessageA(edit, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(frameworktest::PumpUntil([&] { return sheet.hides > before; }));

    // Ending the modeless sheet destroys it together with its page windows and clears both
    // handles.
    sheet.EndDialog(IDCANCEL);
    EXPECT_EQ(sheet.m_hWnd, nullptr);
    EXPECT_EQ(two.m_hWnd, nullptr);
}

// Without interception, Cancel destroys the modeless sheet, and the page's last callback is reset.
TEST_F(SheetFixture, ModelessSheetWithoutInterceptionClosesOnCancel) {
    CPropertySheet sheet("Closing sheet");
    sheet.AddPage(&one);
    ASSERT_TRUE(sheet.Create());
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(sheet.m_hWnd, IDOK))) << "a modeless sheet hides its buttons";
    // The handle is kept because sheet.m_hWnd is cleared when the window is destroyed.
    HWND hwnd = sheet.m_hWnd;
    PostMessageA(hwnd, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(frameworktest::PumpUntil([&] { return !IsWindow(hwnd); }));
    EXPECT_EQ(sheet.m_hWnd, nullptr);
    EXPECT_EQ(log.back(), "one reset");
}

// The refusal lasts only for the inner block; within it, creation fails, and Create must report
// FALSE without leaving a handle.
TEST_F(SheetFixture, ASheetTheSystemCouldNotMakeIsNotCreated) {
    CPropertySheet sheet("Refused sheet");
    sheet.AddPage(&one);
    BOOL created = TRUE;
    {
        zwtest::DialogWindowRefusal refusal;
        created = sheet.Create();
    }
    EXPECT_FALSE(created);
    EXPECT_EQ(sheet.m_hWnd, nullptr);
}

// The first page is removed before any window exists, so it gets no tab, no window and no
// callbacks.
TEST_F(SheetFixture, RemovedPageIsNeitherShownNorApplied) {
    CPropertySheet sheet("Shrinking sheet");
    sheet.AddPage(&one);
    sheet.AddPage(&two);
    sheet.RemovePage(&one);
    int tabs = 0;
    zwtest::ModalDriver driver;
    driver.Then([&](zwtest::ModalWindow& w) {
        tabs = TabCtrl_GetItemCount(PropSheet_GetTabControl(w.Handle()));
        w.Press(IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(tabs, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"two init", "two setactive", "two killactive", "two apply"}));
}

}  // namespace
