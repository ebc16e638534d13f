// Helpers for tests that drive whole Windows programs under Wine.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zwtest {

// The deadline of every wait for something that must happen (a window, a box, a
// program's end, a file, a callback): only a hung program reaches it. A loaded machine
// was seen taking 16 s to show a freshly started program's first box; CTest ends a
// test only after 900 s. A wait that checks something does NOT happen keeps a short
// window of its own.
constexpr DWORD kHungProgramMs = 120000;

// ---- Windows errors ----
// "2 (The system cannot find the file specified.)": the code and what Windows says of it.
std::string WindowsErrorText(DWORD code);
// A failure naming the step and the thread's last Windows error, e.g.
// "CreateProcess of X failed: 2 (...)". Call it right after the failing call.
::testing::AssertionResult StepFailed(const std::string& step);

// ---- processes ----
struct ProcessResult {
    // Failed with the Windows error when the program could not be started.
    ::testing::AssertionResult started = ::testing::AssertionFailure();
    // Failed saying why when it did not end by itself: not started, or still running at
    // the time limit (it was ended).
    ::testing::AssertionResult finished = ::testing::AssertionFailure();
    DWORD exitCode = 0;
};

// Starts a command line and waits for it; a program still running at the limit is terminated.
ProcessResult RunProgram(const std::string& commandLine, DWORD timeoutMs = kHungProgramMs,
                         const std::string& workingDirectory = "");

// A program that keeps running while the test talks to it; ended on destruction.
class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // Fails with the Windows error when the program cannot be started.
    ::testing::AssertionResult Start(const std::string& commandLine, const std::string& workingDirectory = "");
    // True with the exit code once it has ended within the limit (0: has it ended yet).
    bool Wait(DWORD timeoutMs = kHungProgramMs, DWORD* exitCode = nullptr);
    void Terminate();
    DWORD Id() const { return info_.dwProcessId; }
    HANDLE Handle() const { return info_.hProcess; }

private:
    PROCESS_INFORMATION info_{};
};

// Folder of the running test program: the build puts every program and stand-in there.
std::string ExeDirectory();
std::string QuoteArgument(const std::string& text);

// ---- Windows version seen by one program (Wine's per-program setting) ----
// version: "win98", "winme", "win2k", "winxp", "nt40".
bool SetWindowsVersion(const std::string& exeName, const std::string& version);
void ClearWindowsVersion(const std::string& exeName);

// ---- registry fixtures ----
bool WriteRegString(HKEY root, const std::string& path, const std::string& name,
                    const std::string& value);
bool WriteRegDword(HKEY root, const std::string& path, const std::string& name, DWORD value);
std::optional<std::string> ReadRegString(HKEY root, const std::string& path, const std::string& name);
std::optional<DWORD> ReadRegDword(HKEY root, const std::string& path, const std::string& name);
bool RegKeyExists(HKEY root, const std::string& path);
void DeleteRegTree(HKEY root, const std::string& path);

// ---- temporary folder tree, removed with everything in it on destruction ----
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& relative) const { return path_ + "\\" + relative; }
    // Writes a file, making its folders; fails with the step and the Windows error.
    ::testing::AssertionResult WriteFile(const std::string& relative, const std::string& contents) const;
    std::optional<std::string> ReadFile(const std::string& relative) const;
    bool Exists(const std::string& relative) const;
    ::testing::AssertionResult CopyIn(const std::string& sourcePath, const std::string& relative) const;

private:
    std::string path_;
};

// ---- windows ----
struct WindowInfo {
    HWND hwnd = nullptr;
    DWORD processId = 0;
    std::string title;
    std::string className;
    bool visible = false;
};

// Top-level windows, of one process or (processId 0) of all.
std::vector<WindowInfo> ListTopLevelWindows(DWORD processId = 0);
// Polls until a top-level window matches, pumping this thread's messages meanwhile.
std::optional<WindowInfo> WaitForWindow(const std::function<bool(const WindowInfo&)>& matches,
                                        DWORD timeoutMs = kHungProgramMs);
// Sends without hanging the test on a stuck receiver: nothing once the time is up (a
// program on a busy machine may take seconds to come back to its messages).
std::optional<LRESULT> SendWithTimeout(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                       DWORD timeoutMs = kHungProgramMs);
// Processes this thread's pending messages for a while (timers, posted messages).
void PumpMessages(DWORD milliseconds);
// Pumps this thread's messages until the condition holds or the deadline passes; answers
// whether it held. Use it wherever a test waits for something that happens in its own
// time, so that a busy machine only makes the wait longer, never the test fail.
bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs = kHungProgramMs);

// Refuses every dialog window made on this thread while it lives, as a system short of
// resources does; IsActive is false when its hook could not be set.
class DialogWindowRefusal {
public:
    DialogWindowRefusal();
    DialogWindowRefusal(const DialogWindowRefusal&) = delete;
    DialogWindowRefusal& operator=(const DialogWindowRefusal&) = delete;
    ~DialogWindowRefusal();
    bool IsActive() const { return hook_ != nullptr; }

private:
    HHOOK hook_;
};

// ---- the screen ----
// The pixels the screen shows in the area, top row first, each 0x00RRGGBB; empty when
// they cannot be read.
std::vector<DWORD> ScreenPixels(const RECT& area);

// ---- pictures for people, never assertions ----
// Writes the whole screen, or only what a window covers of it, as a 24-bit BMP file.
bool SaveScreenshot(const std::string& bmpPath, HWND window = nullptr);

}  // namespace zwtest
