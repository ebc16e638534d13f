/*
 * Builds the staging paths, setup arguments and type name for one install type. For staging
 * "C:\S", "en" and type 101, the answer file and the install-folder file are both
 * "C:\S\en\MHOnly.iss". Types 101 and 102 pass setup the quoted staged answer file after -f1.
 */
#include "ClientManagerInstallPlan.h"

ClientManagerInstallPlan PlanClientManagerInstall(const std::string& staging,
                                                  const std::string& lang, int installType) {
    const std::string languageFolder = staging + "\\" + lang + "\\";
    const std::string stagedAnswerFile = "\"" + staging + "\\setup.iss\"";
    switch (installType) {
    case MH_ONLY:
        return {languageFolder + "MHOnly.iss", "-s -f1" + stagedAnswerFile + " MHONLY NOBOOT",
                languageFolder + "MHOnly.iss", nullptr};
    case UI_ONLY:
        // The UI part is installed where the supplicant part went.
        return {languageFolder + "UIOnly.iss", "-s -f1" + stagedAnswerFile + " UIONLY NOBOOT",
                languageFolder + "MHOnly.iss", "UI_ONLY"};
    // Type 0, type 103 or any other unlisted value lands here, so an unknown type is given the
    // complete install.
    default:
        return {languageFolder + "setup.iss", "-s setup.iss", languageFolder + "setup.iss",
                "COMPLETE_INSTALL"};
    }
}
