// Small text helpers the setup programs share.
#pragma once

#include <string>

// Without blanks (' ' only) at either end: how the console agents trim.
std::string TrimBlanks(const std::string& text);

// Without blanks, tabs, line ends, vertical tabs and form feeds at either end.
std::string TrimWhiteSpace(const std::string& text);

// Letters a-z as A-Z; every other byte kept.
std::string UpperCase(std::string text);

// The folder with "\" appended when it does not already end in one.
std::string WithTrailingBackslash(std::string folder);
