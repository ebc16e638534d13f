// Deregistration against a media-state callback that waits in SendMessage for the
// deregistering thread: no deadlock, and no callback after deregistration returned.
#include <cstdio>
#include <string>

#include "TestWindow.h"
#include "WorldFixture.h"

namespace {

// Message the callback sends to the test window. It lies in the WM_APP range, so no system message
// uses the same value.
constexpr UINT kMediaMessage = WM_APP + 7;

// Context for a media-state callback that signals entered, then blocks in SendMessage until the
// window's thread, the test thread, handles the message, and only then counts itself in returned.
struct BlockingCallback {
    HWND target = nullptr;
    HANDLE entered = nullptr;
    // It is written on the library's callback thread and read on the test thread, hence volatile
    // and the interlocked increment.
    volatile LONG returned = 0;

    static void CALLBACK OnMediaStateChange(void* context, LONG state, LONG, const char*) {
        auto* self = static_cast<BlockingCallback*>(context);
        SetEvent(self->entered);
        // SendMessageA to a window owned by another thread does not return until that thread
        // handles the message, so the callback stays inside the library's callback call until
        // then.
        SendMessageA(self->target, kMediaMessage, static_cast<WPARAM>(state), 0);
        InterlockedIncrement(&self->returned);
    }
};

// Ends the test program if the thread under test hangs, instead of waiting for the harness.
class Watchdog {
public:
    // The event is manual-reset and starts unsignaled, so once the destructor signals it the
    // worker's wait ends and stays ended.
    explicit Watchdog(DWORD milliseconds) : done_(CreateEventA(nullptr, TRUE, FALSE, nullptr)), limit_(milliseconds) {
        thread_ = CreateThread(nullptr, 0, &Watchdog::Run, this, 0, nullptr);
    }
    // Signals done and then joins the worker, so the watchdog only guards the scope it lives in
    // and never outlives its handles.
    ~Watchdog() {
        SetEvent(done_);
        WaitForSingleObject(thread_, INFINITE);
        CloseHandle(thread_);
        CloseHandle(done_);
    }

private:
    static DWORD WINAPI Run(void* context) {
        auto* self = static_cast<Watchdog*>(context);
        // If done_ is not signaled within limit_, the guarded call is treated as hung. The whole
        // process exits with code 3, because a thread stuck in a deadlock cannot be failed through
        // gtest.
        if (WaitForSingleObject(self->done_, self->limit_) == WAIT_TIMEOUT) {
            std::fprintf(stderr, "deadlock: deregistration did not return\n");
            std::fflush(stderr);
            ExitProcess(3);
        }
        return 0;
    }
    HANDLE done_;
    DWORD limit_;
    HANDLE thread_ = nullptr;
};

class CallbackTest : public WorldFixture {};

TEST_F(CallbackTest, DeregisteringWhileTheCallbackWaitsInSendMessageDoesNotDeadlock) {
    WriteWorld(kAdapterSection);
    CWrapNetAdapter adapter;
    ASSERT_TRUE(BindFirstAdapter(adapter));
    CWrapDriverInterface driver;
    ASSERT_EQ(driver.Attach(&adapter), 0);
    CWrapAutoAssociate association;
    int attached = 0;
    ASSERT_EQ(association.AttachToNetAdapter(&adapter, &attached), 0);

    int messages = 0;
    int statusInHandler = -1;
    // The handler runs on the test thread, which owns the window, and calls into the library while
    // the callback is still waiting inside SendMessage.
    TestWindow window([&](UINT message, WPARAM, LPARAM) {
        if (message != kMediaMessage) return false;
        ++messages;
        // The library holds no lock of its own while the callback runs.
        int media = -1;
        // A zero status here shows the call did not block on the callback that is still running.
        statusInHandler = driver.GetGenMediaConnectStatus(&media);
        return true;
    });
    BlockingCallback callback;
    callback.target = window.hwnd();
    // Auto-reset event that the callback signals as its first step.
    callback.entered = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    ASSERT_EQ(association.RegisterMediaStateChangeEvent(&BlockingCallback::OnMediaStateChange, &callback), 0);

    // The world has no network, so the association reports state 1 and the registered callback
    // fires.
    ASSERT_EQ(association.StartNewAssociation(), 0);  // nothing to join: state 1
    // Deregistration starts only once the callback is known to be inside SendMessage, so the test
    // always reaches the blocking case rather than racing past it.
    ASSERT_EQ(WaitForSingleObject(callback.entered, zwtest::kHungProgramMs), WAIT_OBJECT_0);
    {
        // Scoped so the watchdog is joined as soon as deregistration returns, and it guards
        // nothing else.
        Watchdog watchdog(zwtest::kHungProgramMs);
        EXPECT_EQ(association.DeregisterMediaStateChangeEvent(&callback), 0);
    }
    // Right after deregistration returns, exactly one callback has finished and exactly one
    // message was handled, so the pending message was handled while deregistration waited.
    EXPECT_EQ(callback.returned, 1);
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(statusInHandler, 0);

    // A callback still registered shows when the library has sent the next event.
    CallbackLog log;
    // A second, logging callback shows when the library has delivered the next event, and the
    // deregistered callback must not have seen it.
    ASSERT_EQ(association.RegisterMediaStateChangeEvent(&CallbackLog::OnMediaStateChange, &log), 0);
    ASSERT_EQ(association.StartNewAssociation(), 0);
    ASSERT_TRUE(WaitUntil([&] { return log.Count() > 0; }));
    // Still 1: nothing reached the deregistered callback.
    EXPECT_EQ(callback.returned, 1);
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(association.DeregisterMediaStateChangeEvent(&log), 0);
    CloseHandle(callback.entered);
}

TEST_F(CallbackTest, CallbacksBelongToTheirOwnAssociationObject) {
    WriteWorld(std::string(kAdapterSection) + "[Network:a]\nSsid=Alpha\nBssid=02:00:00:00:00:01\n");
    CWrapNetAdapter adapter;
    ASSERT_TRUE(BindFirstAdapter(adapter));
    // Two association objects on one adapter, each with its own BSSID-list callback, and only
    // scanning starts a scan.
    CWrapAutoAssociate scanning, idle;
    int attached = 0;
    ASSERT_EQ(scanning.AttachToNetAdapter(&adapter, &attached), 0);
    ASSERT_EQ(idle.AttachToNetAdapter(&adapter, &attached), 0);
    CallbackLog scanningLog, idleLog;
    ASSERT_EQ(scanning.RegisterBssidListChangeEvent(&CallbackLog::OnBssidListChange, &scanningLog), 0);
    ASSERT_EQ(idle.RegisterBssidListChangeEvent(&CallbackLog::OnBssidListChange, &idleLog), 0);
    int started = 0;
    ASSERT_EQ(scanning.StartDriverScan(&started), 0);
    ASSERT_TRUE(WaitUntil([&] { return scanningLog.Count() == 1; }));
    // Pumping messages for 200 ms gives a stray callback to the idle object time to arrive before
    // the check.
    zwtest::PumpMessages(200);  // a short window in which the idle object must hear nothing
    EXPECT_EQ(idleLog.Count(), 0u);
    EXPECT_EQ(idle.DeregisterBssidListChangeEvent(&idleLog), 0);
    // A second deregistration of the same context fails, because the first one already removed it.
    EXPECT_NE(idle.DeregisterBssidListChangeEvent(&idleLog), 0);
    EXPECT_EQ(scanning.DeregisterBssidListChangeEvent(&scanningLog), 0);
}

}  // namespace
