// Writes 10,000 updates of 20 networks to a scan log and compares the median time of
// an update over a steady stretch early on (updates 101 to 110, past the file's
// warm-up) with the last ten: appending must not grow with the file.
// Not part of the test run; from the repository:
//   tests/harness/wine-run --template build/x86_64/wine-template build/x86_64/bin/tarnucfg_scan_log_benchmark.exe
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "dialogs/ScanLog.h"

namespace {

constexpr int kUpdates = 10000;
constexpr int kNetworks = 20;
constexpr int kSample = 10;
constexpr int kSteadyStart = 100;  // the first updates include the file's warm-up

std::vector<ScanLogRow> Rows() {
    std::vector<ScanLogRow> rows;
    for (int n = 0; n < kNetworks; ++n) {
        char bssid[18];
        std::snprintf(bssid, sizeof bssid, "00:1b:2c:00:00:%02x", n);
        rows.push_back({"Network " + std::to_string(n), bssid, "2.437 GHz (6)", "On", "BSS", "-60",
                        "1(b), 2(b), 5.5(b), 11(b), 6, 9, 12, 18, 24, 36, 48, 54"});
    }
    return rows;
}

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to, LARGE_INTEGER frequency) {
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// One slow update (the scheduler, the disk cache) does not move a median.
double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const size_t middle = times.size() / 2;
    return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

}  // namespace

int main() {
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    const std::string path = std::string(folder) + "ScanLogBenchmark.html";
    const std::vector<ScanLogRow> rows = Rows();

    DiskScanLogStorage storage;
    CScanLogWriter writer(storage);
    if (!writer.CreateLog(path)) return 2;
    writer.WriteLogHeader();
    if (!writer.WriteLogFooterAndClose()) return 2;

    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    std::vector<double> steady, last;
    for (int update = 0; update < kUpdates; ++update) {
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        if (!writer.OpenLogForAppend(path)) return 2;
        writer.WriteLogRows("12/15/26 21:30:00", rows);
        if (!writer.WriteLogFooterAndClose()) return 2;
        QueryPerformanceCounter(&end);
        if (update >= kSteadyStart && update < kSteadyStart + kSample) steady.push_back(Seconds(start, end, frequency));
        if (update >= kUpdates - kSample) last.push_back(Seconds(start, end, frequency));
    }
    WIN32_FILE_ATTRIBUTE_DATA data{};
    GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data);
    DeleteFileA(path.c_str());

    const double ratio = Median(last) / Median(steady);
    std::printf("%d updates of %d networks, log of %lu bytes\n", kUpdates, kNetworks, data.nFileSizeLow);
    std::printf("median per update, updates %d to %d: %.1f us\n", kSteadyStart + 1, kSteadyStart + kSample,
                Median(steady) * 1e6);
    std::printf("median per update, last %d:          %.1f us\n", kSample, Median(last) * 1e6);
    std::printf("ratio last/steady: %.2f (at most 1.5)\n", ratio);
    return ratio <= 1.5 ? 0 : 1;
}
