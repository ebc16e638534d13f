// Which handler each message, command, notification and timer reaches, through
// a derived class's table and the base table it inherits.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Framework.h"
#include "TestApp.h"
#include "TestSupport.h"

namespace {

// The system hands out this number at run time, so the table names it through OnRegisteredMessage
// rather than as a fixed value.
const UINT kRegisteredMessage = RegisterWindowMessageA("zwframework test registered");
// The high word is nonzero, so a timer handler that reached only a 16-bit id would log a different
// value.
const UINT_PTR kLargeTimerId = 0xBABE0022;

// Each handler logs its own name and returns a distinct result, so every case can check both which
// handler ran and what SendMessage returned.
class BaseProbe : public CFrameWnd {
public:
    std::vector<std::string> log;
    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    LRESULT OnFirst(WPARAM, LPARAM) {
        log.push_back("base first");
        return 11;
    }
    LRESULT OnSecond(WPARAM, LPARAM) {
        log.push_back("base second");
        return 12;
    }
    void OnCommand100() { log.push_back("base command 100"); }
};

const zwf::MessageMap& BaseProbe::Handlers() {
    // Chains to CFrameWnd's table, so messages the base has no entry for still get frame handling.
    static const zwf::MessageMap map = zwf::MessageMap::Derived<BaseProbe, CFrameWnd>({
        zwf::OnMessage(WM_USER + 1, &BaseProbe::OnFirst),
        zwf::OnMessage(WM_USER + 2, &BaseProbe::OnSecond),
        zwf::OnCommand(100, &BaseProbe::OnCommand100),
    });
    return map;
}

class DerivedProbe : public BaseProbe {
public:
    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    LRESULT OnCreate(WPARAM wParam, LPARAM lParam) {
        log.push_back("derived create");
        // Calls CFrameWnd::OnCreate so creation still completes; SetUp expects exactly "derived
        // create" to be logged.
        return CFrameWnd::OnCreate(wParam, lParam);
    }
    LRESULT OnSecondAgain(WPARAM, LPARAM) {
        log.push_back("derived second");
        return 22;
    }
    LRESULT OnThrowing(WPARAM, LPARAM) {
        log.push_back("derived throws");
        // The test expects this exception not to leave SendMessage, and the result to be 0.
        throw std::runtime_error("handler failure");
    }
    LRESULT OnRegistered(WPARAM wParam, LPARAM) {
        log.push_back("derived registered " + std::to_string(wParam));
        return 33;
    }
    void OnClick200() { log.push_back("derived click 200"); }
    void OnSelChange200() { log.push_back("derived selchange 200"); }
    LRESULT OnListClick(NMHDR& header) {
        log.push_back("derived nm_click " + std::to_string(header.idFrom));
        return 5;
    }
    LRESULT OnListDoubleClick(NMHDR&) {
        log.push_back("derived nm_dblclk");
        return 6;
    }
    // The id is logged in hex, so a cut-down id would show up in the text.
    void OnTimer(UINT_PTR id) {
        char text[32];
        wsprintfA(text, "derived timer %lX", static_cast<unsigned long>(id));
        log.push_back(text);
        // Killing the timer makes it fire once, so the log holds a single entry.
        KillTimer(id);
    }
};

const zwf::MessageMap& DerivedProbe::Handlers() {
    // Entries here are searched before BaseProbe's; the WM_USER + 2 entry hides the base's
    // OnSecond, while WM_USER + 1 and command 100 fall through to the base.
    static const zwf::MessageMap map = zwf::MessageMap::Derived<DerivedProbe, BaseProbe>({
        zwf::OnMessage(WM_CREATE, &DerivedProbe::OnCreate),
        zwf::OnMessage(WM_USER + 2, &DerivedProbe::OnSecondAgain),
        zwf::OnMessage(WM_USER + 3, &DerivedProbe::OnThrowing),
        zwf::OnRegisteredMessage(kRegisteredMessage, &DerivedProbe::OnRegistered),
        zwf::OnCommand(200, &DerivedProbe::OnClick200),
        zwf::OnControl(CBN_SELCHANGE, 200, &DerivedProbe::OnSelChange200),
        zwf::OnNotify(NM_CLICK, 300, &DerivedProbe::OnListClick),
        zwf::OnNotify(NM_DBLCLK, 300, &DerivedProbe::OnListDoubleClick),
        zwf::OnTimer(&DerivedProbe::OnTimer),
    });
    return map;
}

class MessageDispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A zero-sized popup without WS_VISIBLE, so nothing shows; creating it must send WM_CREATE
        // through the derived table, and the log is cleared before the cases run.
        ASSERT_TRUE(probe.Create(nullptr, "probe", WS_POPUP, RECT{0, 0, 0, 0}));
        ASSERT_EQ(probe.log, std::vector<std::string>{"derived create"});
        probe.log.clear();
    }
    DerivedProbe probe;
};

struct DispatchCase {
    const char* what;
    UINT message;
    WPARAM wParam;
    // WM_COMMAND with lParam 0 comes from a menu or an accelerator, with a window handle from a
    // control.
    bool fromControl;         // WM_COMMAND: lParam is a control window
    UINT_PTR notifyId;        // WM_NOTIFY: the header's id and code
    UINT notifyCode;
    const char* expectedHandler;  // nullptr: no handler, default processing
    LRESULT expectedResult;
};

TEST_F(MessageDispatchTest, EachMessageReachesItsHandler) {
    // The accelerator case carries 1 in the high word and still reaches command 100; a control
    // code with no entry, or another id, gets default processing and result 0, as do handlers that
    // return void.
    const DispatchCase cases[] = {
        {"inherited message", WM_USER + 1, 0, false, 0, 0, "base first", 11},
        {"derived entry hides the base's", WM_USER + 2, 0, false, 0, 0, "derived second", 22},
        {"registered message", kRegisteredMessage, 4, false, 0, 0, "derived registered 4", 33},
        {"menu command, inherited", WM_COMMAND, 100, false, 0, 0, "base command 100", 0},
        {"accelerator command", WM_COMMAND, MAKEWPARAM(100, 1), false, 0, 0, "base command 100", 0},
        {"button click", WM_COMMAND, MAKEWPARAM(200, BN_CLICKED), true, 0, 0, "derived click 200", 0},
        {"control notification code", WM_COMMAND, MAKEWPARAM(200, CBN_SELCHANGE), true, 0, 0,
         "derived selchange 200", 0},
        {"code with no entry", WM_COMMAND, MAKEWPARAM(200, EN_CHANGE), true, 0, 0, nullptr, 0},
        {"click of another id", WM_COMMAND, MAKEWPARAM(201, BN_CLICKED), true, 0, 0, nullptr, 0},
        {"notification", WM_NOTIFY, 300, false, 300, NM_CLICK, "derived nm_click 300", 5},
        {"second code, same id", WM_NOTIFY, 300, false, 300, NM_DBLCLK, "derived nm_dblclk", 6},
        {"notification of another id", WM_NOTIFY, 301, false, 301, NM_CLICK, nullptr, 0},
        {"exception stays inside", WM_USER + 3, 0, false, 0, 0, "derived throws", 0},
        {"no entry at all", WM_USER + 50, 0, false, 0, 0, nullptr, 0},
    };
    for (const DispatchCase& c : cases) {
        SCOPED_TRACE(c.what);
        probe.log.clear();
        // Built for every case but only passed for WM_NOTIFY; the probe stands in as the sending
        // control.
        NMHDR header{probe.m_hWnd, c.notifyId, c.notifyCode};
        // For WM_NOTIFY lParam points at the header; for a control command any non-null window
        // marks it as coming from a control; otherwise 0.
        LPARAM lParam = c.message == WM_NOTIFY ? reinterpret_cast<LPARAM>(&header)
                        : c.fromControl       ? reinterpret_cast<LPARAM>(probe.m_hWnd)
                                              : 0;
        LRESULT result = probe.SendMessage(c.message, c.wParam, lParam);
        std::vector<std::string> expected;
        if (c.expectedHandler) expected.push_back(c.expectedHandler);
        EXPECT_EQ(probe.log, expected);
        EXPECT_EQ(result, c.expectedResult);
    }
}

TEST_F(MessageDispatchTest, TimerWithLargeIdReachesTheTimerHandler) {
    ASSERT_EQ(probe.SetTimer(kLargeTimerId, 10), kLargeTimerId);
    // Pumps the thread's messages until the timer handler has logged, since WM_TIMER only arrives
    // through the message loop.
    EXPECT_TRUE(frameworktest::PumpUntil([&] { return !probe.log.empty(); }));
    EXPECT_EQ(probe.log, std::vector<std::string>{"derived timer BABE0022"});
}

TEST_F(MessageDispatchTest, HelpCommandReachesTheApplication) {
    int before = frameworktest::HelpRequests();
    // Neither probe table has an entry for ID_HELP, so it goes on to the application, whose help
    // counter rises by one.
    probe.SendMessage(WM_COMMAND, ID_HELP);
    EXPECT_EQ(frameworktest::HelpRequests(), before + 1);
    EXPECT_TRUE(probe.log.empty());
}

TEST_F(MessageDispatchTest, DestroyingTheObjectDestroysItsWindow) {
    auto* window = new DerivedProbe;
    ASSERT_TRUE(window->Create(nullptr, "doomed", WS_POPUP, RECT{0, 0, 0, 0}));
    HWND hwnd = window->m_hWnd;
    // While the object is alive, FromHandlePermanent maps the handle back to the very same object.
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), window);
    delete window;
    // Deleting the C++ object must also destroy its window.
    EXPECT_FALSE(IsWindow(hwnd));
}

// A registered message posted to every top-level window by another program
// reaches a hidden window of this one.
class BroadcastReceiver : public CFrameWnd {
public:
    // Registered under the same name, trailing space included, that is passed to the helper
    // process, so RegisterWindowMessageA gives both processes the same number.
    static const UINT s_message;
    int received = 0;
    static const zwf::MessageMap& Handlers() {
        static const zwf::MessageMap map = zwf::MessageMap::Derived<BroadcastReceiver, CFrameWnd>({
            zwf::OnRegisteredMessage(s_message, &BroadcastReceiver::OnBroadcast),
        });
        return map;
    }

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    LRESULT OnBroadcast(WPARAM, LPARAM) {
        ++received;
        return 0;
    }
};

const UINT BroadcastReceiver::s_message = RegisterWindowMessageA("zwframework test broadcast ");

TEST(RegisteredBroadcast, ReachesHiddenWindowFromSecondProcess) {
    BroadcastReceiver receiver;
    ASSERT_TRUE(receiver.Create(nullptr, "", WS_POPUP, RECT{0, 0, 0, 0}));
    // Created without WS_VISIBLE; the broadcast must still reach it.
    ASSERT_FALSE(receiver.IsWindowVisible());
    // Both parts are quoted: the name contains spaces and ends in one, and unquoted it would split
    // into several arguments, so the helper would get argc != 2 and exit with 2.
    std::string command = zwtest::QuoteArgument(zwtest::ExeDirectory() + "\\framework_broadcaster.exe") + " " +
                          zwtest::QuoteArgument("zwframework test broadcast ");
    zwtest::ProcessResult run = zwtest::RunProgram(command);
    ASSERT_TRUE(run.finished);
    // The helper exits with 0 only when both registration and PostMessageA succeeded.
    ASSERT_EQ(run.exitCode, 0u);
    // Pumping delivers the posted broadcast; exactly one must arrive.
    EXPECT_TRUE(frameworktest::PumpUntil([&] { return receiver.received > 0; }));
    EXPECT_EQ(receiver.received, 1);
}

}  // namespace
