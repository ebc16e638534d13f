// A full copy of one stored profile's settings, loaded from and saved to the vendor
// library field by field.
#pragma once

#include <cstdint>
#include <string>

#include "TarnuApi.h"

constexpr int kWepKeyCount = 4;
constexpr int kCertificateHashLength = 20;

class CProfileSettings {
public:
    CProfileSettings();
    ~CProfileSettings();
    CProfileSettings(const CProfileSettings&) = delete;
    CProfileSettings& operator=(const CProfileSettings&) = delete;

    // True when the store has a profile of that name; fills every stored field.
    bool Load(const std::string& name);
    // Stores the record under profileName, adding the profile when there is none.
    // False when it can be neither found nor added, or when the store refuses the save.
    bool Save();
    // Load of the first stored profile with exactly that SSID.
    bool LoadBySsid(const std::string& ssid);

    void SetProfileName(const std::string& name) { profileName = name; }
    void SetSsid(const std::string& text) { ssid = text; }
    std::string GetSsid() const { return ssid; }
    // Empty for an index outside 0 to 3.
    std::string GetWepKey(int index) const;
    std::string GetWpaPsk() const { return wpaPsk; }
    // Marks the key to be written by the next Save; false (nothing set) for an index
    // outside 0 to 3.
    bool SetWepKey(const std::string& key, int index);
    void SetWpaPsk(const std::string& key);

    // The stored profile the record talks to; owned.
    CWrapProfile* profile;

    int32_t allowIntermediateCA = 1;
    int32_t allowMixedCells = 0;
    int32_t allowRetryAuthentication = 0;
    int32_t allowSubdomain = 1;
    _AUTH_MODE authMode = static_cast<_AUTH_MODE>(2);
    int32_t authTimeout = 30;  // seconds
    _AUTH_TYPE authType = AUTH_TYPE_NONE;
    int32_t amacBand = 0;
    int32_t amacBandPreference = 0;
    BYTE clientCertHash[kCertificateHashLength] = {};
    int32_t defaultKeyId = 0;  // 0 to 3
    int32_t amacDomainCode = 0;
    int32_t amacDot11dSupport = 0;
    int32_t dsFreq = 0;
    std::string password;
    bool passwordChanged = false;
    std::string serverName;
    std::string username;
    int32_t enableAES = 0;
    int32_t enableCCX = 0;
    int32_t enableRogueAPDetection = 0;
    int32_t enableTKIP = 0;
    int32_t enableWPA = 0;
    _802_11_PORT_TYPE networkType = PORT_TYPE_INFRASTRUCTURE;
    std::string passPhrase;
    bool usePassPhrase = false;  // save the pass phrase instead of the four keys
    _WEP_KEY_TYPE passPhraseKeyType = WEP_KEY_HEX_10;
    std::string profileDesc;
    std::string profileName;
    BYTE serverCertHash[kCertificateHashLength] = {};
    std::string ssid;
    int32_t tkipKeyArg = 1;
    std::string tkipKey;
    bool tkipKeySet = false;
    _TUNNELED_AUTH_TYPE tunneledAuthType = TUNNELED_AUTH_CHAP;
    std::string tunneledPassword;
    bool tunneledPasswordChanged = false;
    std::string tunneledUsername;
    int32_t txRate = 0;
    int32_t useClientCert = 0;
    int32_t useServerCert = 0;
    _802_11_WEP_LEVEL wepLevel = WEP_LEVEL_NONE;
    std::string wepKeys[kWepKeyCount];
    _WEP_KEY_TYPE wepKeyTypes[kWepKeyCount] = {};
    bool wepKeyChanged[kWepKeyCount] = {};
    std::string wpaPsk;
    bool wpaPskChanged = false;

private:
    void ReadFields();
    void WriteFields();
};
