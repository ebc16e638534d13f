// The forced restart, step one (the test script is step two): prepares a computer
// whose Config.ini asks for a restart on Windows XP, leaves a RunOnce entry that
// writes a marker when Windows starts again, and answers Yes on the restart prompt.
// Windows then ends every program, this one included; exit code 1 means it did not.
#include <cstdio>

#include "UninstallCase.h"
#include "UninstallerDriver.h"
#include "UninstallerResourceIds.h"

using namespace uninstallertest;

namespace {

constexpr char kRunOnceKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";

int Fail(const std::string& step) {
    std::printf("forced restart: %s\n", step.c_str());
    return 2;
}

}  // namespace

int main() {
    UninstallCase computer(kWinXP);
    computer.AddAdapter(PciCard());
    computer.WriteConfig({PciCard().configuredId}, "Yes");
    if (!zwtest::WriteRegString(HKEY_LOCAL_MACHINE, kRunOnceKey, "ZarvoRestartMarker",
                                "cmd.exe /c echo restarted> C:\\restart-marker.txt"))
        return Fail("cannot write the RunOnce entry");

    UninstallerRun run;
    const ::testing::AssertionResult started = run.Start(computer.Folder());
    if (!started) return Fail(std::string("the uninstaller did not start: ") + started.message());
    HWND complete = UninstallFromStartPage(run);
    if (!complete) return Fail("no Complete page");
    Press(complete, IDOK);
    HWND prompt = run.WaitFor(Page::Reboot);
    if (!prompt) return Fail("no restart prompt");
    std::printf("forced restart: pressing Yes\n");
    std::fflush(stdout);
    Press(prompt, IDOK);

    run.WaitForExit();
    zwtest::PumpMessages(zwtest::kHungProgramMs);
    return Fail("still running long after Yes");
}
