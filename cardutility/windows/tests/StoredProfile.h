// The whole of one stored profile, read where the vendor stand-in keeps it.
#pragma once

#include <map>
#include <string>

namespace cardtest {

// Every property of the stored profile as the stand-in keeps it in the registry:
// numbers, texts, byte strings in hex and secrets decrypted. A value the library
// reads as 0 or empty is left out, since an absent one reads the same.
std::map<std::string, std::string> StoredProfile(const std::string& name);

}  // namespace cardtest
