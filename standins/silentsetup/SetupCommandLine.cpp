/*
 * Splits a command line into words at blanks and tabs and drops the first word as the program. It
 * then sorts the remaining words into the silent flag, the answer-file path and the leftovers.
 */
#include "SetupCommandLine.h"

namespace silentsetup {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// One word from position at: quoted parts may hold blanks, the quotes are dropped.
std::string NextWord(const std::string& text, size_t& at) {
    std::string word;
    bool quoted = false;
    for (; at < text.size(); ++at) {
        char c = text[at];
        // Each quote flips the mode and is itself dropped, so -f1"C:\A B\a.iss" becomes the single
        // word -f1C:\A B\a.iss.
        if (c == '"') {
            quoted = !quoted;
        } else if (IsBlank(c) && !quoted) {
            break;
        } else {
            word += c;
        }
    }
    return word;
}

void SkipBlanks(const std::string& text, size_t& at) {
    while (at < text.size() && IsBlank(text[at])) ++at;
}

}  // namespace

SetupCommandLine ParseSetupCommandLine(const std::string& commandLine) {
    SetupCommandLine parsed;
    size_t at = 0;
    SkipBlanks(commandLine, at);
    NextWord(commandLine, at);  // the program itself
    for (SkipBlanks(commandLine, at); at < commandLine.size(); SkipBlanks(commandLine, at)) {
        std::string word = NextWord(commandLine, at);
        if (word == "-s" || word == "-S") {
            parsed.silent = true;
        } else if (word.size() >= 3 && (word.compare(0, 3, "-f1") == 0 || word.compare(0, 3, "-F1") == 0)) {
            // A later -f1 replaces an earlier one, and a bare -f1 leaves the path empty, which
            // reads as absent.
            parsed.answerFile = word.substr(3);
        } else {
            parsed.other.push_back(word);
        }
    }
    return parsed;
}

}  // namespace silentsetup
