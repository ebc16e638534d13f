// Runs ZarvoUninstall.exe in a start folder of the test's own and reads its windows
// from outside, as a user sees them.
#pragma once

#include <TestSupport.h>

#include <windows.h>

#include <string>

namespace uninstallertest {

class UninstallerProcess {
public:
    // Pins the program's Windows version and starts it with `startFolder` as its
    // current directory; fails with the step and the Windows error.
    ::testing::AssertionResult Start(const std::string& startFolder, const std::string& windowsVersion = "winxp");

    // The program's visible dialog that holds a control with this id (a page), or
    // the visible message box; null when none shows within the time.
    HWND WaitForPage(int controlId, DWORD timeoutMs = zwtest::kHungProgramMs);
    HWND WaitForMessageBox(DWORD timeoutMs = zwtest::kHungProgramMs);

    // Ends the program within the time; its exit code.
    bool WaitForExit(DWORD timeoutMs = zwtest::kHungProgramMs, DWORD* exitCode = nullptr) {
        return process_.Wait(timeoutMs, exitCode);
    }

private:
    HWND WaitForDialog(const std::function<bool(HWND)>& matches, DWORD timeoutMs);
    zwtest::ChildProcess process_;
};

// A window's text read through WM_GETTEXT, so it works across processes.
std::string WindowText(HWND hwnd);
std::string ControlText(HWND dialog, int controlId);
// Clicks a button of a dialog of another process.
void PressButton(HWND dialog, int controlId);
// The texts of a message box's static controls, joined by line feeds.
std::string MessageBoxText(HWND box);

// The example files that the build puts beside the program.
std::string ExampleFile(const std::string& name);

}  // namespace uninstallertest
