/*
 * Appends one line per call to the file named by the scenario's [Adapter] Journal, and does
 * nothing when that name is empty. Each line is formatted into a fixed buffer, cut to fit, ended
 * with CR LF, and written with the file opened and closed around the write.
 */
#include "Journal.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "Scenario.h"

namespace oemapi {

void Journal(const char* format, ...) {
    std::string path = ScenarioString("Adapter", "Journal");
    if (path.empty()) return;

    char line[2048];
    va_list args;
    va_start(args, format);
    int length = vsnprintf(line, sizeof line - 2, format, args);
    va_end(args);
    if (length < 0) return;
    // vsnprintf returns the length before truncation, so this cap keeps the count to the 2045
    // characters actually stored, which leaves the last two bytes for CR LF.
    if (length > static_cast<int>(sizeof line) - 3) length = sizeof line - 3;
    line[length++] = '\r';
    line[length++] = '\n';

    // Opened per line so that several processes can share one journal.
    HANDLE file = CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, line, static_cast<DWORD>(length), &written, nullptr);
    CloseHandle(file);
}

}  // namespace oemapi
