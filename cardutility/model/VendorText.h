// Text buffers handed to the vendor library.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

// The size of the caller's buffer for a text the library fills.
constexpr size_t kVendorTextSize = 260;

// The text in a buffer the library filled; it need not end in a zero byte.
inline std::string TextFromBuffer(const char* buffer, size_t capacity) {
    return std::string(buffer, strnlen(buffer, capacity));
}
