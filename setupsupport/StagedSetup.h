// A setup still running after its caller's wait keeps running from its staging
// folder, also after the caller has ended; a later run must leave that folder alone.
#pragma once

#include <string>

// True while folder\Setup.exe cannot be opened for writing because it is in use, as
// the program of a running setup is; false when it can, or when there is none.
bool StagedSetupStillRunning(const std::string& folder);
