// Stand-in for a silent client-manager setup: reads the destination from its
// answer file, copies what its folder ships there, and records what it was asked.
#include <windows.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "SetupCommandLine.h"

using silentsetup::ParseSetupCommandLine;
using silentsetup::SetupCommandLine;

namespace {

// Lives beside the setup, steers this run through its [Setup] section, and is never copied to the
// destination.
constexpr char kControlFile[] = "SetupControl.ini";
constexpr char kRecordName[] = "SilentSetupRun.txt";
// Matched without regard to case against the end of each section name in the answer file.
constexpr char kDestinationSuffix[] = "-SdAskDestPath-0";
// Used only when the control file has no [Setup] DefaultDir.
constexpr char kDefaultDestination[] = "C:\\Program Files\\Zarvo Wireless\\Client Manager";

std::string ProgramPath() {
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return path;
}

// A path without a backslash gives an empty folder here and is its own name in NameOf. For
// example, C:\T\Setup.exe splits into C:\T and Setup.exe.
std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('\\');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    size_t slash = path.find_last_of('\\');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool EndsWithNoCase(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           lstrcmpiA(text.c_str() + text.size() - suffix.size(), suffix.c_str()) == 0;
}

// Plain "key=value" lines in the Windows Temp folder, one file for the last run.
class RunRecord {
public:
    // Deletes any earlier record so the file holds only this run's lines. CreateDirectoryA does
    // nothing if Temp already exists.
    RunRecord() {
        char windows[MAX_PATH] = "";
        GetWindowsDirectoryA(windows, MAX_PATH);
        path_ = std::string(windows) + "\\Temp";
        CreateDirectoryA(path_.c_str(), nullptr);
        path_ += std::string("\\") + kRecordName;
        DeleteFileA(path_.c_str());
    }

    // Opens in append mode and closes on each call, so every line is on disk as soon as Add
    // returns. A failed open silently drops the line.
    void Add(const std::string& key, const std::string& value) {
        std::string line = key + "=" + value + "\r\n";
        HANDLE file = CreateFileA(path_.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) return;
        DWORD written = 0;
        WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
        CloseHandle(file);
    }

private:
    std::string path_;
};

// szDir of the first section named "...-SdAskDestPath-0", else the default.
std::string DestinationFrom(const std::string& answerFile, const std::string& defaultDestination) {
    // Section names come back as a double-null-terminated list. A missing answer file gives an
    // empty list, so the default is used.
    std::vector<char> sections(32768, '\0');
    GetPrivateProfileSectionNamesA(sections.data(), static_cast<DWORD>(sections.size()), answerFile.c_str());
    for (const char* section = sections.data(); *section; section += lstrlenA(section) + 1) {
        if (!EndsWithNoCase(section, kDestinationSuffix)) continue;
        char folder[MAX_PATH] = "";
        GetPrivateProfileStringA(section, "szDir", "", folder, MAX_PATH, answerFile.c_str());
        // A matching section with an empty szDir does not stop the search; later sections are
        // still checked.
        if (folder[0]) return folder;
    }
    return defaultDestination;
}

// Every file directly in the setup's folder except the setup, its control file
// and the answer files; the language folders stay behind.
std::vector<std::string> ShippedFiles(const std::string& folder, const std::string& setupName) {
    std::vector<std::string> files;
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return files;
    do {
        std::string name = entry.cFileName;
        // Skips directories, including the . and .. entries that the wildcard search returns.
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        if (lstrcmpiA(name.c_str(), setupName.c_str()) == 0 || lstrcmpiA(name.c_str(), kControlFile) == 0 ||
            EndsWithNoCase(name, ".iss"))
            continue;
        files.push_back(name);
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    return files;
}

std::string Install(const std::string& folder, const std::string& setupName, const std::string& destination) {
    // Creates any missing parent folders. If this fails, each copy below fails and that file is
    // left out of the result.
    SHCreateDirectoryExA(nullptr, destination.c_str(), nullptr);
    std::string installed;
    for (const std::string& name : ShippedFiles(folder, setupName)) {
        std::string target = destination + "\\" + name;
        if (!CopyFileA((folder + "\\" + name).c_str(), target.c_str(), FALSE)) continue;
        // Copies overwrite existing files, and clearing the attributes removes a read-only flag
        // carried over from the source.
        SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_NORMAL);
        // Builds a comma-joined list of copied names, for example a.dll,b.exe, or an empty string
        // when nothing was copied.
        installed += (installed.empty() ? "" : ",") + name;
    }
    return installed;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const std::string program = ProgramPath();
    const std::string folder = FolderOf(program);
    const std::string control = folder + "\\" + kControlFile;
    const std::string commandLine = GetCommandLineA();
    SetupCommandLine parsed = ParseSetupCommandLine(commandLine);

    // InstallShield's own default answer file sits beside the setup.
    std::string answerFile = parsed.answerFile.empty() ? folder + "\\setup.iss" : parsed.answerFile;
    char defaultDestination[MAX_PATH] = "";
    GetPrivateProfileStringA("Setup", "DefaultDir", kDefaultDestination, defaultDestination, MAX_PATH,
                             control.c_str());
    std::string destination = DestinationFrom(answerFile, defaultDestination);

    // Everything about the request is recorded before the delay and hold, so a watcher can read it
    // while the run is still held.
    RunRecord record;
    record.Add("CommandLine", commandLine);
    record.Add("Folder", folder);
    record.Add("Silent", parsed.silent ? "1" : "0");
    record.Add("AnswerFile", answerFile);
    record.Add("AnswerFileFound", GetFileAttributesA(answerFile.c_str()) != INVALID_FILE_ATTRIBUTES ? "1" : "0");
    std::string other;
    for (const std::string& word : parsed.other) other += (other.empty() ? "" : " ") + word;
    record.Add("Other", other);
    record.Add("Destination", destination);

    // SetupControl.ini [Setup]: DelayMs and HoldWhile before installing, Install=0 to
    // install nothing, ExitCode to answer.
    char hold[MAX_PATH] = "";
    GetPrivateProfileStringA("Setup", "HoldWhile", "", hold, MAX_PATH, control.c_str());
    Sleep(GetPrivateProfileIntA("Setup", "DelayMs", 0, control.c_str()));
    while (hold[0] && GetFileAttributesA(hold) != INVALID_FILE_ATTRIBUTES) Sleep(50);
    std::string installed;
    if (GetPrivateProfileIntA("Setup", "Install", 1, control.c_str()))
        installed = Install(folder, NameOf(program), destination);
    int exitCode = static_cast<int>(GetPrivateProfileIntA("Setup", "ExitCode", 0, control.c_str()));
    // Installed and ExitCode are written last, so their presence in the record shows that the run
    // got past installing.
    record.Add("Installed", installed);
    record.Add("ExitCode", std::to_string(exitCode));
    return exitCode;
}
