// The shared surface layout: pitches, level offsets and sizes, tiny mips, refusals and Hi-Z sizes.
#include "platform/gx2/gx2_surface_layout.h"

#include <gtest/gtest.h>

namespace {

using plat::SGx2SurfaceLayout;

// One row of the pitch table. An element is one pixel for plain formats and one 4x4 block for the
// BC formats, so uiWidth (always pixels) and uiPitch can be in different units.
struct SPitchCase {
    uint32_t uiFormat;
    uint32_t uiWidth;
    uint32_t uiPitch;       // elements
    uint32_t uiRowBytes;
};

// The pitch is the width in elements, rounded up until a row fills a multiple of 256 bytes. At
// width 65, RGBA8 needs 260 bytes, which becomes 512, or 128 pixels. At width 5, BC1 needs 2
// blocks of 8 bytes, which becomes 256, or 32 blocks.
TEST(Gx2SurfaceLayout, PitchesRoundRowsTo256Bytes)
{
    const SPitchCase cases[] = {
        {GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, 256, 256, 1024},  // 256 RGBA8 pixels
        {GX2_SURFACE_FORMAT_T_BC1_UNORM, 256, 64, 512},              // 64 BC1 blocks
        {GX2_SURFACE_FORMAT_T_BC3_UNORM, 128, 32, 512},              // 32 BC3 blocks of 16 bytes
        {GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, 1, 64, 256},
        {GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, 65, 128, 512},
        {GX2_SURFACE_FORMAT_TC_R8_UNORM, 257, 512, 512},
        {GX2_SURFACE_FORMAT_TC_R32_G32_B32_A32_FLOAT, 3, 16, 256},
        {GX2_SURFACE_FORMAT_T_BC1_UNORM, 5, 32, 256},                // 2 blocks, rounded
    };
    for (const SPitchCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.uiFormat << " width " << c.uiWidth);
        SGx2SurfaceLayout layout;
        ASSERT_TRUE(plat::bGx2CalcSurfaceLayout(GX2_SURFACE_DIM_2D, c.uiWidth, 4, 1, 1, c.uiFormat, GX2_AA_MODE_1X,
                                                &layout));
        plat::SGx2FormatInfo info;
        ASSERT_TRUE(plat::bGx2FormatInfo(c.uiFormat, &info));
        EXPECT_EQ(layout.uiPitch, c.uiPitch);
        // The element size comes from the format table, so this ties the pitch to the byte size of
        // the format as well as to the expected element count.
        EXPECT_EQ(layout.uiPitch * info.uiElementBytes, c.uiRowBytes);
        EXPECT_EQ(layout.uiAlignment, 256u);
    }
}

TEST(Gx2SurfaceLayout, MipLevelsFollowTheImageWithAlignedOffsets)
{
    // 256x64 RGBA8 with every level: 9 levels, widths 256..1, heights 64..1 (clamped at 1).
    SGx2SurfaceLayout layout;
    ASSERT_TRUE(plat::bGx2CalcSurfaceLayout(GX2_SURFACE_DIM_2D, 256, 64, 1, 9, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM,
                                            GX2_AA_MODE_1X, &layout));
    EXPECT_EQ(layout.uiImageSize, 1024u * 64);
    const uint32_t widths[] = {256, 128, 64, 32, 16, 8, 4, 2, 1};
    const uint32_t heights[] = {64, 32, 16, 8, 4, 2, 1, 1, 1};
    // Mip offsets count from the start of the mip memory, not of the image: level 0 is sized by
    // uiImageSize alone, so level 1 sits at 0.
    uint32_t expectedOffset = 0;
    for (uint32_t level = 1; level < 9; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(layout.auiWidth[level], widths[level]);
        EXPECT_EQ(layout.auiHeight[level], heights[level]);
        // 64 RGBA8 pixels are 256 bytes, the shortest row. The wider levels here are powers of two
        // and need no rounding.
        const uint32_t pitch = widths[level] < 64 ? 64 : widths[level];
        EXPECT_EQ(layout.auiPitch[level], pitch);
        EXPECT_EQ(layout.auiOffset[level], expectedOffset);
        EXPECT_EQ(layout.auiOffset[level] % 256, 0u);
        // Levels are packed without gaps, since whole 256-byte rows keep the next offset aligned.
        // Level 1 takes 128 * 4 * 32 = 16384 bytes, so level 2 starts at 16384 and level 3 at
        // 20480.
        expectedOffset += pitch * 4 * heights[level];
    }
    EXPECT_EQ(layout.uiMipSize, expectedOffset);
}

TEST(Gx2SurfaceLayout, TinyBlockMipsKeepOneBlock)
{
    // 8x8 BC1: level 0 is 2x2 blocks, levels 1 (4x4), 2 (2x2) and 3 (1x1) are one block each.
    SGx2SurfaceLayout layout;
    ASSERT_TRUE(plat::bGx2CalcSurfaceLayout(GX2_SURFACE_DIM_2D, 8, 8, 1, 4, GX2_SURFACE_FORMAT_T_BC1_UNORM,
                                            GX2_AA_MODE_1X, &layout));
    // Two rows of blocks, each holding 16 bytes of data in a 256-byte row.
    EXPECT_EQ(layout.uiImageSize, 256u * 2);
    for (uint32_t level = 1; level < 4; ++level) {
        EXPECT_EQ(layout.auiRows[level], 1u);
        EXPECT_EQ(layout.auiPitch[level], 32u);
        EXPECT_EQ(layout.auiOffset[level], (level - 1) * 256u);
    }
    EXPECT_EQ(layout.uiMipSize, 3u * 256);
}

TEST(Gx2SurfaceLayout, SlicesOfArraysCubesAndVolumes)
{
    SGx2SurfaceLayout cube;
    ASSERT_TRUE(plat::bGx2CalcSurfaceLayout(GX2_SURFACE_DIM_CUBE, 64, 64, 6, 2, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM,
                                            GX2_AA_MODE_1X, &cube));
    EXPECT_EQ(cube.uiImageSize, 6u * 256 * 64);
    // Level 1 is 32x32: its 128-byte rows still round up to 256, so only the row count halves.
    EXPECT_EQ(cube.uiMipSize, 6u * 256 * 32);
    uint32_t offset = 0;
    ASSERT_TRUE(plat::bGx2LevelSliceOffset(cube, 1, 5, &offset));
    // Slices of a level lie one after another, so face 5 comes after five faces of 8192 bytes, at
    // 40960 in the mip memory.
    EXPECT_EQ(offset, 5u * 256 * 32);
    // One past the last face, then one past the last level: both indices count from 0.
    EXPECT_FALSE(plat::bGx2LevelSliceOffset(cube, 1, 6, &offset));
    EXPECT_FALSE(plat::bGx2LevelSliceOffset(cube, 2, 0, &offset));

    // A volume halves its depth per level; its level count counts the depth too.
    SGx2SurfaceLayout volume;
    // 4x4 alone would allow 3 levels; the depth of 16 (16, 8, 4, 2, 1) allows the 5 asked for.
    ASSERT_TRUE(plat::bGx2CalcSurfaceLayout(GX2_SURFACE_DIM_3D, 4, 4, 16, 5, GX2_SURFACE_FORMAT_TC_R8_UNORM,
                                            GX2_AA_MODE_1X, &volume));
    EXPECT_EQ(volume.auiSlices[0], 16u);
    EXPECT_EQ(volume.auiSlices[4], 1u);
    EXPECT_EQ(volume.uiImageSize, 16u * 256 * 4);
}

TEST(Gx2SurfaceLayout, RefusesWhatCannotBeLaidOut)
{
    struct SCase {
        const char* pcWhat;
        uint32_t uiDim, uiWidth, uiHeight, uiDepth, uiLevels, uiFormat, uiAA;
    };
    const uint32_t rgba = GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM;
    // The size limits are checked beyond 32 bits: 16384 * 16 * 16384 is exactly 2^32 and would
    // wrap to 0. "Too many levels" asks for 4 where 4x4 has only 3 (4, 2, 1).
    const SCase cases[] = {
        {"unknown format", GX2_SURFACE_DIM_2D, 4, 4, 1, 1, 0x2, 0},
        {"no format", GX2_SURFACE_DIM_2D, 4, 4, 1, 1, 0, 0},
        {"unknown shape", 8, 4, 4, 1, 1, rgba, 0},
        {"zero width", GX2_SURFACE_DIM_2D, 0, 4, 1, 1, rgba, 0},
        {"zero levels", GX2_SURFACE_DIM_2D, 4, 4, 1, 0, rgba, 0},
        {"too many levels", GX2_SURFACE_DIM_2D, 4, 4, 1, 4, rgba, 0},
        {"cube not square", GX2_SURFACE_DIM_CUBE, 8, 4, 6, 1, rgba, 0},
        {"cube of 5 faces", GX2_SURFACE_DIM_CUBE, 8, 8, 5, 1, rgba, 0},
        {"2-D with depth", GX2_SURFACE_DIM_2D, 8, 8, 2, 1, rgba, 0},
        {"anti-aliased plain 2-D", GX2_SURFACE_DIM_2D, 8, 8, 1, 1, rgba, GX2_AA_MODE_4X},
        {"unknown anti-alias mode", GX2_SURFACE_DIM_2D_MSAA, 8, 8, 1, 1, rgba, 4},
        {"4 GiB or more", GX2_SURFACE_DIM_2D, 16384, 16384, 1, 1, GX2_SURFACE_FORMAT_TC_R32_G32_B32_A32_FLOAT, 0},
        {"4 GiB of slices", GX2_SURFACE_DIM_2D_ARRAY, 8192, 8192, 65535, 1, rgba, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcWhat);
        SGx2SurfaceLayout layout;
        // Starts nonzero so that the check below proves a refusal clears the layout.
        layout.uiImageSize = 1;
        EXPECT_FALSE(plat::bGx2CalcSurfaceLayout(c.uiDim, c.uiWidth, c.uiHeight, c.uiDepth, c.uiLevels, c.uiFormat,
                                                 c.uiAA, &layout));
        EXPECT_EQ(layout.uiImageSize, 0u);
    }
    // Halving 16384 down to 1 would give 15 levels, but the count stops at 14. For 1000x3 the
    // longer side decides: 1000, 500, 250, 125, 62, 31, 15, 7, 3, 1.
    EXPECT_EQ(plat::uiGx2MaxLevels(GX2_SURFACE_DIM_2D, 16384, 1, 1), 14u);
    EXPECT_EQ(plat::uiGx2MaxLevels(GX2_SURFACE_DIM_2D, 1000, 3, 1), 10u);
}

TEST(Gx2SurfaceLayout, MultisampleKeepsEverySample)
{
    SGx2SurfaceLayout layout;
    ASSERT_TRUE(plat::bGx2CalcSurfaceLayout(GX2_SURFACE_DIM_2D_MSAA, 64, 2, 1, 1,
                                            GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, GX2_AA_MODE_4X, &layout));
    // Each sample has its own storage: 256-byte rows, 2 rows, 4 samples, 2048 bytes.
    EXPECT_EQ(layout.uiImageSize, 256u * 2 * 4);
}

TEST(Gx2SurfaceLayout, HiZOnlyForDepthFormats)
{
    uint32_t size = 0;
    uint32_t alignment = 0;
    ASSERT_TRUE(plat::bGx2CalcHiZSize(1280, 720, 1, GX2_SURFACE_FORMAT_D_D24_S8_UNORM, &size, &alignment));
    // 160 words (640 bytes, rounded to 768) per row of 8x8 tiles, 90 rows.
    EXPECT_EQ(size, 768u * 90);
    EXPECT_EQ(alignment, 256u);
    // A single pixel still takes a whole tile, and its one word is rounded up to 256 bytes.
    EXPECT_TRUE(plat::bGx2CalcHiZSize(1, 1, 1, GX2_SURFACE_FORMAT_TCD_R32_FLOAT, &size, &alignment));
    EXPECT_EQ(size, 256u);
    EXPECT_FALSE(plat::bGx2CalcHiZSize(8, 8, 1, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, &size, &alignment));
    EXPECT_FALSE(plat::bGx2CalcHiZSize(0, 8, 1, GX2_SURFACE_FORMAT_D_D24_S8_UNORM, &size, &alignment));
}

}  // namespace
