// The adapter's IP address, found by its MAC address through IP Helper, which is
// loaded by name so that the card utility starts on systems without it.
#pragma once

#include <windows.h>
#include <iphlpapi.h>

#include <string>

constexpr int kMacAddressLength = 6;

struct IpHelperEntryPoints {
    DWORD(WINAPI* getAdaptersInfo)(PIP_ADAPTER_INFO, PULONG) = nullptr;
    DWORD(WINAPI* getIpAddrTable)(PMIB_IPADDRTABLE, PULONG, BOOL) = nullptr;
    DWORD(WINAPI* getIfEntry)(PMIB_IFROW) = nullptr;
};

// True when "iphlpapi.dll" loaded; binds what it exports of the three entry points.
bool LoadIpHelper();
// Frees the library and clears the entry points.
void UnloadIpHelper();
// Puts other entry points in place of the bound ones (tests hand in fake tables).
void SetIpHelperEntryPoints(const IpHelperEntryPoints& entryPoints);

// True when the adapter with that MAC address has an address. Not found leaves
// "0.0.0.0" in both texts. The DHCP-broadcast flag is written only when the address
// comes from the adapter's address list rather than its current-address record.
bool GetAdapterIpAddress(const unsigned char (&mac)[kMacAddressLength], std::string& ip,
                         std::string& mask, int& dhcpBroadcast);
