/*
 * Creates a hidden top-level window on the calling thread and forwards each of its messages to a
 * handler. The constructor passes this as the creation parameter. Procedure stores that pointer in
 * GWLP_USERDATA at WM_NCCREATE and looks it up for every later message. A handler that answers
 * true makes the result 0; otherwise DefWindowProcA runs. The destructor destroys the window.
 */
#include "TestWindow.h"

namespace {
const char kClassName[] = "TarnuApiTestWindow";
}

TestWindow::TestWindow(std::function<bool(UINT, WPARAM, LPARAM)> handler) : handler_(std::move(handler)) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = &TestWindow::Procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);  // fails harmlessly when already registered
    hwnd_ = CreateWindowA(kClassName, "TarnuApi test window", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                          GetModuleHandleA(nullptr), this);
}

TestWindow::~TestWindow() {
    if (hwnd_) DestroyWindow(hwnd_);
}

LRESULT CALLBACK TestWindow::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    // Messages that arrive before WM_NCCREATE find no pointer here yet, so they go straight to
    // DefWindowProcA.
    auto* self = reinterpret_cast<TestWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (self && self->handler_ && self->handler_(message, wParam, lParam)) return 0;
    return DefWindowProcA(hwnd, message, wParam, lParam);
}
