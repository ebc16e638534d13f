/*
 * Drives a real tooltip window with a popup owner whose procedure counts click messages. The tests
 * check the class name, placement at the screen's bottom-right corner, hiding once the auto-pop
 * time runs out, and that only a click, not Hide, notifies the owner.
 */
#include "PPTooltip.h"

#include <TestSupport.h>
#include <gtest/gtest.h>

namespace {

// The owner window that receives the click report.
class OwnerWindow {
public:
    OwnerWindow() {
        WNDCLASSA wc{};
        wc.lpfnWndProc = &OwnerWindow::Procedure;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "PPTooltipTestOwner";
        // The result is ignored: later tests register the same class again, which fails, while the
        // class from the first registration stays usable.
        RegisterClassA(&wc);
        hwnd = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP, 100, 100, 10, 10, nullptr,
                               nullptr, wc.hInstance, nullptr);
    }
    ~OwnerWindow() { DestroyWindow(hwnd); }
    static LRESULT CALLBACK Procedure(HWND h, UINT m, WPARAM w, LPARAM l) {
        if (m == PPTOOLTIP_CLICK_MESSAGE) ++clicks;
        return DefWindowProcA(h, m, w, l);
    }
    HWND hwnd = nullptr;
    // Shared by every owner, so a test resets it just before the click it counts.
    static inline int clicks = 0;
};

TEST(PPTooltip, RegistersItsClassAndShowsOnScreenNearThePoint) {
    OwnerWindow owner;
    CPPToolTip tip;
    ASSERT_TRUE(tip.Create(owner.hwnd));
    char className[64] = {};
    GetClassNameA(tip.Window(), className, sizeof className);
    EXPECT_STREQ(className, "CPPTooltip");
    EXPECT_FALSE(tip.IsShown());

    // The tray's point: the screen's bottom-right corner, 40 pixels up.
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    POINT point{width, height - 40};
    // ShowAt converts from the owner's client coordinates, so the screen point is converted into
    // them first.
    ScreenToClient(owner.hwnd, &point);
    tip.ShowAt(point, "<b>Adapter</b><br=2>Connected: HomeNet");
    zwtest::PumpMessages(100);
    ASSERT_TRUE(tip.IsShown());
    RECT rect{};
    GetWindowRect(tip.Window(), &rect);
    // Expects the tip to be pushed left and flipped above the point, so that its right and bottom
    // edges land on the corner point.
    EXPECT_EQ(rect.right, width);
    EXPECT_EQ(rect.bottom, height - 40);
    EXPECT_GT(rect.right - rect.left, 40);
    EXPECT_GT(rect.bottom - rect.top, 20);  // two lines
}

TEST(PPTooltip, HidesAfterItsAutoPopTime) {
    OwnerWindow owner;
    CPPToolTip tip;
    ASSERT_TRUE(tip.Create(owner.hwnd));
    tip.SetAutoPopTime(300);
    const DWORD shown = GetTickCount();
    tip.ShowAt(POINT{10, 10}, "text");
    EXPECT_TRUE(tip.IsShown());
    EXPECT_TRUE(zwtest::WaitUntil([&] { return !tip.IsShown(); }));
    // GetTickCount differences are unsigned, so the subtraction stays correct across a wrap of the
    // counter.
    EXPECT_GE(GetTickCount() - shown, 300u - 20u);  // the clock's steps are coarser than a millisecond
}

TEST(PPTooltip, LeftClickHidesAndTellsTheOwner) {
    OwnerWindow owner;
    CPPToolTip tip;
    ASSERT_TRUE(tip.Create(owner.hwnd));
    tip.SetAutoPopTime(15000);
    tip.ShowAt(POINT{10, 10}, "text");
    OwnerWindow::clicks = 0;
    // SendMessageA runs Handle at once, but the posted click reaches the owner only when the
    // thread processes its queue.
    SendMessageA(tip.Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    zwtest::PumpMessages(100);
    EXPECT_FALSE(tip.IsShown());
    EXPECT_EQ(OwnerWindow::clicks, 1);

    tip.ShowAt(POINT{10, 10}, "again");
    tip.Hide();
    zwtest::PumpMessages(50);
    EXPECT_FALSE(tip.IsShown());
    EXPECT_EQ(OwnerWindow::clicks, 1);  // hiding on request reports nothing
}

}  // namespace
