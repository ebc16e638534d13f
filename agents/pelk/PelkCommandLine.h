// The agent's options, read from the words after the program name as pairs.
#pragma once

#include <string>
#include <vector>

struct PelkCommandLine {
    size_t wordCount = 0;  // words after the program name
    std::string ssid;
    std::string encKey;
    int purgeProfiles = 0;
    int cardPres = 0;
    int onlyCm = 0;
    int active = 0;
    int skipCmInstall = 0;
    int userProvided = 0;
    int cmInstallType = 0;
};

// words: everything after the program name. Option names match exactly, case included;
// an odd last word is an option with an empty value; a repeated option keeps its last value.
PelkCommandLine ReadPelkCommandLine(const std::vector<std::string>& words);
