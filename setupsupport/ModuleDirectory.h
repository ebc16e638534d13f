// The running program's folder, where the setup programs find their agents,
// setups and answer files.
#pragma once

#include <string>

// Sets folder to the program's folder without a trailing "\"; always returns 1.
int GetModuleDirectory(std::string& folder);
