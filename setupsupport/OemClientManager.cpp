/*
 * Runs the client manager's silent setup. The setup folder beside the program is copied to the
 * Windows Temp folder, or used in place when the two folders overlap, and the answer file for the
 * language is put where Setup.exe is told to read it. Setup.exe then runs hidden with a bounded
 * wait, and the copy is removed unless the setup still runs from it.
 */
#include "OemClientManager.h"

#include <shellapi.h>

#include "FolderWalks.h"
#include "HiddenProcess.h"
#include "ModuleDirectory.h"
#include "StagedSetup.h"
#include "TextHelpers.h"

namespace {

// The folder counts as readable when a search of its entries opens at all.
bool FolderReadable(const std::string& folder) {
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((WithTrailingBackslash(folder) + "*.*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return false;
    FindClose(search);
    return true;
}

// RemoveDirectoryA removes only an empty folder, so the tree's contents are deleted first.
void RemoveTree(const std::string& folder) {
    DeleteDirectoryTree(folder.c_str());
    RemoveDirectoryA(folder.c_str());
}

// A missing file, section or key yields the default destination.
std::string DestinationFrom(const std::string& answerFile) {
    char destination[MAX_PATH] = "";
    GetPrivateProfileStringA(kClientManagerDestinationSection, kClientManagerDestinationKey,
                             kClientManagerDefaultDestination, destination, MAX_PATH, answerFile.c_str());
    return destination;
}

}  // namespace

OemSetupRun RunOemClientManagerSetup(const std::string& language, bool clearAttributesAgain) {
    OemSetupRun run;
    std::string programFolder;
    GetModuleDirectory(programFolder);
    const std::string source = WithTrailingBackslash(programFolder) + kClientManagerFolder;

    char windows[MAX_PATH] = "";
    GetWindowsDirectoryA(windows, MAX_PATH);
    const std::string temp = WithTrailingBackslash(windows) + "Temp";
    // The result is not checked; a Temp folder that already exists is simply used.
    CreateDirectoryA(temp.c_str(), nullptr);
    const std::string staging = temp + "\\" + kClientManagerFolder;

    // Run from the staging folder itself: copying or deleting would destroy the
    // running program's own files.
    const bool inPlace = FoldersOverlap(source, staging);
    std::string setupFolder = inPlace ? source : staging;
    // An earlier run's setup outlived its wait and still works from these files.
    if (StagedSetupStillRunning(setupFolder)) {
        run.outcome = OemSetupOutcome::StillRunning;
        return run;
    }
    std::string answerFile;
    if (inPlace) {
        if (!FolderReadable(source)) return run;
        // In place nothing is copied, so the setup reads the language's answer file straight from
        // its sub-folder.
        answerFile = source + "\\" + language + "\\setup.iss";
    } else {
        if (!CopyDirectoryTree(source, staging)) {
            // A partial copy is removed, and the outcome stays FolderUnreadable.
            RemoveTree(staging);
            return run;
        }
        ClearAttributesTree(staging.c_str());
        answerFile = staging + "\\setup.iss";
        // The copied answer file for the language overwrites setup.iss at the staging root, and
        // the result of the copy is not checked.
        CopyFileA((staging + "\\" + language + "\\setup.iss").c_str(), answerFile.c_str(), FALSE);
        if (clearAttributesAgain) ClearAttributesTree(staging.c_str());
    }
    run.destination = DestinationFrom(answerFile);

    HiddenProgramRun setup =
        RunHiddenProgram(setupFolder + "\\Setup.exe", "-s -f1\"" + answerFile + "\"", kClientManagerSetupWaitMs);
    if (!setup.started) {
        run.outcome = OemSetupOutcome::NotStarted;
    } else if (!setup.finished) {
        // The setup still runs from there: its folder stays.
        run.outcome = OemSetupOutcome::StillRunning;
        return run;
    } else {
        run.outcome = OemSetupOutcome::Finished;
    }
    // This line is reached only after NotStarted or Finished, when no setup runs from the staging
    // copy any more.
    if (!inPlace) RemoveTree(staging);
    return run;
}

std::string ClientManagerProgramPath(const OemSetupRun& run) {
    return WithTrailingBackslash(run.destination) + kClientManagerProgram;
}

bool ClientManagerInstalled(const OemSetupRun& run) {
    // For example, a Finished run whose destination holds the program file gives true; a
    // StillRunning or NotStarted run never does.
    return run.outcome == OemSetupOutcome::Finished &&
           GetFileAttributesA(ClientManagerProgramPath(run).c_str()) != INVALID_FILE_ATTRIBUTES;
}

int InstallOemClientManager(std::string language) {
    OemSetupRun run = RunOemClientManagerSetup(language, false);
    if (!ClientManagerInstalled(run)) return 0;
    // The shell's result is not checked, so a return of 1 means the program is installed, not that
    // it started.
    ShellExecuteA(nullptr, "open", ClientManagerProgramPath(run).c_str(), nullptr, nullptr, SW_HIDE);
    return 1;
}
