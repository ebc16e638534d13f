// Times the scan-result rebuild over the stand-in library: a table of 16 and one of
// 256 networks with three information elements each, rebuilt 1,000 times by default.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ScanResultTable.h"
#include "StandInWorld.h"
#include "TestSupport.h"

namespace {

constexpr int kDefaultRebuilds = 1000;

std::string World(int networks) {
    std::string ini =
        "[World]\nScanDelayMs=10\nStoreKey=SOFTWARE\\TarnuApi\\RebuildBenchmark\n"
        "[Adapter:ZV1]\nVendorDescription=ZARVO Wireless Adapter\nMac=00:0a:bc:00:00:01\n";
    for (int i = 0; i < networks; ++i) {
        char bssid[18];
        std::snprintf(bssid, sizeof bssid, "00:0a:bc:%02x:%02x:01", (i >> 8) & 0xFF, i & 0xFF);
        // SSID, rates and a WPA element with TKIP and a pre-shared key.
        std::string lines = "Channel=";
        lines += std::to_string(1 + i % 11);
        lines += "\nSecurity=wpa-psk\nIEs=00 04 4E 65 74 30 01 04 82 84 8B 96 "
                 "DD 18 00 50 F2 01 01 00 00 50 F2 02 01 00 00 50 F2 02 01 00 00 50 F2 02 00 00\n";
        const std::string number = std::to_string(i);
        ini += NetworkSection(number, std::string("Network").append(number), bssid, lines);
    }
    return ini;
}

// Microseconds per rebuild, or a negative figure when the table did not fill.
double TimeRebuilds(const StandInWorld& world, int networks, int rebuilds) {
    world.Write(World(networks));
    AttachedAdapter adapter;
    if (!adapter.Attach() || !adapter.ScanAndWait()) return -1;
    CScanResultTable table;
    CBssidListCursor cursor;
    table.binding = &adapter.binding;
    cursor.Attach(&adapter.binding);
    if (table.Rebuild(cursor) != networks) return -2;

    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    for (int i = 0; i < rebuilds; ++i) table.Rebuild(cursor);
    QueryPerformanceCounter(&end);
    return (end.QuadPart - start.QuadPart) * 1e6 / frequency.QuadPart / rebuilds;
}

}  // namespace

// Optional argument: the number of rebuilds per table.
int main(int argc, char** argv) {
    const int rebuilds = argc > 1 && std::atoi(argv[1]) > 0 ? std::atoi(argv[1]) : kDefaultRebuilds;
    zwtest::TempDir folder;
    StandInWorld world(folder.Path());
    const int sizes[] = {16, 256};
    double perNetwork[2] = {};
    for (int i = 0; i < 2; ++i) {
        const double perRebuild = TimeRebuilds(world, sizes[i], rebuilds);
        if (perRebuild < 0) {
            std::printf("%d networks: the stand-in did not deliver the scan list\n", sizes[i]);
            return 1;
        }
        perNetwork[i] = perRebuild / sizes[i];
        std::printf("%3d networks: %9.1f us per rebuild, %7.2f us per network\n", sizes[i], perRebuild,
                    perNetwork[i]);
    }
    std::printf("per-network ratio 256/16: %.2f\n", perNetwork[1] / perNetwork[0]);
    return 0;
}
