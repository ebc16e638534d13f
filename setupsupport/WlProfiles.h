// The stored profiles of a second-family adapter, through the bound and
// connected OEM library (WlApiModule.h).
#pragma once

#include <functional>
#include <map>
#include <string>

#include "WlApiEntries.h"

// Stored profile name (exact case) -> its handle as decimal text. Profiles
// without a name are left out; of two with one name, the later one stays.
using WlProfileMap = std::map<std::string, std::string>;

// A walk stops at handle 0, at a failed call, at a handle that does not change,
// and after this many profiles.
constexpr int kMaxWlProfileWalk = 1024;

// What a profile can hold: a network name of at most 32 bytes, and a profile name
// short enough to be read back whole into kWlNameBufferBytes (with its terminator).
constexpr size_t kWlMaxSsidBytes = 32;
constexpr size_t kWlMaxProfileNameBytes = kWlNameBufferBytes - 1;

// Calls visit (handle, name) for each stored profile; a profile whose name
// cannot be read is passed with an empty name.
void ForEachWlProfile(const std::function<void(int handle, const std::string& name)>& visit);

void EnumWlProfiles(WlProfileMap& profiles);

// Creates the profile (name, network name and key trimmed, none of them empty,
// each within what a profile holds), stores it, and then removes the other profiles
// of that name in any letter case. Returns its handle, or 0 with the message box
// "A wireless profile could not be created" when the library refuses it or a text
// does not fit.
int CreateWlProfile(std::string name, std::string ssid, std::string key);

// Inserts and fills one profile, then removes the older ones of the same name;
// an empty key turns encryption off. Expects trimmed texts. Returns the new handle,
// or 0 (shows nothing) when the insert is refused or the key, network name or
// profile name does not fit (see kWlMaxSsidBytes): nothing is then stored.
int StoreNewWlProfile(const std::string& name, const std::string& ssid, const std::string& key);

// Makes the profile the active one; returns WLActiveProfileSet's result.
int ActivateWlProfile(int handle);

// Returns WLProfileDel's result.
int DeleteWlProfile(int handle);

// The record of WLCurrentProfileEncryptionSet: the key in all four slots.
WlEncryptionRecord MakeWlEncryptionRecord(const std::string& key);
