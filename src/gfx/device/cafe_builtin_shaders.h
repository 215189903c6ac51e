// The engine's built-in shaders as compiled-shader images ("Gfx2" files of one shader each) that the
// build packs from src/gfx/device/shaders/ and embeds in the program: the 2-D vertex shader and the
// 2-D pixel shader of each texture operation 0-4.
//
// Layout the 2-D batch relies on:
// - The vertex shader reads the 2-D vertex: attributes "ovraPosition0" (location 0, x y z),
//   "ovraColor0" (location 1, the four colour bytes normalised) and "ovraTexcoord0" (location 2,
//   u v), and has one uniform, "u_projection", a 4x4 matrix in vertex registers 0-3 (its rows):
//   the clip position is the row vector (x, y, z, 1) times it. The vertex colour and (u, v) pass on
//   unchanged.
// - Every pixel shader that samples names its sampler "ovraSampler0" at texture unit 0 and has no
//   uniforms. With c the vertex colour and t the texel:
//     op 0: c (nothing sampled)
//     op 1, op 2: (c.rgb * t.rgb, c.a)
//     op 3: c * t
//     op 4: t * c * 255/128, saturated per channel, alpha included (a colour byte of 128 is 1.0)
#pragma once
#include <cstdint>

namespace ovra {

enum E_BUILTIN_SHADER : uint32_t {
    E_BUILTIN_SHADER_2D_VERTEX = 0,
    E_BUILTIN_SHADER_2D_PIXEL_OP0 = 1,  // the pixel shader of texture operation n is OP0 + n
    E_BUILTIN_SHADER_2D_PIXEL_OP1 = 2,
    E_BUILTIN_SHADER_2D_PIXEL_OP2 = 3,
    E_BUILTIN_SHADER_2D_PIXEL_OP3 = 4,
    E_BUILTIN_SHADER_2D_PIXEL_OP4 = 5,
    E_BUILTIN_SHADER_COUNT = 6,
};

inline constexpr const char* kBuiltin2DProjectionUniform = "u_projection";
inline constexpr const char* kBuiltin2DSampler = "ovraSampler0";

// A whole compiled-shader file in the program's read-only data.
struct S_BUILTIN_SHADER_IMAGE {
    const uint8_t* pData;
    uint32_t uiSize;
};

// The image of a built-in shader; {nullptr, 0} for a value past the count.
S_BUILTIN_SHADER_IMAGE GetBuiltinShaderImage(E_BUILTIN_SHADER shader);

}  // namespace ovra
