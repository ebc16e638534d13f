// Drives ZarvoUninstall.exe from outside, without a window of its own: starts it
// in a case folder and finds its visible pages by the control ids each page has.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace uninstallertest {

enum class Page { Start, Error, Uninstall, Complete, Reboot, Wait, About, MessageBox };

const char* PageName(Page page);

class UninstallerRun {
public:
    // Starts the program with the case folder as its current directory; fails with the
    // Windows error when it cannot.
    ::testing::AssertionResult Start(const std::string& caseFolder);

    // The visible top-level window of that page, waited for up to the limit.
    HWND WaitFor(Page page, DWORD timeoutMs = zwtest::kHungProgramMs);
    // The page now shown (the last one found when several are), if any.
    std::optional<Page> VisiblePage();
    // True with the exit code once the program has ended within the limit.
    bool WaitForExit(DWORD timeoutMs = zwtest::kHungProgramMs, DWORD* exitCode = nullptr);
    bool IsRunning();

    // The rows of a list control of the program's window (read through its memory).
    std::vector<std::string> ListRows(HWND list);
    // The heading of that list's first column, read the same way.
    std::string ListHeading(HWND list);

    DWORD ProcessId() const { return process_.Id(); }
    // The pages WaitFor found, in order ("start", "uninstall", ...).
    const std::vector<std::string>& SeenPages() const { return seen_; }

private:
    // Sends a list message whose record and text buffer are lent in the program's memory.
    template <typename Record>
    std::string AskListText(HWND list, UINT message, WPARAM index, Record record);

    zwtest::ChildProcess process_;
    std::vector<std::string> seen_;
};

HWND Control(HWND page, int id);
// The window text, asked for with a time limit.
std::string Text(HWND window);
std::string ControlText(HWND page, int id);
bool IsShown(HWND window);
// The texts of the window's static controls, joined by line feeds (a message box's text).
std::string StaticTexts(HWND window);
// Saves a picture of the window as <name>.bmp in the folder that ZW_UNINSTALLER_SHOTS
// names, when it is set: pictures are for people to look at.
void SaveShot(const std::string& name, HWND window);
// Clicks a button of the page (posted: the page handles it in its own time).
void Press(HWND page, int id);

// Start page, Next, Uninstall page, Uninstall: the Complete page, or null when one
// of them did not come.
HWND UninstallFromStartPage(UninstallerRun& run);

}  // namespace uninstallertest
