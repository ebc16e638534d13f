// Starting the agent's child programs: hidden, without a console, inheriting no handles.
#pragma once

#include <windows.h>

#include <string>

class HiddenProgram {
public:
    HiddenProgram() = default;
    HiddenProgram(const HiddenProgram&) = delete;
    HiddenProgram& operator=(const HiddenProgram&) = delete;
    ~HiddenProgram();

    // The program's path is the application name and, quoted, the start of the command
    // line, so blanks in a folder can never make another program run.
    bool Start(const std::string& programPath, const std::string& arguments);
    // True when the program ended within the wait; its exit code is then in exitCode.
    bool Wait(DWORD timeoutMs, DWORD& exitCode);

    static std::string CommandLine(const std::string& programPath, const std::string& arguments);

private:
    HANDLE process_ = nullptr;
};
