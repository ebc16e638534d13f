/*
 * Turns a Windows error code into its number followed by the system's message text, and builds a
 * googletest failure that names a step together with the thread's last error.
 */
#include "TestSupport.h"

namespace zwtest {

std::string WindowsErrorText(DWORD code) {
    std::string text = std::to_string(code);
    char* message = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
        reinterpret_cast<char*>(&message), 0, nullptr);
    // With no system message, the result is the number alone, e.g. "12345".
    if (length == 0) return text;
    std::string said(message, length);
    LocalFree(message);
    while (!said.empty() && (said.back() == '\n' || said.back() == '\r' || said.back() == ' ')) said.pop_back();
    return text + " (" + said + ")";
}

::testing::AssertionResult StepFailed(const std::string& step) {
    // The last error is read before anything else runs, because later calls could overwrite it.
    const DWORD error = GetLastError();
    return ::testing::AssertionFailure() << step << " failed: " << WindowsErrorText(error);
}

}  // namespace zwtest
