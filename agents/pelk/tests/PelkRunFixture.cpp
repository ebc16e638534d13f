/*
 * Builds a PELK install folder of its own for each test, runs PELK there and reads back what the
 * run left behind. PelkFolder copies PELK.exe and its library into a temporary folder, writes
 * World.ini and exports its path through TARNUAPI_WORLD. It ships a CMR folder with Setup.exe, the
 * card-utility files and the en and es answer files, then starts PELK under a chosen Windows
 * version with output sent to output.txt. Tests call SetWorld and ShipClientManager before Run, or
 * Start then WaitForExit. The free functions read the setup record, PELK's debug log and the
 * process list.
 */
#include "PelkRunFixture.h"

#include <psapi.h>
#include <tlhelp32.h>

#include <sstream>

namespace pelktest {

// Each constant is a complete INI section ending in a newline, so sections can be concatenated, as
// in kBrandAdapter + kGatewayWep.
const char kBrandAdapter[] =
    "[Adapter:{5A52564F-0001-4C00-8000-00A0C9000001}]\n"
    "RegString=0001\n"
    "DriverDescription=Zarvo 802.11g Wireless PC Card\n"
    "VendorDescription=Zarvo Wireless 802.11g Adapter\n"
    "Mac=00:a0:c9:12:34:56\n";

const char kGatewayWep[] =
    "[Network:gateway]\n"
    "Ssid=ZARVO012\n"
    "Bssid=00:1b:2c:00:01:01\n"
    "Channel=6\n"
    "Security=wep\n"
    "Key=0123456789\n";

const char kOfficeWpa[] =
    "[Network:office]\n"
    "Ssid=OfficeWPA\n"
    "Bssid=00:1b:2c:00:01:02\n"
    "Channel=11\n"
    "Security=wpa-psk\n"
    "Psk=wpa-secret-1\n"
    "IEs=dd 18 00 50 f2 01 01 00 00 50 f2 02 01 00 00 50 f2 02 01 00 00 50 f2 02 00 00\n";

namespace {

// The section under which AnswerFileText writes the destination folder.
const char kDestinationSection[] = "{A3BC5D37-30F9-4CF7-BD5C-0DFF063E4B6D}-SdAskDestPath-0";

// The folder is written verbatim after "szDir=", so a trailing backslash from the caller is kept.
// ShipClientManager relies on this for setup.iss.
std::string AnswerFileText(const std::string& folder) {
    return "[InstallShield Silent]\nVersion=v6.00.000\nFile=Response File\n\n[" +
           std::string(kDestinationSection) + "]\nszDir=" + folder + "\nResult=1\n";
}

// Returns an empty string when the file cannot be opened, so a missing log or record reads as no
// lines. Shared read and write access lets it read a file another process still holds open for
// writing.
std::string ReadWholeFile(const std::string& path) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::string();
    std::string text;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) text.append(buffer, read);
    CloseHandle(file);
    return text;
}

// Strips a trailing "\r" from each line, so CRLF and LF files give the same lines. Empty text
// gives no lines, and a last line without a line end is still kept.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// SetWorld and UseDefaultWorld both export this path through TARNUAPI_WORLD.
std::string WorldPathOf(const zwtest::TempDir& dir) { return dir / "World.ini"; }

}  // namespace

// E.g. lang "en" and answerFile "MHOnly" give an MHOnly folder inside the en folder of the client
// folder in this temporary folder.
std::string PelkFolder::AnswerFolder(const std::string& lang, const std::string& answerFile) const {
    return dir_ / ("Zarvo Client\\" + lang + "\\" + answerFile);
}

void PelkFolder::PointAnswerFile(const std::string& lang, const std::string& answerFile,
                                 const std::string& folder) {
    // Overwrites CMR\<lang>\<answerFile>.iss, e.g. ("en", "UIOnly", MHOnly folder) makes
    // UIOnly.iss name the MHOnly folder.
    EXPECT_TRUE(dir_.WriteFile("CMR\\" + lang + "\\" + answerFile + ".iss", AnswerFileText(folder)));
}

void PelkFolder::PlaceCardUtility(const std::string& folder) const {
    // The folder must lie inside this temporary folder. Its prefix plus one separator is cut off,
    // e.g. "<temp>\A\en\MHOnly" gives "A\en\MHOnly\".
    const std::string relative = folder.substr(dir_.Path().size() + 1) + "\\";
    for (const char* file : {"TARNUCFG.exe", "TARNUEUI.dll", "TarnuApi.dll"}) {
        // Copies only files already present in CMR, so it must run after ShipClientManager; a file
        // missing there is skipped without a failure.
        if (dir_.Exists(std::string("CMR\\") + file)) {
            EXPECT_TRUE(dir_.CopyIn(dir_ / ("CMR\\" + std::string(file)), relative + file));
        }
    }
}

// Copies the program and its library from the test executable's folder, then writes an empty world
// so every folder starts from a known scenario.
PelkFolder::PelkFolder() {
    const std::string bin = zwtest::ExeDirectory() + "\\";
    EXPECT_TRUE(dir_.CopyIn(bin + "PELK.exe", "PELK.exe"));
    EXPECT_TRUE(dir_.CopyIn(bin + "TarnuApi.dll", "TarnuApi.dll"));
    SetWorld("");
}

PelkFolder::~PelkFolder() {
    // A run left by Start is awaited with a zero timeout, which terminates it if it is still
    // running and closes its handles.
    if (process_.hProcess) WaitForExit(0);
    // The card utility an install started runs from inside this folder.
    EndPrograms("TARNUCFG.exe");
    // A null value removes the variable from this process, so later tests do not inherit this
    // folder's world.
    SetEnvironmentVariableA("TARNUAPI_WORLD", nullptr);
}

void PelkFolder::SetWorld(const std::string& sections) {
    // Deleting the registry tree empties the library's store, which RewriteWorld leaves in place.
    zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, "SOFTWARE\\TarnuApi");
    RewriteWorld(sections);
    SetEnvironmentVariableA("TARNUAPI_WORLD", WorldPathOf(dir_).c_str());
}

void PelkFolder::RewriteWorld(const std::string& sections) {
    // Each world starts with the same header (a short scan delay and a journal file in this
    // folder), followed by the caller's sections.
    EXPECT_TRUE(dir_.WriteFile("World.ini", "[World]\nScanDelayMs=100\nJournal=journal.txt\n" + sections));
}

// Counts occurrences anywhere in the text, not whole lines. Searching again from at + 1 counts
// overlaps, e.g. "aa" in "aaa" counts twice. A missing journal counts 0.
int PelkFolder::JournalCount(const std::string& call) const {
    const std::string journal = ReadWholeFile(dir_ / "journal.txt");
    int count = 0;
    for (size_t at = journal.find(call); at != std::string::npos; at = journal.find(call, at + 1)) ++count;
    return count;
}

// Like SetWorld, but copies the shipped default world file instead of writing one.
void PelkFolder::UseDefaultWorld() {
    zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, "SOFTWARE\\TarnuApi");
    EXPECT_TRUE(dir_.CopyIn(zwtest::ExeDirectory() + "\\TarnuWorld.ini", "World.ini"));
    SetEnvironmentVariableA("TARNUAPI_WORLD", WorldPathOf(dir_).c_str());
}

void PelkFolder::ShipClientManager(const std::string& control) {
    const std::string bin = zwtest::ExeDirectory() + "\\";
    EXPECT_TRUE(dir_.CopyIn(bin + "Setup.exe", "CMR\\Setup.exe"));
    // The card utility the install puts in place.
    for (const char* file : {"TARNUCFG.exe", "TARNUEUI.dll", "TarnuApi.dll"}) {
        EXPECT_TRUE(dir_.CopyIn(bin + file, std::string("CMR\\") + file));
    }
    for (const char* lang : {"en", "es"}) {
        const std::string folder = std::string("CMR\\") + lang + "\\";
        // One folder named with its trailing "\", one without: both must work.
        EXPECT_TRUE(dir_.WriteFile(folder + "setup.iss", AnswerFileText(AnswerFolder(lang, "setup") + "\\")));
        EXPECT_TRUE(dir_.WriteFile(folder + "UIOnly.iss", AnswerFileText(AnswerFolder(lang, "UIOnly"))));
        EXPECT_TRUE(dir_.WriteFile(folder + "MHOnly.iss", AnswerFileText(AnswerFolder(lang, "MHOnly"))));
    }
    // With an empty control, no SetupControl.ini is written, and one written by an earlier call in
    // this folder is not removed.
    if (!control.empty()) {
        EXPECT_TRUE(dir_.WriteFile("CMR\\SetupControl.ini", "[Setup]\n" + control));
    }
}

// A start failure is reported through ADD_FAILURE and returns empty, just as a run that outlives
// timeoutMs does.
std::optional<DWORD> PelkFolder::Run(const std::string& words, const char* windowsVersion,
                                     DWORD timeoutMs) {
    const ::testing::AssertionResult started = Start(words, windowsVersion);
    if (!started) {
        ADD_FAILURE() << started.message();
        return std::nullopt;
    }
    return WaitForExit(timeoutMs);
}

::testing::AssertionResult PelkFolder::Start(const std::string& words, const char* windowsVersion) {
    zwtest::SetWindowsVersion("PELK.exe", windowsVersion);
    // The program path is quoted so a blank in it does not split the command line.
    std::string line = zwtest::QuoteArgument(dir_ / "PELK.exe") + (words.empty() ? "" : " " + words);
    // Inheritable, so the child receives output.txt as both standard output and error.
    // CREATE_ALWAYS truncates the previous run's output.
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE output = CreateFileA((dir_ / "output.txt").c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inheritable,
                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (output == INVALID_HANDLE_VALUE) return zwtest::StepFailed("making " + (dir_ / "output.txt"));
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output;
    startup.hStdError = output;
    // CreateProcessA needs a writable command buffer, hence line.data(). Handle inheritance TRUE
    // is what passes output.txt to the child, and the working directory is this folder.
    const ::testing::AssertionResult started =
        CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, dir_.Path().c_str(), &startup,
                       &process_)
            ? ::testing::AssertionSuccess()
            : zwtest::StepFailed("CreateProcess of " + line);
    // The child keeps its own inherited handle, so the parent's copy is closed whether or not the
    // start worked.
    CloseHandle(output);
    // Clears process_ so WaitForExit and the destructor find no process to handle.
    if (!started) process_ = {};
    return started;
}

// Returns the exit code only if the process ended within timeoutMs. Otherwise it is terminated
// with code 1, awaited up to kHungProgramMs, and the result is empty. Handles are closed and
// process_ reset either way, so one start allows one wait.
std::optional<DWORD> PelkFolder::WaitForExit(DWORD timeoutMs) {
    if (!process_.hProcess) return std::nullopt;
    std::optional<DWORD> code;
    if (WaitForSingleObject(process_.hProcess, timeoutMs) == WAIT_OBJECT_0) {
        DWORD exitCode = 0;
        GetExitCodeProcess(process_.hProcess, &exitCode);
        code = exitCode;
    } else {
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, zwtest::kHungProgramMs);
    }
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
    process_ = {};
    return code;
}

std::string PelkFolder::Output() const {
    std::string text = ReadWholeFile(dir_ / "output.txt");
    // Removes every carriage return, so "a\r\nb" reads "a\nb".
    std::erase(text, '\r');
    return text;
}

std::string WindowsFolder() {
    char text[MAX_PATH] = {};
    GetWindowsDirectoryA(text, MAX_PATH);
    return text;
}

std::string SystemFolder() {
    char text[MAX_PATH] = {};
    GetSystemDirectoryA(text, MAX_PATH);
    return text;
}

// Reads the record afresh on each call and returns the rest of the first line that starts with key
// and "=", e.g. "ExitCode=0" gives "0". Including "=" in the compare keeps "Other" from matching
// "OtherX=". A missing file or key gives empty.
std::optional<std::string> SetupRunValue(const std::string& key) {
    for (const std::string& line : Lines(ReadWholeFile(WindowsFolder() + "\\Temp\\SilentSetupRun.txt"))) {
        if (line.compare(0, key.size() + 1, key + "=") == 0) return line.substr(key.size() + 1);
    }
    return std::nullopt;
}

void ForgetSetupRun() {
    DeleteFileA((WindowsFolder() + "\\Temp\\SilentSetupRun.txt").c_str());
}

// Keeps the text after the first "] : ", e.g. "[stamp] : Exit code ... = 0" gives "Exit code ... =
// 0". Lines without that marker are kept whole.
std::vector<std::string> PelkLogLines() {
    std::vector<std::string> lines;
    for (const std::string& line :
         Lines(ReadWholeFile(WindowsFolder() + "\\Temp\\zvDriverCDLog\\PELK_Debug.txt"))) {
        const size_t text = line.find("] : ");
        lines.push_back(text == std::string::npos ? line : line.substr(text + 4));
    }
    return lines;
}

// Compares only the file-name part of each entry, ignoring case, whatever folder the program runs
// from. A failed snapshot gives an empty list.
std::vector<DWORD> RunningProgramIds(const std::string& fileName) {
    std::vector<DWORD> ids;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return ids;
    PROCESSENTRY32 entry{};
    // Process32First requires dwSize to be set before the first call.
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
        std::string name = entry.szExeFile;
        const size_t slash = name.find_last_of('\\');
        if (slash != std::string::npos) name = name.substr(slash + 1);
        if (lstrcmpiA(name.c_str(), fileName.c_str()) == 0) ids.push_back(entry.th32ProcessID);
    }
    CloseHandle(snapshot);
    return ids;
}

// Processes that cannot be opened, or whose path cannot be read, are left out, so this list can be
// shorter than RunningProgramIds.
std::vector<std::string> RunningProgramPaths(const std::string& fileName) {
    std::vector<std::string> paths;
    for (DWORD id : RunningProgramIds(fileName)) {
        HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id);
        if (!process) continue;
        char path[MAX_PATH] = {};
        if (GetModuleFileNameExA(process, nullptr, path, MAX_PATH)) paths.push_back(path);
        CloseHandle(process);
    }
    return paths;
}

// Terminates every match with code 1 and waits up to kHungProgramMs for each one. Processes that
// cannot be opened are skipped.
void EndPrograms(const std::string& fileName) {
    for (DWORD id : RunningProgramIds(fileName)) {
        HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id);
        if (!process) continue;
        TerminateProcess(process, 1);
        WaitForSingleObject(process, zwtest::kHungProgramMs);
        CloseHandle(process);
    }
}

}  // namespace pelktest
