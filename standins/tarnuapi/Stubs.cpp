// Placeholder bodies until the simulation lands.
#include "TarnuApi.h"

// The constructor sets m_impl to nullptr, and no method below reads or writes it. The destructor
// releases nothing.
CWrapNetAdapter::CWrapNetAdapter() : m_impl(nullptr) {}
CWrapNetAdapter::~CWrapNetAdapter() {}
// The void casts silence unused-parameter warnings. The buffer is left exactly as the caller
// passed it, without even a terminating null, so it must not be read after this failing return.
TARNU_STATUS CWrapNetAdapter::GetAdapterID(char* buffer, DWORD capacity) { (void)buffer; (void)capacity; return E_NOTIMPL; }
// Like the other text getters in this class, it returns E_NOTIMPL and never writes the buffer,
// whatever capacity is given.
TARNU_STATUS CWrapNetAdapter::GetAdapterRegString(char* buffer, DWORD capacity) { (void)buffer; (void)capacity; return E_NOTIMPL; }
TARNU_STATUS CWrapNetAdapter::GetDriverDescription(char* buffer, DWORD capacity) { (void)buffer; (void)capacity; return E_NOTIMPL; }
TARNU_STATUS CWrapNetAdapter::GetVendorDescription(char* buffer, DWORD capacity) { (void)buffer; (void)capacity; return E_NOTIMPL; }

// The collection holds no adapters, and m_impl stays nullptr for the object's lifetime.
CWrapNetAdapters::CWrapNetAdapters() : m_impl(nullptr) {}
CWrapNetAdapters::~CWrapNetAdapters() {}
// Refresh finds nothing, so a later Count or Item fails in the same way.
TARNU_STATUS CWrapNetAdapters::Refresh() { return E_NOTIMPL; }
// *count is not set, so a caller that loops up to it without checking the status uses whatever
// value it started with.
TARNU_STATUS CWrapNetAdapters::Count(int* count) { (void)count; return E_NOTIMPL; }
// The passed adapter object is not filled, for any index.
TARNU_STATUS CWrapNetAdapters::Item(int index, CWrapNetAdapter* adapter) { (void)index; (void)adapter; return E_NOTIMPL; }

// The constructor keeps m_impl at nullptr, and every method returns E_NOTIMPL.
CWrapDriverInterface::CWrapDriverInterface() : m_impl(nullptr) {}
CWrapDriverInterface::~CWrapDriverInterface() {}
// Attach links no adapter, so each getter below fails the same way whether or not Attach was
// called first.
TARNU_STATUS CWrapDriverInterface::Attach(CWrapNetAdapter* adapter) { (void)adapter; return E_NOTIMPL; }
// The state, connect-status and SSID getters leave their outputs as the caller set them.
TARNU_STATUS CWrapDriverInterface::GetAdapterState(int* state) { (void)state; return E_NOTIMPL; }
TARNU_STATUS CWrapDriverInterface::GetGenMediaConnectStatus(int* status) { (void)status; return E_NOTIMPL; }
TARNU_STATUS CWrapDriverInterface::GetDot11SSID(char* buffer, DWORD capacity) { (void)buffer; (void)capacity; return E_NOTIMPL; }
// The address and BSSID byte buffers are not written, so a caller that displays them without
// checking the status shows its own initial bytes.
TARNU_STATUS CWrapDriverInterface::GetDot3CurrentAddress(BYTE* buffer, DWORD capacity) { (void)buffer; (void)capacity; return E_NOTIMPL; }
TARNU_STATUS CWrapDriverInterface::GetDot11BSSID(BYTE* buffer, DWORD capacity) { (void)buffer; (void)capacity; return E_NOTIMPL; }
// The frequency output is left unchanged, as is every other integer output in this class.
TARNU_STATUS CWrapDriverInterface::GetCurrentFreq(DWORD* frequencyKhz) { (void)frequencyKhz; return E_NOTIMPL; }
TARNU_STATUS CWrapDriverInterface::GetDot11InfrastructureMode(int* mode) { (void)mode; return E_NOTIMPL; }
TARNU_STATUS CWrapDriverInterface::GetDot11AuthenticationMode(int* mode) { (void)mode; return E_NOTIMPL; }
TARNU_STATUS CWrapDriverInterface::GetDot11WEPStatus(int* status) { (void)status; return E_NOTIMPL; }
// The signal, RSSI and noise outputs are not set, so a caller has no reading to scale or compare.
TARNU_STATUS CWrapDriverInterface::GetLinkSignalStrength(int* strength) { (void)strength; return E_NOTIMPL; }
TARNU_STATUS CWrapDriverInterface::GetDot11RSSI(int* rssiDbm) { (void)rssiDbm; return E_NOTIMPL; }
TARNU_STATUS CWrapDriverInterface::GetDot11NoiseLevel(int* noiseDbm) { (void)noiseDbm; return E_NOTIMPL; }
// The rate buffer and capacity are ignored, and no rate bytes are written.
TARNU_STATUS CWrapDriverInterface::GetDot11SupportedRates(BYTE* rates, DWORD capacity) { (void)rates; (void)capacity; return E_NOTIMPL; }
TARNU_STATUS CWrapDriverInterface::GetGenLinkSpeed(DWORD* speed) { (void)speed; return E_NOTIMPL; }
// The packet counters stay as the caller set them, so repeated calls show no change in traffic.
TARNU_STATUS CWrapDriverInterface::GetGenRxOK(DWORD* packets) { (void)packets; return E_NOTIMPL; }
TARNU_STATUS CWrapDriverInterface::GetGenTxOK(DWORD* packets) { (void)packets; return E_NOTIMPL; }
// The firmware and driver version outputs are not filled.
TARNU_STATUS CWrapDriverInterface::GetFwVersion(DWORD* version) { (void)version; return E_NOTIMPL; }
TARNU_STATUS CWrapDriverInterface::GetGenVendorDriverVersion(DWORD* version) { (void)version; return E_NOTIMPL; }
TARNU_STATUS CWrapDriverInterface::GetHighestSupportedEncryption(int* encryption) { (void)encryption; return E_NOTIMPL; }
// The channel array is not written for any entry count, including zero.
TARNU_STATUS CWrapDriverInterface::GetChannelList(DWORD* frequenciesKhz, DWORD entries) { (void)frequenciesKhz; (void)entries; return E_NOTIMPL; }

// The constructor holds no scan list and no preferred list, and m_impl stays nullptr.
CWrapAutoAssociate::CWrapAutoAssociate() : m_impl(nullptr) {}
CWrapAutoAssociate::~CWrapAutoAssociate() {}
// Attaching fails and *attached is left unset, so a caller must go by the status and not by that
// flag.
TARNU_STATUS CWrapAutoAssociate::AttachToNetAdapter(CWrapNetAdapter* adapter, int* attached) { (void)adapter; (void)attached; return E_NOTIMPL; }
// No scan is started, and *started and *fetched are not set.
TARNU_STATUS CWrapAutoAssociate::StartDriverScan(int* started) { (void)started; return E_NOTIMPL; }
TARNU_STATUS CWrapAutoAssociate::GetDriverScanList(int* fetched) { (void)fetched; return E_NOTIMPL; }
TARNU_STATUS CWrapAutoAssociate::GetNumberOfItems(int* count) { (void)count; return E_NOTIMPL; }
// There is no list to rewind, so the item getters that follow have nothing to read.
TARNU_STATUS CWrapAutoAssociate::GoToBssidListTop() { return E_NOTIMPL; }
// *more is not written, so a loop that runs while *more is nonzero depends on the value the caller
// gave it before the call.
TARNU_STATUS CWrapAutoAssociate::NextListItem(int* more) { (void)more; return E_NOTIMPL; }
// The SSID and MAC buffers are left untouched, like the other per-item getters in this block.
TARNU_STATUS CWrapAutoAssociate::GetSSID(char* buffer, DWORD capacity) { (void)buffer; (void)capacity; return E_NOTIMPL; }
TARNU_STATUS CWrapAutoAssociate::GetMacAddress(BYTE* buffer, DWORD capacity) { (void)buffer; (void)capacity; return E_NOTIMPL; }
TARNU_STATUS CWrapAutoAssociate::GetSupportedRates(BYTE* rates, DWORD capacity) { (void)rates; (void)capacity; return E_NOTIMPL; }
TARNU_STATUS CWrapAutoAssociate::GetCfgDSConfig(DWORD* frequencyKhz) { (void)frequencyKhz; return E_NOTIMPL; }
TARNU_STATUS CWrapAutoAssociate::GetInfrastructureMode(int* mode) { (void)mode; return E_NOTIMPL; }
TARNU_STATUS CWrapAutoAssociate::GetPrivacy(int* privacy) { (void)privacy; return E_NOTIMPL; }
TARNU_STATUS CWrapAutoAssociate::GetRSSI(int* rssiDbm) { (void)rssiDbm; return E_NOTIMPL; }
// The element id, length and data getters write nothing, and GetIEVRData leaves both the buffer
// and *length as passed in.
TARNU_STATUS CWrapAutoAssociate::GetIEVRElementId(short* id) { (void)id; return E_NOTIMPL; }
TARNU_STATUS CWrapAutoAssociate::GetIEVRLength(short* length) { (void)length; return E_NOTIMPL; }
TARNU_STATUS CWrapAutoAssociate::GetIEVRData(BYTE* buffer, DWORD* length) { (void)buffer; (void)length; return E_NOTIMPL; }
TARNU_STATUS CWrapAutoAssociate::NextVariableInformationElement(int* more) { (void)more; return E_NOTIMPL; }
// Loading reads no storage, and *loaded is not set.
TARNU_STATUS CWrapAutoAssociate::LoadPreferredListFromStorage(int* loaded) { (void)loaded; return E_NOTIMPL; }
TARNU_STATUS CWrapAutoAssociate::GetPreferredListCount(int* count) { (void)count; return E_NOTIMPL; }
// None of the seven outputs is written for any index, so the name and SSID buffers keep their
// prior contents.
TARNU_STATUS CWrapAutoAssociate::GetPreferredItem(int index, char* profileName, DWORD profileNameCapacity, char* ssid, DWORD ssidCapacity, int* priority, int* valid) { (void)index; (void)profileName; (void)profileNameCapacity; (void)ssid; (void)ssidCapacity; (void)priority; (void)valid; return E_NOTIMPL; }
// Adding, editing and deleting preferred items change nothing, so a FindPreferredItem afterwards
// still fails and leaves *index unset.
TARNU_STATUS CWrapAutoAssociate::AddPreferredItem(const char* text, int priority) { (void)text; (void)priority; return E_NOTIMPL; }
TARNU_STATUS CWrapAutoAssociate::SetPreferredItemSSID(int index, const char* ssid) { (void)index; (void)ssid; return E_NOTIMPL; }
TARNU_STATUS CWrapAutoAssociate::SetPreferredItemPriority(int index, int priority) { (void)index; (void)priority; return E_NOTIMPL; }
TARNU_STATUS CWrapAutoAssociate::DeletePreferredItemByIndex(int index) { (void)index; return E_NOTIMPL; }
TARNU_STATUS CWrapAutoAssociate::FindPreferredItem(const char* ssid, int* index) { (void)ssid; (void)index; return E_NOTIMPL; }
TARNU_STATUS CWrapAutoAssociate::DeletePreferredList() { return E_NOTIMPL; }
// The run level is ignored, and nothing is recorded for a later call to read.
TARNU_STATUS CWrapAutoAssociate::SetServiceRunLevel(int level) { (void)level; return E_NOTIMPL; }
// Saving writes nothing to storage, and *saved is not set.
TARNU_STATUS CWrapAutoAssociate::SavePreferredListToStorage(int* saved) { (void)saved; return E_NOTIMPL; }
// The allow-any-network and preference setters keep no value, so the matching getters never return
// what was set.
TARNU_STATUS CWrapAutoAssociate::GetAllowCfgAnyNetwork(int* allow) { (void)allow; return E_NOTIMPL; }
TARNU_STATUS CWrapAutoAssociate::SetAllowCfgAnyNetwork(int allow) { (void)allow; return E_NOTIMPL; }
TARNU_STATUS CWrapAutoAssociate::GetNetworkPreference(int* preference) { (void)preference; return E_NOTIMPL; }
TARNU_STATUS CWrapAutoAssociate::SetNetworkPreference(int preference) { (void)preference; return E_NOTIMPL; }
TARNU_STATUS CWrapAutoAssociate::StartNewAssociation() { return E_NOTIMPL; }
// The callback and context are not stored, so no callback is ever invoked, and the matching
// Deregister calls have nothing to remove.
TARNU_STATUS CWrapAutoAssociate::RegisterBssidListChangeEvent(TARNU_BSSID_LIST_CHANGE_CALLBACK callback, void* context) { (void)callback; (void)context; return E_NOTIMPL; }
TARNU_STATUS CWrapAutoAssociate::DeregisterBssidListChangeEvent(void* context) { (void)context; return E_NOTIMPL; }
TARNU_STATUS CWrapAutoAssociate::RegisterMediaStateChangeEvent(TARNU_MEDIA_STATE_CHANGE_CALLBACK callback, void* context) { (void)callback; (void)context; return E_NOTIMPL; }
TARNU_STATUS CWrapAutoAssociate::DeregisterMediaStateChangeEvent(void* context) { (void)context; return E_NOTIMPL; }

// The constructor keeps no field values, so each Set below is discarded and the matching Get still
// fails.
CWrapProfile::CWrapProfile() : m_impl(nullptr) {}
CWrapProfile::~CWrapProfile() {}
TARNU_STATUS CWrapProfile::GetProfileName(char* buffer, DWORD capacity) { (void)buffer; (void)capacity; return E_NOTIMPL; }
// Saving and committing write nothing, and the adapter and apply flag are not examined.
TARNU_STATUS CWrapProfile::SaveProfile() { return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::CommitToDriver(CWrapNetAdapter* adapter, int apply) { (void)adapter; (void)apply; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::GetDefaultKeyId(int* keyId) { (void)keyId; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::SetDefaultKeyId(int keyId) { (void)keyId; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::GetDSFreq(int* frequencyKhz) { (void)frequencyKhz; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::SetDSFreq(int frequencyKhz) { (void)frequencyKhz; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::GetNetworkType(_802_11_PORT_TYPE* type) { (void)type; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::SetNetworkType(_802_11_PORT_TYPE type) { (void)type; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::GetProfileDesc(char* buffer, DWORD capacity) { (void)buffer; (void)capacity; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::SetProfileDesc(const char* text) { (void)text; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::GetSSID(char* buffer, DWORD capacity) { (void)buffer; (void)capacity; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::SetSSID(const char* ssid) { (void)ssid; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::GetTxRate(int* rate) { (void)rate; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::SetTxRate(int rate) { (void)rate; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::GetWEPLevel(_802_11_WEP_LEVEL* level) { (void)level; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::SetWEPLevel(_802_11_WEP_LEVEL level) { (void)level; return E_NOTIMPL; }
// None of key, type, isDefault and isSet is written, for any index.
TARNU_STATUS CWrapProfile::GetWEPKey(int index, char* key, DWORD capacity, _WEP_KEY_TYPE* type, int* isDefault, int* isSet) { (void)index; (void)key; (void)capacity; (void)type; (void)isDefault; (void)isSet; return E_NOTIMPL; }
// The key is not kept, and *isDefaultOut is left as the caller set it.
TARNU_STATUS CWrapProfile::SetWEPKey(int index, const char* key, _WEP_KEY_TYPE type, int isDefault, int* isDefaultOut) { (void)index; (void)key; (void)type; (void)isDefault; (void)isDefaultOut; return E_NOTIMPL; }
// The passphrase is discarded, and *defaultKeyIdOut is not set.
TARNU_STATUS CWrapProfile::SetPassphrase(const char* passPhrase, _WEP_KEY_TYPE type, int defaultKeyId, int* defaultKeyIdOut) { (void)passPhrase; (void)type; (void)defaultKeyId; (void)defaultKeyIdOut; return E_NOTIMPL; }
// The TKIP key buffer is not written, and *argument is not set.
TARNU_STATUS CWrapProfile::GetTKIPKey(char* buffer, DWORD capacity, int* argument) { (void)buffer; (void)capacity; (void)argument; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::SetTKIPKey(const char* key, int argument) { (void)key; (void)argument; return E_NOTIMPL; }
// All eight get and set methods with the AMAC prefix return E_NOTIMPL and keep no band,
// preference, domain or support value.
TARNU_STATUS CWrapProfile::AMACGetBand(int* band) { (void)band; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::AMACSetBand(int band) { (void)band; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::AMACGetBandPreference(int* preference) { (void)preference; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::AMACSetBandPreference(int preference) { (void)preference; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::AMACGetDomainCode(int* code) { (void)code; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::AMACSetDomainCode(int code) { (void)code; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::AMACGetDot11dSupport(int* support) { (void)support; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::AMACSetDot11dSupport(int support) { (void)support; return E_NOTIMPL; }
// The enum outputs of the authentication-mode and authentication-type getters are not assigned.
TARNU_STATUS CWrapProfile::GetAuthenticationMode(_AUTH_MODE* mode) { (void)mode; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::SetAuthenticationMode(_AUTH_MODE mode) { (void)mode; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::GetAuthenticationType(_AUTH_TYPE* type) { (void)type; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::SetAuthenticationType(_AUTH_TYPE type) { (void)type; return E_NOTIMPL; }
// Passwords and user names, plain and tunneled, are never copied or stored, and the getters leave
// their buffers untouched.
TARNU_STATUS CWrapProfile::GetPassword(char* buffer, DWORD capacity) { (void)buffer; (void)capacity; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::SetPassword(const char* password) { (void)password; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::GetUsername(char* buffer, DWORD capacity) { (void)buffer; (void)capacity; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::SetUsername(const char* username) { (void)username; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::GetTunneledAuthenticationType(_TUNNELED_AUTH_TYPE* type) { (void)type; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::SetTunneledAuthenticationType(_TUNNELED_AUTH_TYPE type) { (void)type; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::GetTunneledPassword(char* buffer, DWORD capacity) { (void)buffer; (void)capacity; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::SetTunneledPassword(const char* password) { (void)password; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::GetTunneledUsername(char* buffer, DWORD capacity) { (void)buffer; (void)capacity; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::SetTunneledUsername(const char* username) { (void)username; return E_NOTIMPL; }
// The PSK passed to SetWPAPSK is discarded, and GetWPAPSK writes nothing.
TARNU_STATUS CWrapProfile::GetWPAPSK(char* buffer, DWORD capacity) { (void)buffer; (void)capacity; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::SetWPAPSK(const char* psk) { (void)psk; return E_NOTIMPL; }
// Each of the integer flag pairs from here to the end of the class ignores its argument and leaves
// its output unset.
TARNU_STATUS CWrapProfile::GetEnableCCX(int* enable) { (void)enable; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::SetEnableCCX(int enable) { (void)enable; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::GetEnableRogueAPDetection(int* enable) { (void)enable; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::SetEnableRogueAPDetection(int enable) { (void)enable; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::GetAllowRetryAuthentication(int* allow) { (void)allow; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::SetAllowRetryAuthentication(int allow) { (void)allow; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::GetAuthenticationTimeout(int* seconds) { (void)seconds; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::SetAuthenticationTimeout(int seconds) { (void)seconds; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::GetAllowMixedCells(int* allow) { (void)allow; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::SetAllowMixedCells(int allow) { (void)allow; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::GetEnableWPA(int* enable) { (void)enable; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::SetEnableWPA(int enable) { (void)enable; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::GetUseClientCertificate(int* use) { (void)use; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::SetUseClientCertificate(int use) { (void)use; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::GetUseServerCertificate(int* use) { (void)use; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::SetUseServerCertificate(int use) { (void)use; return E_NOTIMPL; }
// The hash getters write neither the hash bytes nor *length, so the caller cannot size its copy
// from *length.
TARNU_STATUS CWrapProfile::GetClientCertificateHash(BYTE* hash, DWORD capacity, DWORD* length) { (void)hash; (void)capacity; (void)length; return E_NOTIMPL; }
// The hash setters ignore both the bytes and the length.
TARNU_STATUS CWrapProfile::SetClientCertificateHash(const BYTE* hash, DWORD length) { (void)hash; (void)length; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::GetServerCertificateHash(BYTE* hash, DWORD capacity, DWORD* length) { (void)hash; (void)capacity; (void)length; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::SetServerCertificateHash(const BYTE* hash, DWORD length) { (void)hash; (void)length; return E_NOTIMPL; }
// The server name is not kept, and GetServerName does not touch its buffer.
TARNU_STATUS CWrapProfile::GetServerName(char* buffer, DWORD capacity) { (void)buffer; (void)capacity; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::SetServerName(const char* name) { (void)name; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::GetAllowSubdomain(int* allow) { (void)allow; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::SetAllowSubdomain(int allow) { (void)allow; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::GetAllowIntermediateCA(int* allow) { (void)allow; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::SetAllowIntermediateCA(int allow) { (void)allow; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::GetEnableTKIP(int* enable) { (void)enable; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::SetEnableTKIP(int enable) { (void)enable; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::GetEnableAES(int* enable) { (void)enable; return E_NOTIMPL; }
TARNU_STATUS CWrapProfile::SetEnableAES(int enable) { (void)enable; return E_NOTIMPL; }

// The collection keeps no profiles, and m_impl stays nullptr.
CWrapProfiles::CWrapProfiles() : m_impl(nullptr) {}
CWrapProfiles::~CWrapProfiles() {}
// *count is not assigned, so the caller's initial value is what remains.
TARNU_STATUS CWrapProfiles::Count(int* count) { (void)count; return E_NOTIMPL; }
// Both Item overloads, by name and by index, fail in the same way and leave the passed profile
// object as it was.
TARNU_STATUS CWrapProfiles::Item(const char* name, CWrapProfile* profile) { (void)name; (void)profile; return E_NOTIMPL; }
TARNU_STATUS CWrapProfiles::Item(int index, CWrapProfile* profile) { (void)index; (void)profile; return E_NOTIMPL; }
// Add creates nothing, so a later Item lookup for the same name still fails.
TARNU_STATUS CWrapProfiles::Add(const char* name, CWrapProfile* profile) { (void)name; (void)profile; return E_NOTIMPL; }
// Both Delete overloads find nothing to remove and return E_NOTIMPL.
TARNU_STATUS CWrapProfiles::Delete(const char* name) { (void)name; return E_NOTIMPL; }
TARNU_STATUS CWrapProfiles::Delete(int index) { (void)index; return E_NOTIMPL; }

// The constructor keeps m_impl at nullptr.
CWrapServerMaintenance::CWrapServerMaintenance() : m_impl(nullptr) {}
CWrapServerMaintenance::~CWrapServerMaintenance() {}
// *running is not set, so this call cannot tell the caller whether WZC runs.
TARNU_STATUS CWrapServerMaintenance::IsWZCRunning(CWrapNetAdapter* adapter, int* running) { (void)adapter; (void)running; return E_NOTIMPL; }
// Neither DisableWZC nor EnableWZC acts on the adapter, and both return E_NOTIMPL.
TARNU_STATUS CWrapServerMaintenance::DisableWZC(CWrapNetAdapter* adapter) { (void)adapter; return E_NOTIMPL; }
TARNU_STATUS CWrapServerMaintenance::EnableWZC(CWrapNetAdapter* adapter) { (void)adapter; return E_NOTIMPL; }

// The constructor keeps m_impl at nullptr.
CWrapAuthentication::CWrapAuthentication() : m_impl(nullptr) {}
CWrapAuthentication::~CWrapAuthentication() {}
// Neither *enabled nor *loaded is assigned, so the caller learns nothing about the MH supplicant.
TARNU_STATUS CWrapAuthentication::GetIsMHSupplicantEnabled(CWrapNetAdapter* adapter, int* enabled) { (void)adapter; (void)enabled; return E_NOTIMPL; }
TARNU_STATUS CWrapAuthentication::GetIsMHSupplicantLoaded(int* loaded) { (void)loaded; return E_NOTIMPL; }

// The constructor keeps m_impl at nullptr and opens no certificate store.
CWrapCertificateStore::CWrapCertificateStore() : m_impl(nullptr) {}
CWrapCertificateStore::~CWrapCertificateStore() {}
// The first-certificate search fails for any kind, so a caller's walk over certificates ends
// before it starts.
TARNU_STATUS CWrapCertificateStore::FindFirstCert(int kind) { (void)kind; return E_NOTIMPL; }
TARNU_STATUS CWrapCertificateStore::FindNextCert() { return E_NOTIMPL; }
// *valid is not set, and the subject, issuer and end-date buffers keep their prior contents.
TARNU_STATUS CWrapCertificateStore::IsValidNow(int* valid) { (void)valid; return E_NOTIMPL; }
TARNU_STATUS CWrapCertificateStore::GetSubject(char* buffer, DWORD capacity) { (void)buffer; (void)capacity; return E_NOTIMPL; }
TARNU_STATUS CWrapCertificateStore::GetIssuer(char* buffer, DWORD capacity) { (void)buffer; (void)capacity; return E_NOTIMPL; }
TARNU_STATUS CWrapCertificateStore::GetEndDateString(char* buffer, DWORD capacity) { (void)buffer; (void)capacity; return E_NOTIMPL; }
// No hash bytes are written, for any capacity.
TARNU_STATUS CWrapCertificateStore::GetSHA1Hash(BYTE* hash, DWORD capacity) { (void)hash; (void)capacity; return E_NOTIMPL; }
