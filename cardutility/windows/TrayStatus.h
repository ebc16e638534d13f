// What the tray icon shows for a link: the text of an adapter state, the picture of
// a signal quality, the connected tooltip.
#pragma once

#include <string>

// String id of an adapter state (GetAdapterState); 0 for a state without text.
int AdapterStateStringId(int state);

// Icon id for the link: the no-signal picture unless connected with a quality id
// (SignalQualityStringId, 169 to 173).
int TrayIconId(bool connected, int qualityStringId);

// The connected tooltip from string 168 ("%s\nSpeed: %d mbps\nSignal strength: %s").
std::string FormatConnectedTip(const std::string& format, const std::string& ssid,
                               unsigned speedMbps, const std::string& qualityWord);
