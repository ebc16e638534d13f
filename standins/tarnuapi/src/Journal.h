// The call journal: one line per call with its arguments and status.
#pragma once

#include <string>

// A key, pass phrase, pre-shared key or password: journaled only by its length.
struct Secret {
    const char* text;
};

std::string FormatArgument(long long value);
std::string FormatArgument(const char* text);
std::string FormatArgument(Secret secret);
template <class T>
std::string FormatArgument(T*) {
    return "&";  // an output, a buffer or a context
}

template <class... Args>
std::string FormatArguments(const Args&... args) {
    std::string text;
    ((text += (text.empty() ? "" : ", ") + FormatArgument(args)), ...);
    return text;
}

std::string JournalLine(const char* method, const std::string& arguments, long status, bool threw);
void AppendJournalLine(const std::string& path, const std::string& line);
