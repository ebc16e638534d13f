// Runs the tests of this program under the Windows version it was built for: when
// the version is not yet the program's, it pins it (Wine's per-program setting) and
// runs itself again, sharing the console.
#include <TestSupport.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

// A name that is compared with ZW_PINNED_WINDOWS_VERSION, together with the platform id and the
// major and minor numbers that GetVersionExA must report for that version.
struct Version {
    const char* name;
    DWORD platform, major, minor;
};
constexpr Version kVersions[] = {{"winxp", VER_PLATFORM_WIN32_NT, 5, 1},
                                 {"win2k", VER_PLATFORM_WIN32_NT, 5, 0},
                                 {"win98", VER_PLATFORM_WIN32_WINDOWS, 4, 10}};

// True only when the platform and both version numbers match; the struct is zeroed and its size
// field set before the call.
bool Running(const Version& wanted) {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;
    GetVersionExA(&info);
    return info.dwPlatformId == wanted.platform && info.dwMajorVersion == wanted.major &&
           info.dwMinorVersion == wanted.minor;
}

// Starts the same command line again with this process's standard handles inherited, so the child
// writes to this console; waits for it and returns its exit code, or 2 when it cannot be started.
int RunAgain() {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    // CreateProcessA may write into the command-line buffer, so it gets a writable copy.
    std::string commandLine = GetCommandLineA();
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &process))
        return 2;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 2;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return static_cast<int>(exitCode);
}

}  // namespace

int main(int argc, char** argv) {
    for (const Version& version : kVersions) {
        // Only the pinned entry gets past this line, and only while that version is not yet
        // reported; the re-run child sees the pinned version and falls through to the tests.
        if (std::string(version.name) != ZW_PINNED_WINDOWS_VERSION || Running(version)) continue;
        char path[MAX_PATH] = "";
        GetModuleFileNameA(nullptr, path, MAX_PATH);
        std::string exeName = path;
        // Keeps the file name only: "C:\t\x.exe" becomes "x.exe"; with no backslash, npos + 1
        // wraps to 0 and nothing is erased.
        exeName.erase(0, exeName.find_last_of('\\') + 1);
        if (!zwtest::SetWindowsVersion(exeName, version.name)) return 2;
        return RunAgain();
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
