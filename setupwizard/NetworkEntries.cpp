#include "NetworkEntries.h"

#include <cctype>

namespace {

bool IsMadeOf(const std::string& text, size_t length, const char* characters) {
    return text.size() == length && text.find_first_not_of(characters) == std::string::npos;
}

}  // namespace

bool IsValidSerialNumber(const std::string& serial) {
    return IsMadeOf(serial, kSerialNumberLength, "0123456789");
}

bool IsValidEncryptionKey(const std::string& key) {
    return IsMadeOf(key, kEncryptionKeyLength, "0123456789ABCDEFabcdef");
}

std::string ConfigurationArguments(const std::string& serial, const std::string& key) {
    std::string upperKey = key;
    for (char& c : upperKey) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return "-ssid \"" + serial + "\" -enckey \"" + upperKey +
           "\" -active \"1\" -cminstalltype \"102\" -userprovided \"1\"";
}

std::string OemNetworkName(const std::string& serial) {
    return "ZARVO" + (serial.size() > 3 ? serial.substr(serial.size() - 3) : serial);
}
