#include "UserCredentials.h"

#include "PelkExitCode.h"

namespace {

const char kBlanks[] = " \t\r\n";

std::string TrimBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return std::string();
    const size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

bool IsMadeOf(const std::string& text, size_t length, const char* alphabet) {
    return text.size() == length && text.find_first_not_of(alphabet) == std::string::npos;
}

}  // namespace

int CheckUserProvidedCredentials(std::string& name, std::string& key, int userProvided) {
    const std::string serial = TrimBlanks(name);
    const std::string trimmedKey = TrimBlanks(key);
    if (userProvided == 0) return PELK_SUCCESS;

    if (!IsMadeOf(serial, 12, "0123456789")) {
        name.clear();
        return PELK_BAD_SERIAL_NUMBER;
    }
    if (!IsMadeOf(trimmedKey, 10, "0123456789ABCDEF")) {
        name.clear();
        return PELK_BAD_KEY;
    }
    name = "ZARVO" + serial.substr(serial.size() - 3);
    // The profile gets the key that passed: one stored with blanks could never connect.
    key = trimmedKey;
    return PELK_SUCCESS;
}
