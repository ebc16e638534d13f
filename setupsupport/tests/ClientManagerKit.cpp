/*
 * Builds and removes a test install layout: a program folder holding the install probe, with a
 * ClientManager folder inside it that holds en and es subfolders, the setup program and the client
 * manager. The constructor first clears the setup record and any leftover staging folder, then
 * copies programs from the test's own folder. Tests write answer files and SetupControl.ini, run
 * Install, and poll with WaitForClientManagerStart for the file the client manager writes. The
 * destructor removes the ClientManager folder, the probe and the staging folder.
 */
#include "ClientManagerKit.h"

#include <shellapi.h>
#include <shlobj.h>

#include <fstream>

#include "OemApiScenario.h"
#include "OemClientManager.h"

namespace oemtest {

namespace {

// Written unchanged as the section header that carries szDir in each answer file.
constexpr char kDestinationSection[] = "[{ECD81BDE-FB56-4B2B-A98D-34E381286B7F}-SdAskDestPath-0]";

// Overwrites any file of that name in folder; true when the copy succeeded.
bool CopyBeside(const std::string& program, const std::string& folder) {
    return CopyFileA((zwtest::ExeDirectory() + "\\" + program).c_str(), (folder + "\\" + program).c_str(), FALSE) !=
           FALSE;
}

}  // namespace

// temp_ is declared before programFolder_, so it already exists when the default folder name,
// which has a blank in it, is built from it.
ClientManagerKit::ClientManagerKit(std::string programFolder)
    : programFolder_(programFolder.empty() ? temp_ / "Zarvo Setup" : std::move(programFolder)) {
    DeleteSetupRecord();
    RemoveTree(StagingFolder());  // left by an earlier run; may hold the program folder
    // SHCreateDirectoryExA also makes missing parents, so these calls create the program folder
    // and the ClientManager folder as well.
    SHCreateDirectoryExA(nullptr, (ClientManagerFolder() + "\\en").c_str(), nullptr);
    SHCreateDirectoryExA(nullptr, (ClientManagerFolder() + "\\es").c_str(), nullptr);
    CopyBeside("oemcm_probe.exe", programFolder_);
    CopyBeside("Setup.exe", ClientManagerFolder());
    CopyBeside("CmZRV.exe", ClientManagerFolder());
}

ClientManagerKit::~ClientManagerKit() {
    RemoveTree(ClientManagerFolder());
    // A caller-given program folder stays in place; only the probe copied into it is deleted.
    DeleteFileA((programFolder_ + "\\oemcm_probe.exe").c_str());
    RemoveTree(StagingFolder());
}

void ClientManagerKit::WriteAnswerFile(const std::string& language, const std::string& destination) const {
    std::ofstream out(ClientManagerFolder() + "\\" + language + "\\setup.iss");
    out << "[InstallShield Silent]\r\nVersion=v7.00\r\nFile=Response File\r\n" << kDestinationSection << "\r\n";
    // Without a destination no szDir line is written.
    if (!destination.empty()) out << "szDir=" << destination << "\r\n";
    out << "Result=1\r\n";
}

void ClientManagerKit::WriteSetupControl(const std::string& text) const {
    std::ofstream(ClientManagerFolder() + "\\SetupControl.ini") << text;
}

std::optional<DWORD> ClientManagerKit::Install(const std::string& language) const {
    zwtest::ProcessResult run =
        zwtest::RunProgram(zwtest::QuoteArgument(programFolder_ + "\\oemcm_probe.exe") + " " + language,
                           // the install waits up to its own limit for Setup.exe to end
                           kClientManagerSetupWaitMs + zwtest::kHungProgramMs);
    EXPECT_TRUE(run.started);
    // nullopt means the probe did not finish in time; otherwise its exit code is returned.
    if (!run.finished) return std::nullopt;
    return run.exitCode;
}

std::string WaitForClientManagerStart(const std::string& folder, DWORD timeoutMs) {
    std::string line;
    zwtest::WaitUntil(
        [&] {
            // The file is reopened on each poll, so one that appears later is seen once it holds a
            // full line.
            std::ifstream in(folder + "\\CmZRV.started.txt");
            return static_cast<bool>(std::getline(in, line));
        },
        timeoutMs);
    // A trailing CR is dropped so a line written with CR LF compares equal to its text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::string StagingFolder() { return WindowsFolder() + "\\Temp\\ClientManager"; }

bool FolderExists(const std::string& folder) {
    DWORD attributes = GetFileAttributesA(folder.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void RemoveTree(const std::string& folder) {
    if (!FolderExists(folder)) return;
    // The string holds one '\0' and c_str adds another, giving the two terminators that pFrom's
    // list needs.
    std::string from = folder + '\0';  // the shell wants a double-terminated list
    SHFILEOPSTRUCTA operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    // No confirmation, error dialog or progress window, so a test never waits on the shell.
    operation.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
    SHFileOperationA(&operation);
}

}  // namespace oemtest
