// The simulated radio world as a scenario file describes it (see README.md).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using MacAddress = std::array<uint8_t, 6>;
using Bytes = std::vector<uint8_t>;

// One simulated adapter as ReadAdapter fills it; id comes from the section name and is what
// FindAdapter matches exactly.
struct WorldAdapter {
    std::string id;
    std::string regString;
    std::string driverDescription;
    std::string vendorDescription;
    MacAddress mac{};
    uint32_t driverVersion = 0;
    uint32_t firmwareVersion = 0;
    // Frequencies in kHz, holding only channels that ChannelToFrequencyKhz knows.
    std::vector<uint32_t> channelsKhz;
    int32_t highestEncryption = 4;
    bool supplicantEnabled = true;
    bool supplicantLoaded = true;
    bool wzcRunning = false;
    bool associatesOnAttach = false;
    // Empty unless the scenario gives a State key.
    std::optional<int32_t> forcedState;
    uint32_t rxPackets = 0;
    uint32_t txPackets = 0;
    // What the IP Helper stand-in answers for the adapter; no address: it has none.
    std::string ipAddress;
    std::string ipMask;
    std::string dhcpServer;
};

// Parsed from case-insensitive names, with anything unrecognised taken as Open.
enum class Security { Open, Wep, WpaPsk, Wpa };

// One network from a Network section; a frequency of 2412000 kHz is channel 1.
struct WorldNetwork {
    std::string ssid;
    MacAddress bssid{};
    uint32_t frequencyKhz = 2412000;
    int32_t infrastructure = 1;
    Security security = Security::Open;
    int32_t privacy = 0;
    int32_t rssi = -60;
    int32_t noise = -95;
    Bytes rates;
    Bytes elements;  // raw information elements
    std::string key;
    // Kept optional so that an absent pass-phrase differs from an empty one.
    std::optional<std::string> passphrase;
    std::string psk;
    std::string username;
    std::string password;
    std::vector<std::string> adapters;  // empty: every adapter
    // What a link to it reports in place of the values its security gives.
    std::optional<int32_t> authenticationMode;
    std::optional<int32_t> wepStatus;

    // True for every adapter when adapters is empty, otherwise for a case-insensitive id match.
    bool SeenBy(const std::string& adapterId) const;
};

struct WorldCertificate {
    int32_t kind = 0;
    std::string subject;
    std::string issuer;
    std::string endDate;
    bool validNow = true;
    // Set when the scenario's Sha1 is "fail".
    bool hashFails = false;
    // Filled only from exactly 20 parsed bytes, otherwise left zero-filled.
    std::array<uint8_t, 20> sha1{};
};

struct FaultRule {
    std::string method;  // "Class::Method"
    bool throws = false;
    int32_t status = 0;
    int onCall = 0;  // 0: every call
};

struct SeedProfile {
    std::string name;
    // The Profile section's key/value pairs, kept raw and in order.
    std::vector<std::pair<std::string, std::string>> values;
};

struct SeedPreferredItem {
    std::string profileName;
    std::string ssid;
    int32_t priority = 0;
    // ReadPreferredSeed leaves 1 here when the entry gives no fourth field.
    int32_t valid = 1;
};

struct SeedPreferredList {
    std::string adapterId;
    std::vector<SeedPreferredItem> items;
};

// The defaults here stand when the scenario has no World section or leaves its keys out.
struct World {
    std::string journalPath;
    int scanDelayMs = 100;
    std::string storeKey = "SOFTWARE\\TarnuApi\\Store";
    bool registrationRequired = false;
    std::vector<WorldAdapter> adapters;
    std::vector<WorldNetwork> networks;
    std::vector<WorldCertificate> certificates;
    std::vector<FaultRule> faults;
    std::vector<SeedProfile> seedProfiles;
    std::vector<SeedPreferredList> seedPreferredLists;

    // Returns a pointer into adapters, or nullptr when no id matches.
    const WorldAdapter* FindAdapter(const std::string& id) const;
    std::vector<WorldNetwork> NetworksSeenBy(const std::string& adapterId) const;
};

World ParseWorld(const std::string& text);

// Helpers shared with the library's value parsing.
std::optional<Bytes> ParseHexBytes(const std::string& text);
// Returns the fallback for empty text or text with anything left over after the number.
int64_t ParseNumber(const std::string& text, int64_t fallback);
uint32_t ChannelToFrequencyKhz(int channel);
