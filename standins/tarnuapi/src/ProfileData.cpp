/*
 * Describes every profile property by name, kind and stored length limit. ProfileData reads with
 * defaults: Number gives 0 and Text gives an empty string for a property never set. FindProperty
 * matches names without regard to case, while ProfileData's maps compare names exactly.
 */
#include "ProfileData.h"

#include "IniFile.h"

namespace {

// These are the maxLength limits that SetText enforces through FitsStore: 32 for SSID, 26 for WEP
// keys, 64 for WPAPSK and 259 for other texts. kHash is the byte limit of the hash entries.
constexpr size_t kSsid = 32;
constexpr size_t kWepKey = 26;
constexpr size_t kPsk = 64;
constexpr size_t kText = 259;
constexpr size_t kHash = 20;

}  // namespace

// The function-local static table is built once, on the first call. Its order is the order
// AllProperties reports.
const std::vector<PropertyInfo>& AllProperties() {
    static const std::vector<PropertyInfo> properties = {
        {"DefaultKeyId", PropertyKind::Number, 0},
        {"DSFreq", PropertyKind::Number, 0},
        {"NetworkType", PropertyKind::Number, 0},
        {"ProfileDesc", PropertyKind::Text, kText},
        {"SSID", PropertyKind::Text, kSsid},
        {"TxRate", PropertyKind::Number, 0},
        {"WEPLevel", PropertyKind::Number, 0},
        {"WEPKey0", PropertyKind::Secret, kWepKey},
        {"WEPKey1", PropertyKind::Secret, kWepKey},
        {"WEPKey2", PropertyKind::Secret, kWepKey},
        {"WEPKey3", PropertyKind::Secret, kWepKey},
        {"WEPKeyType0", PropertyKind::Number, 0},
        {"WEPKeyType1", PropertyKind::Number, 0},
        {"WEPKeyType2", PropertyKind::Number, 0},
        {"WEPKeyType3", PropertyKind::Number, 0},
        {"TKIPKey", PropertyKind::Secret, kText},
        {"TKIPKeyArgument", PropertyKind::Number, 0},
        {"Band", PropertyKind::Number, 0},
        {"BandPreference", PropertyKind::Number, 0},
        {"DomainCode", PropertyKind::Number, 0},
        {"Dot11dSupport", PropertyKind::Number, 0},
        {"AuthenticationMode", PropertyKind::Number, 0},
        {"AuthenticationType", PropertyKind::Number, 0},
        {"Password", PropertyKind::Secret, kText},
        {"Username", PropertyKind::Text, kText},
        {"TunneledAuthenticationType", PropertyKind::Number, 0},
        {"TunneledPassword", PropertyKind::Secret, kText},
        {"TunneledUsername", PropertyKind::Text, kText},
        {"WPAPSK", PropertyKind::Secret, kPsk},
        {"EnableCCX", PropertyKind::Number, 0},
        {"EnableRogueAPDetection", PropertyKind::Number, 0},
        {"AllowRetryAuthentication", PropertyKind::Number, 0},
        {"AuthenticationTimeout", PropertyKind::Number, 0},
        {"AllowMixedCells", PropertyKind::Number, 0},
        {"EnableWPA", PropertyKind::Number, 0},
        {"UseClientCertificate", PropertyKind::Number, 0},
        {"UseServerCertificate", PropertyKind::Number, 0},
        {"ClientCertificateHash", PropertyKind::Bytes, kHash},
        {"ServerCertificateHash", PropertyKind::Bytes, kHash},
        {"ServerName", PropertyKind::Text, kText},
        {"AllowSubdomain", PropertyKind::Number, 0},
        {"AllowIntermediateCA", PropertyKind::Number, 0},
        {"EnableTKIP", PropertyKind::Number, 0},
        {"EnableAES", PropertyKind::Number, 0},
    };
    return properties;
}

// Linear search. It returns a pointer into the static table, which lives as long as the program,
// or nullptr for an unknown name.
const PropertyInfo* FindProperty(const std::string& name) {
    for (const auto& property : AllProperties()) {
        if (EqualsIgnoringCase(property.name, name)) return &property;
    }
    return nullptr;
}

int32_t ProfileData::Number(const std::string& name) const {
    auto found = numbers.find(name);
    return found == numbers.end() ? 0 : found->second;
}

std::string ProfileData::Text(const std::string& name) const {
    auto found = texts.find(name);
    return found == texts.end() ? std::string() : found->second;
}

// The index is not range-checked here; callers pass only 0 to 3.
std::string WepKeyProperty(int index) { return "WEPKey" + std::to_string(index); }
std::string WepKeyTypeProperty(int index) { return "WEPKeyType" + std::to_string(index); }
