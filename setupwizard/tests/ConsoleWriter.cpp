// A console program for the capture tests. With a number it writes that many bytes
// to its standard output ("0" writes nothing). With "input" it waits for its standard
// input to reach its end, every writer's end closed, and writes "input ended", or
// "input still open" once only a hung writer would keep it open.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "TestSupport.h"

namespace {

bool WriteAll(HANDLE output, const char* data, DWORD size) {
    DWORD written = 0;
    return WriteFile(output, data, size, &written, nullptr) && written == size;
}

bool InputEnds(HANDLE input) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < zwtest::kHungProgramMs) {
        DWORD available = 0;
        if (!PeekNamedPipe(input, nullptr, 0, nullptr, &available, nullptr)) {
            return GetLastError() == ERROR_BROKEN_PIPE;
        }
        Sleep(20);
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (argc > 1 && std::string(argv[1]) == "input") {
        const std::string answer = InputEnds(GetStdHandle(STD_INPUT_HANDLE)) ? "input ended" : "input still open";
        return WriteAll(output, answer.data(), static_cast<DWORD>(answer.size())) ? 0 : 1;
    }
    long remaining = argc > 1 ? std::atol(argv[1]) : 0;
    const std::string line = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-=+*\r\n";
    while (remaining > 0) {
        DWORD part = static_cast<DWORD>(remaining < static_cast<long>(line.size()) ? remaining : line.size());
        if (!WriteAll(output, line.data(), part)) return 1;
        remaining -= static_cast<long>(part);
    }
    return 0;
}
