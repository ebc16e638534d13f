/*
 * Validates the user's gateway serial number and key by exact length and allowed characters, and
 * derives the gateway's network name from the serial number's last digits.
 */
#include "GatewayCredentials.h"

namespace {

const size_t kSerialNumberLength = 12;
const size_t kKeyLength = 10;
const size_t kSerialDigitsInName = 3;

bool IsMadeOf(const std::string& text, size_t length, const char* allowed) {
    return text.size() == length && text.find_first_not_of(allowed) == std::string::npos;
}

}  // namespace

bool IsGatewaySerialNumber(const std::string& text) {
    return IsMadeOf(text, kSerialNumberLength, "0123456789");
}

bool IsGatewayKey(const std::string& text) {
    return IsMadeOf(text, kKeyLength, "0123456789ABCDEF");
}

std::string GatewayNetworkName(const std::string& serialNumber) {
    // Takes up to three trailing digits, so "123456789012" gives "012", and a two-digit serial is
    // taken whole.
    const size_t digits = serialNumber.size() < kSerialDigitsInName ? serialNumber.size() : kSerialDigitsInName;
    return "ZARVO" + serialNumber.substr(serialNumber.size() - digits);
}
