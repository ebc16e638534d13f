// Reads this test program's own debug log, the way the log names it.
#pragma once

#include "DebugLogPath.h"

#include <windows.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace setuptest {

inline std::string WindowsFolder() {
    char folder[MAX_PATH] = {};
    GetWindowsDirectoryA(folder, MAX_PATH);
    return folder;
}

inline std::string LogPathFor(const std::string& programPath) {
    return DebugLogFolder(WindowsFolder()) + "\\" + DebugLogFileName(programPath);
}

inline std::string OwnLogPath() {
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    return LogPathFor(program);
}

// The file's bytes as they are on the disk (CR LF line ends); empty when missing.
inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(bytes.substr(start, end - start));
    }
    if (start < bytes.size()) lines.push_back(bytes.substr(start));
    return lines;
}

// The time-stamp prefix, e.g. "[06/14/04  09:05:31] : ".
inline const std::regex& TimeStamp() {
    static const std::regex stamp(R"(\[\d\d/\d\d/\d\d  \d\d:\d\d:\d\d\] : )");
    return stamp;
}

// A line's text after its time stamp; empty when the line has none.
inline std::string TextAfterStamp(const std::string& line) {
    std::smatch match;
    if (!std::regex_search(line, match, TimeStamp(), std::regex_constants::match_continuous)) return "";
    return match.suffix().str();
}

}  // namespace setuptest
