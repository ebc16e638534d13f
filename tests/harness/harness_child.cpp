// Child program of the harness tests.
//   harness_child exit N           ends with exit code N
//   harness_child version          ends with platform * 10000 + major * 100 + minor
//   harness_child window TITLE S   shows a window titled TITLE for S seconds (0: until closed)
//   harness_child restart          asks Windows for a forced restart, as the uninstaller does;
//                                  ends with 3 if Windows said no, 4 if it lets it live
#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

LRESULT CALLBACK SampleWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        RECT area;
        GetClientRect(hwnd, &area);
        DrawTextA(dc, "Zarvo Wireless: the card utility is not built yet.", -1, &area,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        EndPaint(hwnd, &paint);
        return 0;
    }
    case WM_TIMER:
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

int ShowWindowFor(HINSTANCE instance, const char* title, int seconds) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = SampleWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = "ZwHarnessSample";
    RegisterClassA(&windowClass);
    HWND hwnd = CreateWindowA("ZwHarnessSample", title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100,
                              480, 200, nullptr, nullptr, instance, nullptr);
    if (!hwnd) return 2;
    if (seconds > 0) SetTimer(hwnd, 1, static_cast<UINT>(seconds) * 1000, nullptr);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}

int VersionCode() {
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    if (!GetVersionExA(&version)) return 1;
    return static_cast<int>(version.dwPlatformId * 10000 + version.dwMajorVersion * 100 +
                            version.dwMinorVersion);
}

// Windows ends this program when it restarts; one still running long after was not ended.
int AskForRestart() {
    if (!ExitWindowsEx(EWX_REBOOT | EWX_FORCE, 0)) return 3;
    Sleep(120000);
    return 4;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    const std::string mode = __argc > 1 ? __argv[1] : "";
    if (mode == "exit" && __argc > 2) return std::atoi(__argv[2]);
    if (mode == "version") return VersionCode();
    if (mode == "restart") return AskForRestart();
    if (mode == "window" && __argc > 3) return ShowWindowFor(instance, __argv[2], std::atoi(__argv[3]));
    return 1;
}
