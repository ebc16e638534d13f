// CWrapProfiles and CWrapProfile: the stored profiles. A profile object edits a copy
// of one stored profile; SaveProfile writes it back.
#include <olectl.h>

#include "Internal.h"
#include "WepKeys.h"

namespace {

// Add also refuses an empty name and any name containing a backslash.
constexpr size_t kMaxProfileName = 255;  // a registry key name

// Used only to choose how SetText journals its argument. An unknown property name gives false.
bool IsSecret(const char* property) {
    const PropertyInfo* info = FindProperty(property);
    return info && info->kind == PropertyKind::Secret;
}

// Every profile getter and setter first checks name, so an object never bound by Item or Add
// returns TARNU_E_NOT_ATTACHED. A number never set reads as 0, cast by Put to the caller's int or
// enum type.
template <class T>
TARNU_STATUS GetNumber(const char* method, CWrapProfile::Impl* impl, const char* property, T* value) {
    return RunCall(method, FormatArguments(value), [&]() -> TARNU_STATUS {
        if (impl->name.empty()) return TARNU_E_NOT_ATTACHED;
        return Put(value, impl->data.Number(property));
    });
}

// Changes only this object's in-memory copy. The store sees the change only after SaveProfile. The
// number is journaled as is.
TARNU_STATUS SetNumber(const char* method, CWrapProfile::Impl* impl, const char* property, int32_t value) {
    return RunCall(method, FormatArguments(value), [&]() -> TARNU_STATUS {
        if (impl->name.empty()) return TARNU_E_NOT_ATTACHED;
        impl->data.numbers[property] = value;
        return S_OK;
    });
}

// A text never set is copied as an empty string. A longer text is cut to capacity - 1 characters
// and terminated.
TARNU_STATUS GetText(const char* method, CWrapProfile::Impl* impl, const char* property, char* buffer,
                     DWORD capacity) {
    return RunCall(method, FormatArguments(buffer, capacity), [&]() -> TARNU_STATUS {
        if (impl->name.empty()) return TARNU_E_NOT_ATTACHED;
        return CopyText(impl->data.Text(property), buffer, capacity);
    });
}

TARNU_STATUS SetText(const char* method, CWrapProfile::Impl* impl, const char* property, const char* text) {
    // Formatting the arguments before RunCall means a Secret property's value reaches the journal
    // only as its length.
    std::string arguments = IsSecret(property) ? FormatArguments(Secret{text}) : FormatArguments(text);
    return RunCall(method, arguments, [&]() -> TARNU_STATUS {
        if (impl->name.empty()) return TARNU_E_NOT_ATTACHED;
        if (!text) return E_POINTER;
        // property must name an AllProperties entry, whose maxLength is the limit. For example, a
        // 33-character SSID gives E_INVALIDARG, while a null text has already returned E_POINTER.
        if (!FitsStore(text, FindProperty(property)->maxLength)) return E_INVALIDARG;
        impl->data.texts[property] = text;
        return S_OK;
    });
}

// Hashes are stored as raw bytes in the texts map. On success *length is the stored size, 0 if
// never set. A buffer smaller than the stored size returns the insufficient-buffer status and
// leaves *length unchanged. A null hash gives E_POINTER even when nothing is stored.
TARNU_STATUS GetHash(const char* method, CWrapProfile::Impl* impl, const char* property, BYTE* hash,
                     DWORD capacity, DWORD* length) {
    return RunCall(method, FormatArguments(hash, capacity, length), [&]() -> TARNU_STATUS {
        if (impl->name.empty()) return TARNU_E_NOT_ATTACHED;
        if (!length) return E_POINTER;
        std::string bytes = impl->data.Text(property);
        TARNU_STATUS status = CopyBytes(bytes.data(), bytes.size(), hash, capacity);
        if (status == S_OK) *length = static_cast<DWORD>(bytes.size());
        return status;
    });
}

TARNU_STATUS SetHash(const char* method, CWrapProfile::Impl* impl, const char* property, const BYTE* hash,
                     DWORD length) {
    return RunCall(method, FormatArguments(hash, length), [&]() -> TARNU_STATUS {
        if (impl->name.empty()) return TARNU_E_NOT_ATTACHED;
        // A hash of length 0 with a null pointer stores an empty string, which clears the hash.
        if (length > 20) return E_INVALIDARG;
        if (!hash && length > 0) return E_POINTER;
        impl->data.texts[property] = std::string(reinterpret_cast<const char*>(hash), length);
        return S_OK;
    });
}

// Only NetworkType starts with a value; every other property of a new profile reads as 0 or empty.
ProfileData NewProfileData() {
    ProfileData data;
    data.numbers["NetworkType"] = PORT_TYPE_INFRASTRUCTURE;
    return data;
}

// Loads a fresh copy from the store. On failure the Impl is untouched, so the object keeps any
// earlier binding. On success any unsaved edits of the earlier binding are lost.
TARNU_STATUS BindStored(const std::string& name, CWrapProfile* profile) {
    CWrapProfile::Impl* impl = TarnuInternal::Of(profile);
    if (!impl) return E_POINTER;
    auto data = Runtime::Get().store().LoadProfile(name);
    if (!data) return TARNU_E_NO_ITEM;
    impl->name = name;
    impl->data = *data;
    return S_OK;
}

// For example, ERROR_ACCESS_DENIED becomes 0x80070005, while ERROR_FILE_NOT_FOUND becomes
// TARNU_E_NO_ITEM.
TARNU_STATUS StoreStatus(LONG status) {
    if (status == ERROR_SUCCESS) return S_OK;
    if (status == ERROR_FILE_NOT_FOUND) return TARNU_E_NO_ITEM;
    return HRESULT_FROM_WIN32(status);
}

}  // namespace

CWrapProfile::CWrapProfile() : m_impl(new Impl) {}
CWrapProfile::~CWrapProfile() { delete m_impl; }

TARNU_STATUS CWrapProfile::GetProfileName(char* buffer, DWORD capacity) {
    return RunCall("CWrapProfile::GetProfileName", FormatArguments(buffer, capacity), [&]() -> TARNU_STATUS {
        if (m_impl->name.empty()) return TARNU_E_NOT_ATTACHED;
        return CopyText(m_impl->name, buffer, capacity);
    });
}

// Writes the whole in-memory copy under the bound name, including properties left untouched.
TARNU_STATUS CWrapProfile::SaveProfile() {
    return RunCall("CWrapProfile::SaveProfile", "", [&]() -> TARNU_STATUS {
        if (m_impl->name.empty()) return TARNU_E_NOT_ATTACHED;
        return StoreStatus(Runtime::Get().store().SaveProfile(m_impl->name, m_impl->data));
    });
}

// Needs both a bound profile and a present adapter. With apply 0 it only checks these and returns
// S_OK. Only the adapter id reaches the runtime; this object's in-memory data is not passed.
TARNU_STATUS CWrapProfile::CommitToDriver(CWrapNetAdapter* adapter, int apply) {
    return RunCall("CWrapProfile::CommitToDriver", FormatArguments(adapter, apply), [&]() -> TARNU_STATUS {
        const std::string adapterId = PresentAdapterId(adapter);
        if (m_impl->name.empty() || adapterId.empty()) return TARNU_E_NOT_ATTACHED;
        if (apply) Runtime::Get().CommitProfile(adapterId);
        return S_OK;
    });
}

// Each one-line wrapper below names its journal method and its property. The property string must
// match an AllProperties name, since SetText looks up its length limit by that name.
TARNU_STATUS CWrapProfile::GetDefaultKeyId(int* keyId) { return GetNumber("CWrapProfile::GetDefaultKeyId", m_impl, "DefaultKeyId", keyId); }
TARNU_STATUS CWrapProfile::SetDefaultKeyId(int keyId) { return SetNumber("CWrapProfile::SetDefaultKeyId", m_impl, "DefaultKeyId", keyId); }
TARNU_STATUS CWrapProfile::GetDSFreq(int* frequencyKhz) { return GetNumber("CWrapProfile::GetDSFreq", m_impl, "DSFreq", frequencyKhz); }
TARNU_STATUS CWrapProfile::SetDSFreq(int frequencyKhz) { return SetNumber("CWrapProfile::SetDSFreq", m_impl, "DSFreq", frequencyKhz); }
// A profile made by Add starts with PORT_TYPE_INFRASTRUCTURE; a stored profile lacking the value
// reads 0.
TARNU_STATUS CWrapProfile::GetNetworkType(_802_11_PORT_TYPE* type) { return GetNumber("CWrapProfile::GetNetworkType", m_impl, "NetworkType", type); }
TARNU_STATUS CWrapProfile::SetNetworkType(_802_11_PORT_TYPE type) { return SetNumber("CWrapProfile::SetNetworkType", m_impl, "NetworkType", type); }
TARNU_STATUS CWrapProfile::GetProfileDesc(char* buffer, DWORD capacity) { return GetText("CWrapProfile::GetProfileDesc", m_impl, "ProfileDesc", buffer, capacity); }
TARNU_STATUS CWrapProfile::SetProfileDesc(const char* text) { return SetText("CWrapProfile::SetProfileDesc", m_impl, "ProfileDesc", text); }
TARNU_STATUS CWrapProfile::GetSSID(char* buffer, DWORD capacity) { return GetText("CWrapProfile::GetSSID", m_impl, "SSID", buffer, capacity); }
TARNU_STATUS CWrapProfile::SetSSID(const char* ssid) { return SetText("CWrapProfile::SetSSID", m_impl, "SSID", ssid); }
TARNU_STATUS CWrapProfile::GetTxRate(int* rate) { return GetNumber("CWrapProfile::GetTxRate", m_impl, "TxRate", rate); }
TARNU_STATUS CWrapProfile::SetTxRate(int rate) { return SetNumber("CWrapProfile::SetTxRate", m_impl, "TxRate", rate); }
TARNU_STATUS CWrapProfile::GetWEPLevel(_802_11_WEP_LEVEL* level) { return GetNumber("CWrapProfile::GetWEPLevel", m_impl, "WEPLevel", level); }
TARNU_STATUS CWrapProfile::SetWEPLevel(_802_11_WEP_LEVEL level) { return SetNumber("CWrapProfile::SetWEPLevel", m_impl, "WEPLevel", level); }

// Checks binding, then index 0 to 3, then the three output pointers. If the key copy fails, type,
// isDefault and isSet stay unwritten. DefaultKeyId defaults to 0, so key 0 reports itself as
// default when none was chosen. isSet is 1 when the stored key text is non-empty.
TARNU_STATUS CWrapProfile::GetWEPKey(int index, char* key, DWORD capacity, _WEP_KEY_TYPE* type, int* isDefault,
                                     int* isSet) {
    return RunCall("CWrapProfile::GetWEPKey", FormatArguments(index, key, capacity, type, isDefault, isSet),
                   [&]() -> TARNU_STATUS {
                       if (m_impl->name.empty()) return TARNU_E_NOT_ATTACHED;
                       if (index < 0 || index > 3) return E_INVALIDARG;
                       if (!type || !isDefault || !isSet) return E_POINTER;
                       std::string text = m_impl->data.Text(WepKeyProperty(index));
                       TARNU_STATUS status = CopyText(text, key, capacity);
                       if (status != S_OK) return status;
                       *type = static_cast<_WEP_KEY_TYPE>(m_impl->data.Number(WepKeyTypeProperty(index)));
                       *isDefault = m_impl->data.Number("DefaultKeyId") == index ? 1 : 0;
                       *isSet = text.empty() ? 0 : 1;
                       return S_OK;
                   });
}

// All checks run before anything is stored, so a refused call changes nothing. A null key fails
// FitsStore with E_INVALIDARG. isDefault nonzero moves DefaultKeyId to index. isDefaultOut reports
// whether index is now the default, which can be 1 even with isDefault 0 when it already was.
TARNU_STATUS CWrapProfile::SetWEPKey(int index, const char* key, _WEP_KEY_TYPE type, int isDefault,
                                     int* isDefaultOut) {
    return RunCall("CWrapProfile::SetWEPKey", FormatArguments(index, Secret{key}, type, isDefault, isDefaultOut),
                   [&]() -> TARNU_STATUS {
                       if (m_impl->name.empty()) return TARNU_E_NOT_ATTACHED;
                       if (index < 0 || index > 3 || type < WEP_KEY_HEX_10 || type > WEP_KEY_ASCII_13) return E_INVALIDARG;
                       if (!FitsStore(key, TARNU_MAX_WEP_KEY)) return E_INVALIDARG;
                       m_impl->data.texts[WepKeyProperty(index)] = key;
                       m_impl->data.numbers[WepKeyTypeProperty(index)] = type;
                       if (isDefault) m_impl->data.numbers["DefaultKeyId"] = index;
                       if (isDefaultOut) *isDefaultOut = m_impl->data.Number("DefaultKeyId") == index ? 1 : 0;
                       return S_OK;
                   });
}

TARNU_STATUS CWrapProfile::SetPassphrase(const char* passPhrase, _WEP_KEY_TYPE type, int defaultKeyId,
                                         int* defaultKeyIdOut) {
    // Every check precedes the first write. On success it overwrites all four key slots and their
    // types from the derived keys, and it always sets DefaultKeyId to defaultKeyId.
    // defaultKeyIdOut simply echoes the value.
    return RunCall("CWrapProfile::SetPassphrase", FormatArguments(Secret{passPhrase}, type, defaultKeyId, defaultKeyIdOut),
                   [&]() -> TARNU_STATUS {
                       if (m_impl->name.empty()) return TARNU_E_NOT_ATTACHED;
                       if (!FitsStore(passPhrase, TARNU_MAX_TEXT)) return E_INVALIDARG;
                       if (defaultKeyId < 0 || defaultKeyId > 3 || type < WEP_KEY_HEX_10 || type > WEP_KEY_ASCII_13)
                           return E_INVALIDARG;
                       DerivedWepKeys derived = DeriveWepKeys(passPhrase, type);
                       for (int i = 0; i < 4; ++i) {
                           m_impl->data.texts[WepKeyProperty(i)] = derived.keys[static_cast<size_t>(i)];
                           m_impl->data.numbers[WepKeyTypeProperty(i)] = derived.keyType;
                       }
                       m_impl->data.numbers["DefaultKeyId"] = defaultKeyId;
                       if (defaultKeyIdOut) *defaultKeyIdOut = defaultKeyId;
                       return S_OK;
                   });
}

// argument is required. It is written only when the key copy succeeds.
TARNU_STATUS CWrapProfile::GetTKIPKey(char* buffer, DWORD capacity, int* argument) {
    return RunCall("CWrapProfile::GetTKIPKey", FormatArguments(buffer, capacity, argument), [&]() -> TARNU_STATUS {
        if (m_impl->name.empty()) return TARNU_E_NOT_ATTACHED;
        if (!argument) return E_POINTER;
        TARNU_STATUS status = CopyText(m_impl->data.Text("TKIPKey"), buffer, capacity);
        if (status == S_OK) *argument = m_impl->data.Number("TKIPKeyArgument");
        return status;
    });
}

// The key is limited by TARNU_MAX_TEXT here rather than through the property table. The key and
// its argument are stored together.
TARNU_STATUS CWrapProfile::SetTKIPKey(const char* key, int argument) {
    return RunCall("CWrapProfile::SetTKIPKey", FormatArguments(Secret{key}, argument), [&]() -> TARNU_STATUS {
        if (m_impl->name.empty()) return TARNU_E_NOT_ATTACHED;
        if (!FitsStore(key, TARNU_MAX_TEXT)) return E_INVALIDARG;
        m_impl->data.texts["TKIPKey"] = key;
        m_impl->data.numbers["TKIPKeyArgument"] = argument;
        return S_OK;
    });
}

// These band and domain numbers are stored without any range check.
TARNU_STATUS CWrapProfile::AMACGetBand(int* band) { return GetNumber("CWrapProfile::AMACGetBand", m_impl, "Band", band); }
TARNU_STATUS CWrapProfile::AMACSetBand(int band) { return SetNumber("CWrapProfile::AMACSetBand", m_impl, "Band", band); }
TARNU_STATUS CWrapProfile::AMACGetBandPreference(int* preference) { return GetNumber("CWrapProfile::AMACGetBandPreference", m_impl, "BandPreference", preference); }
TARNU_STATUS CWrapProfile::AMACSetBandPreference(int preference) { return SetNumber("CWrapProfile::AMACSetBandPreference", m_impl, "BandPreference", preference); }
TARNU_STATUS CWrapProfile::AMACGetDomainCode(int* code) { return GetNumber("CWrapProfile::AMACGetDomainCode", m_impl, "DomainCode", code); }
TARNU_STATUS CWrapProfile::AMACSetDomainCode(int code) { return SetNumber("CWrapProfile::AMACSetDomainCode", m_impl, "DomainCode", code); }
TARNU_STATUS CWrapProfile::AMACGetDot11dSupport(int* support) { return GetNumber("CWrapProfile::AMACGetDot11dSupport", m_impl, "Dot11dSupport", support); }
TARNU_STATUS CWrapProfile::AMACSetDot11dSupport(int support) { return SetNumber("CWrapProfile::AMACSetDot11dSupport", m_impl, "Dot11dSupport", support); }

TARNU_STATUS CWrapProfile::GetAuthenticationMode(_AUTH_MODE* mode) { return GetNumber("CWrapProfile::GetAuthenticationMode", m_impl, "AuthenticationMode", mode); }
TARNU_STATUS CWrapProfile::SetAuthenticationMode(_AUTH_MODE mode) { return SetNumber("CWrapProfile::SetAuthenticationMode", m_impl, "AuthenticationMode", mode); }
TARNU_STATUS CWrapProfile::GetAuthenticationType(_AUTH_TYPE* type) { return GetNumber("CWrapProfile::GetAuthenticationType", m_impl, "AuthenticationType", type); }
TARNU_STATUS CWrapProfile::SetAuthenticationType(_AUTH_TYPE type) { return SetNumber("CWrapProfile::SetAuthenticationType", m_impl, "AuthenticationType", type); }
TARNU_STATUS CWrapProfile::GetPassword(char* buffer, DWORD capacity) { return GetText("CWrapProfile::GetPassword", m_impl, "Password", buffer, capacity); }
TARNU_STATUS CWrapProfile::SetPassword(const char* password) { return SetText("CWrapProfile::SetPassword", m_impl, "Password", password); }
TARNU_STATUS CWrapProfile::GetUsername(char* buffer, DWORD capacity) { return GetText("CWrapProfile::GetUsername", m_impl, "Username", buffer, capacity); }
TARNU_STATUS CWrapProfile::SetUsername(const char* username) { return SetText("CWrapProfile::SetUsername", m_impl, "Username", username); }
TARNU_STATUS CWrapProfile::GetTunneledAuthenticationType(_TUNNELED_AUTH_TYPE* type) { return GetNumber("CWrapProfile::GetTunneledAuthenticationType", m_impl, "TunneledAuthenticationType", type); }
TARNU_STATUS CWrapProfile::SetTunneledAuthenticationType(_TUNNELED_AUTH_TYPE type) { return SetNumber("CWrapProfile::SetTunneledAuthenticationType", m_impl, "TunneledAuthenticationType", type); }
TARNU_STATUS CWrapProfile::GetTunneledPassword(char* buffer, DWORD capacity) { return GetText("CWrapProfile::GetTunneledPassword", m_impl, "TunneledPassword", buffer, capacity); }
TARNU_STATUS CWrapProfile::SetTunneledPassword(const char* password) { return SetText("CWrapProfile::SetTunneledPassword", m_impl, "TunneledPassword", password); }
TARNU_STATUS CWrapProfile::GetTunneledUsername(char* buffer, DWORD capacity) { return GetText("CWrapProfile::GetTunneledUsername", m_impl, "TunneledUsername", buffer, capacity); }
TARNU_STATUS CWrapProfile::SetTunneledUsername(const char* username) { return SetText("CWrapProfile::SetTunneledUsername", m_impl, "TunneledUsername", username); }
TARNU_STATUS CWrapProfile::GetWPAPSK(char* buffer, DWORD capacity) { return GetText("CWrapProfile::GetWPAPSK", m_impl, "WPAPSK", buffer, capacity); }
TARNU_STATUS CWrapProfile::SetWPAPSK(const char* psk) { return SetText("CWrapProfile::SetWPAPSK", m_impl, "WPAPSK", psk); }

TARNU_STATUS CWrapProfile::GetEnableCCX(int* enable) { return GetNumber("CWrapProfile::GetEnableCCX", m_impl, "EnableCCX", enable); }
TARNU_STATUS CWrapProfile::SetEnableCCX(int enable) { return SetNumber("CWrapProfile::SetEnableCCX", m_impl, "EnableCCX", enable); }
TARNU_STATUS CWrapProfile::GetEnableRogueAPDetection(int* enable) { return GetNumber("CWrapProfile::GetEnableRogueAPDetection", m_impl, "EnableRogueAPDetection", enable); }
TARNU_STATUS CWrapProfile::SetEnableRogueAPDetection(int enable) { return SetNumber("CWrapProfile::SetEnableRogueAPDetection", m_impl, "EnableRogueAPDetection", enable); }
TARNU_STATUS CWrapProfile::GetAllowRetryAuthentication(int* allow) { return GetNumber("CWrapProfile::GetAllowRetryAuthentication", m_impl, "AllowRetryAuthentication", allow); }
TARNU_STATUS CWrapProfile::SetAllowRetryAuthentication(int allow) { return SetNumber("CWrapProfile::SetAllowRetryAuthentication", m_impl, "AllowRetryAuthentication", allow); }
TARNU_STATUS CWrapProfile::GetAuthenticationTimeout(int* seconds) { return GetNumber("CWrapProfile::GetAuthenticationTimeout", m_impl, "AuthenticationTimeout", seconds); }
TARNU_STATUS CWrapProfile::SetAuthenticationTimeout(int seconds) { return SetNumber("CWrapProfile::SetAuthenticationTimeout", m_impl, "AuthenticationTimeout", seconds); }
TARNU_STATUS CWrapProfile::GetAllowMixedCells(int* allow) { return GetNumber("CWrapProfile::GetAllowMixedCells", m_impl, "AllowMixedCells", allow); }
TARNU_STATUS CWrapProfile::SetAllowMixedCells(int allow) { return SetNumber("CWrapProfile::SetAllowMixedCells", m_impl, "AllowMixedCells", allow); }
TARNU_STATUS CWrapProfile::GetEnableWPA(int* enable) { return GetNumber("CWrapProfile::GetEnableWPA", m_impl, "EnableWPA", enable); }
TARNU_STATUS CWrapProfile::SetEnableWPA(int enable) { return SetNumber("CWrapProfile::SetEnableWPA", m_impl, "EnableWPA", enable); }
TARNU_STATUS CWrapProfile::GetUseClientCertificate(int* use) { return GetNumber("CWrapProfile::GetUseClientCertificate", m_impl, "UseClientCertificate", use); }
TARNU_STATUS CWrapProfile::SetUseClientCertificate(int use) { return SetNumber("CWrapProfile::SetUseClientCertificate", m_impl, "UseClientCertificate", use); }
TARNU_STATUS CWrapProfile::GetUseServerCertificate(int* use) { return GetNumber("CWrapProfile::GetUseServerCertificate", m_impl, "UseServerCertificate", use); }
TARNU_STATUS CWrapProfile::SetUseServerCertificate(int use) { return SetNumber("CWrapProfile::SetUseServerCertificate", m_impl, "UseServerCertificate", use); }
// The hash wrappers share GetHash and SetHash, so the limit and the empty-hash rules apply to
// both.
TARNU_STATUS CWrapProfile::GetClientCertificateHash(BYTE* hash, DWORD capacity, DWORD* length) { return GetHash("CWrapProfile::GetClientCertificateHash", m_impl, "ClientCertificateHash", hash, capacity, length); }
TARNU_STATUS CWrapProfile::SetClientCertificateHash(const BYTE* hash, DWORD length) { return SetHash("CWrapProfile::SetClientCertificateHash", m_impl, "ClientCertificateHash", hash, length); }
TARNU_STATUS CWrapProfile::GetServerCertificateHash(BYTE* hash, DWORD capacity, DWORD* length) { return GetHash("CWrapProfile::GetServerCertificateHash", m_impl, "ServerCertificateHash", hash, capacity, length); }
TARNU_STATUS CWrapProfile::SetServerCertificateHash(const BYTE* hash, DWORD length) { return SetHash("CWrapProfile::SetServerCertificateHash", m_impl, "ServerCertificateHash", hash, length); }
TARNU_STATUS CWrapProfile::GetServerName(char* buffer, DWORD capacity) { return GetText("CWrapProfile::GetServerName", m_impl, "ServerName", buffer, capacity); }
TARNU_STATUS CWrapProfile::SetServerName(const char* name) { return SetText("CWrapProfile::SetServerName", m_impl, "ServerName", name); }
TARNU_STATUS CWrapProfile::GetAllowSubdomain(int* allow) { return GetNumber("CWrapProfile::GetAllowSubdomain", m_impl, "AllowSubdomain", allow); }
TARNU_STATUS CWrapProfile::SetAllowSubdomain(int allow) { return SetNumber("CWrapProfile::SetAllowSubdomain", m_impl, "AllowSubdomain", allow); }
TARNU_STATUS CWrapProfile::GetAllowIntermediateCA(int* allow) { return GetNumber("CWrapProfile::GetAllowIntermediateCA", m_impl, "AllowIntermediateCA", allow); }
TARNU_STATUS CWrapProfile::SetAllowIntermediateCA(int allow) { return SetNumber("CWrapProfile::SetAllowIntermediateCA", m_impl, "AllowIntermediateCA", allow); }
TARNU_STATUS CWrapProfile::GetEnableTKIP(int* enable) { return GetNumber("CWrapProfile::GetEnableTKIP", m_impl, "EnableTKIP", enable); }
TARNU_STATUS CWrapProfile::SetEnableTKIP(int enable) { return SetNumber("CWrapProfile::SetEnableTKIP", m_impl, "EnableTKIP", enable); }
TARNU_STATUS CWrapProfile::GetEnableAES(int* enable) { return GetNumber("CWrapProfile::GetEnableAES", m_impl, "EnableAES", enable); }
TARNU_STATUS CWrapProfile::SetEnableAES(int enable) { return SetNumber("CWrapProfile::SetEnableAES", m_impl, "EnableAES", enable); }

// The collection keeps no state, so every call reads the store afresh.
CWrapProfiles::CWrapProfiles() : m_impl(nullptr) {}
CWrapProfiles::~CWrapProfiles() = default;

TARNU_STATUS CWrapProfiles::Count(int* count) {
    // Counts the names the store reports at this moment. A later delete or add shifts the range
    // that Item(int) accepts.
    return RunCall("CWrapProfiles::Count", FormatArguments(count),
                   [&] { return Put(count, Runtime::Get().store().ProfileNames().size()); });
}

TARNU_STATUS CWrapProfiles::Item(const char* name, CWrapProfile* profile) {
    return RunCall("CWrapProfiles::Item", FormatArguments(name, profile), [&]() -> TARNU_STATUS {
        if (!name) return E_POINTER;
        // A name the store does not have gives TARNU_E_NO_ITEM through BindStored, leaving profile
        // unchanged.
        return BindStored(name, profile);
    });
}

TARNU_STATUS CWrapProfiles::Item(int index, CWrapProfile* profile) {
    return RunCall("CWrapProfiles::Item", FormatArguments(index, profile), [&]() -> TARNU_STATUS {
        auto names = Runtime::Get().store().ProfileNames();
        // The index refers to ProfileNames order at the time of this call. A negative index or one
        // at or beyond the count gives TARNU_E_NO_ITEM.
        if (index < 0 || static_cast<size_t>(index) >= names.size()) return TARNU_E_NO_ITEM;
        return BindStored(names[static_cast<size_t>(index)], profile);
    });
}

TARNU_STATUS CWrapProfiles::Add(const char* name, CWrapProfile* profile) {
    return RunCall("CWrapProfiles::Add", FormatArguments(name, profile), [&]() -> TARNU_STATUS {
        CWrapProfile::Impl* impl = TarnuInternal::Of(profile);
        if (!impl) return E_POINTER;
        // Checks the object first, so a null profile gives E_POINTER even when the name is also
        // invalid.
        if (!name || !*name || strchr(name, '\\') || strlen(name) > kMaxProfileName) return E_INVALIDARG;
        Store store = Runtime::Get().store();
        if (store.HasProfile(name)) return HRESULT_FROM_WIN32(ERROR_ALREADY_EXISTS);
        ProfileData data = NewProfileData();
        // Creates the profile, then saves the initial data. A failure of either step returns
        // OLE_E_NOSTORAGE, and profile is bound only after both succeed.
        if (store.CreateProfile(name) != ERROR_SUCCESS || store.SaveProfile(name, data) != ERROR_SUCCESS)
            return OLE_E_NOSTORAGE;
        impl->name = name;
        impl->data = data;
        return S_OK;
    });
}

TARNU_STATUS CWrapProfiles::Delete(const char* name) {
    return RunCall("CWrapProfiles::Delete", FormatArguments(name), [&]() -> TARNU_STATUS {
        if (!name) return E_POINTER;
        // A name the store reports as not found gives TARNU_E_NO_ITEM. Profile objects already
        // bound to the name keep their in-memory copy.
        return StoreStatus(Runtime::Get().store().DeleteProfile(name));
    });
}

TARNU_STATUS CWrapProfiles::Delete(int index) {
    return RunCall("CWrapProfiles::Delete", FormatArguments(index), [&]() -> TARNU_STATUS {
        Store store = Runtime::Get().store();
        auto names = store.ProfileNames();
        // Uses the same index order as Item(int) at the moment of this call.
        if (index < 0 || static_cast<size_t>(index) >= names.size()) return TARNU_E_NO_ITEM;
        return StoreStatus(store.DeleteProfile(names[static_cast<size_t>(index)]));
    });
}
