// The wizard's runs of the agent PELK, which lies in the wizard's own folder.
#pragma once

#include <windows.h>

#include <string>

constexpr DWORD kAdapterTestWaitMs = 60000;
constexpr DWORD kAgentInstallWaitMs = 300000;
// PELK's own worst case for a configuration: its 300 s install, three scans and
// the attach repair.
constexpr DWORD kConfigurationWaitMs = 420000;

// What a PELK run answers: its exit code; -1 when it could not be started,
// 259 (still active) when it outlived its wait and was left running.
struct PelkRun {
    std::string commandLine;  // as started, the program's quoted path first
    int exitCode = -1;
};

// <wizard folder>\PELK.exe
std::string PelkProgramPath();

// The words after the program for the three install types (0, 1, 2).
std::string ClientManagerInstallArguments(int installType);

// Starts PELK hidden from the wizard's folder with the words and waits for it.
PelkRun RunPelk(const std::string& arguments, DWORD waitMs);
