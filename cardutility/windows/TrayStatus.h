// What the tray icon shows for a link: the text of an adapter state, the picture of
// a signal quality, the connected tooltip.
#pragma once

#include <string>

// String id of an adapter state (GetAdapterState); 0 for a state without text.
int AdapterStateStringId(int state);

// The tray pictures from no signal to excellent, and which one a link shows: the
// no-signal picture unless connected with a quality id (SignalQualityStringId, 169-173).
constexpr int kQualityLevels = 5;
constexpr int kQualityIconIds[kQualityLevels] = {516, 515, 514, 512, 513};
int QualityLevel(bool connected, int qualityStringId);

// The connected tooltip from string 168 ("%s\nSpeed: %d mbps\nSignal strength: %s").
std::string FormatConnectedTip(const std::string& format, const std::string& ssid,
                               unsigned speedMbps, const std::string& qualityWord);
