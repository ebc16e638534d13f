#pragma once

#include <string>

// Installs the second family's client manager from the ClientManager folder with the
// language's answer file, and starts nothing afterwards. False when the folder could not
// be staged, Setup.exe did not start or was still running after its wait, or the client
// manager's program is not where the answer file put it afterwards.
bool InstallOemClientManagerNoLaunch(const std::string& language);
