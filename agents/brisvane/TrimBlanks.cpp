/*
 * Strips white space from both ends, so " ab\t" becomes "ab".
 */
#include "TrimBlanks.h"

std::string TrimBlanks(const std::string& text) {
    static const char kWhiteSpace[] = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kWhiteSpace);
    // A text that is empty or all white space gives an empty text.
    if (first == std::string::npos) return std::string();
    const size_t last = text.find_last_not_of(kWhiteSpace);
    return text.substr(first, last - first + 1);
}
