// One row of the wizard's flow table: the adapters, the command line, the
// answers, and what the run must show, log, install and leave in the Startup
// folder. Each Windows version's test program runs its own rows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "WizardRun.h"

namespace wizardtest {

struct FlowRow {
    const char* windowsVersion;
    const char* name;
    Family family;
    const char* arguments;
    const char* gateway;  // the gateway question's answer
    int restart;          // IDYES or IDNO
    std::vector<std::string> windows;
    // "{pelk}" stands for PELK's quoted path.
    std::vector<std::string> log;
    // The words the silent setup got besides its answer file ("MHONLY NOBOOT" for
    // the supplicant part, ...); null when no setup ran.
    const char* install;
    // A resume shortcut in place before the run, with these arguments.
    std::optional<std::string> shortcutBefore;
    // The shortcut's arguments after the run; empty when there is none.
    std::optional<std::string> shortcutAfter;
    // A file of the wizard's folder kept away for the run ("CMR\\Setup.exe", ...),
    // or only from the gateway question on, once the detection has run.
    const char* missingFile = nullptr;
    bool missingFromGateway = false;
    // No resume shortcut can be saved during the run.
    bool shortcutBlocked = false;
};

// For the test names and messages.
std::string RowName(const FlowRow& row);
void PrintTo(const FlowRow& row, std::ostream* out);

// Runs the row in the folder under its Windows version and checks everything.
void CheckFlowRow(WizardFolder& folder, const FlowRow& row);

// Every row of the table for one Windows version.
std::vector<FlowRow> FlowRowsFor(const std::string& windowsVersion);

// The log lines of an install run through PELK of a type.
std::string InstallLine(int installType);

}  // namespace wizardtest
