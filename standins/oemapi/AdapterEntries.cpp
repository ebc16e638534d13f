// Connection, adapter-wide settings and the identity and range records.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>

#include "Journal.h"
#include "Scenario.h"
#include "StandinExports.h"

using namespace oemapi;

namespace {

// Set by WLConnect and cleared by WLDisconnect. IsConnected exposes it, and the profile entries
// refuse their calls while it is false. It lives only in this process.
bool g_connected = false;
// Adapter-wide values, keyed by whatever name the helper is given, which is the calling entry's
// own name. A key never written reads as 0, because operator[] inserts a zero.
std::map<std::string, int> g_adapterValues;
// Held only in memory, and empty until WLDesiredSSIDSet is called.
std::string g_desiredSsid;

// The words that the setup programs put into the range record before the check.
constexpr int32_t kExpectedRangeWords[] = {1, 7, 2, 2, 2, 2, 1, 1, 1};
// WLDAICompatibilityGet returns this when the caller's words differ, whatever the scenario says.
constexpr int kIncompatibleRange = 9011;

int GetAdapterValue(const char* name, int* value) {
    if (!value) return WL_ERROR_INVALID_ARGUMENT;
    *value = g_adapterValues[name];
    Journal("%s() = 0 (%d)", name, *value);
    return WL_OK;
}

int SetAdapterValue(const char* name, int value) {
    g_adapterValues[name] = value;
    Journal("%s(%d) = 0", name, value);
    return WL_OK;
}

// The first member identifies the component: 1 to 4, one per identity entry. The other members are
// the fixed values 1, 2 and 0.
int GetIdentity(const char* name, WlIdentityRecord* identity, int component) {
    if (!identity) return WL_ERROR_INVALID_ARGUMENT;
    *identity = WlIdentityRecord{component, 1, 2, 0};
    Journal("%s() = 0", name);
    return WL_OK;
}

// Needs no connection. It journals words 0 and 1 as the caller left them, then overwrites only
// words 11 and 12 and leaves every other word untouched.
int GetRange(const char* name, WlSupportedRangeRecord* range, int component) {
    if (!range) return WL_ERROR_INVALID_ARGUMENT;
    Journal("%s(words %d, %d) = 0", name, range->words[0], range->words[1]);
    range->words[11] = component;
    range->words[12] = 2;  // the simulated driver's version
    return WL_OK;
}

int GetText(const char* name, const std::string& text, char* buffer, int* length) {
    int status = CopyTextOut(text, buffer, length);
    Journal("%s() = %d", name, status);
    return status;
}

// Both addresses share the first five bytes and differ only in the last: 0x65 for the own MAC
// address and 0x01 for the BSSID.
int GetAddress(const char* name, unsigned char* address, unsigned char last) {
    if (!address) return WL_ERROR_INVALID_ARGUMENT;
    const unsigned char simulated[6] = {0x00, 0x0A, 0x5E, 0x21, 0x43, last};
    memcpy(address, simulated, sizeof simulated);
    Journal("%s() = 0", name);
    return WL_OK;
}

}  // namespace

namespace oemapi {

bool IsConnected() { return g_connected; }

// On input, *length is the buffer size including the NUL, and it must exceed the text length. With
// "ZARVO-STATION" (13 characters), a *length of 13 becomes 14 with BUFFER_TOO_SMALL; a *length of
// 14 copies 14 bytes and sets *length to 13. An empty text still needs at least 1.
int CopyTextOut(const std::string& text, char* buffer, int* length) {
    if (!buffer || !length) return WL_ERROR_INVALID_ARGUMENT;
    int needed = static_cast<int>(text.size());
    if (*length <= needed) {
        *length = needed + 1;
        return WL_ERROR_BUFFER_TOO_SMALL;
    }
    memcpy(buffer, text.c_str(), text.size() + 1);
    *length = needed;
    return WL_OK;
}

}  // namespace oemapi

// The message is cut at 1023 characters, and trailing CR and LF are stripped so that one message
// stays on one journal line.
extern "C" int WL_LOG_CALL WLLog(const char* format, ...) {
    if (!format) return WL_ERROR_INVALID_ARGUMENT;
    char text[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    size_t length = strlen(text);
    while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r')) text[--length] = '\0';
    Journal("WLLog: %s", text);
    return WL_OK;
}

// [Adapter] Present defaults to 1. A 0 answers WL_ERROR_NO_DRIVER and also clears any earlier
// connection.
extern "C" int WL_API_CALL WLConnect(void) {
    int status = ScenarioInt("Adapter", "Present", 1) ? WL_OK : WL_ERROR_NO_DRIVER;
    g_connected = status == WL_OK;
    Journal("WLConnect() = %d", status);
    return status;
}

// Disconnecting while already disconnected reports NOT_CONNECTED, but the flag is cleared either
// way.
extern "C" int WL_API_CALL WLDisconnect(void) {
    int status = g_connected ? WL_OK : WL_ERROR_NOT_CONNECTED;
    g_connected = false;
    Journal("WLDisconnect() = %d", status);
    return status;
}

extern "C" int WL_API_CALL WLPortTypeGet(int* portType) { return GetAdapterValue("WLPortTypeGet", portType); }
extern "C" int WL_API_CALL WLPortTypeSet(int portType) { return SetAdapterValue("WLPortTypeSet", portType); }
extern "C" int WL_API_CALL WLChannelGet(int* channel) { return GetAdapterValue("WLChannelGet", channel); }
extern "C" int WL_API_CALL WLChannelSet(int channel) { return SetAdapterValue("WLChannelSet", channel); }
extern "C" int WL_API_CALL WLPMEnabledGet(int* enabled) { return GetAdapterValue("WLPMEnabledGet", enabled); }
extern "C" int WL_API_CALL WLPMEnabledSet(int enabled) { return SetAdapterValue("WLPMEnabledSet", enabled); }
extern "C" int WL_API_CALL WLTXRateControlGet(int* rateControl) {
    return GetAdapterValue("WLTXRateControlGet", rateControl);
}
extern "C" int WL_API_CALL WLTXRateControlSet(int rateControl) {
    return SetAdapterValue("WLTXRateControlSet", rateControl);
}
extern "C" int WL_API_CALL WLRadioStatusGet(int* status) { return GetAdapterValue("WLRadioStatusGet", status); }
extern "C" int WL_API_CALL WLRadioStatusSet(int status) { return SetAdapterValue("WLRadioStatusSet", status); }
extern "C" int WL_API_CALL WLPortStatusGet(int* status) { return GetAdapterValue("WLPortStatusGet", status); }
extern "C" int WL_API_CALL WLCurrentTXRateGet(int* rate) { return GetAdapterValue("WLCurrentTXRateGet", rate); }
extern "C" int WL_API_CALL WLCardProfileGet(int* cardProfile) {
    return GetAdapterValue("WLCardProfileGet", cardProfile);
}

extern "C" int WL_API_CALL WLOwnMACAddressGet(unsigned char* address) {
    return GetAddress("WLOwnMACAddressGet", address, 0x65);
}
extern "C" int WL_API_CALL WLCurrentBSSIDGet(unsigned char* bssid) {
    return GetAddress("WLCurrentBSSIDGet", bssid, 0x01);
}

extern "C" int WL_API_CALL WLOwnNameGet(char* name, int* length) {
    return GetText("WLOwnNameGet", "ZARVO-STATION", name, length);
}
extern "C" int WL_API_CALL WLDesiredSSIDGet(char* ssid, int* length) {
    return GetText("WLDesiredSSIDGet", g_desiredSsid, ssid, length);
}
// Exactly length bytes are taken, with no NUL needed, so embedded NULs are kept. %.*s journals the
// same span.
extern "C" int WL_API_CALL WLDesiredSSIDSet(const char* ssid, int length) {
    if (!ssid || length < 0) return WL_ERROR_INVALID_ARGUMENT;
    g_desiredSsid.assign(ssid, static_cast<size_t>(length));
    Journal("WLDesiredSSIDSet(\"%.*s\", %d) = 0", length, ssid, length);
    return WL_OK;
}
// The network of the active profile, while connected.
extern "C" int WL_API_CALL WLCurrentSSIDGet(char* ssid, int* length) {
    // The SSID is read from the stored copy of the active profile, not from the current profile in
    // memory, so unsaved edits do not show. It is empty while disconnected or when the active
    // handle is no longer stored.
    int active = ReadStoreValue("Active", 0);
    std::string current = g_connected && ProfileExists(active) ? LoadProfile(active).texts["DesiredSSID"] : "";
    return GetText("WLCurrentSSIDGet", current, ssid, length);
}
extern "C" int WL_API_CALL WLNICSerialNumberGet(char* serial, int* length) {
    return GetText("WLNICSerialNumberGet", "ZRV0000001", serial, length);
}

extern "C" int WL_API_CALL WLNICIdentityGet(WlIdentityRecord* identity) {
    return GetIdentity("WLNICIdentityGet", identity, 1);
}
extern "C" int WL_API_CALL WLSTAIdentityGet(WlIdentityRecord* identity) {
    return GetIdentity("WLSTAIdentityGet", identity, 2);
}
extern "C" int WL_API_CALL WLDRVIdentityGet(WlIdentityRecord* identity) {
    return GetIdentity("WLDRVIdentityGet", identity, 3);
}
extern "C" int WL_API_CALL WLDAIIdentityGet(WlIdentityRecord* identity) {
    return GetIdentity("WLDAIIdentityGet", identity, 4);
}
extern "C" int WL_API_CALL WLSTASupRangeGet(WlSupportedRangeRecord* range) {
    return GetRange("WLSTASupRangeGet", range, 2);
}
extern "C" int WL_API_CALL WLDRVSupRangeGet(WlSupportedRangeRecord* range) {
    return GetRange("WLDRVSupRangeGet", range, 3);
}
extern "C" int WL_API_CALL WLDAISupRangeGet(WlSupportedRangeRecord* range) {
    return GetRange("WLDAISupRangeGet", range, 4);
}

// Compatible only when the caller put the expected words into the record, and
// the scenario does not say otherwise.
extern "C" int WL_API_CALL WLDAICompatibilityGet(WlSupportedRangeRecord* range, int reserved) {
    if (!range) return WL_ERROR_INVALID_ARGUMENT;
    // Compares words 2 through 10 (nine 32-bit words) and ignores words 0 and 1. When they match,
    // the answer is [Adapter] Compatibility, defaulting to WL_COMPATIBLE. The reserved argument is
    // only journaled.
    bool wordsMatch = memcmp(&range->words[2], kExpectedRangeWords, sizeof kExpectedRangeWords) == 0;
    int status = wordsMatch ? ScenarioInt("Adapter", "Compatibility", WL_COMPATIBLE) : kIncompatibleRange;
    Journal("WLDAICompatibilityGet(words %d, %d, %d..%d, %d) = %d", range->words[0], range->words[1],
            range->words[2], range->words[10], reserved, status);
    return status;
}

// Quality 80 and signal 70 while connected, 0 and 0 otherwise; noise is always 10.
extern "C" int WL_API_CALL WLCommunicationsQualityGet(int* quality, int* signal, int* noise) {
    if (!quality || !signal || !noise) return WL_ERROR_INVALID_ARGUMENT;
    *quality = g_connected ? 80 : 0;
    *signal = g_connected ? 70 : 0;
    *noise = 10;
    Journal("WLCommunicationsQualityGet() = 0");
    return WL_OK;
}

extern "C" int WL_API_CALL WLScanAPGet(void) {
    Journal("WLScanAPGet() = 0");
    return WL_OK;
}
// Scan results are always empty, so a buffer of at least 1 byte gets "" and a *length of 0.
extern "C" int WL_API_CALL WLScanAPResultGet(char* results, int* length) {
    return GetText("WLScanAPResultGet", "", results, length);
}
extern "C" int WL_API_CALL WLScanNetworkGet(void) {
    Journal("WLScanNetworkGet() = 0");
    return WL_OK;
}
extern "C" int WL_API_CALL WLScanNetworkResultGet(char* results, int* length) {
    return GetText("WLScanNetworkResultGet", "", results, length);
}
