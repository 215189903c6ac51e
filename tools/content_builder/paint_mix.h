// The painters' shared arithmetic: a colour of float channels (0-255) with its mix and its shade, and
// the mixing hash that gives a picture's number and a salt the same choices of colour and shape on
// every run, spread evenly over the pictures.
#pragma once

#include <cstdint>

namespace content_builder {

namespace paint {

struct SRgb {
    float r, g, b;
};

// From a (t 0) to b (t 1); t is not clamped.
inline SRgb Mix(const SRgb& a, const SRgb& b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

inline SRgb Shade(const SRgb& c, float k) { return {c.r * k, c.g * k, c.b * k}; }

}  // namespace paint

inline uint32_t uiPaintMix(uint32_t n, uint32_t k)
{
    uint32_t z = n * 0x9E3779B9u + k * 0x85EBCA6Bu;
    z = (z ^ (z >> 15)) * 0x2C1B3C6Du;
    return z ^ (z >> 13);
}

}  // namespace content_builder
