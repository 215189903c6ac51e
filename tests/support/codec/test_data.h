// Test-only sample data for the codecs: deterministic text-like, image-like and other byte patterns.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace testcodec {

enum class ESampleKind {
    Text,     // Shift-JIS and ASCII words, spaces and line breaks
    Image,    // 32-bit pixels: gradients, flat areas and a little noise, row after row
    Random,   // incompressible bytes
    Runs,     // long runs of a few values
    Pattern,  // short periods that make matches overlap their own output
};

// size bytes of the kind, the same for the same seed.
std::vector<uint8_t> MakeSample(ESampleKind kind, size_t size, uint32_t seed = 1);

}  // namespace testcodec
