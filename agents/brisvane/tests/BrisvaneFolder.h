// Brisvane.exe with its stand-ins in a folder of its own, as it ships: cardpres.exe, the
// four OEM libraries and the ClientManager folder (Setup.exe, CmZRV.exe, en and es answer
// files naming a destination inside the folder). A scenario file drives the stand-ins.
#pragma once

#include <string>
#include <vector>

#include "TestSupport.h"

struct ShippedParts {
    bool cardTest = true;
    bool libraries = true;
    bool clientManager = true;
    bool setupProgram = true;
    std::string setupControl;  // SetupControl.ini beside Setup.exe; none when empty
};

// What the stand-ins simulate: the card, the adapter and its stored profiles.
struct SeedProfile {
    std::string name;
    std::string ssid;
};

struct World {
    int cardType = 1;
    int compatibility = 9010;  // what WLDAICompatibilityGet answers
    bool refuseInsert = false;
    std::vector<SeedProfile> profiles;
    int active = 0;  // 1-based index into profiles, 0 none
};

struct BrisvaneOutcome {
    bool finished = false;
    DWORD exitCode = 0;
    std::string output;                 // standard output
    std::vector<std::string> boxTexts;  // "caption|text" of each message box, answered with OK
};

class BrisvaneFolder {
public:
    explicit BrisvaneFolder(const ShippedParts& parts = ShippedParts());
    ~BrisvaneFolder();

    // Writes the scenario file, with a call journal in the folder.
    void UseWorld(const World& world) const;
    BrisvaneOutcome Run(const std::vector<std::string>& words) const;

    std::string Journal() const;
    // Where the English answer file makes the setup install the client manager.
    std::string InstalledFolder() const { return folder_ / "Installed"; }
    bool ClientManagerInstalled() const;
    bool ClientManagerStarted() const;

private:
    zwtest::TempDir folder_;
};

// The setup stand-in's record of its last run; empty when none.
std::string SetupRunRecord();
void ForgetSetupRun();
// <Windows folder>\Temp\ClientManager, where the install stages the setup.
std::string StagingFolder();
