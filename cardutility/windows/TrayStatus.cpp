#include "TrayStatus.h"

#include <TarnuResourceIds.h>

#include <cstdio>
#include <vector>

int AdapterStateStringId(int state) {
    switch (state) {
    case 0: return IDS_STATE_NOT_AVAILABLE;
    case 1: case 2: case 3: case 7: return IDS_STATE_ASSOCIATED;
    case 4: return IDS_STATE_SCANNING;
    case 5: return IDS_STATE_DISCONNECTED;
    case 6: return IDS_STATE_INT_TEST_FAIL;
    case 8: return IDS_STATE_RADIO_DISABLED;
    default: return 0;
    }
}

int QualityLevel(bool connected, int qualityStringId) {
    if (!connected || qualityStringId < IDS_QUALITY_NOT_CONNECTED ||
        qualityStringId > IDS_QUALITY_EXCELLENT)
        return 0;
    return qualityStringId - IDS_QUALITY_NOT_CONNECTED;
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
