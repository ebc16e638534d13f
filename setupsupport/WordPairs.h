// Command-line words read as option/value pairs.
#pragma once

#include <map>
#include <string>
#include <vector>

using WordPairs = std::map<std::string, std::string>;

// words: everything after the program name. Word 2k is an option, word 2k + 1 its value;
// an odd last word gets an empty value and a repeated option keeps its last value.
WordPairs ReadWordPairs(const std::vector<std::string>& words);

// The option's value, empty when it was not given. Names match exactly, case included.
std::string WordPairValue(const WordPairs& pairs, const char* option);
