// CObject and CWnd: a window object bound to one HWND, dispatching its
// messages through its class's handler table.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>

#include "MessageMap.h"

namespace zwf::detail {
struct WindowAccess;
}

class CObject {
public:
    virtual ~CObject() = default;
};

class CWnd : public CObject {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    // A window still bound to the object is destroyed with it.
    ~CWnd() override;

    HWND m_hWnd = nullptr;

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }
    bool IsWindow() const { return m_hWnd && ::IsWindow(m_hWnd); }

    // The object bound to a window by this framework, or null.
    static CWnd* FromHandlePermanent(HWND hwnd);

    // Creates a window bound to this object; a null class name means the
    // framework's own class (no class styles, arrow cursor).
    BOOL CreateEx(DWORD exStyle, const char* className, const char* title, DWORD style,
                  const RECT& rect, CWnd* parent, UINT_PTR idOrMenu);
    BOOL DestroyWindow();

    // Binds an existing window (a dialog's control) to this object.
    BOOL SubclassWindow(HWND hwnd);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    // Views a window without binding it: no messages, not destroyed with the object.
    void Attach(HWND hwnd) { m_hWnd = hwnd; }
    HWND Detach();

    // A control of this window: its bound object, or a view of it kept until this window ends.
    CWnd* GetDlgItem(int id);
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    CWnd* GetParent() const;

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendMessageA(m_hWnd, message, wParam, lParam);
    }
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::PostMessageA(m_hWnd, message, wParam, lParam);
    }
    UINT_PTR SetTimer(UINT_PTR id, UINT elapseMs) { return ::SetTimer(m_hWnd, id, elapseMs, nullptr); }
    BOOL KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }

    void SetWindowText(const std::string& text) { ::SetWindowTextA(m_hWnd, text.c_str()); }
    std::string GetWindowText() const;
    void SetDlgItemText(int id, const std::string& text) { ::SetDlgItemTextA(m_hWnd, id, text.c_str()); }
    std::string GetDlgItemText(int id) const;
    BOOL ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
    BOOL EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(m_hWnd, enable); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    void MoveWindow(const RECT& rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(HWND after, int x, int y, int cx, int cy, UINT flags) {
        return ::SetWindowPos(m_hWnd, after, x, y, cx, cy, flags);
    }
    RECT GetWindowRect() const;
    RECT GetClientRect() const;
    void CenterWindow(CWnd* alternateOwner = nullptr);
    CWnd* SetFocus();
    DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtrA(m_hWnd, GWL_STYLE)); }
    BOOL ModifyStyle(DWORD remove, DWORD add);
    HICON SetIcon(HICON icon, BOOL big) {
        return reinterpret_cast<HICON>(SendMessage(WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
    }
    void Invalidate(BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, erase); }
    BOOL SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }

    // A message box owned by this window; an empty caption means the application's name.
    int MessageBox(const std::string& text, const std::string& caption = {}, UINT type = MB_OK);

    // Keyboard routing of the message loops: true when the message was handled.
    virtual BOOL PreTranslateMessage(MSG* msg);

    static const zwf::MessageMap& Handlers();

protected:
    virtual const zwf::MessageMap& GetMessageMap() const { return Handlers(); }
    // Every message of the window: the handler table, else the default processing.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Default processing of the message being handled now (for handlers that add to it).
    LRESULT Default();
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // A parent's WM_DRAWITEM for this control (owner-drawn controls override it).
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Runs when the window was bound by SubclassWindow (not when created).
    virtual void PreSubclassWindow() {}

private:
    friend struct zwf::detail::WindowAccess;
    void Bind(HWND hwnd);
    void Unbind();
    static LRESULT CALLBACK FrameworkWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    WNDPROC m_superProc = nullptr;   // the window's procedure before this object took it
    const zwf::Message* m_current = nullptr;
    std::map<HWND, std::unique_ptr<CWnd>> m_itemViews;
};

namespace zwf {

// Binds the next window created on this thread (while the object lives) to `target`,
// so that it sees WM_CREATE, WM_INITDIALOG and everything after.
class CreationHook {
public:
    explicit CreationHook(CWnd* target);
    CreationHook(const CreationHook&) = delete;
    CreationHook& operator=(const CreationHook&) = delete;
    ~CreationHook();

private:
    HHOOK hook_;
    CWnd* previous_;
};

// The framework's part of every message loop: offers the message to the windows
// from its target up to its top-level window (modeless dialogs, property sheets).
bool PreTranslateThreadMessage(MSG& msg);

// Runs the thread's messages until `ended` is set or WM_QUIT arrives; WM_QUIT is
// posted again so that every enclosing loop ends too. Returns false on WM_QUIT.
bool RunModalLoop(const bool& ended);

// How many of the framework's message handlers run on this thread, nested in each
// other. A handler that finds more than its own was reached from inside another
// handler's modal loop (a menu, box or dialog) or sent message: that code resumes on
// whatever this one deletes.
int RunningMessageHandlers();

}  // namespace zwf
