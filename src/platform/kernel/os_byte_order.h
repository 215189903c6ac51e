// Big-endian words in memory, as the console keeps them: loaded and stored a byte at a time, so the
// host's own byte order never shows.
#pragma once

#include <cstdint>

// The big-endian value of bytes (1 to 4) bytes at p.
[[gnu::always_inline]] constexpr uint32_t uiLoadBigEndian(const uint8_t* p, uint32_t bytes) {
    uint32_t value = 0;
    for (uint32_t i = 0; i < bytes; ++i) {
        value = (value << 8) | p[i];
    }
    return value;
}
// Stores the low bytes (1 to 4) bytes of value big-endian at p.
[[gnu::always_inline]] constexpr void StoreBigEndian(uint8_t* p, uint32_t bytes, uint32_t value) {
    for (uint32_t i = bytes; i > 0; --i) {
        p[i - 1] = static_cast<uint8_t>(value);
        value >>= 8;
    }
}
