// What the agent reads from a network's vendor-specific (WPA) information element.
#pragma once

#include <cstddef>
#include <cstdint>

struct WpaSuiteFlags {
    int pskSeen = 0;   // a key-management suite names the pre-shared key
    int tkipSeen = 0;  // a cipher suite names TKIP
};

// body: the element's body after its id and length bytes. An element that is not WPA
// (too short, another OUI or another type) leaves the flags as they were.
void ParseWpaElement(const uint8_t* body, size_t size, WpaSuiteFlags& flags);
