// A setup that outlives the install's 60-second wait.
#include <gtest/gtest.h>
#include <tlhelp32.h>

#include "ClientManagerKit.h"
#include "OemApiScenario.h"
#include "OemClientManager.h"

namespace {

// The only Setup.exe in this test's own Wine prefix is the one it left running.
void EndSetupProcesses() {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
        if (lstrcmpiA(entry.szExeFile, "Setup.exe") != 0) continue;
        HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, entry.th32ProcessID);
        if (!process) continue;
        TerminateProcess(process, 1);
        WaitForSingleObject(process, zwtest::kHungProgramMs);
        CloseHandle(process);
    }
    CloseHandle(snapshot);
}

TEST(OemClientManagerSlowTest, SetupStillRunningAfterTheWaitIsAFailureAndKeepsItsFolder) {
    oemtest::ClientManagerKit kit;
    std::string destination = kit.Destination("Client Manager");
    kit.WriteAnswerFile("en", destination);
    kit.WriteSetupControl("[Setup]\r\nDelayMs=" + std::to_string(kClientManagerSetupWaitMs + 30000) + "\r\n");

    DWORD started = GetTickCount();
    EXPECT_EQ(0u, kit.Install("en"));
    EXPECT_GE(GetTickCount() - started, kClientManagerSetupWaitMs);
    const std::string stagedSetup = oemtest::StagingFolder() + "\\Setup.exe";
    EXPECT_TRUE(GetFileAttributesA(stagedSetup.c_str()) != INVALID_FILE_ATTRIBUTES);
    // Setup is still in its delay: the half second only checks that the client manager did not start.
    EXPECT_EQ("", oemtest::WaitForClientManagerStart(destination, 500));

    EndSetupProcesses();
}

}  // namespace
