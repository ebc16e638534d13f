/*
 * Finds the IP address and mask of the adapter with a given MAC address through IP Helper
 * functions bound at run time. LoadIpHelper loads the library and fills a shared table of entry
 * points, which SetIpHelperEntryPoints may replace and UnloadIpHelper clears. Every lookup reads
 * that table, so a lookup before loading finds nothing. GetAdapterIpAddress tries GetAdaptersInfo
 * first and falls back to the address table and interface rows when that call answers not
 * supported.
 */
#include "IpAddressLookup.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace {

HMODULE g_ipHelper = nullptr;
IpHelperEntryPoints g_entryPoints;

const char kNoAddress[] = "0.0.0.0";

// IP Helper's address texts are fixed 16-byte fields that need not end in a zero byte.
std::string FieldText(const IP_ADDRESS_STRING& field) {
    return std::string(field.String, strnlen(field.String, sizeof field.String));
}

bool IsUsableAddress(const std::string& address) { return !address.empty() && address != kNoAddress; }

std::string DottedDecimal(DWORD networkOrderAddress) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&networkOrderAddress);
    char text[16];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", bytes[0], bytes[1], bytes[2], bytes[3]);
    return text;
}

bool FromAdapterList(const IP_ADAPTER_INFO* adapter, const unsigned char (&mac)[kMacAddressLength],
                     std::string& ip, std::string& mask, int& dhcpBroadcast) {
    for (; adapter != nullptr; adapter = adapter->Next) {
        if (std::memcmp(adapter->Address, mac, kMacAddressLength) == 0) break;
    }
    if (adapter == nullptr) return false;

    if (adapter->CurrentIpAddress != nullptr) {
        const std::string address = FieldText(adapter->CurrentIpAddress->IpAddress);
        if (!IsUsableAddress(address)) return false;
        ip = address;
        mask = FieldText(adapter->CurrentIpAddress->IpMask);
        return true;
    }
    const std::string address = FieldText(adapter->IpAddressList.IpAddress);
    if (!IsUsableAddress(address)) return false;
    ip = address;
    mask = FieldText(adapter->IpAddressList.IpMask);
    dhcpBroadcast = FieldText(adapter->DhcpServer.IpAddress) == "255.255.255.255" ? 1 : 0;
    return true;
}

// Windows versions without GetAdaptersInfo: the address table and one interface row per address.
bool FromAddressTable(const unsigned char (&mac)[kMacAddressLength], std::string& ip, std::string& mask) {
    if (g_entryPoints.getIpAddrTable == nullptr) return false;
    ULONG size = 0;
    if (g_entryPoints.getIpAddrTable(nullptr, &size, FALSE) != ERROR_INSUFFICIENT_BUFFER) return false;
    std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[size]);
    if (!buffer || size < sizeof(MIB_IPADDRTABLE)) return false;
    auto* table = reinterpret_cast<MIB_IPADDRTABLE*>(buffer.get());
    if (g_entryPoints.getIpAddrTable(table, &size, FALSE) != NO_ERROR) return false;
    if (g_entryPoints.getIfEntry == nullptr) return false;

    // Rows beyond what the buffer holds are not read, whatever the count says.
    const size_t rowsThatFit =
        (size - offsetof(MIB_IPADDRTABLE, table)) / sizeof(MIB_IPADDRROW);
    // Counted from the size the call reported: a size holding the header and three rows lets at
    // most three rows be read.
    const size_t rows = table->dwNumEntries < rowsThatFit ? table->dwNumEntries : rowsThatFit;
    for (size_t i = 0; i < rows; ++i) {
        const MIB_IPADDRROW& row = table->table[i];
        MIB_IFROW interfaceRow{};
        interfaceRow.dwIndex = row.dwIndex;
        if (g_entryPoints.getIfEntry(&interfaceRow) == NO_ERROR &&
            std::memcmp(interfaceRow.bPhysAddr, mac, kMacAddressLength) == 0) {
            ip = DottedDecimal(row.dwAddr);
            mask = DottedDecimal(row.dwMask);
            return true;
        }
    }
    return false;
}

bool Lookup(const unsigned char (&mac)[kMacAddressLength], std::string& ip, std::string& mask,
            int& dhcpBroadcast) {
    if (g_entryPoints.getAdaptersInfo == nullptr) return false;
    ULONG size = 0;
    // The first call passes no buffer to learn the size needed. ERROR_BUFFER_OVERFLOW brings that
    // size, a size smaller than one adapter record is refused, and the call is repeated into a
    // buffer of that size.
    DWORD answer = g_entryPoints.getAdaptersInfo(nullptr, &size);
    std::unique_ptr<unsigned char[]> buffer;
    if (answer == ERROR_BUFFER_OVERFLOW) {
        if (size < sizeof(IP_ADAPTER_INFO)) return false;
        buffer.reset(new (std::nothrow) unsigned char[size]);
        if (!buffer) return false;
        answer = g_entryPoints.getAdaptersInfo(reinterpret_cast<IP_ADAPTER_INFO*>(buffer.get()), &size);
    }
    // An answer of NO_ERROR straight from the first call leaves no buffer, and the adapter walk
    // then finds nothing.
    if (answer == NO_ERROR) {
        return FromAdapterList(reinterpret_cast<const IP_ADAPTER_INFO*>(buffer.get()), mac, ip, mask,
                               dhcpBroadcast);
    }
    if (answer == ERROR_NOT_SUPPORTED) return FromAddressTable(mac, ip, mask);
    return false;
}

}  // namespace

bool LoadIpHelper() {
    // Unloads first so a second load does not keep the earlier module and table.
    UnloadIpHelper();
    HMODULE module = LoadLibraryA("iphlpapi.dll");
    // A null handle, like any value below 32, is taken as failure.
    if (reinterpret_cast<UINT_PTR>(module) < 32) return false;
    g_ipHelper = module;
    g_entryPoints.getAdaptersInfo = reinterpret_cast<decltype(g_entryPoints.getAdaptersInfo)>(
        reinterpret_cast<void*>(GetProcAddress(module, "GetAdaptersInfo")));
    g_entryPoints.getIpAddrTable = reinterpret_cast<decltype(g_entryPoints.getIpAddrTable)>(
        reinterpret_cast<void*>(GetProcAddress(module, "GetIpAddrTable")));
    g_entryPoints.getIfEntry = reinterpret_cast<decltype(g_entryPoints.getIfEntry)>(
        reinterpret_cast<void*>(GetProcAddress(module, "GetIfEntry")));
    return true;
}

void UnloadIpHelper() {
    if (g_ipHelper != nullptr) FreeLibrary(g_ipHelper);
    g_ipHelper = nullptr;
    g_entryPoints = IpHelperEntryPoints{};
}

void SetIpHelperEntryPoints(const IpHelperEntryPoints& entryPoints) { g_entryPoints = entryPoints; }

bool GetAdapterIpAddress(const unsigned char (&mac)[kMacAddressLength], std::string& ip,
                         std::string& mask, int& dhcpBroadcast) {
    if (Lookup(mac, ip, mask, dhcpBroadcast)) return true;
    // Failure paths in the lookup write neither text, so both are set here; dhcpBroadcast is left
    // as the caller passed it.
    ip = kNoAddress;
    mask = kNoAddress;
    return false;
}
