// The vendor wireless library TarnuApi.dll: adapters, driver values, association
// (scan list, information elements, preferred list, callbacks), stored profiles,
// service and supplicant checks, certificates.
//
// Every method returns a 32-bit status, 0 for success; outputs are written only on
// success. Text and byte getters take the caller's buffer capacity in bytes and never
// write past it; a text that does not fit is cut and still terminated.
#pragma once

#include <windows.h>

#include <stdint.h>

#ifdef TARNUAPI_BUILDING_LIBRARY
#define TARNUAPI_EXPORT __declspec(dllexport)
#else
#define TARNUAPI_EXPORT __declspec(dllimport)
#endif

typedef LONG TARNU_STATUS;

// Status values of the library's own (other failures use the Windows HRESULTs).
#define TARNU_E_NOT_ATTACHED ((TARNU_STATUS)0x80040201L)   // object not bound, or its adapter vanished
#define TARNU_E_NOT_CONNECTED ((TARNU_STATUS)0x80040202L)  // the adapter has no link
#define TARNU_E_NO_ITEM ((TARNU_STATUS)0x80040203L)        // no current list item or element

// Largest texts the store keeps, in bytes without the terminating zero.
#define TARNU_MAX_SSID 32
#define TARNU_MAX_WEP_KEY 26
#define TARNU_MAX_PSK 64
#define TARNU_MAX_TEXT 259

enum _802_11_PORT_TYPE : int32_t {
    PORT_TYPE_ADHOC = 0,
    PORT_TYPE_INFRASTRUCTURE = 1,
};

enum _AUTH_MODE : int32_t {
    AUTH_MODE_OPEN = 0,
    AUTH_MODE_SHARED = 1,
};

enum _AUTH_TYPE : int32_t {
    AUTH_TYPE_NONE = 0,
    AUTH_TYPE_WEP = 1,
    AUTH_TYPE_EAP_MD5 = 2,
    AUTH_TYPE_LEAP = 3,
    AUTH_TYPE_TTLS = 4,
    AUTH_TYPE_PEAP = 5,
    AUTH_TYPE_TLS = 6,
    AUTH_TYPE_WPA_PSK = 7,
};

enum _WEP_KEY_TYPE : int32_t {
    WEP_KEY_HEX_10 = 0,
    WEP_KEY_ASCII_5 = 1,
    WEP_KEY_HEX_26 = 2,
    WEP_KEY_ASCII_13 = 3,
};

enum _802_11_WEP_LEVEL : int32_t {
    WEP_LEVEL_NONE = 0,
    WEP_LEVEL_64 = 2,
    WEP_LEVEL_128 = 6,
};

enum _TUNNELED_AUTH_TYPE : int32_t {
    TUNNELED_AUTH_CHAP = 0,
    TUNNELED_AUTH_MSCHAP = 1,
    TUNNELED_AUTH_MSCHAPV2 = 2,
    TUNNELED_AUTH_PAP = 3,
    TUNNELED_AUTH_EAP_MD5 = 4,
};

// Thrown by a method only when a scenario injects it.
struct TarnuApiException {
    TARNU_STATUS status;
};

// Callbacks run on a thread of the library. The SSID text is valid only during the call.
typedef void(CALLBACK* TARNU_BSSID_LIST_CHANGE_CALLBACK)(void* context, LONG value);
typedef void(CALLBACK* TARNU_MEDIA_STATE_CHANGE_CALLBACK)(void* context, LONG state, LONG value,
                                                           const char* ssid);

// Media states given to the media-state callback.
#define TARNU_MEDIA_CONNECTED 0
#define TARNU_MEDIA_DISCONNECTED 1

struct TarnuInternal;

class TARNUAPI_EXPORT CWrapNetAdapter {
public:
    CWrapNetAdapter();
    ~CWrapNetAdapter();
    CWrapNetAdapter(const CWrapNetAdapter&) = delete;
    CWrapNetAdapter& operator=(const CWrapNetAdapter&) = delete;

    TARNU_STATUS GetAdapterID(char* buffer, DWORD capacity);
    TARNU_STATUS GetAdapterRegString(char* buffer, DWORD capacity);
    TARNU_STATUS GetDriverDescription(char* buffer, DWORD capacity);
    TARNU_STATUS GetVendorDescription(char* buffer, DWORD capacity);

    struct Impl;  // the library's own

private:
    friend struct TarnuInternal;
    Impl* m_impl;
};

class TARNUAPI_EXPORT CWrapNetAdapters {
public:
    CWrapNetAdapters();
    ~CWrapNetAdapters();
    CWrapNetAdapters(const CWrapNetAdapters&) = delete;
    CWrapNetAdapters& operator=(const CWrapNetAdapters&) = delete;

    // The list is taken at construction and again by Refresh.
    TARNU_STATUS Refresh();
    TARNU_STATUS Count(int* count);
    TARNU_STATUS Item(int index, CWrapNetAdapter* adapter);

    struct Impl;  // the library's own

private:
    friend struct TarnuInternal;
    Impl* m_impl;
};

class TARNUAPI_EXPORT CWrapDriverInterface {
public:
    CWrapDriverInterface();
    ~CWrapDriverInterface();
    CWrapDriverInterface(const CWrapDriverInterface&) = delete;
    CWrapDriverInterface& operator=(const CWrapDriverInterface&) = delete;

    TARNU_STATUS Attach(CWrapNetAdapter* adapter);

    // 0 not available, 1-3 and 7 associated, 4 scanning, 5 disconnected,
    // 6 internal test failed, 8 radio disabled.
    TARNU_STATUS GetAdapterState(int* state);
    // 0 connected, 1 disconnected.
    TARNU_STATUS GetGenMediaConnectStatus(int* status);
    TARNU_STATUS GetDot11SSID(char* buffer, DWORD capacity);
    TARNU_STATUS GetDot3CurrentAddress(BYTE* buffer, DWORD capacity);
    TARNU_STATUS GetDot11BSSID(BYTE* buffer, DWORD capacity);
    TARNU_STATUS GetCurrentFreq(DWORD* frequencyKhz);
    TARNU_STATUS GetDot11InfrastructureMode(int* mode);
    // 0 open, 1 shared, 2 disabled, 3 WPA, 4 WPA-PSK, 5 WPA-None.
    TARNU_STATUS GetDot11AuthenticationMode(int* mode);
    // 0 WEP, 1 disabled, 2 WEP no keys, 4 TKIP, 5 TKIP no keys, 6 AES, 7 AES no keys.
    TARNU_STATUS GetDot11WEPStatus(int* status);
    // 0 to 15.
    TARNU_STATUS GetLinkSignalStrength(int* strength);
    TARNU_STATUS GetDot11RSSI(int* rssiDbm);
    TARNU_STATUS GetDot11NoiseLevel(int* noiseDbm);
    TARNU_STATUS GetDot11SupportedRates(BYTE* rates, DWORD capacity);
    // Units of 100 bit/s.
    TARNU_STATUS GetGenLinkSpeed(DWORD* speed);
    TARNU_STATUS GetGenRxOK(DWORD* packets);
    TARNU_STATUS GetGenTxOK(DWORD* packets);
    TARNU_STATUS GetFwVersion(DWORD* version);
    TARNU_STATUS GetGenVendorDriverVersion(DWORD* version);
    // The highest 802.11 encryption status the card supports (6 = AES).
    TARNU_STATUS GetHighestSupportedEncryption(int* encryption);
    // Frequencies in kHz; entries after the last channel are 0.
    TARNU_STATUS GetChannelList(DWORD* frequenciesKhz, DWORD entries);

    struct Impl;  // the library's own

private:
    friend struct TarnuInternal;
    Impl* m_impl;
};

class TARNUAPI_EXPORT CWrapAutoAssociate {
public:
    CWrapAutoAssociate();
    ~CWrapAutoAssociate();
    CWrapAutoAssociate(const CWrapAutoAssociate&) = delete;
    CWrapAutoAssociate& operator=(const CWrapAutoAssociate&) = delete;

    TARNU_STATUS AttachToNetAdapter(CWrapNetAdapter* adapter, int* attached);

    // Scan and the BSSID list with its current item.
    TARNU_STATUS StartDriverScan(int* started);
    TARNU_STATUS GetDriverScanList(int* fetched);
    TARNU_STATUS GetNumberOfItems(int* count);
    TARNU_STATUS GoToBssidListTop();
    TARNU_STATUS NextListItem(int* more);
    TARNU_STATUS GetSSID(char* buffer, DWORD capacity);
    TARNU_STATUS GetMacAddress(BYTE* buffer, DWORD capacity);
    TARNU_STATUS GetSupportedRates(BYTE* rates, DWORD capacity);
    TARNU_STATUS GetCfgDSConfig(DWORD* frequencyKhz);
    TARNU_STATUS GetInfrastructureMode(int* mode);
    TARNU_STATUS GetPrivacy(int* privacy);
    TARNU_STATUS GetRSSI(int* rssiDbm);

    // The current item's information elements; each move in the list starts again
    // at its first element.
    TARNU_STATUS GetIEVRElementId(short* id);
    TARNU_STATUS GetIEVRLength(short* length);
    // length: in, the buffer's capacity; out, the bytes written.
    TARNU_STATUS GetIEVRData(BYTE* buffer, DWORD* length);
    TARNU_STATUS NextVariableInformationElement(int* more);

    // The preferred list: a working copy, read by Load and written by Save.
    TARNU_STATUS LoadPreferredListFromStorage(int* loaded);
    TARNU_STATUS GetPreferredListCount(int* count);
    TARNU_STATUS GetPreferredItem(int index, char* profileName, DWORD profileNameCapacity,
                                  char* ssid, DWORD ssidCapacity, int* priority, int* valid);
    // The new item's profile name and SSID are both the text.
    TARNU_STATUS AddPreferredItem(const char* text, int priority);
    TARNU_STATUS SetPreferredItemSSID(int index, const char* ssid);
    TARNU_STATUS SetPreferredItemPriority(int index, int priority);
    TARNU_STATUS DeletePreferredItemByIndex(int index);
    // The first item whose SSID equals the text.
    TARNU_STATUS FindPreferredItem(const char* ssid, int* index);
    TARNU_STATUS DeletePreferredList();
    TARNU_STATUS SetServiceRunLevel(int level);
    TARNU_STATUS SavePreferredListToStorage(int* saved);
    TARNU_STATUS GetAllowCfgAnyNetwork(int* allow);
    TARNU_STATUS SetAllowCfgAnyNetwork(int allow);
    // 0 any network, 1 access points only, 2 ad hoc only.
    TARNU_STATUS GetNetworkPreference(int* preference);
    TARNU_STATUS SetNetworkPreference(int preference);
    TARNU_STATUS StartNewAssociation();

    // One registration per context; no new callback starts once deregistration returned.
    TARNU_STATUS RegisterBssidListChangeEvent(TARNU_BSSID_LIST_CHANGE_CALLBACK callback,
                                              void* context);
    TARNU_STATUS DeregisterBssidListChangeEvent(void* context);
    TARNU_STATUS RegisterMediaStateChangeEvent(TARNU_MEDIA_STATE_CHANGE_CALLBACK callback,
                                               void* context);
    TARNU_STATUS DeregisterMediaStateChangeEvent(void* context);

    struct Impl;  // the library's own

private:
    friend struct TarnuInternal;
    Impl* m_impl;
};

class TARNUAPI_EXPORT CWrapProfile {
public:
    CWrapProfile();
    ~CWrapProfile();
    CWrapProfile(const CWrapProfile&) = delete;
    CWrapProfile& operator=(const CWrapProfile&) = delete;

    TARNU_STATUS GetProfileName(char* buffer, DWORD capacity);
    // Writes the edited fields to the store.
    TARNU_STATUS SaveProfile();
    TARNU_STATUS CommitToDriver(CWrapNetAdapter* adapter, int apply);

    TARNU_STATUS GetDefaultKeyId(int* keyId);
    TARNU_STATUS SetDefaultKeyId(int keyId);
    TARNU_STATUS GetDSFreq(int* frequencyKhz);
    TARNU_STATUS SetDSFreq(int frequencyKhz);
    TARNU_STATUS GetNetworkType(_802_11_PORT_TYPE* type);
    TARNU_STATUS SetNetworkType(_802_11_PORT_TYPE type);
    TARNU_STATUS GetProfileDesc(char* buffer, DWORD capacity);
    TARNU_STATUS SetProfileDesc(const char* text);
    TARNU_STATUS GetSSID(char* buffer, DWORD capacity);
    TARNU_STATUS SetSSID(const char* ssid);
    TARNU_STATUS GetTxRate(int* rate);
    TARNU_STATUS SetTxRate(int rate);
    TARNU_STATUS GetWEPLevel(_802_11_WEP_LEVEL* level);
    TARNU_STATUS SetWEPLevel(_802_11_WEP_LEVEL level);

    // isDefault: 1 for the default key; isSet: 1 when the key holds a value.
    TARNU_STATUS GetWEPKey(int index, char* key, DWORD capacity, _WEP_KEY_TYPE* type,
                           int* isDefault, int* isSet);
    // isDefaultOut: the key's default flag as stored.
    TARNU_STATUS SetWEPKey(int index, const char* key, _WEP_KEY_TYPE type, int isDefault,
                           int* isDefaultOut);
    // Derives and stores the four WEP keys of the key form; defaultKeyIdOut: as stored.
    TARNU_STATUS SetPassphrase(const char* passPhrase, _WEP_KEY_TYPE type, int defaultKeyId,
                               int* defaultKeyIdOut);
    TARNU_STATUS GetTKIPKey(char* buffer, DWORD capacity, int* argument);
    TARNU_STATUS SetTKIPKey(const char* key, int argument);

    TARNU_STATUS AMACGetBand(int* band);
    TARNU_STATUS AMACSetBand(int band);
    TARNU_STATUS AMACGetBandPreference(int* preference);
    TARNU_STATUS AMACSetBandPreference(int preference);
    TARNU_STATUS AMACGetDomainCode(int* code);
    TARNU_STATUS AMACSetDomainCode(int code);
    TARNU_STATUS AMACGetDot11dSupport(int* support);
    TARNU_STATUS AMACSetDot11dSupport(int support);

    TARNU_STATUS GetAuthenticationMode(_AUTH_MODE* mode);
    TARNU_STATUS SetAuthenticationMode(_AUTH_MODE mode);
    TARNU_STATUS GetAuthenticationType(_AUTH_TYPE* type);
    TARNU_STATUS SetAuthenticationType(_AUTH_TYPE type);
    TARNU_STATUS GetPassword(char* buffer, DWORD capacity);
    TARNU_STATUS SetPassword(const char* password);
    TARNU_STATUS GetUsername(char* buffer, DWORD capacity);
    TARNU_STATUS SetUsername(const char* username);
    TARNU_STATUS GetTunneledAuthenticationType(_TUNNELED_AUTH_TYPE* type);
    TARNU_STATUS SetTunneledAuthenticationType(_TUNNELED_AUTH_TYPE type);
    TARNU_STATUS GetTunneledPassword(char* buffer, DWORD capacity);
    TARNU_STATUS SetTunneledPassword(const char* password);
    TARNU_STATUS GetTunneledUsername(char* buffer, DWORD capacity);
    TARNU_STATUS SetTunneledUsername(const char* username);
    TARNU_STATUS GetWPAPSK(char* buffer, DWORD capacity);
    TARNU_STATUS SetWPAPSK(const char* psk);

    TARNU_STATUS GetEnableCCX(int* enable);
    TARNU_STATUS SetEnableCCX(int enable);
    TARNU_STATUS GetEnableRogueAPDetection(int* enable);
    TARNU_STATUS SetEnableRogueAPDetection(int enable);
    TARNU_STATUS GetAllowRetryAuthentication(int* allow);
    TARNU_STATUS SetAllowRetryAuthentication(int allow);
    TARNU_STATUS GetAuthenticationTimeout(int* seconds);
    TARNU_STATUS SetAuthenticationTimeout(int seconds);
    TARNU_STATUS GetAllowMixedCells(int* allow);
    TARNU_STATUS SetAllowMixedCells(int allow);
    TARNU_STATUS GetEnableWPA(int* enable);
    TARNU_STATUS SetEnableWPA(int enable);
    TARNU_STATUS GetUseClientCertificate(int* use);
    TARNU_STATUS SetUseClientCertificate(int use);
    TARNU_STATUS GetUseServerCertificate(int* use);
    TARNU_STATUS SetUseServerCertificate(int use);
    // Hashes are 20 bytes; length receives the bytes written.
    TARNU_STATUS GetClientCertificateHash(BYTE* hash, DWORD capacity, DWORD* length);
    TARNU_STATUS SetClientCertificateHash(const BYTE* hash, DWORD length);
    TARNU_STATUS GetServerCertificateHash(BYTE* hash, DWORD capacity, DWORD* length);
    TARNU_STATUS SetServerCertificateHash(const BYTE* hash, DWORD length);
    TARNU_STATUS GetServerName(char* buffer, DWORD capacity);
    TARNU_STATUS SetServerName(const char* name);
    TARNU_STATUS GetAllowSubdomain(int* allow);
    TARNU_STATUS SetAllowSubdomain(int allow);
    TARNU_STATUS GetAllowIntermediateCA(int* allow);
    TARNU_STATUS SetAllowIntermediateCA(int allow);
    TARNU_STATUS GetEnableTKIP(int* enable);
    TARNU_STATUS SetEnableTKIP(int enable);
    TARNU_STATUS GetEnableAES(int* enable);
    TARNU_STATUS SetEnableAES(int enable);

    struct Impl;  // the library's own

private:
    friend struct TarnuInternal;
    Impl* m_impl;
};

class TARNUAPI_EXPORT CWrapProfiles {
public:
    CWrapProfiles();
    ~CWrapProfiles();
    CWrapProfiles(const CWrapProfiles&) = delete;
    CWrapProfiles& operator=(const CWrapProfiles&) = delete;

    TARNU_STATUS Count(int* count);
    // Binds the profile object to the stored profile and reads its fields.
    TARNU_STATUS Item(const char* name, CWrapProfile* profile);
    TARNU_STATUS Item(int index, CWrapProfile* profile);
    // Stores a new empty profile under the name and binds the profile object to it.
    // E_INVALIDARG for a bad name, OLE_E_NOSTORAGE when the store cannot be written.
    TARNU_STATUS Add(const char* name, CWrapProfile* profile);
    TARNU_STATUS Delete(const char* name);
    TARNU_STATUS Delete(int index);

    struct Impl;  // the library's own

private:
    friend struct TarnuInternal;
    Impl* m_impl;
};

class TARNUAPI_EXPORT CWrapServerMaintenance {
public:
    CWrapServerMaintenance();
    ~CWrapServerMaintenance();
    CWrapServerMaintenance(const CWrapServerMaintenance&) = delete;
    CWrapServerMaintenance& operator=(const CWrapServerMaintenance&) = delete;

    TARNU_STATUS IsWZCRunning(CWrapNetAdapter* adapter, int* running);
    TARNU_STATUS DisableWZC(CWrapNetAdapter* adapter);
    TARNU_STATUS EnableWZC(CWrapNetAdapter* adapter);

    struct Impl;  // the library's own

private:
    friend struct TarnuInternal;
    Impl* m_impl;
};

class TARNUAPI_EXPORT CWrapAuthentication {
public:
    CWrapAuthentication();
    ~CWrapAuthentication();
    CWrapAuthentication(const CWrapAuthentication&) = delete;
    CWrapAuthentication& operator=(const CWrapAuthentication&) = delete;

    TARNU_STATUS GetIsMHSupplicantEnabled(CWrapNetAdapter* adapter, int* enabled);
    // Loaded for any adapter present.
    TARNU_STATUS GetIsMHSupplicantLoaded(int* loaded);

    struct Impl;  // the library's own

private:
    friend struct TarnuInternal;
    Impl* m_impl;
};

class TARNUAPI_EXPORT CWrapCertificateStore {
public:
    CWrapCertificateStore();
    ~CWrapCertificateStore();
    CWrapCertificateStore(const CWrapCertificateStore&) = delete;
    CWrapCertificateStore& operator=(const CWrapCertificateStore&) = delete;

    // kind 0: the user's own certificates; other kinds as the scenario names them.
    TARNU_STATUS FindFirstCert(int kind);
    TARNU_STATUS FindNextCert();
    TARNU_STATUS IsValidNow(int* valid);
    TARNU_STATUS GetSubject(char* buffer, DWORD capacity);
    TARNU_STATUS GetIssuer(char* buffer, DWORD capacity);
    TARNU_STATUS GetEndDateString(char* buffer, DWORD capacity);
    TARNU_STATUS GetSHA1Hash(BYTE* hash, DWORD capacity);

    struct Impl;  // the library's own

private:
    friend struct TarnuInternal;
    Impl* m_impl;
};
