// What the key dialog tells the user after a configuration run, by PELK's exit code.
#pragma once

#include <windows.h>

#include <vector>

constexpr char kConfiguredText[] =
    "Congratulations! Your Zarvo wireless adapter has been configured to operate with your Zarvo Wireless "
    "Gateway.";
constexpr char kConfigurationFailedText[] =
    "The Zarvo wireless configuration was unsuccessful.\nPlease make sure the POWER light is solid green on "
    "your\ngateway and click on 'Begin Wireless Configuration' again.";

// One box of the key dialog.
struct ConfigurationMessage {
    const char* text;
    UINT icon;
};

// The boxes for an exit code, in order. One informs for each code: the general failure
// text for every code not in the table (-1 when PELK did not start, 259 when it was
// still running). A network configured whose client manager did not install gets two:
// the configured text, then the install-failure text with the warning icon that every
// other install failure of the wizard has.
std::vector<ConfigurationMessage> ConfigurationMessagesFor(int exitCode);
