// Brisvane's options: the words after the program name, taken as option/value pairs.
#pragma once

#include <string>

struct BrisvaneCommandLine {
    int wordCount = 0;  // words after the program name
    std::string profileName;
    std::string ssid;
    std::string wep;
    std::string active;  // the four numbers stay texts: "not given" differs from 0
    std::string userProvided;
    std::string skipCmInstall;
    std::string cardPres;
};

// argc and argv as main has them.
BrisvaneCommandLine ReadBrisvaneCommandLine(int argc, const char* const argv[]);

// atoi of the text when it is not empty, else 0.
int OptionalNumber(const std::string& text);
