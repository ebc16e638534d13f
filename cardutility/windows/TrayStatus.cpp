#include "TrayStatus.h"

#include <cstdio>
#include <vector>

namespace {

constexpr int kNoSignalIcon = 516;

}  // namespace

int AdapterStateStringId(int state) {
    switch (state) {
    case 0: return 107;                          // "Not Available"
    case 1: case 2: case 3: case 7: return 122;  // "Associated"
    case 4: return 125;                          // "Scanning"
    case 5: return 112;                          // "Disconnected"
    case 6: return 113;                          // "Int Test Fail"
    case 8: return 124;                          // "Radio disabled"
    default: return 0;
    }
}

int TrayIconId(bool connected, int qualityStringId) {
    if (!connected) return kNoSignalIcon;
    switch (qualityStringId) {
    case 170: return 515;  // weak
    case 171: return 514;  // marginal
    case 172: return 512;  // good
    case 173: return 513;  // excellent
    default: return kNoSignalIcon;
    }
}

std::string FormatConnectedTip(const std::string& format, const std::string& ssid,
                               unsigned speedMbps, const std::string& qualityWord) {
    const int speed = static_cast<int>(speedMbps);
    const int length =
        std::snprintf(nullptr, 0, format.c_str(), ssid.c_str(), speed, qualityWord.c_str());
    if (length < 0) return {};
    std::vector<char> text(static_cast<size_t>(length) + 1);
    std::snprintf(text.data(), text.size(), format.c_str(), ssid.c_str(), speed,
                  qualityWord.c_str());
    return text.data();
}
