// Runs a console program invisibly and collects what it writes to its
// standard output (the ipconfig runs on Windows 9x).
#pragma once

#include <string>

class CRedirectedProcess {
public:
    // The command line's first word is the program, found in the usual search
    // order (the wizard's folder first). Output stays empty when it cannot be
    // started. Returns 0 in every case.
    int Run(const std::string& commandLine, std::string& output);
};
