// Ends with 0 when a program shows a window on the desktop, 1 when none does; wine-run
// asks it before a screenshot. The desktop's own taskbar does not count.
#include <windows.h>

#include <cstdio>

namespace {

BOOL CALLBACK CountShownWindow(HWND hwnd, LPARAM shown) {
    char className[64] = "";
    GetClassNameA(hwnd, className, sizeof className);
    if (IsWindowVisible(hwnd) && lstrcmpA(className, "Shell_TrayWnd") != 0) {
        char title[128] = "";
        GetWindowTextA(hwnd, title, sizeof title);
        std::printf("shown: \"%s\" (%s)\n", title, className);
        ++*reinterpret_cast<int*>(shown);
    }
    return TRUE;
}

}  // namespace

int main() {
    int shown = 0;
    EnumWindows(CountShownWindow, reinterpret_cast<LPARAM>(&shown));
    return shown > 0 ? 0 : 1;
}
