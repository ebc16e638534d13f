/*
 * Draws the round button itself. PreSubclassWindow switches it to owner draw, clips it to a
 * rounded region and makes the font and two pens that the destructor frees. Each focus, enable,
 * click or hover change updates m_bFocus or m_bHover and calls Repaint. Repaint reaches DrawButton
 * through OnPaint, which draws the outline, the gradient, a hover or focus frame and then the
 * caption. Hover is tracked with the mouse capture: a move inside takes it, and a captured move
 * outside releases it.
 */
#include "controls/PlusButton.h"

namespace {

constexpr int kCorner = 12;  // the corner ellipse of the region, the face and the frames
constexpr COLORREF kHoverColour = RGB(250, 202, 88);
constexpr COLORREF kFocusColour = RGB(162, 201, 255);

// Shrinks a copy on every side. Insets of 1, 2 and 3 give the face, the gradient area and the
// frame, each one pixel further in.
RECT Inset(RECT rect, int by) {
    InflateRect(&rect, -by, -by);
    return rect;
}

}  // namespace

int GradientGrey(int row, int height) {
    // Falls from 252 at row 1 by up to 12 over the height, truncated. Example: a height of 20
    // gives 252 at row 1 and 252 - 11 = 241 at row 20, since 12/20*19 = 11.4. DrawGradient never
    // calls it with a height of 0, because its loop then runs no rows.
    return 252 - static_cast<int>(12.0 / height * (row - 1));
}

const zwf::MessageMap& CPlusButton::Handlers() {
    static const zwf::MessageMap map = zwf::MessageMap::Derived<CPlusButton, CButton>({
        zwf::OnMessage(WM_MOUSEMOVE, &CPlusButton::OnMouseMove),
        zwf::OnMessage(WM_SETFOCUS, &CPlusButton::OnSetFocus),
        zwf::OnMessage(WM_KILLFOCUS, &CPlusButton::OnKillFocus),
        zwf::OnMessage(WM_PAINT, &CPlusButton::OnPaint),
        zwf::OnMessage(WM_ENABLE, &CPlusButton::OnEnable),
        zwf::OnMessage(WM_LBUTTONUP, &CPlusButton::OnLButtonUp),
        zwf::OnMessage(WM_ERASEBKGND, &CPlusButton::OnEraseBkgnd),
        zwf::OnMessage(WM_LBUTTONDOWN, &CPlusButton::OnLButtonDown),
    });
    return map;
}

CPlusButton::~CPlusButton() {
    if (m_captionFont) DeleteObject(m_captionFont);
    if (m_hoverPen) DeleteObject(m_hoverPen);
    if (m_focusPen) DeleteObject(m_focusPen);
}

void CPlusButton::PreSubclassWindow() {
    CButton::PreSubclassWindow();
    ModifyStyle(0, BS_OWNERDRAW);
    SetWindowRgn(m_hWnd, nullptr, FALSE);
    const RECT client = GetClientRect();
    // The window owns the region from here on.
    SetWindowRgn(m_hWnd, CreateRoundRectRgn(client.left, client.top, client.right, client.bottom, kCorner, kCorner),
                 TRUE);

    LOGFONTA font{};
    font.lfHeight = 15;
    lstrcpyA(font.lfFaceName, "Arial");
    m_captionFont = CreateFontIndirectA(&font);
    m_hoverPen = CreatePen(PS_INSIDEFRAME, 2, kHoverColour);
    m_focusPen = CreatePen(PS_INSIDEFRAME, 2, kFocusColour);
}

void CPlusButton::DrawItem(DRAWITEMSTRUCT*) {
    Repaint();
}

void CPlusButton::Repaint() {
    // Erases and paints at once rather than waiting for the queue; the background is not erased,
    // so DrawButton covers the whole face.
    InvalidateRect(m_hWnd, nullptr, TRUE);
    UpdateWindow(m_hWnd);
}

LRESULT CPlusButton::OnPaint(WPARAM, LPARAM) {
    PAINTSTRUCT paint;
    // BeginPaint and EndPaint still validate the update region, so Windows stops asking for this
    // paint.
    BeginPaint(m_hWnd, &paint);
    // The whole window's context, so the drawing is not limited to the update region.
    HDC dc = GetWindowDC(m_hWnd);
    DrawButton(dc);
    ReleaseDC(m_hWnd, dc);
    EndPaint(m_hWnd, &paint);
    return 0;
}

LRESULT CPlusButton::OnEraseBkgnd(WPARAM, LPARAM) {
    // Reports the background as erased, so nothing is painted under the face before DrawButton
    // draws it.
    return TRUE;
}

LRESULT CPlusButton::OnEnable(WPARAM, LPARAM) {
    // Default runs first, so IsWindowEnabled already gives the new state when DrawButton picks the
    // caption colour.
    LRESULT result = Default();
    Repaint();
    return result;
}

LRESULT CPlusButton::OnSetFocus(WPARAM, LPARAM) {
    LRESULT result = Default();
    // Focus clears the hover flag, so the blue focus frame shows instead of the orange one.
    m_bHover = 0;
    m_bFocus = 1;
    Repaint();
    return result;
}

LRESULT CPlusButton::OnKillFocus(WPARAM, LPARAM) {
    LRESULT result = Default();
    m_bFocus = 0;
    m_bHover = 0;
    Repaint();
    return result;
}

LRESULT CPlusButton::OnLButtonDown(WPARAM, LPARAM) {
    m_bFocus = 1;
    return Default();
}

LRESULT CPlusButton::OnLButtonUp(WPARAM, LPARAM) {
    // The repaint runs while m_bFocus is still set; afterwards the frame depends on GetFocus
    // alone.
    Repaint();
    m_bFocus = 0;
    return Default();
}

LRESULT CPlusButton::OnMouseMove(WPARAM, LPARAM lParam) {
    LRESULT result = Default();
    // Client coordinates are signed 16-bit values, so a captured move left of or above the button
    // gives negatives, which PtInRect counts as outside.
    const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    const RECT client = GetClientRect();
    const bool inside = PtInRect(&client, point) != FALSE;
    HWND capture = GetCapture();
    // While another window holds the capture, neither branch runs and the hover state stays as it
    // is.
    if (inside && !capture)
        StartHover();
    else if (!inside && capture == m_hWnd)
        EndHover();
    return result;
}

void CPlusButton::StartHover() {
    m_bHover = 1;
    // The capture keeps moves arriving after the pointer leaves, so the exit is noticed.
    SetCapture(m_hWnd);
    Repaint();
}

void CPlusButton::EndHover() {
    m_bHover = 0;
    Repaint();
    ReleaseCapture();
}

void CPlusButton::DrawButton(HDC dc) {
    // With no context, nothing is drawn.
    if (!dc) return;
    const RECT client = GetClientRect();
    const RECT face = Inset(client, 1);
    // The fresh window context's own pen and brush: a black outline filled white.
    RoundRect(dc, face.left, face.top, face.right, face.bottom, kCorner, kCorner);

    DrawGradient(dc);

    // Hover wins over focus; the focus frame shows when the flag is set or when the window has the
    // keyboard focus.
    if (m_bHover)
        DrawFrame(dc, m_hoverPen);
    else if (m_bFocus || GetFocus() == m_hWnd)
        DrawFrame(dc, m_focusPen);

    SetBkMode(dc, TRANSPARENT);
    // Disabled buttons draw their caption in the system grey-text colour.
    SetTextColor(dc, GetSysColor(IsWindowEnabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    HGDIOBJ oldFont = SelectObject(dc, m_captionFont);
    RECT captionRect = face;
    const std::string caption = GetWindowText();
    DrawTextA(dc, caption.c_str(), -1, &captionRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(dc, oldFont);
}

void CPlusButton::DrawGradient(HDC dc) {
    const RECT inner = Inset(GetClientRect(), 2);
    // SelectClipRgn keeps a copy of the region, so the handle can be deleted at once.
    HRGN clip = CreateRoundRectRgn(inner.left, inner.top, inner.right, inner.bottom, kCorner, kCorner);
    // The clip stays for the frame and the caption drawn after the gradient.
    SelectClipRgn(dc, clip);
    DeleteObject(clip);

    const int height = inner.bottom - inner.top;
    const int width = inner.right - inner.left;
    for (int row = 1; row <= height; ++row) {
        const int grey = GradientGrey(row, height);
        // The grey changes each row, so a new pen is made for every row and deselected before it
        // is deleted.
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(grey, grey, grey));
        HGDIOBJ oldPen = SelectObject(dc, pen);
        // The clip trims each line to the rounded inner area, so lines can start at x 0.
        MoveToEx(dc, 0, row, nullptr);
        LineTo(dc, width, row);
        SelectObject(dc, oldPen);
        DeleteObject(pen);
    }
}

void CPlusButton::DrawFrame(HDC dc, HPEN pen) {
    const RECT frame = Inset(GetClientRect(), 3);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    RoundRect(dc, frame.left, frame.top, frame.right, frame.bottom, kCorner, kCorner);
    SelectObject(dc, oldPen);
}
