/*
 * Starts the uninstaller under a pinned Windows version, then finds its pages and message boxes by
 * asking each visible dialog of that process for a control id. The waits compare against the
 * process id that Start produced, so they only make sense after a successful Start; reading text
 * and clicking go through window messages, which reach across processes.
 */
#include "UninstallerProcess.h"

namespace uninstallertest {

::testing::AssertionResult UninstallerProcess::Start(const std::string& startFolder,
                                                     const std::string& windowsVersion) {
    // The version is pinned before launch, so a failure here means no process was started.
    if (!zwtest::SetWindowsVersion("ZarvoUninstall.exe", windowsVersion)) {
        return ::testing::AssertionFailure() << "pinning ZarvoUninstall.exe to " << windowsVersion << " failed";
    }
    return process_.Start(zwtest::QuoteArgument(zwtest::ExeDirectory() + "\\ZarvoUninstall.exe"), startFolder);
}

HWND UninstallerProcess::WaitForDialog(const std::function<bool(HWND)>& matches, DWORD timeoutMs) {
    const DWORD processId = process_.Id();
    auto found = zwtest::WaitForWindow(
        [&](const zwtest::WindowInfo& window) {
            // Cheap window checks come first; the caller's predicate only sees visible dialogs of
            // this process.
            return window.processId == processId && window.visible && window.className == "#32770" &&
                   matches(window.hwnd);
        },
        timeoutMs);
    return found ? found->hwnd : nullptr;
}

HWND UninstallerProcess::WaitForPage(int controlId, DWORD timeoutMs) {
    return WaitForDialog([controlId](HWND hwnd) { return GetDlgItem(hwnd, controlId) != nullptr; }, timeoutMs);
}

HWND UninstallerProcess::WaitForMessageBox(DWORD timeoutMs) {
    // A message box's text is the static control 0xFFFF.
    return WaitForDialog([](HWND hwnd) { return GetDlgItem(hwnd, 0xFFFF) != nullptr; }, timeoutMs);
}

std::string WindowText(HWND hwnd) {
    char text[1024] = "";
    DWORD_PTR length = 0;
    // A null window or a timed-out send both give an empty string; the 1024-byte buffer holds at
    // most 1023 characters.
    if (!hwnd || !SendMessageTimeoutA(hwnd, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_NORMAL,
                                      zwtest::kHungProgramMs, &length))
        return {};
    return std::string(text, length);
}

std::string ControlText(HWND dialog, int controlId) {
    return WindowText(GetDlgItem(dialog, controlId));
}

void PressButton(HWND dialog, int controlId) {
    // Posted rather than sent, so a page that opens a modal dialog cannot block the test.
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(controlId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, controlId)));
}

std::string MessageBoxText(HWND box) {
    return ControlText(box, 0xFFFF);
}

std::string ExampleFile(const std::string& name) {
    return zwtest::ExeDirectory() + "\\uninstaller-examples\\" + name;
}

}  // namespace uninstallertest
