#pragma once

#include <string>

// Installs the second family's client manager from the ClientManager folder with the
// language's answer file, and starts nothing afterwards. False when the folder could not
// be staged, Setup.exe did not start, or it was still running after its wait.
bool InstallOemClientManagerNoLaunch(const std::string& language);
