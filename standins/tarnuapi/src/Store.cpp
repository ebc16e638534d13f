/*
 * Keeps a driver's lasting state in the registry under HKEY_LOCAL_MACHINE at the store key. A
 * profile counts as existing only when its name is in the Profiles key's Order multi-string. Its
 * values live in a same-named subkey, with Secret properties passed through CryptProtectData on
 * save and CryptUnprotectData on load. Each adapter's preferred list is kept as numbered subkeys
 * plus a Count, and is read and rewritten under PreferredListLock. Every method opens its own
 * RegKey, which closes when the method returns, so no handle outlives a call.
 */
#include "Store.h"

#include <shlwapi.h>
#include <wincrypt.h>

#include <algorithm>

#include "PreferredListLock.h"

namespace {

// Owns one HKEY and closes it on destruction; copying is deleted so two objects never close the
// same handle. Create opens or makes the key for read and write and returns the Win32 status,
// while Open is read-only and reports only success.
class RegKey {
public:
    RegKey() = default;
    RegKey(const RegKey&) = delete;
    RegKey& operator=(const RegKey&) = delete;
    ~RegKey() {
        if (key_) RegCloseKey(key_);
    }
    LONG Create(const std::string& path) {
        return RegCreateKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_READ | KEY_WRITE,
                               nullptr, &key_, nullptr);
    }
    bool Open(const std::string& path) {
        return RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key_) == ERROR_SUCCESS;
    }
    HKEY get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

// Uses two calls: the first asks only for the size, the second fills a buffer of that size, and
// the string is then trimmed to the byte count the second call reports; a failure of either call
// gives nullopt.
std::optional<std::string> ReadRaw(HKEY key, const char* name, DWORD* type) {
    DWORD size = 0;
    if (RegQueryValueExA(key, name, nullptr, type, nullptr, &size) != ERROR_SUCCESS) return std::nullopt;
    std::string data(size, '\0');
    if (RegQueryValueExA(key, name, nullptr, type, reinterpret_cast<BYTE*>(data.data()), &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    data.resize(size);
    return data;
}

std::optional<DWORD> ReadDword(HKEY key, const char* name) {
    DWORD type = 0;
    auto raw = ReadRaw(key, name, &type);
    // Only a REG_DWORD of exactly four bytes counts, so any other value reads as absent and the
    // caller's value_or default applies.
    if (!raw || type != REG_DWORD || raw->size() != sizeof(DWORD)) return std::nullopt;
    DWORD value;
    memcpy(&value, raw->data(), sizeof value);
    return value;
}

std::optional<std::string> ReadString(HKEY key, const char* name) {
    DWORD type = 0;
    auto raw = ReadRaw(key, name, &type);
    if (!raw || type != REG_SZ) return std::nullopt;
    // Building from c_str stops at the first NUL, dropping the terminator that the stored size
    // includes: the bytes "abc\0" give "abc".
    return std::string(raw->c_str());
}

LONG WriteDword(HKEY key, const char* name, DWORD value) {
    return RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

LONG WriteString(HKEY key, const char* name, const std::string& value) {
    // The length includes the terminating NUL, which REG_SZ data carries.
    return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>(value.size() + 1));
}

LONG WriteBinary(HKEY key, const char* name, const std::string& value) {
    return RegSetValueExA(key, name, 0, REG_BINARY, reinterpret_cast<const BYTE*>(value.data()),
                          static_cast<DWORD>(value.size()));
}

// Returns the encrypted blob copied out of the buffer that CryptProtectData allocates, which is
// then freed; on failure it returns nullopt, which SaveProfile turns into ERROR_ENCRYPTION_FAILED.
std::optional<std::string> Protect(const std::string& secret) {
    DATA_BLOB in{static_cast<DWORD>(secret.size()), reinterpret_cast<BYTE*>(const_cast<char*>(secret.data()))};
    DATA_BLOB out{};
    if (!CryptProtectData(&in, L"TarnuApi", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        return std::nullopt;
    std::string blob(reinterpret_cast<char*>(out.pbData), out.cbData);
    LocalFree(out.pbData);
    return blob;
}

std::optional<std::string> Unprotect(const std::string& blob) {
    DATA_BLOB in{static_cast<DWORD>(blob.size()), reinterpret_cast<BYTE*>(const_cast<char*>(blob.data()))};
    DATA_BLOB out{};
    if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        return std::nullopt;
    std::string secret(reinterpret_cast<char*>(out.pbData), out.cbData);
    // Zeroes the decrypted bytes before freeing the buffer, so the plaintext does not stay in
    // freed memory.
    SecureZeroMemory(out.pbData, out.cbData);
    LocalFree(out.pbData);
    return secret;
}

}  // namespace

Store::Store(std::string key) : key_(std::move(key)) {}

std::string Store::ProfilePath(const std::string& name) const { return key_ + "\\Profiles\\" + name; }

std::string Store::AdapterPath(const std::string& adapterId) const { return key_ + "\\Adapters\\" + adapterId; }

// Splits the Order multi-string on NULs and skips empty pieces, so the closing double NUL adds no
// name: "a\0b\0\0" gives a and b. A missing key or a value of another type gives an empty list.
std::vector<std::string> Store::ProfileNames() const {
    std::vector<std::string> names;
    RegKey key;
    if (!key.Open(key_ + "\\Profiles")) return names;
    DWORD type = 0;
    auto raw = ReadRaw(key.get(), "Order", &type);
    if (!raw || type != REG_MULTI_SZ) return names;
    size_t start = 0;
    while (start < raw->size()) {
        size_t end = raw->find('\0', start);
        if (end == std::string::npos) end = raw->size();
        if (end > start) names.push_back(raw->substr(start, end - start));
        start = end + 1;
    }
    return names;
}

LONG Store::WriteProfileOrder(const std::vector<std::string>& names) {
    RegKey key;
    LONG status = key.Create(key_ + "\\Profiles");
    if (status != ERROR_SUCCESS) return status;
    std::string multi;
    for (const auto& name : names) multi += name + '\0';
    // The extra NUL ends the multi-string, so an empty list is stored as a single NUL.
    multi += '\0';
    return RegSetValueExA(key.get(), "Order", 0, REG_MULTI_SZ, reinterpret_cast<const BYTE*>(multi.data()),
                          static_cast<DWORD>(multi.size()));
}

bool Store::HasProfile(const std::string& name) const {
    auto names = ProfileNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::optional<ProfileData> Store::LoadProfile(const std::string& name) const {
    // A subkey whose name is not in Order is treated as absent.
    if (!HasProfile(name)) return std::nullopt;
    RegKey key;
    if (!key.Open(ProfilePath(name))) return std::nullopt;
    ProfileData data;
    for (const auto& property : AllProperties()) {
        switch (property.kind) {
        case PropertyKind::Number:
            // Values are read back as int32, so a negative number that was saved through the DWORD
            // cast comes back unchanged. Properties with no stored value are simply missing from
            // the maps.
            if (auto value = ReadDword(key.get(), property.name)) data.numbers[property.name] = static_cast<int32_t>(*value);
            break;
        case PropertyKind::Text:
            if (auto value = ReadString(key.get(), property.name)) data.texts[property.name] = *value;
            break;
        case PropertyKind::Bytes: {
            DWORD type = 0;
            if (auto value = ReadRaw(key.get(), property.name, &type)) data.texts[property.name] = *value;
            break;
        }
        case PropertyKind::Secret: {
            DWORD type = 0;
            auto blob = ReadRaw(key.get(), property.name, &type);
            // An empty blob is what SaveProfile writes for an empty secret, so the property is
            // left out rather than loaded as an empty string; a blob that fails to decrypt is also
            // left out.
            if (blob && !blob->empty()) {
                if (auto secret = Unprotect(*blob)) data.texts[property.name] = *secret;
            }
            break;
        }
        }
    }
    return data;
}

LONG Store::CreateProfile(const std::string& name) {
    auto names = ProfileNames();
    if (std::find(names.begin(), names.end(), name) != names.end()) return ERROR_ALREADY_EXISTS;
    // Removes any subkey left under a name that is not listed, so a new profile starts with no
    // values; it is listed only once its key exists.
    SHDeleteKeyA(HKEY_LOCAL_MACHINE, ProfilePath(name).c_str());  // leftovers of an unlisted profile
    RegKey key;
    LONG status = key.Create(ProfilePath(name));
    if (status != ERROR_SUCCESS) return status;
    names.push_back(name);
    return WriteProfileOrder(names);
}

LONG Store::SaveProfile(const std::string& name, const ProfileData& data) {
    if (!HasProfile(name)) return ERROR_FILE_NOT_FOUND;
    RegKey key;
    LONG status = key.Create(ProfilePath(name));
    if (status != ERROR_SUCCESS) return status;
    // Writes only the properties present in data, so stored values that data lacks are kept. It
    // stops at the first failed write, and the writes before it stay in place.
    for (const auto& [property, value] : data.numbers) {
        status = WriteDword(key.get(), property.c_str(), static_cast<DWORD>(value));
        if (status != ERROR_SUCCESS) return status;
    }
    for (const auto& [property, value] : data.texts) {
        // Text names that are not known properties are skipped, because the value's kind decides
        // how it is stored.
        const PropertyInfo* info = FindProperty(property);
        if (!info) continue;
        if (info->kind == PropertyKind::Secret) {
            // An empty secret is stored as an empty binary value without calling CryptProtectData.
            auto blob = value.empty() ? std::optional<std::string>(std::string()) : Protect(value);
            if (!blob) return ERROR_ENCRYPTION_FAILED;
            status = WriteBinary(key.get(), property.c_str(), *blob);
        } else if (info->kind == PropertyKind::Bytes) {
            status = WriteBinary(key.get(), property.c_str(), value);
        } else {
            status = WriteString(key.get(), property.c_str(), value);
        }
        if (status != ERROR_SUCCESS) return status;
    }
    return ERROR_SUCCESS;
}

LONG Store::DeleteProfile(const std::string& name) {
    auto names = ProfileNames();
    auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) return ERROR_FILE_NOT_FOUND;
    names.erase(found);
    // The subkey tree is deleted before Order is rewritten; if that rewrite fails, the name is
    // still listed but its values are gone.
    SHDeleteKeyA(HKEY_LOCAL_MACHINE, ProfilePath(name).c_str());
    return WriteProfileOrder(names);
}

std::optional<std::vector<PreferredItem>> Store::LoadPreferred(const std::string& adapterId) const {
    // Held for the whole read; SavePreferred holds the same lock while it deletes and rebuilds the
    // list.
    PreferredListLock lists;
    RegKey list;
    if (!list.Open(AdapterPath(adapterId) + "\\Preferred")) return std::nullopt;
    std::vector<PreferredItem> items;
    // A list key without Count gives an empty list rather than nullopt. A numbered entry that is
    // missing is skipped, so the result can be shorter than Count. Fields that are missing read as
    // empty or 0, including Valid.
    DWORD count = ReadDword(list.get(), "Count").value_or(0);
    for (DWORD i = 0; i < count; ++i) {
        RegKey entry;
        if (!entry.Open(AdapterPath(adapterId) + "\\Preferred\\" + std::to_string(i))) continue;
        PreferredItem item;
        item.profileName = ReadString(entry.get(), "ProfileName").value_or("");
        item.ssid = ReadString(entry.get(), "SSID").value_or("");
        item.priority = static_cast<int32_t>(ReadDword(entry.get(), "Priority").value_or(0));
        item.valid = static_cast<int32_t>(ReadDword(entry.get(), "Valid").value_or(0));
        items.push_back(item);
    }
    return items;
}

LONG Store::SavePreferred(const std::string& adapterId, const std::vector<PreferredItem>& items) {
    PreferredListLock lists;
    const std::string path = AdapterPath(adapterId) + "\\Preferred";
    // The whole list is deleted and rebuilt, so entries past the new length disappear. Count is
    // written last; if the rebuild stops early, Count is absent and LoadPreferred then returns an
    // empty list.
    SHDeleteKeyA(HKEY_LOCAL_MACHINE, path.c_str());
    RegKey list;
    LONG status = list.Create(path);
    if (status != ERROR_SUCCESS) return status;
    for (size_t i = 0; i < items.size(); ++i) {
        RegKey entry;
        status = entry.Create(path + "\\" + std::to_string(i));
        if (status != ERROR_SUCCESS) return status;
        // Only failures to create keys end the save; the results of these field writes are not
        // checked.
        WriteString(entry.get(), "ProfileName", items[i].profileName);
        WriteString(entry.get(), "SSID", items[i].ssid);
        WriteDword(entry.get(), "Priority", static_cast<DWORD>(items[i].priority));
        WriteDword(entry.get(), "Valid", static_cast<DWORD>(items[i].valid));
    }
    return WriteDword(list.get(), "Count", static_cast<DWORD>(items.size()));
}

std::optional<DWORD> Store::ReadAdapterFlag(const std::string& adapterId, const char* name) const {
    RegKey key;
    // A missing adapter key or value gives nullopt, which IsWZCRunning replaces with the world's
    // initial state.
    if (!key.Open(AdapterPath(adapterId))) return std::nullopt;
    return ReadDword(key.get(), name);
}

LONG Store::WriteAdapterFlag(const std::string& adapterId, const char* name, DWORD value) {
    RegKey key;
    LONG status = key.Create(AdapterPath(adapterId));
    if (status != ERROR_SUCCESS) return status;
    return WriteDword(key.get(), name, value);
}

bool Store::IsLibraryRegistered() const {
    RegKey key;
    // Counts as registered only when the value is exactly 1.
    return key.Open(key_) && ReadDword(key.get(), "Registered").value_or(0) == 1;
}

LONG Store::MarkLibraryRegistered() {
    RegKey key;
    LONG status = key.Create(key_);
    if (status != ERROR_SUCCESS) return status;
    return WriteDword(key.get(), "Registered", 1);
}
