/*
 * Drives GetAdapterIpAddress through fake IP Helper entry points, and once through the system's
 * own library. The fakes answer from global tables that each case fills. SetUp clears the tables
 * and installs the fakes; TearDown unloads what the lookup loaded. The adapter-list cases fix the
 * result rules. Another case covers the address-table path taken when the adapter list is not
 * supported. Partial entry-point sets show that a missing function makes the lookup find nothing.
 */
#include "IpAddressLookup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using Mac = unsigned char[kMacAddressLength];
const Mac kOurMac = {0x00, 0x0A, 0xBC, 0x01, 0x02, 0x03};
const Mac kOtherMac = {0x00, 0x0A, 0xBC, 0x09, 0x09, 0x09};

struct FakeAdapter {
    const unsigned char* mac;
    const char* listAddress;
    const char* listMask;
    const char* dhcpServer;
    // When set, this address and mask replace the listed ones in the lookup's result.
    const char* currentAddress;  // null: no current-address record
    const char* currentMask;
};

// What the fake entry points answer; set by each case.
std::vector<FakeAdapter> g_adapters;
// Any value other than NO_ERROR is returned at once, before the adapter list is consulted.
DWORD g_adaptersInfoAnswer = NO_ERROR;

struct FakeAddressRow {
    DWORD interfaceIndex;
    DWORD address;  // network order
    DWORD mask;
    const unsigned char* interfaceMac;
};
std::vector<FakeAddressRow> g_addressRows;

DWORD NetworkOrder(unsigned a, unsigned b, unsigned c, unsigned d) {
    const unsigned char bytes[4] = {static_cast<unsigned char>(a), static_cast<unsigned char>(b),
                                    static_cast<unsigned char>(c), static_cast<unsigned char>(d)};
    DWORD value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

void CopyField(IP_ADDRESS_STRING& field, const char* text) {
    // Copies at most one byte less than the field. The terminating zero comes from the buffer
    // being cleared before any field is filled.
    std::strncpy(field.String, text, sizeof field.String - 1);
}

// Lays the adapter list out in the caller's buffer, as IP Helper does.
DWORD WINAPI FakeGetAdaptersInfo(PIP_ADAPTER_INFO buffer, PULONG size) {
    if (g_adaptersInfoAnswer != NO_ERROR) return g_adaptersInfoAnswer;
    // One IP_ADAPTER_INFO per adapter, plus one IP_ADDR_STRING slot for its current-address
    // record, all in the caller's buffer.
    const ULONG needed = static_cast<ULONG>(g_adapters.size() * (sizeof(IP_ADAPTER_INFO) + sizeof(IP_ADDR_STRING)));
    if (g_adapters.empty()) return ERROR_NO_DATA;
    // A first call with no buffer, or one too small, learns the needed size, and the caller
    // retries with a larger buffer.
    if (buffer == nullptr || *size < needed) {
        *size = needed;
        return ERROR_BUFFER_OVERFLOW;
    }
    std::memset(buffer, 0, needed);
    // The current-address slots start right after the last adapter entry, so CurrentIpAddress
    // points into the same buffer.
    auto* currents = reinterpret_cast<IP_ADDR_STRING*>(buffer + g_adapters.size());
    for (size_t i = 0; i < g_adapters.size(); ++i) {
        const FakeAdapter& fake = g_adapters[i];
        IP_ADAPTER_INFO& entry = buffer[i];
        // Entries chain through Next; the last one ends in null.
        entry.Next = i + 1 < g_adapters.size() ? &buffer[i + 1] : nullptr;
        entry.AddressLength = kMacAddressLength;
        std::memcpy(entry.Address, fake.mac, kMacAddressLength);
        CopyField(entry.IpAddressList.IpAddress, fake.listAddress);
        CopyField(entry.IpAddressList.IpMask, fake.listMask);
        CopyField(entry.DhcpServer.IpAddress, fake.dhcpServer);
        if (fake.currentAddress != nullptr) {
            CopyField(currents[i].IpAddress, fake.currentAddress);
            CopyField(currents[i].IpMask, fake.currentMask);
            entry.CurrentIpAddress = &currents[i];
        }
    }
    return NO_ERROR;
}

DWORD WINAPI FakeGetIpAddrTable(PMIB_IPADDRTABLE table, PULONG size, BOOL) {
    const ULONG needed =
        static_cast<ULONG>(offsetof(MIB_IPADDRTABLE, table) + g_addressRows.size() * sizeof(MIB_IPADDRROW));
    // The same two-call size protocol, answered with ERROR_INSUFFICIENT_BUFFER as this function
    // does.
    if (table == nullptr || *size < needed) {
        *size = needed;
        return ERROR_INSUFFICIENT_BUFFER;
    }
    table->dwNumEntries = static_cast<DWORD>(g_addressRows.size());
    for (size_t i = 0; i < g_addressRows.size(); ++i) {
        // Cleared first, so every field the fake does not set reads as zero.
        table->table[i] = MIB_IPADDRROW{};
        table->table[i].dwIndex = g_addressRows[i].interfaceIndex;
        table->table[i].dwAddr = g_addressRows[i].address;
        table->table[i].dwMask = g_addressRows[i].mask;
    }
    return NO_ERROR;
}

DWORD WINAPI FakeGetIfEntry(PMIB_IFROW row) {
    for (const FakeAddressRow& fake : g_addressRows) {
        // Maps a row's interface index to its MAC. This is how an address-table row is matched to
        // the adapter being looked up.
        if (fake.interfaceIndex == row->dwIndex) {
            row->dwPhysAddrLen = kMacAddressLength;
            std::memcpy(row->bPhysAddr, fake.interfaceMac, kMacAddressLength);
            return NO_ERROR;
        }
    }
    // An index with no row answers an error.
    return ERROR_INVALID_DATA;
}

struct LookupCase {
    const char* name;
    std::vector<FakeAdapter> adapters;
    bool found;
    const char* ip;
    const char* mask;
    int flag;  // the caller presets 7
};

class IpAddressLookup : public ::testing::Test {
protected:
    void SetUp() override {
        g_adapters.clear();
        g_addressRows.clear();
        g_adaptersInfoAnswer = NO_ERROR;
        SetIpHelperEntryPoints({FakeGetAdaptersInfo, FakeGetIpAddrTable, FakeGetIfEntry});
    }
    void TearDown() override { UnloadIpHelper(); }

    bool Lookup(const Mac& mac) {
        // The presets show which outputs the lookup writes. The cases expect ip and mask to be
        // written every time, and the flag only in some cases.
        ip = mask = "unset";
        flag = 7;
        return GetAdapterIpAddress(mac, ip, mask, flag);
    }

    std::string ip, mask;
    int flag = 7;
};

}  // namespace

TEST_F(IpAddressLookup, AdapterList) {
    // The cases expect a found adapter to give its listed address and flag 0, or flag 1 when its
    // DHCP server is the broadcast address. A current-address record supplies the address instead
    // and leaves the flag at 7. A zero or empty address counts as not found. Whenever nothing is
    // found, both outputs become 0.0.0.0.
    const LookupCase cases[] = {
        {"second adapter matches",
         {{kOtherMac, "10.0.0.9", "255.0.0.0", "10.0.0.1", nullptr, nullptr},
          {kOurMac, "192.168.1.20", "255.255.255.0", "192.168.1.1", nullptr, nullptr}},
         true, "192.168.1.20", "255.255.255.0", 0},
        {"first adapter matches",
         {{kOurMac, "192.168.1.20", "255.255.255.0", "192.168.1.1", nullptr, nullptr},
          {kOtherMac, "10.0.0.9", "255.0.0.0", "10.0.0.1", nullptr, nullptr}},
         true, "192.168.1.20", "255.255.255.0", 0},
        {"DHCP by broadcast",
         {{kOurMac, "169.254.3.4", "255.255.0.0", "255.255.255.255", nullptr, nullptr}},
         true, "169.254.3.4", "255.255.0.0", 1},
        {"current-address record leaves the flag",
         {{kOurMac, "10.1.1.1", "255.0.0.0", "255.255.255.255", "192.168.7.7", "255.255.252.0"}},
         true, "192.168.7.7", "255.255.252.0", 7},
        {"no lease yet",
         {{kOurMac, "0.0.0.0", "0.0.0.0", "255.255.255.255", nullptr, nullptr}},
         false, "0.0.0.0", "0.0.0.0", 7},
        {"empty address", {{kOurMac, "", "", "", nullptr, nullptr}}, false, "0.0.0.0", "0.0.0.0", 7},
        {"zero current address",
         {{kOurMac, "10.1.1.1", "255.0.0.0", "", "0.0.0.0", "0.0.0.0"}},
         false, "0.0.0.0", "0.0.0.0", 7},
        {"no adapter with the MAC",
         {{kOtherMac, "10.0.0.9", "255.0.0.0", "10.0.0.1", nullptr, nullptr}},
         false, "0.0.0.0", "0.0.0.0", 7},
        {"no adapters at all", {}, false, "0.0.0.0", "0.0.0.0", 7},
    };
    for (const LookupCase& c : cases) {
        // Each case replaces the whole adapter list, so no case sees another's adapters.
        g_adapters = c.adapters;
        EXPECT_EQ(Lookup(kOurMac), c.found) << c.name;
        EXPECT_EQ(ip, c.ip) << c.name;
        EXPECT_EQ(mask, c.mask) << c.name;
        EXPECT_EQ(flag, c.flag) << c.name;
    }
}

TEST_F(IpAddressLookup, AddressTableWhereAdapterInfoIsNotSupported) {
    // The lookup turns to the address table here. A row counts when the MAC reported for its
    // interface matches.
    g_adaptersInfoAnswer = ERROR_NOT_SUPPORTED;
    g_addressRows = {{3, NetworkOrder(10, 0, 0, 9), NetworkOrder(255, 0, 0, 0), kOtherMac},
                     {5, NetworkOrder(192, 168, 2, 33), NetworkOrder(255, 255, 255, 128), kOurMac}};
    EXPECT_TRUE(Lookup(kOurMac));
    EXPECT_EQ(ip, "192.168.2.33");
    EXPECT_EQ(mask, "255.255.255.128");
    // The address-table path leaves the flag as the caller preset it.
    EXPECT_EQ(flag, 7);

    const Mac unknown = {1, 2, 3, 4, 5, 6};
    EXPECT_FALSE(Lookup(unknown));
    EXPECT_EQ(ip, "0.0.0.0");
}

TEST_F(IpAddressLookup, MissingEntryPointsFindNothing) {
    g_adaptersInfoAnswer = ERROR_NOT_SUPPORTED;
    g_addressRows = {{5, NetworkOrder(192, 168, 2, 33), NetworkOrder(255, 255, 255, 0), kOurMac}};
    // Each set lacks at least one function, and each must give not found with both outputs zeroed.
    const IpHelperEntryPoints partial[] = {
        {},                                                  // no library
        {FakeGetAdaptersInfo, nullptr, FakeGetIfEntry},      // no address table
        {FakeGetAdaptersInfo, FakeGetIpAddrTable, nullptr},  // no interface rows
    };
    for (const IpHelperEntryPoints& entryPoints : partial) {
        SetIpHelperEntryPoints(entryPoints);
        EXPECT_FALSE(Lookup(kOurMac));
        EXPECT_EQ(ip, "0.0.0.0");
        EXPECT_EQ(mask, "0.0.0.0");
    }
}

TEST_F(IpAddressLookup, OtherFailuresFindNothing) {
    g_adapters = {{kOurMac, "192.168.1.20", "255.255.255.0", "192.168.1.1", nullptr, nullptr}};
    // An error other than not-supported from the adapter list also ends in not found.
    g_adaptersInfoAnswer = ERROR_INVALID_PARAMETER;
    EXPECT_FALSE(Lookup(kOurMac));
    EXPECT_EQ(ip, "0.0.0.0");
}

// Wine's own IP Helper: whatever it lists for an adapter, the lookup by that MAC agrees.
TEST_F(IpAddressLookup, WineIpHelper) {
    // Loads the real library, so what this case compares depends on the machine's adapters.
    ASSERT_TRUE(LoadIpHelper());
    HMODULE module = GetModuleHandleA("iphlpapi.dll");
    ASSERT_NE(module, nullptr);

    const Mac unknown = {0x02, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE};
    EXPECT_FALSE(Lookup(unknown));
    EXPECT_EQ(ip, "0.0.0.0");

    ULONG size = 0;
    // With no adapters the size query answers something else, and there is nothing to compare.
    if (GetAdaptersInfo(nullptr, &size) != ERROR_BUFFER_OVERFLOW) return;  // no adapters here
    std::vector<unsigned char> buffer(size);
    auto* adapters = reinterpret_cast<IP_ADAPTER_INFO*>(buffer.data());
    ASSERT_EQ(GetAdaptersInfo(adapters, &size), static_cast<DWORD>(NO_ERROR));
    Mac first;
    std::memcpy(first, adapters->Address, kMacAddressLength);
    const std::string listed = adapters->IpAddressList.IpAddress.String;
    // The same rule as the table cases: an empty or zero listed address is not found.
    const bool expectFound = !listed.empty() && listed != "0.0.0.0";
    EXPECT_EQ(Lookup(first), expectFound);
    if (expectFound) {
        EXPECT_EQ(ip, listed);
    }
}
