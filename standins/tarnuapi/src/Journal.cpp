/*
 * Formats call arguments and writes journal lines. Numbers are written in decimal, strings quoted
 * with '"' and '\' escaped, and secrets only as their length. Each line reads method(arguments) =
 * status, ending in CRLF, and is appended to the journal file.
 */
#include "Journal.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

std::string FormatArgument(long long value) { return std::to_string(value); }

std::string FormatArgument(const char* text) {
    // A null string is written as the bare word null, which is distinct from a quoted "null".
    if (!text) return "null";
    std::string quoted = "\"";
    for (const char* c = text; *c; ++c) {
        if (*c == '"' || *c == '\\') quoted += '\\';
        quoted += *c;
    }
    return quoted + "\"";
}

std::string FormatArgument(Secret secret) {
    return "<secret:" + std::to_string(secret.text ? std::strlen(secret.text) : 0) + ">";
}

std::string JournalLine(const char* method, const std::string& arguments, long status, bool threw) {
    char result[32];
    if (threw) {
        std::snprintf(result, sizeof result, "throw");
    } else {
        // For example, S_OK prints as 0x00000000 and E_INVALIDARG as 0x80070057.
        std::snprintf(result, sizeof result, "0x%08lx", static_cast<unsigned long>(status));
    }
    return std::string(method) + "(" + arguments + ") = " + result + "\r\n";
}

void AppendJournalLine(const std::string& path, const std::string& line) {
    // Every line opens, appends to and closes the file, sharing read and write with other handles.
    // If the open fails, the line is dropped without an error.
    HANDLE file = CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(file);
}
