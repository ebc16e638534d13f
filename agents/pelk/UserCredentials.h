// The check of the gateway's serial number and key given with -userprovided.
#pragma once

#include <string>

// With userProvided non-zero: name holds the 12-digit serial number and key the 10-digit
// upper-case hexadecimal key. Both good: name becomes the gateway's network name and key
// the trimmed key that passed; result 0. A bad serial number gives 3005, a bad key 3006,
// each with name emptied. With userProvided 0 nothing changes and the result is 0.
int CheckUserProvidedCredentials(std::string& name, std::string& key, int userProvided);
