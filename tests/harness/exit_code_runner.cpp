// Runs the program that the rest of its command line names, with the same standard
// handles, and ends with the exit code that Windows reports for it.
//   exit_code_runner program.exe [arguments...]
// On a loaded machine Wine's server may kill a program's Unix process when it has not
// gone a moment after its last Windows thread ended: a test program that had run all
// its cases then reads as killed. The code the program ended with is kept by Windows,
// so wine-run asks for that one through this runner.
#include <windows.h>

namespace {

// The command line after the runner's own name, quoted as it was given.
const wchar_t* ProgramCommandLine() {
    const wchar_t* line = GetCommandLineW();
    if (*line == L'"') {
        ++line;
        while (*line && *line != L'"') ++line;
        if (*line) ++line;
    } else {
        while (*line && *line != L' ' && *line != L'\t') ++line;
    }
    while (*line == L' ' || *line == L'\t') ++line;
    return line;
}

}  // namespace

int main() {
    // CreateProcessW may write into the command line it is given.
    const wchar_t* given = ProgramCommandLine();
    const size_t length = lstrlenW(given);
    wchar_t* commandLine = static_cast<wchar_t*>(HeapAlloc(GetProcessHeap(), 0, (length + 1) * sizeof(wchar_t)));
    if (!commandLine) return 1;
    lstrcpyW(commandLine, given);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    if (!*commandLine ||
        !CreateProcessW(nullptr, commandLine, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        return 1;
    }
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hProcess);
    return static_cast<int>(exitCode);
}
