/*
 * Trims the tray menu as it pops up: on systems with Zero Configuration and a bound adapter it
 * removes whichever Zero Config item does not apply, and otherwise it removes both items and their
 * separator.
 */
#include "NolvaroSystemTray.h"

#include <TarnuResourceIds.h>

#include "WindowsVersion.h"

namespace {
constexpr UINT kSeparatorAfterHelp = 2;
}

void CNolvaroSystemTray::CustomizeTrayMenu(CMenu& popup) {
    if (HasZeroConfiguration(ReadWindowsVersion()) && m_adapter) {
        int running = 0;
        // A failed query counts as not running, which leaves Enable in the menu.
        const bool managed = m_serviceMaintenance.IsWZCRunning(m_adapter, &running) == 0 && running == 1;
        popup.DeleteMenu(managed ? ID_TRAY_ENABLE_WZC : ID_TRAY_DISABLE_WZC, MF_BYCOMMAND);
        return;
    }
    popup.DeleteMenu(kSeparatorAfterHelp, MF_BYPOSITION);
    popup.DeleteMenu(ID_TRAY_DISABLE_WZC, MF_BYCOMMAND);
    popup.DeleteMenu(ID_TRAY_ENABLE_WZC, MF_BYCOMMAND);
}
