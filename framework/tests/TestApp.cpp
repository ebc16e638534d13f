/*
 * Defines the tests' single global CWinApp, which counts help requests instead of showing help,
 * and a pump that runs the thread's messages until a condition holds or the time-out passes.
 */
#include "TestApp.h"

#include "Framework.h"

namespace frameworktest {

class TestApp : public CWinApp {
public:
    TestApp() : CWinApp(kAppName) {}
    void WinHelp(DWORD_PTR, UINT) override { ++helpRequests; }
    int helpRequests = 0;
};

TestApp g_app;

int HelpRequests() {
    return g_app.helpRequests;
}

// Each round checks `done`, gives up once more than timeoutMs has passed (the unsigned subtraction
// still works across a tick-count wrap), and drains the queue. The framework sees each message
// first, and a message it takes is not dispatched. The round then waits at most 10 ms for new
// input before checking again.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > timeoutMs) return false;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (!zwf::PreTranslateThreadMessage(msg)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
        if (!done()) MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

}  // namespace frameworktest
