// The checks of a gateway's serial number and network key as the user gives them.
// Nothing is trimmed or upper-cased here: callers do that first where they allow it.
#pragma once

#include <string>

// Exactly 12 digits.
bool IsGatewaySerialNumber(const std::string& text);

// Exactly 10 hexadecimal digits, letters in upper case only.
bool IsGatewayKey(const std::string& text);

// The gateway's network name: "ZARVO" and the last three digits of its serial number.
std::string GatewayNetworkName(const std::string& serialNumber);
