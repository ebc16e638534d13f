/*
 * Runs the client manager setup for the language and reports whether it installed.
 */
#include "ClientManagerInstall.h"

#include "OemClientManager.h"

bool InstallOemClientManagerNoLaunch(const std::string& language) {
    const OemSetupRun run = RunOemClientManagerSetup(language, /*clearAttributesAgain=*/true);
    return ClientManagerInstalled(run);
}
