// Runs PELK.exe under Wine from a folder of its own, with the stand-ins it needs beside it.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace pelktest {

// One adapter of the brand, supplicant loaded, Windows wireless service not in charge.
extern const char kBrandAdapter[];
// The gateway of serial number 123456789012 with WEP key 0123456789.
extern const char kGatewayWep[];
// A WPA-PSK network with TKIP named by the key "wpa-secret-1".
extern const char kOfficeWpa[];

class PelkFolder {
public:
    PelkFolder();
    PelkFolder(const PelkFolder&) = delete;
    PelkFolder& operator=(const PelkFolder&) = delete;
    ~PelkFolder();

    const zwtest::TempDir& Dir() const { return dir_; }

    // Writes the scenario file and points the library (ours and PELK's) at it; the store
    // starts empty. The library journals its calls to journal.txt in this folder.
    void SetWorld(const std::string& sections);
    // Writes the scenario file again, keeping the store: the world changes under a run.
    void RewriteWorld(const std::string& sections);
    // How often the library's journal names the call.
    int JournalCount(const std::string& call) const;
    // The library's default world, as `make run` shows it.
    void UseDefaultWorld();
    // The CMR folder: Setup.exe, the en and es answer files, and a TARNUCFG.exe to install.
    // control: the setup's SetupControl.ini, none when empty.
    void ShipClientManager(const std::string& control = "");

    // The install folder that the CMR folder's answer file names, inside this folder:
    // lang "en" or "es", answerFile "setup", "UIOnly" or "MHOnly". Its path has a blank.
    std::string AnswerFolder(const std::string& lang, const std::string& answerFile) const;
    // Makes the CMR folder's answer file (lang, answerFile as above) name another folder.
    void PointAnswerFile(const std::string& lang, const std::string& answerFile, const std::string& folder);
    // A card utility in place, as an earlier install would have left it.
    void PlaceCardUtility(const std::string& folder) const;

    // Runs PELK with the words under the Windows version; the exit code, or empty when
    // it did not end in time. Its standard output is kept for Output().
    std::optional<DWORD> Run(const std::string& words, const char* windowsVersion,
                             DWORD timeoutMs = zwtest::kHungProgramMs);
    // The same run, started and left to run; WaitForExit ends it. Fails with the step
    // that could not be done and the Windows error.
    ::testing::AssertionResult Start(const std::string& words, const char* windowsVersion);
    std::optional<DWORD> WaitForExit(DWORD timeoutMs = zwtest::kHungProgramMs);
    // What the last run printed, with line ends as "\n".
    std::string Output() const;

private:
    zwtest::TempDir dir_;
    PROCESS_INFORMATION process_{};
};

// The setup stand-in's record of its last run: key=value lines.
std::optional<std::string> SetupRunValue(const std::string& key);
void ForgetSetupRun();

// The debug log of the last PELK run, its lines without the time stamps.
std::vector<std::string> PelkLogLines();

// Full paths of running programs of that file name.
std::vector<std::string> RunningProgramPaths(const std::string& fileName);
std::vector<DWORD> RunningProgramIds(const std::string& fileName);
void EndPrograms(const std::string& fileName);

std::string WindowsFolder();
std::string SystemFolder();

}  // namespace pelktest
