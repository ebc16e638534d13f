#pragma once

#include <string>

// The text without blanks and other white space at either end.
std::string TrimBlanks(const std::string& text);
