// Big-endian words in memory, as the console keeps them: loaded and stored a byte at a time, so the
// host's own byte order never shows.
#pragma once

#include <cstdint>

// The big-endian value of bytes (1 to 4) bytes at p. The sizes the records use are spelt out byte by
// byte, which the compiler turns into one load (and a byte swap) where the size is a constant; a
// loop it keeps as a loop.
[[gnu::always_inline]] constexpr uint32_t uiLoadBigEndian(const uint8_t* p, uint32_t bytes) {
    switch (bytes) {
    case 1:
        return p[0];
    case 2:
        return (uint32_t{p[0]} << 8) | p[1];
    case 4:
        return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
    default:
        break;
    }
    uint32_t value = 0;
    for (uint32_t i = 0; i < bytes; ++i) {
        value = (value << 8) | p[i];
    }
    return value;
}
// Stores the low bytes (1 to 4) bytes of value big-endian at p.
[[gnu::always_inline]] constexpr void StoreBigEndian(uint8_t* p, uint32_t bytes, uint32_t value) {
    switch (bytes) {
    case 1:
        p[0] = static_cast<uint8_t>(value);
        return;
    case 2:
        p[0] = static_cast<uint8_t>(value >> 8);
        p[1] = static_cast<uint8_t>(value);
        return;
    case 4:
        p[0] = static_cast<uint8_t>(value >> 24);
        p[1] = static_cast<uint8_t>(value >> 16);
        p[2] = static_cast<uint8_t>(value >> 8);
        p[3] = static_cast<uint8_t>(value);
        return;
    default:
        break;
    }
    for (uint32_t i = bytes; i > 0; --i) {
        p[i - 1] = static_cast<uint8_t>(value);
        value >>= 8;
    }
}
