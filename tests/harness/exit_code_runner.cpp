// Runs the program that the rest of its command line names, with the same standard
// handles, writes the exit code that Windows reports for it into CODE_FILE (a decimal
// number) and ends with it.
//   exit_code_runner CODE_FILE program.exe [arguments...]
// Wine's server kills a process whose Unix side has not gone a second after its last
// Windows thread ended, which a loaded machine can make it miss: a test program that had
// run all its cases then reads as "Killed", and so can this runner. The code a program
// ended with is kept by Windows, and the file keeps it for wine-run.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// Passes over one word of a command line and the blanks after it; a word in double
// quotes may hold blanks.
const wchar_t* AfterWord(const wchar_t* line) {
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

std::wstring Word(const wchar_t* line) {
    std::wstring word(line, AfterWord(line));
    while (!word.empty() && (word.back() == L' ' || word.back() == L'\t')) word.pop_back();
    if (word.size() >= 2 && word.front() == L'"' && word.back() == L'"') word = word.substr(1, word.size() - 2);
    return word;
}

void WriteCode(const std::wstring& path, DWORD code) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    const std::string text = std::to_string(code);
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}

}  // namespace

int main() {
    const wchar_t* codeFile = AfterWord(GetCommandLineW());
    const std::wstring codePath = Word(codeFile);
    // The program's command line as it was given; CreateProcessW may write into it.
    std::wstring commandLine = AfterWord(codeFile);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    if (codePath.empty() || commandLine.empty()) {
        std::fputs("exit_code_runner: usage: exit_code_runner CODE_FILE program.exe [arguments...]\n", stderr);
        return 1;
    }
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &process)) {
        // The test's output is all a reader has: say which program did not start, and why.
        std::fprintf(stderr, "exit_code_runner: cannot start %ls (Windows error %lu)\n", commandLine.c_str(),
                     GetLastError());
        return 1;
    }
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hProcess);
    WriteCode(codePath, exitCode);
    return static_cast<int>(exitCode);
}
