/*
 * Writes the setup programs' trace file. Each message is time-stamped, written to one file per
 * program and echoed to the debugger output, all under one recursive lock. The first write or an
 * explicit DebugLogOpen opens the file, once per process, and a failed open turns logging off.
 * Once the counted characters pass the rewind limit, writing starts again at the file's beginning.
 * Formatting uses shared global buffers, so only the lock keeps threads from mixing their
 * messages.
 */
#include "DebugLogFile.h"

#include "DebugLogPath.h"
#include "DebugLogTestSeam.h"

#include <windows.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

namespace {

// A formatted message keeps at most 4095 characters; longer text is cut.
constexpr size_t kBufferSize = 4096;
constexpr char kTimeStampFormat[] = "[%m/%d/%y  %H:%M:%S] : ";
// The stamp "[mm/dd/yy  HH:MM:SS] : " takes 23 characters plus the terminator, within 32.
constexpr size_t kTimeStampSize = 32;

// Entered again by the public calls made while it is held (the lock is recursive).
class LogLock {
public:
    LogLock() { InitializeCriticalSection(&section_); }
    LogLock(const LogLock&) = delete;
    LogLock& operator=(const LogLock&) = delete;
    void Enter() { EnterCriticalSection(&section_); }
    void Leave() { LeaveCriticalSection(&section_); }

private:
    CRITICAL_SECTION section_;
};

class LockHeld {
public:
    explicit LockHeld(LogLock& lock) : lock_(lock) { lock_.Enter(); }
    LockHeld(const LockHeld&) = delete;
    LockHeld& operator=(const LockHeld&) = delete;
    ~LockHeld() { lock_.Leave(); }

private:
    LogLock& lock_;
};

// Tested before the lock is taken, so that a disabled log costs nothing.
std::atomic<bool> g_debugLogEnabled{true};
// Set by the first open attempt whether or not it succeeded.
bool g_debugLogOpened = false;
FILE* g_debugLogFile = nullptr;
// Characters written since the file was opened or last rewound.
unsigned long g_debugLogBytes = 0;
long g_debugLogWraps = 0;
unsigned long g_debugLogRewindLimit = kDebugLogRewindLimit;
char g_debugLogBuffer[kBufferSize];
// Large enough for a full stamp plus a full message, so the line is never cut.
char g_debugLogLine[kTimeStampSize + kBufferSize];
LogLock g_debugLogLock;

// The running program's path, which names the log file and the failure box.
std::string ModuleFileName() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return path;
}

// Creates the log folder's parent, then the folder; results are not checked, because an existing
// folder is fine and a missing one makes fopen fail instead.
std::string OpenLogFilePath() {
    char windowsFolder[MAX_PATH] = {};
    GetWindowsDirectoryA(windowsFolder, MAX_PATH);
    const std::string folder = DebugLogFolder(windowsFolder);
    CreateDirectoryA(folder.substr(0, folder.find_last_of('\\')).c_str(), nullptr);
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder + "\\" + DebugLogFileName(ModuleFileName());
}

// Writes the notice at the current end, then seeks to the start, so later lines overwrite old text
// without truncating the file. The wrap banner is not added to the count.
void Rewind() {
    fprintf(g_debugLogFile, "*****Rewinding, db file exceeded Max of %ld Bytes\n",
            static_cast<long>(g_debugLogRewindLimit));
    g_debugLogBytes = 0;
    fseek(g_debugLogFile, 0, SEEK_SET);
    ++g_debugLogWraps;
    fprintf(g_debugLogFile, "----------- DEBUG WRAP OCCURED %ld TIMES ---------\n", g_debugLogWraps);
    fflush(g_debugLogFile);
}

}  // namespace

// The enabled test comes before the lock. The message is formatted into the shared buffer, then
// passed to DebugLogWrite, which takes the same lock again.
int DebugLog(const char* format, ...) {
    if (!g_debugLogEnabled) return 0;
    LockHeld held(g_debugLogLock);
    if (format) {
        va_list arguments;
        va_start(arguments, format);
        // The runtime leaves a cut text unterminated.
        _vsnprintf(g_debugLogBuffer, kBufferSize - 1, format, arguments);
        // Terminates the buffer itself, so a cut message still ends properly.
        g_debugLogBuffer[kBufferSize - 1] = '\0';
        va_end(arguments);
        DebugLogWrite(g_debugLogBuffer);
    }
    return 0;
}

void DebugLogWrite(const char* text) {
    if (!g_debugLogEnabled) return;
    LockHeld held(g_debugLogLock);
    // A first write opens the file with the default failure box.
    if (!g_debugLogOpened) DebugLogOpen();
    if (!g_debugLogFile) return;

    char stamp[kTimeStampSize] = {};
    const time_t now = time(nullptr);
    // If localtime fails, the stamp stays empty and the message is still written.
    if (const tm* local = localtime(&now)) strftime(stamp, sizeof stamp, kTimeStampFormat, local);
    snprintf(g_debugLogLine, sizeof g_debugLogLine, "%s%s", stamp, text);

    fputs(g_debugLogLine, g_debugLogFile);
    fflush(g_debugLogFile);
    OutputDebugStringA(g_debugLogLine);

    // The stamp is counted too; the check comes after the write, so the file can pass the limit by
    // one line before rewinding.
    g_debugLogBytes += static_cast<unsigned long>(strlen(g_debugLogLine));
    if (g_debugLogBytes > g_debugLogRewindLimit) Rewind();
}

void DebugLogOpen(DebugLogOpenFailure onFailure) {
    LockHeld held(g_debugLogLock);
    if (!g_debugLogEnabled || g_debugLogOpened) return;
    g_debugLogOpened = true;  // a failed open is never retried

    // "w+" empties the file left by an earlier run.
    g_debugLogFile = fopen(OpenLogFilePath().c_str(), "w+");
    if (g_debugLogFile) return;
    // With logging off, later calls return at their first test without taking the lock.
    g_debugLogEnabled = false;
    if (onFailure == DebugLogOpenFailure::ShowMessageBox) {
        const std::string caption = DebugLogBaseName(ModuleFileName());
        MessageBoxA(nullptr, "Cannot open Debug File", caption.c_str(), MB_OK | MB_ICONERROR);
    }
}

// Closes the file and clears every state, so the next write opens, and empties, the file again.
void DebugLogResetForTest(unsigned long rewindLimit) {
    LockHeld held(g_debugLogLock);
    if (g_debugLogFile) fclose(g_debugLogFile);
    g_debugLogFile = nullptr;
    g_debugLogOpened = false;
    g_debugLogEnabled = true;
    g_debugLogBytes = 0;
    g_debugLogWraps = 0;
    g_debugLogRewindLimit = rewindLimit;
}
