// The icon of a message box read from the screen while another window lies over it,
// as a program that the run started may open one over the wizard's box, one kept
// always on top among them.
#include <gtest/gtest.h>

#include "MessageBoxIcon.h"
#include "TestSupport.h"

namespace {

constexpr char kBoxCaption[] = "Covered box";
// The same id MessageBoxIcon uses for a message box's icon control.
constexpr int kMessageBoxIconId = 0x0440;

// Runs on its own thread because MessageBoxA does not return until the box is closed.
DWORD WINAPI ShowInformationBox(void*) {
    MessageBoxA(nullptr, "Its icon lies under another window.", kBoxCaption, MB_OK | MB_ICONINFORMATION);
    return 0;
}

// Walks the window order upward from the box and is true when the window stands anywhere above it.
bool IsAbove(HWND window, HWND box) {
    for (HWND above = GetWindow(box, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV))
        if (above == window) return true;
    return false;
}

COLORREF ScreenPixel(const RECT& area) {
    HDC screen = GetDC(nullptr);
    const COLORREF pixel = GetPixel(screen, (area.left + area.right) / 2, (area.top + area.bottom) / 2);
    ReleaseDC(nullptr, screen);
    return pixel;
}

class MessageBoxIconUnder : public testing::TestWithParam<DWORD> {};

TEST_P(MessageBoxIconUnder, AnotherWindowIsStillReadAsItsIcon) {
    HANDLE thread = CreateThread(nullptr, 0, ShowInformationBox, nullptr, 0, nullptr);
    ASSERT_TRUE(thread);
    HWND box = nullptr;
    // #32770 is the dialog class that message boxes use, and the caption picks out this box.
    ASSERT_TRUE(zwtest::WaitUntil([&] { return (box = FindWindowA("#32770", kBoxCaption)) != nullptr; }));
    HWND icon = nullptr;
    ASSERT_TRUE(zwtest::WaitUntil(
        [&] { return (icon = GetDlgItem(box, kMessageBoxIconId)) != nullptr && IsWindowVisible(icon); }));
    RECT area{};
    GetWindowRect(icon, &area);
    WNDCLASSA black{};
    black.lpfnWndProc = DefWindowProcA;
    black.hInstance = GetModuleHandleA(nullptr);
    black.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    black.lpszClassName = "BlackCover";
    RegisterClassA(&black);
    // A black window 4 pixels larger than the icon on each side, with the parameter's extended
    // style, 0 or WS_EX_TOPMOST. RegisterClassA's result is unchecked, so the second parameter
    // creates its window from the class the first one registered.
    HWND cover = CreateWindowExA(GetParam(), black.lpszClassName, "", WS_POPUP | WS_VISIBLE, area.left - 4, area.top - 4,
                                 area.right - area.left + 8, area.bottom - area.top + 8, nullptr, nullptr,
                                 black.hInstance, nullptr);
    ASSERT_TRUE(cover);
    SetWindowPos(cover, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // Reading begins only once the cover stands above the box and the screen shows black at the
    // icon's centre, so MessageBoxIcon really meets a covered icon.
    ASSERT_TRUE(zwtest::WaitUntil([&] { return IsAbove(cover, box) && ScreenPixel(area) == RGB(0, 0, 0); }));

    EXPECT_STREQ(wizardtest::BoxIconName(wizardtest::MessageBoxIcon(box)), "information");

    DestroyWindow(cover);
    // Pressing OK lets the box's thread end, which it must do within kHungProgramMs.
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_EQ(WaitForSingleObject(thread, zwtest::kHungProgramMs), WAIT_OBJECT_0);
    CloseHandle(thread);
}

INSTANTIATE_TEST_SUITE_P(Covers, MessageBoxIconUnder, testing::Values(DWORD{0}, DWORD{WS_EX_TOPMOST}),
                         [](const testing::TestParamInfo<DWORD>& info) {
                             return info.param == WS_EX_TOPMOST ? std::string("AlwaysOnTop") : std::string("Ordinary");
                         });

}  // namespace
