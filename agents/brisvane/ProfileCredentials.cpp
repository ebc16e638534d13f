/*
 * Checks -ssid and -wep and maps them into the profile's network name and key.
 */
#include "ProfileCredentials.h"

#include "BrisvaneExitCode.h"
#include "GatewayCredentials.h"
#include "TextHelpers.h"

int ResolveProfileCredentials(const std::string& ssidOption, const std::string& wepOption,
                              bool userProvided, ProfileCredentials& credentials) {
    const std::string serial = TrimBlanks(ssidOption);
    const std::string key = TrimBlanks(wepOption);
    // Reset first, so every error return leaves both fields empty.
    credentials = ProfileCredentials();
    if (userProvided) {
        if (!IsGatewaySerialNumber(serial)) return kBrisvaneBadSerialNumber;
        if (!IsGatewayKey(key)) return kBrisvaneBadKey;
        credentials.ssid = GatewayNetworkName(serial);
    } else {
        // Left untrimmed here; CreateWlProfileOptionalKey trims it later.
        credentials.ssid = ssidOption;
    }
    credentials.key = key;
    return kBrisvaneSuccess;
}
