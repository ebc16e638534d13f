// The one door through which the card utility starts another program, so tests can
// record the command line instead of starting it.
#pragma once

#include <string>

using ProgramStartFunction = bool (*)(const std::string& commandLine);

// Starts the program as a new process with the default show state; false when it
// could not be started.
bool StartProgram(const std::string& commandLine);

// Tests put a recorder in place (null puts the real start back); answers the one replaced.
ProgramStartFunction ReplaceProgramStart(ProgramStartFunction replacement);
