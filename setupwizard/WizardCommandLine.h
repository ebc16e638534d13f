// The wizard's command-line words, found anywhere in the text after the
// program name, letter case included.
#pragma once

#include <string>

constexpr char kResumeWord[] = "-resume";
constexpr char kNoZarvoWord[] = "-nozarvo";

// The text after the program name, which may stand in double quotes.
std::string ArgumentsAfterProgramName(const std::string& commandLine);

bool ContainsWord(const std::string& arguments, const char* word);
