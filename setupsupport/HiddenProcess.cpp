/*
 * Builds a command line with the program's path quoted, then starts the program hidden, with no
 * console and no inherited handles. It waits up to a limit and reports whether the program started
 * and finished, and its exit code. A program still running after the wait is left running.
 */
#include "HiddenProcess.h"

std::string HiddenProgramCommandLine(const std::string& programPath, const std::string& arguments) {
    std::string commandLine = "\"" + programPath + "\"";
    if (!arguments.empty()) commandLine += " " + arguments;
    return commandLine;
}

HiddenProgramRun RunHiddenProgram(const std::string& programPath, const std::string& arguments,
                                  DWORD waitMs) {
    HiddenProgramRun run;
    std::string commandLine = HiddenProgramCommandLine(programPath, arguments);

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION process{};
    // CreateProcessA may write into the command-line buffer, so the data of a non-const string is
    // passed; when the call fails, started stays false.
    if (!CreateProcessA(programPath.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                        nullptr, nullptr, &startup, &process))
        return run;
    run.started = true;
    CloseHandle(process.hThread);
    run.finished = WaitForSingleObject(process.hProcess, waitMs) == WAIT_OBJECT_0;
    if (!GetExitCodeProcess(process.hProcess, &run.exitCode)) run.exitCode = STILL_ACTIVE;
    CloseHandle(process.hProcess);
    return run;
}
