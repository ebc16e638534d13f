/*
 * Cuts the quoted or unquoted program name off a command line, then any leading blanks.
 */
#include "WizardCommandLine.h"

std::string ArgumentsAfterProgramName(const std::string& commandLine) {
    size_t position = 0;
    if (!commandLine.empty() && commandLine[0] == '"') {
        size_t closing = commandLine.find('"', 1);
        // For "C:\Wiz dir\w.exe" -resume the quote pair skips the inner space and -resume is
        // returned; an unclosed quote leaves nothing.
        position = closing == std::string::npos ? commandLine.size() : closing + 1;
    } else {
        position = commandLine.find_first_of(" \t");
        if (position == std::string::npos) position = commandLine.size();
    }
    size_t start = commandLine.find_first_not_of(" \t", position);
    return start == std::string::npos ? std::string() : commandLine.substr(start);
}

bool ContainsWord(const std::string& arguments, const char* word) {
    return arguments.find(word) != std::string::npos;
}
