// One icon in the taskbar's notification area: adds, changes, hides and deletes it,
// turns its mouse messages into commands for a target window, pops up the tray menu,
// shows balloons (in a rich tooltip where the shell has none), and hides windows
// into the tray and brings them back.
#pragma once

#include <Framework.h>
#include <shellapi.h>

#include <string>

#include "PPTooltip.h"

#define WM_TRAY_TOOLTIP_CLICK PPTOOLTIP_CLICK_MESSAGE

class CSystemTray : public CWnd {
public:
    CSystemTray();
    ~CSystemTray() override;

    // Balloon text and title may be null. FALSE when the shell has no notification icons.
    BOOL CreateTrayIcon(CWnd* parent, UINT callbackMessage, const std::string& tip, HICON icon,
                        UINT id, BOOL hidden, const char* balloonText, const char* balloonTitle,
                        DWORD balloonIconFlags, UINT balloonTimeoutSeconds);
    BOOL SetNotifyTarget(CWnd* target);
    BOOL SetDefaultMenuCommand(UINT item, BOOL byPosition);
    BOOL SetTipText(const std::string& tip);
    BOOL ChangeIcon(HICON icon);
    BOOL HideTrayIcon();
    BOOL DeleteTrayIcon();
    BOOL ShowTrayBalloon(const std::string& text, const std::string& title, DWORD iconFlags,
                         UINT timeoutSeconds);
    void HideTrayBalloon();

    // Hiding re-parents the window to a hidden window and clears its visible style;
    // neither animates.
    static void HideToTray(CWnd* window);
    static void RestoreFromTray(CWnd* window);

    // The tray menu as it pops up: the icon id's menu resource, its first popup with the
    // default item set and CustomizeTrayMenu applied. Null when the menu cannot be loaded.
    CMenu* PrepareTrayMenu(CMenu& menu);

    bool IsIconHidden() const { return m_bIconHidden; }
    bool IsIconDeleted() const { return m_bIconDeleted; }
    const CPPToolTip& RichTip() const { return m_richTip; }

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    virtual LRESULT OnTrayMessage(WPARAM id, LPARAM event);
    virtual BOOL OnTooltipClick();
    virtual void CustomizeTrayMenu(CMenu&) {}

    bool m_bShellBalloons = false;

private:
    CWnd* NotifyTarget() const;
    // Hidden or deleted by its owner, whose window is on its way out: it shows no
    // balloon and answers no click. An icon whose add failed still shows balloons.
    bool IsHiddenOnPurpose() const { return m_bIconHidden && !m_bAddPending; }
    LRESULT OnSettingChange(WPARAM flags, LPARAM section);
    LRESULT OnTaskbarRestart(WPARAM, LPARAM);
    LRESULT OnTooltipClickMessage(WPARAM, LPARAM);
    LRESULT OnPowerBroadcast(WPARAM event, LPARAM data);
    void ReAddIcon();
    BOOL Modify(UINT flags);

    NOTIFYICONDATAA m_iconData{};
    bool m_bTrayUsable = false;
    bool m_bIconHidden = true;
    bool m_bIconDeleted = true;
    bool m_bAddPending = false;
    CWnd* m_pNotifyTarget = nullptr;
    UINT m_defaultMenuCommand = 0;
    BOOL m_bDefaultByPosition = TRUE;
    UINT m_addFlags = 0;
    CPPToolTip m_richTip;
};
