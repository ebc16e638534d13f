// Child programs of the setup programs: started hidden, without a console or
// inherited handles, and waited for up to a limit.
#pragma once

#include <windows.h>

#include <string>

struct HiddenProgramRun {
    bool started = false;
    bool finished = false;       // false: still running after the wait, and left running
    DWORD exitCode = STILL_ACTIVE;  // 259 while it runs on
};

// The quoted path, then the arguments: the command line RunHiddenProgram passes.
std::string HiddenProgramCommandLine(const std::string& programPath, const std::string& arguments);

// The program's path is passed as the application name and, quoted, at the head
// of the command line, so blanks in its folder cannot start another program.
// waitMs 0 starts it and leaves it running; INFINITE waits for its end.
HiddenProgramRun RunHiddenProgram(const std::string& programPath, const std::string& arguments,
                                  DWORD waitMs);
