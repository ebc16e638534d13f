#include "OemApiScenario.h"

#include <fstream>
#include <map>
#include <sstream>

namespace oemtest {

namespace {

const char kStoreKey[] = "Software\\Zarvo Standins\\OEM API";

std::string SetupRecordPath() { return WindowsFolder() + "\\Temp\\SilentSetupRun.txt"; }

std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // Drops a trailing CR, so lines compare equal whether the file ends its lines in CR LF or
        // LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

OemScenario::OemScenario() {
    ResetProfileStore();
    // The store is reset first so no earlier test's profiles remain, and the journal path is
    // written before anything can run against the scenario.
    Set("Adapter", "Journal", folder_ / "journal.txt");
    Write();
    SetEnvironmentVariableA("WAZRV_SCENARIO", (folder_ / "scenario.ini").c_str());
}

OemScenario::~OemScenario() { SetEnvironmentVariableA("WAZRV_SCENARIO", nullptr); }

OemScenario& OemScenario::Set(const std::string& section, const std::string& key, const std::string& value) {
    for (auto& [existingSection, line] : lines_) {
        // rfind at position 0 is a prefix test, so a repeated key in the same section replaces its
        // line in place; setting Count twice leaves one Count line.
        if (existingSection == section && line.rfind(key + "=", 0) == 0) {
            line = key + "=" + value;
            return *this;
        }
    }
    lines_.emplace_back(section, key + "=" + value);
    return *this;
}

OemScenario& OemScenario::Profiles(const std::vector<ScenarioProfile>& profiles, int current, int active) {
    // Profiles are numbered from 1, so profiles[0] goes to section Profile1.
    Set("Profiles", "Count", std::to_string(profiles.size()));
    Set("Profiles", "Current", std::to_string(current));
    Set("Profiles", "Active", std::to_string(active));
    for (size_t i = 0; i < profiles.size(); ++i) {
        std::string section = "Profile" + std::to_string(i + 1);
        Set(section, "Name", profiles[i].name);
        Set(section, "SSID", profiles[i].ssid);
        Set(section, "Key", profiles[i].key);
    }
    return *this;
}

void OemScenario::Write() const {
    std::map<std::string, std::string> sections;
    // std::map groups the lines by section and emits the sections in alphabetical order. Within
    // each section, lines keep the order they were set in.
    for (const auto& [section, line] : lines_) sections[section] += line + "\r\n";
    std::string text;
    for (const auto& [section, body] : sections) text += "[" + section + "]\r\n" + body;
    EXPECT_TRUE(folder_.WriteFile("scenario.ini", text));
}

std::vector<std::string> OemScenario::JournalLines() const { return ReadLines(folder_ / "journal.txt"); }

bool OemScenario::JournalHas(const std::string& text) const {
    for (const std::string& line : JournalLines())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

int OemScenario::JournalIndex(const std::string& prefix) const {
    std::vector<std::string> lines = JournalLines();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
    return -1;
}

void OemScenario::ClearJournal() const { DeleteFileA((folder_ / "journal.txt").c_str()); }

void ResetProfileStore() { zwtest::DeleteRegTree(HKEY_CURRENT_USER, kStoreKey); }

int StoredActiveHandle() {
    // A missing value reads as 0.
    return static_cast<int>(zwtest::ReadRegDword(HKEY_CURRENT_USER, kStoreKey, "Active").value_or(0));
}

int StoredActiveMode() {
    return static_cast<int>(zwtest::ReadRegDword(HKEY_CURRENT_USER, kStoreKey, "ActiveMode").value_or(0));
}

std::string SetupRecordValue(const std::string& key) {
    for (const std::string& line : ReadLines(SetupRecordPath()))
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return "";
}

bool SetupRecordExists() { return GetFileAttributesA(SetupRecordPath().c_str()) != INVALID_FILE_ATTRIBUTES; }

void DeleteSetupRecord() { DeleteFileA(SetupRecordPath().c_str()); }

std::string WindowsFolder() {
    char folder[MAX_PATH] = "";
    GetWindowsDirectoryA(folder, MAX_PATH);
    std::string result = folder;
    // A trailing backslash, as on a root folder, is dropped so callers can append "\Temp" without
    // doubling it.
    if (!result.empty() && result.back() == '\\') result.pop_back();
    return result;
}

}  // namespace oemtest
