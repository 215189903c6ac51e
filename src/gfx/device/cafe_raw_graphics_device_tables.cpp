// The engine-to-GPU enumeration tables. Their indices come from data files and game code, so every
// lookup checks its bounds: an index outside the table, or a value the GPU does not support (the
// anisotropy ratios 3, 5 and 6), answers -1 and never reaches the GPU as a value.
#include <cstdint>

#include "gfx/device/cafe_raw_graphics_device.h"
#include "platform/gx2/gx2_records.h"

namespace ovra {

namespace cafe_raw_graphics_device_tables {

// Converts engine enumeration values to GX2 values by using them as positions in constant tables.
// The position of an entry is the whole mapping, so inserting or reordering one silently changes
// what stored data means. Each static getter pairs one table with nLookUp, except
// GetIndexDataType, which returns two values and uses a switch. Nothing here keeps state or needs
// a device, so the getters can be called at any time.
constexpr int32_t kNone = -1;

// N is deduced from the array, so the bound follows the table when an entry is added. The negative
// test comes before the cast, since the cast would make -1 a huge position. With the 8 compare
// functions, 7 gives ALWAYS and 8 gives -1.
template <size_t N>
int32_t nLookUp(const int32_t (&table)[N], int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= N) {
        return kNone;
    }
    return table[index];
}

// Eight entries: 3 gives separate triangles, 4 a strip and 7 a quad strip.
constexpr int32_t kPrimitiveTypes[] = {
    GX2_PRIMITIVE_MODE_POINTS,    GX2_PRIMITIVE_MODE_LINES,          GX2_PRIMITIVE_MODE_LINE_STRIP,
    GX2_PRIMITIVE_MODE_TRIANGLES, GX2_PRIMITIVE_MODE_TRIANGLE_STRIP, GX2_PRIMITIVE_MODE_TRIANGLE_FAN,
    GX2_PRIMITIVE_MODE_QUADS,     GX2_PRIMITIVE_MODE_QUAD_STRIP,
};
// Position 3 is LEQUAL and position 6 is GEQUAL; the two strict tests are at 1 and 4.
constexpr int32_t kCompareFunctions[] = {
    GX2_COMPARE_FUNCTION_NEVER,   GX2_COMPARE_FUNCTION_LESS,      GX2_COMPARE_FUNCTION_EQUAL,
    GX2_COMPARE_FUNCTION_LEQUAL,  GX2_COMPARE_FUNCTION_GREATER,   GX2_COMPARE_FUNCTION_NOT_EQUAL,
    GX2_COMPARE_FUNCTION_GEQUAL,  GX2_COMPARE_FUNCTION_ALWAYS,
};
// Increment and decrement are the clamping kinds; GX2's wrapping kinds have no position here, so 6
// and above answer -1.
constexpr int32_t kStencilFunctions[] = {
    GX2_STENCIL_FUNCTION_KEEP,       GX2_STENCIL_FUNCTION_ZERO,       GX2_STENCIL_FUNCTION_REPLACE,
    GX2_STENCIL_FUNCTION_INCR_CLAMP, GX2_STENCIL_FUNCTION_DECR_CLAMP, GX2_STENCIL_FUNCTION_INVERT,
};
// Fill mode 0 is no fill mode the GPU knows; 10 is passed through for it.
constexpr int32_t kPolygonModes[] = {10, GX2_POLYGON_MODE_POINT, GX2_POLYGON_MODE_LINE, GX2_POLYGON_MODE_TRIANGLE};
// Subtraction has two directions, 1 and 2, and swapping them would exchange the source and
// destination terms.
constexpr int32_t kBlendCombines[] = {
    GX2_BLEND_COMBINE_MODE_ADD, GX2_BLEND_COMBINE_MODE_SUB, GX2_BLEND_COMBINE_MODE_REV_SUB,
    GX2_BLEND_COMBINE_MODE_MIN, GX2_BLEND_COMBINE_MODE_MAX,
};
// After ZERO and ONE the factors come in pairs, each followed by its inverse: 4 is source alpha
// and 5 is one minus source alpha, the usual pair for transparency.
constexpr int32_t kBlendFunctions[] = {
    GX2_BLEND_MODE_ZERO,      GX2_BLEND_MODE_ONE,           GX2_BLEND_MODE_SRC_COLOR,
    GX2_BLEND_MODE_INV_SRC_COLOR, GX2_BLEND_MODE_SRC_ALPHA, GX2_BLEND_MODE_INV_SRC_ALPHA,
    GX2_BLEND_MODE_DST_COLOR, GX2_BLEND_MODE_INV_DST_COLOR, GX2_BLEND_MODE_DST_ALPHA,
    GX2_BLEND_MODE_INV_DST_ALPHA,
};
// Values pass through unchanged, so the table serves only as a range check: 2 gives 2, and 3 gives
// -1.
constexpr int32_t kMultisampleModes[] = {0, 1, 2};
// Mirroring is at 2 and the border colour at 3.
constexpr int32_t kClampOptions[] = {
    GX2_TEX_CLAMP_MODE_WRAP, GX2_TEX_CLAMP_MODE_CLAMP, GX2_TEX_CLAMP_MODE_MIRROR, GX2_TEX_CLAMP_MODE_CLAMP_BORDER,
};
// Anisotropic filtering filters linearly in x and y; the ratio comes from the anisotropy table.
constexpr int32_t kFilters[] = {
    GX2_TEX_XY_FILTER_MODE_POINT, GX2_TEX_XY_FILTER_MODE_LINEAR, GX2_TEX_XY_FILTER_MODE_LINEAR,
};
// Position 0 switches mip filtering off and is a valid answer, unlike -1.
constexpr int32_t kMipFilters[] = {
    GX2_TEX_MIP_FILTER_MODE_NONE, GX2_TEX_MIP_FILTER_MODE_POINT, GX2_TEX_MIP_FILTER_MODE_LINEAR,
};
// The index is not the ratio: 2 gives 4 to 1, 4 gives 8 to 1 and 7 gives 16 to 1. The kNone
// entries hold the places between them and must stay, or the later ratios would move to other
// indices.
constexpr int32_t kAnisoRatios[] = {
    GX2_TEX_ANISO_RATIO_1_TO_1, GX2_TEX_ANISO_RATIO_2_TO_1, GX2_TEX_ANISO_RATIO_4_TO_1, kNone,
    GX2_TEX_ANISO_RATIO_8_TO_1, kNone, kNone, GX2_TEX_ANISO_RATIO_16_TO_1,
};
// Fifteen entries, the last of them kNone, so index 14 is in range yet answers -1, just as 15 does
// by failing the bound.
constexpr int32_t kAttributeFormats[] = {
    0x806, 0x80D, 0x811, 0x813, 0x804, 0x80A, 0xA07, 0xA0E, 0x30C, 0x312, 0x808, 0x80F, 0x10B, 0xA, kNone,
};

}  // namespace cafe_raw_graphics_device_tables

namespace crgdt = cafe_raw_graphics_device_tables;

int32_t CCafeRawGraphicsDevice::GetPrimitiveType(int32_t type) { return crgdt::nLookUp(crgdt::kPrimitiveTypes, type); }

int32_t CCafeRawGraphicsDevice::GetCompareFunction(int32_t compare)
{
    return crgdt::nLookUp(crgdt::kCompareFunctions, compare);
}

int32_t CCafeRawGraphicsDevice::GetStencilFunction(int32_t op) { return crgdt::nLookUp(crgdt::kStencilFunctions, op); }

int32_t CCafeRawGraphicsDevice::GetPolygonMode(int32_t fillMode)
{
    // Fill mode 0 answers 10 and not -1, so a test for -1 does not catch it.
    return crgdt::nLookUp(crgdt::kPolygonModes, fillMode);
}

int32_t CCafeRawGraphicsDevice::GetBlendCombine(int32_t blendOp)
{
    return crgdt::nLookUp(crgdt::kBlendCombines, blendOp);
}

int32_t CCafeRawGraphicsDevice::GetBlendFunction(int32_t blendFunc)
{
    return crgdt::nLookUp(crgdt::kBlendFunctions, blendFunc);
}

int32_t CCafeRawGraphicsDevice::GetMultisampleMode(int32_t multisample)
{
    return crgdt::nLookUp(crgdt::kMultisampleModes, multisample);
}

int32_t CCafeRawGraphicsDevice::GetSamplerClampOption(int32_t address)
{
    return crgdt::nLookUp(crgdt::kClampOptions, address);
}

// Filters 1 and 2 give the same result; a caller that wants anisotropy must also ask
// GetSamplerAnisoRatio.
int32_t CCafeRawGraphicsDevice::GetSamplerFilter(int32_t filter) { return crgdt::nLookUp(crgdt::kFilters, filter); }

int32_t CCafeRawGraphicsDevice::GetSamplerMipFilter(int32_t mipFilter)
{
    return crgdt::nLookUp(crgdt::kMipFilters, mipFilter);
}

int32_t CCafeRawGraphicsDevice::GetSamplerAnisoRatio(int32_t anisotropy)
{
    // An index inside the table can still answer -1, so callers need to test the result and not
    // just the range.
    return crgdt::nLookUp(crgdt::kAnisoRatios, anisotropy);
}

int32_t CCafeRawGraphicsDevice::GetVertexAttributeFormat(int32_t declType)
{
    return crgdt::nLookUp(crgdt::kAttributeFormats, declType);
}

S_GD_INDEX_TYPE CCafeRawGraphicsDevice::GetIndexDataType(int32_t indexFormat)
{
    // Only 1 and 2 are usable; 0 falls to the default like any unknown format. The size lets a
    // caller work out bytes: 300 indices take 600 in format 1 and 1200 in format 2. An unusable
    // format has size 0, so nPlatformType is the field to test.
    switch (indexFormat) {
    case 1:
        return S_GD_INDEX_TYPE{GX2_INDEX_TYPE_U16, 2};
    case 2:
        return S_GD_INDEX_TYPE{GX2_INDEX_TYPE_U32, 4};
    default:
        return S_GD_INDEX_TYPE{crgdt::kNone, 0};
    }
}

}  // namespace ovra
