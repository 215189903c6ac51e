// Big-endian reads of the game's container headers, tables and records.
#pragma once
#include <bit>
#include <cstdint>

inline uint32_t uiReadBe32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           static_cast<uint32_t>(p[3]);
}

inline uint16_t wReadBe16(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }

// An IEEE single stored big-endian.
inline float fReadBeFloat(const uint8_t* p) { return std::bit_cast<float>(uiReadBe32(p)); }
