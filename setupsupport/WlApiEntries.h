// The OEM wireless API library's entry points and records, shared by the binding
// in the setup programs and by the stand-in library, so that both agree on every
// name, argument and calling convention.
#pragma once

#include <windows.h>

#include <cstdint>

// Every entry answers a status: 0 success, or one of the codes below.
enum WlStatus : int {
    WL_OK = 0,
    WL_ERROR_INVALID_HANDLE = 9001,
    WL_ERROR_BUFFER_TOO_SMALL = 9002,
    WL_ERROR_INVALID_ARGUMENT = 9003,
    WL_ERROR_NOT_CONNECTED = 9004,
    WL_ERROR_NO_PROFILE = 9005,
    WL_ERROR_NO_DRIVER = 9008,  // WLConnect: no driver to talk to
    WL_COMPATIBLE = 9010,       // WLDAICompatibilityGet: the library suits the driver
};

// Exchanged with WLDAISupRangeGet and WLDAICompatibilityGet: 65 words.
struct WlSupportedRangeRecord {
    int32_t words[65];
};
static_assert(sizeof(WlSupportedRangeRecord) == 260, "the library expects 260 bytes");

// One key slot of the encryption record: length, then the key text zero-padded.
struct WlKeySlot {
    int32_t length;
    char text[32];
};

// Handed to WLCurrentProfileEncryptionSet: a header of four words, then four key slots.
struct WlEncryptionRecord {
    int32_t kind;   // 12
    int32_t size;   // 160, the record's size in bytes
    int32_t flags;  // 1
    int32_t reserved;
    WlKeySlot slots[4];
};
static_assert(sizeof(WlEncryptionRecord) == 160, "the library expects 160 bytes");

constexpr int kWlKeySlotBytes = 32;
constexpr int kWlNameBufferBytes = 260;

// Identity of one component (station, driver, device interface).
struct WlIdentityRecord {
    int32_t component;
    int32_t variant;
    int32_t major;
    int32_t minor;
};

// WLLog takes a format and its values, so it alone uses the C convention.
#define WL_LOG_CALL __cdecl
#define WL_API_CALL WINAPI

// The 79 entries in the order the binding looks them up.
// X(name, parameter list); every entry but WLLog is WL_API_CALL and answers int.
#define WL_API_ENTRIES(X) \
    X(WLConnect, (void)) \
    X(WLDisconnect, (void)) \
    X(WLPortTypeGet, (int* portType)) \
    X(WLPortTypeSet, (int portType)) \
    X(WLChannelGet, (int* channel)) \
    X(WLChannelSet, (int channel)) \
    X(WLPMEnabledGet, (int* enabled)) \
    X(WLPMEnabledSet, (int enabled)) \
    X(WLTXRateControlGet, (int* rateControl)) \
    X(WLTXRateControlSet, (int rateControl)) \
    X(WLRadioStatusGet, (int* status)) \
    X(WLRadioStatusSet, (int status)) \
    X(WLPortStatusGet, (int* status)) \
    X(WLCurrentTXRateGet, (int* rate)) \
    X(WLOwnMACAddressGet, (unsigned char* address)) \
    X(WLCurrentBSSIDGet, (unsigned char* bssid)) \
    X(WLOwnNameGet, (char* name, int* length)) \
    X(WLDesiredSSIDGet, (char* ssid, int* length)) \
    X(WLDesiredSSIDSet, (const char* ssid, int length)) \
    X(WLCurrentSSIDGet, (char* ssid, int* length)) \
    X(WLNICSerialNumberGet, (char* serial, int* length)) \
    X(WLNICIdentityGet, (WlIdentityRecord* identity)) \
    X(WLSTAIdentityGet, (WlIdentityRecord* identity)) \
    X(WLDRVIdentityGet, (WlIdentityRecord* identity)) \
    X(WLDAIIdentityGet, (WlIdentityRecord* identity)) \
    X(WLSTASupRangeGet, (WlSupportedRangeRecord* range)) \
    X(WLDRVSupRangeGet, (WlSupportedRangeRecord* range)) \
    X(WLDAISupRangeGet, (WlSupportedRangeRecord* range)) \
    X(WLDAICompatibilityGet, (WlSupportedRangeRecord* range, int reserved)) \
    X(WLCardProfileGet, (int* cardProfile)) \
    X(WLCommunicationsQualityGet, (int* quality, int* signal, int* noise)) \
    X(WLScanAPGet, (void)) \
    X(WLScanAPResultGet, (char* results, int* length)) \
    X(WLScanNetworkGet, (void)) \
    X(WLScanNetworkResultGet, (char* results, int* length)) \
    X(WLInitializeProfiles, (void)) \
    X(WLCurrentProfileNumberGet, (int* count)) \
    X(WLFirstProfileHandleGet, (int* handle)) \
    X(WLNextProfileHandleGet, (int handle, int* next)) \
    X(WLConfigNameGet, (int handle, char* name, int* length)) \
    X(WLProfileIns, (int* handle)) \
    X(WLProfileDel, (int handle)) \
    X(WLActiveProfileGet, (int* mode)) \
    X(WLActiveProfileSet, (const int* mode)) \
    X(WLCurrentProfileGet, (int handle)) \
    X(WLCurrentProfileSet, (void)) \
    X(WLCurrentProfileNameGet, (char* name, int* length)) \
    X(WLCurrentProfileNameSet, (const char* name, int length)) \
    X(WLCurrentProfileSSIDGet, (char* ssid, int* length)) \
    X(WLCurrentProfileSSIDSet, (const char* ssid, int length)) \
    X(WLCurrentProfileOwnNameGet, (char* name, int* length)) \
    X(WLCurrentProfileOwnNameSet, (const char* name, int length)) \
    X(WLCurrentProfileDesiredSSIDGet, (char* ssid, int* length)) \
    X(WLCurrentProfileDesiredSSIDSet, (const char* ssid, int length)) \
    X(WLCurrentProfileEncryptedGet, (int* encrypted)) \
    X(WLCurrentProfileEncryptedSet, (int encrypted)) \
    X(WLCurrentProfileEncryptionGet, (WlEncryptionRecord* record)) \
    X(WLCurrentProfileEncryptionSet, (const WlEncryptionRecord* record)) \
    X(WLCurrentProfileEncryptionEnabledGet, (int* enabled)) \
    X(WLCurrentProfileEncryptionEnabledSet, (int enabled)) \
    X(WLCurrentProfileEncryptionActiveKeyGet, (int* keyIndex)) \
    X(WLCurrentProfileEncryptionActiveKeySet, (int keyIndex)) \
    X(WLCurrentProfileEncryptionKeyGet, (int keyIndex, char* key, int* length)) \
    X(WLCurrentProfileEncryptionKeySet, (int keyIndex, const char* key, int length)) \
    X(WLCurrentProfileTCPIPBehaviorGet, (int* behavior)) \
    X(WLCurrentProfileTCPIPBehaviorSet, (int behavior)) \
    X(WLCurrentProfilePortTypeGet, (int* portType)) \
    X(WLCurrentProfilePortTypeSet, (int portType)) \
    X(WLCurrentProfileChannelGet, (int* channel)) \
    X(WLCurrentProfileChannelSet, (int channel)) \
    X(WLCurrentProfilePMEnabledGet, (int* enabled)) \
    X(WLCurrentProfilePMEnabledSet, (int enabled)) \
    X(WLCurrentProfileRadioStatusGet, (int* status)) \
    X(WLCurrentProfileRadioStatusSet, (int status)) \
    X(WLCurrentProfileCreateIBSSGet, (int* create)) \
    X(WLCurrentProfileCreateIBSSSet, (int create)) \
    X(WLCurrentProfileNetworkTypeGet, (int* networkType)) \
    X(WLCurrentProfileNetworkTypeSet, (int networkType))

// WLLog comes first of all, before the entries above.
#define WL_LOG_NAME "WLLog"
typedef int(WL_LOG_CALL* WLLogFn)(const char* format, ...);

#define WL_DECLARE_ENTRY_TYPE(name, params) typedef int(WL_API_CALL* name##Fn) params;
WL_API_ENTRIES(WL_DECLARE_ENTRY_TYPE)
#undef WL_DECLARE_ENTRY_TYPE
