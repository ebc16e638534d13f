/*
 * Starts programs and waits for them. ChildProcess owns the process and thread handles of one
 * started program. Start first ends any program it already holds, Wait reads the exit code, and
 * Terminate ends the program and closes both handles, also from the destructor. RunProgram puts
 * these together: it starts, waits up to the limit, and returns while its ChildProcess's
 * destructor ends a program still running. ExeDirectory and QuoteArgument build the command lines.
 */
#include "TestSupport.h"

namespace zwtest {

ProcessResult RunProgram(const std::string& commandLine, DWORD timeoutMs,
                         const std::string& workingDirectory) {
    ProcessResult result;
    ChildProcess child;
    result.started = child.Start(commandLine, workingDirectory);
    if (!result.started) {
        // A program that never started cannot have finished, so finished repeats started's Windows
        // error.
        result.finished = ::testing::AssertionFailure() << result.started.message();
    } else if (child.Wait(timeoutMs, &result.exitCode)) {
        result.finished = ::testing::AssertionSuccess();
    } else {
        // The message says "was ended" because the local ChildProcess terminates the program when
        // RunProgram returns.
        result.finished = ::testing::AssertionFailure()
                          << commandLine << " was still running after " << timeoutMs << " ms and was ended";
    }
    return result;
}

ChildProcess::~ChildProcess() {
    Terminate();
}

::testing::AssertionResult ChildProcess::Start(const std::string& commandLine, const std::string& workingDirectory) {
    // Ends and closes any program from an earlier Start, so its handles are not lost when info_ is
    // overwritten.
    Terminate();
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    // CreateProcessA may write into its command-line buffer, so it gets a private copy.
    std::string mutableLine = commandLine;
    if (!CreateProcessA(nullptr, mutableLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        workingDirectory.empty() ? nullptr : workingDirectory.c_str(), &startup, &info_)) {
        // Clearing info_ makes Wait and Terminate see no process. StepFailed still reads the error
        // of CreateProcessA, since nothing in between sets it.
        info_ = {};
        return StepFailed("CreateProcess of " + commandLine);
    }
    return ::testing::AssertionSuccess();
}

bool ChildProcess::Wait(DWORD timeoutMs, DWORD* exitCode) {
    // False with no process, and also when the limit passes; a limit of 0 only asks whether it has
    // ended yet.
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
            // Termination finishes asynchronously, so it waits, up to kHungProgramMs, before the
            // handles are closed.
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
    // Without a backslash, substr(0, npos) keeps the whole path.
    return text.substr(0, text.find_last_of('\\'));
}

std::string QuoteArgument(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace zwtest
