// Config.ini in the start folder: the logo, the adapters' ids and the restart policy.
#pragma once

#include <string>

// The path of Config.ini in the start folder.
std::string ConfigFilePath();

// [section] key of Config.ini, read afresh at each call (at most 999 characters);
// empty when the file, the section or the key is missing.
void ReadConfigValue(const std::string& section, const std::string& key, std::string& value);
