// The switches of a silent setup's command line.
#pragma once

#include <string>
#include <vector>

namespace silentsetup {

struct SetupCommandLine {
    bool silent = false;           // -s
    std::string answerFile;        // -f1<path>, the path quoted or not; empty when absent
    std::vector<std::string> other;  // every other word after the program, e.g. MHONLY NOBOOT
};

// Reads the words after the program name (the program's own path may be quoted).
SetupCommandLine ParseSetupCommandLine(const std::string& commandLine);

}  // namespace silentsetup
