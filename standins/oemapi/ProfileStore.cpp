/*
 * Keeps the adapter's profiles and a few store-wide numbers in the registry under
 * HKEY_CURRENT_USER, with one sub-key per profile named by its zero-padded handle. RegKey holds a
 * key open for one call, and the Put helpers write typed values through it. SaveProfile writes
 * texts as strings and numbers as DWORDs. It writes the encryption record with its key texts
 * wiped, and writes those texts separately as a DPAPI blob; LoadProfile reverses this.
 * SeedStoreFromScenario fills the store only while the store key is absent, so WriteStoreValue,
 * which creates that key, must not run before it.
 */
#include "ProfileStore.h"

#include <windows.h>
#include <wincrypt.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Scenario.h"

namespace oemapi {

namespace {

const std::string kProfilesKey = std::string(kStoreKey) + "\\Profiles";

// Pads the handle to ten digits, so handle 42 gives ...\Profiles\0000000042. DeleteProfile builds
// the name the same way and must stay in step with this.
std::string ProfileKey(int handle) {
    char name[16];
    snprintf(name, sizeof name, "%010d", handle);
    return kProfilesKey + "\\" + name;
}

// Owns one registry handle. get() is nullptr when the open or create failed, and copying is
// deleted so the destructor closes each handle exactly once.
class RegKey {
public:
    RegKey(const std::string& path, bool create) {
        LONG status = create ? RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0,
                                               KEY_ALL_ACCESS, nullptr, &key_, nullptr)
                             : RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_ALL_ACCESS, &key_);
        // Forces nullptr on failure, which is the only failure sign that callers and the
        // destructor check.
        if (status != ERROR_SUCCESS) key_ = nullptr;
    }
    RegKey(const RegKey&) = delete;
    RegKey& operator=(const RegKey&) = delete;
    ~RegKey() {
        if (key_) RegCloseKey(key_);
    }
    HKEY get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

// Stores the int's bits, so negative values survive a round trip: -1 is written as 0xFFFFFFFF and
// read back as -1 by the int casts on load. Write failures are ignored.
void PutDword(HKEY key, const std::string& name, int value) {
    DWORD data = static_cast<DWORD>(value);
    RegSetValueExA(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data);
}

void PutText(HKEY key, const std::string& name, const std::string& value) {
    RegSetValueExA(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
}

void PutBinary(HKEY key, const char* name, const void* data, size_t size) {
    RegSetValueExA(key, name, 0, REG_BINARY, static_cast<const BYTE*>(data), static_cast<DWORD>(size));
}

// The four key texts of a record, as one blob only this user can read back.
std::string ProtectKeys(const WlEncryptionRecord& record) {
    // Appends each slot's whole fixed-size text array, not just its used bytes, so the plaintext
    // has the exact size that UnprotectKeys checks for.
    std::string keys;
    for (const WlKeySlot& slot : record.slots) keys.append(slot.text, sizeof slot.text);
    DATA_BLOB in{static_cast<DWORD>(keys.size()), reinterpret_cast<BYTE*>(keys.data())};
    DATA_BLOB out{};
    std::string blob;
    // Uses the current user's scope with no extra entropy and no prompt. If protection fails, the
    // blob stays empty and SaveProfile writes an empty Keys value; that value later fails to
    // decrypt and leaves the loaded texts zero.
    if (CryptProtectData(&in, L"OEM API", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
        blob.assign(reinterpret_cast<char*>(out.pbData), out.cbData);
        LocalFree(out.pbData);
    }
    SecureZeroMemory(keys.data(), keys.size());
    return blob;
}

void UnprotectKeys(const BYTE* blob, DWORD size, WlEncryptionRecord& record) {
    DATA_BLOB in{size, const_cast<BYTE*>(blob)};
    DATA_BLOB out{};
    if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) return;
    // Copies back only a blob of exactly four whole slot texts; a blob of any other size is
    // dropped and the texts stay as read.
    if (out.cbData == sizeof record.slots[0].text * 4) {
        for (size_t i = 0; i < 4; ++i)
            memcpy(record.slots[i].text, out.pbData + i * sizeof record.slots[i].text, sizeof record.slots[i].text);
    }
    // DPAPI allocates its output with LocalAlloc, so the plaintext is wiped and then freed here.
    SecureZeroMemory(out.pbData, out.cbData);
    LocalFree(out.pbData);
}

}  // namespace

WlEncryptionRecord EncryptionRecordForKey(const std::string& key) {
    WlEncryptionRecord record{};
    record.kind = 12;
    record.size = sizeof record;
    record.flags = 1;
    // A key longer than kWlKeySlotBytes is cut to that many bytes. An empty key leaves every
    // length at 0, and the value-initialized texts stay zero.
    size_t length = std::min<size_t>(key.size(), kWlKeySlotBytes);
    for (WlKeySlot& slot : record.slots) {
        slot.length = static_cast<int32_t>(length);
        memcpy(slot.text, key.data(), length);
    }
    return record;
}

void SeedStoreFromScenario() {
    {
        // An existing store key, even an empty one, counts as proof that seeding has already run.
        // The inner scope closes this probe before the create below.
        RegKey existing(kStoreKey, false);
        if (existing.get()) return;
    }
    RegKey store(kStoreKey, true);
    if (!store.get()) return;

    // With no scenario file, Count is 0. The store is still created, with Current and Active set
    // to 0 and ActiveMode set to 1, so later calls skip seeding.
    int count = ScenarioInt("Profiles", "Count", 0);
    int current = 0, active = 0;
    int currentIndex = ScenarioInt("Profiles", "Current", 0);
    int activeIndex = ScenarioInt("Profiles", "Active", 0);
    // Current and Active name 1-based section indexes. For example, on a fresh store Count=2 and
    // Current=2 map Current to handle 2, the second one allocated.
    for (int index = 1; index <= count; ++index) {
        char section[32];
        snprintf(section, sizeof section, "Profile%d", index);
        StoredProfile profile;
        profile.texts["Name"] = ScenarioString(section, "Name");
        profile.texts["DesiredSSID"] = ScenarioString(section, "SSID");
        std::string key = ScenarioString(section, "Key");
        profile.encryption = EncryptionRecordForKey(key);
        profile.numbers["EncryptionEnabled"] = key.empty() ? 0 : 1;
        profile.numbers["PortType"] = 1;
        int handle = AllocateHandle();
        SaveProfile(handle, profile);
        if (index == currentIndex) current = handle;
        if (index == activeIndex) active = handle;
    }
    // If an index falls outside 1..Count, the value stays 0, which means no profile.
    WriteStoreValue("Current", current);
    WriteStoreValue("Active", active);
    WriteStoreValue("ActiveMode", ScenarioInt("Profiles", "ActiveMode", 1));
}

std::vector<int> ProfileHandles() {
    std::vector<int> handles;
    RegKey profiles(kProfilesKey, false);
    if (!profiles.get()) return handles;
    char name[64];
    for (DWORD index = 0;; ++index) {
        // Reset on each pass because RegEnumKeyExA overwrites it. The loop ends at the first
        // status other than success, normally ERROR_NO_MORE_ITEMS.
        DWORD length = sizeof name;
        if (RegEnumKeyExA(profiles.get(), index, name, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        // atoi turns a sub-key name that is not a number into 0.
        handles.push_back(atoi(name));
    }
    std::sort(handles.begin(), handles.end());
    return handles;
}

bool ProfileExists(int handle) {
    if (handle <= 0) return false;
    RegKey key(ProfileKey(handle), false);
    return key.get() != nullptr;
}

StoredProfile LoadProfile(int handle) {
    StoredProfile profile;
    RegKey key(ProfileKey(handle), false);
    if (!key.get()) return profile;
    char name[256];
    BYTE data[1024];
    for (DWORD index = 0;; ++index) {
        // Both lengths are in/out parameters, so they must be reset before each value is read.
        DWORD nameLength = sizeof name, dataLength = sizeof data, type = 0;
        if (RegEnumValueA(key.get(), index, name, &nameLength, nullptr, &type, data, &dataLength) !=
            ERROR_SUCCESS)
            break;
        // String data is not promised a terminator, so strnlen keeps the copy within the bytes
        // actually read.
        if (type == REG_SZ) {
            profile.texts[name] = std::string(reinterpret_cast<const char*>(data),
                                              strnlen(reinterpret_cast<const char*>(data), dataLength));
        } else if (type == REG_DWORD && dataLength == sizeof(DWORD)) {
            DWORD value;
            memcpy(&value, data, sizeof value);
            profile.numbers[name] = static_cast<int>(value);
        } else if (type == REG_BINARY && std::string(name) == "Encryption" &&
                   dataLength == sizeof profile.encryption) {
            // Only data of exactly the record's size is taken; any other size leaves the record
            // zeroed.
            memcpy(&profile.encryption, data, sizeof profile.encryption);
        }
    }
    // The keys come from their own protected value; the record holds only their lengths.
    DWORD keysLength = sizeof data, type = 0;
    // Read after the loop so that the Encryption copy, whose texts are zero, cannot land
    // afterwards and wipe the decrypted keys.
    if (RegQueryValueExA(key.get(), "Keys", nullptr, &type, data, &keysLength) == ERROR_SUCCESS &&
        type == REG_BINARY)
        UnprotectKeys(data, keysLength, profile.encryption);
    SecureZeroMemory(data, sizeof data);
    return profile;
}

void SaveProfile(int handle, const StoredProfile& profile) {
    // Values are only written, never removed, so a field dropped from the maps keeps its old
    // registry value and comes back on the next load.
    RegKey key(ProfileKey(handle), true);
    if (!key.get()) return;
    for (const auto& [name, value] : profile.texts) PutText(key.get(), name, value);
    for (const auto& [name, value] : profile.numbers) PutDword(key.get(), name, value);
    // Never a key in clear: the record goes without its key texts, which are kept apart,
    // protected for this user.
    WlEncryptionRecord withoutKeys = profile.encryption;
    for (WlKeySlot& slot : withoutKeys.slots) SecureZeroMemory(slot.text, sizeof slot.text);
    PutBinary(key.get(), "Encryption", &withoutKeys, sizeof withoutKeys);
    // Protects the caller's record, because the copy above has had its texts wiped.
    const std::string keys = ProtectKeys(profile.encryption);
    PutBinary(key.get(), "Keys", keys.data(), keys.size());
}

// Deleting the key does not clear Current or Active when they hold this handle, and it does not
// lower NextHandle.
void DeleteProfile(int handle) {
    RegKey profiles(kProfilesKey, false);
    if (!profiles.get()) return;
    char name[16];
    snprintf(name, sizeof name, "%010d", handle);
    RegDeleteKeyA(profiles.get(), name);
}

int AllocateHandle() {
    // A missing, zero or negative NextHandle starts at 1. For example, NextHandle 5 returns 5 and
    // stores 6.
    int handle = ReadStoreValue("NextHandle", 1);
    if (handle <= 0) handle = 1;
    WriteStoreValue("NextHandle", handle + 1);
    return handle;
}

int ReadStoreValue(const char* name, int defaultValue) {
    // Opens without creating, so a read never makes the store key that SeedStoreFromScenario
    // treats as its done marker.
    RegKey store(kStoreKey, false);
    if (!store.get()) return defaultValue;
    // A value that is missing, longer than four bytes or not a DWORD gives the default.
    DWORD value = 0, length = sizeof value, type = 0;
    if (RegQueryValueExA(store.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &length) !=
            ERROR_SUCCESS ||
        type != REG_DWORD)
        return defaultValue;
    return static_cast<int>(value);
}

void WriteStoreValue(const char* name, int value) {
    // Creates the store key when it is absent, which makes any later SeedStoreFromScenario skip
    // seeding.
    RegKey store(kStoreKey, true);
    if (store.get()) PutDword(store.get(), name, value);
}

}  // namespace oemapi
