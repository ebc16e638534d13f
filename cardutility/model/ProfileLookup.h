// Lookups in the vendor library's profile store.
#pragma once

#include <string>
#include <vector>

#include "TarnuApi.h"

// True when a stored profile has exactly that SSID (byte-wise, case-sensitive);
// profile is then bound to the first such profile by index.
bool FindProfileBySsid(CWrapProfile& profile, const std::string& ssid);

// The names of every stored profile with exactly that SSID, in store order; a profile
// that cannot be read is passed over.
std::vector<std::string> ProfileNamesWithSsid(const std::string& ssid);

// The lowest decimal name ("0", "1", ...) that no stored profile has. Empty when the
// store cannot be counted, or when the library claims every name it is asked about.
std::string NextProfileName();
