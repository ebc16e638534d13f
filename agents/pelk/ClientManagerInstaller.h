// Silent install of the client manager from the CMR folder beside the agent.
#pragma once

#include <windows.h>

#include <string>

const DWORD kClientManagerSetupWaitMs = 300000;

// Stages programFolder\CMR in the Windows Temp folder, runs its setup hidden with the
// answer file of the install type and the language ("en" or "es"), then, except for the
// supplicant-only type and on Windows 2000, starts the card utility from the install folder.
// True only when what the type installs is in the install folder afterwards, whatever the
// setup's exit code: TARNUCFG.exe, or for the supplicant-only type anything at all.
// False as well when the setup could not be started or was still running after
// setupWaitMs; a setup still running keeps its staged copy, and a later call leaves that
// copy alone and fails while the setup runs on. When programFolder\CMR and the staging
// folder overlap (the agent runs from the Windows Temp folder), the setup runs in
// place and nothing is copied or deleted.
bool InstallTarnuClientManager(const std::string& programFolder, const std::string& lang,
                               int installType, DWORD setupWaitMs = kClientManagerSetupWaitMs);
