#include "RedirectedProcess.h"

#include <windows.h>

namespace {

// The first word of a command line and the rest after it.
void SplitProgram(const std::string& commandLine, std::string& program, std::string& arguments) {
    size_t end = commandLine.find(' ');
    program = commandLine.substr(0, end);
    arguments = end == std::string::npos ? std::string() : commandLine.substr(end + 1);
}

std::string FindProgram(const std::string& name) {
    char path[MAX_PATH] = "";
    DWORD length = SearchPathA(nullptr, name.c_str(), ".exe", MAX_PATH, path, nullptr);
    return length > 0 && length < MAX_PATH ? path : "";
}

void CloseIfOpen(HANDLE& handle) {
    if (handle) CloseHandle(handle);
    handle = nullptr;
}

// Swaps an inheritable handle for a copy that children do not inherit (the way
// Windows 9x has: it lacks SetHandleInformation). Null when it cannot be copied.
bool MakeNotInheritable(HANDLE& handle) {
    HANDLE own = nullptr;
    const bool copied = DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &own, 0, FALSE,
                                        DUPLICATE_SAME_ACCESS) != 0;
    CloseHandle(handle);
    handle = copied ? own : nullptr;
    return copied;
}

}  // namespace

int CRedirectedProcess::Run(const std::string& commandLine, std::string& output) {
    output.clear();
    std::string name, arguments;
    SplitProgram(commandLine, name, arguments);
    const std::string program = FindProgram(name);
    if (program.empty()) return 0;

    // The child's ends are inheritable; the wizard's own ends are not, so the
    // output pipe breaks as soon as the child has ended.
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE outputRead = nullptr, outputWrite = nullptr, inputRead = nullptr, inputWrite = nullptr;
    if (!CreatePipe(&outputRead, &outputWrite, &inheritable, 0)) return 0;
    if (!CreatePipe(&inputRead, &inputWrite, &inheritable, 0)) {
        CloseIfOpen(outputRead);
        CloseIfOpen(outputWrite);
        return 0;
    }
    if (!MakeNotInheritable(outputRead) || !MakeNotInheritable(inputWrite)) {
        for (HANDLE* end : {&outputRead, &outputWrite, &inputRead, &inputWrite}) CloseIfOpen(*end);
        return 0;
    }

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inputRead;
    startup.hStdOutput = outputWrite;
    startup.hStdError = outputWrite;
    PROCESS_INFORMATION process{};
    std::string line = "\"" + program + "\"" + (arguments.empty() ? "" : " " + arguments);
    const bool started = CreateProcessA(program.c_str(), line.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS,
                                        nullptr, nullptr, &startup, &process);
    // Only the child holds its ends now; nothing is ever written to its input.
    CloseIfOpen(outputWrite);
    CloseIfOpen(inputRead);
    CloseIfOpen(inputWrite);

    if (started) {
        // Read until the pipe breaks, so a child writing more than a pipe
        // holds never waits on a full buffer.
        char buffer[1024];
        DWORD read = 0;
        while (ReadFile(outputRead, buffer, sizeof buffer, &read, nullptr) && read > 0) output.append(buffer, read);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseIfOpen(outputRead);
    return 0;
}
