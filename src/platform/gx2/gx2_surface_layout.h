// The one surface-layout computation of the GPU stand-in, shared with the sample-content builder:
// the platform surface formats, their element sizes, and where every mip level and slice of an image
// lies. Plain C++ (no graphics library), so tools can lay images out exactly as the stand-in reads
// them. The memory layout is linear: rows of elements (pixels, or 4x4 blocks for the block formats)
// with the pitch rounded to 256 bytes, level 0 in the image block, levels 1 and up in the mip block.
#pragma once
#include <cstdint>

// The platform surface formats the stand-in knows (0: none).
enum GX2SurfaceFormat : uint32_t {
    GX2_SURFACE_FORMAT_INVALID = 0,
    GX2_SURFACE_FORMAT_TC_R8_UNORM = 0x1,
    GX2_SURFACE_FORMAT_TCD_R16_UNORM = 0x5,
    GX2_SURFACE_FORMAT_TC_R8_G8_UNORM = 0x7,
    GX2_SURFACE_FORMAT_TCS_R5_G6_B5_UNORM = 0x8,
    GX2_SURFACE_FORMAT_TC_R5_G5_B5_A1_UNORM = 0xa,
    GX2_SURFACE_FORMAT_TC_R4_G4_B4_A4_UNORM = 0xb,
    GX2_SURFACE_FORMAT_D_D24_S8_UNORM = 0x11,
    GX2_SURFACE_FORMAT_TCS_R10_G10_B10_A2_UNORM = 0x19,
    GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM = 0x1a,
    GX2_SURFACE_FORMAT_TC_R16_G16_B16_A16_UNORM = 0x1f,
    GX2_SURFACE_FORMAT_T_BC1_UNORM = 0x31,
    GX2_SURFACE_FORMAT_T_BC2_UNORM = 0x32,
    GX2_SURFACE_FORMAT_T_BC3_UNORM = 0x33,
    GX2_SURFACE_FORMAT_T_BC4_UNORM = 0x34,
    GX2_SURFACE_FORMAT_T_BC5_UNORM = 0x35,
    GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_SRGB = 0x41a,
    GX2_SURFACE_FORMAT_T_BC1_SRGB = 0x431,
    GX2_SURFACE_FORMAT_T_BC2_SRGB = 0x432,
    GX2_SURFACE_FORMAT_T_BC3_SRGB = 0x433,
    GX2_SURFACE_FORMAT_TCD_R32_FLOAT = 0x80e,
    GX2_SURFACE_FORMAT_D_D32_FLOAT_S8_UINT_X24 = 0x81c,  // named only: nothing is laid out in it
    GX2_SURFACE_FORMAT_TC_R16_G16_B16_A16_FLOAT = 0x820,
    GX2_SURFACE_FORMAT_TC_R32_G32_B32_A32_FLOAT = 0x823,
};

// The shapes of a surface.
enum GX2SurfaceDim : uint32_t {
    GX2_SURFACE_DIM_1D = 0,
    GX2_SURFACE_DIM_2D = 1,
    GX2_SURFACE_DIM_3D = 2,
    GX2_SURFACE_DIM_CUBE = 3,
    GX2_SURFACE_DIM_1D_ARRAY = 4,
    GX2_SURFACE_DIM_2D_ARRAY = 5,
    GX2_SURFACE_DIM_2D_MSAA = 6,
    GX2_SURFACE_DIM_2D_MSAA_ARRAY = 7,
    GX2_SURFACE_DIM_LAST = GX2_SURFACE_DIM_2D_MSAA_ARRAY,
};

// The anti-alias modes (samples per pixel 1, 2, 4, 8).
enum GX2AAMode : uint32_t {
    GX2_AA_MODE_1X = 0,
    GX2_AA_MODE_2X = 1,
    GX2_AA_MODE_4X = 2,
    GX2_AA_MODE_8X = 3,
    GX2_AA_MODE_LAST = GX2_AA_MODE_8X,
};

namespace plat {

// The most mip levels a surface has (a 16,384-element side).
constexpr uint32_t kGx2MaxLevels = 14;
// Pitches are rounded to, and every image and level aligned to, this many bytes.
constexpr uint32_t kGx2SurfaceAlignment = 256;

struct SGx2FormatInfo {
    uint32_t uiElementBytes;  // bytes of one element: a pixel, or a 4x4 block
    bool bBlock;              // elements are 4x4 blocks
    bool bDepth;              // can be a depth buffer
    bool bSRGB;               // the sRGB form of a linear format
};

// The format's element; false for an unknown format.
bool bGx2FormatInfo(uint32_t format, SGx2FormatInfo* out);

// Where an image's levels lie.
struct SGx2SurfaceLayout {
    uint32_t uiLevelCount;
    uint32_t uiPitch;          // level 0's pitch in elements (pixels or blocks)
    uint32_t uiAlignment;
    uint32_t uiImageSize;      // level 0, every slice
    uint32_t uiMipSize;        // levels 1 and up, every slice
    // Per level: its offset (level 0 from the image, the others from the mip block), its pitch in
    // elements, rows of elements, slices, and the bytes of one slice.
    uint32_t auiOffset[kGx2MaxLevels];
    uint32_t auiPitch[kGx2MaxLevels];
    uint32_t auiRows[kGx2MaxLevels];
    uint32_t auiSlices[kGx2MaxLevels];
    uint32_t auiSliceSize[kGx2MaxLevels];
    uint32_t auiWidth[kGx2MaxLevels];   // in pixels, max(1, width >> level)
    uint32_t auiHeight[kGx2MaxLevels];
};

// The largest number of levels a surface of this size has (down to 1x1x1).
uint32_t uiGx2MaxLevels(uint32_t dim, uint32_t width, uint32_t height, uint32_t depth);

// Lays out a surface. Depth is the third dimension of a 3-D surface, and the slice count of arrays
// and cubes (6 per cube). False, with out zeroed, for an unknown format or shape, a zero size,
// a level count of 0 or more than the size allows, a cube that is not square, anti-aliasing on
// a shape other than the multisample ones, or a total of 4 GiB or more.
bool bGx2CalcSurfaceLayout(uint32_t dim, uint32_t width, uint32_t height, uint32_t depth, uint32_t levels,
                           uint32_t format, uint32_t aaMode, SGx2SurfaceLayout* out);

// The offset of a level's slice from the start of its block (image for level 0, mips for the
// others); false when the level or slice is outside the layout.
bool bGx2LevelSliceOffset(const SGx2SurfaceLayout& layout, uint32_t level, uint32_t slice, uint32_t* offset);

// The hierarchical-depth buffer of a depth surface: one 32-bit word per 8x8 pixels, rows rounded to
// 256 bytes. False for a format that cannot be a depth buffer or a zero size.
bool bGx2CalcHiZSize(uint32_t width, uint32_t height, uint32_t slices, uint32_t format, uint32_t* size,
                     uint32_t* alignment);

}  // namespace plat
