#include "TestSupport.h"

namespace zwtest {

namespace {

bool CreateChild(const std::string& commandLine, const std::string& workingDirectory,
                 PROCESS_INFORMATION* info) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    std::string mutableLine = commandLine;
    return CreateProcessA(nullptr, mutableLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          workingDirectory.empty() ? nullptr : workingDirectory.c_str(), &startup,
                          info) != FALSE;
}

}  // namespace

ProcessResult RunProgram(const std::string& commandLine, DWORD timeoutMs,
                         const std::string& workingDirectory) {
    ProcessResult result;
    ChildProcess child;
    result.started = child.Start(commandLine, workingDirectory);
    if (result.started) {
        result.finished = child.Wait(timeoutMs, &result.exitCode);
    }
    return result;
}

ChildProcess::~ChildProcess() {
    Terminate();
}

bool ChildProcess::Start(const std::string& commandLine, const std::string& workingDirectory) {
    Terminate();
    return CreateChild(commandLine, workingDirectory, &info_);
}

bool ChildProcess::Wait(DWORD timeoutMs, DWORD* exitCode) {
    if (!info_.hProcess || WaitForSingleObject(info_.hProcess, timeoutMs) != WAIT_OBJECT_0) {
        return false;
    }
    DWORD code = 0;
    GetExitCodeProcess(info_.hProcess, &code);
    if (exitCode) *exitCode = code;
    return true;
}

void ChildProcess::Terminate() {
    if (info_.hProcess) {
        if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(info_.hProcess, 1);
            WaitForSingleObject(info_.hProcess, kHungProgramMs);
        }
        CloseHandle(info_.hProcess);
        CloseHandle(info_.hThread);
    }
    info_ = {};
}

std::string ExeDirectory() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string text = path;
    return text.substr(0, text.find_last_of('\\'));
}

std::string QuoteArgument(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace zwtest
