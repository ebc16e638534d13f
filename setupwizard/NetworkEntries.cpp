/*
 * Builds PELK's configuration arguments, quoting the serial as given and upper-casing the key.
 */
#include "NetworkEntries.h"

#include "TextHelpers.h"

std::string ConfigurationArguments(const std::string& serial, const std::string& key) {
    return "-ssid \"" + serial + "\" -enckey \"" + UpperCase(key) +
           "\" -active \"1\" -cminstalltype \"102\" -userprovided \"1\"";
}
