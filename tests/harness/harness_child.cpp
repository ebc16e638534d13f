// Child program of the harness tests.
//   harness_child exit N           ends with exit code N
//   harness_child version          ends with platform * 10000 + major * 100 + minor
//   harness_child window TITLE S   shows a window titled TITLE for S seconds (0: until closed)
//   harness_child keys             writes and reads back the keys the tests write for the
//                                  Windows version it sees; ends with the Windows error of
//                                  the first that fails, 0 when all do
//   harness_child restart          asks Windows for a forced restart, as the uninstaller does;
//                                  ends with 3 if Windows said no, 4 if it lets it live
#include <windows.h>

#include <cstdlib>
#include <cstring>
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

// The network adapters' class key of the family the program sees.
const char* AdapterClassKey() {
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    GetVersionExA(&version);
    if (version.dwPlatformId != VER_PLATFORM_WIN32_NT) return "System\\CurrentControlSet\\Services\\Class\\Net";
    if (version.dwMajorVersion == 4) return "Software\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards";
    return "System\\CurrentControlSet\\Control\\Class\\{4D36E972-E325-11CE-BFC1-08002BE10318}";
}

LONG WriteAndReadBack(HKEY root, const std::string& path, const char* name, const char* value) {
    HKEY key = nullptr;
    LONG status = RegCreateKeyExA(root, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE | KEY_QUERY_VALUE,
                                  nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS) return status;
    status = RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                            static_cast<DWORD>(std::strlen(value) + 1));
    char read[256] = "";
    DWORD size = sizeof read;
    if (status == ERROR_SUCCESS) {
        status = RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(read), &size);
    }
    RegCloseKey(key);
    if (status == ERROR_SUCCESS && std::strcmp(read, value) != 0) status = ERROR_INVALID_DATA;
    return status;
}

int WriteTheTestsKeys() {
    const struct {
        HKEY root;
        std::string path;
    } keys[] = {
        {HKEY_LOCAL_MACHINE, std::string(AdapterClassKey()) + "\\ZW01"},
        {HKEY_LOCAL_MACHINE, "Software\\Zarvo Inc.\\Zarvo Wireless Client"},
        {HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce"},
        {HKEY_CURRENT_USER, "Software\\Zarvo Wireless\\Zarvo Wireless Client Card Utility"},
    };
    for (const auto& key : keys) {
        const LONG status = WriteAndReadBack(key.root, key.path, "ZwHarness", "written");
        if (status != ERROR_SUCCESS) return static_cast<int>(status);
    }
    return 0;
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
    if (mode == "keys") return WriteTheTestsKeys();
    if (mode == "restart") return AskForRestart();
    if (mode == "window" && __argc > 3) return ShowWindowFor(instance, __argv[2], std::atoi(__argv[3]));
    return 1;
}
