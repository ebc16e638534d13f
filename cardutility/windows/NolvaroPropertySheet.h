// The card utility's window for one adapter (or for none): four pages, a tray icon,
// the vendor association object with its two callbacks, the scan-result table and
// the timers of the status poll, the networks-available balloon and the shutdown.
#pragma once

#include <Framework.h>

#include <atomic>
#include <string>

#include "AdapterBinding.h"
#include "BssidListCursor.h"
#include "NolvaroSystemTray.h"
#include "ScanResultTable.h"
#include "TrayStatus.h"
#include "pages/AboutPage.h"
#include "pages/DiagnosticsPage.h"
#include "pages/LinkStatusPage.h"
#include "pages/WirelessNetworksPage.h"

class CNolvaroPropertySheet : public CPropertySheet {
public:
    CNolvaroPropertySheet(UINT captionId, CWnd* parent, UINT selectPage);
    ~CNolvaroPropertySheet() override;

    // Both null to unbind. The adapter and driver interface stay the caller's.
    void BindAdapter(CWrapNetAdapter* adapter, CWrapDriverInterface* driver);
    bool IsAdapterPresent();
    bool IsConnected();
    // Ended by the shutdown chain, or never made a window: nothing left to wait for.
    bool IsClosed() const { return m_bClosed || !::IsWindow(m_hWnd); }
    bool HasOpenDialog() const { return m_wirelessNetworksPage.HasOpenDialog(); }
    // Those dialogs end as the close chain ends them; the sheet stays.
    void EndOpenDialogs() { m_wirelessNetworksPage.EndOpenDialogs(); }
    // The sheet, every window over it and its tray icon leave the screen; the objects stay.
    void TakeOffScreen();

    // Reads the link and brings the tray's tooltip and picture up to date.
    void UpdateTrayStatus();
    void RefreshScanResults();

    // The vendor library's callbacks; the context is the sheet.
    static void CALLBACK OnBssidListChange(void* context, LONG value);
    static void CALLBACK OnMediaStateChange(void* context, LONG state, LONG value, const char* ssid);

    CNolvaroDiagnosticsPropertyPage m_diagnosticsPage;
    CNolvaroLinkStatusPropertyPage m_linkStatusPage;
    CNolvaroWirelessNetworksPropertyPage m_wirelessNetworksPage;
    CNolvaroAboutPropertyPage m_aboutPage;
    AdapterBinding m_binding;
    CWrapServerMaintenance m_serviceMaintenance;
    CNolvaroSystemTray m_trayIcon;
    HICON m_hTrayIcon = nullptr;
    CWrapNetAdapter* m_lastAdapter = nullptr;
    int m_lastWzcRunning = 0;
    bool m_bStartHidden = false;
    bool m_bClosed = false;
    CScanResultTable m_scanResults;
    CBssidListCursor m_bssidCursor;
    std::string m_connectionName;

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    BOOL OnInitDialog() override;
    // OK, Cancel and Apply stay on this modeless sheet: OK and Cancel hide it.
    bool KeepsModalButtons() const override { return true; }

private:
    bool RegisterAdapterEvents(CWrapNetAdapter* adapter);
    void DeregisterAdapterEvents();
    void LayOutTabRow();
    void SelectTrayIcon(bool connected, int qualityStringId);
    void PostToPages(UINT message);
    void CheckAdapterChange();
    void CheckWzcChange();
    void ShowPage(CPropertyPage& page);
    void ShowBalloon(const std::string& text);

    void OnOK();
    void OnCancelCommand();
    void OnShowAbout() { ShowPage(m_aboutPage); }
    void OnShowDiagnostics() { ShowPage(m_diagnosticsPage); }
    void OnShowLinkStatus() { ShowPage(m_linkStatusPage); }
    void OnShowWirelessNetworks() { ShowPage(m_wirelessNetworksPage); }
    void OnHelpCommand();
    void OnDisableWzc();
    void OnEnableWzc();
    void OnExit();
    void OnTimer(UINT_PTR id);
    LRESULT OnClose(WPARAM, LPARAM);
    LRESULT OnTrayNotify(WPARAM, LPARAM event);
    LRESULT OnCloseDialogs(WPARAM, LPARAM);
    LRESULT OnBssidListChanged(WPARAM, LPARAM);
    LRESULT OnMediaStateChanged(WPARAM state, LPARAM ssid);
    LRESULT OnPowerBroadcast(WPARAM event, LPARAM);

    bool m_bBssidEventRegistered = false;
    bool m_bMediaEventRegistered = false;
    CImageList m_tabImages;
    std::string m_title;
    std::string m_tipFormat;
    std::string m_tipNoDevice;
    std::string m_qualityText[kQualityLevels];
    HICON m_qualityIcon[kQualityLevels] = {};
    std::string m_shownTip;
    // The name the media-state callback is sending right now; a message carrying any
    // other pointer did not come from this sheet's callback.
    std::atomic<const char*> m_callbackSsid{nullptr};
};
