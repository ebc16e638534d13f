#include "UserCredentials.h"

#include "GatewayCredentials.h"
#include "PelkExitCode.h"
#include "TextHelpers.h"

int CheckUserProvidedCredentials(std::string& name, std::string& key, int userProvided) {
    const std::string serial = TrimBlanks(name);
    const std::string trimmedKey = TrimBlanks(key);
    if (userProvided == 0) return PELK_SUCCESS;

    if (!IsGatewaySerialNumber(serial)) {
        name.clear();
        return PELK_BAD_SERIAL_NUMBER;
    }
    if (!IsGatewayKey(trimmedKey)) {
        name.clear();
        return PELK_BAD_KEY;
    }
    name = GatewayNetworkName(serial);
    // The profile gets the key that passed: one stored with blanks could never connect.
    key = trimmedKey;
    return PELK_SUCCESS;
}
