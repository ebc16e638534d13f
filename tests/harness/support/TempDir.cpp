/*
 * Makes temporary folder trees. The constructor builds a name under the temp path from the process
 * id, a counter and the tick count, and creates it. The destructor removes the whole tree,
 * read-only entries included. The file helpers join the relative path with operator/, make its
 * parent folders, and report a failure through StepFailed with the step and the full path.
 */
#include "TestSupport.h"

#include <fstream>
#include <sstream>

namespace zwtest {

namespace {

void MakeFolders(const std::string& path) {
    // Starting at index 3 skips the drive root. For "C:\T\a\b" it creates "C:\T" and "C:\T\a", and
    // the last call creates "C:\T\a\b". Failures, such as folders that already exist, are ignored.
    for (size_t pos = path.find('\\', 3); pos != std::string::npos; pos = path.find('\\', pos + 1)) {
        CreateDirectoryA(path.substr(0, pos).c_str(), nullptr);
    }
    CreateDirectoryA(path.c_str(), nullptr);
}

// Removes a tree, read-only entries included (tests make those on purpose).
void RemoveTree(const std::string& path) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = found.cFileName;
            if (name == "." || name == "..") continue;
            const std::string child = path + "\\" + name;
            // Read-only attributes are cleared first on files and folders alike, since either
            // would refuse deletion.
            SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(child);
            } else {
                DeleteFileA(child.c_str());
            }
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    // The folder's own attributes are cleared as well before it is removed, once it is empty.
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    RemoveDirectoryA(path.c_str());
}

}  // namespace

TempDir::TempDir() {
    char base[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, base);
    // The interlocked counter keeps two TempDirs made in the same process and the same tick apart.
    static LONG counter = 0;
    const LONG serial = InterlockedIncrement(&counter);
    std::ostringstream name;
    name << base << "zwtest-" << GetCurrentProcessId() << "-" << serial << "-" << GetTickCount();
    path_ = name.str();
    MakeFolders(path_);
}

TempDir::~TempDir() {
    RemoveTree(path_);
}

::testing::AssertionResult TempDir::WriteFile(const std::string& relative, const std::string& contents) const {
    const std::string full = *this / relative;
    // The parent folder is everything before the last backslash, so a relative path like
    // "a\b\c.txt" also creates "a" and "a\b".
    MakeFolders(full.substr(0, full.find_last_of('\\')));
    // CREATE_ALWAYS replaces an existing file, emptying it first.
    HANDLE file = CreateFileA(full.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return StepFailed("making " + full);
    DWORD written = 0;
    const BOOL wrote = ::WriteFile(file, contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr);
    ::testing::AssertionResult result =
        wrote ? ::testing::AssertionSuccess() : StepFailed("writing " + full);
    // The result is formed before CloseHandle, so StepFailed reads the write's error and not one
    // left by closing.
    CloseHandle(file);
    return result;
}

std::optional<std::string> TempDir::ReadFile(const std::string& relative) const {
    // A missing or unreadable file gives nullopt, not an empty string.
    std::ifstream in(*this / relative, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool TempDir::Exists(const std::string& relative) const {
    return GetFileAttributesA((*this / relative).c_str()) != INVALID_FILE_ATTRIBUTES;
}

::testing::AssertionResult TempDir::CopyIn(const std::string& sourcePath, const std::string& relative) const {
    const std::string full = *this / relative;
    MakeFolders(full.substr(0, full.find_last_of('\\')));
    // FALSE lets the copy overwrite a file already at the target.
    if (!CopyFileA(sourcePath.c_str(), full.c_str(), FALSE)) return StepFailed("copying " + sourcePath + " to " + full);
    return ::testing::AssertionSuccess();
}

}  // namespace zwtest
