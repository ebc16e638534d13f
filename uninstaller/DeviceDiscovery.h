// Finding the brand's adapters among the network adapters that Windows knows, by
// the hardware-id prefixes that Config.ini lists.
#pragma once

#include <string>

// One adapter of the Uninstall page's list.
struct DeviceEntry {
    std::string hardwareId;   // the configured id, upper-cased: a prefix of its MatchingDeviceId
    std::string description;  // its DriverDesc, as stored
    std::string infName;      // its InfPath, lower-cased; empty unless a plain file name
};

// True when a sub-key of the family's network-adapter class key has a MatchingDeviceId
// that begins with `id` (both in upper case). The first such sub-key decides, even
// with empty values; the outputs then hold its DriverDesc and InfPath as stored.
bool FindDevice(const std::string& id, std::string& description, std::string& infName);

// Config.ini [Device List] "DeviceID Count" read as a C integer, bounded to
// kMaxDeviceIds; 0 when missing, negative or not a number.
inline constexpr int kMaxDeviceIds = 1024;
int ReadDeviceIdCount();
// Config.ini [Device List] "ID<n>"; empty when absent.
std::string ReadConfiguredDeviceId(int n);

// Upper and lower case of ANSI text, as the registry's values are compared.
std::string UpperCase(std::string text);
std::string LowerCase(std::string text);
