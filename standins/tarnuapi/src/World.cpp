/*
 * Turns a scenario text in INI form into a World. ParseWorld walks the sections ParseIni yields,
 * in order, and picks a reader by the section name, matched without regard to case: Adapter,
 * Network, Certificate, Faults, Profile and Preferred sections. Each reader starts from the struct
 * defaults and takes only the keys that are present. The Value and Number helpers fall back when a
 * key is absent, and Number also falls back when its text does not parse. ParseHexBytes,
 * ParseNumber and ChannelToFrequencyKhz are exported for other value parsing, and World's queries
 * filter the parsed networks by the adapters that see them.
 */
#include "World.h"

#include <cctype>
#include <cstdlib>

#include "IniFile.h"

namespace {

// Gives 0 to 15 for a hex digit of either case and -1 for anything else; callers treat a negative
// result as a rejection.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The loop runs while start <= size, so the piece after the last separator is visited too. Pieces
// that are empty after Trim are dropped, so "1,,2," gives "1" and "2", and empty text gives an
// empty list.
std::vector<std::string> SplitList(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        std::string part = Trim(text.substr(start, end - start));
        if (!part.empty()) parts.push_back(part);
        // When end reaches text.size(), start becomes size + 1 and the loop ends.
        start = end + 1;
    }
    return parts;
}

// Only text that parses to exactly six bytes is copied in; empty, malformed or wrong-length text
// leaves the MAC zero-filled.
MacAddress ParseMac(const std::string& text) {
    MacAddress mac{};
    auto bytes = ParseHexBytes(text);
    if (bytes && bytes->size() == mac.size()) std::copy(bytes->begin(), bytes->end(), mac.begin());
    return mac;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    // The length check comes first, so the substring compared is always as long as the prefix; the
    // comparison ignores case.
    return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// The fallback applies only when the key is absent; a key that is present with an empty value
// yields that empty string.
std::string Value(const IniSection& section, const char* key, const std::string& fallback = "") {
    return section.Get(key).value_or(fallback);
}

int64_t Number(const IniSection& section, const char* key, int64_t fallback) {
    auto value = section.Get(key);
    // An absent key and text that ParseNumber rejects both give the fallback.
    return value ? ParseNumber(*value, fallback) : fallback;
}

WorldAdapter ReadAdapter(const IniSection& section, const std::string& id) {
    WorldAdapter adapter;
    adapter.id = id;
    // RegString defaults to the id taken from the section name.
    adapter.regString = Value(section, "RegString", id);
    adapter.driverDescription = Value(section, "DriverDescription");
    adapter.vendorDescription = Value(section, "VendorDescription");
    adapter.mac = ParseMac(Value(section, "Mac"));
    adapter.driverVersion = static_cast<uint32_t>(Number(section, "DriverVersion", 0));
    adapter.firmwareVersion = static_cast<uint32_t>(Number(section, "FirmwareVersion", 0));
    // Channels default to 1 through 11. A channel that does not parse becomes 0, and
    // ChannelToFrequencyKhz maps 0 and unknown channels to 0 kHz, which are dropped; "6,15" keeps
    // only 2437000.
    for (const auto& channel : SplitList(Value(section, "Channels", "1,2,3,4,5,6,7,8,9,10,11"), ',')) {
        uint32_t khz = ChannelToFrequencyKhz(static_cast<int>(ParseNumber(channel, 0)));
        if (khz != 0) adapter.channelsKhz.push_back(khz);
    }
    adapter.highestEncryption = static_cast<int32_t>(Number(section, "HighestEncryption", 4));
    adapter.supplicantEnabled = Number(section, "SupplicantEnabled", 1) != 0;
    adapter.supplicantLoaded = Number(section, "SupplicantLoaded", 1) != 0;
    adapter.wzcRunning = Number(section, "WzcRunning", 0) != 0;
    adapter.associatesOnAttach = Number(section, "AssociatesOnAttach", 0) != 0;
    // forcedState stays empty unless State is present. The 5 is used only when State's value fails
    // to parse.
    if (section.Get("State")) adapter.forcedState = static_cast<int32_t>(Number(section, "State", 5));
    adapter.rxPackets = static_cast<uint32_t>(Number(section, "RxPackets", 0));
    adapter.txPackets = static_cast<uint32_t>(Number(section, "TxPackets", 0));
    adapter.ipAddress = Value(section, "IpAddress");
    adapter.ipMask = Value(section, "IpMask", "255.255.255.0");
    adapter.dhcpServer = Value(section, "DhcpServer");
    return adapter;
}

// Names match exactly, ignoring case; empty or unrecognised text means Open.
Security ParseSecurity(const std::string& text) {
    if (EqualsIgnoringCase(text, "wep")) return Security::Wep;
    if (EqualsIgnoringCase(text, "wpa-psk")) return Security::WpaPsk;
    if (EqualsIgnoringCase(text, "wpa")) return Security::Wpa;
    return Security::Open;
}

WorldNetwork ReadNetwork(const IniSection& section) {
    WorldNetwork network;
    network.ssid = Value(section, "Ssid");
    // A SsidHex that parses replaces Ssid and can hold bytes that are not text; a malformed
    // SsidHex leaves the Ssid value in place.
    if (auto hex = section.Get("SsidHex")) {
        if (auto bytes = ParseHexBytes(*hex)) network.ssid.assign(bytes->begin(), bytes->end());
    }
    network.bssid = ParseMac(Value(section, "Bssid"));
    // An explicit FrequencyKhz wins over Channel. If it is present but does not parse, it falls
    // back to 2412000, which is channel 1: (2407 + 5 * 1) * 1000.
    if (section.Get("FrequencyKhz")) {
        network.frequencyKhz = static_cast<uint32_t>(Number(section, "FrequencyKhz", 2412000));
    } else {
        // With no Channel key this is channel 1, so 2412000; a channel outside the table gives 0.
        network.frequencyKhz = ChannelToFrequencyKhz(static_cast<int>(Number(section, "Channel", 1)));
    }
    // Only "adhoc" gives 0; any other Mode, including none, gives infrastructure 1.
    network.infrastructure = EqualsIgnoringCase(Value(section, "Mode"), "adhoc") ? 0 : 1;
    network.security = ParseSecurity(Value(section, "Security", "open"));
    // Privacy defaults to 0 for open networks and 1 for any other security.
    network.privacy = static_cast<int32_t>(
        Number(section, "Privacy", network.security == Security::Open ? 0 : 1));
    network.rssi = static_cast<int32_t>(Number(section, "Rssi", -60));
    network.noise = static_cast<int32_t>(Number(section, "Noise", -95));
    // Rates that fail to parse become empty rather than the default; more than 16 bytes are cut to
    // the first 16.
    network.rates = ParseHexBytes(Value(section, "Rates", "82 84 8B 96")).value_or(Bytes{});
    if (network.rates.size() > 16) network.rates.resize(16);
    network.elements = ParseHexBytes(Value(section, "IEs")).value_or(Bytes{});
    network.key = Value(section, "Key");
    // The optional keeps an absent Passphrase apart from an empty one.
    network.passphrase = section.Get("Passphrase");
    network.psk = Value(section, "Psk");
    network.username = Value(section, "Username");
    network.password = Value(section, "Password");
    // An empty list makes the network visible to every adapter (see SeenBy).
    network.adapters = SplitList(Value(section, "Adapters"), ',');
    if (section.Get("AuthenticationMode"))
        network.authenticationMode = static_cast<int32_t>(Number(section, "AuthenticationMode", 0));
    if (section.Get("WepStatus")) network.wepStatus = static_cast<int32_t>(Number(section, "WepStatus", 0));
    return network;
}

// The Sha1 value "fail" sets hashFails. Otherwise exactly 20 parsed bytes are copied in; any other
// value leaves sha1 zero-filled.
WorldCertificate ReadCertificate(const IniSection& section) {
    WorldCertificate certificate;
    certificate.kind = static_cast<int32_t>(Number(section, "Kind", 0));
    certificate.subject = Value(section, "Subject");
    certificate.issuer = Value(section, "Issuer");
    certificate.endDate = Value(section, "EndDate");
    certificate.validNow = Number(section, "ValidNow", 1) != 0;
    std::string hash = Value(section, "Sha1");
    if (EqualsIgnoringCase(hash, "fail")) {
        certificate.hashFails = true;
    } else if (auto bytes = ParseHexBytes(hash); bytes && bytes->size() == certificate.sha1.size()) {
        std::copy(bytes->begin(), bytes->end(), certificate.sha1.begin());
    }
    return certificate;
}

// "0x80004005", "0x80004005@2", "throw" or "throw@3".
FaultRule ReadFault(const std::string& method, const std::string& text) {
    FaultRule rule;
    rule.method = method;
    std::string action = text;
    // Everything before '@' is the action and everything after it is the call number; "throw@3"
    // gives action "throw" and onCall 3. A number that does not parse gives 0.
    size_t at = text.find('@');
    if (at != std::string::npos) {
        action = Trim(text.substr(0, at));
        rule.onCall = static_cast<int>(ParseNumber(text.substr(at + 1), 0));
    }
    if (EqualsIgnoringCase(action, "throw")) {
        rule.throws = true;
        // A throwing rule also carries 0x80004005 as its status.
        rule.status = static_cast<int32_t>(0x80004005u);
    } else {
        // ParseNumber uses base 0, so "0x80004005" parses as 2147500037. Narrowing through
        // uint32_t keeps the bit pattern in the signed field. An action that is neither "throw"
        // nor a number falls back to 0x80004005.
        rule.status = static_cast<int32_t>(static_cast<uint32_t>(ParseNumber(action, 0x80004005LL)));
    }
    return rule;
}

// Only the values are read; the keys serve only to keep entries distinct. Each value is
// "profile|ssid|priority|valid", so "OfficeWPA|OfficeWPA|1|0" gives priority 1 and valid 0.
SeedPreferredList ReadPreferredSeed(const IniSection& section, const std::string& adapterId) {
    SeedPreferredList list;
    list.adapterId = adapterId;
    for (const auto& entry : section.values) {
        std::vector<std::string> parts;
        size_t start = 0;
        const std::string& text = entry.second;
        // Unlike SplitList, empty fields are kept so that positions hold; "a||5" gives an empty
        // ssid and priority 5.
        while (start <= text.size()) {
            size_t end = text.find('|', start);
            if (end == std::string::npos) end = text.size();
            parts.push_back(Trim(text.substr(start, end - start)));
            start = end + 1;
        }
        // Entries with fewer than two fields are skipped. A missing priority becomes 0 and a
        // missing valid becomes 1.
        if (parts.size() < 2) continue;
        SeedPreferredItem item;
        item.profileName = parts[0];
        item.ssid = parts[1];
        item.priority = parts.size() > 2 ? static_cast<int32_t>(ParseNumber(parts[2], 0)) : 0;
        item.valid = parts.size() > 3 ? static_cast<int32_t>(ParseNumber(parts[3], 1)) : 1;
        list.items.push_back(item);
    }
    return list;
}

}  // namespace

// An empty adapter list means every adapter sees the network; ids compare without regard to case.
bool WorldNetwork::SeenBy(const std::string& adapterId) const {
    if (adapters.empty()) return true;
    for (const auto& id : adapters) {
        if (EqualsIgnoringCase(id, adapterId)) return true;
    }
    return false;
}

// Ids match exactly, with case, and the first match wins. The pointer points into adapters, so it
// stays usable only while that vector is left unchanged.
const WorldAdapter* World::FindAdapter(const std::string& id) const {
    for (const auto& adapter : adapters) {
        if (adapter.id == id) return &adapter;
    }
    return nullptr;
}

// Returns copies, in scenario order.
std::vector<WorldNetwork> World::NetworksSeenBy(const std::string& adapterId) const {
    std::vector<WorldNetwork> seen;
    for (const auto& network : networks) {
        if (network.SeenBy(adapterId)) seen.push_back(network);
    }
    return seen;
}

// Reads pairs of hex digits. Space, colon, dash and tab may only stand between whole bytes:
// "02:00" and "0200" both give {2, 0}, while "0:2" and "020" are rejected. Empty text gives an
// empty byte list, not nullopt.
std::optional<Bytes> ParseHexBytes(const std::string& text) {
    Bytes bytes;
    int high = -1;
    for (char c : text) {
        if (c == ' ' || c == ':' || c == '-' || c == '\t') {
            if (high >= 0) return std::nullopt;  // a lone digit
            continue;
        }
        int digit = HexDigit(c);
        if (digit < 0) return std::nullopt;
        if (high < 0) {
            high = digit;
        } else {
            bytes.push_back(static_cast<uint8_t>(high * 16 + digit));
            high = -1;
        }
    }
    if (high >= 0) return std::nullopt;
    return bytes;
}

// Base 0 accepts decimal, 0x hex and leading-zero octal, so "010" is 8. The whole trimmed text
// must be consumed, otherwise the fallback is returned.
int64_t ParseNumber(const std::string& text, int64_t fallback) {
    std::string trimmed = Trim(text);
    if (trimmed.empty()) return fallback;
    char* end = nullptr;
    int64_t value = std::strtoll(trimmed.c_str(), &end, 0);
    if (end == trimmed.c_str() || *end != '\0') return fallback;
    return value;
}

// Channels 1 to 13 map to 2407 + 5n MHz, so channel 6 is 2437000 kHz. Channel 14 maps to 2484 MHz.
// Channels 36 to 64 and 149 to 161 map to 5000 + 5n MHz, so channel 36 is 5180000 kHz. Every other
// channel gives 0.
uint32_t ChannelToFrequencyKhz(int channel) {
    int mhz = 0;
    if (channel >= 1 && channel <= 13) mhz = 2407 + 5 * channel;
    if (channel == 14) mhz = 2484;
    if ((channel >= 36 && channel <= 64) || (channel >= 149 && channel <= 161)) mhz = 5000 + 5 * channel;
    return static_cast<uint32_t>(mhz) * 1000u;
}

World ParseWorld(const std::string& text) {
    World world;
    for (const auto& section : ParseIni(text)) {
        const std::string& name = section.name;
        if (EqualsIgnoringCase(name, "World")) {
            // Each World key falls back on the current value, so a later [World] section overrides
            // only the keys it sets.
            world.journalPath = Value(section, "Journal", world.journalPath);
            world.scanDelayMs = static_cast<int>(Number(section, "ScanDelayMs", world.scanDelayMs));
            world.storeKey = Value(section, "StoreKey", world.storeKey);
            world.registrationRequired = Number(section, "RegistrationRequired", world.registrationRequired) != 0;
        } else if (StartsWith(name, "Adapter:")) {
            // 8 is the length of "Adapter:", and of "Profile:" below; the rest of the name is the
            // adapter id. Network and Certificate names after the prefix are not kept.
            world.adapters.push_back(ReadAdapter(section, Trim(name.substr(8))));
        } else if (StartsWith(name, "Network:")) {
            world.networks.push_back(ReadNetwork(section));
        } else if (StartsWith(name, "Certificate:")) {
            world.certificates.push_back(ReadCertificate(section));
        } else if (EqualsIgnoringCase(name, "Faults")) {
            // In Faults each key names the method and its value is the action.
            for (const auto& [method, action] : section.values) world.faults.push_back(ReadFault(method, action));
        } else if (StartsWith(name, "Profile:")) {
            world.seedProfiles.push_back({Trim(name.substr(8)), section.values});
        } else if (StartsWith(name, "Preferred:")) {
            // 10 is the length of "Preferred:"; sections with unrecognised names are ignored.
            world.seedPreferredLists.push_back(ReadPreferredSeed(section, Trim(name.substr(10))));
        }
    }
    return world;
}
