// Runs this test program under the Windows version it pins: when Wine's
// per-program setting does not name it yet, it is set and the program runs itself
// again, sharing the console.
#include <TestSupport.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>

#include "PinnedVersion.h"
#include "TestEnd.h"

namespace {

// Keeps only what follows the last backslash. Without any backslash, find_last_of gives npos, npos
// + 1 wraps to 0, and the whole name is kept. The result names the program's key under
// AppDefaults.
std::string ProgramFileName() {
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string name = path;
    return name.erase(0, name.find_last_of('\\') + 1);
}

// Runs the same command line again, inheriting this process's standard handles (bInheritHandles
// TRUE) so the second run writes to the same console or pipes. It waits without a limit and
// answers that run's exit code. It answers 2 when it cannot start.
int RunAgain() {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    std::string commandLine = GetCommandLineA();
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        std::fprintf(stderr, "%s\n",
                     zwtest::StepFailed("CreateProcess of " + commandLine + " again under its pinned version")
                         .message());
        return 2;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 2;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return static_cast<int>(exitCode);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string exeName = ProgramFileName();
    const auto pinned = zwtest::ReadRegString(HKEY_CURRENT_USER, "Software\\Wine\\AppDefaults\\" + exeName, "Version");
    // A missing value is nullopt and compares unequal, so the first run pins the version. The
    // second run finds it set and goes on to the cases.
    if (pinned != zwtest::kPinnedWindowsVersion) {
        if (!zwtest::SetWindowsVersion(exeName, zwtest::kPinnedWindowsVersion)) {
            std::fprintf(stderr, "cannot pin %s to %s\n", exeName.c_str(), zwtest::kPinnedWindowsVersion);
            return 2;
        }
        // The outer process only relays the inner run's exit code; it never runs the cases itself.
        return RunAgain();
    }
    testing::InitGoogleTest(&argc, argv);
    return zwtest::RunTheCasesAndRecordTheirEnd();
}
