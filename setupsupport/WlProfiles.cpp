/*
 * Manages the wireless profiles stored in the library bound as g_wlApi: walking them by handle,
 * mapping names to handles, creating one, and activating or deleting one by handle. The walk,
 * store, activate and delete calls do nothing, or return a failure, when g_wlApiReady is false.
 * Creating trims and checks the texts, inserts a profile, fills the library's current profile
 * field by field, and commits it with WLCurrentProfileSet. Only after that commit does it walk
 * every profile and delete the others whose names match in any letter case. Only CreateWlProfile
 * shows a warning box on failure.
 */
#include "WlProfiles.h"

#include <windows.h>

#include <cstring>
#include <vector>

#include "TextHelpers.h"
#include "WlApiModule.h"

namespace {

constexpr char kProfileRefusedText[] = "A wireless profile could not be created";
constexpr char kProfileRefusedCaption[] = "Zarvo Wireless Configuration Utility";

// Both lengths are -1, so each text is read up to its terminator; under the user's locale "Home"
// and "HOME" compare equal.
bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), -1, b.c_str(), -1) == CSTR_EQUAL;
}

// Returns empty when the library call fails. The last byte is forced to a terminator, so a name
// that fills the buffer without one still ends inside it.
std::string StoredName(int handle) {
    char name[kWlNameBufferBytes] = "";
    int length = kWlNameBufferBytes;
    if (g_wlApi.WLConfigNameGet(handle, name, &length) != WL_OK) return "";
    name[kWlNameBufferBytes - 1] = '\0';
    return name;
}

void ShowProfileRefused() {
    MessageBoxA(GetActiveWindow(), kProfileRefusedText, kProfileRefusedCaption, MB_OK | MB_ICONWARNING);
}

}  // namespace

// The visit limit also stops a chain that cycles through several handles (A to B to A), which the
// unchanged-handle test alone would not end. visit runs before the next call, so it must not
// delete the handle it is given.
void ForEachWlProfile(const std::function<void(int handle, const std::string& name)>& visit) {
    if (!g_wlApiReady) return;
    int handle = 0;
    if (g_wlApi.WLFirstProfileHandleGet(&handle) != WL_OK) return;
    for (int visited = 0; handle != 0 && visited < kMaxWlProfileWalk; ++visited) {
        visit(handle, StoredName(handle));
        int next = handle;
        // next starts equal to handle, so a call that succeeds without writing next ends the walk
        // as unchanged.
        if (g_wlApi.WLNextProfileHandleGet(handle, &next) != WL_OK || next == handle) return;
        handle = next;
    }
}

void EnumWlProfiles(WlProfileMap& profiles) {
    profiles.clear();
    ForEachWlProfile([&](int handle, const std::string& name) {
        // Profiles whose name could not be read come through empty and are dropped. Handle 7 is
        // stored as "7".
        if (!name.empty()) profiles[name] = std::to_string(handle);
    });
}

// Every slot gets the same key. A key longer than kWlKeySlotBytes gives length 0 in each slot, so
// nothing is copied and the zero-filled record keeps empty slots. Key "abcde" gives length 5 and
// those five bytes in each slot.
WlEncryptionRecord MakeWlEncryptionRecord(const std::string& key) {
    WlEncryptionRecord record{};
    record.kind = 12;
    record.size = sizeof record;
    record.flags = 1;
    size_t length = key.size() <= kWlKeySlotBytes ? key.size() : 0;
    for (WlKeySlot& slot : record.slots) {
        slot.length = static_cast<int32_t>(length);
        memcpy(slot.text, key.data(), length);
    }
    return record;
}

int StoreNewWlProfile(const std::string& name, const std::string& ssid, const std::string& key) {
    // A longer text would be stored cut off, or, for the name, never be read back and
    // so never be replaced by the next run.
    if (!g_wlApiReady || key.size() > kWlKeySlotBytes || ssid.size() > kWlMaxSsidBytes ||
        name.size() > kWlMaxProfileNameBytes)
        return 0;
    // handle starts at -1, so an insert that leaves it untouched counts as refused, the same as 0.
    int handle = -1;
    g_wlApi.WLProfileIns(&handle);
    if (handle == 0 || handle == -1) return 0;

    // The setters take no handle; they fill the library's current profile, and WLCurrentProfileSet
    // must come after all of them to store the result.
    WlEncryptionRecord encryption = MakeWlEncryptionRecord(key);
    g_wlApi.WLCurrentProfileChannelSet(0);
    g_wlApi.WLCurrentProfileCreateIBSSSet(0);
    g_wlApi.WLCurrentProfileDesiredSSIDSet(ssid.c_str(), static_cast<int>(ssid.size()));
    g_wlApi.WLCurrentProfileEncryptionSet(&encryption);
    g_wlApi.WLCurrentProfileNameSet(name.c_str(), static_cast<int>(name.size()));
    g_wlApi.WLCurrentProfilePMEnabledSet(0);
    g_wlApi.WLCurrentProfilePortTypeSet(1);
    g_wlApi.WLCurrentProfileRadioStatusSet(1);
    g_wlApi.WLCurrentProfileTCPIPBehaviorSet(1);
    // CreateWlProfile never passes an empty key, so encryption is off only for direct callers that
    // do.
    g_wlApi.WLCurrentProfileEncryptionEnabledSet(key.empty() ? 0 : 1);
    g_wlApi.WLCurrentProfileSet();

    // Only now that the new profile is stored do the old ones of its name go, so
    // a refused insert leaves the user's profile in place. They are collected first:
    // a library may refuse "next" after the current handle was deleted.
    std::vector<int> sameName;
    ForEachWlProfile([&](int stored, const std::string& storedName) {
        // The new profile carries the same name, so it is excluded by handle.
        if (stored != handle && SameNameIgnoringCase(storedName, name)) sameName.push_back(stored);
    });
    for (int stored : sameName) g_wlApi.WLProfileDel(stored);
    return handle;
}

// The texts are taken by value so they can be trimmed in place. A text that is empty after
// trimming returns 0 without the box.
int CreateWlProfile(std::string name, std::string ssid, std::string key) {
    name = TrimWhiteSpace(name);
    ssid = TrimWhiteSpace(ssid);
    key = TrimWhiteSpace(key);
    if (name.empty() || ssid.empty() || key.empty()) return 0;
    int handle = StoreNewWlProfile(name, ssid, key);
    if (handle == 0) ShowProfileRefused();
    return handle;
}

// The value read by WLActiveProfileGet is passed back unchanged to WLActiveProfileSet after
// WLCurrentProfileGet selects the handle. Only the last call's result is returned.
int ActivateWlProfile(int handle) {
    if (!g_wlApiReady) return WL_ERROR_NOT_CONNECTED;
    int mode = 0;
    g_wlApi.WLActiveProfileGet(&mode);
    g_wlApi.WLCurrentProfileGet(handle);
    return g_wlApi.WLActiveProfileSet(&mode);
}

int DeleteWlProfile(int handle) {
    if (!g_wlApiReady) return WL_ERROR_NOT_CONNECTED;
    return g_wlApi.WLProfileDel(handle);
}
