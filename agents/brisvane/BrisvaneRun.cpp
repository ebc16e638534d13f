/*
 * Turns one command line into one exit code. RunBrisvane reads the Windows version, the options
 * and the system language, then checks in order the card test, the word count, the card type and
 * the credentials, returning the first failing code. On Windows XP it first switches off the
 * wireless service. ConfigureAdapter then loads the library, creates the profile, installs the
 * client manager and releases the library.
 */
#include "BrisvaneRun.h"

#include "BrisvaneCommandLine.h"
#include "BrisvaneExitCode.h"
#include "ClientManagerInstall.h"
#include "ConsoleTexts.h"
#include "LanguageText.h"
#include "ProfileCreation.h"
#include "ProfileCredentials.h"
#include "WindowsVersion.h"
#include "WirelessZeroConfig.h"
#include "WlApiModule.h"

namespace {

// Only a library that was loaded and connected is disconnected and unloaded.
void ReleaseWlApi() {
    if (g_wlApiReady) {
        DisconnectWlApi();
        UnloadWlApi();
    }
}

// The profile, then the client manager; the library is let go either way.
int ConfigureAdapter(const BrisvaneCommandLine& line, const ProfileCredentials& credentials,
                     const std::string& language, bool skipInstall) {
    if (!g_wlApiReady) {
        if (!SelectAndLoadWlApi()) return kBrisvaneNoApiLibrary;
        // A library that does not suit the driver is no better than none.
        if (ConnectWlApi() == -1) {
            UnloadWlApi();
            return kBrisvaneNoApiLibrary;
        }
    }
    // A missing -active, or "0", reads as 0, so the profile is stored but not activated.
    const bool activate = OptionalNumber(line.active) != 0;
    const int profileCode = CreateAndActivateProfile(line.profileName, credentials, activate);
    // A profile that could not be created still gets its client manager; empty names do not.
    bool installed = true;
    if (profileCode != kBrisvaneEmptyProfileOrNetwork && !skipInstall) {
        installed = InstallOemClientManagerNoLaunch(language);
    }
    ReleaseWlApi();
    // A profile failure outranks a failed install, so 3004 is returned even when the install also
    // failed.
    if (profileCode != kBrisvaneSuccess) return profileCode;
    return installed ? kBrisvaneSuccess : kBrisvaneClientManagerNotInstalled;
}

}  // namespace

int RunBrisvane(int argc, const char* const argv[]) {
    const OSVERSIONINFOA version = ReadWindowsVersion();
    const BrisvaneCommandLine line = ReadBrisvaneCommandLine(argc, argv);
    const std::string language = SystemLanguageText();

    if (OptionalNumber(line.cardPres) != 0) {
        if (!DetectCardType()) return kBrisvaneNoCard;
        // Exactly two words, such as "-cardpres 1", mean the card test was all that was asked.
        if (line.wordCount == 2) return kBrisvaneSuccess;
    }
    const bool skipInstall = OptionalNumber(line.skipCmInstall) != 0;
    if (line.wordCount < 4) {
        PrintVersionAndUsage();
        return kBrisvaneUsage;
    }
    // The tests expect 3008 here whenever the card test did not run, even with a card of type 1
    // present.
    if (g_cardType != 1 && g_cardType != 2) return kBrisvaneUnsupportedCardType;

    ProfileCredentials credentials;
    const bool userProvided = OptionalNumber(line.userProvided) != 0;
    if (const int code = ResolveProfileCredentials(line.ssid, line.wep, userProvided, credentials)) {
        return code;
    }
    if (IsWindowsXp(version) && !DisableWirelessZeroConfig(WirelessZeroConfigLog::None)) {
        return kBrisvaneWirelessServiceNotDisabled;
    }
    return ConfigureAdapter(line, credentials, language, skipInstall);
}
