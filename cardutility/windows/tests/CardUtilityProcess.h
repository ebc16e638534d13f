// Runs TARNUCFG.exe from the build folder on a world file of the test's own, and
// looks at its sheets from outside.
#pragma once

#include <TestSupport.h>

#include <string>
#include <vector>

namespace cardtest {

constexpr char kSettingsKey[] = "Software\\Zarvo Wireless\\Zarvo Wireless Client Card Utility";
constexpr char kApplicationName[] = "Zarvo Wireless Client Card Utility";

// The default world's adapter, and a second one for the device-change tests.
std::string AdapterSection(const std::string& id, const std::string& regString, const std::string& description,
                           int wzcRunning = 0);
std::string NetworkSection(const std::string& label, const std::string& ssid, const std::string& bssid, int rssi);

// Points the vendor stand-in (of this process and of the programs it starts) at a world.
void UseWorld(const zwtest::TempDir& dir, const std::string& contents);
void RewriteWorld(const zwtest::TempDir& dir, const std::string& contents);

std::string CardUtilityCommand(const std::string& switches = "");

struct SheetWindow {
    HWND hwnd;
    std::string title;
    bool visible;
};
// The main property sheets of a process, shown or hidden in the tray.
std::vector<SheetWindow> ListSheets(DWORD processId);
// Whether the sheet is hidden in the tray (kept as the child of a hidden window).
bool InTray(HWND sheet);
// Waits until the process has `count` sheets, each back at its messages.
bool WaitForSheets(DWORD processId, size_t count);

}  // namespace cardtest
