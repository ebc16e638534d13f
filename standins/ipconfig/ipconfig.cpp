// Stand-in for Windows' ipconfig: notes each call beside itself and answers
// with a few lines, so tests see which address runs a program asked for.
#include <windows.h>

#include <string>

namespace {

std::string OwnFolder() {
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    size_t slash = folder.find_last_of('\\');
    return slash == std::string::npos ? "" : folder.substr(0, slash);
}

void Append(const std::string& path, const std::string& text) {
    HANDLE file = CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}

// The words after the program name.
std::string Arguments() {
    std::string line = GetCommandLineA();
    size_t end = line[0] == '"' ? line.find('"', 1) + 1 : line.find(' ');
    if (end == std::string::npos || end >= line.size()) return "";
    return line.substr(line.find_first_not_of(' ', end));
}

}  // namespace

int main() {
    const std::string arguments = Arguments();
    // One line per call in ipconfig.calls.txt: the words it was given.
    Append(OwnFolder() + "\\ipconfig.calls.txt", arguments + "\r\n");
    const std::string answer = "\r\nWindows IP Configuration (stand-in)\r\n\r\n" + arguments + " done.\r\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), answer.data(), static_cast<DWORD>(answer.size()), &written, nullptr);
    return 0;
}
