/*
 * Finds PELK.exe in this module's folder, builds the client-manager install arguments for each
 * install type, and runs PELK hidden, keeping the command line and, when it started, the exit
 * code.
 */
#include "PelkRuns.h"

#include "HiddenProcess.h"
#include "ModuleDirectory.h"

std::string PelkProgramPath() {
    std::string folder;
    GetModuleDirectory(folder);
    // The separator is added only when missing, so a folder that already ends in a backslash is
    // not doubled.
    if (folder.empty() || folder.back() != '\\') folder += '\\';
    return folder + "PELK.exe";
}

std::string ClientManagerInstallArguments(int installType) {
    switch (installType) {
        case 1: return "-onlycm \"1\" -cminstalltype \"101\"";
        case 2: return "-onlycm \"1\" -cminstalltype \"102\"";
        default: return "-onlycm \"1\"";
    }
}

PelkRun RunPelk(const std::string& arguments, DWORD waitMs) {
    const std::string program = PelkProgramPath();
    PelkRun run;
    run.commandLine = HiddenProgramCommandLine(program, arguments);
    const HiddenProgramRun result = RunHiddenProgram(program, arguments, waitMs);
    // When PELK does not start, exitCode keeps PelkRun's initial value.
    if (result.started) run.exitCode = static_cast<int>(result.exitCode);
    return run;
}
