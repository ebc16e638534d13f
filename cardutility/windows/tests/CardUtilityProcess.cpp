#include "CardUtilityProcess.h"

#include <windows.h>

namespace cardtest {

// wzcRunning is written as a decimal number, so the default 0 gives "WzcRunning=0".
std::string AdapterSection(const std::string& id, const std::string& regString, const std::string& description,
                           int wzcRunning) {
    return "[Adapter:" + id + "]\nRegString=" + regString + "\nDriverDescription=" + description +
           "\nWzcRunning=" + std::to_string(wzcRunning) + "\n";
}

// Channel and Rates are the same for every network; only label, ssid, bssid and rssi vary, with
// rssi written as decimal text.
std::string NetworkSection(const std::string& label, const std::string& ssid, const std::string& bssid, int rssi) {
    return "[Network:" + label + "]\nSsid=" + ssid + "\nBssid=" + bssid + "\nChannel=6\nRssi=" + std::to_string(rssi) +
           "\nRates=82 84 8B 96\n";
}

// The file is written before the variable names it, and later RewriteWorld calls change the
// contents without touching the variable.
void UseWorld(const zwtest::TempDir& dir, const std::string& contents) {
    RewriteWorld(dir, contents);
    SetEnvironmentVariableA("TARNUAPI_WORLD", (dir / "World.ini").c_str());
}

void RewriteWorld(const zwtest::TempDir& dir, const std::string& contents) {
    // Every world begins with the same [World] section and a 50 ms scan delay; a failed write is
    // recorded as a test failure but does not stop the caller.
    EXPECT_TRUE(dir.WriteFile("World.ini", "[World]\nScanDelayMs=50\n" + contents));
}

std::string CardUtilityCommand(const std::string& switches) {
    // The path is quoted so a build folder with spaces stays one argument, and empty switches add
    // no trailing space.
    std::string command = zwtest::QuoteArgument(zwtest::ExeDirectory() + "\\TARNUCFG.exe");
    return switches.empty() ? command : command + " " + switches;
}

namespace {

// A sheet is a non-child window of the standard dialog class with a non-empty title.
bool IsSheet(HWND hwnd) {
    char className[32] = "";
    GetClassNameA(hwnd, className, sizeof className);
    char title[256] = "";
    GetWindowTextA(hwnd, title, sizeof title);
    // Its title is the application name, in the chosen language; its pages are children.
    const bool child = (GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_CHILD) != 0;
    return std::string(className) == "#32770" && title[0] != '\0' && !child;
}

struct Search {
    DWORD processId;
    std::vector<SheetWindow>* found;
};

// Windows of other processes and windows that are not sheets are skipped, and TRUE is returned
// every time so the enumeration runs to the end.
BOOL CALLBACK CollectSheet(HWND hwnd, LPARAM context) {
    auto* search = reinterpret_cast<Search*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(hwnd, &owner);
    if (owner != search->processId || !IsSheet(hwnd)) return TRUE;
    char title[256] = "";
    GetWindowTextA(hwnd, title, sizeof title);
    search->found->push_back({hwnd, title, IsWindowVisible(hwnd) != FALSE});
    return TRUE;
}

BOOL CALLBACK SearchTopLevel(HWND hwnd, LPARAM context) {
    CollectSheet(hwnd, context);
    // Sheets hidden in the tray are children of a hidden window.
    EnumChildWindows(hwnd, &CollectSheet, context);
    return TRUE;
}

}  // namespace

std::vector<SheetWindow> ListSheets(DWORD processId) {
    std::vector<SheetWindow> sheets;
    Search search{processId, &sheets};
    // The Search lives in this frame and is reached only through the LPARAM during the synchronous
    // enumeration.
    EnumWindows(&SearchTopLevel, reinterpret_cast<LPARAM>(&search));
    return sheets;
}

bool InTray(HWND sheet) {
    // A shown sheet is top-level, with the desktop as its parent; any other parent means it hangs
    // under the hidden tray window.
    return GetAncestor(sheet, GA_PARENT) != GetDesktopWindow();
}

bool WaitForSheets(DWORD processId, size_t count) {
    return zwtest::WaitUntil(
        [&] {
            const std::vector<SheetWindow> sheets = ListSheets(processId);
            if (sheets.size() != count) return false;
            // A sheet window exists before it has its title and tray icon: it answers once
            // its thread is back at its messages.
            for (const SheetWindow& sheet : sheets) {
                if (!zwtest::SendWithTimeout(sheet.hwnd, WM_NULL, 0, 0)) return false;
            }
            // The list is taken again after the messages, so a sheet created or destroyed in the
            // meantime makes the wait go on.
            return ListSheets(processId).size() == count;
        });
}

}  // namespace cardtest
