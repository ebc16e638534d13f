#include "ClientManagerInstaller.h"

#include <shellapi.h>

#include <cstdio>
#include <cstring>

#include "ClientManagerInstallPlan.h"
#include "DebugLogFile.h"
#include "FolderWalks.h"
#include "HiddenProcess.h"
#include "StagedSetup.h"
#include "TextHelpers.h"
#include "WindowsVersion.h"

namespace {

const char kDestinationSection[] = "{A3BC5D37-30F9-4CF7-BD5C-0DFF063E4B6D}-SdAskDestPath-0";

std::string WindowsFolder() {
    char text[MAX_PATH] = {};
    GetWindowsDirectoryA(text, MAX_PATH);
    return WithTrailingBackslash(text);
}

std::string InstallFolder(const ClientManagerInstallPlan& plan) {
    char dir[MAX_PATH] = {};
    GetPrivateProfileStringA(kDestinationSection, "szDir", "", dir, MAX_PATH,
                             plan.installFolderFile.c_str());
    return dir;
}

bool FolderHoldsAnything(const std::string& folder) {
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((folder + "*.*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return false;
    bool found = false;
    do {
        found = strcmp(entry.cFileName, ".") != 0 && strcmp(entry.cFileName, "..") != 0;
    } while (!found && FindNextFileA(search, &entry));
    FindClose(search);
    return found;
}

// Judged by what the setup left, not its exit code: a setup may answer a needed restart
// with a non-zero code. The card utility must be where it is started from; the supplicant
// part names no file of its own, so its folder must hold what it installed.
bool InstalledAsPlanned(const ClientManagerInstallPlan& plan, const std::string& dir) {
    if (dir.empty()) return false;
    const std::string folder = WithTrailingBackslash(dir);
    if (!plan.installTypeName) return FolderHoldsAnything(folder);
    return GetFileAttributesA((folder + "TARNUCFG.exe").c_str()) != INVALID_FILE_ATTRIBUTES;
}

void StartCardUtility(const std::string& dir) {
    if (IsWindows2000(ReadWindowsVersion())) return;
    const std::string path = WithTrailingBackslash(dir) + "TARNUCFG.exe";
    DebugLog("Executing CM: %s\n", path.c_str());
    ShellExecuteA(nullptr, "open", path.c_str(), nullptr, nullptr, SW_HIDE);
}

void RemoveStaging(const std::string& staging) {
    DeleteDirectoryTree(staging.c_str());
    RemoveDirectoryA(staging.c_str());
    DebugLog("Cleaned up temp CM dir: %s\n", staging.c_str());
}

}  // namespace

bool InstallTarnuClientManager(const std::string& programFolder, const std::string& lang,
                               int installType, DWORD setupWaitMs) {
    // The agent runs hidden: a box about an unwritable log would stop the whole setup.
    DebugLogOpen(DebugLogOpenFailure::Silent);

    const std::string windowsFolder = WindowsFolder();
    CreateDirectoryA((windowsFolder + "Temp").c_str(), nullptr);
    const std::string shipped = WithTrailingBackslash(programFolder) + "CMR";
    // Run from Windows\Temp, the shipped folder is the staging folder (or holds it):
    // the setup then runs where it ships, and nothing is copied or deleted.
    const bool inPlace = FoldersOverlap(shipped, windowsFolder + "Temp\\CMR");
    const std::string staging = inPlace ? shipped : windowsFolder + "Temp\\CMR";
    if (StagedSetupStillRunning(staging)) {
        // An earlier run's setup outlived its wait and still works from these files.
        DebugLog("CM Installer of an earlier run still running, kept temp CM dir: %s\n", staging.c_str());
        DebugLog("Exit code for Ruk Installer = %d\n", static_cast<int>(STILL_ACTIVE));
        return false;
    }
    if (inPlace) {
        DebugLog("CM installer runs in place: %s\n", staging.c_str());
    } else {
        CopyDirectoryTree(shipped, staging);
        ClearAttributesTree(staging.c_str());
    }

    const ClientManagerInstallPlan plan = PlanClientManagerInstall(staging, lang, installType);
    const std::string target = staging + "\\setup.iss";
    CopyFileA(plan.answerFile.c_str(), target.c_str(), FALSE);
    DebugLog("copyfile source: %s   --   target: %s\n", plan.answerFile.c_str(), target.c_str());

    const std::string setup = staging + "\\Setup.exe";
    const std::string command = HiddenProgramCommandLine(setup, plan.setupArguments);
    std::printf("sClientManagerSetupCmd = %s\n", command.c_str());
    DebugLog("Executing CM Installer: %s\n", command.c_str());

    const HiddenProgramRun run = RunHiddenProgram(setup, plan.setupArguments, setupWaitMs);
    if (!run.started) {
        DebugLog("Exit code for Ruk Installer = could not start\n");
        if (!inPlace) RemoveStaging(staging);
        return false;
    }
    if (!run.finished) {
        // Removing the files under a running setup would break it halfway.
        DebugLog("Exit code for Ruk Installer = %d\n", static_cast<int>(STILL_ACTIVE));
        DebugLog("CM Installer still running, kept temp CM dir: %s\n", staging.c_str());
        return false;
    }
    DebugLog("Exit code for Ruk Installer = %d\n", static_cast<int>(run.exitCode));

    const std::string dir = InstallFolder(plan);
    if (plan.installTypeName) {
        DebugLog("install path file = %s\n", plan.installFolderFile.c_str());
        DebugLog("install dir = %s\n", dir.c_str());
        DebugLog("InstallType = %s\n", plan.installTypeName);
    }
    const bool installed = InstalledAsPlanned(plan, dir);
    if (installed) {
        std::printf("Installed Ruk Client Manager\n");
        if (plan.installTypeName) StartCardUtility(dir);
    } else {
        DebugLog("CM not found after install in: %s\n", dir.c_str());
    }
    if (!inPlace) RemoveStaging(staging);
    return installed;
}
