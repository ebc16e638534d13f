// The outside device-removal library, Dostrel.dll in the start folder, with its
// one entry point DelDevice; loaded for one removal run and freed with its object.
#pragma once

#include <windows.h>

#include <string>

class CRemovalLibrary {
public:
    explicit CRemovalLibrary(std::string path) : m_path(std::move(path)) {}
    CRemovalLibrary(const CRemovalLibrary&) = delete;
    CRemovalLibrary& operator=(const CRemovalLibrary&) = delete;
    ~CRemovalLibrary() { Free(); }

    // Loads the library and finds DelDevice; false (nothing kept) when either fails.
    bool Load();
    // Asks the library to remove the adapter; true when it answers that it did.
    bool DelDevice(const std::string& hardwareId) const;
    void Free();

    const std::string& Path() const { return m_path; }

private:
    using DelDeviceEntry = int(WINAPI*)(const char* hardwareId, int, int, int);

    std::string m_path;
    HMODULE m_module = nullptr;
    DelDeviceEntry m_delDevice = nullptr;
};

// The start folder's removal library.
std::string RemovalLibraryPath(const std::string& startFolder);
