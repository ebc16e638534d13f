/*
 * Fixture for the Link Status, Diagnostics and About pages. `SetUp` writes the default world and
 * installs a fake adapter query that reports no data; tests then call `WritePageWorld` and
 * `SetFakeAddress` to change both. `FakeGetAdaptersInfo` reads `g_address`, which `SetFakeAddress`
 * fills in. Only the pointers are copied, so the strings must outlive the test's use of them.
 * `TearDown` clears the entry points after the sheet's own teardown.
 */
#include "PageFixture.h"

#include <cstring>

#include "IpAddressLookup.h"

namespace cardtest {

namespace {

FakeAddress g_address;
const unsigned char kMacBytes[kMacAddressLength] = {0x00, 0xa0, 0xc9, 0x12, 0x34, 0x56};

// Copies at most size-1 bytes; the termination relies on the buffer having been zeroed beforehand.
void CopyField(IP_ADDRESS_STRING& field, const char* text) {
    std::strncpy(field.String, text, sizeof field.String - 1);
}

// One adapter with the stand-in adapter's MAC, laid out as IP Helper lays it out.
DWORD WINAPI FakeGetAdaptersInfo(PIP_ADAPTER_INFO buffer, PULONG size) {
    // With neither address set, as after `SetUp`, no adapter is reported at all.
    if (!g_address.current && !g_address.listed) return ERROR_NO_DATA;
    // Space for one adapter record plus one address record placed right after it. A null or short
    // buffer gets the size back with `ERROR_BUFFER_OVERFLOW`, which is the usual two-call pattern.
    const ULONG needed = sizeof(IP_ADAPTER_INFO) + sizeof(IP_ADDR_STRING);
    if (!buffer || *size < needed) {
        *size = needed;
        return ERROR_BUFFER_OVERFLOW;
    }
    // Zeroing leaves `Next` null, leaves `CurrentIpAddress` null when there is no current address,
    // and terminates every string.
    std::memset(buffer, 0, needed);
    buffer->AddressLength = kMacAddressLength;
    std::memcpy(buffer->Address, kMacBytes, kMacAddressLength);
    CopyField(buffer->IpAddressList.IpAddress, g_address.listed ? g_address.listed : "");
    CopyField(buffer->IpAddressList.IpMask, "255.255.255.0");
    CopyField(buffer->DhcpServer.IpAddress, g_address.dhcpServer);
    if (g_address.current) {
        // `buffer + 1` is the first byte past the adapter record, still inside `needed`.
        auto* current = reinterpret_cast<IP_ADDR_STRING*>(buffer + 1);
        CopyField(current->IpAddress, g_address.current);
        CopyField(current->IpMask, "255.255.255.0");
        buffer->CurrentIpAddress = current;
    }
    return NO_ERROR;
}

}  // namespace

void PageFixture::SetUp() {
    SheetFixture::SetUp();
    // Runs after the base `SetUp`, because the world is written into `dir_`.
    WritePageWorld({});
    SetFakeAddress({});
}

void PageFixture::TearDown() {
    SheetFixture::TearDown();
    SetIpHelperEntryPoints({});
}

void PageFixture::WritePageWorld(const PageWorld& world) {
    // The first value of a key counts: the case's lines come before the defaults.
    const std::string adapter = "[Adapter:{A}]\n" + world.adapterLines + "RegString=0001\nDriverDescription=Card A\nMac=" +
                                std::string(kAdapterMac) + "\nRxPackets=1520\nTxPackets=983\n";
    const std::string network = "[Network:home]\n" + world.networkLines +
                                "Ssid=HomeNet\nBssid=00:1b:2c:00:00:01\nChannel=6\nRssi=-60\nNoise=-95\nRates=82 84 8B 96\n";
    const std::string head = "[World]\nScanDelayMs=50\nJournal=journal.txt\n" + adapter;

    // The library keeps a link while its network stays in range, and seeds the store only
    // when it reads a changed world: first a world without the network, read at once.
    zwtest::DeleteRegTree(HKEY_LOCAL_MACHINE, "SOFTWARE\\TarnuApi");
    ASSERT_TRUE(dir_.WriteFile("World.ini", head));
    // This `Refresh` makes the library read the network-free world now, before the full world
    // replaces it.
    CWrapNetAdapters().Refresh();

    // The network section is included only when it is in range; profile 1 and a one-entry
    // preferred list for {A} are always written.
    std::string text = head + (world.networkInRange ? network : "") + "[Profile:1]\nSSID=HomeNet\n" +
                       world.profileLines + "[Preferred:{A}]\n1=1|HomeNet|1|1\n";
    if (!world.faultLines.empty()) text += "[Faults]\n" + world.faultLines;
    ASSERT_TRUE(dir_.WriteFile("World.ini", text));
}

void PageFixture::SetFakeAddress(const FakeAddress& address) {
    g_address = address;
    // Only the first of the three entry points is faked; the other two are passed as null.
    SetIpHelperEntryPoints({&FakeGetAdaptersInfo, nullptr, nullptr});
}

void PageFixture::WaitForMediaState(int state) {
    int status = -1;
    // `WaitUntil`'s outcome is not checked here; the `ASSERT_EQ` below reports a timeout through
    // the last status read. A failed query leaves `status` at -1, or at its last value.
    zwtest::WaitUntil([&] { return driver_.GetGenMediaConnectStatus(&status) == 0 && status == state; });
    ASSERT_EQ(status, state);
}

size_t PageFixture::JournalCount(const std::string& call) const {
    const std::string journal = dir_.ReadFile("journal.txt").value_or("");
    size_t count = 0;
    // Matches anywhere in the text, not just at line starts, and steps by one character, so "A::"
    // in the line "A::B(A::C)" counts 2. A missing journal counts 0.
    for (size_t at = journal.find(call); at != std::string::npos; at = journal.find(call, at + 1)) ++count;
    return count;
}

}  // namespace cardtest
