// A console program for the capture tests: writes the number of bytes its one
// argument names to its standard output ("0" writes nothing), then exits.
#include <windows.h>

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    long remaining = argc > 1 ? std::atol(argv[1]) : 0;
    const std::string line = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-=+*\r\n";
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    while (remaining > 0) {
        DWORD part = static_cast<DWORD>(remaining < static_cast<long>(line.size()) ? remaining : line.size());
        DWORD written = 0;
        if (!WriteFile(output, line.data(), part, &written, nullptr)) return 1;
        remaining -= static_cast<long>(written);
    }
    return 0;
}
