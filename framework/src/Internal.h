// What the framework's own files share and its users never call.
#pragma once

#include <windows.h>

#include "Wnd.h"

namespace zwf::detail {

struct WindowAccess {
    // Takes over a window that the system created (a property page).
    static void Bind(CWnd& w, HWND hwnd) { w.Bind(hwnd); }
    // Lets go of a window the system destroyed or refused while making it.
    static void Unbind(CWnd& w) { w.Unbind(); }
    // Runs one message through the object's WindowProc, catching every exception.
    static LRESULT Dispatch(CWnd& w, UINT message, WPARAM wParam, LPARAM lParam);
};

// A modal window is owned by a top-level window: the parent's, else the main window's.
HWND ModalOwner(CWnd* parent);

}  // namespace zwf::detail
