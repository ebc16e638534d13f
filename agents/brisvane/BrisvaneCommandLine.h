// Brisvane's options: the words after the program name, taken as option/value pairs.
#pragma once

#include <map>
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

// Word 1 + 2k is a key, word 2 + 2k its value; an odd last word gets an empty value and
// a repeated key keeps its last value. Names match exactly, case included.
std::map<std::string, std::string> ReadWordPairs(int argc, const char* const argv[]);

BrisvaneCommandLine ReadBrisvaneCommandLine(int argc, const char* const argv[]);

// atoi of the text when it is not empty, else 0.
int OptionalNumber(const std::string& text);
