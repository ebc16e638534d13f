// Test fixtures around the OEM library stand-in: its scenario file, journal and
// profile store, and the run record of the silent setup stand-in.
#pragma once

#include <string>
#include <vector>

#include "TestSupport.h"

namespace oemtest {

struct ScenarioProfile {
    std::string name;
    std::string ssid;
    std::string key;
};

// A scenario file in its own folder, named by WAZRV_SCENARIO for this process and
// its children, with a journal beside it. The profile store starts empty.
class OemScenario {
public:
    OemScenario();
    ~OemScenario();

    // Adds "key=value" to a section; written when Write is called.
    OemScenario& Set(const std::string& section, const std::string& key, const std::string& value);
    OemScenario& Profiles(const std::vector<ScenarioProfile>& profiles, int current = 0, int active = 0);
    void Write() const;

    std::vector<std::string> JournalLines() const;
    bool JournalHas(const std::string& text) const;
    // Index of the first journal line starting with the text, or -1.
    int JournalIndex(const std::string& prefix) const;
    void ClearJournal() const;
    const zwtest::TempDir& Folder() const { return folder_; }

private:
    zwtest::TempDir folder_;
    std::vector<std::pair<std::string, std::string>> lines_;  // section, "key=value"
};

// The stand-in's registry store.
void ResetProfileStore();
int StoredActiveHandle();
int StoredActiveMode();

// key=value lines of the silent setup's last run; empty when it did not run.
std::string SetupRecordValue(const std::string& key);
bool SetupRecordExists();
void DeleteSetupRecord();

std::string WindowsFolder();

}  // namespace oemtest
