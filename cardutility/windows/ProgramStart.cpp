/*
 * Starts another program through a replaceable function pointer: StartProgram calls whatever
 * ReplaceProgramStart last put in place, and by default that is a CreateProcessA call, so tests
 * can swap in a recorder.
 */
#include "ProgramStart.h"

#include <windows.h>

namespace {

bool CreateProgramProcess(const std::string& commandLine) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWDEFAULT;
    PROCESS_INFORMATION process{};
    std::string line = commandLine;  // CreateProcess may write into it
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    // Nothing waits on the new process or reads its exit code, so both handles are closed at once
    // and it runs on its own.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

ProgramStartFunction g_programStart = &CreateProgramProcess;

}  // namespace

bool StartProgram(const std::string& commandLine) {
    return g_programStart(commandLine);
}

ProgramStartFunction ReplaceProgramStart(ProgramStartFunction replacement) {
    ProgramStartFunction previous = g_programStart;
    // A null replacement restores the real start, so the previous value returned is never null.
    g_programStart = replacement ? replacement : &CreateProgramProcess;
    return previous;
}
