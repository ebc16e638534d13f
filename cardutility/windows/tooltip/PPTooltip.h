// A small rich tooltip window, window class "CPPTooltip": shows a marked-up text (see
// TooltipMarkup.h) at a point, hides itself after its auto-pop time, and on a left
// click hides and posts PPTOOLTIP_CLICK_MESSAGE to its owner.
#pragma once

#include <windows.h>

#include <string>

#define PPTOOLTIP_CLASS_NAME "CPPTooltip"
#define PPTOOLTIP_CLICK_MESSAGE (WM_USER + 101)

class CPPToolTip {
public:
    CPPToolTip() = default;
    CPPToolTip(const CPPToolTip&) = delete;
    CPPToolTip& operator=(const CPPToolTip&) = delete;
    ~CPPToolTip();

    // The window is created hidden and owned by the owner, who receives the click.
    bool Create(HWND owner);
    void SetAutoPopTime(UINT milliseconds) { autoPopMs_ = milliseconds; }
    // The point is in the owner's client coordinates; the tip is kept on the screen,
    // above and left of the point where it would run off it.
    void ShowAt(POINT ownerClientPoint, const std::string& markup);
    void Hide();

    HWND Window() const { return hwnd_; }
    bool IsShown() const { return hwnd_ && IsWindowVisible(hwnd_); }
    const std::string& Markup() const { return markup_; }

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    SIZE Measure(HDC dc) const;
    void Paint(HDC dc) const;
    void MakeFonts();

    HWND hwnd_ = nullptr;
    HWND owner_ = nullptr;
    HFONT font_ = nullptr;
    HFONT boldFont_ = nullptr;
    UINT autoPopMs_ = 5000;
    std::string markup_;
};
