/*
 * Resolves the Startup folder through the shell's item-ID list, builds <folder>\<name>.lnk, and
 * saves or deletes a shell link there through COM. CreateStartupShortcut and DeleteStartupShortcut
 * both go through StartupShortcutPath, so an unresolved folder makes each return false without
 * touching any file.
 */
#include "ResumeShortcut.h"

#include <windows.h>
#include <objidl.h>
#include <shlobj.h>

int GetSpecialFolderPath(char* path, int folderId) {
    LPITEMIDLIST items = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, folderId, &items))) return 0;
    int found = SHGetPathFromIDListA(items, path);
    IMalloc* allocator = nullptr;
    if (SUCCEEDED(SHGetMalloc(&allocator))) {
        // The item-ID list is the shell allocator's memory, so it is freed through it even when no
        // path came out.
        allocator->Free(items);
        allocator->Release();
    }
    return found;
}

bool CreateShellLink(const std::string& target, const std::string& arguments, const std::string& linkPath,
                     const std::string& description) {
    // S_FALSE for a thread already in COM also counts as success and is balanced by CoUninitialize
    // too, while a failed call is not.
    HRESULT com = CoInitialize(nullptr);
    bool saved = false;
    IShellLinkA* link = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                   reinterpret_cast<void**>(&link)))) {
        link->SetPath(target.c_str());
        link->SetArguments(arguments.c_str());
        link->SetDescription(description.c_str());
        IPersistFile* file = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            WCHAR widePath[MAX_PATH] = {};
            // IPersistFile::Save takes a wide path, so the ANSI link path is converted in the
            // system code page first.
            MultiByteToWideChar(CP_ACP, 0, linkPath.c_str(), -1, widePath, MAX_PATH);
            saved = SUCCEEDED(file->Save(widePath, TRUE));
            file->Release();
        }
        link->Release();
    }
    if (SUCCEEDED(com)) CoUninitialize();
    return saved;
}

std::string StartupShortcutPath(const std::string& name) {
    char folder[MAX_PATH] = {};
    if (!GetSpecialFolderPath(folder, kStartupFolderId)) return std::string();
    return std::string(folder) + "\\" + name + ".lnk";
}

bool CreateStartupShortcut(const char* target, const std::string& arguments, const std::string& name,
                           const std::string& description) {
    if (!target || !*target) return false;
    const std::string linkPath = StartupShortcutPath(name);
    if (linkPath.empty()) return false;
    return CreateShellLink(target, arguments, linkPath, description);
}

bool DeleteStartupShortcut(const std::string& name) {
    const std::string linkPath = StartupShortcutPath(name);
    return !linkPath.empty() && DeleteFileA(linkPath.c_str());
}
