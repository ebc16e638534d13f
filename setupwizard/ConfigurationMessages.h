// What the key dialog tells the user after a configuration run, by PELK's exit code.
#pragma once

#include <windows.h>

constexpr char kConfiguredText[] =
    "Congratulations! Your Zarvo wireless adapter has been configured to operate with your Zarvo Wireless "
    "Gateway.";
constexpr char kConfigurationFailedText[] =
    "The Zarvo wireless configuration was unsuccessful.\nPlease make sure the POWER light is solid green on "
    "your\ngateway and click on 'Begin Wireless Configuration' again.";

// The text for an exit code; the general failure text for every code not in the
// table (-1 when PELK did not start, 259 when it was still running).
const char* ConfigurationMessageFor(int exitCode);
// The box's icon for that code: a failed client-manager install warns, as every
// other install failure of the wizard does; the rest inform.
UINT ConfigurationMessageIcon(int exitCode);
