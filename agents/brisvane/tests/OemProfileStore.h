// What the OEM library stand-in stores in the registry, read back after a run.
#pragma once

#include <string>
#include <vector>

struct StoredOemProfile {
    int handle = 0;
    std::string name;
    std::string ssid;
    int encryptionEnabled = -1;
    int keyLength = -1;  // key slot 1 of the encryption record
};

std::vector<StoredOemProfile> StoredOemProfiles();
// Name of the active profile; empty when none.
std::string ActiveOemProfileName();
bool OemStoreExists();
// Starts a new world: the stand-in seeds the store from the scenario again.
void ForgetOemStore();
