// The one door to the shell's notification area, so tests can record what the tray
// asks of it (or run against the real shell).
#pragma once

#include <windows.h>
#include <shellapi.h>

using ShellNotifyIconFunction = BOOL (*)(DWORD message, NOTIFYICONDATAA* data);

BOOL CallShellNotifyIcon(DWORD message, NOTIFYICONDATAA* data);

// Tests put a recorder in place; answers the function it replaced.
ShellNotifyIconFunction ReplaceShellNotifyIcon(ShellNotifyIconFunction replacement);
