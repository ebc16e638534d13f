// What a driver keeps across runs, in the registry under the world's store key:
// profiles, preferred lists and per-adapter flags. Secrets are kept protected.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "ProfileData.h"

struct PreferredItem {
    std::string profileName;
    std::string ssid;
    int32_t priority = 0;
    int32_t valid = 1;
};

class Store {
public:
    explicit Store(std::string key);

    std::vector<std::string> ProfileNames() const;  // in index order
    bool HasProfile(const std::string& name) const;
    std::optional<ProfileData> LoadProfile(const std::string& name) const;
    LONG CreateProfile(const std::string& name);
    LONG SaveProfile(const std::string& name, const ProfileData& data);
    LONG DeleteProfile(const std::string& name);

    // nullopt when the adapter has no stored list.
    std::optional<std::vector<PreferredItem>> LoadPreferred(const std::string& adapterId) const;
    LONG SavePreferred(const std::string& adapterId, const std::vector<PreferredItem>& items);

    std::optional<DWORD> ReadAdapterFlag(const std::string& adapterId, const char* name) const;
    LONG WriteAdapterFlag(const std::string& adapterId, const char* name, DWORD value);

    bool IsLibraryRegistered() const;
    LONG MarkLibraryRegistered();

private:
    std::string ProfilePath(const std::string& name) const;
    std::string AdapterPath(const std::string& adapterId) const;
    LONG WriteProfileOrder(const std::vector<std::string>& names);

    std::string key_;
};
