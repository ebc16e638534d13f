/*
 * Drives a running ZarvoUninstall from outside its process. UninstallerRun starts the program in
 * the case folder, and WaitFor polls its visible top-level windows until PageOf recognises the
 * wanted page by the control ids it holds. Every page found is added to seen_ in the order met.
 * List rows and headings are read through memory lent inside the program's process. The free
 * functions read window texts, post button clicks and save screenshots when a folder is named.
 * UninstallFromStartPage chains start, uninstall and complete.
 */
#include "UninstallerDriver.h"

#include <commctrl.h>

#include <cstdio>

#include "UninstallerResourceIds.h"

namespace uninstallertest {

namespace {

bool Has(HWND page, int id) {
    return ::GetDlgItem(page, id) != nullptr;
}

// Only dialog windows count; the tests go from the most specific controls down, because the
// message box has IDOK too and is recognised last.
std::optional<Page> PageOf(HWND window) {
    char className[64] = "";
    GetClassNameA(window, className, sizeof className);
    if (std::string(className) != "#32770") return std::nullopt;
    if (Has(window, IDC_START_TOP_PICTURE)) return Page::Start;
    if (Has(window, IDC_RETRY)) return Page::Error;
    if (Has(window, IDC_UNINSTALL_LIST)) return Page::Uninstall;
    if (Has(window, IDC_COMPLETE_LIST)) return Page::Complete;
    if (Has(window, IDC_REBOOT_QUESTION) && Has(window, IDC_REBOOT_TEXT) && Has(window, IDCANCEL)) return Page::Reboot;
    if (Has(window, IDC_ABOUT_ICON)) return Page::About;
    // The wait dialog has its text but no OK button, which keeps it apart from the message box.
    if (Has(window, IDC_WAIT_TEXT) && !Has(window, IDOK)) return Page::Wait;
    // The system's message box: none of the pages' controls.
    if (Has(window, IDOK)) return Page::MessageBox;
    return std::nullopt;
}

// What a failed wait leaves a reader to go on: whether the program still runs, and
// what it shows.
void DescribeMissedPage(Page page, zwtest::ChildProcess& process) {
    DWORD exitCode = 0;
    // A zero wait only looks at whether the program has ended; it never blocks.
    std::string state = process.Wait(0, &exitCode) ? "ended with code " + std::to_string(exitCode) : "still running";
    std::string windows;
    for (const zwtest::WindowInfo& info : zwtest::ListTopLevelWindows(process.Id())) {
        const std::optional<Page> shown = PageOf(info.hwnd);
        windows += " [\"" + info.title + "\" " + info.className + (info.visible ? " visible" : " hidden") +
                   (shown ? std::string(" page ") + PageName(*shown) : "") + "]";
    }
    std::printf("no %s page: the uninstaller is %s; its windows:%s\n", PageName(page), state.c_str(),
                windows.empty() ? " none" : windows.c_str());
}

}  // namespace

const char* PageName(Page page) {
    switch (page) {
    case Page::Start: return "start";
    case Page::Error: return "error";
    case Page::Uninstall: return "uninstall";
    case Page::Complete: return "complete";
    case Page::Reboot: return "reboot";
    case Page::Wait: return "wait";
    case Page::About: return "about";
    case Page::MessageBox: return "message box";
    }
    return "?";
}

::testing::AssertionResult UninstallerRun::Start(const std::string& caseFolder) {
    const std::string program = zwtest::ExeDirectory() + "\\ZarvoUninstall.exe";
    return process_.Start(zwtest::QuoteArgument(program), caseFolder);
}

HWND UninstallerRun::WaitFor(Page page, DWORD timeoutMs) {
    std::optional<zwtest::WindowInfo> window;
    DWORD exitCode = 0;
    zwtest::WaitUntil(
        [&] {
            for (const zwtest::WindowInfo& info : zwtest::ListTopLevelWindows(process_.Id())) {
                // Only visible windows count, so a hidden page is not returned.
                if (info.visible && PageOf(info.hwnd) == page) {
                    window = info;
                    return true;
                }
            }
            // A program that has ended shows no more pages.
            return process_.Wait(0, &exitCode);
        },
        timeoutMs);
    // The wait either timed out or the program ended; either way the reader learns what was shown.
    if (!window) {
        DescribeMissedPage(page, process_);
        return nullptr;
    }
    // Only pages actually found are noted, so SeenPages shows the order they appeared.
    seen_.push_back(PageName(page));
    // Right after the five-second removal the program answers nothing until its page
    // loop runs: wait until the page answers, so later questions get their answers.
    // The popup is shown while the program answers nothing: it is returned at once.
    if (page != Page::Wait) zwtest::SendWithTimeout(window->hwnd, WM_NULL, 0, 0, timeoutMs);
    return window->hwnd;
}

std::optional<Page> UninstallerRun::VisiblePage() {
    std::optional<Page> shown;
    for (const zwtest::WindowInfo& info : zwtest::ListTopLevelWindows(process_.Id())) {
        if (!info.visible) continue;
        // When several pages are visible, the last one listed wins.
        if (auto page = PageOf(info.hwnd)) shown = page;
    }
    return shown;
}

bool UninstallerRun::WaitForExit(DWORD timeoutMs, DWORD* exitCode) {
    return process_.Wait(timeoutMs, exitCode);
}

bool UninstallerRun::IsRunning() {
    // False before Start as well, when there is no handle.
    return process_.Handle() && WaitForSingleObject(process_.Handle(), 0) == WAIT_TIMEOUT;
}

std::vector<std::string> UninstallerRun::ListRows(HWND list) {
    std::vector<std::string> rows;
    // A list that does not answer within the timeout gives no count and so no rows.
    const auto count = zwtest::SendWithTimeout(list, LVM_GETITEMCOUNT, 0, 0);
    for (LRESULT row = 0; count && row < *count; ++row)
        rows.push_back(AskListText(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), LVITEMA{}));
    return rows;
}

std::string UninstallerRun::ListHeading(HWND list) {
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT;
    // Column 0's heading.
    return AskListText(list, LVM_GETCOLUMNA, 0, column);
}

template <typename Record>
std::string UninstallerRun::AskListText(HWND list, UINT message, WPARAM index, Record record) {
    // The list copies its text into the program's own memory: lend it a record and a buffer there.
    constexpr SIZE_T kTextSize = 512;
    HANDLE process = process_.Handle();
    // One block: the record first, then 512 bytes of text; for LVITEMA the text starts at remote +
    // sizeof(LVITEMA).
    void* remote = VirtualAllocEx(process, nullptr, sizeof record + kTextSize, MEM_COMMIT, PAGE_READWRITE);
    if (!remote) return "";
    char* remoteText = static_cast<char*>(remote) + sizeof record;
    record.pszText = remoteText;
    record.cchTextMax = static_cast<int>(kTextSize);
    SIZE_T moved = 0;
    WriteProcessMemory(process, remote, &record, sizeof record, &moved);
    zwtest::SendWithTimeout(list, message, index, reinterpret_cast<LPARAM>(remote));
    char text[kTextSize] = "";
    // One byte short of the buffer, so the local copy keeps its closing zero; a failed read leaves
    // it empty.
    ReadProcessMemory(process, remoteText, text, kTextSize - 1, &moved);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    return text;
}

HWND Control(HWND page, int id) {
    return ::GetDlgItem(page, id);
}

std::string Text(HWND window) {
    char text[1024] = "";
    // Sent with a timeout, so a window that does not answer cannot hold up the test.
    zwtest::SendWithTimeout(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

std::string ControlText(HWND page, int id) {
    return Text(Control(page, id));
}

bool IsShown(HWND window) {
    return window && IsWindowVisible(window);
}

// Joins the non-empty Static children with newlines.
std::string StaticTexts(HWND window) {
    std::string joined;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char className[32] = "";
        GetClassNameA(child, className, sizeof className);
        if (lstrcmpiA(className, "Static") != 0) continue;
        const std::string text = Text(child);
        if (text.empty()) continue;
        if (!joined.empty()) joined += '\n';
        joined += text;
    }
    return joined;
}

void Press(HWND page, int id) {
    // Posted rather than sent, so the test goes on at once while the program handles the click.
    PostMessageA(page, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(Control(page, id)));
}

}  // namespace uninstallertest

namespace uninstallertest {

void SaveShot(const std::string& name, HWND window) {
    char folder[MAX_PATH] = "";
    // Without ZW_UNINSTALLER_SHOTS no screenshot is taken; otherwise it goes to that folder as
    // name.bmp.
    if (!GetEnvironmentVariableA("ZW_UNINSTALLER_SHOTS", folder, MAX_PATH)) return;
    // A page that answers paints itself anew first; the popup answers nothing while
    // it is shown, and is photographed as it stands.
    constexpr DWORD kAnswerWithinMs = 500;
    if (zwtest::SendWithTimeout(window, WM_NULL, 0, 0, kAnswerWithinMs)) {
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        zwtest::SendWithTimeout(window, WM_NULL, 0, 0);
    }
    zwtest::SaveScreenshot(std::string(folder) + "\\" + name + ".bmp", window);
}

}  // namespace uninstallertest

namespace uninstallertest {

// Returns nullptr at the first page that does not appear, otherwise the complete page.
HWND UninstallFromStartPage(UninstallerRun& run) {
    HWND start = run.WaitFor(Page::Start);
    if (!start) return nullptr;
    Press(start, IDOK);
    HWND uninstall = run.WaitFor(Page::Uninstall);
    if (!uninstall) return nullptr;
    Press(uninstall, IDOK);
    return run.WaitFor(Page::Complete);
}

}  // namespace uninstallertest
