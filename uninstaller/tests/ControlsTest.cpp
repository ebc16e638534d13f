// The round button's region, gradient, frames and caption colour read back from the
// screen, and the device list's columns.
#include <TestSupport.h>
#include <gtest/gtest.h>

#include <commctrl.h>

#include "controls/DeviceListCtrl.h"
#include "controls/PlusButton.h"

namespace {

// A plain visible window to hold the controls under test.
class HostWindow {
public:
    // The result of RegisterClassA is not checked. Creating a second host reuses the class that is
    // already registered.
    HostWindow() {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        windowClass.lpszClassName = "UninstallerControlsHost";
        RegisterClassA(&windowClass);
        hwnd = CreateWindowExA(0, windowClass.lpszClassName, "Controls", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 400,
                               300, nullptr, nullptr, windowClass.hInstance, nullptr);
        // The host takes the foreground and focus, so the focus tests can move focus to the button
        // and back.
        SetForegroundWindow(hwnd);
        SetFocus(hwnd);
    }
    ~HostWindow() { DestroyWindow(hwnd); }
    HWND hwnd;
};

COLORREF PixelAt(HWND window, int x, int y) {
    // Reads through the window DC, so x and y count from the window's outer corner. The test
    // buttons have no border, so that is also their client corner.
    HDC dc = GetWindowDC(window);
    COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return colour;
}

bool AnyPixelOf(HWND window, COLORREF wanted) {
    RECT client;
    GetClientRect(window, &client);
    HDC dc = GetWindowDC(window);
    bool found = false;
    // The scan covers the client area's size and stops at the first matching pixel.
    for (int y = 0; y < client.bottom && !found; ++y)
        for (int x = 0; x < client.right && !found; ++x) found = GetPixel(dc, x, y) == wanted;
    ReleaseDC(window, dc);
    return found;
}

// A button 100 x 20 pixels: its face (the client less 2 pixels each side) is 16 rows high.
class PlusButtonTest : public testing::Test {
protected:
    void SetUp() override {
        // Created as a plain push button and then subclassed; the caption is whatever the fixture
        // set before SetUp.
        HWND hwnd = CreateWindowExA(0, "BUTTON", caption, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 20, 20, 100, 20,
                                    host.hwnd, reinterpret_cast<HMENU>(1), GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(button.SubclassWindow(hwnd));
        Settle();
    }
    void Settle() {
        // The host is painted and the button is invalidated and painted at once. Pending messages
        // are then pumped so that pixel reads see the finished drawing.
        UpdateWindow(host.hwnd);
        RedrawWindow(button.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
        zwtest::PumpMessages(50);
    }

    // Empty by default; CaptionedButtonTest sets its caption before the button is created.
    const char* caption = "";
    // Declared before the button, so the host window exists when SetUp creates the child and is
    // destroyed after the button object.
    HostWindow host;
    CPlusButton button;
};

TEST(GradientGreyTest, RowsOfTheFace) {
    // Rows 1 and 2 share the top grey, and the last row of a 16-row face reaches 241.
    EXPECT_EQ(GradientGrey(1, 16), 252);
    EXPECT_EQ(GradientGrey(2, 16), 252);
    EXPECT_EQ(GradientGrey(3, 16), 251);
    EXPECT_EQ(GradientGrey(16, 16), 241);
    EXPECT_EQ(GradientGrey(12, 12), 241);
    EXPECT_EQ(GradientGrey(20, 40), 247);  // 252 - trunc(12 / 40 * 19 = 5.7)
    EXPECT_EQ(GradientGrey(5, 5), 243);    // a short face never reaches 241
}

TEST_F(PlusButtonTest, OwnerDrawnWithARoundRegion) {
    EXPECT_EQ(button.GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW));
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(button.m_hWnd, region), ERROR);
    EXPECT_FALSE(PtInRegion(region, 0, 0));    // the corners are cut off
    EXPECT_FALSE(PtInRegion(region, 99, 19));
    // (1,1) is also outside, so the rounding cuts more than a single corner pixel.
    EXPECT_FALSE(PtInRegion(region, 1, 1));
    EXPECT_TRUE(PtInRegion(region, 6, 0));     // the straight edges stay
    EXPECT_TRUE(PtInRegion(region, 0, 10));
    EXPECT_TRUE(PtInRegion(region, 50, 10));
    DeleteObject(region);
}

TEST_F(PlusButtonTest, GradientRowsFromTheFormula) {
    // Checked first because the focus frame would cover rows 3 and 16.
    ASSERT_EQ(button.m_bFocus, 0);
    // Sampled at x 50, in the middle, away from the rounded ends.
    for (int row = 2; row <= 16; ++row) {
        const int grey = GradientGrey(row, 16);
        EXPECT_EQ(PixelAt(button.m_hWnd, 50, row), RGB(grey, grey, grey)) << "row " << row;
    }
    EXPECT_EQ(PixelAt(button.m_hWnd, 50, 1), RGB(0, 0, 0));         // the outline
    EXPECT_EQ(PixelAt(button.m_hWnd, 50, 17), RGB(255, 255, 255));  // the face's white below the last row
    EXPECT_EQ(PixelAt(button.m_hWnd, 50, 18), RGB(0, 0, 0));
}

TEST_F(PlusButtonTest, HoverFrameWhileTheMouseIsOverIt) {
    const COLORREF orange = RGB(250, 202, 88);
    // A move inside sets hover and captures the mouse, so a later move outside still reaches the
    // button.
    SendMessageA(button.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(50, 10));
    EXPECT_EQ(button.m_bHover, 1);
    EXPECT_EQ(GetCapture(), button.m_hWnd);
    EXPECT_EQ(PixelAt(button.m_hWnd, 50, 3), orange);
    EXPECT_EQ(PixelAt(button.m_hWnd, 50, 4), orange);
    EXPECT_EQ(PixelAt(button.m_hWnd, 50, 5), RGB(255, 255, 255));  // white inside the frame

    // x 150 lies past the 100-pixel width. Capture is released and row 3 goes back to the
    // gradient's 251, which is GradientGrey(3, 16).
    SendMessageA(button.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(150, 10));
    EXPECT_EQ(button.m_bHover, 0);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(PixelAt(button.m_hWnd, 50, 3), RGB(251, 251, 251));
}

TEST_F(PlusButtonTest, FocusFrameWhileItHasTheFocus) {
    const COLORREF lightBlue = RGB(162, 201, 255);
    SetFocus(button.m_hWnd);
    // Pumping lets the focus messages reach the button before its flag and pixels are read.
    zwtest::PumpMessages(50);
    EXPECT_EQ(button.m_bFocus, 1);
    EXPECT_EQ(PixelAt(button.m_hWnd, 50, 3), lightBlue);
    EXPECT_EQ(PixelAt(button.m_hWnd, 50, 16), lightBlue);

    SetFocus(host.hwnd);
    zwtest::PumpMessages(50);
    EXPECT_EQ(button.m_bFocus, 0);
    // Row 3 goes back to the gradient's 251 once the frame is gone.
    EXPECT_EQ(PixelAt(button.m_hWnd, 50, 3), RGB(251, 251, 251));
}

class CaptionedButtonTest : public PlusButtonTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, which creates the window with this caption.
        caption = "WWW";
        PlusButtonTest::SetUp();
    }
};

TEST_F(CaptionedButtonTest, CaptionGreyWhileDisabled) {
    // The button text's colour is the outline's black here, so the grey is what shows the change.
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    // Asserted first, so a grey found after disabling can only come from the disabled drawing.
    ASSERT_FALSE(AnyPixelOf(button.m_hWnd, grey));
    button.EnableWindow(FALSE);
    EXPECT_TRUE(AnyPixelOf(button.m_hWnd, grey));
    button.EnableWindow(TRUE);
    EXPECT_FALSE(AnyPixelOf(button.m_hWnd, grey));
}

class DeviceListTest : public testing::Test {
protected:
    void SetUp() override {
        // A report-style list view, so columns and headings exist for SetHeadings to fill.
        HWND hwnd = CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 10, 10,
                                    360, 200, host.hwnd, reinterpret_cast<HMENU>(2), GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(list.SubclassWindow(hwnd));
    }
    std::vector<std::string> Headings() {
        std::vector<std::string> headings;
        // The column count is read from the list's header control. Each heading is read into a
        // 64-char buffer.
        for (int i = 0; i < Header_GetItemCount(ListView_GetHeader(list.m_hWnd)); ++i) {
            char text[64] = "";
            LVCOLUMNA column{};
            column.mask = LVCF_TEXT;
            column.pszText = text;
            column.cchTextMax = sizeof text;
            ListView_GetColumn(list.m_hWnd, i, &column);
            headings.push_back(text);
        }
        return headings;
    }
    HostWindow host;
    CDeviceListCtrl list;
};

TEST_F(DeviceListTest, HeadingsInTheOrderOfTheText) {
    list.SetHeadings("Device Description\nState\nDriver");
    EXPECT_EQ(Headings(), (std::vector<std::string>{"Device Description", "State", "Driver"}));
    EXPECT_GT(list.GetColumnWidth(1), 0);
    list.SetHeadings("Only");
    EXPECT_EQ(Headings(), std::vector<std::string>{"Only"});
    // A null text leaves the existing columns unchanged.
    list.SetHeadings(nullptr);
    EXPECT_EQ(Headings(), std::vector<std::string>{"Only"});
}

TEST_F(DeviceListTest, RowsByColumn) {
    list.SetHeadings("Name\nValue");
    EXPECT_EQ(list.SetRowText(0, 0, "second"), 0);
    EXPECT_EQ(list.SetRowText(0, 0, "first"), 0);  // inserted before
    // Row 1 already exists, so this sets its second column; the result is nonzero.
    EXPECT_TRUE(list.SetRowText(1, 1, "two"));
    EXPECT_EQ(list.GetItemText(0, 0), "first");
    EXPECT_EQ(list.GetItemText(1, 0), "second");
    EXPECT_EQ(list.GetItemText(1, 1), "two");
}

TEST_F(DeviceListTest, AutoSizeKeepsTheWiderOfHeadingAndContent) {
    list.SetHeadings("A rather long column heading");
    list.SetRowText(0, 0, "x");
    list.AutoSizeColumns();
    const int withShortRows = list.GetColumnWidth(0);
    // The column stays wider than its heading even though the only row holds a single "x".
    EXPECT_GT(withShortRows, ListView_GetStringWidth(list.m_hWnd, "A rather long column heading"));

    const std::string wide(80, 'W');
    list.SetRowText(1, 0, wide);
    list.AutoSizeColumns();
    EXPECT_GT(list.GetColumnWidth(0), withShortRows);
    // After an 80-character row, the column is at least as wide as that row's text.
    EXPECT_GE(list.GetColumnWidth(0), ListView_GetStringWidth(list.m_hWnd, wide.c_str()));
}

}  // namespace
