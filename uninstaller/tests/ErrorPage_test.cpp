// The Error page when no configured adapter is present: Retry that finds
// nothing, Retry after an adapter was installed, Retry going on to the next
// listed adapter, and a quit message left by EXIT.
#include <gtest/gtest.h>

#include <algorithm>

#include "UninstallCase.h"
#include "UninstallerDriver.h"
#include "UninstallerResourceIds.h"

namespace uninstallertest {
namespace {

HWND OpenErrorPage(UninstallerRun& run) {
    HWND start = run.WaitFor(Page::Start);
    if (!start) return nullptr;
    Press(start, IDOK);
    return run.WaitFor(Page::Error);
}

// Both configured adapters plugged in while the Error page shows, then Retry:
// the Uninstall page it opens.
HWND RetryWithBothAdapters(UninstallCase& computer, UninstallerRun& run) {
    HWND error = OpenErrorPage(run);
    if (!error) return nullptr;
    computer.AddAdapter(PciCard());
    computer.AddAdapter(UsbAdapter());
    Press(error, IDC_RETRY);
    return run.WaitFor(Page::Uninstall);
}

TEST(ErrorPage, RetryFindingNothingLeavesThePage) {
    UninstallCase computer(kWinXP);
    computer.AddAdapter(Bystander());
    computer.WriteConfig({PciCard().configuredId});

    UninstallerRun run;
    ASSERT_TRUE(run.Start(computer.Folder()));
    HWND error = OpenErrorPage(run);
    ASSERT_TRUE(error);
    EXPECT_EQ(ControlText(error, IDC_TEXT), "Zarvo Wireless devices not found!");
    SaveShot("error", error);

    // Sent, so it has been handled when the answer comes back.
    ASSERT_TRUE(zwtest::SendWithTimeout(error, WM_COMMAND, MAKEWPARAM(IDC_RETRY, BN_CLICKED),
                                        reinterpret_cast<LPARAM>(Control(error, IDC_RETRY))));
    EXPECT_TRUE(IsShown(error));
    EXPECT_EQ(run.VisiblePage(), Page::Error);

    Press(error, IDCANCEL);
    DWORD exitCode = 1;
    ASSERT_TRUE(run.WaitForExit(zwtest::kHungProgramMs, &exitCode));
    EXPECT_EQ(exitCode, 0u);
    EXPECT_TRUE(computer.RemovalCalls().empty());
}

TEST(ErrorPage, RetryAfterTheAdapterCameOpensTheUninstallPage) {
    UninstallCase computer(kWinXP);
    computer.WriteConfig({PciCard().configuredId});

    UninstallerRun run;
    ASSERT_TRUE(run.Start(computer.Folder()));
    HWND error = OpenErrorPage(run);
    ASSERT_TRUE(error);

    computer.AddAdapter(PciCard());
    Press(error, IDC_RETRY);
    HWND uninstall = run.WaitFor(Page::Uninstall);
    ASSERT_TRUE(uninstall);
    EXPECT_FALSE(IsShown(error));
    EXPECT_EQ(run.ListRows(Control(uninstall, IDC_UNINSTALL_LIST)), std::vector<std::string>{PciCard().description});
    Press(uninstall, IDOK);
    HWND complete = run.WaitFor(Page::Complete);
    ASSERT_TRUE(complete);
    Press(complete, IDOK);

    DWORD exitCode = 1;
    ASSERT_TRUE(run.WaitForExit(zwtest::kHungProgramMs, &exitCode));
    EXPECT_EQ(exitCode, 0u);
    EXPECT_EQ(run.SeenPages(), (std::vector<std::string>{"start", "error", "uninstall", "complete"}));
    EXPECT_FALSE(computer.InRegistry(PciCard()));
}

// The removal of the second listed adapter fails; after EXIT closed the first
// Uninstall page, Retry goes on with the second identifier and offers that adapter again.
TEST(ErrorPage, RetryGoesOnToTheNextListedAdapter) {
    UninstallCase computer(kWinXP);
    computer.WriteConfig({PciCard().configuredId, UsbAdapter().configuredId});
    computer.SetRemoval(UsbAdapter().configuredId, "keep 0");

    UninstallerRun run;
    ASSERT_TRUE(run.Start(computer.Folder()));
    HWND first = RetryWithBothAdapters(computer, run);
    ASSERT_TRUE(first);
    EXPECT_EQ(run.ListRows(Control(first, IDC_UNINSTALL_LIST)),
              (std::vector<std::string>{PciCard().description, UsbAdapter().description}));
    Press(first, IDOK);
    HWND complete = run.WaitFor(Page::Complete);
    ASSERT_TRUE(complete);
    Press(complete, IDOK);

    HWND second = run.WaitFor(Page::Uninstall);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(run.ListRows(Control(second, IDC_UNINSTALL_LIST)), std::vector<std::string>{UsbAdapter().description});
    Press(second, IDCANCEL);

    DWORD exitCode = 1;
    ASSERT_TRUE(run.WaitForExit(zwtest::kHungProgramMs, &exitCode));
    EXPECT_EQ(exitCode, 0u);
    EXPECT_EQ(run.SeenPages(), (std::vector<std::string>{"start", "error", "uninstall", "complete", "uninstall"}));
    EXPECT_FALSE(computer.InRegistry(PciCard()));
    EXPECT_TRUE(computer.InRegistry(UsbAdapter()));
}

// Every Uninstall page window the program makes, looked for without pause on a
// thread of its own: a page that meets a pending quit message lives only briefly.
class UninstallPageWatch {
public:
    explicit UninstallPageWatch(DWORD processId) : m_processId(processId) {
        m_thread = CreateThread(nullptr, 0, &UninstallPageWatch::Watch, this, 0, nullptr);
    }
    ~UninstallPageWatch() { Stop(); }
    bool Watching() const { return m_thread != nullptr; }
    // True once the watch has seen that many pages, within the limit.
    bool HasSeen(LONG pages) {
        return zwtest::WaitUntil([&] { return InterlockedCompareExchange(&m_seen, 0, 0) >= pages; });
    }
    // The number of different Uninstall page windows seen.
    size_t Stop() {
        if (m_thread) {
            InterlockedExchange(&m_stop, 1);
            WaitForSingleObject(m_thread, INFINITE);
            CloseHandle(m_thread);
            m_thread = nullptr;
        }
        return m_pages.size();
    }

private:
    static DWORD WINAPI Watch(void* context) {
        auto* watch = static_cast<UninstallPageWatch*>(context);
        while (!InterlockedCompareExchange(&watch->m_stop, 0, 0)) EnumWindows(&UninstallPageWatch::Look, reinterpret_cast<LPARAM>(watch));
        return 0;
    }
    static BOOL CALLBACK Look(HWND window, LPARAM context) {
        auto* watch = reinterpret_cast<UninstallPageWatch*>(context);
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        if (processId == watch->m_processId && ::GetDlgItem(window, IDC_UNINSTALL_LIST) &&
            std::find(watch->m_pages.begin(), watch->m_pages.end(), window) == watch->m_pages.end()) {
            watch->m_pages.push_back(window);
            InterlockedIncrement(&watch->m_seen);
        }
        return TRUE;
    }

    DWORD m_processId;
    volatile LONG m_stop = 0;
    volatile LONG m_seen = 0;
    HANDLE m_thread = nullptr;
    std::vector<HWND> m_pages;
};

// EXIT with "no" posts the quit message while Retry's loop still has ids to look
// at; the adapter of the second id is still there, yet no second page may open.
TEST(ErrorPage, AQuitMessageFromExitEndsTheRetryChain) {
    UninstallCase computer(kWinXP);
    computer.WriteConfig({PciCard().configuredId, UsbAdapter().configuredId}, "no");
    computer.SetRemoval(UsbAdapter().configuredId, "keep 0");

    UninstallerRun run;
    ASSERT_TRUE(run.Start(computer.Folder()));
    HWND uninstall = RetryWithBothAdapters(computer, run);
    ASSERT_TRUE(uninstall);
    Press(uninstall, IDOK);
    HWND complete = run.WaitFor(Page::Complete);
    ASSERT_TRUE(complete);
    EXPECT_EQ(run.ListRows(Control(complete, IDC_COMPLETE_LIST)), std::vector<std::string>{PciCard().description});
    // The hidden Uninstall page is the one window it may see.
    UninstallPageWatch watch(run.ProcessId());
    ASSERT_TRUE(watch.Watching());
    ASSERT_TRUE(watch.HasSeen(1));
    Press(complete, IDOK);

    ASSERT_TRUE(run.WaitForExit());
    EXPECT_EQ(watch.Stop(), 1u);
    EXPECT_TRUE(computer.InRegistry(UsbAdapter()));
}

}  // namespace
}  // namespace uninstallertest
