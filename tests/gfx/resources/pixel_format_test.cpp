// The pixel-format table, its class masks, the linear/sRGB exchange and the size and alignment of
// an image per GPU use.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gfx/resources/cafe_surface.h"
#include "gfx/resources/pixel_format.h"
#include "gfx/resources/gx2_resource_fixture.h"

namespace pixel_format_test {

using namespace ovra;
using gx2_resource_fixture::Entries;

// Checks the pixel-format table and the surface sizes worked out from it. The first tests read the
// table through CCafeSurface and through the free functions, with plain integers cast to the enum
// so that values outside it can be asked for as well. The SurfaceSizeTest cases then send whole
// shapes through GetSurfaceSizeAndAlign and compare the size, and in places the GX2 call log, with
// figures worked out by hand. That log is shared by all calls within a test, so a count covers
// everything since the last clear.
OVRA_PIXEL_FORMAT F(int32_t value) { return static_cast<OVRA_PIXEL_FORMAT>(value); }

// One expected table row. A raw format of 0 means that the GPU has no form for the pixel format,
// though the bits may still be known.
struct SRow {
    int32_t nFormat;
    uint32_t uiRaw;
    uint32_t uiBits;
    bool bRenderTarget;
    uint32_t uiCompSel;
};

TEST(PixelFormatTable, RowsGiveGpuFormatBitsTargetAndSelector)
{
    // In a selector 0 to 3 pick a stored component, 4 gives constant 0 and 5 constant 1. So (2, 1,
    // 0, 3) exchanges the first and third components, and (0, 4, 4, 5) reads one channel with
    // alpha 1.
    const SRow rows[] = {
        {0, 0x1a, 32, true, GX2_COMP_SEL(0, 1, 2, 3)},    {1, 0x1a, 32, false, GX2_COMP_SEL(2, 1, 0, 3)},
        {2, 0x80e, 32, true, GX2_COMP_SEL(0, 4, 4, 5)},   {4, 0x823, 128, true, GX2_COMP_SEL(0, 1, 2, 3)},
        {5, 0x11, 32, true, GX2_COMP_SEL(0, 0, 0, 0)},    {9, 0x1a, 32, true, GX2_COMP_SEL(0, 1, 2, 3)},
        {15, 0x1, 8, false, GX2_COMP_SEL(4, 4, 4, 0)},    {19, 0x11, 32, true, GX2_COMP_SEL(0, 0, 0, 0)},
        {42, 0x1, 8, true, GX2_COMP_SEL(0, 4, 4, 5)},     {52, 0x8, 16, true, GX2_COMP_SEL(0, 1, 2, 5)},
        {59, 0x8, 16, false, GX2_COMP_SEL(0, 1, 2, 5)},   {70, 0x7, 16, false, GX2_COMP_SEL(0, 1, 4, 5)},
        {79, 0x80e, 32, true, GX2_COMP_SEL(0, 0, 0, 0)},  {89, 0x31, 16, false, GX2_COMP_SEL(0, 1, 2, 3)},
        {96, 0x31, 16, false, GX2_COMP_SEL(0, 1, 2, 3)},  {98, 0x33, 32, false, GX2_COMP_SEL(0, 1, 2, 3)},
        {100, 0x35, 32, false, GX2_COMP_SEL(0, 1, 4, 5)},
        // No GPU format: 0, the bits the table still answers, never a target, selector 0001.
        {6, 0, 16, false, GX2_COMP_SEL(4, 4, 4, 5)},      {43, 0, 4, false, GX2_COMP_SEL(4, 4, 4, 5)},
        {69, 0, 24, false, GX2_COMP_SEL(4, 4, 4, 5)},     {86, 0, 0, false, GX2_COMP_SEL(4, 4, 4, 5)},
        {102, 0, 32, false, GX2_COMP_SEL(4, 4, 4, 5)},
        // Outside the table.
        {103, 0, 0, false, GX2_COMP_SEL(4, 4, 4, 5)},     {-1, 0, 0, false, GX2_COMP_SEL(4, 4, 4, 5)},
        {0x7FFFFFFF, 0, 0, false, GX2_COMP_SEL(4, 4, 4, 5)},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.nFormat);
        EXPECT_EQ(CCafeSurface::GetRawSurfaceFormat(F(row.nFormat)), row.uiRaw);
        EXPECT_EQ(CCafeSurface::GetBitsPerPixel(F(row.nFormat)), row.uiBits);
        EXPECT_EQ(CCafeSurface::IsRenderTargetFormat(F(row.nFormat)), row.bRenderTarget);
        EXPECT_EQ(CCafeSurface::GetCompSel(F(row.nFormat)), row.uiCompSel);
    }
}

TEST(PixelFormatTable, TiledFormsMatchTheirLinearForms)
{
    // Pairs lie 9 apart for the first five formats and 7 apart for the block formats, so no single
    // offset turns a linear value into its tiled one.
    const std::pair<int32_t, int32_t> pairs[] = {{0, 9}, {1, 10}, {2, 11}, {3, 12}, {4, 13}, {89, 96},
                                                 {90, 97}, {91, 98}, {92, 99}, {93, 100}};
    for (const auto& [linear, tiled] : pairs) {
        SCOPED_TRACE(linear);
        EXPECT_EQ(uiPixelFormatRawFormat(F(linear)), uiPixelFormatRawFormat(F(tiled)));
        EXPECT_EQ(uiPixelFormatBits(F(linear)), uiPixelFormatBits(F(tiled)));
        EXPECT_EQ(uiPixelFormatCompSel(F(linear)), uiPixelFormatCompSel(F(tiled)));
        EXPECT_FALSE(bPixelFormatTiled(F(linear)));
        EXPECT_TRUE(bPixelFormatTiled(F(tiled)));
    }
}

TEST(PixelFormatTable, ClassMasksHoldExactlyTheirMembers)
{
    // Written out by hand instead of being derived from the table, so a changed mask bit shows up
    // as a difference.
    const std::vector<int32_t> tiled = {9,  10, 11, 12, 13, 16, 17, 18, 19, 21, 23, 24, 28, 29, 30, 32, 34,
                                        36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 59,
                                        60, 61, 62, 63, 66, 67, 68, 69, 70, 71, 72, 75, 77, 79, 81, 83, 96,
                                        97, 98, 99, 100, 101, 102};
    const std::vector<int32_t> depth = {5, 19, 20, 21, 31, 32, 47, 48, 74, 75, 78, 79};
    // Starts below 0 and runs well past 102, the last table value, because a mask lookup has to
    // answer false there and not shift by an amount out of range.
    for (int32_t value = -2; value < 140; ++value) {
        SCOPED_TRACE(value);
        const bool inTiled = std::find(tiled.begin(), tiled.end(), value) != tiled.end();
        const bool inDepth = std::find(depth.begin(), depth.end(), value) != depth.end();
        EXPECT_EQ(bPixelFormatTiled(F(value)), inTiled);
        EXPECT_EQ(bPixelFormatDepth(F(value)), inDepth);
        EXPECT_EQ(bPixelFormatBlock(F(value)), value >= 89 && value <= 102);
    }
}

TEST(PixelFormatTable, RowBytesCountBlockRowsForCompressedFormats)
{
    // 256 pixels of 32 bits are 8192 bits, or 1024 bytes.
    EXPECT_EQ(uiPixelFormatRowBytes(OVRA_PIXEL_FORMAT_R8G8B8A8, 256), 1024u);
    EXPECT_EQ(uiPixelFormatRowBytes(OVRA_PIXEL_FORMAT_LINEAR_BC1, 64), 512u);  // 64 blocks of 8 bytes
    EXPECT_EQ(uiPixelFormatRowBytes(OVRA_PIXEL_FORMAT_BC3, 32), 512u);         // 32 blocks of 16 bytes
    // The bits are known even without a GPU format: 256 * 4 / 8 = 128.
    EXPECT_EQ(uiPixelFormatRowBytes(OVRA_PIXEL_FORMAT_UNMAPPED_43, 256), 128u);
    // A value outside the table has 0 bits, which makes the row 0 bytes long.
    EXPECT_EQ(uiPixelFormatRowBytes(F(200), 256), 0u);
}

TEST(PixelFormatTable, SRGBExchangeFindsThePairedFormOnly)
{
    struct SCase {
        uint32_t uiRaw;
        bool bToSRGB;
        uint32_t uiExpected;
    };
    // Paired formats differ by 0x400. The answer is 0 when there is no pair (0x1f) and also when
    // the format is already in the form asked for (0x41a to sRGB), so 0 means "nothing to
    // exchange" and is not a format to store.
    const SCase cases[] = {
        {0x1a, true, 0x41a}, {0x41a, false, 0x1a}, {0x31, true, 0x431}, {0x432, false, 0x32}, {0x33, true, 0x433},
        {0x1f, true, 0},     {0x1a, false, 0},     {0x41a, true, 0},    {0x34, true, 0},      {0, true, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.uiRaw);
        EXPECT_EQ(CCafeSurface::GetExchangeSRGBLinearFormat(c.uiRaw, c.bToSRGB), c.uiExpected);
    }
}

// Uses the GX2 fixture because the layouts make GX2 calls, which the tests count in a log that
// SetUp has emptied.
class SurfaceSizeTest : public gx2_resource_fixture::Gx2ResourceTest {
protected:
    static S_CAFE_RAW_SURFACE_SIZEDESC Size(bool* ok, uint32_t width, uint32_t height, uint32_t depth, int32_t mips,
                                            int32_t format, int32_t multisample, OVRA_TEXTURE_TYPE type, uint32_t use)
    {
        // Zeroed first, so a use that computes nothing reads back as size 0 and pitch 0.
        S_CAFE_RAW_SURFACE_SIZEDESC out = {};
        *ok = CCafeSurface::GetSurfaceSizeAndAlign(&out, width, height, depth, mips, F(format),
                                                   static_cast<OVRA_GD_MULTISAMPLE>(multisample), type, use);
        return out;
    }
};

TEST_F(SurfaceSizeTest, TexturesOfLinearFormatsAreLaidOutAgainLinearAligned)
{
    bool ok = false;
    const S_CAFE_RAW_SURFACE_SIZEDESC linear =
        Size(&ok, 256, 256, 1, 1, 0, 0, OVRA_TEXTURE_TYPE_2D, GX2_SURFACE_USE_TEXTURE);
    ASSERT_TRUE(ok);
    EXPECT_EQ(linear.size, 256u * 256u * 4u);
    EXPECT_EQ(linear.pitch, 256u);
    EXPECT_EQ(linear.alignment, 256u);
    // Format 0 is not in the tiled class, so the layout is computed with default tiling and then
    // once more as linear-aligned.
    EXPECT_EQ(Entries(plat::GX2_OP_CALC_SURFACE, plat::GX2_LOG_CALLED).size(), 2u) << "default, then linear-aligned";

    // Drops the two calls above, so the next count belongs to the tiled layout alone.
    plat::Gx2LogClear();
    const S_CAFE_RAW_SURFACE_SIZEDESC tiled =
        Size(&ok, 256, 256, 1, 9, 9, 0, OVRA_TEXTURE_TYPE_2D, GX2_SURFACE_USE_TEXTURE);
    ASSERT_TRUE(ok);
    EXPECT_EQ(Entries(plat::GX2_OP_CALC_SURFACE, plat::GX2_LOG_CALLED).size(), 1u) << "default tiling kept";
    // Level 0 plus the mip chain down to 1x1, each level's rows padded to 256 bytes.
    uint32_t expected = 256u * 256u * 4u;
    // 256 halves to 1 in nine levels. Level 1 takes 512 * 128 bytes; from level 3 on the rows are
    // shorter than 256 bytes and get padded, so level 8, a single pixel, still takes 256 bytes.
    for (uint32_t level = 1; level < 9; ++level) {
        const uint32_t side = 256u >> level;
        const uint32_t rowBytes = std::max(side * 4u, 256u);
        expected += (rowBytes * side + 255u) / 256u * 256u;
    }
    EXPECT_EQ(tiled.size, expected);
}

TEST_F(SurfaceSizeTest, EachUseDescribesItsOwnBuffer)
{
    bool ok = false;
    // A colour buffer is one level whatever the mip count and type.
    const auto colour5 = Size(&ok, 128, 64, 1, 5, 9, 0, OVRA_TEXTURE_TYPE_2D, GX2_SURFACE_USE_COLOR_BUFFER);
    ASSERT_TRUE(ok);
    // Five levels were asked for, yet the size is that of level 0 alone: 128 * 64 * 4 = 32768.
    EXPECT_EQ(colour5.size, 128u * 64u * 4u);
    EXPECT_EQ(Entries(plat::GX2_OP_INIT_COLOR_BUFFER_REGS, plat::GX2_LOG_CALLED).size(), 1u);
    // A depth buffer.
    const auto depth = Size(&ok, 128, 64, 1, 1, 19, 0, OVRA_TEXTURE_TYPE_2D, GX2_SURFACE_USE_DEPTH_BUFFER);
    ASSERT_TRUE(ok);
    EXPECT_EQ(depth.size, 128u * 64u * 4u);
    EXPECT_EQ(Entries(plat::GX2_OP_INIT_DEPTH_BUFFER_REGS, plat::GX2_LOG_CALLED).size(), 1u);
    // Multisampling keeps every sample of a colour buffer.
    const auto msaa = Size(&ok, 128, 64, 1, 1, 9, 2, OVRA_TEXTURE_TYPE_2D, GX2_SURFACE_USE_COLOR_BUFFER);
    ASSERT_TRUE(ok);
    // Multisample setting 2 stores four samples per pixel, so 32768 becomes 131072 bytes.
    EXPECT_EQ(msaa.size, 4u * colour5.size);
    // A cube of six faces.
    const auto cube = Size(&ok, 64, 64, 6, 1, 9, 0, OVRA_TEXTURE_TYPE_CUBE, GX2_SURFACE_USE_TEXTURE);
    ASSERT_TRUE(ok);
    // For a cube the depth argument is the number of faces: 6 * 16384 = 98304 bytes.
    EXPECT_EQ(cube.size, 6u * 64u * 64u * 4u);
    // Uses without a buffer of their own: success, nothing computed.
    for (uint32_t use : {0u, 6u, 7u}) {
        const auto none = Size(&ok, 128, 64, 1, 1, 9, 0, OVRA_TEXTURE_TYPE_2D, use);
        EXPECT_TRUE(ok);
        EXPECT_EQ(none.size, 0u);
        EXPECT_EQ(none.pitch, 0u);
    }
}

TEST_F(SurfaceSizeTest, RefusesWhatCannotBeLaidOut)
{
    struct SCase {
        const char* pcWhy;
        uint32_t uiWidth, uiHeight, uiDepth;
        int32_t nMips, nFormat, nMultisample;
        OVRA_TEXTURE_TYPE eType;
        uint32_t uiUse;
    };
    // Each row is meant to fail for the reason in its label. A 64 x 64 image, for example, has 7
    // levels (64 down to 1), so 8 is the first count refused, and format 98 is a block format that
    // the table does not allow as a render target.
    const SCase cases[] = {
        {"cube of 5 faces", 64, 64, 5, 1, 9, 0, OVRA_TEXTURE_TYPE_CUBE, GX2_SURFACE_USE_TEXTURE},
        {"cube of 1 face", 64, 64, 1, 1, 9, 0, OVRA_TEXTURE_TYPE_CUBE, GX2_SURFACE_USE_TEXTURE},
        {"no GPU format", 64, 64, 1, 1, 6, 0, OVRA_TEXTURE_TYPE_2D, GX2_SURFACE_USE_TEXTURE},
        {"outside the table", 64, 64, 1, 1, 103, 0, OVRA_TEXTURE_TYPE_2D, GX2_SURFACE_USE_COLOR_BUFFER},
        {"unsupported multisample", 64, 64, 1, 1, 9, 3, OVRA_TEXTURE_TYPE_2D, GX2_SURFACE_USE_COLOR_BUFFER},
        {"negative multisample", 64, 64, 1, 1, 9, -1, OVRA_TEXTURE_TYPE_2D, GX2_SURFACE_USE_TEXTURE},
        {"more levels than the size has", 64, 64, 1, 8, 9, 0, OVRA_TEXTURE_TYPE_2D, GX2_SURFACE_USE_TEXTURE},
        {"no level", 64, 64, 1, 0, 9, 0, OVRA_TEXTURE_TYPE_2D, GX2_SURFACE_USE_TEXTURE},
        {"zero width", 0, 64, 1, 1, 9, 0, OVRA_TEXTURE_TYPE_2D, GX2_SURFACE_USE_TEXTURE},
        {"4 GiB image", 65536, 65536, 1, 1, 4, 0, OVRA_TEXTURE_TYPE_2D, GX2_SURFACE_USE_TEXTURE},
        {"unknown type", 64, 64, 1, 1, 9, 0, static_cast<OVRA_TEXTURE_TYPE>(9), GX2_SURFACE_USE_TEXTURE},
        {"block format as colour buffer", 64, 64, 1, 1, 98, 0, OVRA_TEXTURE_TYPE_2D, GX2_SURFACE_USE_COLOR_BUFFER},
        {"colour format as depth buffer", 64, 64, 1, 1, 9, 0, OVRA_TEXTURE_TYPE_2D, GX2_SURFACE_USE_DEPTH_BUFFER},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcWhy);
        bool ok = true;
        // The returned descriptor is dropped: after a refusal only the flag is of interest.
        Size(&ok, c.uiWidth, c.uiHeight, c.uiDepth, c.nMips, c.nFormat, c.nMultisample, c.eType, c.uiUse);
        EXPECT_FALSE(ok);
    }
}

}  // namespace pixel_format_test
