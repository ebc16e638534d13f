#include "ClosingWindows.h"

#include <algorithm>
#include <cstring>

namespace {

// Top-level windows whose close began, until they are destroyed. The card utility's
// windows all live on one thread.
std::vector<HWND> g_closing;
// Watches the creation of boxes and the end of closing windows while any is closing.
HHOOK g_hook = nullptr;

// The window itself unless it is a child. Not GetAncestor's root: a sheet hidden in
// the tray has a parent of its own that is no one's to close.
HWND TopLevelOf(HWND window) {
    while (window && (GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD)) window = GetParent(window);
    return window;
}

bool IsOwnedBy(HWND window, HWND owner) {
    for (HWND above = GetWindow(window, GW_OWNER); above; above = GetWindow(above, GW_OWNER)) {
        if (above == owner) return true;
    }
    return false;
}

// The window or one it is owned by, directly or not, is closing.
bool IsOverClosing(HWND window) {
    for (HWND w = window; w; w = GetWindow(w, GW_OWNER)) {
        if (std::find(g_closing.begin(), g_closing.end(), w) != g_closing.end()) return true;
    }
    return false;
}

// A top-level dialog box that is not one of the framework's: a message box or a
// common dialog.
bool IsBox(HWND window, DWORD style) {
    char className[16] = {};
    GetClassNameA(window, className, sizeof className);
    return !(style & WS_CHILD) && std::strcmp(className, "#32770") == 0 && !CWnd::FromHandlePermanent(window);
}

struct WindowSearch {
    HWND owner;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectWindowOver(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<WindowSearch*>(data);
    if (IsOwnedBy(window, search->owner)) search->found.push_back(window);
    return TRUE;
}

int OwnerDepth(HWND window) {
    int depth = 0;
    for (HWND w = GetWindow(window, GW_OWNER); w; w = GetWindow(w, GW_OWNER)) ++depth;
    return depth;
}

void Answer(HWND box) {
    for (int button : {IDCANCEL, IDNO, IDOK}) {
        if (HWND control = GetDlgItem(box, button)) {
            PostMessageA(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(control));
            return;
        }
    }
}

void AnswerBoxesOverClosingWindows() {
    std::vector<HWND> boxes;
    for (HWND closing : g_closing) {
        for (HWND window : WindowsOver(closing)) {
            if (IsBox(window, static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE))) &&
                std::find(boxes.begin(), boxes.end(), window) == boxes.end())
                boxes.push_back(window);
        }
    }
    // A box over another box first: the one below cannot end while it is up.
    std::stable_sort(boxes.begin(), boxes.end(), [](HWND a, HWND b) { return OwnerDepth(a) > OwnerDepth(b); });
    for (HWND box : boxes) Answer(box);
}

LRESULT CALLBACK WatchBoxes(int code, WPARAM wParam, LPARAM lParam) {
    const HWND window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTA* create = reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs;
        // Refused: MessageBox and the file dialogs then return as if cancelled.
        if (create->hwndParent && IsBox(window, static_cast<DWORD>(create->style)) &&
            IsOverClosing(TopLevelOf(create->hwndParent)))
            return 1;
    } else if (code == HCBT_DESTROYWND) {
        std::erase(g_closing, window);
    }
    const LRESULT result = CallNextHookEx(nullptr, code, wParam, lParam);
    if (g_closing.empty() && g_hook) {
        UnhookWindowsHookEx(g_hook);
        g_hook = nullptr;
    }
    return result;
}

}  // namespace

void BeginClosing(CWnd& window) {
    const HWND root = TopLevelOf(window.m_hWnd);
    if (!root) return;
    // Ended while no hook watched (it could not be set): their handles may be reused.
    std::erase_if(g_closing, [](HWND closing) { return !IsWindow(closing); });
    if (std::find(g_closing.begin(), g_closing.end(), root) == g_closing.end()) g_closing.push_back(root);
    if (!g_hook) g_hook = SetWindowsHookExA(WH_CBT, &WatchBoxes, nullptr, GetCurrentThreadId());
    AnswerBoxesOverClosingWindows();
}

bool IsClosing(const CWnd& window) {
    const HWND root = TopLevelOf(window.m_hWnd);
    return root && IsOverClosing(root);
}

std::vector<HWND> WindowsOver(HWND owner) {
    WindowSearch search{owner, {}};
    EnumThreadWindows(GetCurrentThreadId(), &CollectWindowOver, reinterpret_cast<LPARAM>(&search));
    return search.found;
}
