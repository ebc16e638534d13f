/*
 * Runs the agent in a fixed order: initialize the application, read the options, check the
 * credentials, find the adapter, and turn off Wireless Zero Config on XP. It then ends the vendor
 * service, installs the client manager unless skipped, and configures the network. A failing step
 * returns its code at once. -cardpres stops after the adapter search, and -onlycm stops after the
 * install unless -skipcminstall is also given.
 */
#include "PelkFlow.h"

#include <windows.h>

#include <cstdio>

#include "AdapterController.h"
#include "ClientManagerInstaller.h"
#include "LanguageText.h"
#include "ModuleDirectory.h"
#include "PelkApplication.h"
#include "PelkCommandLine.h"
#include "PelkExitCode.h"
#include "UserCredentials.h"
#include "VendorServiceStop.h"
#include "WindowsVersion.h"
#include "WirelessZeroConfig.h"

namespace {

// Up to three scan rounds, each passing 5 to ScanNetworks; the loop ends at the first round that
// finds the SSID, and three misses give 4007.
const int kScanRounds = 3;
const int kScanWaitSeconds = 5;

void PrintUsage() {
    char version[32];
    std::snprintf(version, sizeof version, "%d.%d.%d", 3, 0, 5);
    std::printf("PELK version: %s\n", version);
    std::printf("Invalid arguments!\n");
    std::printf("Usage:\n\t pelk -ssid Microsoft_G -enckey 7305918264 [-purgeprofiles 1]\n\n");
}

bool InstallClientManager(const std::string& lang, int installType) {
    std::string programFolder;
    GetModuleDirectory(programFolder);
    return InstallTarnuClientManager(programFolder, lang, installType);
}

// Attach, check, scan for the network and store its profile: the configure part of the run.
int ConfigureNetwork(CAdapterController& controller, const PelkCommandLine& line,
                     const std::string& networkName, const std::string& key) {
    // Reached with no adapter when -onlycm and -skipcminstall come together.
    if (!controller.HasAdapter()) return PELK_NO_ADAPTER;

    // Each controller step returns 0 on success; any other value is passed out unchanged as the
    // exit code.
    if (const int result = controller.AttachAssociation()) return result;
    if (const int result = controller.CheckSupplicant()) return result;

    bool found = false;
    for (int round = 0; round < kScanRounds && !found; ++round) {
        if (const int result = controller.ScanNetworks(kScanWaitSeconds)) return result;
        found = controller.FindScannedSsid(networkName);
    }
    if (!found) return PELK_NETWORK_NOT_FOUND;

    if (line.purgeProfiles) controller.PurgeProfiles();
    // The profile is made as WPA (1) only when the WPA element was read and named both the
    // pre-shared key and TKIP; otherwise it is made with 0.
    const bool wpa = controller.ReadWpaInfo() && controller.PskSeen() && controller.TkipSeen();
    if (const int result = controller.CreateNetworkProfile(networkName, key, wpa ? 1 : 0)) {
        return result;
    }
    if (line.active) controller.MoveNetworkFirst(networkName);
    return PELK_SUCCESS;
}

}  // namespace

int RunPelk(const std::vector<std::string>& words) {
    const OSVERSIONINFOA version = ReadWindowsVersion();
    PelkApplication application;
    if (!application.Initialize()) {
        std::printf("Fatal Error: MFC initialization failed\n");
        return PELK_FRAMEWORK_FAILED;
    }

    const PelkCommandLine line = ReadPelkCommandLine(words);
    // Fewer than two words cannot hold an option with its value: "pelk -ssid" alone prints the
    // usage and returns 3001.
    if (line.wordCount < 2) {
        PrintUsage();
        return PELK_TOO_FEW_ARGUMENTS;
    }
    const std::string lang = SystemLanguageText();

    std::string networkName = line.ssid;
    std::string key = line.encKey;
    // Credentials are checked only in runs without -cardpres and -onlycm.
    if (!line.cardPres && !line.onlyCm) {
        if (const int result = CheckUserProvidedCredentials(networkName, key, line.userProvided)) {
            return result;
        }
    }

    CAdapterController controller;
    const int adapterResult = controller.FindBrandAdapter();
    // With -cardpres, the adapter search's code is the exit code and nothing else runs.
    if (line.cardPres) return adapterResult;
    // An -onlycm run goes on without an adapter, since the install does not use it.
    if (adapterResult != PELK_SUCCESS && !line.onlyCm) return adapterResult;

    if (IsWindowsXp(version) && !DisableWirelessZeroConfig(WirelessZeroConfigLog::None)) {
        return PELK_WZC_NOT_DISABLED;
    }
    KillVendorService();
    // Stays true when the install is skipped, so a skipped install never gives 3008.
    bool installed = true;
    if (!line.skipCmInstall) {
        installed = InstallClientManager(lang, line.cmInstallType);
        if (line.onlyCm) return installed ? PELK_SUCCESS : PELK_CLIENT_MANAGER_NOT_INSTALLED;
    }
    // A client manager that did not install must not cost the user the network:
    // configure all the same, and tell of the install only when that succeeded.
    if (const int result = ConfigureNetwork(controller, line, networkName, key)) return result;
    return installed ? PELK_SUCCESS : PELK_CLIENT_MANAGER_NOT_INSTALLED;
}
