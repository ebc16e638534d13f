/*
 * Shows the link's current values. OnSetActive and the adapter notifications call
 * RefreshLinkStatus and start a timer whose ticks refresh again until OnKillActive stops it. Each
 * refresh starts from ClearValues. ReadLinkValues then queries the driver value by value and fills
 * only the texts whose query succeeded. When the state reads as disconnected, it stops after the
 * state, SSID and MAC. UpdateData writes the texts to the controls at the end of every refresh,
 * and the page sends nothing to the driver.
 */
#include "LinkStatusPage.h"

#include <TarnuResourceIds.h>

#include <cstdint>
#include <cstdio>

#include "CardUtilityMessages.h"
#include "IpAddressLookup.h"
#include "RadioValues.h"
#include "ScanResult.h"
#include "TrayStatus.h"
#include "VendorText.h"

namespace {

// This is the top of the signal bar's range, which OnInitDialog sets.
constexpr int kSignalBarMax = 15;
// At this adapter state, ReadLinkValues stops after the state, SSID and MAC.
constexpr int kStateDisconnected = 5;

// A code with no case returns 0, which TextOfStringId turns into an empty text instead of a wrong
// word.
int AuthenticationModeStringId(int mode) {
    switch (mode) {
    case 0: return IDS_AUTH_OPEN;
    case 1: return IDS_AUTH_SHARED;
    case 2: return IDS_AUTH_DISABLED;
    case 3: return IDS_AUTH_WPA;
    case 4: return IDS_AUTH_WPA_PSK;
    case 5: return IDS_AUTH_WPA_NONE;
    default: return 0;
    }
}

int WepStatusStringId(int status) {
    switch (status) {
    case 0: return IDS_WEP_STATUS_WEP;
    case 1: return IDS_WEP_STATUS_DISABLED;
    case 2: return IDS_WEP_STATUS_WEP_NO_KEYS;
    case 4: return IDS_WEP_STATUS_TKIP;
    case 5: return IDS_WEP_STATUS_TKIP_NO_KEYS;
    case 6: return IDS_WEP_STATUS_AES;
    case 7: return IDS_WEP_STATUS_AES_NO_KEYS;
    default: return 0;  // 3 has no word either
    }
}

// An id of 0 gives an empty string rather than loading resource 0.
std::string TextOfStringId(int id) { return id ? zwf::LoadString(static_cast<UINT>(id)) : std::string(); }

template <class... Values>
std::string Format(const char* format, Values... values) {
    // Every formatted value here is short; snprintf cuts anything longer than 63 characters and
    // still ends the text with a terminator.
    char text[64];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

}  // namespace

CNolvaroLinkStatusPropertyPage::CNolvaroLinkStatusPropertyPage() : CPropertyPage(IDD_LINK_STATUS) {}

void CNolvaroLinkStatusPropertyPage::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_LINK_SIGNAL_BAR, m_signalBar);
    DDX_Text(dx, IDC_LINK_STATUS, m_stateText);
    DDX_Text(dx, IDC_LINK_TYPE, m_networkTypeText);
    DDX_Text(dx, IDC_LINK_SSID, m_ssidText);
    DDX_Text(dx, IDC_LINK_BSSID, m_bssidText);
    DDX_Text(dx, IDC_LINK_FREQUENCY, m_frequencyText);
    DDX_Text(dx, IDC_LINK_AUTH_MODE, m_authenticationModeText);
    DDX_Text(dx, IDC_LINK_ENCRYPTION, m_wepStatusText);
    DDX_Text(dx, IDC_LINK_SIGNAL, m_rssiText);
    DDX_Text(dx, IDC_LINK_NOISE, m_noiseText);
    DDX_Text(dx, IDC_LINK_SNR, m_snrText);
    DDX_Text(dx, IDC_LINK_CLIENT_MAC, m_macAddressText);
    DDX_Text(dx, IDC_LINK_CLIENT_IP, m_ipAddressText);
    DDX_Text(dx, IDC_LINK_PACKETS_TX, m_packetsSentText);
    DDX_Text(dx, IDC_LINK_PACKETS_RX, m_packetsReceivedText);
    DDX_Text(dx, IDC_LINK_RATE, m_linkSpeedText);
    DDX_Text(dx, IDC_LINK_RATES, m_supportedRatesText);
    DDX_Text(dx, IDC_LINK_BSSID_LABEL, m_bssidLabelText);
}

BOOL CNolvaroLinkStatusPropertyPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_signalBar.SetRange(0, kSignalBarMax);
    return TRUE;
}

BOOL CNolvaroLinkStatusPropertyPage::OnSetActive() {
    RefreshLinkStatus();
    // Calling SetTimer again with the same id replaces the running timer, so repeated activations
    // keep a single timer.
    timerId = SetTimer(LINK_STATUS_TIMER, refreshPeriod);
    return TRUE;
}

BOOL CNolvaroLinkStatusPropertyPage::OnKillActive() {
    KillTimer(timerId);
    return CPropertyPage::OnKillActive();
}

void CNolvaroLinkStatusPropertyPage::OnTimer(UINT_PTR id) {
    // Only this page's timer refreshes; any other timer id goes to the default handling.
    if (id == timerId)
        RefreshLinkStatus();
    else
        Default();
}

// The sheet posts these to every page that has a window, so the timer may start
// here while another page is active; it then runs until this page is next left.
LRESULT CNolvaroLinkStatusPropertyPage::OnAdapterChanged(WPARAM, LPARAM) {
    OnSetActive();
    return 0;
}

LRESULT CNolvaroLinkStatusPropertyPage::OnSessionMessage(WPARAM, LPARAM) {
    // Both session messages are answered with 0 and change nothing on the page.
    return 0;
}

// Everything but the label beside the BSSID, which keeps the last network type read.
void CNolvaroLinkStatusPropertyPage::ClearValues() {
    for (std::string* text :
         {&m_bssidText, &m_frequencyText, &m_ipAddressText, &m_macAddressText, &m_noiseText, &m_rssiText,
          &m_snrText, &m_ssidText, &m_networkTypeText, &m_wepStatusText, &m_linkSpeedText,
          &m_packetsReceivedText, &m_packetsSentText, &m_supportedRatesText, &m_authenticationModeText}) {
        text->clear();
    }
    // This is the default state text; ReadLinkValues replaces it only when the state query
    // succeeds and the state has a string.
    m_stateText = zwf::LoadString(IDS_STATE_CARD_NOT_PRESENT);
    m_signalBar.SetPos(0);
}

void CNolvaroLinkStatusPropertyPage::RefreshLinkStatus() {
    ClearValues();
    if (!m_adapter || !m_driver) {
        m_stateText = zwf::LoadString(IDS_DEVICE_NOT_CONNECTED);
    } else {
        try {
            ReadLinkValues();
        } catch (const TarnuApiException&) {
            // ReadLinkValues may have set some texts before it threw, so everything is emptied
            // again before the error state is shown.
            ClearValues();
            m_stateText = zwf::LoadString(IDS_DEVICE_NOT_CONNECTED);
        }
    }
    UpdateData(FALSE);
}

void CNolvaroLinkStatusPropertyPage::ReadLinkValues() {
    CWrapDriverInterface& driver = *m_driver;
    int state = kStateDisconnected;  // a failed state query counts as disconnected
    if (driver.GetAdapterState(&state) == 0) {
        // A state without a string id keeps the "card not present" text that ClearValues set.
        if (const int id = AdapterStateStringId(state)) m_stateText = zwf::LoadString(static_cast<UINT>(id));
    }

    char ssid[kVendorTextSize] = {};
    if (driver.GetDot11SSID(ssid, sizeof ssid) == 0) m_ssidText = TextFromBuffer(ssid, sizeof ssid);

    unsigned char mac[kMacAddressLength] = {};
    const bool macRead = driver.GetDot3CurrentAddress(mac, sizeof mac) == 0;
    if (macRead) m_macAddressText = FormatMacAddress(mac);

    // A failed state query also ends here, because state keeps its starting value; BSSID, rates,
    // counters and IP stay empty.
    if (state == kStateDisconnected) return;

    unsigned char bssid[kBssidLength] = {};
    if (driver.GetDot11BSSID(bssid, sizeof bssid) == 0) m_bssidText = FormatMacAddress(bssid);

    DWORD frequencyKhz = 0;
    if (driver.GetCurrentFreq(&frequencyKhz) == 0) {
        // For example, 2437000 is shown as "2.437 GHz" followed by the channel that
        // ChannelFromFrequency gives.
        m_frequencyText = Format("%.3f GHz (%d)", static_cast<double>(frequencyKhz) * 0.000001,
                                 ChannelFromFrequency(frequencyKhz));
    }

    int mode = 0;
    if (driver.GetDot11InfrastructureMode(&mode) == 0) {
        // Any other mode leaves the network type empty and keeps the previous label, because
        // ClearValues does not touch the label.
        if (mode == PORT_TYPE_ADHOC) {
            m_bssidLabelText = zwf::LoadString(IDS_LABEL_AD_HOC_ADDRESS);
            m_networkTypeText = zwf::LoadString(IDS_TYPE_AD_HOC);
        } else if (mode == PORT_TYPE_INFRASTRUCTURE) {
            m_bssidLabelText = zwf::LoadString(IDS_LABEL_AP_MAC_ADDRESS);
            m_networkTypeText = zwf::LoadString(IDS_TYPE_INFRASTRUCTURE);
        }
    }

    int authenticationMode = 0;
    if (driver.GetDot11AuthenticationMode(&authenticationMode) == 0)
        m_authenticationModeText = TextOfStringId(AuthenticationModeStringId(authenticationMode));

    int wepStatus = 0;
    // Status 3 and unknown codes show as an empty text.
    if (driver.GetDot11WEPStatus(&wepStatus) == 0) m_wepStatusText = TextOfStringId(WepStatusStringId(wepStatus));

    int strength = 0;
    if (driver.GetLinkSignalStrength(&strength) == 0) m_signalBar.SetPos(strength);  // the bar keeps it in 0-15

    int rssi = 0;
    const bool rssiRead = driver.GetDot11RSSI(&rssi) == 0;
    if (rssiRead) m_rssiText = Format("%d", rssi);

    int noise = 0;
    if (driver.GetDot11NoiseLevel(&noise) == 0) {
        m_noiseText = Format("%d", noise);
        // In 64 bits: the driver's two values may lie anywhere in their range.
        if (rssiRead) m_snrText = Format("%lld", static_cast<long long>(rssi) - noise);
    }

    unsigned char rates[kSupportedRatesLength] = {};
    if (driver.GetDot11SupportedRates(rates, sizeof rates) == 0) m_supportedRatesText = FormatSupportedRates(rates);

    DWORD speed = 0;
    // For example, a reading of 540000 is shown as "54.0 Mbps".
    if (driver.GetGenLinkSpeed(&speed) == 0) m_linkSpeedText = Format("%.1f Mbps", static_cast<double>(speed) * 0.0001);

    // Counters are unsigned: a busy link passes 2^31 frames.
    DWORD received = 0;
    if (driver.GetGenRxOK(&received) == 0) m_packetsReceivedText = Format("%u", static_cast<unsigned>(received));
    DWORD sent = 0;
    if (driver.GetGenTxOK(&sent) == 0) m_packetsSentText = Format("%u", static_cast<unsigned>(sent));

    // The IP lookup needs the MAC, so it runs only after a successful MAC read; the mask and the
    // broadcast flag are dropped.
    if (macRead) {
        std::string mask;
        int dhcpBroadcast = 0;
        GetAdapterIpAddress(mac, m_ipAddressText, mask, dhcpBroadcast);
    }
}

const zwf::MessageMap& CNolvaroLinkStatusPropertyPage::Handlers() {
    using P = CNolvaroLinkStatusPropertyPage;
    static const zwf::MessageMap map = zwf::MessageMap::Derived<P, CPropertyPage>({
        zwf::OnTimer(&P::OnTimer),
        zwf::OnMessage(WM_APP_ADAPTER_CHANGED, &P::OnAdapterChanged),
        zwf::OnMessage(WM_APP_WZC_STATE_CHANGED, &P::OnAdapterChanged),
        zwf::OnMessage(WM_APP_SESSION_INACTIVE, &P::OnSessionMessage),
        zwf::OnMessage(WM_APP_SESSION_ACTIVE, &P::OnSessionMessage),
    });
    return map;
}
