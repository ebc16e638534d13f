// A program folder with the client-manager install probe and a ClientManager
// folder beside it (the silent setup, the client manager and the answer files),
// for running InstallOemClientManager the way a setup program does.
#pragma once

#include <optional>
#include <string>

#include "TestSupport.h"

namespace oemtest {

class ClientManagerKit {
public:
    // programFolder empty: a folder with a blank in its name inside the kit.
    explicit ClientManagerKit(std::string programFolder = "");
    ~ClientManagerKit();

    // en\setup.iss or es\setup.iss; destination empty writes no szDir.
    void WriteAnswerFile(const std::string& language, const std::string& destination) const;
    void WriteSetupControl(const std::string& text) const;
    std::string ClientManagerFolder() const { return programFolder_ + "\\ClientManager"; }
    std::string Destination(const std::string& name) const { return temp_ / name; }
    const std::string& ProgramFolder() const { return programFolder_; }

    // InstallOemClientManager's answer, from the probe run in the program folder.
    std::optional<DWORD> Install(const std::string& language) const;

private:
    zwtest::TempDir temp_;
    std::string programFolder_;
};

// Waits for CmZRV.exe in the folder to note its start; its line, or empty.
std::string WaitForClientManagerStart(const std::string& folder, DWORD timeoutMs = zwtest::kHungProgramMs);

std::string StagingFolder();
bool FolderExists(const std::string& folder);
void RemoveTree(const std::string& folder);

}  // namespace oemtest
