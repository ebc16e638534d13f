// The sheets' tray icon: keeps "Disable Windows Zero Config" or "Enable Windows
// Zero Config" in the menu as the service's state for the adapter says.
#pragma once

#include "SystemTray.h"
#include "TarnuApi.h"

class CNolvaroSystemTray : public CSystemTray {
public:
    void SetAdapter(CWrapNetAdapter* adapter) { m_adapter = adapter; }

protected:
    void CustomizeTrayMenu(CMenu& popup) override;

private:
    CWrapServerMaintenance m_serviceMaintenance;
    CWrapNetAdapter* m_adapter = nullptr;  // the sheet's, not owned
};
