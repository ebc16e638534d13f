// The WPA vendor-specific information element (id 221, OUI 00-50-F2, type 1).
#pragma once

#include <cstddef>

struct WpaElementFlags {
    bool wpa = false;
    bool wpaPsk = false;
    bool wep40Cipher = false;
    bool tkipCipher = false;
};

// Decodes an element body; true when it was read to its end. The flags are
// cleared first and are meaningful only when the answer is true.
bool ParseWpaInformationElement(const unsigned char* body, size_t length, WpaElementFlags& flags);
