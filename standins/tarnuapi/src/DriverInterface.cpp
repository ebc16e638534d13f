// CWrapDriverInterface: the driver's values of one adapter and its link.
#include "Internal.h"

// adapterId is empty until Attach succeeds. Getters look the id up again on every call instead of
// keeping the adapter, so each answer reflects the world as of that call.
struct CWrapDriverInterface::Impl {
    std::string adapterId;
};

namespace {

// Adapter values answer while the adapter is present; link values only with a link.
template <class Read>
TARNU_STATUS AdapterValue(const std::string& adapterId, Read read) {
    // This is called inside a RunCall body, so the lookup happens under the runtime lock, after
    // that call's change check.
    const WorldAdapter* adapter = Runtime::Get().world().FindAdapter(adapterId);
    if (!adapter) return TARNU_E_NOT_ATTACHED;
    return read(*adapter);
}

template <class Read>
TARNU_STATUS LinkValue(const std::string& adapterId, Read read) {
    // Presence is checked before the link, so an absent adapter reports TARNU_E_NOT_ATTACHED
    // rather than TARNU_E_NOT_CONNECTED. A present adapter with no link gives
    // TARNU_E_NOT_CONNECTED.
    if (!Runtime::Get().AdapterPresent(adapterId)) return TARNU_E_NOT_ATTACHED;
    const Link* link = Runtime::Get().FindLink(adapterId);
    if (!link) return TARNU_E_NOT_CONNECTED;
    return read(*link);
}

// Masks the top bit off each rate byte with 0x7F before comparing. For example, {0x82, 0x96, 0x6C}
// give 2, 22 and 108, so the result is 108. An empty list gives 0.
int32_t HighestRate(const Bytes& rates) {
    int32_t highest = 0;
    for (uint8_t rate : rates) highest = std::max<int32_t>(highest, rate & 0x7F);
    return highest;
}

}  // namespace

CWrapDriverInterface::CWrapDriverInterface() : m_impl(new Impl) {}
CWrapDriverInterface::~CWrapDriverInterface() {
    // Journals under the runtime lock before the Impl is freed.
    JournalDeletion("CWrapDriverInterface::~CWrapDriverInterface");
    delete m_impl;
}

TARNU_STATUS CWrapDriverInterface::Attach(CWrapNetAdapter* adapter) {
    return RunCall("CWrapDriverInterface::Attach", FormatArguments(adapter), [&]() -> TARNU_STATUS {
        // PresentAdapterId returns empty for a null adapter, an unbound one or one no longer
        // present. In that case adapterId keeps its earlier value, so a failed Attach leaves a
        // previous attachment in place.
        std::string id = PresentAdapterId(adapter);
        if (id.empty()) return TARNU_E_NOT_ATTACHED;
        m_impl->adapterId = id;
        return S_OK;
    });
}

TARNU_STATUS CWrapDriverInterface::GetAdapterState(int* state) {
    return RunCall("CWrapDriverInterface::GetAdapterState", FormatArguments(state), [&] {
        return AdapterValue(m_impl->adapterId, [&](const WorldAdapter& adapter) {
            // A forced state set in the world takes precedence over the state derived from the
            // link.
            if (adapter.forcedState) return Put(state, *adapter.forcedState);
            // Without a forced state, the adapter reports 1 while it has a link and 5 while it has
            // none.
            return Put(state, Runtime::Get().FindLink(adapter.id) ? 1 : 5);
        });
    });
}

TARNU_STATUS CWrapDriverInterface::GetGenMediaConnectStatus(int* status) {
    return RunCall("CWrapDriverInterface::GetGenMediaConnectStatus", FormatArguments(status), [&] {
        return AdapterValue(m_impl->adapterId, [&](const WorldAdapter& adapter) {
            // The media status follows only whether a link exists, even when a forced adapter
            // state says otherwise.
            return Put(status, Runtime::Get().FindLink(adapter.id) ? TARNU_MEDIA_CONNECTED : TARNU_MEDIA_DISCONNECTED);
        });
    });
}

TARNU_STATUS CWrapDriverInterface::GetDot11SSID(char* buffer, DWORD capacity) {
    return RunCall("CWrapDriverInterface::GetDot11SSID", FormatArguments(buffer, capacity), [&] {
        return LinkValue(m_impl->adapterId, [&](const Link& link) {
            // The SSID is cut to TARNU_MAX_SSID characters first. CopyText then cuts it further to
            // capacity - 1 and always writes the terminator.
            return CopyText(link.network.ssid.substr(0, TARNU_MAX_SSID), buffer, capacity);
        });
    });
}

TARNU_STATUS CWrapDriverInterface::GetDot3CurrentAddress(BYTE* buffer, DWORD capacity) {
    return RunCall("CWrapDriverInterface::GetDot3CurrentAddress", FormatArguments(buffer, capacity), [&] {
        return AdapterValue(m_impl->adapterId, [&](const WorldAdapter& adapter) {
            // Copies exactly adapter.mac.size() bytes. A buffer smaller than that is refused
            // rather than truncated.
            return CopyBytes(adapter.mac.data(), adapter.mac.size(), buffer, capacity);
        });
    });
}

TARNU_STATUS CWrapDriverInterface::GetDot11BSSID(BYTE* buffer, DWORD capacity) {
    return RunCall("CWrapDriverInterface::GetDot11BSSID", FormatArguments(buffer, capacity), [&] {
        return LinkValue(m_impl->adapterId, [&](const Link& link) {
            return CopyBytes(link.network.bssid.data(), link.network.bssid.size(), buffer, capacity);
        });
    });
}

TARNU_STATUS CWrapDriverInterface::GetCurrentFreq(DWORD* frequencyKhz) {
    return RunCall("CWrapDriverInterface::GetCurrentFreq", FormatArguments(frequencyKhz), [&] {
        return LinkValue(m_impl->adapterId, [&](const Link& link) { return Put(frequencyKhz, link.network.frequencyKhz); });
    });
}

TARNU_STATUS CWrapDriverInterface::GetDot11InfrastructureMode(int* mode) {
    return RunCall("CWrapDriverInterface::GetDot11InfrastructureMode", FormatArguments(mode), [&] {
        return LinkValue(m_impl->adapterId, [&](const Link& link) { return Put(mode, link.network.infrastructure); });
    });
}

TARNU_STATUS CWrapDriverInterface::GetDot11AuthenticationMode(int* mode) {
    return RunCall("CWrapDriverInterface::GetDot11AuthenticationMode", FormatArguments(mode), [&] {
        return LinkValue(m_impl->adapterId, [&](const Link& link) { return Put(mode, link.authenticationMode); });
    });
}

TARNU_STATUS CWrapDriverInterface::GetDot11WEPStatus(int* status) {
    return RunCall("CWrapDriverInterface::GetDot11WEPStatus", FormatArguments(status), [&] {
        return LinkValue(m_impl->adapterId, [&](const Link& link) { return Put(status, link.wepStatus); });
    });
}

TARNU_STATUS CWrapDriverInterface::GetLinkSignalStrength(int* strength) {
    return RunCall("CWrapDriverInterface::GetLinkSignalStrength", FormatArguments(strength), [&] {
        return LinkValue(m_impl->adapterId, [&](const Link& link) {
            // -100 dBm and below is 0, -40 dBm and above is 15.
            int32_t value = (link.network.rssi + 100) * 15 / 60;
            // The clamp covers both ends. For example, -110 dBm computes -150 / 60 = -2, which
            // becomes 0.
            return Put(strength, std::min(15, std::max(0, value)));
        });
    });
}

TARNU_STATUS CWrapDriverInterface::GetDot11RSSI(int* rssiDbm) {
    return RunCall("CWrapDriverInterface::GetDot11RSSI", FormatArguments(rssiDbm), [&] {
        return LinkValue(m_impl->adapterId, [&](const Link& link) { return Put(rssiDbm, link.network.rssi); });
    });
}

TARNU_STATUS CWrapDriverInterface::GetDot11NoiseLevel(int* noiseDbm) {
    return RunCall("CWrapDriverInterface::GetDot11NoiseLevel", FormatArguments(noiseDbm), [&] {
        return LinkValue(m_impl->adapterId, [&](const Link& link) { return Put(noiseDbm, link.network.noise); });
    });
}

TARNU_STATUS CWrapDriverInterface::GetDot11SupportedRates(BYTE* rates, DWORD capacity) {
    return RunCall("CWrapDriverInterface::GetDot11SupportedRates", FormatArguments(rates, capacity), [&] {
        // CopyRates zero-pads the rates to 16 bytes and copies min(capacity, 16) of them, so a
        // short buffer receives only the first rates.
        return LinkValue(m_impl->adapterId, [&](const Link& link) { return CopyRates(link.network.rates, rates, capacity); });
    });
}

TARNU_STATUS CWrapDriverInterface::GetGenLinkSpeed(DWORD* speed) {
    return RunCall("CWrapDriverInterface::GetGenLinkSpeed", FormatArguments(speed), [&] {
        return LinkValue(m_impl->adapterId, [&](const Link& link) {
            // For example, a highest rate of 108 gives 108 * 5000 = 540000. With no rates the
            // speed is 0.
            return Put(speed, static_cast<DWORD>(HighestRate(link.network.rates)) * 5000u);  // 500 kb/s in 100 bit/s
        });
    });
}

TARNU_STATUS CWrapDriverInterface::GetGenRxOK(DWORD* packets) {
    return RunCall("CWrapDriverInterface::GetGenRxOK", FormatArguments(packets), [&] {
        // Packet counters and the version and encryption values below need only a present adapter,
        // not a link.
        return AdapterValue(m_impl->adapterId, [&](const WorldAdapter& adapter) { return Put(packets, adapter.rxPackets); });
    });
}

TARNU_STATUS CWrapDriverInterface::GetGenTxOK(DWORD* packets) {
    return RunCall("CWrapDriverInterface::GetGenTxOK", FormatArguments(packets), [&] {
        return AdapterValue(m_impl->adapterId, [&](const WorldAdapter& adapter) { return Put(packets, adapter.txPackets); });
    });
}

TARNU_STATUS CWrapDriverInterface::GetFwVersion(DWORD* version) {
    return RunCall("CWrapDriverInterface::GetFwVersion", FormatArguments(version), [&] {
        return AdapterValue(m_impl->adapterId,
                            [&](const WorldAdapter& adapter) { return Put(version, adapter.firmwareVersion); });
    });
}

TARNU_STATUS CWrapDriverInterface::GetGenVendorDriverVersion(DWORD* version) {
    return RunCall("CWrapDriverInterface::GetGenVendorDriverVersion", FormatArguments(version), [&] {
        return AdapterValue(m_impl->adapterId,
                            [&](const WorldAdapter& adapter) { return Put(version, adapter.driverVersion); });
    });
}

TARNU_STATUS CWrapDriverInterface::GetHighestSupportedEncryption(int* encryption) {
    return RunCall("CWrapDriverInterface::GetHighestSupportedEncryption", FormatArguments(encryption), [&] {
        return AdapterValue(m_impl->adapterId,
                            [&](const WorldAdapter& adapter) { return Put(encryption, adapter.highestEncryption); });
    });
}

TARNU_STATUS CWrapDriverInterface::GetChannelList(DWORD* frequenciesKhz, DWORD entries) {
    return RunCall("CWrapDriverInterface::GetChannelList", FormatArguments(frequenciesKhz, entries), [&] {
        return AdapterValue(m_impl->adapterId, [&](const WorldAdapter& adapter) -> TARNU_STATUS {
            // A null array or zero entries fails before anything is written.
            if (!frequenciesKhz || entries == 0) return E_POINTER;
            // Fills exactly entries slots. Slots past the adapter's channel count are padded with
            // 0, and channels beyond entries are dropped. For example, 3 channels with entries 5
            // give c0, c1, c2, 0, 0.
            for (DWORD i = 0; i < entries; ++i) {
                frequenciesKhz[i] = i < adapter.channelsKhz.size() ? adapter.channelsKhz[i] : 0;
            }
            return S_OK;
        });
    });
}
