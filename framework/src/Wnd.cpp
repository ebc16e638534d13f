/*
 * Binds CWnd objects to native windows and routes the windows' messages to them. A bound window's
 * procedure is replaced by FrameworkWindowProc, and a window property holds the object pointer, so
 * any handle leads back to its CWnd. The replaced procedure is kept for default handling and put
 * back on unbind. CreateEx binds during creation through a thread-local CBT hook, so the object
 * already receives WM_CREATE. Dispatch records the current message for Default and counts the
 * handlers running. The free functions pre-translate messages up the parent chain and run modal
 * loops.
 */
#include "Wnd.h"

#include <vector>

#include "Internal.h"
#include "Resources.h"
#include "WinApp.h"

namespace zwf::detail {

const char kObjectProperty[] = "zwf.CWnd";
const char kFrameworkClass[] = "ZwfWnd";

// The object waiting for the next window this thread creates; CreationHook sets it, and the hook
// procedure takes it once.
thread_local CWnd* t_pendingCreation = nullptr;
// Depth of the Dispatch calls in progress on this thread, nested messages included.
thread_local int t_runningHandlers = 0;

// The system may create its input-method window first, inside our creation call.
bool IsInputMethodWindow(HWND hwnd) {
    char name[32] = "";
    GetClassNameA(hwnd, name, sizeof name);
    return lstrcmpiA(name, "IME") == 0 || lstrcmpiA(name, "MSCTFIME UI") == 0;
}

LRESULT CALLBACK CreationHookProc(int code, WPARAM wParam, LPARAM lParam) {
    // Only the first window that is not an input-method window gets bound. The pointer is cleared
    // at once, so windows created later, including children made during WM_CREATE, are left alone.
    if (code == HCBT_CREATEWND && t_pendingCreation && !IsInputMethodWindow(reinterpret_cast<HWND>(wParam))) {
        CWnd* target = t_pendingCreation;
        t_pendingCreation = nullptr;
        WindowAccess::Bind(*target, reinterpret_cast<HWND>(wParam));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

const char* FrameworkClassName() {
    // Registered once, on first use. If registration fails, the atom stays 0 and every later call
    // returns nullptr without trying again.
    static ATOM atom = [] {
        WNDCLASSA wc{};
        wc.lpfnWndProc = ::DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.lpszClassName = kFrameworkClass;
        return RegisterClassA(&wc);
    }();
    return atom ? kFrameworkClass : nullptr;
}

LRESULT WindowAccess::Dispatch(CWnd& w, UINT message, WPARAM wParam, LPARAM lParam) {
    zwf::Message m{message, wParam, lParam};
    // The outer message is saved, so a handler that sends this window another message gets it back
    // afterwards and Default stays correct for the outer call.
    const zwf::Message* outer = w.m_current;
    w.m_current = &m;
    ++t_runningHandlers;
    LRESULT result = 0;
    try {
        result = w.WindowProc(message, wParam, lParam);
    } catch (...) {
        // No exception may cross the system's window procedure; the message counts as handled.
        OutputDebugStringA("zwframework: exception in a message handler\n");
    }
    --t_runningHandlers;
    w.m_current = outer;
    return result;
}

// The top-level window holding a window, by its chain of parents (not owners):
// what GetAncestor's GA_ROOT gives, which NT 4.0 lacks.
HWND TopLevelWindow(HWND window) {
    // Climbs while the window has WS_CHILD, and stops at a top-level window or at a child without
    // a parent.
    while (GetWindowLongA(window, GWL_STYLE) & WS_CHILD) {
        HWND parent = GetParent(window);
        if (!parent) break;
        window = parent;
    }
    return window;
}

HWND ModalOwner(CWnd* parent) {
    // Falls back to the main window when no parent is given; returns nullptr when neither exists.
    HWND start = parent ? parent->m_hWnd : (AfxGetMainWnd() ? AfxGetMainWnd()->m_hWnd : nullptr);
    return start ? TopLevelWindow(start) : nullptr;
}

}  // namespace zwf::detail

using namespace zwf::detail;

CWnd::~CWnd() {
    // Only a window attached with Bind is destroyed along with its object; views and detached
    // objects leave their window alone.
    if (!m_superProc) return;  // not bound: a view or no window at all
    HWND hwnd = m_hWnd;
    // Unbinding first keeps the messages of DestroyWindow away from the object being destroyed.
    Unbind();
    ::DestroyWindow(hwnd);
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
    return hwnd ? static_cast<CWnd*>(GetPropA(hwnd, kObjectProperty)) : nullptr;
}

void CWnd::Bind(HWND hwnd) {
    m_hWnd = hwnd;
    SetPropA(hwnd, kObjectProperty, this);
    // The previous procedure is kept for DefWindowProc and restored by Unbind.
    m_superProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::FrameworkWindowProc)));
}

void CWnd::Unbind() {
    if (m_superProc) {
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_superProc));
        RemovePropA(m_hWnd, kObjectProperty);
    }
    // Clears the handle and drops the views made by GetDlgItem whether or not the window was
    // bound.
    m_superProc = nullptr;
    m_hWnd = nullptr;
    m_itemViews.clear();
}

LRESULT CALLBACK CWnd::FrameworkWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* w = FromHandlePermanent(hwnd);
    // A window without the property, never bound or already unbound, gets default handling.
    if (!w) return ::DefWindowProcA(hwnd, message, wParam, lParam);
    LRESULT result = WindowAccess::Dispatch(*w, message, wParam, lParam);
    // WM_NCDESTROY is a window's last message, so the object is released only after its handler
    // ran; the CWnd object itself stays alive.
    if (message == WM_NCDESTROY) w->Unbind();
    return result;
}

BOOL CWnd::CreateEx(DWORD exStyle, const char* className, const char* title, DWORD style,
                    const RECT& rect, CWnd* parent, UINT_PTR idOrMenu) {
    const char* windowClass = className ? className : FrameworkClassName();
    HWND created;
    {
        // The hook lives only across CreateWindowEx, so the window created inside that call is the
        // one bound to this object.
        zwf::CreationHook hook(this);
        created = CreateWindowExA(exStyle, windowClass, title ? title : "", style, rect.left, rect.top,
                                  rect.right - rect.left, rect.bottom - rect.top,
                                  parent ? parent->m_hWnd : nullptr, reinterpret_cast<HMENU>(idOrMenu),
                                  GetModuleHandleA(nullptr), nullptr);
    }
    if (!created && m_hWnd) Unbind();  // bound by the hook, then refused in WM_CREATE
    return created != nullptr;
}

BOOL CWnd::DestroyWindow() {
    return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
    // Refuses a null handle, an object that already holds a window, and a window already bound to
    // some object.
    if (!hwnd || m_hWnd || FromHandlePermanent(hwnd)) return FALSE;
    Bind(hwnd);
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    return SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id)));
}

HWND CWnd::Detach() {
    HWND hwnd = m_hWnd;
    // A bound window gets its original procedure back, while a view is simply forgotten; the
    // window survives in both cases.
    if (m_superProc) Unbind();
    m_hWnd = nullptr;
    return hwnd;
}

CWnd* CWnd::GetDlgItem(int id) {
    HWND item = ::GetDlgItem(m_hWnd, id);
    if (!item) return nullptr;
    // A control that has its own object returns that object. Any other control gets an unbound
    // CWnd owned by this window in m_itemViews until Unbind, so repeated calls return the same
    // pointer.
    if (CWnd* bound = FromHandlePermanent(item)) return bound;
    auto& view = m_itemViews[item];
    if (!view) {
        view = std::make_unique<CWnd>();
        view->Attach(item);
    }
    return view.get();
}

CWnd* CWnd::GetParent() const {
    HWND parent = ::GetParent(m_hWnd);
    // Only a parent that is bound to an object is found; an unbound parent gives nullptr.
    return FromHandlePermanent(parent);
}

std::string CWnd::GetWindowText() const {
    int length = ::GetWindowTextLengthA(m_hWnd);
    // One extra byte holds the terminator that GetWindowText writes. The string is then cut to the
    // count actually copied, which can be shorter if the text changed in between.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    int copied = ::GetWindowTextA(m_hWnd, text.data(), length + 1);
    text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    return text;
}

std::string CWnd::GetDlgItemText(int id) const {
    HWND item = ::GetDlgItem(m_hWnd, id);
    if (!item) return {};
    // A temporary object attached to the control and detached again before it goes out of scope.
    CWnd view;
    view.Attach(item);
    std::string text = view.GetWindowText();
    view.Detach();
    return text;
}

void CWnd::MoveWindow(const RECT& rect, BOOL repaint) {
    ::MoveWindow(m_hWnd, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, repaint);
}

RECT CWnd::GetWindowRect() const {
    RECT r{};
    ::GetWindowRect(m_hWnd, &r);
    return r;
}

RECT CWnd::GetClientRect() const {
    RECT r{};
    ::GetClientRect(m_hWnd, &r);
    return r;
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
    HWND owner = alternateOwner ? alternateOwner->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
    RECT area{};
    // Centres over the owner only when it is visible and not minimised; otherwise centres over the
    // work area.
    if (owner && ::IsWindowVisible(owner) && !::IsIconic(owner)) {
        ::GetWindowRect(owner, &area);
    } else {
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    }
    RECT self = GetWindowRect();
    int width = self.right - self.left, height = self.bottom - self.top;
    // e.g. an area running from 0 to 800 and a window 300 wide give x = 250. A window wider than
    // the area gets a negative offset and starts left of the area's edge.
    int x = area.left + (area.right - area.left - width) / 2;
    int y = area.top + (area.bottom - area.top - height) / 2;
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CWnd* CWnd::SetFocus() {
    // Returns the window that had the focus before, but only when that window is bound to an
    // object.
    return FromHandlePermanent(::SetFocus(m_hWnd));
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add) {
    DWORD style = GetStyle();
    DWORD changed = (style & ~remove) | add;
    // FALSE when removing and adding the bits leaves the style unchanged; no call reaches the
    // system in that case.
    if (changed == style) return FALSE;
    ::SetWindowLongPtrA(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(changed));
    return TRUE;
}

int CWnd::MessageBox(const std::string& text, const std::string& caption, UINT type) {
    std::string shown = caption.empty() ? zwf::ApplicationName() : caption;
    return ::MessageBoxA(m_hWnd, text.c_str(), shown.c_str(), type);
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

const zwf::MessageMap& CWnd::Handlers() {
    static const zwf::MessageMap map(nullptr, {});
    return map;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    zwf::Message m{message, wParam, lParam};
    // The message map comes first. The wait cursor and the owner-draw forwarding below apply only
    // to messages the map does not handle.
    if (const zwf::HandlerEntry* entry = GetMessageMap().Find(m)) return entry->call(*this, m);
    // Windows would put their own cursor back at each mouse move.
    if (message == WM_SETCURSOR && AfxGetApp() && AfxGetApp()->IsWaitCursorShown()) {
        SetCursor(LoadCursor(nullptr, IDC_WAIT));
        return TRUE;
    }
    // WM_DRAWITEM is offered to the bound control being drawn, so an owner-drawn control can paint
    // itself; when it declines, default handling follows.
    if (message == WM_DRAWITEM) {
        auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        if (CWnd* control = FromHandlePermanent(item->hwndItem)) {
            LRESULT result = 0;
            if (control->OnChildNotify(message, wParam, lParam, &result)) return result;
        }
    }
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::Default() {
    // Outside a message handler there is no current message, and 0 is returned.
    return m_current ? DefWindowProc(m_current->message, m_current->wParam, m_current->lParam) : 0;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A subclassed window goes to the procedure it had before binding; any other window goes to
    // the system default.
    if (m_superProc) return CallWindowProcA(m_superProc, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) {
    return FALSE;
}

namespace zwf {

// Installs a CBT hook for this thread only and makes the target pending. The destructor restores
// the earlier target, so a creation nested inside another one's handler does not clobber the outer
// target.
CreationHook::CreationHook(CWnd* target)
    : hook_(SetWindowsHookExA(WH_CBT, &CreationHookProc, nullptr, GetCurrentThreadId())),
      previous_(t_pendingCreation) {
    t_pendingCreation = target;
}

CreationHook::~CreationHook() {
    t_pendingCreation = previous_;
    if (hook_) UnhookWindowsHookEx(hook_);
}

bool PreTranslateThreadMessage(MSG& msg) {
    // Offers the message to each bound window from the target up through its parents. Stops at the
    // first window that takes it, or after a window without WS_CHILD.
    for (HWND hwnd = msg.hwnd; hwnd;) {
        if (CWnd* w = CWnd::FromHandlePermanent(hwnd); w && w->PreTranslateMessage(&msg)) return true;
        bool child = (::GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_CHILD) != 0;
        hwnd = child ? ::GetParent(hwnd) : nullptr;
    }
    return false;
}

bool RunModalLoop(const bool& ended) {
    MSG msg;
    // ended is read through the reference on each pass; a handler sets it, and the loop stops
    // after that message.
    while (!ended) {
        BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        // On WM_QUIT, or on a GetMessage error, a quit message is posted again so the loop outside
        // also ends, and the modal loop reports false.
        if (got == 0 || got == -1) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        if (!PreTranslateThreadMessage(msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    return true;
}

int RunningMessageHandlers() {
    return t_runningHandlers;
}

}  // namespace zwf
