#include "ProfileLookup.h"

#include <set>

#include "VendorText.h"

namespace {

// Beyond the stored names, how many more a library that finds every name is asked about.
constexpr int kExtraNamesProbed = 1024;

std::set<std::string> StoredNames(CWrapProfiles& profiles, int count) {
    std::set<std::string> names;
    for (int i = 0; i < count; ++i) {
        CWrapProfile profile;
        char name[kVendorTextSize] = {};
        if (profiles.Item(i, &profile) == 0 && profile.GetProfileName(name, sizeof name) == 0) {
            names.insert(TextFromBuffer(name, sizeof name));
        }
    }
    return names;
}

}  // namespace

bool FindProfileBySsid(CWrapProfile& profile, const std::string& ssid) {
    CWrapProfiles profiles;
    int count = 0;
    if (profiles.Count(&count) != 0 || count <= 0) return false;
    for (int i = 0; i < count; ++i) {
        char stored[kVendorTextSize] = {};
        if (profiles.Item(i, &profile) != 0) return false;
        if (profile.GetSSID(stored, sizeof stored) != 0) return false;
        if (ssid == TextFromBuffer(stored, sizeof stored)) return true;
    }
    return false;
}

std::vector<std::string> ProfileNamesWithSsid(const std::string& ssid) {
    std::vector<std::string> names;
    CWrapProfiles profiles;
    int count = 0;
    if (profiles.Count(&count) != 0) return names;
    for (int i = 0; i < count; ++i) {
        CWrapProfile profile;
        char name[kVendorTextSize] = {};
        char stored[kVendorTextSize] = {};
        if (profiles.Item(i, &profile) != 0 || profile.GetProfileName(name, sizeof name) != 0 ||
            profile.GetSSID(stored, sizeof stored) != 0) {
            continue;
        }
        if (TextFromBuffer(stored, sizeof stored) == ssid) names.push_back(TextFromBuffer(name, sizeof name));
    }
    return names;
}

// A name is free only when it is neither listed by index nor found by name, so a
// failing lookup never hands out a name already in use. A store that cannot be
// counted gives no name at all: the caller reports that it cannot add a profile.
std::string NextProfileName() {
    CWrapProfiles profiles;
    int count = 0;
    if (profiles.Count(&count) != 0) return {};
    if (count < 0) count = 0;
    const std::set<std::string> listed = StoredNames(profiles, count);
    const int lastProbe = count + kExtraNamesProbed;
    for (int i = 0; i <= lastProbe; ++i) {
        const std::string name = std::to_string(i);
        if (listed.count(name) != 0) continue;
        CWrapProfile probe;
        if (profiles.Item(name.c_str(), &probe) != 0) return name;
    }
    return {};
}
