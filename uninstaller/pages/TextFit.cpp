/*
 * Measures a string against a control's client width and uses the result to put a page's info text
 * into either the one-line control or the taller one.
 */
#include "pages/TextFit.h"

#include "Framework.h"
#include "UninstallerResourceIds.h"

bool MeasureInControl(HWND control, const std::string& text, LONG& textWidth, LONG& clientWidth) {
    HDC dc = GetDC(control);
    if (!dc) return false;
    SIZE size{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    // The DC is released before the client rectangle is read; only the measured size is kept from
    // it.
    ReleaseDC(control, dc);
    RECT client{};
    GetClientRect(control, &client);
    textWidth = size.cx;
    clientWidth = client.right - client.left;
    return true;
}

void FitInfoLine(CWnd& page, const std::string& text) {
    if (text.empty()) return;
    HWND line = ::GetDlgItem(page, IDC_INFO_LINE);
    HWND tall = ::GetDlgItem(page, IDC_TEXT);
    LONG textWidth = 0;
    LONG clientWidth = 0;
    if (!MeasureInControl(line, text, textWidth, clientWidth)) return;
    // A text exactly as wide as the client area still counts as fitting.
    if (textWidth <= clientWidth) {
        SetWindowTextA(line, text.c_str());
        return;
    }
    // The tall control takes the text and is shown; the one-line control is hidden in its place.
    SetWindowTextA(tall, text.c_str());
    ::ShowWindow(line, SW_HIDE);
    ::ShowWindow(tall, SW_SHOW);
}
