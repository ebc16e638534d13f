/*
 * Reads the adapter's id, walks the subkeys of the adapter class key until one matches it, and
 * takes the REG_SZ value Name from that subkey's Connection key. If the class key cannot be
 * opened, the driver description is returned instead. GetConnectionName turns a null adapter or a
 * TarnuApiException into an empty string.
 */
#include "ConnectionName.h"

#include <windows.h>

namespace {
constexpr char kAdapterClassKey[] =
    "SYSTEM\\CurrentControlSet\\Control\\Network\\{4D36E972-E325-11CE-BFC1-08002BE10318}";
// Buffer size of each ANSI text, terminator included.
constexpr DWORD kTextSize = 260;

std::string ReadConnectionName(CWrapNetAdapter* adapter) {
    char adapterId[kTextSize] = "";
    // If the id cannot be read, the result is empty and the description is not tried.
    if (adapter->GetAdapterID(adapterId, sizeof adapterId) != 0) return {};

    HKEY classKey;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kAdapterClassKey, 0, KEY_READ, &classKey) != ERROR_SUCCESS) {
        char description[kTextSize] = "";
        if (adapter->GetDriverDescription(description, sizeof description) != 0) return {};
        return description;
    }
    std::string name;
    char subkey[kTextSize];
    for (DWORD index = 0;; ++index) {
        // Reset on every pass, because RegEnumKeyExA overwrites it with the name length. The walk
        // ends on the first failure, ERROR_NO_MORE_ITEMS included.
        DWORD length = sizeof subkey;
        if (RegEnumKeyExA(classKey, index, subkey, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        // Exact comparison, case included.
        if (std::string(subkey) != adapterId) continue;
        char value[kTextSize] = "";
        // One byte is held back, so value stays terminated even when the stored string has no
        // terminator of its own.
        DWORD size = sizeof value - 1;
        DWORD type = 0;
        const std::string connection = std::string(subkey) + "\\Connection";
        HKEY connectionKey;
        if (RegOpenKeyExA(classKey, connection.c_str(), 0, KEY_READ, &connectionKey) == ERROR_SUCCESS) {
            if (RegQueryValueExA(connectionKey, "Name", nullptr, &type, reinterpret_cast<BYTE*>(value),
                                 &size) == ERROR_SUCCESS && type == REG_SZ)
                name = value;
            RegCloseKey(connectionKey);
        }
    }
    RegCloseKey(classKey);
    return name;
}

}  // namespace

std::string GetConnectionName(CWrapNetAdapter* adapter) {
    if (!adapter) return {};
    // Read while a sheet takes on an adapter, perhaps inside a loop of that sheet: the
    // library's exception must not break off the binding half way.
    try {
        return ReadConnectionName(adapter);
    } catch (const TarnuApiException&) {
        return {};
    }
}
