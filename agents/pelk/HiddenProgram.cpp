/*
 * Owns one child-process handle. Start launches the program hidden, with no console and no
 * inherited handles, and keeps only the process handle. Wait then blocks up to a timeout and reads
 * the exit code, and the destructor closes the handle. Copying is deleted, so that one handle is
 * closed exactly once.
 */
#include "HiddenProgram.h"

HiddenProgram::~HiddenProgram() {
    if (process_) CloseHandle(process_);
}

std::string HiddenProgram::CommandLine(const std::string& programPath,
                                       const std::string& arguments) {
    // For "C:\A B\s.exe" and "-s" this gives "\"C:\A B\s.exe\" -s"; empty arguments add no
    // trailing blank.
    std::string line = "\"" + programPath + "\"";
    if (!arguments.empty()) line += " " + arguments;
    return line;
}

bool HiddenProgram::Start(const std::string& programPath, const std::string& arguments) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION info{};
    std::string line = CommandLine(programPath, arguments);
    // CreateProcessA may write into its command line, so it gets the writable buffer of a local
    // copy.
    if (!CreateProcessA(programPath.c_str(), line.data(), nullptr, nullptr, FALSE,
                        CREATE_NO_WINDOW, nullptr, nullptr, &startup, &info)) {
        return false;
    }
    // Only the process handle is kept, so the thread handle is closed at once.
    CloseHandle(info.hThread);
    process_ = info.hProcess;
    return true;
}

bool HiddenProgram::Wait(DWORD timeoutMs, DWORD& exitCode) {
    // A timeout, a failed wait or no started process all give false and leave exitCode as it was.
    if (!process_ || WaitForSingleObject(process_, timeoutMs) != WAIT_OBJECT_0) return false;
    return GetExitCodeProcess(process_, &exitCode) != FALSE;
}
