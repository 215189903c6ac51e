// The painters' mixing function: a picture's number and a salt give the same choices of colour and
// shape on every run, spread evenly over the pictures.
#pragma once

#include <cstdint>

namespace content_builder {

inline uint32_t uiPaintMix(uint32_t n, uint32_t k)
{
    uint32_t z = n * 0x9E3779B9u + k * 0x85EBCA6Bu;
    z = (z ^ (z >> 15)) * 0x2C1B3C6Du;
    return z ^ (z >> 13);
}

}  // namespace content_builder
