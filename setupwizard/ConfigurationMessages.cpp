/*
 * Turns an exit code from PELK into the boxes the key dialog shows. ConfigurationText picks one
 * text for each known code and falls back to the general failure text. ConfigurationMessagesFor
 * pairs that text with the information icon, except for the client-manager install failure, which
 * gives two boxes.
 */
#include "ConfigurationMessages.h"

#include "PelkExitCode.h"
#include "WizardMessages.h"

namespace {

const char* ConfigurationText(int exitCode) {
    switch (exitCode) {
        case PELK_SUCCESS: return kConfiguredText;
        case PELK_NO_ADAPTER: return kNoAdapterText;
        case PELK_ATTACH_FAILED: return "Auto Association to the Access Point failed";
        case PELK_SCAN_NOT_STARTED: return "Could not scan for wireless networks";
        case PELK_PROFILE_STORE_FAILED: return "Failed to open profile storage repository";
        case PELK_NETWORK_NOT_FOUND: return "Access Point not found. Please check your serial number and try again";
        case PELK_COMMIT_FAILED: return "Could not activate profile";
        case PELK_SAVE_FAILED: return "Could not save profile";
        case PELK_SUPPLICANT_NOT_LOADED: return "Wireless driver supplicant not loaded!";
        case PELK_WZC_MANAGES_ADAPTER: return "Wireless driver supplicant is disabled!";
        default: return kConfigurationFailedText;
    }
}

}  // namespace

std::vector<ConfigurationMessage> ConfigurationMessagesFor(int exitCode) {
    // The network is configured all the same: what failed is the install.
    if (exitCode == PELK_CLIENT_MANAGER_NOT_INSTALLED) {
        return {{kConfiguredText, MB_ICONINFORMATION}, {kInstallFailedText, MB_ICONWARNING}};
    }
    return {{ConfigurationText(exitCode), MB_ICONINFORMATION}};
}
