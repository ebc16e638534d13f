// The wizard's flow table: both adapter families, the brand's or another
// gateway, Windows 9x or the NT family, first and resumed runs, installs that fail.
#include <string>

#include "FlowTable.h"
#include "WizardMessages.h"

namespace wizardtest {

namespace {

// Appended to a box's text in the expected sequences; the Windows 9x install rows and the failed
// supplicant and user-interface installs expect it.
const std::string kWait = " +wait";
// String copies of the message texts, so rows can join them with kWait and list them among the
// expected windows.
const std::string kRestartToContinue = kRestartToContinueText;
const std::string kRestartToFinish = kRestartToFinishText;
const std::string kClientManagerDone = kClientManagerDoneText;
const std::string kNoAdapter = kNoAdapterText;
const std::string kInstallFailed = kInstallFailedText;
// The card utility's family's setup, missing: PELK's install fails.
const char kAgentSetup[] = "CMR\\Setup.exe";
// What the silent setup is given besides its answer file, by install.
const char kSupplicantPart[] = "MHONLY NOBOOT";
// The words for the user-interface part, installed by a resumed run.
const char kUserInterfacePart[] = "UIONLY NOBOOT";
// The words expected from the single-pass install of the NT-family rows.
const char kCompleteInstall[] = "setup.iss";
// Non-null, so CheckFlowRow expects a setup run for the second-family rows that install and
// compares the setup's words with this.
const char kSecondFamilySetup[] = "";

// Builds every row of every Windows version; the fields go in FlowRow's order, with the last three
// (missing file, missing only from the gateway question on, shortcut blocked) left at their
// defaults unless given. Each row answers a restart offer with IDNO, so the logs that offer one
// end with "user chose not to reboot".
std::vector<FlowRow> AllRows() {
    std::vector<FlowRow> rows;
    // The Windows 9x rows shared by 98 and Me: a first run installs the supplicant part (type 1)
    // and saves a resume shortcut, and the resumed run removes it and installs the user-interface
    // part (type 2).
    for (const char* version : {"win98", "winme"}) {
        // The brand's gateway saves the shortcut with "-resume" and offers the restart that
        // continues the install.
        rows.push_back({version, "BrandGatewayOffersRestartToContinue", Family::Tarnu, "", "yes", IDNO,
                        {"gateway", kRestartToContinue + kWait},
                        {"Ruk adapter found", "Zarvo AP flow selected", InstallLine(1),
                         "Supplicant installed successfully", "OS = Win9x", "Created shortcut in startup",
                         "user chose not to reboot"},
                        kSupplicantPart, std::nullopt, "-resume"});
        // Another gateway saves "-resume -nozarvo" and offers the restart that finishes.
        rows.push_back({version, "OtherGatewayInstallsTheSupplicantFirst", Family::Tarnu, "", "no", IDNO,
                        {"gateway", kRestartToFinish + kWait},
                        {"Ruk adapter found", "Non-Zarvo AP flow selected", "OS = Win9x", InstallLine(1),
                         "Supplicant installed successfully", "OS = Win9x", "Created shortcut in startup",
                         "user chose not to reboot"},
                        kSupplicantPart, std::nullopt, "-resume -nozarvo"});
        // The shortcut from the row above is in place before the run and gone after it.
        rows.push_back({version, "ResumedOtherGatewayInstallsTheUserInterface", Family::Tarnu,
                        "-resume -nozarvo", "yes", IDNO,
                        {kClientManagerDone + kWait},
                        {"Remove from startup", InstallLine(2), "OS = Win9x. Process complete"},
                        kUserInterfacePart, "-resume -nozarvo", std::nullopt});
    }
    // No shortcut saved: nothing would resume, so the key is asked for in this run.
    rows.push_back({"win98", "BrandGatewayWithoutShortcutAsksForTheKeyAtOnce", Family::Tarnu, "", "yes", IDNO,
                    {"gateway", "key dialog"},
                    {"Ruk adapter found", "Zarvo AP flow selected", InstallLine(1),
                     "Supplicant installed successfully", "OS = Win9x", "Could not create shortcut in startup",
                     "prompt for SSID/Encryption"},
                    kSupplicantPart, std::nullopt, std::nullopt, nullptr, false, true});
    // Unlike the brand's gateway, another gateway still offers the restart when the shortcut
    // cannot be saved.
    rows.push_back({"win98", "OtherGatewayWithoutShortcutLogsIt", Family::Tarnu, "", "no", IDNO,
                    {"gateway", kRestartToFinish + kWait},
                    {"Ruk adapter found", "Non-Zarvo AP flow selected", "OS = Win9x", InstallLine(1),
                     "Supplicant installed successfully", "OS = Win9x", "Could not create shortcut in startup",
                     "user chose not to reboot"},
                    kSupplicantPart, std::nullopt, std::nullopt, nullptr, false, true});
    // With the setup kept away the supplicant install fails: the log stops at the install line, no
    // setup run is recorded and no shortcut is saved.
    rows.push_back({"win98", "OtherGatewayFailedSupplicantInstallEndsThere", Family::Tarnu, "", "no", IDNO,
                    {"gateway", kInstallFailed + kWait},
                    {"Ruk adapter found", "Non-Zarvo AP flow selected", "OS = Win9x", InstallLine(1)},
                    nullptr, std::nullopt, std::nullopt, kAgentSetup});
    // The shortcut is removed before the user-interface install is tried, so a failure leaves
    // none.
    rows.push_back({"win98", "ResumedFailedUserInterfaceInstallEndsThere", Family::Tarnu, "-resume -nozarvo", "yes",
                    IDNO, {kInstallFailed + kWait},
                    {"Remove from startup", InstallLine(2)},
                    nullptr, "-resume -nozarvo", std::nullopt, kAgentSetup});
    // A resumed run with "-resume" alone skips the gateway question and goes straight to the key
    // dialog.
    rows.push_back({"win98", "ResumedBrandGatewayAsksForTheKey", Family::Tarnu, "-resume", "yes", IDNO,
                    {"key dialog"},
                    {"Remove from startup", "prompt for SSID/Encryption"},
                    nullptr, "-resume", std::nullopt});
    // With no adapter the resumed run logs nothing and leaves the shortcut as it found it.
    rows.push_back({"win98", "ResumedWithoutAdapterKeepsTheShortcut", Family::None, "-resume -nozarvo", "yes", IDNO,
                    {kNoAdapter}, {}, nullptr, "-resume -nozarvo", "-resume -nozarvo"});
    // The second family on the brand's gateway installs nothing before the key dialog.
    rows.push_back({"win98", "SecondFamilyBrandGatewayOpensTheKeyDialog", Family::Oem, "", "yes", IDNO,
                    {"gateway", "key dialog"},
                    {"OEM card found", "zarvo AP flow chosen"},
                    nullptr, std::nullopt, std::nullopt});
    // Its client manager install ends with the congratulations box, without the " +wait" mark.
    rows.push_back({"win98", "SecondFamilyOtherGatewayInstallsItsClientManager", Family::Oem, "", "no", IDNO,
                    {"gateway", kClientManagerDone},
                    {"OEM card found", "Non-Zarvo AP flow chosen"},
                    kSecondFamilySetup, std::nullopt, std::nullopt});

    // Windows 2000 and XP rows: the brand's gateway installs the supplicant part and opens the key
    // dialog with no shortcut or restart.
    for (const char* version : {"win2k", "winxp"}) {
        rows.push_back({version, "BrandGatewayOpensTheKeyDialog", Family::Tarnu, "", "yes", IDNO,
                        {"gateway", "key dialog"},
                        {"Ruk adapter found", "Zarvo AP flow selected", InstallLine(1),
                         "Supplicant installed successfully", "prompt for SSID/Encryption"},
                        kSupplicantPart, std::nullopt, std::nullopt});
        rows.push_back({version, "SecondFamilyOtherGatewayInstallsItsClientManager", Family::Oem, "", "no", IDNO,
                        {"gateway", kClientManagerDone},
                        {"OEM card found", "Non-Zarvo AP flow chosen"},
                        kSecondFamilySetup, std::nullopt, std::nullopt});
        rows.push_back({version, "SecondFamilyBrandGatewayOpensTheKeyDialog", Family::Oem, "", "yes", IDNO,
                        {"gateway", "key dialog"},
                        {"OEM card found", "zarvo AP flow chosen"},
                        nullptr, std::nullopt, std::nullopt});
    }
    // On Windows 2000 another gateway gets the single-pass install (type 0) and then the
    // restart-to-finish offer.
    rows.push_back({"win2k", "OtherGatewayInstallsAllAndOffersRestart", Family::Tarnu, "", "no", IDNO,
                    {"gateway", kRestartToFinish},
                    {"Ruk adapter found", "Non-Zarvo AP flow selected", "Install complete Ruk CM (single-pass)",
                     InstallLine(0), "OS = Win2K/XP. Process complete", "user chose not to reboot"},
                    kCompleteInstall, std::nullopt, std::nullopt});
    // A failed single-pass install ends at the failure box, with no restart offer.
    rows.push_back({"win2k", "OtherGatewayFailedInstallOffersNoRestart", Family::Tarnu, "", "no", IDNO,
                    {"gateway", kInstallFailed + kWait},
                    {"Ruk adapter found", "Non-Zarvo AP flow selected", "Install complete Ruk CM (single-pass)",
                     InstallLine(0)},
                    nullptr, std::nullopt, std::nullopt, kAgentSetup});
    // A resumed second-family run removes the shortcut and asks for the key.
    rows.push_back({"win2k", "ResumedSecondFamilyAsksForTheKey", Family::Oem, "-resume", "yes", IDNO,
                    {"key dialog"},
                    {"Remove from startup", "prompt for SSID/Encryption"},
                    nullptr, "-resume", std::nullopt});
    // On XP the same single-pass install ends with the congratulations box instead of a restart
    // offer.
    rows.push_back({"winxp", "OtherGatewayInstallsAllAndIsDone", Family::Tarnu, "", "no", IDNO,
                    {"gateway", kClientManagerDone},
                    {"Ruk adapter found", "Non-Zarvo AP flow selected", "Install complete Ruk CM (single-pass)",
                     InstallLine(0), "OS = Win2K/XP. Process complete"},
                    kCompleteInstall, std::nullopt, std::nullopt});
    // PELK gone once it found the adapter: it cannot start, which reads as -1.
    rows.push_back({"winxp", "OtherGatewayWithoutPelkFails", Family::Tarnu, "", "no", IDNO,
                    {"gateway", kInstallFailed + kWait},
                    {"Ruk adapter found", "Non-Zarvo AP flow selected", "Install complete Ruk CM (single-pass)",
                     InstallLine(0)},
                    nullptr, std::nullopt, std::nullopt, "PELK.exe", true});
    // A missing second-family setup gives the failure box without the " +wait" mark and records no
    // setup run.
    rows.push_back({"winxp", "SecondFamilyOtherGatewayFailedInstallShowsInstallFailed", Family::Oem, "", "no", IDNO,
                    {"gateway", kInstallFailed},
                    {"OEM card found", "Non-Zarvo AP flow chosen"},
                    nullptr, std::nullopt, std::nullopt, "ClientManager\\Setup.exe"});
    // "-nozarvo" counts only together with "-resume"; alone the run is a first run on the brand's
    // gateway.
    rows.push_back({"winxp", "NoZarvoWithoutResumeIsAFirstRun", Family::Tarnu, "-nozarvo", "yes", IDNO,
                    {"gateway", "key dialog"},
                    {"Ruk adapter found", "Zarvo AP flow selected", InstallLine(1),
                     "Supplicant installed successfully", "prompt for SSID/Encryption"},
                    kSupplicantPart, std::nullopt, std::nullopt});
    // Cancel, Escape and closing the window each end the run at the gateway question; the row name
    // is the answer itself.
    for (const char* answer : {"cancel", "escape", "close"}) {
        rows.push_back({"winxp", answer, Family::Tarnu, "", answer, IDNO, {"gateway"}, {"Ruk adapter found"}, nullptr,
                        std::nullopt, std::nullopt});
    }
    // Neither family present: only the no-adapter box, and nothing logged.
    rows.push_back({"winxp", "NoAdapterOfEitherFamily", Family::None, "", "yes", IDNO, {kNoAdapter}, {}, nullptr,
                    std::nullopt, std::nullopt});

    // Platform 0 (Win32s): neither 1 nor 2, so the NT family's way.
    rows.push_back({"win31", "BrandGatewayOpensTheKeyDialog", Family::Tarnu, "", "yes", IDNO,
                    {"gateway", "key dialog"},
                    {"Ruk adapter found", "Zarvo AP flow selected", InstallLine(1),
                     "Supplicant installed successfully", "prompt for SSID/Encryption"},
                    kSupplicantPart, std::nullopt, std::nullopt});
    // Platform 0 takes the NT family's path, so the log names Win2K/XP.
    rows.push_back({"win31", "OtherGatewayInstallsAllAndIsDone", Family::Tarnu, "", "no", IDNO,
                    {"gateway", kClientManagerDone},
                    {"Ruk adapter found", "Non-Zarvo AP flow selected", "Install complete Ruk CM (single-pass)",
                     InstallLine(0), "OS = Win2K/XP. Process complete"},
                    kCompleteInstall, std::nullopt, std::nullopt});
    return rows;
}

}  // namespace

// Keeps the rows whose version matches exactly; an unknown version gives an empty table. Row names
// repeat across versions but not within one, so each test program's parameter names stay unique.
std::vector<FlowRow> FlowRowsFor(const std::string& windowsVersion) {
    std::vector<FlowRow> rows;
    for (const FlowRow& row : AllRows())
        if (windowsVersion == row.windowsVersion) rows.push_back(row);
    return rows;
}

}  // namespace wizardtest
