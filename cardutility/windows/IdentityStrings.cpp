/*
 * Builds the registry key paths from the identity texts, and the help file path from the program's
 * folder and language.
 */
#include "IdentityStrings.h"

#include <cstdio>

bool IdentityStrings::Complete() const {
    return !applicationName.empty() && !company.empty() && !product.empty() &&
           !registryKey.empty();
}

std::string IdentityStrings::SettingsKeyPath() const {
    return "Software\\" + registryKey + "\\" + applicationName;
}

std::string IdentityStrings::MachineKeyPath() const {
    return "Software\\" + company + "\\" + product;
}

std::string HelpFileName(const std::string& programPath, unsigned languageId) {
    const size_t slash = programPath.find_last_of('\\');
    const std::string folder = slash == std::string::npos ? "" : programPath.substr(0, slash + 1);
    char name[32];
    // Only the low 16 bits of the language are used, written as four uppercase hex digits: 0x0409
    // gives TARNUCFG0409.chm. A path with no backslash gives a bare file name.
    std::snprintf(name, sizeof name, "TARNUCFG%04X.chm", languageId & 0xFFFFu);
    return folder + name;
}
