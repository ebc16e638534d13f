// The Link Status page of the main property sheet: the current values of the link,
// read one by one from the adapter's driver, and read again every second while the
// page is active (also while the sheet is hidden in the tray). It writes nothing.
#pragma once

#include <Framework.h>

#include <string>

#include "AdapterBinding.h"

constexpr UINT_PTR LINK_STATUS_TIMER = 669;

class CNolvaroLinkStatusPropertyPage : public CPropertyPage {
public:
    CNolvaroLinkStatusPropertyPage();

    // The sheet's adapter and driver interface (both null without adapter); not owned.
    void SetAdapter(CWrapNetAdapter* adapter, CWrapDriverInterface* driver) {
        m_adapter = adapter;
        m_driver = driver;
    }
    // Reads every value from the driver and shows it. A failed query leaves its value
    // empty; an exception of the library empties all of them.
    void RefreshLinkStatus();

    // Reads at activation and starts the one-second timer; always TRUE.
    BOOL OnSetActive() override;
    // Stops the timer, then the framework's deactivation, whose answer it returns.
    BOOL OnKillActive() override;

    static const zwf::MessageMap& Handlers();

protected:
    const zwf::MessageMap& GetMessageMap() const override { return Handlers(); }
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    void ClearValues();
    void ReadLinkValues();
    void OnTimer(UINT_PTR id);
    LRESULT OnAdapterChanged(WPARAM, LPARAM);
    LRESULT OnSessionMessage(WPARAM, LPARAM);

    CProgressCtrl m_signalBar;
    std::string m_stateText;
    std::string m_networkTypeText;
    std::string m_ssidText;
    std::string m_bssidText;
    std::string m_frequencyText;
    std::string m_authenticationModeText;
    std::string m_wepStatusText;
    std::string m_rssiText;
    std::string m_noiseText;
    std::string m_snrText;
    std::string m_macAddressText;
    std::string m_ipAddressText;
    std::string m_packetsSentText;
    std::string m_packetsReceivedText;
    std::string m_linkSpeedText;
    std::string m_supportedRatesText;
    std::string m_bssidLabelText;  // AP or ad-hoc address, from the last network type read
    const UINT refreshPeriod = 1000;
    UINT_PTR timerId = 0;
    CWrapNetAdapter* m_adapter = nullptr;
    CWrapDriverInterface* m_driver = nullptr;
};
