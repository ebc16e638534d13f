// The network name and key of the profile to create, from -ssid and -wep.
#pragma once

#include <string>

struct ProfileCredentials {
    std::string ssid;
    std::string key;
};

// With userProvided, -ssid must be the gateway's 12-digit serial number and -wep its
// 10-digit upper-case hexadecimal key; the network name is then "ZARVO" and the serial's
// last three digits. Otherwise -ssid is the network name as given (the creation trims it).
// The key is -wep trimmed in both cases.
// Returns 0, kBrisvaneBadSerialNumber or kBrisvaneBadKey (credentials left empty).
int ResolveProfileCredentials(const std::string& ssidOption, const std::string& wepOption,
                              bool userProvided, ProfileCredentials& credentials);
