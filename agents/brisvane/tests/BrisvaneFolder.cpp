#include "BrisvaneFolder.h"

#include <fstream>
#include <sstream>

#include "OemClientManager.h"
#include "OemProfileStore.h"

using namespace zwtest;

namespace {

// Section name that both answer files written by the constructor put above their szDir entry.
constexpr char kDestinationSection[] = "{ECD81BDE-FB56-4B2B-A98D-34E381286B7F}-SdAskDestPath-0";

std::string Built(const std::string& name) {
    return ExeDirectory() + "\\" + name;
}

std::string WindowsFolder() {
    // Zero-filled, so a failing GetWindowsDirectoryA yields an empty string rather than garbage.
    char folder[MAX_PATH] = {};
    GetWindowsDirectoryA(folder, MAX_PATH);
    return folder;
}

std::string ReadWholeFile(const std::string& path) {
    // A missing file leaves the stream unopened, nothing is copied, and the result is an empty
    // string; SetupRunRecord relies on this for "no record".
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string WindowText(HWND window) {
    // Longer window texts are cut to 511 characters by GetWindowTextA.
    char text[512] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// Called for every descendant of the dialog; returning TRUE keeps the enumeration going. Texts are
// appended with no separator, in enumeration order.
BOOL CALLBACK CollectStaticText(HWND child, LPARAM context) {
    char className[64] = {};
    GetClassNameA(child, className, sizeof className);
    const std::string text = WindowText(child);
    if (lstrcmpiA(className, "Static") == 0 && !text.empty()) {
        *reinterpret_cast<std::string*>(context) += text;
    }
    return TRUE;
}

// Presses OK on a message box of the process, noting its caption and text.
bool AnswerMessageBox(DWORD processId, std::vector<std::string>& boxTexts) {
    // Answers at most one dialog per call: the first visible window of the standard dialog class,
    // which message boxes use. Others wait for the next poll.
    for (const WindowInfo& window : ListTopLevelWindows(processId)) {
        if (window.className != "#32770" || !window.visible) continue;
        std::string text;
        EnumChildWindows(window.hwnd, CollectStaticText, reinterpret_cast<LPARAM>(&text));
        boxTexts.push_back(window.title + "|" + text);
        // A WM_COMMAND with IDOK closes the dialog as if OK were pressed.
        SendWithTimeout(window.hwnd, WM_COMMAND, IDOK, 0);
        return true;
    }
    return false;
}

}  // namespace

// Each EXPECT_TRUE only records a failed copy or write, so the folder is still built with whatever
// parts did arrive.
BrisvaneFolder::BrisvaneFolder(const ShippedParts& parts) {
    // The store and the setup's record outlive a run: each folder starts a new world.
    ForgetOemStore();
    // The setup record lives under the Windows folder, not in this folder, so without this a
    // previous test's record would be read.
    ForgetSetupRun();
    EXPECT_TRUE(folder_.CopyIn(Built("Brisvane.exe"), "Brisvane.exe"));
    if (parts.cardTest) {
        EXPECT_TRUE(folder_.CopyIn(Built("cardpres.exe"), "cardpres.exe"));
    }
    if (parts.libraries) {
        for (const char* library : {"WAZRV48.DLL", "WAZRV48B.DLL", "WAZRV51.DLL", "WAZRV51B.DLL"}) {
            EXPECT_TRUE(folder_.CopyIn(Built(library), library));
        }
    }
    if (parts.clientManager) {
        if (parts.setupProgram) {
            // Setup.exe is copied only when both clientManager and setupProgram are set.
            EXPECT_TRUE(folder_.CopyIn(Built("Setup.exe"), "ClientManager\\Setup.exe"));
        }
        EXPECT_TRUE(folder_.CopyIn(Built("CmZRV.exe"), "ClientManager\\CmZRV.exe"));
        // The English and Spanish answer files name different destinations ("Installed" and
        // "Instalado"). The folder that appears after a run therefore shows which file the setup
        // followed.
        EXPECT_TRUE(folder_.WriteFile("ClientManager\\en\\setup.iss",
                          std::string("[") + kDestinationSection + "]\r\nszDir=" + InstalledFolder() + "\r\n"));
        EXPECT_TRUE(folder_.WriteFile("ClientManager\\es\\setup.iss",
                          std::string("[") + kDestinationSection + "]\r\nszDir=" + (folder_ / "Instalado") +
                              "\r\n"));
        // An empty setupControl writes no SetupControl.ini at all.
        if (!parts.setupControl.empty()) {
            EXPECT_TRUE(folder_.WriteFile("ClientManager\\SetupControl.ini", parts.setupControl));
        }
    }
    // Defaults: card type 1, compatibility 9010, no profiles, none active.
    UseWorld(World());
    SetEnvironmentVariableA("WAZRV_SCENARIO", (folder_ / "scenario.ini").c_str());
}

BrisvaneFolder::~BrisvaneFolder() {
    // Passing nullptr deletes the variable from this process, so later child processes no longer
    // see this folder's scenario.
    SetEnvironmentVariableA("WAZRV_SCENARIO", nullptr);
}

void BrisvaneFolder::UseWorld(const World& world) const {
    std::string ini = "[Card]\r\nType=" + std::to_string(world.cardType) + "\r\n";
    ini += "[Adapter]\r\nCompatibility=" + std::to_string(world.compatibility) + "\r\n";
    ini += std::string("RefuseInsert=") + (world.refuseInsert ? "1" : "0") + "\r\n";
    ini += "Journal=" + (folder_ / "journal.txt") + "\r\n";
    // Profile sections are numbered from 1 so that Active uses the same 1-based numbers. For
    // example, one profile {Home, Net} with active 1 gives Count=1, Active=1 and a [Profile1]
    // section with Name=Home, SSID=Net and an empty Key.
    ini += "[Profiles]\r\nCount=" + std::to_string(world.profiles.size()) + "\r\n";
    ini += "Active=" + std::to_string(world.active) + "\r\n";
    for (size_t index = 0; index < world.profiles.size(); ++index) {
        ini += "[Profile" + std::to_string(index + 1) + "]\r\nName=" + world.profiles[index].name +
               "\r\nSSID=" + world.profiles[index].ssid + "\r\nKey=\r\n";
    }
    EXPECT_TRUE(folder_.WriteFile("scenario.ini", ini));
}

BrisvaneOutcome BrisvaneFolder::Run(const std::vector<std::string>& words) const {
    // Each word is quoted on its own, so a word with spaces reaches the program as one argument.
    std::string commandLine = QuoteArgument(folder_ / "Brisvane.exe");
    for (const std::string& word : words) {
        commandLine += ' ';
        commandLine += QuoteArgument(word);
    }

    // The handle must be inheritable, together with bInheritHandles TRUE below, for the child to
    // write its standard output and error into the file.
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    const std::string outputPath = folder_ / "output.txt";
    // CREATE_ALWAYS truncates the previous run's output.
    HANDLE output = CreateFileA(outputPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inheritable,
                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (output == INVALID_HANDLE_VALUE) {
        ADD_FAILURE() << StepFailed("making " + outputPath).message();
        // A default outcome: finished is false and the output is empty.
        return BrisvaneOutcome{};
    }
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output;
    startup.hStdError = output;
    PROCESS_INFORMATION process{};
    BrisvaneOutcome outcome;
    // CreateProcessA needs a writable command-line buffer. The folder is the working directory, so
    // relative paths in the program resolve inside it.
    const bool started = CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        folder_.Path().c_str(), &startup, &process) != FALSE;
    if (!started) ADD_FAILURE() << StepFailed("CreateProcess of " + commandLine).message();
    // The child holds its own copy of the handle; closing ours here also covers the failed start.
    CloseHandle(output);
    if (!started) return outcome;

    // A run may first wait out the client manager's setup for the whole of its own limit.
    const DWORD limit = kClientManagerSetupWaitMs + kHungProgramMs;
    const DWORD start = GetTickCount();
    // Polls every 100 ms and answers dialogs in between, so a message box cannot hold the run
    // until the limit.
    while (WaitForSingleObject(process.hProcess, 100) == WAIT_TIMEOUT) {
        // Unsigned subtraction keeps the elapsed time right across a GetTickCount wrap.
        if (GetTickCount() - start > limit) {
            TerminateProcess(process.hProcess, 1);
            // Gives the killed process up to kHungProgramMs to end before its exit code is read; a
            // killed run reports exit code 1.
            WaitForSingleObject(process.hProcess, kHungProgramMs);
            break;
        }
        AnswerMessageBox(process.dwProcessId, outcome.boxTexts);
    }
    // Judged by elapsed time, so a terminated run, whose elapsed time is already past the limit,
    // reports not finished.
    outcome.finished = GetTickCount() - start <= limit;
    GetExitCodeProcess(process.hProcess, &outcome.exitCode);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    // Read only after the process has ended, so the file holds all of its output.
    outcome.output = ReadWholeFile(outputPath);
    return outcome;
}

std::string BrisvaneFolder::Journal() const {
    // A run that wrote no journal gives an empty string.
    return folder_.ReadFile("journal.txt").value_or("");
}

bool BrisvaneFolder::ClientManagerInstalled() const {
    return GetFileAttributesA((InstalledFolder() + "\\CmZRV.exe").c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool BrisvaneFolder::ClientManagerStarted() const {
    return GetFileAttributesA((InstalledFolder() + "\\CmZRV.started.txt").c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string SetupRunRecord() {
    // The record lives outside the temporary folder and outlives it, which is why the constructor
    // deletes it.
    return ReadWholeFile(WindowsFolder() + "\\Temp\\SilentSetupRun.txt");
}

void ForgetSetupRun() {
    // A missing file makes DeleteFileA fail, which is ignored.
    DeleteFileA((WindowsFolder() + "\\Temp\\SilentSetupRun.txt").c_str());
}

std::string StagingFolder() {
    return WindowsFolder() + "\\Temp\\ClientManager";
}
