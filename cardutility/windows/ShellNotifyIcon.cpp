/*
 * Routes every Shell_NotifyIconA call through a swappable pointer that points to the real call by
 * default, so tests can record what the tray asks.
 */
#include "ShellNotifyIcon.h"

namespace {

BOOL RealShellNotifyIcon(DWORD message, NOTIFYICONDATAA* data) {
    return Shell_NotifyIconA(message, data);
}

ShellNotifyIconFunction g_shellNotifyIcon = &RealShellNotifyIcon;

}  // namespace

BOOL CallShellNotifyIcon(DWORD message, NOTIFYICONDATAA* data) {
    return g_shellNotifyIcon(message, data);
}

ShellNotifyIconFunction ReplaceShellNotifyIcon(ShellNotifyIconFunction replacement) {
    ShellNotifyIconFunction previous = g_shellNotifyIcon;
    // Null puts the real shell call back, so the returned value is never null.
    g_shellNotifyIcon = replacement ? replacement : &RealShellNotifyIcon;
    return previous;
}
