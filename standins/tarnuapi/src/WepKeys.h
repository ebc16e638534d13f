// WEP keys: pass-phrase derivation and the comparison a network applies.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct DerivedWepKeys {
    std::array<std::string, 4> keys;  // lower-case hex
    int32_t keyType = 0;              // the hex form the keys are stored in
};

// Forms 0 and 1 give 64-bit keys (10 hex digits), forms 2 and 3 128-bit keys (26).
DerivedWepKeys DeriveWepKeys(const std::string& passPhrase, int32_t keyType);

// Hex keys compare without regard to case, character keys exactly.
bool WepKeysEqual(const std::string& a, const std::string& b);
