/*
 * Drives modal windows from a thread timer. On every tick the first visible, enabled dialog of the
 * thread is offered to the front step, and a step that reports done is removed and its window's
 * caption recorded. A WH_CALLWNDPROCRET hook, installed only by the outermost driver, records each
 * top-level dialog as it is shown, into every driver on the chain. Drivers nest through a
 * thread-local pointer, and the newest one gets the ticks. ModalWindow wraps the handle that was
 * found and reads controls or sends input to them.
 */
#include "ModalDriver.h"

#include "TestSupport.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <prsht.h>

#include <cstring>

namespace zwtest {
namespace {

// The tick period; the front step is tried at most once per tick.
const UINT kTickMs = 30;
const DWORD kUnexpectedWindowGraceMs = 2000;
const DWORD kStepWaitMs = 10000;
thread_local ModalDriver* t_driver = nullptr;

std::string TextOf(HWND hwnd) {
    char text[1024] = "";
    GetWindowTextA(hwnd, text, sizeof text);
    return text;
}

bool HasClass(HWND hwnd, const char* name) {
    char actual[64] = "";
    GetClassNameA(hwnd, actual, sizeof actual);
    return lstrcmpiA(actual, name) == 0;
}

BOOL CALLBACK KeepFirstActiveDialog(HWND hwnd, LPARAM result) {
    // Skips hidden and disabled windows, such as a dialog under its own message box, and windows
    // not of the dialog class #32770; the first match ends the enumeration.
    if (!IsWindowVisible(hwnd) || !IsWindowEnabled(hwnd) || !HasClass(hwnd, "#32770")) return TRUE;
    *reinterpret_cast<HWND*>(result) = hwnd;
    return FALSE;
}

// A dialog box or message box of its own, not a page or a control inside one.
bool IsTopLevelDialog(HWND hwnd) {
    return !(GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_CHILD) && HasClass(hwnd, "#32770");
}

// The window a person would be looking at: the topmost visible, enabled dialog of the thread.
HWND TopModalWindow() {
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), &KeepFirstActiveDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
    return TRUE;
}

std::vector<HWND> Children(HWND parent) {
    std::vector<HWND> children;
    EnumChildWindows(parent, &CollectWindow, reinterpret_cast<LPARAM>(&children));
    return children;
}

// Puts the text on the clipboard, owned by `owner`; a step that fails says which and why.
bool PutOnClipboard(HWND owner, const std::string& text) {
    if (!OpenClipboard(owner)) {
        ADD_FAILURE() << zwtest::StepFailed("OpenClipboard").message();
        return false;
    }
    bool placed = false;
    HGLOBAL memory = nullptr;
    if (!EmptyClipboard()) {
        ADD_FAILURE() << zwtest::StepFailed("EmptyClipboard").message();
    } else if (!(memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1))) {
        ADD_FAILURE() << zwtest::StepFailed("GlobalAlloc of " + std::to_string(text.size() + 1) + " bytes").message();
    } else {
        // The terminator is copied too, as CF_TEXT requires.
        std::memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
        GlobalUnlock(memory);
        // The clipboard owns the memory once it took it.
        placed = SetClipboardData(CF_TEXT, memory) != nullptr;
        if (!placed) {
            ADD_FAILURE() << zwtest::StepFailed("SetClipboardData").message();
            // Freed here only because the clipboard refused it.
            GlobalFree(memory);
        }
    }
    CloseClipboard();
    return placed;
}

}  // namespace

std::string ModalWindow::Caption() const {
    return TextOf(hwnd_);
}

bool ModalWindow::IsMessageBox() const {
    // This is the property Wnd.cpp sets on every window it binds, so a framework dialog is never
    // taken for a message box.
    if (GetPropA(hwnd_, "zwf.CWnd")) return false;  // a dialog of the framework
    for (HWND child : Children(hwnd_)) {
        // An unbound #32770 with an edit, a combo box or a list view counts as a dialog; any other
        // counts as a message box.
        if (HasClass(child, "Edit") || HasClass(child, "ComboBox") || HasClass(child, "SysListView32")) return false;
    }
    return true;
}

std::string ModalWindow::StaticTexts() const {
    std::string joined;
    for (HWND child : Children(hwnd_)) {
        // Only direct static children count, so statics inside nested child dialogs are ignored,
        // and empty ones are skipped.
        if (!HasClass(child, "Static") || GetParent(child) != hwnd_) continue;
        std::string text = TextOf(child);
        if (text.empty()) continue;
        if (!joined.empty()) joined += '\n';
        joined += text;
    }
    return joined;
}

HWND ModalWindow::Item(int id) const {
    return GetDlgItem(hwnd_, id);
}

std::string ModalWindow::GetText(int id) const {
    return TextOf(Item(id));
}

void ModalWindow::SetText(int id, const std::string& text) const {
    SetWindowTextA(Item(id), text.c_str());
}

void ModalWindow::PasteText(int id, const std::string& text) const {
    if (!PutOnClipboard(hwnd_, text)) return;
    HWND edit = Item(id);
    // Selects everything first, so the paste replaces the old text.
    SendMessageA(edit, EM_SETSEL, 0, -1);
    SendMessageA(edit, WM_PASTE, 0, 0);
}

void ModalWindow::TypeText(int id, const std::string& text) const {
    HWND edit = Item(id);
    SendMessageA(edit, EM_SETSEL, 0, -1);
    SendMessageA(edit, WM_CHAR, VK_BACK, 1);  // the selected text goes first
    // Each byte is sent as its own WM_CHAR, cast to unsigned so that bytes above 127 stay
    // positive.
    for (char c : text) SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 1);
}

int ModalWindow::GetCheck(int id) const {
    return static_cast<int>(SendMessageA(Item(id), BM_GETCHECK, 0, 0));
}

void ModalWindow::SetCheck(int id, int state) const {
    SendMessageA(Item(id), BM_SETCHECK, static_cast<WPARAM>(state), 0);
}

int ModalWindow::GetComboSelection(int id) const {
    return static_cast<int>(SendMessageA(Item(id), CB_GETCURSEL, 0, 0));
}

void ModalWindow::SelectComboItem(int id, int index) const {
    HWND combo = Item(id);
    SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // A person's choice also tells the dialog.
    PostMessageA(hwnd_, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}

bool ModalWindow::IsEnabled(int id) const {
    return IsWindowEnabled(Item(id)) != FALSE;
}

bool ModalWindow::IsVisible(int id) const {
    return IsWindowVisible(Item(id)) != FALSE;
}

bool ModalWindow::HasFocus(int id) const {
    return GetFocus() == Item(id);
}

void ModalWindow::Press(int id) const {
    // The control's handle goes in lParam, as in a real click's notification.
    PostMessageA(hwnd_, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(Item(id)));
}

ModalWindow ModalWindow::CurrentPage() const {
    return ModalWindow(PropSheet_GetCurrentPageHwnd(hwnd_));
}

void ModalWindow::SelectPage(int index) const {
    PostMessageA(hwnd_, PSM_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// Becomes the active driver and keeps the previous one to restore later. The timer is a thread
// timer with no window.
ModalDriver::ModalDriver() : outer_(t_driver) {
    t_driver = this;
    timer_ = SetTimer(nullptr, 0, kTickMs, &ModalDriver::Tick);
    // The ticks see only windows that last; the hook sees each one as it is shown.
    if (!outer_)
        showHook_ = SetWindowsHookExA(WH_CALLWNDPROCRET, &ModalDriver::RecordShown, nullptr, GetCurrentThreadId());
}

ModalDriver::~ModalDriver() {
    if (showHook_) UnhookWindowsHookEx(showHook_);
    KillTimer(nullptr, timer_);
    // Restores the outer driver only if this one is still the active driver.
    if (t_driver == this) t_driver = outer_;
}

ModalDriver& ModalDriver::Then(Step step) {
    // A plain step is done on its first call, whatever the window.
    return ThenWhenReady([step = std::move(step)](ModalWindow& window) {
        step(window);
        return true;
    });
}

ModalDriver& ModalDriver::ThenWhenReady(WaitingStep step) {
    steps_.push_back(std::move(step));
    return *this;
}

void CALLBACK ModalDriver::Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (t_driver) t_driver->OnTick();
}

LRESULT CALLBACK ModalDriver::RecordShown(int code, WPARAM wParam, LPARAM lParam) {
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    // A window that was hidden gets SWP_SHOWWINDOW however it is shown.
    if (code == HC_ACTION && call->message == WM_WINDOWPOSCHANGED &&
        (reinterpret_cast<const WINDOWPOS*>(call->lParam)->flags & SWP_SHOWWINDOW) && IsTopLevelDialog(call->hwnd)) {
        const std::string caption = TextOf(call->hwnd);
        // Every driver on the chain records the caption, because only the outermost one has the
        // hook.
        for (ModalDriver* driver = t_driver; driver; driver = driver->outer_) driver->shown_.push_back(caption);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void ModalDriver::OnTick() {
    // Ignores a tick that arrives while a step runs, e.g. from a modal loop the step entered.
    if (busy_) return;
    HWND top = TopModalWindow();
    if (!top) return;
    ModalWindow window(top);
    if (steps_.empty()) {
        // A window may end by itself; one that stays without a step is cancelled.
        if (top != waitingWindow_) {
            waitingWindow_ = top;
            waitingSince_ = GetTickCount();
        } else if (GetTickCount() - waitingSince_ > kUnexpectedWindowGraceMs) {
            ++unexpected_;
            waitingWindow_ = nullptr;
            // Posted as a Cancel click; lParam is 0 because no button handle is looked up.
            PostMessageA(top, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        }
        return;
    }
    // Run from a copy: a step may add steps, and the queue may move.
    WaitingStep step = steps_.front();
    const std::string caption = window.Caption();
    busy_ = true;
    const bool done = step(window);
    busy_ = false;
    if (done) {
        steps_.pop_front();
        // The caption was read before the step ran, because the step may close the window.
        seen_.push_back(caption);
        frontWaiting_ = false;
    } else if (!frontWaiting_) {
        frontWaiting_ = true;
        frontWaitingSince_ = GetTickCount();
    } else if (GetTickCount() - frontWaitingSince_ > kStepWaitMs) {
        // Drops every remaining step, so windows left open are cancelled by the grace rule and
        // AllStepsRun reports false.
        gaveUp_ = true;
        steps_.clear();
        frontWaiting_ = false;
    }
}

}  // namespace zwtest
