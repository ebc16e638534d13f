// Stand-in for the second family's client manager: a small window that notes
// each start beside itself and stays as long as the scenario says.
#include <windows.h>

#include <string>

#include "Scenario.h"

namespace {

constexpr UINT_PTR kEndTimer = 1;

// The folder of the running executable, or empty when the path has no backslash. This makes the
// record land beside the program whatever the current directory is.
std::string OwnFolder() {
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    size_t slash = folder.find_last_of('\\');
    return slash == std::string::npos ? "" : folder.substr(0, slash);
}

// One line per start in CmZRV.started.txt: the show command and the command line.
void RecordStart(int showCommand) {
    std::string line = "show=" + std::to_string(showCommand) + " command line=" + GetCommandLineA() + "\r\n";
    // OPEN_ALWAYS with append access creates the record at the first start and adds a line at each
    // later start. Sharing lets a test read it while the program runs, and a file that cannot be
    // opened is silently skipped.
    HANDLE file = CreateFileA((OwnFolder() + "\\CmZRV.started.txt").c_str(), FILE_APPEND_DATA,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(file);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            // Destroying the window posts the quit message, which ends the loop in WinMain.
            if (wParam == kEndTimer) DestroyWindow(window);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    RecordStart(showCommand);
    // [ClientManager] StayMs: 0 ends at once, -1 stays until closed.
    int stayMs = oemapi::ScenarioInt("ClientManager", "StayMs", 0);
    // The start is still recorded, but no window is made.
    if (stayMs == 0) return 0;

    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = "ZarvoClientManager";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowA("ZarvoClientManager", "Zarvo Client Manager", WS_OVERLAPPEDWINDOW,
                                CW_USEDEFAULT, CW_USEDEFAULT, 320, 200, nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
    ShowWindow(window, showCommand);
    // A negative value sets no timer, so the window stays until it is closed.
    if (stayMs > 0) SetTimer(window, kEndTimer, static_cast<UINT>(stayMs), nullptr);

    MSG message;
    // Ends on WM_QUIT, for which GetMessage returns 0, and also on an error return of -1.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
