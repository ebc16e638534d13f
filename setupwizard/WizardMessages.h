// The fixed English texts of the wizard's message boxes and the one caption
// they all carry.
#pragma once

#include <windows.h>

// The title of every box ShowFlowMessage opens; the flow tests compare each box's caption with it.
constexpr char kWizardCaption[] = "Zarvo Wireless Configuration Utility";

// Shown when neither adapter family is found, including after the several-adapters and
// missing-library boxes; the flow tests expect a warning icon on it.
constexpr char kNoAdapterText[] =
    "A Zarvo wireless adapter cannot be found. Please insert your Zarvo wireless PC Card\n"
    "or USB adapter before starting the configuration utility.";
// Shown when a setup cannot run or fails, with a warning icon.
constexpr char kInstallFailedText[] = "Unable to install the Wireless Client Manager";
// The information box that ends the runs that install a client manager with no network to
// configure.
constexpr char kClientManagerDoneText[] =
    "Congratulations! Your Zarvo Wireless Client Manager software has been\n"
    "successfully installed. Please use this software to manually configure your adapter\n"
    "to connect to a non-Zarvo Wireless Gateway.";
// Offered on Windows 9x first runs that saved a resume shortcut with "-resume".
constexpr char kRestartToContinueText[] =
    "In order to continue installation of your Zarvo Wireless Client Manager software, it is "
    "recommended that you close all active programs and restart your computer. Setup will "
    "automatically resume once your computer restarts.\n\nDo you want to restart your computer now?";
// Offered once everything is installed, where the system needs a restart to finish.
constexpr char kRestartToFinishText[] =
    "In order for your Zarvo Wireless Client Manager software to function properly, it is "
    "recommended that you close all active programs and restart your computer.\n\n"
    "Do you want to restart your computer now?";
// Followed by the no-adapter box, since the run then has no single adapter to use.
constexpr char kSeveralAdaptersText[] =
    "Multiple wireless adapters have been detected.\n"
    "Remove unused wireless adapters and re-run this utility.";
constexpr char kNoApiLibraryText[] = "Could not load wireless API. DLL either missing or corrupt.";

// The please-wait window shows this text without its final line break.
constexpr char kInstallWaitText[] = "Installing Zarvo Wireless Client Manager Software\nPlease wait...\n";

// A box of the flow: no owner, the wizard's caption.
int ShowFlowMessage(const char* text, UINT type);
