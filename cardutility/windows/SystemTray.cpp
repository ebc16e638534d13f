/*
 * Keeps one notification-area icon in step with the shell. CreateTrayIcon fills m_iconData, and
 * every later call edits that structure and sends it again. m_bIconHidden, m_bIconDeleted and
 * m_bAddPending record what the shell holds, so a restarted taskbar or a changed work area can add
 * the icon back as it was. Mouse and balloon events that reach this window as the callback message
 * go on to the notify target, or to the main window, as commands, a menu or posts. Windows hidden
 * to the tray all sit under one shared invisible parent.
 */
#include "SystemTray.h"

#include "ShellNotifyIcon.h"
#include "TooltipMarkup.h"
#include "WindowsVersion.h"

#include <cstring>

namespace {

// The shell sends this registered message to top-level windows whenever the taskbar is created
// again.
const UINT WM_TASKBAR_CREATED = RegisterWindowMessageA("TaskbarCreated");

constexpr UINT kBalloonShown = NIN_BALLOONSHOW;        // 1026
constexpr UINT kBalloonTimedOut = NIN_BALLOONTIMEOUT;  // 1028
constexpr UINT kBalloonClicked = NIN_BALLOONUSERCLICK; // 1029
constexpr UINT kRichTipAutoPopMs = 15000;

// The one invisible parent of every window HideToTray parks; it is created on first use.
CWnd s_hiddenParent;

// Cuts the text to capacity-1 characters and always terminates it, so capacity must be at least 1;
// a null source copies as empty.
void CopyCut(char* destination, size_t capacity, const char* source) {
    std::strncpy(destination, source ? source : "", capacity - 1);
    destination[capacity - 1] = '\0';
}

}  // namespace

CSystemTray::CSystemTray() {
    // Read once; every balloon and hide call then branches on it between shell features and the
    // rich tooltip.
    m_bShellBalloons = HasShellBalloons(ReadWindowsVersion());
}

CSystemTray::~CSystemTray() {
    DeleteTrayIcon();
    DestroyWindow();
}

BOOL CSystemTray::CreateTrayIcon(CWnd* parent, UINT callbackMessage, const std::string& tip,
                                 HICON icon, UINT id, BOOL hidden, const char* balloonText,
                                 const char* balloonTitle, DWORD balloonIconFlags,
                                 UINT balloonTimeoutSeconds) {
    // The low byte of GetVersion is the major version; below 4 there is no notification area, and
    // the calls that check m_bTrayUsable do nothing.
    m_bTrayUsable = LOBYTE(LOWORD(GetVersion())) >= 4;
    if (!m_bTrayUsable) return FALSE;
    // This window receives the icon's messages when no parent window is given, and it owns the
    // rich tooltip.
    if (!m_hWnd) CreateEx(0, nullptr, "", WS_POPUP, RECT{0, 0, 0, 0}, nullptr, 0);

    m_iconData = {};
    m_iconData.cbSize = NOTIFYICONDATAA_V2_SIZE;
    m_iconData.hWnd = parent && parent->m_hWnd ? parent->m_hWnd : m_hWnd;
    m_iconData.uID = id;
    m_iconData.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    m_iconData.uCallbackMessage = callbackMessage;
    m_iconData.hIcon = icon;
    CopyCut(m_iconData.szTip, sizeof m_iconData.szTip, tip.c_str());

    // A balloon can ride on the add only where the shell has balloons. In every other case the
    // rich tooltip is created instead, and ShowTrayBalloon uses it only where the shell has no
    // balloons.
    const bool balloonWithAdd = m_bShellBalloons && balloonText;
    if (balloonWithAdd) {
        m_iconData.uFlags |= NIF_INFO;
        CopyCut(m_iconData.szInfo, sizeof m_iconData.szInfo, balloonText);
        CopyCut(m_iconData.szInfoTitle, sizeof m_iconData.szInfoTitle, balloonTitle);
        m_iconData.uTimeout = balloonTimeoutSeconds * 1000;
        m_iconData.dwInfoFlags = balloonIconFlags;
    } else if (m_richTip.Create(m_hWnd)) {
        m_richTip.SetAutoPopTime(kRichTipAutoPopMs);
    }

    m_bIconHidden = hidden != FALSE;
    // Where the shell can hide icons, a hidden icon is added with only the hidden-state flag;
    // without that support a hidden icon is not added at all.
    if (m_bShellBalloons && hidden) {
        m_iconData.uFlags = NIF_STATE;
        m_iconData.dwState = m_iconData.dwStateMask = NIS_HIDDEN;
    }
    // Kept so that ReAddIcon can repeat this exact add after it fails.
    m_addFlags = m_iconData.uFlags;

    BOOL result = TRUE;
    if (!hidden || m_bShellBalloons) {
        result = CallShellNotifyIcon(NIM_ADD, &m_iconData);
        // A failed add counts the icon as deleted and hidden, with the add pending for the next
        // taskbar restart or work-area change; when nothing is added, the flags stay as they were.
        m_bIconDeleted = m_bIconHidden = m_bAddPending = !result;
    }
    if (balloonWithAdd) m_iconData.szInfo[0] = '\0';
    return result;
}

BOOL CSystemTray::SetNotifyTarget(CWnd* target) {
    m_pNotifyTarget = target;
    return TRUE;
}

BOOL CSystemTray::SetDefaultMenuCommand(UINT item, BOOL byPosition) {
    // The new choice is stored even when the menu cannot load and FALSE is returned. The menu
    // loaded here is a local copy, so PrepareTrayMenu sets the default again on each menu that
    // pops up.
    if (item == m_defaultMenuCommand && byPosition == m_bDefaultByPosition) return TRUE;
    m_defaultMenuCommand = item;
    m_bDefaultByPosition = byPosition;
    CMenu menu;
    if (!menu.LoadMenu(m_iconData.uID)) return FALSE;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return FALSE;
    popup->SetDefaultItem(item, byPosition);
    return TRUE;
}

BOOL CSystemTray::Modify(UINT flags) {
    m_iconData.uFlags = flags;
    if (m_bIconHidden) return TRUE;  // kept for when the icon shows again
    return CallShellNotifyIcon(NIM_MODIFY, &m_iconData);
}

BOOL CSystemTray::SetTipText(const std::string& tip) {
    if (!m_bTrayUsable) return FALSE;
    CopyCut(m_iconData.szTip, sizeof m_iconData.szTip, tip.c_str());
    return Modify(NIF_TIP);
}

BOOL CSystemTray::ChangeIcon(HICON icon) {
    if (!m_bTrayUsable) return FALSE;
    m_iconData.hIcon = icon;
    return Modify(NIF_ICON);
}

BOOL CSystemTray::HideTrayIcon() {
    if (!m_bTrayUsable || m_bIconDeleted || m_bIconHidden) return TRUE;
    HideTrayBalloon();
    // Without hidden-state support, hiding means deleting the icon.
    if (!m_bShellBalloons) return DeleteTrayIcon();
    m_iconData.uFlags = NIF_STATE;
    m_iconData.dwState = m_iconData.dwStateMask = NIS_HIDDEN;
    // A refused modify leaves the icon counted as visible, so a later call tries again.
    m_bIconHidden = CallShellNotifyIcon(NIM_MODIFY, &m_iconData) != FALSE;
    return m_bIconHidden;
}

BOOL CSystemTray::DeleteTrayIcon() {
    // A deliberate delete cancels any pending add, so ReAddIcon will not bring the icon back.
    m_bAddPending = false;
    if (m_bTrayUsable && !m_bIconDeleted) {
        m_iconData.uFlags = 0;
        if (CallShellNotifyIcon(NIM_DELETE, &m_iconData)) m_bIconHidden = m_bIconDeleted = true;
    }
    return m_bIconDeleted;
}

BOOL CSystemTray::ShowTrayBalloon(const std::string& text, const std::string& title,
                                  DWORD iconFlags, UINT timeoutSeconds) {
    // The icon's owner has hidden or deleted it, so no balloon of either kind is shown.
    if (IsHiddenOnPurpose()) return FALSE;
    if (!m_bShellBalloons) {
        // The rich tooltip stands in for the balloon, 40 pixels above the bottom-right corner of
        // the primary screen, converted to this window's client coordinates.
        POINT point{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) - 40};
        ScreenToClient(m_hWnd, &point);
        // Network names come from anyone in radio range: they must not become markup.
        m_richTip.ShowAt(point, "<b>" + pptooltip::EscapeMarkup(title) + "</b><br=2>" +
                                    pptooltip::EscapeMarkup(text));
        return TRUE;
    }
    // Only NIF_INFO is sent, so the tip and icon the shell holds stay as they are.
    m_iconData.uFlags = NIF_INFO;
    CopyCut(m_iconData.szInfo, sizeof m_iconData.szInfo, text.c_str());
    CopyCut(m_iconData.szInfoTitle, sizeof m_iconData.szInfoTitle, title.c_str());
    m_iconData.dwInfoFlags = iconFlags;
    m_iconData.uTimeout = timeoutSeconds * 1000;
    BOOL result = CallShellNotifyIcon(NIM_MODIFY, &m_iconData);
    m_iconData.szInfo[0] = '\0';
    return result;
}

void CSystemTray::HideTrayBalloon() {
    if (!m_bShellBalloons) m_richTip.Hide();
}

CWnd* CSystemTray::NotifyTarget() const {
    return m_pNotifyTarget ? m_pNotifyTarget : AfxGetMainWnd();
}

CMenu* CSystemTray::PrepareTrayMenu(CMenu& menu) {
    if (!menu.LoadMenu(m_iconData.uID)) return nullptr;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return nullptr;
    popup->SetDefaultItem(m_defaultMenuCommand, m_bDefaultByPosition);
    CustomizeTrayMenu(*popup);
    return popup;
}

LRESULT CSystemTray::OnTrayMessage(WPARAM id, LPARAM event) {
    // A message for another icon id, or for an icon hidden on purpose, is ignored with 0.
    if (id != m_iconData.uID || IsHiddenOnPurpose()) return 0;
    CWnd* target = NotifyTarget();
    if (!target || !target->m_hWnd) return 0;
    const UINT what = static_cast<UINT>(event);
    if (what == WM_RBUTTONUP) {
        CMenu menu;
        CMenu* popup = PrepareTrayMenu(menu);
        if (!popup) return 0;
        POINT cursor{};
        GetCursorPos(&cursor);
        target->SetForegroundWindow();
        popup->TrackPopupMenu(TPM_LEFTALIGN, cursor.x, cursor.y, target->m_hWnd);
        target->PostMessage(WM_NULL);  // lets the menu close when the user clicks elsewhere
        return 1;
    }
    if (what == WM_LBUTTONDBLCLK) {
        target->SetForegroundWindow();
        // A default given by position becomes the id of that item in a freshly loaded menu. With
        // the initial values (position 0), a double click posts the first item's command.
        UINT command = m_defaultMenuCommand;
        if (m_bDefaultByPosition) {
            CMenu menu;
            if (!menu.LoadMenu(m_iconData.uID) || !menu.GetSubMenu(0)) return 0;
            command = menu.GetSubMenu(0)->GetMenuItemID(static_cast<int>(m_defaultMenuCommand));
        }
        target->PostMessage(WM_COMMAND, command, 0);
    }
    // Balloon events go back to the target as the callback message, with the icon id and the
    // event.
    if (what == kBalloonShown || what == kBalloonTimedOut || what == kBalloonClicked) {
        target->PostMessage(m_iconData.uCallbackMessage, id, event);
    }
    return 1;
}

BOOL CSystemTray::OnTooltipClick() {
    if (IsHiddenOnPurpose()) return TRUE;
    if (CWnd* target = NotifyTarget(); target && target->m_hWnd)
        target->PostMessage(m_iconData.uCallbackMessage, 0, kBalloonClicked);
    return TRUE;
}

LRESULT CSystemTray::OnTooltipClickMessage(WPARAM, LPARAM) {
    return OnTooltipClick();
}

// Windows broadcasts power events to top-level windows only: a target hidden in the
// tray (a child of the hidden parent) hears them through this window, which always is one.
LRESULT CSystemTray::OnPowerBroadcast(WPARAM event, LPARAM data) {
    CWnd* target = NotifyTarget();
    // A target whose parent is the desktop is top-level and already gets the broadcast itself, so
    // only a parked target is forwarded to; every other case answers TRUE.
    if (!target || !target->m_hWnd || ::GetAncestor(target->m_hWnd, GA_PARENT) == ::GetDesktopWindow())
        return TRUE;
    return target->SendMessage(WM_POWERBROADCAST, event, data);
}

LRESULT CSystemTray::OnSettingChange(WPARAM flags, LPARAM) {
    Default();
    // After the default handling, a work-area change retries an add that failed.
    if (flags == SPI_SETWORKAREA && m_bAddPending) ReAddIcon();
    return 0;
}

LRESULT CSystemTray::OnTaskbarRestart(WPARAM, LPARAM) {
    // A new taskbar knows no icons: every icon we still have (hidden ones too, so
    // their sheet stays reachable) and one whose add failed goes back in.
    ReAddIcon();
    return 0;
}

void CSystemTray::ReAddIcon() {
    // An icon deleted on purpose stays gone. A deleted icon with a pending add, and every live
    // icon, go back in.
    if (!m_bTrayUsable || (m_bIconDeleted && !m_bAddPending)) return;
    NOTIFYICONDATAA data = m_iconData;
    data.szInfo[0] = '\0';
    if (m_bIconDeleted) {
        // A failed add is repeated with its original flags, minus the balloon. A live icon is
        // added again with message, icon and tip, and it keeps its hidden state.
        data.uFlags = m_addFlags & ~static_cast<UINT>(NIF_INFO);
    } else {
        data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
        if (m_bIconHidden) {
            data.uFlags |= NIF_STATE;
            data.dwState = data.dwStateMask = NIS_HIDDEN;
        }
    }
    const bool added = CallShellNotifyIcon(NIM_ADD, &data) != FALSE;
    // Only a pending add changes the flags: success clears deleted and pending, and the icon
    // counts as hidden only if it was added with the hidden state.
    if (m_bIconDeleted) {
        m_bIconDeleted = m_bAddPending = !added;
        m_bIconHidden = !added || (data.uFlags & NIF_STATE);
    }
}

LRESULT CSystemTray::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The callback message is chosen at run time, so it is caught here rather than in the message
    // map; 0 means no icon has been created yet.
    if (m_iconData.uCallbackMessage && message == m_iconData.uCallbackMessage)
        return OnTrayMessage(wParam, lParam);
    return CWnd::WindowProc(message, wParam, lParam);
}

void CSystemTray::HideToTray(CWnd* window) {
    if (!window || !window->m_hWnd) return;
    if (!s_hiddenParent.m_hWnd) {
        s_hiddenParent.CreateEx(0, nullptr, "", WS_POPUP,
                                RECT{CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT},
                                nullptr, 0);
    }
    // If the hidden parent could not be made, the window is only made invisible.
    if (s_hiddenParent.m_hWnd) ::SetParent(window->m_hWnd, s_hiddenParent.m_hWnd);
    window->ModifyStyle(WS_VISIBLE, 0);
}

void CSystemTray::RestoreFromTray(CWnd* window) {
    if (!window || !window->m_hWnd) return;
    ::SetParent(window->m_hWnd, nullptr);
    window->ModifyStyle(0, WS_VISIBLE);
    ::RedrawWindow(window->m_hWnd, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    if (s_hiddenParent.m_hWnd) ::SetActiveWindow(s_hiddenParent.m_hWnd);
    ::SetActiveWindow(window->m_hWnd);
    window->SetForegroundWindow();
}

const zwf::MessageMap& CSystemTray::Handlers() {
    static const zwf::MessageMap map = zwf::MessageMap::Derived<CSystemTray, CWnd>({
        zwf::OnMessage(WM_SETTINGCHANGE, &CSystemTray::OnSettingChange),
        zwf::OnRegisteredMessage(WM_TASKBAR_CREATED, &CSystemTray::OnTaskbarRestart),
        zwf::OnMessage(WM_TRAY_TOOLTIP_CLICK, &CSystemTray::OnTooltipClickMessage),
        zwf::OnMessage(WM_POWERBROADCAST, &CSystemTray::OnPowerBroadcast),
    });
    return map;
}
