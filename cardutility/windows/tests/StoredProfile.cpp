/*
 * Reads every value of one profile key under HKEY_LOCAL_MACHINE into a map of value name to text,
 * so tests can compare whole stored profiles. DWORDs become decimal and strings are quoted. Any
 * other data goes through StoredBytes, which first tries CryptUnprotectData and otherwise writes
 * lowercase hex. A missing key gives an empty map.
 */
#include "StoredProfile.h"

#include <windows.h>
#include <wincrypt.h>

#include <cstdio>
#include <cstring>

namespace cardtest {

namespace {

// The stand-in keeps secrets as protected blobs; other byte strings are kept as they are.
std::string StoredBytes(const std::string& bytes) {
    DATA_BLOB in{static_cast<DWORD>(bytes.size()), reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data()))};
    DATA_BLOB out{};
    // Success here is what marks the bytes as a protected blob. The decrypted buffer belongs to
    // the caller and must be released with LocalFree.
    if (CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
        std::string secret(reinterpret_cast<char*>(out.pbData), out.cbData);
        LocalFree(out.pbData);
        return "secret \"" + secret + "\"";
    }
    std::string hex;
    char digits[4];
    for (unsigned char byte : bytes) {
        // Each byte becomes two lowercase hex digits, so 0x0a gives "0a". digits holds those two
        // plus the terminator.
        std::snprintf(digits, sizeof digits, "%02x", byte);
        hex += digits;
    }
    return hex;
}

}  // namespace

std::map<std::string, std::string> StoredProfile(const std::string& name) {
    std::map<std::string, std::string> properties;
    HKEY key = nullptr;
    const std::string path = "SOFTWARE\\TarnuApi\\Store\\Profiles\\" + name;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return properties;
    // The loop reads values by index and ends at the first RegEnumValueA call that does not return
    // ERROR_SUCCESS.
    for (DWORD index = 0;; ++index) {
        char valueName[256] = "";
        // Both lengths are reset on every round because RegEnumValueA overwrites them with the
        // lengths it actually read.
        DWORD nameLength = sizeof valueName;
        BYTE data[1024] = {};
        DWORD size = sizeof data;
        DWORD type = 0;
        if (RegEnumValueA(key, index, valueName, &nameLength, nullptr, &type, data, &size) != ERROR_SUCCESS) break;
        std::string value;
        if (type == REG_DWORD) {
            DWORD number = 0;
            std::memcpy(&number, data, sizeof number);
            // Zero is left out, as the header says. The int cast prints values above INT_MAX as
            // negative numbers.
            if (number != 0) value = std::to_string(static_cast<int>(number));
        } else if (type == REG_SZ) {
            // The text ends at the first zero byte; the buffer is zeroed on every round.
            value = reinterpret_cast<const char*>(data);
            if (!value.empty()) value = "\"" + value + "\"";
        } else if (size > 0) {
            value = StoredBytes(std::string(reinterpret_cast<const char*>(data), size));
        }
        // Values that render empty are skipped: zero DWORDs, empty strings and zero-length data.
        if (!value.empty()) properties[valueName] = value;
    }
    RegCloseKey(key);
    return properties;
}

}  // namespace cardtest
