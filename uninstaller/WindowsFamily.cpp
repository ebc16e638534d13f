/*
 * Turns a GetVersion word into a WindowsFamily, then maps a family to its network-adapter class
 * key and to its Config.ini [Reboot] key name. CurrentWindowsFamily caches the detection, so every
 * caller in a run sees the same family.
 */
#include "WindowsFamily.h"

WindowsFamily DetectWindowsFamily(DWORD versionWord) {
    // Example: Windows 98 gives major 4 in the low byte and minor 10 in the next, with the high
    // bit set, so it is Win98. Windows 2000 gives 5 and 0 with the bit clear.
    const DWORD major = LOBYTE(LOWORD(versionWord));
    const DWORD minor = HIBYTE(LOWORD(versionWord));
    const bool windows95Platform = (versionWord & 0x80000000u) != 0;
    if (!windows95Platform) {
        if (major == 4) return WindowsFamilyNT4;
        if (major == 5 && minor == 0) return WindowsFamilyWin2K;
        if (major == 5 && (minor == 1 || minor == 2)) return WindowsFamilyWinXP;
        return WindowsFamilyUnknown;
    }
    if (major == 4 && minor == 10) return WindowsFamilyWin98;
    if (major == 4 && minor == 90) return WindowsFamilyWinMe;
    return WindowsFamilyUnknown;
}

WindowsFamily CurrentWindowsFamily() {
    // A function-local static: fixed at first use, whatever the order of static start-up.
    static const WindowsFamily family = DetectWindowsFamily(GetVersion());
    return family;
}

bool IsWindows9x() {
    const WindowsFamily family = CurrentWindowsFamily();
    return family == WindowsFamilyWin98 || family == WindowsFamilyWinMe;
}

std::string NetworkClassKeyPath(WindowsFamily family) {
    switch (family) {
    case WindowsFamilyWin2K:
    case WindowsFamilyWinXP:
        return "System\\CurrentControlSet\\Control\\Class\\{4D36E972-E325-11CE-BFC1-08002BE10318}";
    case WindowsFamilyNT4:
        return "Software\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards";
    // Win98, Me and every unknown family, Windows 95 included, share the 9x class key.
    default:
        return "System\\CurrentControlSet\\Services\\Class\\Net";
    }
}

std::string RebootKeyName(WindowsFamily family) {
    switch (family) {
    case WindowsFamilyWinXP: return "WinXP";
    case WindowsFamilyWin2K: return "Win2K";
    case WindowsFamilyWinMe: return "WinMe";
    case WindowsFamilyWin98: return "Win98";
    // NT 4 and unknown get an empty name, which the Complete page takes as no [Reboot] entry to
    // read.
    default: return {};
    }
}
