// Which answer file, setup arguments and install-folder file each client-manager install type uses.
#pragma once

#include <string>

enum ClientManagerInstallType {
    COMPLETE_INSTALL = 0,  // also every value other than the two below
    MH_ONLY = 101,         // the supplicant part only
    UI_ONLY = 102,         // the user-interface part only
};

struct ClientManagerInstallPlan {
    std::string answerFile;         // staged as setup.iss
    std::string setupArguments;     // after the quoted setup program
    std::string installFolderFile;  // its szDir names the folder the type installs to
    // "UI_ONLY" or "COMPLETE_INSTALL", the types that install the card utility, for the
    // log; null for the supplicant part, which installs no card utility and starts none.
    const char* installTypeName;
};

// staging: the folder the CMR tree was copied to; lang: "en" or "es".
ClientManagerInstallPlan PlanClientManagerInstall(const std::string& staging,
                                                  const std::string& lang, int installType);
