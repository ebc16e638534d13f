// Modal dialogs: their end codes, and nested modal loops that keep delivering
// the thread's timers and posted messages.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Framework.h"
#include "ModalDriver.h"
#include "TestApp.h"
#include "TestResourceIds.h"

namespace {

// Its high word is nonzero, so the modal loop must hand the whole id to the timer handler.
const UINT_PTR kPollTimer = 0xBABE0022;
// An id in the WM_APP range, posted to the listener while a modal loop runs.
const UINT kPostedMessage = WM_APP + 16;

class PlainDialog : public CDialog {
public:
    explicit PlainDialog(CWnd* parent = nullptr) : CDialog(IDD_PLAIN, parent) {}
    // By default IDC_OTHER ends the dialog with 7; tests replace this to open nested dialogs or to
    // post a quit.
    std::function<void(PlainDialog&)> onOther = [](PlainDialog& d) { d.EndDialog(7); };

    static const zwf::MessageMap& Handlers() {
        static const zwf::MessageMap map = zwf::MessageMap::Derived<PlainDialog, CDialog>({
            zwf::OnCommand(IDC_OTHER, &PlainDialog::OnOther),
        });
        return map;
    }

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    void OnOther() { onOther(*this); }
};

struct EndCase {
    const char* what;
    std::function<void(zwtest::ModalWindow&)> action;
    INT_PTR expected;
};

TEST(ModalDialog, EndsWithTheCodeOfHowItWasClosed) {
    // The close box and Escape both end a dialog the same way Cancel does, with IDCANCEL.
    const EndCase cases[] = {
        {"OK", [](zwtest::ModalWindow& w) { w.Press(IDOK); }, IDOK},
        {"Cancel", [](zwtest::ModalWindow& w) { w.Press(IDCANCEL); }, IDCANCEL},
        {"EndDialog with its own code", [](zwtest::ModalWindow& w) { w.Press(IDC_OTHER); }, 7},
        {"close box", [](zwtest::ModalWindow& w) { PostMessageA(w.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL},
        {"Escape key", [](zwtest::ModalWindow& w) {
             HWND focus = GetFocus();
             // Key messages go to the focused control, so Escape is posted there when one has the
             // focus, and to the dialog otherwise.
             PostMessageA(focus ? focus : w.Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
         }, IDCANCEL},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.what);
        PlainDialog dialog;
        zwtest::ModalDriver driver;
        driver.Then(c.action);
        EXPECT_EQ(dialog.DoModal(), c.expected);
        // Once DoModal returns, the object no longer holds a window handle.
        EXPECT_EQ(dialog.m_hWnd, nullptr);
        EXPECT_EQ(driver.UnexpectedWindows(), 0);
    }
}

// Opened from a control, a modal dialog disables the control's top-level window.
TEST(ModalDialog, ChildParentDisablesItsTopLevelWindow) {
    PlainDialog outer;
    outer.onOther = [](PlainDialog& self) {
        // The parent is the button, a child control, not the outer dialog itself; inner's result
        // becomes outer's end code, so Cancel on inner gives IDCANCEL.
        PlainDialog inner(self.GetDlgItem(IDC_OTHER));
        self.EndDialog(static_cast<int>(inner.DoModal()));
    };
    HWND outerWindow = nullptr, innerOwner = nullptr;
    bool outerEnabledMeanwhile = true, buttonEnabledMeanwhile = false;
    zwtest::ModalDriver driver;
    driver.Then([&](zwtest::ModalWindow& w) {
              outerWindow = w.Handle();
              w.Press(IDC_OTHER);
          })
        .Then([&](zwtest::ModalWindow& w) {
            // The test expects the owner to be the outer dialog, the button's top-level window.
            innerOwner = ::GetWindow(w.Handle(), GW_OWNER);
            outerEnabledMeanwhile = ::IsWindowEnabled(outerWindow) != FALSE;
            // Only the top-level window is disabled; the button under it stays enabled.
            buttonEnabledMeanwhile = ::IsWindowEnabled(::GetDlgItem(outerWindow, IDC_OTHER)) != FALSE;
            w.Press(IDCANCEL);
        });

    EXPECT_EQ(outer.DoModal(), IDCANCEL);
    EXPECT_EQ(innerOwner, outerWindow);
    EXPECT_FALSE(outerEnabledMeanwhile);
    EXPECT_TRUE(buttonEnabledMeanwhile);
    EXPECT_EQ(driver.UnexpectedWindows(), 0);
}

// A hidden window outside the dialogs, like the card utility's main window.
class Listener : public CFrameWnd {
public:
    int posted = 0;
    // WM_DEVICECHANGE, counted apart from the private message, so both kinds of posted message are
    // checked.
    int deviceChanges = 0;
    static const zwf::MessageMap& Handlers() {
        static const zwf::MessageMap map = zwf::MessageMap::Derived<Listener, CFrameWnd>({
            zwf::OnMessage(kPostedMessage, &Listener::OnPosted),
            zwf::OnMessage(WM_DEVICECHANGE, &Listener::OnDeviceChange),
        });
        return map;
    }

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    LRESULT OnPosted(WPARAM, LPARAM) {
        ++posted;
        return 0;
    }
    LRESULT OnDeviceChange(WPARAM, LPARAM) {
        ++deviceChanges;
        return TRUE;
    }
};

// Ends itself from its timer once the listener got what was posted to it.
class SelfEndingDialog : public CDialog {
public:
    SelfEndingDialog(CWnd* parent, Listener& listener) : CDialog(IDD_PLAIN, parent), listener_(listener) {}
    bool ownerDisabledMeanwhile = false;
    int ticks = 0;

    static const zwf::MessageMap& Handlers() {
        static const zwf::MessageMap map = zwf::MessageMap::Derived<SelfEndingDialog, CDialog>({
            zwf::OnTimer(&SelfEndingDialog::OnTimer),
        });
        return map;
    }

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    BOOL OnInitDialog() override {
        // A 20 ms timer and two posted messages start before the dialog's loop runs, so only the
        // nested modal loop can deliver them.
        SetTimer(kPollTimer, 20);
        listener_.PostMessage(kPostedMessage);
        listener_.PostMessage(WM_DEVICECHANGE, 7);
        return CDialog::OnInitDialog();
    }
    void OnTimer(UINT_PTR id) {
        if (id != kPollTimer) return;
        ++ticks;
        // Overwritten on every tick, so the value kept is the one from the last tick.
        ownerDisabledMeanwhile = m_pParentWnd && !::IsWindowEnabled(m_pParentWnd->m_hWnd);
        if (listener_.posted && listener_.deviceChanges) {
            // The timer is killed before ending the dialog, so no further tick reaches it.
            KillTimer(kPollTimer);
            EndDialog(42);
        }
    }

private:
    Listener& listener_;
};

TEST(ModalDialog, NestedLoopDeliversTimersAndPostedMessages) {
    Listener listener;
    ASSERT_TRUE(listener.Create(nullptr, "", WS_POPUP, RECT{0, 0, 0, 0}));
    PlainDialog outer;
    INT_PTR innerResult = 0;
    bool ownerDisabled = false, ownerEnabledAfter = false;
    int ticks = 0;
    outer.onOther = [&](PlainDialog& self) {
        SelfEndingDialog inner(&self, listener);
        innerResult = inner.DoModal();
        ownerDisabled = inner.ownerDisabledMeanwhile;
        ticks = inner.ticks;
        ownerEnabledAfter = self.IsWindowEnabled() != FALSE;
        // Inner ends with 42, so outer ends with 42 + 1 = 43, which shows inner's code got
        // through.
        self.EndDialog(static_cast<int>(innerResult) + 1);
    };
    zwtest::ModalDriver driver;
    driver.Then([](zwtest::ModalWindow& w) { w.Press(IDC_OTHER); });

    EXPECT_EQ(outer.DoModal(), 43);
    EXPECT_EQ(innerResult, 42);
    EXPECT_EQ(listener.posted, 1);
    EXPECT_EQ(listener.deviceChanges, 1);
    EXPECT_GE(ticks, 1);
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(ownerEnabledAfter);
    EXPECT_EQ(driver.UnexpectedWindows(), 0);
}

TEST(ModalDialog, QuitMessageEndsEveryNestedLoopAndStaysQueued) {
    PlainDialog outer;
    INT_PTR innerResult = 0;
    outer.onOther = [&](PlainDialog& self) {
        PlainDialog inner(&self);
        // The quit is posted from inside the innermost loop; both DoModal calls are expected to
        // return -1.
        inner.onOther = [](PlainDialog&) { PostQuitMessage(3); };
        innerResult = inner.DoModal();
    };
    zwtest::ModalDriver driver;
    driver.Then([](zwtest::ModalWindow& w) { w.Press(IDC_OTHER); })
        .Then([](zwtest::ModalWindow& w) { w.Press(IDC_OTHER); });

    EXPECT_EQ(outer.DoModal(), -1);
    EXPECT_EQ(innerResult, -1);
    MSG msg;
    // WM_QUIT is still queued with exit code 3 after both loops end; removing it here keeps it
    // from stopping later tests.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 3u);
}

// A step waiting for a box slow to come is not used up by the dialog below it; one
// whose window never comes is given up, and the dialog left is cancelled.
TEST(ModalDialog, WaitingStepPassesOverOtherWindowsUntilItsOwnOrItsDeadline) {
    struct Case {
        const char* what;
        bool boxComes;
        INT_PTR expected;
    };
    const Case cases[] = {{"box comes late", true, 7}, {"box never comes", false, IDCANCEL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlainDialog dialog;
        dialog.onOther = [](PlainDialog& d) {
            AfxMessageBox(IDS_GREETING, MB_OK);
            d.EndDialog(7);
        };
        int declined = 0;
        zwtest::ModalDriver driver;
        // Returning false declines a window and keeps the step waiting; on the third decline the
        // dialog is told to open its message box, if this case has one, and the step is used up
        // only on that box.
        driver.ThenWhenReady([&](zwtest::ModalWindow& w) {
            if (!w.IsMessageBox()) {
                if (++declined == 3 && c.boxComes) w.Press(IDC_OTHER);
                return false;
            }
            w.Press(IDOK);
            return true;
        });
        EXPECT_EQ(dialog.DoModal(), c.expected);
        // The dialog is declined at least three times; without a box, the step keeps waiting until
        // its deadline.
        EXPECT_GE(declined, 3);
        EXPECT_EQ(driver.AllStepsRun(), c.boxComes);
        // Without a box the step never runs, and the dialog left open is cancelled and counted as
        // one unexpected window.
        EXPECT_EQ(driver.UnexpectedWindows(), c.boxComes ? 0 : 1);
        // With a box, Seen has one entry; declined windows are not counted in it.
        EXPECT_EQ(driver.Seen().size(), c.boxComes ? 1u : 0u);
    }
}

// Ends in its own loop before any tick of the driver, unseen by its steps.
class GoneAtOnceDialog : public CDialog {
public:
    explicit GoneAtOnceDialog(CWnd* parent) : CDialog(IDD_EXCHANGE, parent) {}

protected:
    // Posts IDOK to itself, so the dialog closes as soon as its loop starts, before any step can
    // act on it.
    BOOL OnInitDialog() override {
        PostMessage(WM_COMMAND, IDOK);
        return CDialog::OnInitDialog();
    }
};

// A window too brief for any step is recorded, by an enclosing driver too.
TEST(ModalDialog, DriverRecordsEveryWindowShownHoweverBriefly) {
    PlainDialog outer;
    std::vector<std::string> shownInside;
    outer.onOther = [&](PlainDialog& self) {
        // A driver created inside the handler records only what is shown while it exists.
        zwtest::ModalDriver inner;
        // Two brief dialogs, each ended by its own posted IDOK.
        for (int run = 0; run < 2; ++run) GoneAtOnceDialog(&self).DoModal();
        shownInside = inner.Shown();
        self.EndDialog(IDOK);
    };
    zwtest::ModalDriver driver;
    driver.Then([](zwtest::ModalWindow& w) { w.Press(IDC_OTHER); });

    EXPECT_EQ(outer.DoModal(), IDOK);
    // Steps ran only on the plain dialog, so Seen holds just it, while Shown also lists both brief
    // dialogs, in the order they appeared.
    EXPECT_EQ(driver.Seen(), std::vector<std::string>{"Plain dialog"});
    EXPECT_EQ(driver.Shown(), (std::vector<std::string>{"Plain dialog", "Exchange", "Exchange"}));
    EXPECT_EQ(shownInside, (std::vector<std::string>{"Exchange", "Exchange"}));
    EXPECT_EQ(driver.UnexpectedWindows(), 0);
}

TEST(ModalDialog, MessageBoxHasTheApplicationNameAsCaption) {
    zwtest::ModalDriver driver;
    std::string caption, text;
    driver.Then([&](zwtest::ModalWindow& w) {
        caption = w.Caption();
        text = w.StaticTexts();
        w.Press(IDNO);
    });
    // The string resource becomes the box text, the caption is the application name, and the
    // pressed No comes back as IDNO.
    EXPECT_EQ(AfxMessageBox(IDS_GREETING, MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(caption, frameworktest::kAppName);
    EXPECT_EQ(text, "Hello");
}

}  // namespace

namespace {

// Like the uninstaller's round buttons: owner-drawn once bound, painted by the wrapper.
class OwnerDrawnButton : public CButton {
public:
    int drawn = 0;
    bool subclassed = false;

protected:
    // Runs when DDX_Control binds the button; switching it to owner-draw and invalidating makes
    // its next paint go through DrawItem.
    void PreSubclassWindow() override {
        subclassed = true;
        SetButtonStyle(BS_OWNERDRAW, FALSE);
        Invalidate();
    }
    void DrawItem(DRAWITEMSTRUCT* item) override {
        ++drawn;
        // Fills the whole item rectangle in black.
        FillRect(item->hDC, &item->rcItem, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
};

class OwnerDrawDialog : public CDialog {
public:
    OwnerDrawDialog() : CDialog(IDD_PLAIN) {}
    OwnerDrawnButton button;

protected:
    // Binds the existing IDC_OTHER button to the owner-drawn wrapper during the init exchange.
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_OTHER, button); }
};

TEST(ModalDialog, BoundButtonDrawsItselfThroughItsParent) {
    OwnerDrawDialog dialog;
    zwtest::ModalDriver driver;
    int drawnWhileOpen = 0;
    driver.Then([&](zwtest::ModalWindow& w) {
        // UpdateWindow paints what is pending right away, so DrawItem has run before the count is
        // read.
        UpdateWindow(w.Handle());
        drawnWhileOpen = dialog.button.drawn;
        w.Press(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(dialog.button.subclassed);
    EXPECT_GE(drawnWhileOpen, 1);
}

}  // namespace

namespace {

TEST(ModalDialog, DestroyedFromOutsideEndsItsLoop) {
    PlainDialog dialog;
    zwtest::ModalDriver driver;
    // Destroying the window from outside ends the modal loop; DoModal returns -1 and the handle is
    // cleared.
    driver.Then([](zwtest::ModalWindow& w) { DestroyWindow(w.Handle()); });
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

}  // namespace
