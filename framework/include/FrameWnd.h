// Frame windows: top-level windows of the framework's own window class.
#pragma once

#include "Wnd.h"

class CFrameWnd : public CWnd {
public:
    // A null class name means the framework's class; the window is visible only
    // when the style says WS_VISIBLE.
    BOOL Create(const char* className, const char* title, DWORD style, const RECT& rect,
                CWnd* parent = nullptr, DWORD exStyle = 0);

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    // WM_CREATE: 0 to go on, -1 to refuse the window. Derived handlers call it first.
    LRESULT OnCreate(WPARAM wParam, LPARAM lParam);

private:
    // ID_HELP goes on to the application object's OnHelp.
    void OnHelpCommand();
};
