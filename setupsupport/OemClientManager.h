// The second family's client manager: its silent setup ships in the folder
// ClientManager beside the setup programs, with one answer file setup.iss per
// language in the sub-folders en and es.
#pragma once

#include <windows.h>

#include <string>

constexpr char kClientManagerFolder[] = "ClientManager";
constexpr char kClientManagerDestinationSection[] = "{ECD81BDE-FB56-4B2B-A98D-34E381286B7F}-SdAskDestPath-0";
constexpr char kClientManagerDestinationKey[] = "szDir";
constexpr char kClientManagerDefaultDestination[] = "C:\\Program Files\\Zarvo Wireless\\Client Manager";
constexpr char kClientManagerProgram[] = "CmZRV.exe";
constexpr DWORD kClientManagerSetupWaitMs = 60000;

enum class OemSetupOutcome {
    Finished,          // the setup ran and ended within the wait
    FolderUnreadable,  // no ClientManager folder to stage
    NotStarted,        // Setup.exe could not be started
    StillRunning,      // still running after the wait, or an earlier run's still runs
                       // from the staging folder; the folder is kept as it is
};

struct OemSetupRun {
    OemSetupOutcome outcome = OemSetupOutcome::FolderUnreadable;
    std::string destination;  // szDir of the answer file, or the default
};

// Stages the ClientManager folder in <Windows>\Temp\ClientManager, gives the
// setup the answer file of the language ("en" or "es"), runs it hidden and
// removes the staging folder again. While a setup of an earlier run still runs
// from the staging folder, nothing is touched and no setup is started. When the
// program runs from the staging folder itself (the two folders are one, or one
// lies in the other), the setup runs in place with the language's answer file
// and nothing is copied or deleted.
// clearAttributesAgain sets the staged files to normal once more after the
// answer file was copied.
OemSetupRun RunOemClientManagerSetup(const std::string& language, bool clearAttributesAgain);

// <destination>\CmZRV.exe, where the setup installs the client manager.
std::string ClientManagerProgramPath(const OemSetupRun& run);

// The setup ended within its wait and the client manager's program is where the answer
// file put it; a setup's exit code alone tells nothing (a needed restart reads non-zero).
bool ClientManagerInstalled(const OemSetupRun& run);

// The setup, then the installed client manager started through the shell.
// 1 on success; 0 when the setup could not run or did not finish, or when
// <destination>\CmZRV.exe does not exist afterwards.
int InstallOemClientManager(std::string language);
