// What the configuration runs make of the two numbers from the gateway's sticker.
#pragma once

#include <string>

constexpr int kSerialNumberLength = 12;
constexpr int kEncryptionKeyLength = 10;

// PELK's words for a configuration run. PELK takes the key in upper case only.
std::string ConfigurationArguments(const std::string& serial, const std::string& key);
