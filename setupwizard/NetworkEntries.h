// The two numbers from the gateway's sticker: their checks, and what the
// configuration runs make of them.
#pragma once

#include <string>

constexpr int kSerialNumberLength = 12;
constexpr int kEncryptionKeyLength = 10;

// Exactly 12 decimal digits.
bool IsValidSerialNumber(const std::string& serial);
// Exactly 10 hexadecimal digits, either case.
bool IsValidEncryptionKey(const std::string& key);

// PELK's words for a configuration run. PELK takes the key in upper case only.
std::string ConfigurationArguments(const std::string& serial, const std::string& key);

// The second family's network name: "ZARVO" and the serial number's last three digits.
std::string OemNetworkName(const std::string& serial);
