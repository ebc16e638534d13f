/*
 * Collects top-level windows as WindowInfo records, polls for a window or a condition while
 * keeping the calling thread's messages flowing, sends a message with a time limit, and blocks
 * dialog windows on the current thread. ListTopLevelWindows fills a vector through EnumWindows and
 * CollectWindow. WaitForWindow and WaitUntil rescan or recheck, then call PumpMessages between
 * tries so this thread's own windows keep being served. DialogWindowRefusal holds a CBT hook for
 * as long as the object lives.
 */
#include "TestSupport.h"

namespace zwtest {

namespace {

// EnumWindows calls this once per top-level window, with context being the vector from
// ListTopLevelWindows. Titles past 511 characters and class names past 255 are cut off. Returning
// TRUE keeps the enumeration going.
BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM context) {
    auto* windows = reinterpret_cast<std::vector<WindowInfo>*>(context);
    WindowInfo info;
    info.hwnd = hwnd;
    GetWindowThreadProcessId(hwnd, &info.processId);
    char text[512] = {};
    GetWindowTextA(hwnd, text, sizeof text);
    info.title = text;
    char className[256] = {};
    GetClassNameA(hwnd, className, sizeof className);
    info.className = className;
    info.visible = IsWindowVisible(hwnd) != FALSE;
    windows->push_back(info);
    return TRUE;
}

// Only HCBT_CREATEWND fills the class name, and only its first 15 characters; for other codes it
// stays empty, so the comparison fails and the call is passed on. Returning 1 for a window of
// class #32770 cancels its creation.
LRESULT CALLBACK RefuseDialogWindows(int code, WPARAM wParam, LPARAM lParam) {
    char className[16] = "";
    if (code == HCBT_CREATEWND) GetClassNameA(reinterpret_cast<HWND>(wParam), className, sizeof className);
    return lstrcmpA(className, "#32770") == 0 ? 1 : CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

std::vector<WindowInfo> ListTopLevelWindows(DWORD processId) {
    std::vector<WindowInfo> all;
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&all));
    // A process id of 0 means every process's windows.
    if (processId == 0) return all;
    std::vector<WindowInfo> mine;
    for (const WindowInfo& window : all) {
        if (window.processId == processId) mine.push_back(window);
    }
    return mine;
}

std::optional<WindowInfo> WaitForWindow(const std::function<bool(const WindowInfo&)>& matches,
                                        DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        for (const WindowInfo& window : ListTopLevelWindows()) {
            if (matches(window)) return window;
        }
        // Unsigned subtraction keeps the elapsed time right across a GetTickCount wrap. The check
        // comes after a scan, so a timeout of 0 still scans once.
        if (GetTickCount() - start >= timeoutMs) return std::nullopt;
        PumpMessages(50);
    }
}

std::optional<LRESULT> SendWithTimeout(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                       DWORD timeoutMs) {
    DWORD_PTR result = 0;
    // Not SMTO_ABORTIFHUNG: a program counts as hung after five seconds away from its
    // messages, which a busy machine gives a program that is merely starting.
    if (!SendMessageTimeoutA(hwnd, message, wParam, lParam, SMTO_NORMAL, timeoutMs, &result)) {
        return std::nullopt;
    }
    return static_cast<LRESULT>(result);
}

// Empties the queue, then sleeps until new input arrives or the rest of the time is up, and
// repeats. With 0 it empties the queue once and returns.
void PumpMessages(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= milliseconds) break;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - elapsed, QS_ALLINPUT);
    } while (GetTickCount() - start < milliseconds);
}

bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    while (!condition()) {
        // The condition is tested before the clock, so a condition that is already true succeeds
        // even with a timeout of 0.
        if (GetTickCount() - start > timeoutMs) return false;
        PumpMessages(20);
    }
    return true;
}

// The hook covers only the constructing thread; if installation fails, hook_ stays null and the
// destructor does nothing.
DialogWindowRefusal::DialogWindowRefusal()
    : hook_(SetWindowsHookExA(WH_CBT, &RefuseDialogWindows, nullptr, GetCurrentThreadId())) {}

DialogWindowRefusal::~DialogWindowRefusal() {
    if (hook_) UnhookWindowsHookEx(hook_);
}

}  // namespace zwtest
