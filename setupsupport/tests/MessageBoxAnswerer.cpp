/*
 * A worker thread started in the constructor polls every 50 ms for a dialog window of this process
 * whose title equals the caption. For each one it records the box's text, presses OK and waits for
 * the box to close. The destructor signals the stop event and waits up to the hung-program limit
 * before closing the handles and deleting the lock. The lock guards texts_, which Watch appends to
 * and Texts copies.
 */
#include "MessageBoxAnswerer.h"

#include "TestSupport.h"

namespace oemtest {

namespace {

// Control id that GetDlgItemTextA reads the box's message from.
constexpr int kMessageBoxTextId = 0xFFFF;

struct Search {
    const std::string* caption;
    HWND found;
};

BOOL CALLBACK FindOwnBox(HWND window, LPARAM lParam) {
    auto* search = reinterpret_cast<Search*>(lParam);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char title[256] = "", className[64] = "";
    GetWindowTextA(window, title, sizeof title);
    GetClassNameA(window, className, sizeof className);
    // #32770 is the system dialog class that message boxes use, and matching the process and
    // caption keeps out other programs' windows.
    if (process == GetCurrentProcessId() && *search->caption == title && std::string(className) == "#32770") {
        search->found = window;
        // Returning FALSE ends the enumeration at the first match.
        return FALSE;
    }
    return TRUE;
}

}  // namespace

MessageBoxAnswerer::MessageBoxAnswerer(std::string caption) : caption_(std::move(caption)) {
    InitializeCriticalSection(&lock_);
    stop_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    thread_ = CreateThread(nullptr, 0, Watch, this, 0, nullptr);
}

MessageBoxAnswerer::~MessageBoxAnswerer() {
    SetEvent(stop_);
    WaitForSingleObject(thread_, zwtest::kHungProgramMs);
    CloseHandle(thread_);
    CloseHandle(stop_);
    DeleteCriticalSection(&lock_);
}

std::vector<std::string> MessageBoxAnswerer::Texts() {
    EnterCriticalSection(&lock_);
    std::vector<std::string> texts = texts_;
    LeaveCriticalSection(&lock_);
    return texts;
}

DWORD WINAPI MessageBoxAnswerer::Watch(LPVOID self) {
    auto* answerer = static_cast<MessageBoxAnswerer*>(self);
    while (WaitForSingleObject(answerer->stop_, 50) == WAIT_TIMEOUT) {
        Search search{&answerer->caption_, nullptr};
        EnumWindows(FindOwnBox, reinterpret_cast<LPARAM>(&search));
        if (!search.found) continue;
        char text[512] = "";
        GetDlgItemTextA(search.found, kMessageBoxTextId, text, sizeof text);
        EnterCriticalSection(&answerer->lock_);
        answerer->texts_.push_back(text);
        LeaveCriticalSection(&answerer->lock_);
        // The timeout keeps a box that stops responding from blocking the watcher past the
        // hung-program limit.
        SendMessageTimeoutA(search.found, WM_COMMAND, IDOK, 0, SMTO_NORMAL, zwtest::kHungProgramMs, nullptr);
        // Wait until that box is gone before looking for the next, or it would count twice.
        const DWORD answered = GetTickCount();
        while (IsWindow(search.found) && GetTickCount() - answered < zwtest::kHungProgramMs) Sleep(20);
    }
    return 0;
}

}  // namespace oemtest
