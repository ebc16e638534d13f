// The four texts of the resource library that name the card utility's registry keys.
#pragma once

#include <string>

struct IdentityStrings {
    std::string applicationName;  // 210, also the message-box caption
    std::string company;          // 211
    std::string product;          // 209
    std::string registryKey;      // 208

    // Without all four the settings path would collapse to "Software\", and REMOVE
    // would delete the user's whole software key.
    bool Complete() const;
    // Software\(208)\(210) under the current user.
    std::string SettingsKeyPath() const;
    // Software\(211)\(209) of the machine, where SelectedLanguage lives.
    std::string MachineKeyPath() const;
};

// "<folder>TARNUCFG0409.chm": the folder keeps its trailing backslash.
std::string HelpFileName(const std::string& programPath, unsigned languageId);
