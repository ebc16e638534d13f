/*
 * Reads and writes registry values for test fixtures. WriteValue creates any missing keys along
 * the path. ReadValue reads in two passes, first the size and then the bytes. The typed functions
 * check the value's type and size, and answer false or nullopt when anything is missing or of
 * another type. Each call opens and closes its own key handle.
 */
#include "TestSupport.h"

#include <shlwapi.h>

namespace zwtest {

namespace {

// RegCreateKeyExA creates every missing key of the path, so a fixture can write under keys that do
// not exist yet.
bool WriteValue(HKEY root, const std::string& path, const std::string& name, DWORD type,
                const void* data, DWORD size) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(root, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS) {
        return false;
    }
    const LONG status = RegSetValueExA(key, name.c_str(), 0, type,
                                       static_cast<const BYTE*>(data), size);
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

bool ReadValue(HKEY root, const std::string& path, const std::string& name, DWORD* type,
               std::string* data) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, path.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
        return false;
    }
    DWORD size = 0;
    // The first query, given no buffer, only reports the value's size in bytes.
    LONG status = RegQueryValueExA(key, name.c_str(), nullptr, type, nullptr, &size);
    if (status == ERROR_SUCCESS) {
        data->assign(size, '\0');
        // If the value grew between the two queries, this one fails with ERROR_MORE_DATA and the
        // read answers false.
        status = RegQueryValueExA(key, name.c_str(), nullptr, type,
                                  reinterpret_cast<BYTE*>(data->data()), &size);
        // Cuts the string down to the size the second query actually wrote.
        data->resize(size);
    }
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

}  // namespace

bool WriteRegString(HKEY root, const std::string& path, const std::string& name,
                    const std::string& value) {
    // The size counts the terminating NUL, as REG_SZ data holds it: "value" is stored as 6 bytes.
    return WriteValue(root, path, name, REG_SZ, value.c_str(), static_cast<DWORD>(value.size() + 1));
}

bool WriteRegDword(HKEY root, const std::string& path, const std::string& name, DWORD value) {
    return WriteValue(root, path, name, REG_DWORD, &value, sizeof value);
}

std::optional<std::string> ReadRegString(HKEY root, const std::string& path, const std::string& name) {
    DWORD type = 0;
    std::string data;
    if (!ReadValue(root, path, name, &type, &data) || (type != REG_SZ && type != REG_EXPAND_SZ)) {
        return std::nullopt;
    }
    while (!data.empty() && data.back() == '\0') data.pop_back();
    return data;
}

std::optional<DWORD> ReadRegDword(HKEY root, const std::string& path, const std::string& name) {
    DWORD type = 0;
    std::string data;
    // The size check guards the memcpy below against a short value.
    if (!ReadValue(root, path, name, &type, &data) || type != REG_DWORD || data.size() != sizeof(DWORD)) {
        return std::nullopt;
    }
    DWORD value = 0;
    memcpy(&value, data.data(), sizeof value);
    return value;
}

bool RegKeyExists(HKEY root, const std::string& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

void DeleteRegTree(HKEY root, const std::string& path) {
    // SHDeleteKeyA removes subkeys too; its result is not reported, so deleting a missing key is
    // silent.
    SHDeleteKeyA(root, path.c_str());
}

}  // namespace zwtest
