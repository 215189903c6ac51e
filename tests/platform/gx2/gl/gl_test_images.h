// Images in a test's own memory for the gl backend's tests: an image usable as colour buffer and
// texture, and a D24S8 depth buffer usable as texture.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/gx2/gx2_calls.h"

namespace gl_test_images {

// Both Buffer and Texture hold a raw pointer into Memory, so the struct must outlive their use by
// the GPU calls. Resizing Memory or copying the struct leaves them pointing at the old bytes.
struct SImage {
    std::vector<uint8_t> Memory;
    GX2ColorBuffer Buffer = {};
    GX2Texture Texture = {};
};

inline void MakeImage(SImage* image, uint32_t format, uint32_t width, uint32_t height,
                      uint32_t tileMode = GX2_TILE_MODE_DEFAULT)
{
    GX2InitTexture(&image->Texture, width, height, 1, 1, format, GX2_SURFACE_DIM_2D, tileMode);
    image->Texture.surface.use = GX2_SURFACE_USE_TEXTURE_COLOR_BUFFER;
    // The size is the one GX2InitTexture laid out. Zeroed bytes let a test tell a drawing still
    // held in GL from one that reached memory.
    image->Memory.assign(image->Texture.surface.imageSize, 0);
    image->Texture.surface.image = image->Memory.data();
    image->Buffer = {};
    // Copied only once the image address is set, so drawing and sampling name the same memory.
    image->Buffer.surface = image->Texture.surface;
    image->Buffer.viewNumSlices = 1;
    GX2InitColorBufferRegs(&image->Buffer);
}

struct SDepthImage {
    std::vector<uint8_t> Memory;
    GX2DepthBuffer Buffer = {};
    GX2Texture Texture = {};
};

inline void MakeDepthImage(SDepthImage* image, uint32_t width, uint32_t height)
{
    GX2InitTexture(&image->Texture, width, height, 1, 1, GX2_SURFACE_FORMAT_D_D24_S8_UNORM, GX2_SURFACE_DIM_2D,
                   GX2_TILE_MODE_DEFAULT);
    image->Texture.surface.use = GX2_SURFACE_USE_TEXTURE_DEPTH_BUFFER;
    // The layout was computed before the use named a depth buffer, so it is computed again before
    // imageSize sizes Memory.
    GX2CalcSurfaceSizeAndAlignment(&image->Texture.surface);
    image->Memory.assign(image->Texture.surface.imageSize, 0);
    image->Texture.surface.image = image->Memory.data();
    GX2InitTextureRegs(&image->Texture);
    image->Buffer = {};
    image->Buffer.surface = image->Texture.surface;
    image->Buffer.viewNumSlices = 1;
    GX2InitDepthBufferRegs(&image->Buffer);
}

}  // namespace gl_test_images
