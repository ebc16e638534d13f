// Table-driven message dispatch: each window class keeps a static table of
// handlers that chains to its base class's table.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <vector>

class CWnd;

namespace zwf {

struct Message {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

enum class MatchKind { Message, RegisteredMessage, Command, Notify, Timer };

struct HandlerEntry {
    MatchKind kind;
    UINT message = 0;                   // Message
    const UINT* registered = nullptr;   // RegisteredMessage: its number exists only at run time
    UINT id = 0;                        // Command, Notify: control or command id
    UINT code = 0;                      // Command, Notify: notification code
    std::function<LRESULT(CWnd&, const Message&)> call;

    bool Matches(const Message& m) const;
};

class MessageMap {
public:
    // The root table (CWnd's) has no base.
    MessageMap(const MessageMap* base, std::initializer_list<HandlerEntry> entries)
        : base_(base), entries_(entries) {}

    // A table for class T that inherits the table of its base class Base.
    template <class T, class Base>
    static MessageMap Derived(std::initializer_list<HandlerEntry> entries) {
        static_assert(std::is_base_of_v<Base, T>, "a handler table inherits from a base class");
        return MessageMap(&Base::Handlers(), entries);
    }

    // The first entry matching the message, searching this class before its bases.
    const HandlerEntry* Find(const Message& m) const;

private:
    const MessageMap* base_;
    std::vector<HandlerEntry> entries_;
};

template <class T>
T& As(CWnd& window) {
    static_assert(std::is_base_of_v<CWnd, T>, "handlers belong to window classes");
    return static_cast<T&>(window);
}

// Any window message: the handler gets wParam and lParam and returns the result.
template <class T>
HandlerEntry OnMessage(UINT message, LRESULT (T::*handler)(WPARAM, LPARAM)) {
    return {MatchKind::Message, message, nullptr, 0, 0,
            [handler](CWnd& w, const Message& m) { return (As<T>(w).*handler)(m.wParam, m.lParam); }};
}

// A registered message: `number` is read when the message arrives, so it may be
// filled by RegisterWindowMessage during static initialisation.
template <class T>
HandlerEntry OnRegisteredMessage(const UINT& number, LRESULT (T::*handler)(WPARAM, LPARAM)) {
    return {MatchKind::RegisteredMessage, 0, &number, 0, 0,
            [handler](CWnd& w, const Message& m) { return (As<T>(w).*handler)(m.wParam, m.lParam); }};
}

// WM_COMMAND from a menu, an accelerator or a button click (code 0) with this id.
template <class T>
HandlerEntry OnCommand(UINT id, void (T::*handler)()) {
    return {MatchKind::Command, WM_COMMAND, nullptr, id, 0,
            [handler](CWnd& w, const Message&) { (As<T>(w).*handler)(); return LRESULT(0); }};
}

// WM_COMMAND with a given notification code from control `id` (CBN_SELCHANGE, EN_CHANGE, ...).
template <class T>
HandlerEntry OnControl(UINT code, UINT id, void (T::*handler)()) {
    return {MatchKind::Command, WM_COMMAND, nullptr, id, code,
            [handler](CWnd& w, const Message&) { (As<T>(w).*handler)(); return LRESULT(0); }};
}

// WM_NOTIFY with a given code from control `id`; the handler's result is the message's.
template <class T>
HandlerEntry OnNotify(UINT code, UINT id, LRESULT (T::*handler)(NMHDR&)) {
    return {MatchKind::Notify, WM_NOTIFY, nullptr, id, code, [handler](CWnd& w, const Message& m) {
                return (As<T>(w).*handler)(*reinterpret_cast<NMHDR*>(m.lParam));
            }};
}

// WM_TIMER for every timer id of the window.
template <class T>
HandlerEntry OnTimer(void (T::*handler)(UINT_PTR)) {
    return {MatchKind::Timer, WM_TIMER, nullptr, 0, 0, [handler](CWnd& w, const Message& m) {
                (As<T>(w).*handler)(static_cast<UINT_PTR>(m.wParam));
                return LRESULT(0);
            }};
}

}  // namespace zwf
