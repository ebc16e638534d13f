/*
 * Drives the wizard process from outside. A folder is stocked with the wizard's programs and
 * answer files, and RunWizard starts the wizard and polls its visible dialogs. Each dialog is
 * classified as gateway, key dialog or message box, recorded, answered by posted messages, and
 * then waited on until it stops being the one awaiting an answer. LookAt is the one view of the
 * screen shared by the run loop, WaitUntilAnswered and WaitForWizardWindow. Building a folder
 * deletes the shared debug log and Startup shortcut, so a run never sees those left over from an
 * earlier test.
 */
#include "WizardRun.h"

#include <objidl.h>
#include <shlobj.h>

#include <fstream>
#include <sstream>

#include "LintoraResourceIds.h"
#include "OemClientManager.h"
#include "ResumeShortcut.h"

namespace wizardtest {

namespace {

// Message boxes are told apart from other dialogs by a child control with this id, and LookAt
// reads their text from it.
constexpr int kMessageBoxTextId = 0xFFFF;

// The destination section's szDir names the folder the client-manager setup installs into, so
// tests can find CmZRV.exe at OemClientManagerDestination.
std::string AnswerFileText(const std::string& destination) {
    return "[InstallShield Silent]\r\nVersion=v6.00.000\r\n\r\n[" + std::string(kClientManagerDestinationSection) +
           "]\r\nszDir=" + destination + "\r\nResult=1\r\n";
}

// Names longer than the buffer are cut. On failure the buffer stays empty, so the window matches
// no class.
std::string ClassOf(HWND window) {
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

// Text past 1023 characters is cut, and a failed read gives an empty string.
std::string TextOf(HWND window) {
    char text[1024] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

struct WindowSearch {
    DWORD processId;
    std::vector<HWND> dialogs;
};

// Returns TRUE every time so EnumWindows visits every top-level window. Only visible windows of
// the given process with the system dialog class "#32770" are kept, which covers message boxes and
// template dialogs alike.
BOOL CALLBACK CollectDialogs(HWND window, LPARAM lParam) {
    auto* search = reinterpret_cast<WindowSearch*>(lParam);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == search->processId && IsWindowVisible(window) && ClassOf(window) == "#32770")
        search->dialogs.push_back(window);
    return TRUE;
}

std::vector<HWND> VisibleDialogs(DWORD processId) {
    WindowSearch search{processId, {}};
    EnumWindows(CollectDialogs, reinterpret_cast<LPARAM>(&search));
    return search.dialogs;
}

// The process's windows as the test sees them: the please-wait window's state
// and, when there is one, the window that waits for an answer.
struct Screen {
    std::optional<Seen> answerable;
    bool waitShown = false;
    std::string waitText;
};

// Dialogs are classified by the control they hold, tested in order: gateway, key dialog,
// message-box text. Dialogs holding none of these are skipped. The wait window is never answerable
// and only marks waitShown. The first classified dialog is kept unless a message box follows, so
// key dialog then box yields the box.
Screen LookAt(DWORD processId) {
    Screen screen;
    for (HWND dialog : VisibleDialogs(processId)) {
        if (HWND wait = GetDlgItem(dialog, IDC_WAIT_TEXT)) {
            screen.waitShown = true;
            screen.waitText = TextOf(wait);
            continue;
        }
        // kind keeps its default of MessageBox unless one of the first two tests matches.
        Seen seen;
        seen.hwnd = dialog;
        if (GetDlgItem(dialog, IDC_GATEWAY_YES)) {
            seen.kind = WindowKind::Gateway;
        } else if (GetDlgItem(dialog, IDC_SERIAL_NUMBER)) {
            seen.kind = WindowKind::KeyDialog;
        } else if (HWND text = GetDlgItem(dialog, kMessageBoxTextId)) {
            seen.text = TextOf(text);
            seen.caption = TextOf(dialog);
            seen.yesNo = GetDlgItem(dialog, IDYES) != nullptr;
        } else {
            continue;
        }
        // A message box over the key dialog is the one that waits for an answer.
        if (!screen.answerable || seen.kind == WindowKind::MessageBox) screen.answerable = seen;
    }
    // The wait state is copied onto the chosen window, so Sequence can tag it " +wait".
    if (screen.answerable) {
        screen.answerable->waitShown = screen.waitShown;
        screen.answerable->waitText = screen.waitText;
    }
    return screen;
}

// Posted messages reach the dialog's thread in order, so both check states are set before Next is
// handled. Any other answer, "yes" included, presses Next with the buttons as the dialog left
// them.
void AnswerGateway(HWND dialog, const std::string& answer) {
    if (answer == "no") {
        PostMessageA(GetDlgItem(dialog, IDC_GATEWAY_YES), BM_SETCHECK, BST_UNCHECKED, 0);
        PostMessageA(GetDlgItem(dialog, IDC_GATEWAY_NO), BM_SETCHECK, BST_CHECKED, 0);
        PostCommand(dialog, IDC_GATEWAY_NEXT);
    } else if (answer == "cancel") {
        PostCommand(dialog, IDC_GATEWAY_CANCEL);
    } else if (answer == "escape") {
        PostMessageA(dialog, WM_KEYDOWN, VK_ESCAPE, 0);
    } else if (answer == "close") {
        PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    } else {
        PostCommand(dialog, IDC_GATEWAY_NEXT);
    }
}

// atGateway runs before the gateway answer is posted. Yes/No boxes get answers.restart; any other
// box gets OK.
void Answer(const Seen& seen, const Answers& answers) {
    switch (seen.kind) {
        case WindowKind::Gateway:
            if (answers.atGateway) answers.atGateway();
            AnswerGateway(seen.hwnd, answers.gateway);
            break;
        case WindowKind::KeyDialog:
            if (answers.keyDialog) {
                answers.keyDialog(seen);
            } else {
                PostCommand(seen.hwnd, IDCANCEL);
            }
            break;
        case WindowKind::MessageBox:
            PostCommand(seen.hwnd, seen.yesNo ? answers.restart : IDOK);
            break;
    }
}

// Until the answered window no longer waits for an answer: it is gone, or
// another (a message box over the key dialog) took its place. False when the
// time ran out first.
bool WaitUntilAnswered(DWORD processId, HWND window, DWORD timeoutMs) {
    return zwtest::WaitUntil(
        [&] {
            const Screen screen = LookAt(processId);
            return !screen.answerable || screen.answerable->hwnd != window;
        },
        timeoutMs);
}

// If the file is missing, nothing is inserted and the result is empty, so LintoraLogLines then
// returns no lines.
std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string LogPath() { return pelktest::WindowsFolder() + "\\Temp\\zvDriverCDLog\\Lintora_Debug.txt"; }

}  // namespace

// EXPECT rather than ASSERT: a failed copy is recorded but the folder is still built. The log, the
// shortcut and the setup run are cleared so that earlier tests leave no trace.
WizardFolder::WizardFolder() {
    const std::string bin = zwtest::ExeDirectory() + "\\";
    const zwtest::TempDir& dir = pelk_.Dir();
    for (const char* file : {"Lintora.exe", "cardpres.exe", "WAZRV48.DLL", "WAZRV48B.DLL", "WAZRV51.DLL",
                             "WAZRV51B.DLL", "ipconfig.exe"})
        EXPECT_TRUE(dir.CopyIn(bin + file, file));
    pelk_.ShipClientManager();
    EXPECT_TRUE(dir.CopyIn(bin + "Setup.exe", "ClientManager\\Setup.exe"));
    EXPECT_TRUE(dir.CopyIn(bin + "CmZRV.exe", "ClientManager\\CmZRV.exe"));
    for (const char* language : {"en", "es"})
        EXPECT_TRUE(dir.WriteFile(std::string("ClientManager\\") + language + "\\setup.iss",
                                  AnswerFileText(OemClientManagerDestination())));
    ForgetLintoraLog();
    RemoveResumeShortcut();
    pelktest::ForgetSetupRun();
}

// Ends any wizard still running, such as one a test started with StartWizard or a resumed one.
WizardFolder::~WizardFolder() { pelktest::EndPrograms("Lintora.exe"); }

// Only Family::Oem writes a nonzero card type; with the default, Type=1. Every other family writes
// 0.
void WizardFolder::SetFamily(Family family, int oemCardType) {
    pelk_.SetWorld(family == Family::Tarnu
                       ? std::string(pelktest::kBrandAdapter) + pelktest::kGatewayWep
                       : std::string(pelktest::kGatewayWep));
    oem_.Set("Card", "Type", family == Family::Oem ? std::to_string(oemCardType) : "0");
    oem_.Write();
}

std::vector<std::string> WizardRunResult::Sequence() const {
    std::vector<std::string> words;
    for (const Seen& window : seen) {
        std::string word = window.kind == WindowKind::Gateway     ? "gateway"
                           : window.kind == WindowKind::KeyDialog ? "key dialog"
                                                                  : window.text;
        if (window.waitShown) word += " +wait";
        words.push_back(word);
    }
    return words;
}

// The version is set for PELK as well, so the program the wizard launches sees the same Windows.
// The arguments follow the quoted path after a space only when they are non-empty. On failure, the
// failure is recorded and null is returned.
std::unique_ptr<zwtest::ChildProcess> StartWizard(const WizardFolder& folder, const std::string& arguments,
                                                  const char* windowsVersion) {
    zwtest::SetWindowsVersion("Lintora.exe", windowsVersion);
    zwtest::SetWindowsVersion("PELK.exe", windowsVersion);
    auto wizard = std::make_unique<zwtest::ChildProcess>();
    const std::string line =
        zwtest::QuoteArgument(folder.LintoraPath()) + (arguments.empty() ? "" : " " + arguments);
    const ::testing::AssertionResult started = wizard->Start(line, folder.Dir().Path());
    if (!started) {
        ADD_FAILURE() << started.message();
        return nullptr;
    }
    return wizard;
}

std::optional<Seen> WaitForWizardWindow(DWORD processId, WindowKind kind) {
    std::optional<Seen> seen;
    // The timeout result is ignored: on timeout seen stays empty, and that is what the caller gets
    // back.
    zwtest::WaitUntil(
        [&] {
            Screen screen = LookAt(processId);
            if (screen.answerable && screen.answerable->kind == kind) seen = screen.answerable;
            return seen.has_value();
        });
    if (seen && kind == WindowKind::MessageBox) seen->icon = MessageBoxIcon(seen->hwnd);
    return seen;
}

WizardRunResult RunWizard(const WizardFolder& folder, const std::string& arguments, const char* windowsVersion,
                          const Answers& answers, DWORD timeoutMs) {
    WizardRunResult result;
    ForgetLintoraLog();
    std::unique_ptr<zwtest::ChildProcess> wizard = StartWizard(folder, arguments, windowsVersion);
    if (!wizard) return result;
    // Unsigned DWORD subtraction keeps elapsed time correct even if the tick count wraps.
    const DWORD start = GetTickCount();
    bool waitShot = false;
    while (GetTickCount() - start <= timeoutMs) {
        // A zero wait only polls, so the loop keeps looking at the screen while the wizard runs.
        if (wizard->Wait(0, &result.exitCode)) {
            result.ended = true;
            break;
        }
        Screen screen = LookAt(wizard->Id());
        // The wizard hides its wait window a moment after the box shown over it was
        // answered: a dialog is the user's again only once the wait window is gone.
        if (screen.answerable && screen.answerable->kind != WindowKind::MessageBox && screen.waitShown) {
            zwtest::WaitUntil(
                [&] {
                    screen = LookAt(wizard->Id());
                    return !screen.answerable || screen.answerable->kind == WindowKind::MessageBox || !screen.waitShown;
                });
        }
        // Between the boxes of one run the key dialog shows alone for a moment: it is the
        // user's again only once its Begin is enabled, or it closes.
        if (screen.answerable && screen.answerable->kind == WindowKind::KeyDialog &&
            !BeginEnabled(screen.answerable->hwnd)) {
            zwtest::WaitUntil(
                [&] {
                    screen = LookAt(wizard->Id());
                    return !screen.answerable || screen.answerable->kind != WindowKind::KeyDialog ||
                           BeginEnabled(screen.answerable->hwnd);
                });
        }
        if (!screen.answerable) {
            // Only the first wait window of a run is saved.
            if (screen.waitShown && !waitShot) waitShot = true, SaveShot(std::string("wait-") + windowsVersion, nullptr);
            // Nothing is waiting for an answer, so the loop pauses about 20 ms and looks again.
            zwtest::PumpMessages(20);
            continue;
        }
        Seen seen = *screen.answerable;
        if (seen.kind == WindowKind::MessageBox) seen.icon = MessageBoxIcon(seen.hwnd);
        result.seen.push_back(seen);
        // Static, so numbering goes on across runs in one process and names never repeat. After
        // three shots in one run, the next run's first is "4-win98".
        static int shots = 0;
        SaveShot(std::to_string(++shots) + "-" + std::string(windowsVersion), nullptr);
        Answer(seen, answers);
        const DWORD elapsed = GetTickCount() - start;
        // Clamped so the subtraction cannot wrap: with a timeout of 300000 and 300010 elapsed, the
        // wait gets 0. If the window is still unanswered when time runs out, the loop stops.
        if (!WaitUntilAnswered(wizard->Id(), seen.hwnd, timeoutMs > elapsed ? timeoutMs - elapsed : 0)) break;
    }
    // Also reached on timeout, so no wizard outlives the run. exitCode is meaningful only when
    // ended is true.
    if (!result.ended) wizard->Terminate();
    return result;
}

// The first "] : " marks the end of the stamp, so "[stamp] : OS = Win9x" becomes "OS = Win9x". A
// line without the marker is kept whole, and a trailing CR from CRLF endings is dropped.
std::vector<std::string> LintoraLogLines() {
    std::vector<std::string> lines;
    std::istringstream in(ReadWholeFile(LogPath()));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t text = line.find("] : ");
        lines.push_back(text == std::string::npos ? line : line.substr(text + 4));
    }
    return lines;
}

void ForgetLintoraLog() { DeleteFileA(LogPath().c_str()); }

std::string ResumeShortcutPath() {
    char folder[MAX_PATH] = "";
    // TRUE creates the Startup folder if it is missing, so the path can be written to.
    SHGetSpecialFolderPathA(nullptr, folder, CSIDL_STARTUP, TRUE);
    return std::string(folder) + "\\" + kResumeShortcutName + ".lnk";
}

// Empty when no file exists at the path or when it cannot be loaded as a shell link. The one text
// buffer is overwritten by each getter before being copied out. Each CoInitialize is matched by a
// CoUninitialize.
std::optional<ShortcutFields> ReadResumeShortcut() {
    if (GetFileAttributesA(ResumeShortcutPath().c_str()) == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    CoInitialize(nullptr);
    std::optional<ShortcutFields> fields;
    IShellLinkA* link = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                   reinterpret_cast<void**>(&link)))) {
        IPersistFile* file = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            WCHAR widePath[MAX_PATH] = {};
            MultiByteToWideChar(CP_ACP, 0, ResumeShortcutPath().c_str(), -1, widePath, MAX_PATH);
            if (SUCCEEDED(file->Load(widePath, STGM_READ))) {
                char text[MAX_PATH] = "";
                ShortcutFields read;
                link->GetPath(text, MAX_PATH, nullptr, 0);
                read.target = text;
                link->GetArguments(text, MAX_PATH);
                read.arguments = text;
                link->GetDescription(text, MAX_PATH);
                read.description = text;
                fields = read;
            }
            file->Release();
        }
        link->Release();
    }
    CoUninitialize();
    return fields;
}

void RemoveResumeShortcut() { DeleteFileA(ResumeShortcutPath().c_str()); }

// Any existing shortcut is deleted first, so the name is free for the folder.
ResumeShortcutBlocked::ResumeShortcutBlocked() {
    RemoveResumeShortcut();
    if (!CreateDirectoryA(ResumeShortcutPath().c_str(), nullptr))
        failure_ = "making the folder " + ResumeShortcutPath() + ": " + zwtest::WindowsErrorText(GetLastError());
}

// Removes the folder only while it is empty.
ResumeShortcutBlocked::~ResumeShortcutBlocked() { RemoveDirectoryA(ResumeShortcutPath().c_str()); }

// WM_SETTEXT carries a pointer, so it must be sent, not posted; the system copies the text across
// processes. The timeout keeps a busy wizard thread from hanging the test.
void TypeInto(HWND field, const std::string& text) {
    zwtest::SendWithTimeout(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// Reads the focus of the dialog's thread, which belongs to another process. Returns 0 when the
// call fails or nothing has focus.
int FocusedControlId(HWND dialog) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info) || !info.hwndFocus) return 0;
    return GetDlgCtrlID(info.hwndFocus);
}

// The focus comes back to the dialog a moment after its message box closed.
int WaitForFocusedControl(HWND dialog) {
    int id = 0;
    zwtest::WaitUntil([&] { return (id = FocusedControlId(dialog)) != 0; });
    return id;
}

bool BeginEnabled(HWND dialog) { return IsWindowEnabled(GetDlgItem(dialog, IDC_BEGIN_CONFIGURATION)) != FALSE; }

bool WaitForBeginEnabled(HWND dialog) {
    return zwtest::WaitUntil([&] { return BeginEnabled(dialog); });
}

std::function<void(const Seen&)> TypeEachThenCancel(std::vector<KeyEntry> entries, std::vector<int>* focusedFields) {
    // Shared so that every copy of the returned function advances one counter. With two entries:
    // the first showing types entry 0; the second records focus and types entry 1; the third
    // records focus and cancels.
    auto next = std::make_shared<size_t>(0);
    return [entries, focusedFields, next](const Seen& seen) {
        if (*next > 0 && focusedFields) focusedFields->push_back(WaitForFocusedControl(seen.hwnd));
        if (*next >= entries.size()) {
            PostCommand(seen.hwnd, IDCANCEL);
            return;
        }
        const KeyEntry& entry = entries[(*next)++];
        // A loaded machine can keep the dialog's thread busy for a while.
        TypeInto(GetDlgItem(seen.hwnd, IDC_SERIAL_NUMBER), entry.serial);
        TypeInto(GetDlgItem(seen.hwnd, IDC_ENCRYPTION_KEY), entry.key);
        if (entry.beforeBegin) entry.beforeBegin();
        PostCommand(seen.hwnd, IDC_BEGIN_CONFIGURATION);
        if (entry.duringRun) entry.duringRun(seen.hwnd);
    };
}

void SaveShot(const std::string& name, HWND window) {
    char folder[MAX_PATH] = "";
    // Without LINTORA_SHOTS this returns at once, so runs take no shots.
    if (!GetEnvironmentVariableA("LINTORA_SHOTS", folder, MAX_PATH)) return;
    zwtest::PumpMessages(300);  // let it finish painting
    zwtest::SaveScreenshot(std::string(folder) + "\\" + name + ".bmp", window);
}

// BN_CLICKED in the high word makes the dialog treat the command as a button click. Posting
// returns without waiting for the wizard.
void PostCommand(HWND dialog, int id) { PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

}  // namespace wizardtest
