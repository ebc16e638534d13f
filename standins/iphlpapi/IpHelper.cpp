// IP Helper's adapter list, simulated: one entry per adapter of the vendor
// stand-in's world that the world gives an IP address, so the card utility's
// address lookup finds the simulated adapter by its MAC address.
#include <windows.h>
#include <iphlpapi.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "World.h"

namespace {

// Set by DllMain on process attach. WorldPath uses it to find this library's own folder; while it
// is still null, GetModuleFileNameA names the host executable instead.
HMODULE g_module = nullptr;

// The same file the vendor stand-in reads: TARNUAPI_WORLD, else its default world beside us.
std::string WorldPath() {
    char path[MAX_PATH] = "";
    // GetEnvironmentVariableA answers 0 when the variable is unset and a size of MAX_PATH or more
    // when it did not fit, so only a value that was fully copied is used.
    const DWORD length = GetEnvironmentVariableA("TARNUAPI_WORLD", path, MAX_PATH);
    if (length > 0 && length < MAX_PATH) return path;
    const DWORD own = GetModuleFileNameA(g_module, path, MAX_PATH);
    // A path that cannot be read falls back to the bare name, which resolves against the working
    // directory; otherwise the erase keeps the folder with its trailing backslash.
    if (own == 0 || own >= MAX_PATH) return "TarnuWorld.ini";
    std::string folder(path, own);
    folder.erase(folder.find_last_of('\\') + 1);
    return folder + "TarnuWorld.ini";
}

// A file that cannot be opened inserts nothing, so the result is an empty string.
std::string ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Zero-fills first and copies at most size - 1 bytes, so the field always ends in NUL. For
// example, a 16-byte field and a 20-character text get 15 characters.
void CopyText(char* field, size_t size, const std::string& text) {
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), text.size() < size ? text.size() : size - 1);
}

void Fill(IP_ADAPTER_INFO& entry, const WorldAdapter& adapter, DWORD index) {
    std::memset(&entry, 0, sizeof entry);
    CopyText(entry.AdapterName, sizeof entry.AdapterName, adapter.id);
    CopyText(entry.Description, sizeof entry.Description, adapter.driverDescription);
    entry.AddressLength = static_cast<UINT>(adapter.mac.size());
    std::memcpy(entry.Address, adapter.mac.data(), adapter.mac.size());
    entry.Index = index;
    entry.Type = MIB_IF_TYPE_ETHERNET;
    // DHCP is reported as enabled exactly when the world names a DHCP server for the adapter.
    entry.DhcpEnabled = adapter.dhcpServer.empty() ? 0 : 1;
    CopyText(entry.IpAddressList.IpAddress.String, sizeof entry.IpAddressList.IpAddress.String, adapter.ipAddress);
    CopyText(entry.IpAddressList.IpMask.String, sizeof entry.IpAddressList.IpMask.String, adapter.ipMask);
    CopyText(entry.DhcpServer.IpAddress.String, sizeof entry.DhcpServer.IpAddress.String, adapter.dhcpServer);
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) g_module = instance;
    return TRUE;
}

// Follows the two-call size protocol and re-reads the world on every call. Adapters without an IP
// address are left out, and when none remain the answer is ERROR_NO_DATA before any size check.
// For 2 addressed adapters, needed is 2 * sizeof(IP_ADAPTER_INFO); a null buffer or a smaller
// *size gets that value back with ERROR_BUFFER_OVERFLOW.
extern "C" DWORD WINAPI GetAdaptersInfo(PIP_ADAPTER_INFO adapterInfo, PULONG size) {
    if (size == nullptr) return ERROR_INVALID_PARAMETER;
    std::vector<const WorldAdapter*> addressed;
    // The addressed pointers point into this local world, so every entry is filled before the
    // function returns.
    const World world = ParseWorld(ReadWholeFile(WorldPath()));
    for (const WorldAdapter& adapter : world.adapters) {
        if (!adapter.ipAddress.empty()) addressed.push_back(&adapter);
    }
    if (addressed.empty()) return ERROR_NO_DATA;

    const ULONG needed = static_cast<ULONG>(addressed.size() * sizeof(IP_ADAPTER_INFO));
    if (adapterInfo == nullptr || *size < needed) {
        *size = needed;
        return ERROR_BUFFER_OVERFLOW;
    }
    // Entries are laid out back to back in the caller's buffer, and each Next points at the
    // following entry, with the last one null. Index values count from 1.
    for (size_t i = 0; i < addressed.size(); ++i) {
        Fill(adapterInfo[i], *addressed[i], static_cast<DWORD>(i + 1));
        adapterInfo[i].Next = i + 1 < addressed.size() ? &adapterInfo[i + 1] : nullptr;
    }
    return NO_ERROR;
}
