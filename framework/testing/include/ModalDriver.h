// In-process test support: drives the modal dialogs, property sheets and message
// boxes that the code under test opens on this thread, one step per window shown.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace zwtest {

// The modal window a step works on, and the controls inside it.
class ModalWindow {
public:
    explicit ModalWindow(HWND hwnd) : hwnd_(hwnd) {}

    HWND Handle() const { return hwnd_; }
    std::string Caption() const;
    bool IsMessageBox() const;
    // The texts of the static controls, joined by newlines (a message box's message).
    std::string StaticTexts() const;

    std::string GetText(int id) const;
    // Sets the text directly, past any limit the edit has.
    void SetText(int id, const std::string& text) const;
    // Replace the edit's whole text the way a person does: select all, then paste the
    // text from the clipboard, or type it character by character. Either stops at the
    // edit's limit, as a person's entry does.
    void PasteText(int id, const std::string& text) const;
    void TypeText(int id, const std::string& text) const;
    int GetCheck(int id) const;
    void SetCheck(int id, int state) const;
    int GetComboSelection(int id) const;
    void SelectComboItem(int id, int index) const;
    bool IsEnabled(int id) const;
    bool IsVisible(int id) const;
    bool HasFocus(int id) const;

    // Clicks a button: posted, so the click runs after the step, in the window's own loop.
    void Press(int id) const;

    // Property sheets: the current page and switching pages (posted as well).
    ModalWindow CurrentPage() const;
    void SelectPage(int index) const;

private:
    HWND Item(int id) const;
    HWND hwnd_;
};

// While it lives, each modal window of this thread shown gets the next step, one
// step per window shown (a window that stays after a step gets the next step too).
// A window left with no step for two seconds is cancelled and counted, so that no
// test hangs. Every dialog and message box that appears meanwhile is recorded, also
// one gone before any step could see it.
class ModalDriver {
public:
    using Step = std::function<void(ModalWindow&)>;
    // Given the topmost window on each tick until it returns true: a step that must
    // wait for its own window (one slow to appear, or not ready yet) returns false
    // for any other. One still waiting after ten seconds is given up with the steps
    // after it, so the windows left are cancelled and the test ends.
    using WaitingStep = std::function<bool(ModalWindow&)>;

    // The newest driver of the thread is the active one.
    ModalDriver();
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;
    ~ModalDriver();

    ModalDriver& Then(Step step);
    ModalDriver& ThenWhenReady(WaitingStep step);
    bool AllStepsRun() const { return steps_.empty() && !gaveUp_; }
    int UnexpectedWindows() const { return unexpected_; }
    // The captions of the windows in the order the steps saw them (message boxes included).
    const std::vector<std::string>& Seen() const { return seen_; }
    // The captions of the thread's dialogs and message boxes, each time one appeared
    // while this driver lived, in order, however briefly it stayed.
    const std::vector<std::string>& Shown() const { return shown_; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    static LRESULT CALLBACK RecordShown(int code, WPARAM wParam, LPARAM lParam);
    void OnTick();

    std::deque<WaitingStep> steps_;
    std::vector<std::string> seen_;
    std::vector<std::string> shown_;
    int unexpected_ = 0;
    bool gaveUp_ = false;
    bool frontWaiting_ = false;  // the first step declined a window, since frontWaitingSince_
    DWORD frontWaitingSince_ = 0;
    bool busy_ = false;
    HWND waitingWindow_ = nullptr;
    DWORD waitingSince_ = 0;
    UINT_PTR timer_ = 0;
    HHOOK showHook_ = nullptr;  // the outermost driver's; it records for the inner ones too
    ModalDriver* outer_;  // a driver of an enclosing scope, active again after this one
};

}  // namespace zwtest
