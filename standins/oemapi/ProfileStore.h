// The adapter's stored profiles, kept in the registry so that they outlive the
// process that made them (a configuring agent, then the test that checks it).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "WlApiEntries.h"

namespace oemapi {

// HKEY_CURRENT_USER\<kStoreKey>: values NextHandle, Current, Active, ActiveMode;
// sub-key Profiles\<handle, ten digits> with one value per field.
constexpr char kStoreKey[] = "Software\\Zarvo Standins\\OEM API";

struct StoredProfile {
    std::map<std::string, std::string> texts;  // Name, SSID, OwnName, DesiredSSID
    std::map<std::string, int> numbers;        // Channel, PortType, EncryptionEnabled, ...
    WlEncryptionRecord encryption{};
};

// Fills the store from the scenario's profiles the first time it is used.
void SeedStoreFromScenario();

std::vector<int> ProfileHandles();  // ascending
bool ProfileExists(int handle);
StoredProfile LoadProfile(int handle);
void SaveProfile(int handle, const StoredProfile& profile);
void DeleteProfile(int handle);
int AllocateHandle();  // never 0, never reused

int ReadStoreValue(const char* name, int defaultValue);
void WriteStoreValue(const char* name, int value);

// The record the setup programs build: the same key in all four slots.
WlEncryptionRecord EncryptionRecordForKey(const std::string& key);

}  // namespace oemapi
