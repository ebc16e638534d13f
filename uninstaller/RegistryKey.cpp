/*
 * Keeps one read-only registry handle below a chosen root, together with its path. Open swaps in a
 * new key only after it has opened, and every query uses the open key. ReadString asks ValueSize
 * for the byte count, then reads with QueryValue and trims string kinds at their terminator.
 */
#include "RegistryKey.h"

namespace {

// Any type but the five listed ones, such as REG_QWORD, reports RegistryValueOther.
RegistryValueKind KindOf(DWORD type) {
    switch (type) {
    case REG_SZ: return RegistryValueString;
    case REG_EXPAND_SZ: return RegistryValueExpandString;
    case REG_MULTI_SZ: return RegistryValueMultiString;
    case REG_DWORD: return RegistryValueNumber;
    case REG_BINARY: return RegistryValueBinary;
    default: return RegistryValueOther;
    }
}

}  // namespace

void CRegistryKey::SetRoot(HKEY root) {
    if (root == m_root) return;
    Close();
    m_root = root;
}

bool CRegistryKey::Open(const std::string& path) {
    const bool absolute = !path.empty() && path[0] == '\\';
    const std::string subPath = absolute ? path.substr(1) : path;
    // Example: with "\A" open, Open("B") opens A\B and stores path "A\B"; Open("\C") opens C below
    // the root.
    const bool belowOpenKey = !absolute && m_key;
    HKEY opened = nullptr;
    if (RegOpenKeyExA(belowOpenKey ? m_key : m_root, subPath.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return false;
    const std::string newPath = belowOpenKey ? m_path + "\\" + subPath : subPath;
    // The old key is closed only after the new one has opened, because a relative open needs it as
    // the parent.
    Close();
    m_key = opened;
    m_path = newPath;
    return true;
}

void CRegistryKey::Close() {
    if (m_key) RegCloseKey(m_key);
    m_key = nullptr;
    m_path.clear();
}

bool CRegistryKey::QueryInfo(RegistryKeyInfo& info) const {
    FILETIME lastWrite{};
    if (RegQueryInfoKeyA(m_key, nullptr, nullptr, nullptr, &info.subkeyCount, &info.longestSubkeyName, nullptr,
                         &info.valueCount, &info.longestValueName, &info.largestValueData, nullptr,
                         &lastWrite) != ERROR_SUCCESS)
        return false;
    // EnumSubkeys sizes its name buffer from this doubled length plus one for the terminator.
    info.longestSubkeyName *= 2;
    info.longestValueName *= 2;
    info.lastWriteLow = lastWrite.dwLowDateTime;
    info.lastWriteHigh = lastWrite.dwHighDateTime;
    return true;
}

void CRegistryKey::EnumSubkeys(std::vector<std::string>& names) const {
    names.clear();
    RegistryKeyInfo info;
    if (!QueryInfo(info)) return;
    std::vector<char> buffer(info.longestSubkeyName + 1);
    for (DWORD index = 0; index < info.subkeyCount; ++index) {
        // The length is both input and output, so it is reset to the buffer size before each call.
        DWORD length = static_cast<DWORD>(buffer.size());
        // A key removed or renamed meanwhile fails its index; the others still count.
        if (RegEnumKeyExA(m_key, index, buffer.data(), &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            continue;
        // The returned length excludes the terminator, so the name is copied without it.
        names.emplace_back(buffer.data(), length);
    }
}

bool CRegistryKey::QueryValueInfo(const std::string& name, RegistryValueKind& kind, DWORD& size) const {
    DWORD type = 0;
    size = 0;
    // A null data buffer asks only for the type and the byte size.
    if (RegQueryValueExA(m_key, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return false;
    kind = KindOf(type);
    return true;
}

long CRegistryKey::ValueSize(const std::string& name) const {
    RegistryValueKind kind;
    DWORD size = 0;
    if (!QueryValueInfo(name, kind, size)) return -1;
    return static_cast<long>(size);
}

DWORD CRegistryKey::QueryValue(const std::string& name, void* buffer, DWORD bufferSize,
                               RegistryValueKind& kind) const {
    DWORD type = 0;
    DWORD size = bufferSize;
    kind = RegistryValueOther;
    // When the buffer is too small the call fails, kind stays RegistryValueOther, and size holds
    // the size needed.
    if (RegQueryValueExA(m_key, name.c_str(), nullptr, &type, static_cast<BYTE*>(buffer), &size) == ERROR_SUCCESS)
        kind = KindOf(type);
    return size;
}

std::string CRegistryKey::ReadString(const std::string& name) const {
    std::string text;
    const long size = ValueSize(name);
    if (size <= 0) return text;
    text.resize(static_cast<size_t>(size));
    RegistryValueKind kind;
    const DWORD read = QueryValue(name, text.data(), static_cast<DWORD>(size), kind);
    // The value may have changed between the two queries: keep only what was read,
    // and nothing when it no longer fits.
    if (read > text.size()) return {};
    text.resize(read);
    // Example: REG_SZ "abc" is 4 bytes with its NUL, is read whole, then cut to "abc"; binary data
    // keeps any NULs.
    if (kind == RegistryValueString || kind == RegistryValueExpandString) {
        const size_t end = text.find('\0');
        if (end != std::string::npos) text.resize(end);
    }
    return text;
}
