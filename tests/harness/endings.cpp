// The cases of the harness's ending programs: each ends as ZW_ENDING says, the way a
// test program can end, so that wine-run's verdict on each can be checked from outside
// (wine-run-test).
//   pass, fail              every case passes, or one fails
//   exit300                 a case ends the process with code 300
//   crash                   a case writes through a null pointer
//   sigkill, sigterm        a case has the program's own Unix process take the signal
//   pass-then-killed,       every case passes (or one fails), then the program's Unix
//   fail-then-killed        process takes SIGKILL after the end was recorded, as Wine's
//                           server kills a process that lingers after its last thread
//   hang                    a case waits for ever
//   windows-in-turn         a case runs two windowed programs one after the other, as a
//                           test program that shows no window of its own runs its programs
#include <TestSupport.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

std::string Ending() {
    const char* ending = std::getenv("ZW_ENDING");
    return ending ? ending : "";
}

// Straight to the Linux kernel: Wine would not let a Windows program signal itself.
long LinuxSyscall(long number, long first = 0, long second = 0) {
    long result;
    asm volatile("syscall" : "=a"(result) : "a"(number), "D"(first), "S"(second) : "rcx", "r11", "memory");
    return result;
}

void SignalOwnUnixProcess(int signal) {
    constexpr long kGetPid = 39, kKill = 62;
    LinuxSyscall(kKill, LinuxSyscall(kGetPid), signal);
}

// harness_child beside this program, showing a window for a second; its exit code.
DWORD ShowAWindowInAnotherProgram() {
    const zwtest::ProcessResult run =
        zwtest::RunProgram(zwtest::QuoteArgument(zwtest::ExeDirectory() + "\\harness_child.exe") + " window InTurn 1");
    EXPECT_TRUE(run.finished);
    return run.finished ? run.exitCode : 1;
}

void ShowWindowsInTurn() {
    EXPECT_EQ(ShowAWindowInAnotherProgram(), 0u);
    // Not a wait for anything: the second program must start later than Wine keeps a
    // desktop that has no user left (a second), which nothing outside Wine can see.
    Sleep(3000);
    EXPECT_EQ(ShowAWindowInAnotherProgram(), 0u);
}

void KillAfterTheEnd() {
    constexpr int kSigKill = 9;
    SignalOwnUnixProcess(kSigKill);
}

}  // namespace

TEST(Ending, First) {
    const std::string ending = Ending();
    if (ending == "pass-then-killed" || ending == "fail-then-killed") std::atexit(KillAfterTheEnd);
    SUCCEED();
}

TEST(Ending, Midway) {
    const std::string ending = Ending();
    if (ending == "fail" || ending == "fail-then-killed") ADD_FAILURE() << "the failing case";
    if (ending == "exit300") ExitProcess(300);
    if (ending == "crash") *static_cast<volatile int*>(nullptr) = 1;
    if (ending == "sigkill") SignalOwnUnixProcess(9);
    if (ending == "sigterm") SignalOwnUnixProcess(15);
    if (ending == "hang") Sleep(INFINITE);
    if (ending == "windows-in-turn") ShowWindowsInTurn();
}

TEST(Ending, Last) {
    SUCCEED();
}
