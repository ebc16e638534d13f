/*
 * Shows marked-up text in a topmost popup that never takes activation. ShowAt stores the markup,
 * measures it through ParseMarkup, then sizes and places the window; WM_PAINT draws the same
 * parsed lines with Paint. The static WindowProc finds the object through the pointer passed at
 * creation and kept in GWLP_USERDATA, and forwards messages to Handle. The auto-pop timer's first
 * tick hides the window, and a left click hides it and posts the click message to the owner.
 * Create must succeed before ShowAt or Hide do anything.
 */
#include "PPTooltip.h"

#include "TooltipMarkup.h"

#include <algorithm>

namespace {

// Timer id used with SetTimer on the tooltip window; Handle leaves WM_TIMER with any other id to
// default processing.
constexpr UINT_PTR kAutoPopTimer = 1;
// Pixels of blank space between the border and the text on each side; ShowAt adds it twice to each
// dimension, and Paint starts drawing at it.
constexpr int kPadding = 6;

bool RegisterTooltipClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSA existing{};
    // A class already registered in this module is reused, so several tooltips can be created; a
    // second RegisterClassA of the same name would fail.
    if (GetClassInfoA(instance, PPTOOLTIP_CLASS_NAME, &existing)) return true;
    WNDCLASSA wc{};
    wc.lpfnWndProc = procedure;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // A system colour brush is shared and is not freed here; the InvalidateRect in ShowAt erases
    // the background with it.
    wc.hbrBackground = GetSysColorBrush(COLOR_INFOBK);
    wc.lpszClassName = PPTOOLTIP_CLASS_NAME;
    return RegisterClassA(&wc) != 0;
}

}  // namespace

CPPToolTip::~CPPToolTip() {
    // DestroyWindow delivers WM_NCDESTROY at once, which detaches this object and clears hwnd_
    // before the fonts are deleted.
    if (hwnd_) DestroyWindow(hwnd_);
    if (font_) DeleteObject(font_);
    if (boldFont_) DeleteObject(boldFont_);
}

bool CPPToolTip::Create(HWND owner) {
    // Calling again after a success changes nothing, not even the owner.
    if (hwnd_) return true;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    if (!RegisterTooltipClass(instance, &CPPToolTip::WindowProc)) return false;
    owner_ = owner;
    // Passing this as the creation parameter lets WindowProc bind the window to this object during
    // WM_NCCREATE; the popup stays hidden and zero-sized until ShowAt.
    hwnd_ = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE,
                            PPTOOLTIP_CLASS_NAME, "", WS_POPUP | WS_BORDER, 0, 0, 0, 0, owner,
                            nullptr, instance, this);
    if (!hwnd_) return false;
    MakeFonts();
    return true;
}

// Builds the regular and bold fonts from the system's status font, falling back to the stock GUI
// font when the metrics query fails; the bold font differs only in weight, so runs of both kinds
// share face and size.
void CPPToolTip::MakeFonts() {
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof metrics;
    LOGFONTA face{};
    if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        face = metrics.lfStatusFont;
    } else {
        GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof face, &face);
    }
    font_ = CreateFontIndirectA(&face);
    face.lfWeight = FW_BOLD;
    boldFont_ = CreateFontIndirectA(&face);
}

// The markup is stored first because Measure reads markup_, and WM_PAINT later draws the same
// string.
void CPPToolTip::ShowAt(POINT ownerClientPoint, const std::string& markup) {
    if (!hwnd_) return;
    markup_ = markup;
    POINT anchor = ownerClientPoint;
    // Without an owner the point is taken as already in screen coordinates.
    if (owner_) ClientToScreen(owner_, &anchor);

    HDC dc = GetDC(hwnd_);
    SIZE text = Measure(dc);
    ReleaseDC(hwnd_, dc);
    // The client area is the text plus padding; AdjustWindowRectEx grows it by the border, so
    // width and height are the outer window size.
    RECT frame{0, 0, text.cx + 2 * kPadding, text.cy + 2 * kPadding};
    AdjustWindowRectEx(&frame, WS_POPUP | WS_BORDER, FALSE, WS_EX_TOOLWINDOW);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // Horizontally the tip is pushed left to stay on screen, but never past the left edge: with a
    // 1920-pixel screen, a 150-pixel tip and anchor.x 1900, x = max(0, min(1900, 1770)) = 1770.
    int x = std::max(0, std::min<int>(anchor.x, screenWidth - width));
    // Vertically it flips above the point when it would pass the bottom: with a 1080-pixel screen,
    // a 40-pixel tip and anchor.y 1060, 1100 > 1080, so y = 1020 and the bottom edge sits on the
    // point; the result is then clamped to the top edge.
    int y = anchor.y + height > screenHeight ? anchor.y - height : anchor.y;
    y = std::max(0, y);

    SetWindowPos(hwnd_, HWND_TOPMOST, x, y, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(hwnd_, nullptr, TRUE);
    // Restarting the timer makes each ShowAt count the auto-pop time from now, even when the tip
    // was already shown.
    KillTimer(hwnd_, kAutoPopTimer);
    SetTimer(hwnd_, kAutoPopTimer, autoPopMs_, nullptr);
}

void CPPToolTip::Hide() {
    if (!hwnd_) return;
    KillTimer(hwnd_, kAutoPopTimer);
    ShowWindow(hwnd_, SW_HIDE);
}

// Returns the size of the text block alone, without padding. Each line's width is the sum of its
// runs' extents in their own font, and its height is that of the tallest run. Lines stack with
// their gapBefore added, and the previous font is restored after each run.
SIZE CPPToolTip::Measure(HDC dc) const {
    SIZE total{0, 0};
    for (const pptooltip::TextLine& line : pptooltip::ParseMarkup(markup_)) {
        int width = 0;
        int height = 0;
        for (const pptooltip::TextRun& run : line.runs) {
            HGDIOBJ old = SelectObject(dc, run.bold ? boldFont_ : font_);
            SIZE size{};
            GetTextExtentPoint32A(dc, run.text.c_str(), static_cast<int>(run.text.size()), &size);
            SelectObject(dc, old);
            width += size.cx;
            height = std::max<int>(height, size.cy);
        }
        // A line with no runs, such as empty markup or two breaks in a row, still takes one line
        // of the regular font's height.
        if (height == 0) {
            TEXTMETRICA metrics{};
            HGDIOBJ old = SelectObject(dc, font_);
            GetTextMetricsA(dc, &metrics);
            SelectObject(dc, old);
            height = metrics.tmHeight;
        }
        total.cx = std::max<int>(total.cx, width);
        total.cy += line.gapBefore + height;
    }
    return total;
}

// Draws the lines Measure sized by parsing markup_ again, run by run from the top-left padding;
// each run's extent moves x, and a line's tallest run moves y.
void CPPToolTip::Paint(HDC dc) const {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    int y = kPadding;
    for (const pptooltip::TextLine& line : pptooltip::ParseMarkup(markup_)) {
        y += line.gapBefore;
        int x = kPadding;
        int height = 0;
        for (const pptooltip::TextRun& run : line.runs) {
            HGDIOBJ old = SelectObject(dc, run.bold ? boldFont_ : font_);
            SIZE size{};
            const int length = static_cast<int>(run.text.size());
            GetTextExtentPoint32A(dc, run.text.c_str(), length, &size);
            TextOutA(dc, x, y, run.text.c_str(), length);
            SelectObject(dc, old);
            x += size.cx;
            height = std::max<int>(height, size.cy);
        }
        // An empty line advances by the metrics of the font currently selected in the DC.
        if (height == 0) {
            TEXTMETRICA metrics{};
            GetTextMetricsA(dc, &metrics);
            height = metrics.tmHeight;
        }
        y += height;
    }
}

// Messages that arrive before WM_NCCREATE, or after WM_NCDESTROY has cleared the pointer, find no
// object and get default handling.
LRESULT CALLBACK CPPToolTip::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<CPPToolTip*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (!self) return DefWindowProcA(hwnd, message, wParam, lParam);
    return self->Handle(hwnd, message, wParam, lParam);
}

LRESULT CPPToolTip::Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        Paint(dc);
        EndPaint(hwnd, &paint);
        return 0;
    }
    case WM_TIMER:
        if (wParam == kAutoPopTimer) {
            Hide();
            return 0;
        }
        break;
    case WM_MOUSEACTIVATE:
        // Clicking the tip does not activate it, so the window that was active stays active.
        return MA_NOACTIVATE;
    case WM_LBUTTONDOWN:
        Hide();
        // Posted rather than sent, so the owner handles the click later from its queue, after the
        // tip is already hidden.
        if (owner_) PostMessageA(owner_, PPTOOLTIP_CLICK_MESSAGE, 0, 0);
        return 0;
    // Clearing the stored pointer and hwnd_ makes later calls on this object return early instead
    // of using a destroyed window, and lets the destructor skip DestroyWindow.
    case WM_NCDESTROY:
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
        hwnd_ = nullptr;
        break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}
