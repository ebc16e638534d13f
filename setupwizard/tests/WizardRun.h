// Runs Lintora.exe under Wine from a folder of its own, with the real PELK, the
// stand-ins of both adapter families and the silent setups beside it, and
// answers its windows from this process: windows are found by class and
// control ids and driven only by posted messages, as the wizard's thread
// blocks while it waits for a child program.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MessageBoxIcon.h"
#include "OemApiScenario.h"
#include "PelkRunFixture.h"

namespace wizardtest {

enum class Family {
    Tarnu,  // an adapter of the card utility's family (PELK finds it)
    Oem,    // a second-family card of type 1
    None,
};

class WizardFolder {
public:
    WizardFolder();
    WizardFolder(const WizardFolder&) = delete;
    WizardFolder& operator=(const WizardFolder&) = delete;
    ~WizardFolder();

    // The adapters present; the second family's card type and library as given.
    void SetFamily(Family family, int oemCardType = 1);
    pelktest::PelkFolder& Pelk() { return pelk_; }
    oemtest::OemScenario& Oem() { return oem_; }
    const zwtest::TempDir& Dir() const { return pelk_.Dir(); }
    std::string LintoraPath() const { return Dir() / "Lintora.exe"; }
    // Where the second family's client-manager setup installs CmZRV.exe.
    std::string OemClientManagerDestination() const { return Dir() / "Installed CM"; }

private:
    pelktest::PelkFolder pelk_;
    oemtest::OemScenario oem_;
};

// One window the wizard showed, as the test saw it.
enum class WindowKind { Gateway, KeyDialog, MessageBox };

struct Seen {
    WindowKind kind = WindowKind::MessageBox;
    HWND hwnd = nullptr;
    std::string text;       // a message box's text
    std::string caption;    // and its caption
    BoxIcon icon = BoxIcon::None;
    bool yesNo = false;     // a message box with Yes and No
    bool waitShown = false; // the please-wait window was on screen with it
    std::string waitText;   // and its text
};

// How the test answers each window; a window's answer runs once per showing.
struct Answers {
    // "yes" (Next without touching the buttons), "no", "cancel", "escape", "close".
    std::string gateway = "yes";
    // Runs as the gateway question shows, before it is answered (detection is over then).
    std::function<void()> atGateway;
    // IDYES or IDNO for the restart questions.
    int restart = IDNO;
    // The key dialog; cancelled when not set.
    std::function<void(const Seen&)> keyDialog;
};

struct WizardRunResult {
    bool ended = false;
    DWORD exitCode = 0;
    std::vector<Seen> seen;
    // The windows as short words: "gateway", "key dialog", or the box's text,
    // with " +wait" when the please-wait window was on screen.
    std::vector<std::string> Sequence() const;
};

// Runs Lintora with the arguments under the Windows version (PELK's too). With
// LINTORA_SHOTS set, the screen is saved at every window it answers.
WizardRunResult RunWizard(const WizardFolder& folder, const std::string& arguments, const char* windowsVersion,
                          const Answers& answers, DWORD timeoutMs = 300000);

// Starts Lintora and leaves it running (for a second instance, say).
std::unique_ptr<zwtest::ChildProcess> StartWizard(const WizardFolder& folder, const std::string& arguments,
                                                  const char* windowsVersion);
// Waits until the process shows a window of that kind.
std::optional<Seen> WaitForWizardWindow(DWORD processId, WindowKind kind);

// The wizard's debug log lines, without their time stamps.
std::vector<std::string> LintoraLogLines();
void ForgetLintoraLog();

// The resume shortcut, read back through the shell-link interface.
struct ShortcutFields {
    std::string target;
    std::string arguments;
    std::string description;
};
std::string ResumeShortcutPath();
std::optional<ShortcutFields> ReadResumeShortcut();
void RemoveResumeShortcut();

// While it lives, a folder takes the resume shortcut's name, so that no shortcut can be
// saved in the Startup folder.
class ResumeShortcutBlocked {
public:
    ResumeShortcutBlocked();
    ResumeShortcutBlocked(const ResumeShortcutBlocked&) = delete;
    ResumeShortcutBlocked& operator=(const ResumeShortcutBlocked&) = delete;
    ~ResumeShortcutBlocked();
    // Empty, or the step that failed with the Windows error.
    const std::string& Failure() const { return failure_; }

private:
    std::string failure_;
};

// The key dialog's fields, typed from this process (the dialog is idle then).
struct KeyEntry {
    std::string serial;
    std::string key;
    // Runs just before Begin is pressed (a world that changes, say).
    std::function<void()> beforeBegin;
    // Runs right after Begin was pressed, while the run is under way.
    std::function<void(HWND dialog)> duringRun;
};
// A key-dialog answer that types each entry in turn and presses Begin, then
// cancels. focusedFields, when given, gets the focused control's id at each
// showing after the first.
std::function<void(const Seen&)> TypeEachThenCancel(std::vector<KeyEntry> entries,
                                                    std::vector<int>* focusedFields = nullptr);
bool BeginEnabled(HWND dialog);
// The dialog goes on for a moment after its message box closed.
bool WaitForBeginEnabled(HWND dialog);

// Posts a click of a control of another process's dialog.
void PostCommand(HWND dialog, int id);

// For people, never an assertion: with LINTORA_SHOTS naming a folder, saves the
// window as <folder>\<name>.bmp.
void SaveShot(const std::string& name, HWND window);

}  // namespace wizardtest
