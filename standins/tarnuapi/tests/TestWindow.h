// A top-level window of the test's own thread that records what it receives.
#pragma once

#include <windows.h>

#include <functional>

class TestWindow {
public:
    // handler: called for every message; answers true when it handled it.
    explicit TestWindow(std::function<bool(UINT, WPARAM, LPARAM)> handler);
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;
    ~TestWindow();
    HWND hwnd() const { return hwnd_; }

private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    std::function<bool(UINT, WPARAM, LPARAM)> handler_;
    HWND hwnd_ = nullptr;
};
