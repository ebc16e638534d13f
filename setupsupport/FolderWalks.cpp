/*
 * Copies, empties and clears attributes over folder trees by recursion with
 * FindFirstFileA/FindNextFileA, skipping "." and "..". Before copying, a destination that is the
 * source or lies inside it is refused; full paths are compared without regard to case, since such
 * a copy would copy its own copies. Deletion and attribute clearing share ForEachEntry, which
 * builds each path in a MAX_PATH buffer and skips any that would not fit. The copy builds
 * std::string paths and skips any path of MAX_PATH characters or more.
 */
#include "FolderWalks.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "TextHelpers.h"

namespace {

bool IsDotEntry(const char* name) {
    return strcmp(name, ".") == 0 || strcmp(name, "..") == 0;
}

bool IsFolder(const WIN32_FIND_DATAA& entry) {
    return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// folder + "\" + name in a Windows-path-sized buffer; false when it would not fit.
bool JoinPath(char (&path)[MAX_PATH], const char* folder, const char* name) {
    // snprintf returns the length it needed, so a result of MAX_PATH or more means the path was
    // cut.
    const int length = snprintf(path, MAX_PATH, "%s\\%s", folder, name);
    return length >= 0 && length < MAX_PATH;
}

std::string FullPathWithoutTrailingSlash(const std::string& path) {
    // The first call asks for the needed size; if either call fails or the size grows between
    // them, the path is used as given.
    const DWORD size = GetFullPathNameA(path.c_str(), 0, nullptr, nullptr);
    std::string full(size, '\0');
    if (size == 0 || GetFullPathNameA(path.c_str(), size, full.data(), nullptr) >= size) return path;
    full.resize(strlen(full.c_str()));
    while (!full.empty() && full.back() == '\\') full.pop_back();
    return full;
}

// A copy into the source or below it would copy its own copies without end.
bool IsSameOrInside(const std::string& destination, const std::string& source) {
    const std::string inner = FullPathWithoutTrailingSlash(destination);
    const std::string outer = FullPathWithoutTrailingSlash(source);
    // With source "C:\Setup", destination "C:\Setup\Copy" matches the prefix and has "\" next, so
    // it lies inside. "C:\Setup2" has "2" next, so it does not.
    if (inner.size() < outer.size() || _strnicmp(inner.c_str(), outer.c_str(), outer.size()) != 0) {
        return false;
    }
    return inner.size() == outer.size() || inner[outer.size()] == '\\';
}

bool FitsPathLimit(const std::string& path) {
    // Strictly less leaves room for the terminator.
    return path.size() < MAX_PATH;
}

// Calls visit(path, isFolder) for every entry of a folder whose path fits the
// Windows limit; 0 when the folder cannot be read.
template <typename Visit>
int ForEachEntry(const char* folder, Visit visit) {
    char pattern[MAX_PATH];
    if (!JoinPath(pattern, folder, "*.*")) return 0;
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA(pattern, &found);
    if (search == INVALID_HANDLE_VALUE) return 0;
    do {
        char entry[MAX_PATH];
        if (IsDotEntry(found.cFileName) || !JoinPath(entry, folder, found.cFileName)) continue;
        // `entry` lives only for this iteration, so visit must use the path during the call.
        visit(entry, IsFolder(found));
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return 1;
}

}  // namespace

bool FoldersOverlap(const std::string& first, const std::string& second) {
    return IsSameOrInside(first, second) || IsSameOrInside(second, first);
}

int CopyDirectoryTree(std::string source, std::string destination) {
    if (!destination.empty() && destination.back() == '\\') destination.pop_back();
    // Checked at every level of the recursion, not only at the top.
    if (IsSameOrInside(destination, source)) return 0;
    CreateDirectoryA(destination.c_str(), nullptr);
    // The trailing backslash lets each entry name be appended directly.
    source = WithTrailingBackslash(source);

    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA((source + "*.*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return 0;
    do {
        if (IsDotEntry(found.cFileName)) continue;
        const std::string from = source + found.cFileName;
        const std::string to = destination + "\\" + found.cFileName;
        if (!FitsPathLimit(from) || !FitsPathLimit(to)) continue;
        if (IsFolder(found)) {
            // The result for a subfolder is ignored, so a failure deeper in the tree does not
            // change the return value.
            CopyDirectoryTree(from, to);
        } else if (CopyFileA(from.c_str(), to.c_str(), FALSE)) {
            SetFileAttributesA(to.c_str(), FILE_ATTRIBUTE_NORMAL);
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return 1;
}

int DeleteDirectoryTree(const char* folder) {
    return ForEachEntry(folder, [](const char* entry, bool isFolder) {
        if (isFolder) {
            // A folder's contents go first, since only an empty folder can be removed; its
            // attributes are cleared so a read-only folder does not block removal.
            DeleteDirectoryTree(entry);
            SetFileAttributesA(entry, FILE_ATTRIBUTE_NORMAL);
            RemoveDirectoryA(entry);
        } else {
            // Clearing read-only first keeps DeleteFileA from failing on such files.
            SetFileAttributesA(entry, FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(entry);
        }
    });
}

int ClearAttributesTree(const char* folder) {
    return ForEachEntry(folder, [](const char* entry, bool isFolder) {
        // Folders are walked into, but their own attributes are left unchanged.
        if (isFolder) {
            ClearAttributesTree(entry);
        } else {
            SetFileAttributesA(entry, FILE_ATTRIBUTE_NORMAL);
        }
    });
}
