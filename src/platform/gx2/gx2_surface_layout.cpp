// Surface layout: element sizes of the platform formats, level sizes, pitches, offsets, Hi-Z sizes.
#include "platform/gx2/gx2_surface_layout.h"

#include <cstring>

namespace plat {

namespace {

struct SFormatRow {
    uint32_t uiFormat;
    SGx2FormatInfo Info;
};

// Values in a row are element bytes, block, depth, sRGB. Element sizes must be nonzero and divide
// 256, because the layout divides the pitch alignment by them. A format without a row is refused
// by every function that looks it up.
constexpr SFormatRow kFormats[] = {
    {GX2_SURFACE_FORMAT_TC_R8_UNORM, {1, false, false, false}},
    {GX2_SURFACE_FORMAT_TCD_R16_UNORM, {2, false, true, false}},
    {GX2_SURFACE_FORMAT_TC_R8_G8_UNORM, {2, false, false, false}},
    {GX2_SURFACE_FORMAT_TCS_R5_G6_B5_UNORM, {2, false, false, false}},
    {GX2_SURFACE_FORMAT_TC_R5_G5_B5_A1_UNORM, {2, false, false, false}},
    {GX2_SURFACE_FORMAT_TC_R4_G4_B4_A4_UNORM, {2, false, false, false}},
    {GX2_SURFACE_FORMAT_D_D24_S8_UNORM, {4, false, true, false}},
    {GX2_SURFACE_FORMAT_TCS_R10_G10_B10_A2_UNORM, {4, false, false, false}},
    {GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, {4, false, false, false}},
    {GX2_SURFACE_FORMAT_TC_R16_G16_B16_A16_UNORM, {8, false, false, false}},
    {GX2_SURFACE_FORMAT_T_BC1_UNORM, {8, true, false, false}},
    {GX2_SURFACE_FORMAT_T_BC2_UNORM, {16, true, false, false}},
    {GX2_SURFACE_FORMAT_T_BC3_UNORM, {16, true, false, false}},
    {GX2_SURFACE_FORMAT_T_BC4_UNORM, {8, true, false, false}},
    {GX2_SURFACE_FORMAT_T_BC5_UNORM, {16, true, false, false}},
    {GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_SRGB, {4, false, false, true}},
    {GX2_SURFACE_FORMAT_T_BC1_SRGB, {8, true, false, true}},
    {GX2_SURFACE_FORMAT_T_BC2_SRGB, {16, true, false, true}},
    {GX2_SURFACE_FORMAT_T_BC3_SRGB, {16, true, false, true}},
    {GX2_SURFACE_FORMAT_TCD_R32_FLOAT, {4, false, true, false}},
    {GX2_SURFACE_FORMAT_TC_R16_G16_B16_A16_FLOAT, {8, false, false, false}},
    {GX2_SURFACE_FORMAT_TC_R32_G32_B32_A32_FLOAT, {16, false, false, false}},
};

// The first byte count that no longer fits the 32-bit fields; sizes are worked out in 64 bits and
// compared with this before they are narrowed.
constexpr uint64_t kLimit = 0x100000000ull;

// Halves without ever reaching zero: a side of 5 gives 5, 2, 1, 1. The level must stay below 32
// for the shift to be defined.
uint32_t uiAtLevel(uint32_t size, uint32_t level) { return (size >> level) != 0 ? size >> level : 1u; }

// Both 0 and 1 give 0; 100 gives 6.
uint32_t uiLog2Floor(uint32_t value)
{
    uint32_t bits = 0;
    while (value > 1) {
        value >>= 1;
        ++bits;
    }
    return bits;
}

// Works for any nonzero step, not just powers of two: with step 64, 65 becomes 128 and 64 stays.
uint64_t ullRoundUp(uint64_t value, uint64_t step) { return (value + step - 1) / step * step; }

bool bMultisample(uint32_t dim) { return dim == GX2_SURFACE_DIM_2D_MSAA || dim == GX2_SURFACE_DIM_2D_MSAA_ARRAY; }

}  // namespace

// A null `out` makes this a plain test for a known format. For an unknown one `out` is left
// untouched.
bool bGx2FormatInfo(uint32_t format, SGx2FormatInfo* out)
{
    for (const SFormatRow& row : kFormats) {
        if (row.uiFormat == format) {
            if (out != nullptr) {
                *out = row.Info;
            }
            return true;
        }
    }
    return false;
}

uint32_t uiGx2MaxLevels(uint32_t dim, uint32_t width, uint32_t height, uint32_t depth)
{
    uint32_t largest = width;
    // Only sides that shrink from level to level count, so the height of 1-D shapes and the slice
    // count of arrays and cubes are left out.
    if (dim != GX2_SURFACE_DIM_1D && dim != GX2_SURFACE_DIM_1D_ARRAY && height > largest) {
        largest = height;
    }
    if (dim == GX2_SURFACE_DIM_3D && depth > largest) {
        largest = depth;
    }
    if (largest == 0) {
        return 0;
    }
    // A largest side of 100 gives 6 + 1 = 7 levels: 100, 50, 25, 12, 6, 3, 1.
    const uint32_t levels = uiLog2Floor(largest) + 1;
    return levels < kGx2MaxLevels ? levels : kGx2MaxLevels;
}

bool bGx2CalcSurfaceLayout(uint32_t dim, uint32_t width, uint32_t height, uint32_t depth, uint32_t levels,
                           uint32_t format, uint32_t aaMode, SGx2SurfaceLayout* out)
{
    if (out == nullptr) {
        return false;
    }
    // Cleared ahead of the checks, so the early returns below already leave a zeroed record.
    std::memset(out, 0, sizeof(*out));
    SGx2FormatInfo info = {};
    if (!bGx2FormatInfo(format, &info) || dim > GX2_SURFACE_DIM_LAST || aaMode > GX2_AA_MODE_LAST) {
        return false;
    }
    if (aaMode != GX2_AA_MODE_1X && !bMultisample(dim)) {
        return false;
    }
    if (dim == GX2_SURFACE_DIM_1D || dim == GX2_SURFACE_DIM_1D_ARRAY) {
        height = height == 0 ? 1 : height;
    }
    // These shapes hold a single image, so depth may be given as 0 or 1. For the other shapes a
    // depth of 0 fails the next check.
    if (dim == GX2_SURFACE_DIM_1D || dim == GX2_SURFACE_DIM_2D || dim == GX2_SURFACE_DIM_2D_MSAA) {
        depth = depth == 0 ? 1 : depth;
        if (depth != 1) {
            return false;
        }
    }
    if (width == 0 || height == 0 || depth == 0) {
        return false;
    }
    if (dim == GX2_SURFACE_DIM_CUBE && (width != height || depth % 6 != 0)) {
        return false;
    }
    if (levels == 0 || levels > uiGx2MaxLevels(dim, width, height, depth) || (bMultisample(dim) && levels != 1)) {
        return false;
    }
    // Multisample images keep every sample of a pixel.
    const uint64_t samples = 1ull << aaMode;
    // Elements in 256 bytes: 64 for a 4-byte pixel, 16 for a 16-byte block.
    const uint64_t alignedPitchElements = kGx2SurfaceAlignment / info.uiElementBytes;
    uint64_t image = 0;
    uint64_t mips = 0;
    for (uint32_t level = 0; level < levels; ++level) {
        const uint32_t w = uiAtLevel(width, level);
        const uint32_t h = uiAtLevel(height, level);
        // Only a 3-D surface loses slices as levels shrink; arrays and cubes keep their full count
        // at each level.
        const uint32_t slices = dim == GX2_SURFACE_DIM_3D ? uiAtLevel(depth, level) : depth;
        // Partial blocks count as whole ones: 10 pixels take 3 columns, and a 1-pixel level still
        // takes one block.
        const uint64_t columns = info.bBlock ? (w + 3ull) / 4 : w;
        const uint64_t rows = info.bBlock ? (h + 3ull) / 4 : h;
        const uint64_t pitch = ullRoundUp(columns, alignedPitchElements);
        const uint64_t sliceSize = pitch * rows * info.uiElementBytes * samples;
        const uint64_t levelSize = sliceSize * slices;
        if (pitch >= kLimit || sliceSize >= kLimit || levelSize >= kLimit) {
            // Earlier levels may already be written, so the record is cleared again.
            std::memset(out, 0, sizeof(*out));
            return false;
        }
        out->auiPitch[level] = static_cast<uint32_t>(pitch);
        out->auiRows[level] = static_cast<uint32_t>(rows);
        out->auiSlices[level] = slices;
        out->auiSliceSize[level] = static_cast<uint32_t>(sliceSize);
        out->auiWidth[level] = w;
        out->auiHeight[level] = h;
        if (level == 0) {
            image = levelSize;
        } else {
            // The offset is the running total before this level is added. A 64x64 surface of
            // 4-byte pixels with 3 levels has a 16384-byte image; level 1 sits at 0 with 8192
            // bytes, level 2 at 8192 with 4096, and the mip size is 12288.
            out->auiOffset[level] = static_cast<uint32_t>(mips);
            mips += ullRoundUp(levelSize, kGx2SurfaceAlignment);
        }
        // Bounds the sum of both blocks, so each one also fits its 32-bit field.
        if (image + mips >= kLimit) {
            std::memset(out, 0, sizeof(*out));
            return false;
        }
    }
    // The count is set only on success. A failed layout keeps 0 here, and bGx2LevelSliceOffset
    // then refuses every level of it.
    out->uiLevelCount = levels;
    out->uiPitch = out->auiPitch[0];
    out->uiAlignment = kGx2SurfaceAlignment;
    out->uiImageSize = static_cast<uint32_t>(image);
    out->uiMipSize = static_cast<uint32_t>(mips);
    return true;
}

bool bGx2LevelSliceOffset(const SGx2SurfaceLayout& layout, uint32_t level, uint32_t slice, uint32_t* offset)
{
    // The level is checked before it indexes auiSlices.
    if (level >= layout.uiLevelCount || level >= kGx2MaxLevels || slice >= layout.auiSlices[level]) {
        return false;
    }
    *offset = layout.auiOffset[level] + slice * layout.auiSliceSize[level];
    return true;
}

bool bGx2CalcHiZSize(uint32_t width, uint32_t height, uint32_t slices, uint32_t format, uint32_t* size,
                     uint32_t* alignment)
{
    SGx2FormatInfo info = {};
    if (!bGx2FormatInfo(format, &info) || !info.bDepth || width == 0 || height == 0 || slices == 0) {
        return false;
    }
    // 1280x720 takes 160 words, or 640 bytes, a row, rounded to 768; 90 rows make 69120 bytes a
    // slice. The outputs are written only on success.
    const uint64_t row = ullRoundUp((width + 7ull) / 8 * 4, kGx2SurfaceAlignment);
    const uint64_t total = row * ((height + 7ull) / 8) * slices;
    if (total >= kLimit) {
        return false;
    }
    *size = static_cast<uint32_t>(total);
    *alignment = kGx2SurfaceAlignment;
    return true;
}

}  // namespace plat
