// The engine's enumerations of textures, samplers and surfaces: texture types, sampler address,
// filter and anisotropy settings, colour space, multisampling, output type, texture usage, the
// memory an image is placed in, lock hints and cube faces. Values are the engine's own; the raw
// device's tables turn them into GPU values.
#pragma once
#include <cstdint>

namespace ovra {

// The shape of a texture.
enum OVRA_TEXTURE_TYPE : int32_t {
    OVRA_TEXTURE_TYPE_2D = 0,
    OVRA_TEXTURE_TYPE_CUBE = 1,
    OVRA_TEXTURE_TYPE_VOLUME = 2,
    OVRA_TEXTURE_TYPE_1D = 3,
};

// Texture addressing outside 0..1.
enum OVRA_GD_TEXADDRESS : int32_t {
    OVRA_GD_TEXADDRESS_WRAP = 0,
    OVRA_GD_TEXADDRESS_CLAMP = 1,
    OVRA_GD_TEXADDRESS_MIRROR = 2,
    OVRA_GD_TEXADDRESS_BORDER = 3,
    OVRA_GD_TEXADDRESS_COUNT = 4,
};

// Texture filters of a sampler.
enum OVRA_GD_TEXFILTER : int32_t {
    OVRA_GD_TEXFILTER_POINT = 0,
    OVRA_GD_TEXFILTER_LINEAR = 1,
    OVRA_GD_TEXFILTER_ANISOTROPIC = 2,
    OVRA_GD_TEXFILTER_COUNT = 3,
};

// Filters between mip levels.
enum OVRA_GD_MIPFILTER : int32_t {
    OVRA_GD_MIPFILTER_NONE = 0,
    OVRA_GD_MIPFILTER_POINT = 1,
    OVRA_GD_MIPFILTER_LINEAR = 2,
    OVRA_GD_MIPFILTER_COUNT = 3,
};

// Anisotropic sample counts; 3, 5 and 6 have no GPU ratio.
enum OVRA_GD_ANISOTROPIC : int32_t {
    OVRA_GD_ANISOTROPIC_1 = 0,
    OVRA_GD_ANISOTROPIC_2 = 1,
    OVRA_GD_ANISOTROPIC_4 = 2,
    OVRA_GD_ANISOTROPIC_8 = 4,
    OVRA_GD_ANISOTROPIC_16 = 7,
    OVRA_GD_ANISOTROPIC_COUNT = 8,
};

// Colour space of a texture's texels: 1 sRGB, any other value linear.
enum OVRA_GD_COLOR_SPACE : int32_t {
    OVRA_GD_COLOR_SPACE_LINEAR = 0,
    OVRA_GD_COLOR_SPACE_SRGB = 1,
};

// Samples per pixel of a render target.
enum OVRA_GD_MULTISAMPLE : int32_t {
    OVRA_GD_MULTISAMPLE_NONE = 0,
    OVRA_GD_MULTISAMPLE_2X = 1,
    OVRA_GD_MULTISAMPLE_4X = 2,
    OVRA_GD_MULTISAMPLE_COUNT = 3,
};

// How a render target's colours are written: 1 sRGB, 0 linear.
enum OVRA_GD_OUTPUT : int32_t {
    OVRA_GD_OUTPUT_LINEAR = 0,
    OVRA_GD_OUTPUT_SRGB = 1,
};

// How a texture is used; every usage is laid out the same on this platform.
enum OVRA_GD_TEXTURE_USAGE : int32_t {
    OVRA_GD_TEXTURE_USAGE_DEFAULT = 0,
};

// Where an image's memory comes from: the device allocator, or MEM1 when it is ready.
enum OVRA_CAFE_GD_ALLOC_TYPE : int32_t {
    OVRA_CAFE_GD_ALLOC_DEVICE = 0,
    OVRA_CAFE_GD_ALLOC_MEM1 = 1,
};

// What the caller means to do with a locked level; it has no effect on this platform.
enum OVRA_LOCK_HINT : int32_t {
    OVRA_LOCK_HINT_NONE = 0,
};

// The faces of a cube texture, in slice order.
enum OVRA_CUBEMAP_FACE : int32_t {
    OVRA_CUBEMAP_FACE_POSITIVE_X = 0,
    OVRA_CUBEMAP_FACE_NEGATIVE_X = 1,
    OVRA_CUBEMAP_FACE_POSITIVE_Y = 2,
    OVRA_CUBEMAP_FACE_NEGATIVE_Y = 3,
    OVRA_CUBEMAP_FACE_POSITIVE_Z = 4,
    OVRA_CUBEMAP_FACE_NEGATIVE_Z = 5,
    OVRA_CUBEMAP_FACE_COUNT = 6,
};

// A box of texels: left, top, front inclusive; right, bottom, back exclusive.
struct S_INT_BOX {
    int32_t nLeft;
    int32_t nTop;
    int32_t nFront;
    int32_t nRight;
    int32_t nBottom;
    int32_t nBack;
};

}  // namespace ovra
