// The engine's pixel formats: an index into the graphics device's format table.
#pragma once
#include <cstdint>

namespace ovra {

// 0 to 102; 9 is the standard 32-bit RGBA surface format (bytes R, G, B, A in memory) that every
// empty surface of the game is created with.
enum OVRA_PIXEL_FORMAT : int32_t {
    OVRA_PIXEL_FORMAT_R8G8B8A8 = 9,
    OVRA_PIXEL_FORMAT_COUNT = 103,
};

}  // namespace ovra
