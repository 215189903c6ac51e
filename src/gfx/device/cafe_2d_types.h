// The 2-D batch's small types: texture operations, the 24-byte 2-D vertex with its byte colour,
// and the float rectangle of sprite corners and texture coordinates (the primitive types and the
// integer rectangle are the render state's).
#pragma once
#include <cstdint>

#include "gfx/device/cafe_render_state.h"

namespace ovra {

// Texture operations of the 2-D batch, with c the interpolated vertex colour and t the texel of
// texture unit 0 (channels 0.0-1.0, a vertex byte b being b / 255):
//   0  c; nothing is sampled. Points, lines and line strips always draw with it.
//   1  (c.rgb * t.rgb, c.a): colour times texel at 1x, the texture's alpha unused.
//   2  the same as 1.
//   3  c * t in all four channels at 1x.
//   4  min(1, c * t * 255 / 128) in all four channels: a vertex byte of 128 is 1.0, so the
//      surfaces' neutral modulation colour (bytes 128) gives the texel unchanged and brighter
//      colours saturate per channel, alpha included.
//   5  the pixel shader handed to Set2DTexOp; with none it draws as 4.
// 1-3 are plain modulation because the display manager and the render-target copy draw with
// white; 4 is the surfaces' modulation convention.
enum OVRA_GD_2D_TEXOP : int32_t {
    OVRA_GD_2D_TEXOP_COLOUR = 0,
    OVRA_GD_2D_TEXOP_MODULATE_RGB = 1,
    OVRA_GD_2D_TEXOP_MODULATE_RGB2 = 2,
    OVRA_GD_2D_TEXOP_MODULATE = 3,
    OVRA_GD_2D_TEXOP_MODULATE_2X = 4,
    OVRA_GD_2D_TEXOP_CUSTOM = 5,
};
// The operations with a built-in pixel shader.
inline constexpr uint32_t k2DBuiltInTexOps = 5;

// Colour bytes R, G, B, A.
struct S_RGBA8 {
    uint8_t r;
    uint8_t g;
    uint8_t b;
    uint8_t a;
};

struct S_FLOAT_RECT {
    float left;
    float top;
    float right;
    float bottom;
};

// One 2-D vertex as the GPU reads it (host order): position in pixels of the current colour
// target and depth, colour, texture coordinates.
struct S_2D_VERTEX {
    float x;
    float y;
    float z;
    S_RGBA8 colour;
    float u;
    float v;
};
static_assert(sizeof(S_2D_VERTEX) == 24, "a 2-D vertex is 24 bytes");

}  // namespace ovra
