#include "WepKeys.h"

#include <cctype>
#include <cstdio>

namespace {

bool IsHex(const std::string& text) {
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return !text.empty();
}

}  // namespace

// The derivation: seed = 32-bit FNV-1a of the pass phrase's bytes (for 128-bit keys
// XOR 0x5A5A5A5A); each key byte is bits 16-23 of the next value of the generator
// x = x * 1103515245 + 12345 (mod 2^32); the four keys take 5 or 13 consecutive bytes each.
DerivedWepKeys DeriveWepKeys(const std::string& passPhrase, int32_t keyType) {
    const bool longKeys = keyType == 2 || keyType == 3;
    uint32_t x = 2166136261u;
    for (unsigned char c : passPhrase) {
        x ^= c;
        x *= 16777619u;
    }
    if (longKeys) x ^= 0x5A5A5A5Au;

    DerivedWepKeys derived;
    derived.keyType = longKeys ? 2 : 0;
    const int bytesPerKey = longKeys ? 13 : 5;
    for (auto& key : derived.keys) {
        for (int i = 0; i < bytesPerKey; ++i) {
            x = x * 1103515245u + 12345u;
            char digits[3];
            std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned>((x >> 16) & 0xFF));
            key += digits;
        }
    }
    return derived;
}

bool WepKeysEqual(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    if (!IsHex(a) || !IsHex(b)) return a == b;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}
