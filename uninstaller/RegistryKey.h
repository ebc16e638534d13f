// A read-only handle on one registry key, closed with its object.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "Wnd.h"

// What RegQueryInfoKey tells of a key; the two name lengths are stored doubled.
struct RegistryKeyInfo {
    DWORD subkeyCount = 0;
    DWORD longestSubkeyName = 0;
    DWORD valueCount = 0;
    DWORD longestValueName = 0;
    DWORD largestValueData = 0;
    DWORD lastWriteLow = 0;
    DWORD lastWriteHigh = 0;
};

// A value's registry type as this class reports it.
enum RegistryValueKind {
    RegistryValueOther = 0,
    RegistryValueString = 1,
    RegistryValueExpandString = 2,
    RegistryValueMultiString = 3,
    RegistryValueNumber = 4,
    RegistryValueBinary = 5,
};

class CRegistryKey : public CObject {
public:
    CRegistryKey() = default;
    CRegistryKey(const CRegistryKey&) = delete;
    CRegistryKey& operator=(const CRegistryKey&) = delete;
    ~CRegistryKey() override { Close(); }

    // A different root closes the open key; the same root changes nothing.
    void SetRoot(HKEY root);
    // "\path" opens below the root; any other path below the open key, else the root.
    // On failure the key that was open stays open.
    bool Open(const std::string& path);
    void Close();

    bool QueryInfo(RegistryKeyInfo& info) const;
    // The open key's sub-key names in the registry's order; names that cannot be read are skipped.
    void EnumSubkeys(std::vector<std::string>& names) const;
    bool QueryValueInfo(const std::string& name, RegistryValueKind& kind, DWORD& size) const;
    // The value's data size in bytes, -1 when it cannot be queried.
    long ValueSize(const std::string& name) const;
    // Reads the value's data into the buffer; answers the size the registry reported.
    DWORD QueryValue(const std::string& name, void* buffer, DWORD bufferSize, RegistryValueKind& kind) const;
    // The value as text, cut at its first NUL for string kinds; empty when absent.
    std::string ReadString(const std::string& name) const;

    HKEY Root() const { return m_root; }
    const std::string& Path() const { return m_path; }
    bool IsOpen() const { return m_key != nullptr; }

private:
    HKEY m_key = nullptr;
    HKEY m_root = HKEY_LOCAL_MACHINE;
    std::string m_path;
};
