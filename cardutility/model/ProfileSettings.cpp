/*
 * Holds one profile's settings as plain fields and moves them to and from the vendor library
 * through an owned CWrapProfile. Load binds that object to a stored profile by name and copies
 * every field out. Save binds it by name, or adds a profile when none is found, writes the fields
 * back and then asks the library to save. Secret fields and WEP keys are written only when their
 * change flags are set, so loading and saving without setting them writes none of them.
 */
#include "ProfileSettings.h"

#include <cstring>
#include <vector>

#include "ProfileLookup.h"
#include "VendorText.h"

namespace {

constexpr size_t kWepKeyBufferSize = 40;

// Reads a text through a getter; the field keeps its value when the getter leaves
// the buffer unwritten.
template <typename Getter>
void ReadText(std::string& field, size_t bufferSize, Getter getter) {
    std::vector<char> buffer(bufferSize, '\0');
    // The buffer is seeded with the current value, at most bufferSize - 1 bytes so the last byte
    // stays zero: a 50-character key in a 40-byte buffer keeps its first 39.
    std::memcpy(buffer.data(), field.data(), field.size() < bufferSize ? field.size() : bufferSize - 1);
    getter(buffer.data(), static_cast<DWORD>(bufferSize));
    field = TextFromBuffer(buffer.data(), bufferSize);
}

using ProfileTextGetter = TARNU_STATUS (CWrapProfile::*)(char*, DWORD);

void ReadProfileText(CWrapProfile& profile, ProfileTextGetter getter, std::string& field) {
    // Every text getter taking a buffer and its size goes through ReadText with the shared vendor
    // text size.
    ReadText(field, kVendorTextSize,
             [&](char* buffer, DWORD capacity) { (profile.*getter)(buffer, capacity); });
}

}  // namespace

// The record owns the profile object; copying is deleted so no two records delete the same one.
CProfileSettings::CProfileSettings() : profile(new CWrapProfile) {}

CProfileSettings::~CProfileSettings() { delete profile; }

namespace {

bool IsWepKeyIndex(int index) {
    // Bounds the four WEP key slots: 0 to 3 pass, while 4 or -1 do not.
    return index >= 0 && index < kWepKeyCount;
}

}  // namespace

std::string CProfileSettings::GetWepKey(int index) const {
    return IsWepKeyIndex(index) ? wepKeys[index] : std::string();
}

bool CProfileSettings::SetWepKey(const std::string& key, int index) {
    if (!IsWepKeyIndex(index)) return false;
    wepKeys[index] = key;
    wepKeyChanged[index] = true;
    return true;
}

void CProfileSettings::SetWpaPsk(const std::string& key) {
    wpaPsk = key;
    wpaPskChanged = true;
}

bool CProfileSettings::Load(const std::string& name) {
    CWrapProfiles profiles;
    // Item binds the owned profile to the stored one of that name; a failure leaves the fields as
    // they were.
    if (profiles.Item(name.c_str(), profile) != 0) return false;
    ReadFields();
    return true;
}

bool CProfileSettings::LoadBySsid(const std::string& text) {
    CWrapProfile found;
    if (!FindProfileBySsid(found, text)) return false;
    char name[kVendorTextSize] = {};
    // The match is reloaded by name so that the owned profile, not the local one, is bound.
    found.GetProfileName(name, sizeof name);
    return Load(TextFromBuffer(name, sizeof name));
}

bool CProfileSettings::Save() {
    CWrapProfiles profiles;
    // Add is tried only when no profile of that name is found; the name itself is given here
    // rather than among the written fields.
    if (profiles.Item(profileName.c_str(), profile) != 0 &&
        profiles.Add(profileName.c_str(), profile) != 0) {
        return false;
    }
    WriteFields();
    // A save the store refuses is not reported as done.
    return profile->SaveProfile() == 0;
}

// The getters' statuses are not tested: each output the library leaves alone keeps
// the record's value.
void CProfileSettings::ReadFields() {
    CWrapProfile& p = *profile;
    p.GetDefaultKeyId(&defaultKeyId);
    p.GetDSFreq(&dsFreq);
    p.GetNetworkType(&networkType);
    ReadProfileText(p, &CWrapProfile::GetProfileName, profileName);
    ReadProfileText(p, &CWrapProfile::GetProfileDesc, profileDesc);
    ReadProfileText(p, &CWrapProfile::GetSSID, ssid);
    p.GetTxRate(&txRate);
    p.GetWEPLevel(&wepLevel);
    for (int i = 0; i < kWepKeyCount; ++i) {
        int isDefault = 0;
        int isSet = 0;
        ReadText(wepKeys[i], kWepKeyBufferSize, [&](char* buffer, DWORD capacity) {
            // Whether a key is the default or set is read and dropped; only the text and the key
            // type are kept.
            p.GetWEPKey(i, buffer, capacity, &wepKeyTypes[i], &isDefault, &isSet);
        });
    }
    ReadText(tkipKey, kVendorTextSize,
             [&](char* buffer, DWORD capacity) { p.GetTKIPKey(buffer, capacity, &tkipKeyArg); });
    p.AMACGetBand(&amacBand);
    p.AMACGetBandPreference(&amacBandPreference);
    p.AMACGetDomainCode(&amacDomainCode);
    p.AMACGetDot11dSupport(&amacDot11dSupport);
    p.GetAuthenticationMode(&authMode);
    p.GetAuthenticationType(&authType);
    ReadProfileText(p, &CWrapProfile::GetPassword, password);
    p.GetTunneledAuthenticationType(&tunneledAuthType);
    ReadProfileText(p, &CWrapProfile::GetTunneledPassword, tunneledPassword);
    ReadProfileText(p, &CWrapProfile::GetTunneledUsername, tunneledUsername);
    ReadProfileText(p, &CWrapProfile::GetUsername, username);
    ReadProfileText(p, &CWrapProfile::GetWPAPSK, wpaPsk);
    p.GetEnableCCX(&enableCCX);
    p.GetEnableRogueAPDetection(&enableRogueAPDetection);
    p.GetAllowRetryAuthentication(&allowRetryAuthentication);
    p.GetAuthenticationTimeout(&authTimeout);
    p.GetAllowMixedCells(&allowMixedCells);
    p.GetEnableWPA(&enableWPA);
    p.GetUseClientCertificate(&useClientCert);
    p.GetUseServerCertificate(&useServerCert);
    // The length the hash getters report is not kept; the arrays are always read and written at
    // their full 20 bytes.
    DWORD hashLength = 0;
    p.GetClientCertificateHash(clientCertHash, sizeof clientCertHash, &hashLength);
    hashLength = 0;
    p.GetServerCertificateHash(serverCertHash, sizeof serverCertHash, &hashLength);
    ReadProfileText(p, &CWrapProfile::GetServerName, serverName);
    p.GetAllowSubdomain(&allowSubdomain);
    p.GetAllowIntermediateCA(&allowIntermediateCA);
    p.GetEnableTKIP(&enableTKIP);
    p.GetEnableAES(&enableAES);
}

// The setters' statuses are not tested; secrets and keys are written only when the
// caller marked them.
void CProfileSettings::WriteFields() {
    CWrapProfile& p = *profile;
    p.SetDefaultKeyId(defaultKeyId);
    p.SetDSFreq(dsFreq);
    p.SetNetworkType(networkType);
    p.SetProfileDesc(profileDesc.c_str());
    p.SetSSID(ssid.c_str());
    p.SetTxRate(txRate);
    p.SetWEPLevel(wepLevel);
    // A pass phrase takes the place of the four keys: when usePassPhrase is set, no changed key is
    // written.
    if (usePassPhrase) {
        int storedKeyId = defaultKeyId;
        p.SetPassphrase(passPhrase.c_str(), passPhraseKeyType, defaultKeyId, &storedKeyId);
    } else {
        for (int i = 0; i < kWepKeyCount; ++i) {
            if (!wepKeyChanged[i]) continue;
            // Only the slot equal to defaultKeyId is written as default: with defaultKeyId 2 and
            // keys 0 and 2 changed, key 0 goes with 0 and key 2 with 1.
            const int isDefault = i == defaultKeyId ? 1 : 0;
            int storedDefault = isDefault;
            p.SetWEPKey(i, wepKeys[i].c_str(), wepKeyTypes[i], isDefault, &storedDefault);
        }
    }
    if (tkipKeySet) p.SetTKIPKey(tkipKey.c_str(), tkipKeyArg);
    p.AMACSetBand(amacBand);
    p.AMACSetBandPreference(amacBandPreference);
    p.AMACSetDomainCode(amacDomainCode);
    p.AMACSetDot11dSupport(amacDot11dSupport);
    p.SetAuthenticationMode(authMode);
    p.SetAuthenticationType(authType);
    if (passwordChanged) p.SetPassword(password.c_str());
    p.SetTunneledAuthenticationType(tunneledAuthType);
    if (tunneledPasswordChanged) p.SetTunneledPassword(tunneledPassword.c_str());
    p.SetTunneledUsername(tunneledUsername.c_str());
    p.SetUseClientCertificate(useClientCert);
    p.SetUseServerCertificate(useServerCert);
    p.SetUsername(username.c_str());
    if (wpaPskChanged) p.SetWPAPSK(wpaPsk.c_str());
    p.SetEnableCCX(enableCCX);
    p.SetEnableRogueAPDetection(enableRogueAPDetection);
    p.SetAllowRetryAuthentication(allowRetryAuthentication);
    p.SetAuthenticationTimeout(authTimeout);
    p.SetAllowMixedCells(allowMixedCells);
    p.SetEnableWPA(enableWPA);
    p.SetClientCertificateHash(clientCertHash, sizeof clientCertHash);
    p.SetServerCertificateHash(serverCertHash, sizeof serverCertHash);
    p.SetServerName(serverName.c_str());
    p.SetAllowSubdomain(allowSubdomain);
    p.SetAllowIntermediateCA(allowIntermediateCA);
    p.SetEnableTKIP(enableTKIP);
    p.SetEnableAES(enableAES);
}
