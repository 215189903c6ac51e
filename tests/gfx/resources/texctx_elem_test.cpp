// Texture elements: the exact bits of the flags and options words, the sampler setters and their
// clamps, colour space, lock and unlock with their deferred invalidations, the attribute chain and
// the resource updater.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "gfx/resources/cafe_resource_updater.h"
#include "gfx/resources/cafe_texctx_elem.h"
#include "gfx/resources/gx2_resource_fixture.h"

namespace texctx_elem_test {

using namespace ovra;
using gx2_resource_fixture::Addr;
using gx2_resource_fixture::Entries;
using gx2_resource_fixture::MakeImage;
using gx2_resource_fixture::TImage;

// Drives a texture element through its life: Init over a block, sampler and colour-space setters,
// Lock and Unlock, and the invalidations that its updater defers. bMake builds the element and
// then empties the call log, so the counts in a test start after Init. Settings are kept twice, as
// bits in the options word and as values in the GX2 sampler, and the tests compare both. Later
// tests walk attribute chains, ask for a handle without a device and use the updater alone.
class TexElemTest : public gx2_resource_fixture::Gx2ResourceTest {
protected:
    // An element of the format over a block of the size the GPU computes for it.
    bool bMake(uint32_t width, uint32_t height, int32_t mips, OVRA_PIXEL_FORMAT format,
               OVRA_TEXTURE_TYPE type = OVRA_TEXTURE_TYPE_2D, uint32_t depth = 1)
    {
        // A first Init without memory serves only to learn totalSize, which depends on the GPU's
        // own pitch and alignment rules.
        S_CAFE_TEXCTX_ELEM probe;
        if (!probe.Init(nullptr, type, width, height, depth, mips, format, nullptr)) {
            return false;
        }
        // Frees the block of an earlier bMake. The element still points at that block until the
        // Init on the next line, so nothing may use it in between.
        m_Image = MakeImage(probe.totalSize);
        const bool ok = m_Elem.Init(m_Image.get(), type, width, height, depth, mips, format, nullptr);
        plat::Gx2LogClear();
        return ok;
    }

    // Owns the pixels; the element merely points into them. As it is declared first, it is freed
    // after the element is destroyed.
    TImage m_Image;
    S_CAFE_TEXCTX_ELEM m_Elem;
};

TEST_F(TexElemTest, InitRecordsShapeInTheFlagsAndDefaultsTheSampler)
{
    ASSERT_TRUE(bMake(64, 32, 1, OVRA_PIXEL_FORMAT_R8G8B8A8));
    // Reload bit 31, type 0 in 30..27, one level in 26..23, format 9 in 22..15.
    EXPECT_EQ(m_Elem.flags, 0x80000000u | 1u << 23 | 9u << 15);
    // Clamp in U, V and W, linear magnification and minification, no mip filter.
    EXPECT_EQ(m_Elem.options, 0x11101100u);
    EXPECT_EQ(m_Elem.lodBias, 0.0f);
    EXPECT_EQ(m_Elem.width, 64u);
    EXPECT_EQ(m_Elem.height, 32u);
    EXPECT_EQ(m_Elem.pitch, 64u);
    EXPECT_EQ(m_Elem.totalSize, 64u * 32u * 4u);
    EXPECT_EQ(m_Elem.alignment, 256u);
    EXPECT_EQ(m_Elem.texture.surface.image, m_Image.get());
    // A single level has no mip chain, so there is no second address.
    EXPECT_EQ(m_Elem.texture.surface.mipmaps, nullptr);
    EXPECT_EQ(m_Elem.texture.surface.tileMode, GX2_TILE_MODE_DEFAULT);
    EXPECT_EQ(m_Elem.texture.compSel, GX2_COMP_SEL(0, 1, 2, 3));
    EXPECT_EQ(m_Elem.sampler.clampX, GX2_TEX_CLAMP_MODE_CLAMP);
    EXPECT_EQ(m_Elem.sampler.clampZ, GX2_TEX_CLAMP_MODE_CLAMP);
    EXPECT_EQ(m_Elem.sampler.magFilter, GX2_TEX_XY_FILTER_MODE_LINEAR);
    EXPECT_EQ(m_Elem.sampler.mipFilter, GX2_TEX_MIP_FILTER_MODE_NONE);
    EXPECT_EQ(m_Elem.sampler.maxLod, 15.999f);

    // Two levels or more filter between levels; a linear format is laid out linear-aligned and
    // takes the format's own component selector; the mip block follows the image.
    ASSERT_TRUE(bMake(64, 64, 3, OVRA_PIXEL_FORMAT_LINEAR_B8G8R8A8));
    // Three levels in bits 26..23 and format 1 from bit 15 up.
    EXPECT_EQ(m_Elem.flags, 0x80000000u | 3u << 23 | 1u << 15);
    // Differs from the one-level value by 0x80, which is the linear mip filter in the bits from 6
    // up.
    EXPECT_EQ(m_Elem.options, 0x11101180u);
    EXPECT_EQ(m_Elem.sampler.mipFilter, GX2_TEX_MIP_FILTER_MODE_LINEAR);
    EXPECT_EQ(m_Elem.texture.surface.tileMode, GX2_TILE_MODE_LINEAR_ALIGNED);
    EXPECT_EQ(m_Elem.texture.compSel, GX2_COMP_SEL(2, 1, 0, 3));
    EXPECT_EQ(m_Elem.texture.surface.mipmaps, m_Image.get() + m_Elem.texture.surface.imageSize);
    // One block holds both parts, so totalSize has to cover the image and the mip chain behind it.
    EXPECT_EQ(m_Elem.totalSize, m_Elem.texture.surface.imageSize + m_Elem.texture.surface.mipSize);
}

TEST_F(TexElemTest, InitWithoutAGpuFormatLeavesTheTextureUntouched)
{
    uint8_t block[256] = {};
    S_CAFE_TEXCTX_ELEM elem;
    EXPECT_FALSE(elem.Init(block, OVRA_TEXTURE_TYPE_2D, 8, 8, 1, 1, OVRA_PIXEL_FORMAT_UNMAPPED_6, nullptr));
    // The refusal comes before any field of the texture is written, so a failed element looks like
    // a new one.
    EXPECT_EQ(elem.texture.surface.format, 0u);
    EXPECT_EQ(elem.texture.surface.image, nullptr);
    EXPECT_EQ(elem.options, 0u);
    EXPECT_FALSE(elem.isNeedReload());
    EXPECT_EQ(plat::ullGx2LogTotal(), 0u) << "no GPU call for a format without a GPU form";
    // Shapes the GPU or the element's fields cannot hold.
    EXPECT_FALSE(elem.Init(block, OVRA_TEXTURE_TYPE_2D, 8, 8, 1, 5, OVRA_PIXEL_FORMAT_R8G8B8A8, nullptr));
    // An 8 x 8 texture has 4 levels (8, 4, 2, 1): 5 is one too many, and 0 is refused as well.
    EXPECT_FALSE(elem.Init(block, OVRA_TEXTURE_TYPE_2D, 8, 8, 1, 0, OVRA_PIXEL_FORMAT_R8G8B8A8, nullptr));
    // 0x10000 is the first width that no longer fits in 16 bits.
    EXPECT_FALSE(elem.Init(block, OVRA_TEXTURE_TYPE_2D, 0x10000, 1, 1, 1, OVRA_PIXEL_FORMAT_R8G8B8A8, nullptr));
    // Cube faces must be square, so 8 x 4 fails although the face count is right.
    EXPECT_FALSE(elem.Init(block, OVRA_TEXTURE_TYPE_CUBE, 8, 4, 6, 1, OVRA_PIXEL_FORMAT_R8G8B8A8, nullptr));
}

TEST_F(TexElemTest, SettersWriteTheirBitsAndTheSampler)
{
    ASSERT_TRUE(bMake(64, 64, 4, OVRA_PIXEL_FORMAT_R8G8B8A8));
    // Clears the defaults from Init, so that the words below contain just what the setters wrote.
    m_Elem.options = 0;
    m_Elem.SetTexAddrMode(OVRA_GD_TEXADDRESS_WRAP, OVRA_GD_TEXADDRESS_MIRROR, OVRA_GD_TEXADDRESS_BORDER);
    // U, V and W sit in the hex digits at bits 28, 24 and 20: wrap 0, mirror 2, border 3.
    EXPECT_EQ(m_Elem.options, 0x02300000u);
    EXPECT_EQ(m_Elem.sampler.clampX, GX2_TEX_CLAMP_MODE_WRAP);
    EXPECT_EQ(m_Elem.sampler.clampY, GX2_TEX_CLAMP_MODE_MIRROR);
    EXPECT_EQ(m_Elem.sampler.clampZ, GX2_TEX_CLAMP_MODE_CLAMP_BORDER);
    m_Elem.SetTexAddrMode(OVRA_GD_TEXADDRESS_CLAMP, OVRA_GD_TEXADDRESS_CLAMP);  // W kept
    EXPECT_EQ(m_Elem.options, 0x11300000u);
    EXPECT_EQ(m_Elem.sampler.clampZ, GX2_TEX_CLAMP_MODE_CLAMP_BORDER);

    m_Elem.SetAnisoSampleNum(OVRA_GD_ANISOTROPIC_16);
    // The anisotropy is the digit at bits 19..16, here 7; the address modes to its left are
    // unchanged.
    EXPECT_EQ(m_Elem.options, 0x11370000u);
    EXPECT_EQ(m_Elem.sampler.maxAniso, GX2_TEX_ANISO_RATIO_16_TO_1);

    // Magnification, minification, mip filter.
    m_Elem.SetTexFilterMode(OVRA_GD_TEXFILTER_POINT, OVRA_GD_TEXFILTER_ANISOTROPIC, OVRA_GD_MIPFILTER_POINT);
    // Magnification is the digit at bit 12 (point, 0), minification the one at bit 8 (anisotropic,
    // 2), and the mip filter starts at bit 6 (point, 1, giving 0x40).
    EXPECT_EQ(m_Elem.options, 0x11370240u);
    EXPECT_EQ(m_Elem.sampler.magFilter, GX2_TEX_XY_FILTER_MODE_POINT);
    // The XY filter has no anisotropic value of its own: the element maps it to linear, and the
    // separate ratio supplies the anisotropy.
    EXPECT_EQ(m_Elem.sampler.minFilter, GX2_TEX_XY_FILTER_MODE_LINEAR);
    EXPECT_EQ(m_Elem.sampler.maxAniso, GX2_TEX_ANISO_RATIO_16_TO_1) << "the stored anisotropy is kept";
    EXPECT_EQ(m_Elem.sampler.mipFilter, GX2_TEX_MIP_FILTER_MODE_POINT);
    EXPECT_EQ(m_Elem.eGetMagFilter(), OVRA_GD_TEXFILTER_POINT);
    EXPECT_EQ(m_Elem.eGetMinFilter(), OVRA_GD_TEXFILTER_ANISOTROPIC);

    m_Elem.SetMinMipLevel(3);
    // The level is stored from bit 2 up: 3 << 2 = 0xC, which turns 0x40 into 0x4C.
    EXPECT_EQ(m_Elem.options, 0x1137024Cu);
    EXPECT_EQ(m_Elem.sampler.minLod, 3.0f);
    m_Elem.SetMipLodBias(-1.5f);
    EXPECT_EQ(m_Elem.lodBias, -1.5f);
    EXPECT_EQ(m_Elem.sampler.lodBias, -1.5f);
    // GX2 takes minimum level, maximum level and bias in one call, so a bias setter has to pass
    // the stored minimum again or it would be lost.
    EXPECT_EQ(m_Elem.sampler.minLod, 3.0f) << "the bias keeps the stored minimum level";

    m_Elem.SetColorSpace(OVRA_GD_COLOR_SPACE_SRGB);
    // sRGB is the lowest bit, so 0x4C becomes 0x4D.
    EXPECT_EQ(m_Elem.options, 0x1137024Du);
    // Every sampler setter asks for a reload.
    m_Elem.ClearNeedReload();
    m_Elem.SetMinMipLevel(1);
    EXPECT_TRUE(m_Elem.isNeedReload());
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_INIT_SAMPLER, plat::GX2_LOG_REFUSED), 0u);
}

TEST_F(TexElemTest, LevelAndBiasAreClamped)
{
    ASSERT_TRUE(bMake(64, 64, 1, OVRA_PIXEL_FORMAT_R8G8B8A8));
    // The field holds 0 to 15. Unclamped, level 16 would be 16 << 2 = 0x40 and spill into the mip
    // filter bits.
    const std::pair<int32_t, uint32_t> levels[] = {{-3, 0}, {0, 0}, {7, 7}, {15, 15}, {16, 15}, {20, 15},
                                                  {std::numeric_limits<int32_t>::min(), 0}};
    for (const auto& [level, stored] : levels) {
        SCOPED_TRACE(level);
        m_Elem.SetMinMipLevel(level);
        EXPECT_EQ(m_Elem.uiGetMinMipLevel(), stored);
        EXPECT_EQ(m_Elem.sampler.minLod, static_cast<float>(stored));
    }
    // The stored range is -32 to 31.999. NaN needs a case of its own, since it compares false with
    // both limits and a plain clamp could let it through; it becomes 0.
    const std::pair<float, float> biases[] = {
        {40.0f, 31.999f}, {31.999f, 31.999f}, {-40.0f, -32.0f}, {-32.0f, -32.0f}, {2.25f, 2.25f},
        {std::numeric_limits<float>::infinity(), 31.999f}, {-std::numeric_limits<float>::infinity(), -32.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& [bias, stored] : biases) {
        SCOPED_TRACE(bias);
        m_Elem.SetMipLodBias(bias);
        EXPECT_EQ(m_Elem.lodBias, stored);
        EXPECT_EQ(m_Elem.sampler.lodBias, stored);
    }
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_INIT_SAMPLER, plat::GX2_LOG_REFUSED), 0u);
}

TEST_F(TexElemTest, SettingsWithoutAGpuValueNeverReachTheSampler)
{
    ASSERT_TRUE(bMake(64, 64, 1, OVRA_PIXEL_FORMAT_R8G8B8A8));
    const uint32_t options = m_Elem.options;
    const GX2Sampler sampler = m_Elem.sampler;
    // Numbers that name no anisotropy setting, including gaps between valid ones. Each call must
    // leave everything as it was.
    for (int32_t aniso : {3, 5, 6, 8, -1}) {
        m_Elem.SetAnisoSampleNum(static_cast<OVRA_GD_ANISOTROPIC>(aniso));
    }
    // Just one of the three arguments is bad, yet the whole call is dropped: V and W must not
    // change either, or the options word and the sampler would be half updated.
    m_Elem.SetTexAddrMode(static_cast<OVRA_GD_TEXADDRESS>(4), OVRA_GD_TEXADDRESS_WRAP, OVRA_GD_TEXADDRESS_WRAP);
    m_Elem.SetTexFilterMode(static_cast<OVRA_GD_TEXFILTER>(3), OVRA_GD_TEXFILTER_POINT, OVRA_GD_MIPFILTER_NONE);
    m_Elem.SetTexFilterMode(OVRA_GD_TEXFILTER_POINT, OVRA_GD_TEXFILTER_POINT, static_cast<OVRA_GD_MIPFILTER>(3));
    EXPECT_EQ(m_Elem.options, options);
    // Compares the raw bytes, so a change to any sampler field is caught, not just to those set
    // above.
    EXPECT_EQ(std::memcmp(&m_Elem.sampler, &sampler, sizeof(sampler)), 0);
    // A bad value has to be stopped in the element; a refused GX2 call would mean that it had got
    // through.
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_INIT_SAMPLER, plat::GX2_LOG_REFUSED), 0u);
}

TEST_F(TexElemTest, ColorSpaceExchangesPairedFormatsWithoutAReload)
{
    ASSERT_TRUE(bMake(64, 64, 1, OVRA_PIXEL_FORMAT_R8G8B8A8));
    // Init leaves the reload flag set, so it is cleared here to see whether SetColorSpace raises
    // it.
    m_Elem.ClearNeedReload();
    m_Elem.SetColorSpace(OVRA_GD_COLOR_SPACE_SRGB);
    EXPECT_EQ(m_Elem.texture.surface.format, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_SRGB);
    EXPECT_EQ(m_Elem.eGetColorSpace(), OVRA_GD_COLOR_SPACE_SRGB);
    EXPECT_FALSE(m_Elem.isNeedReload());
    // The format is part of the texture registers, so they are built again once for the exchange.
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_INIT_TEXTURE_REGS, plat::GX2_LOG_CALLED), 1u);
    m_Elem.SetColorSpace(OVRA_GD_COLOR_SPACE_LINEAR);
    EXPECT_EQ(m_Elem.texture.surface.format, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM);
    EXPECT_EQ(m_Elem.eGetColorSpace(), OVRA_GD_COLOR_SPACE_LINEAR);

    ASSERT_TRUE(bMake(64, 64, 1, OVRA_PIXEL_FORMAT_R16G16B16A16));
    const uint32_t options = m_Elem.options;
    m_Elem.SetColorSpace(OVRA_GD_COLOR_SPACE_SRGB);
    EXPECT_EQ(m_Elem.texture.surface.format, GX2_SURFACE_FORMAT_TC_R16_G16_B16_A16_UNORM);
    // This format has no sRGB partner, so the request is ignored as a whole: format, colour-space
    // bit and registers all stay.
    EXPECT_EQ(m_Elem.options, options);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_INIT_TEXTURE_REGS, plat::GX2_LOG_CALLED), 0u);
}

TEST_F(TexElemTest, LinearLockAddressesLevelsInsideTheBlock)
{
    ASSERT_TRUE(bMake(64, 64, 3, OVRA_PIXEL_FORMAT_LINEAR_R8G8B8A8));
    const GX2Surface& s = m_Elem.texture.surface;
    EXPECT_EQ(m_Elem.Lock(0, 0), s.image);
    m_Elem.Unlock();
    // Level 1 is the start of the mip block, not an offset from the base image.
    EXPECT_EQ(m_Elem.Lock(1, 0), s.mipmaps);
    m_Elem.Unlock();
    auto* level2 = static_cast<uint8_t*>(m_Elem.Lock(2, 0));
    EXPECT_EQ(level2, static_cast<uint8_t*>(s.mipmaps) + s.mipLevelOffset[2]);
    // The pending flush of a higher level stays inside the element's block.
    const CCafeResourceUpdater& updater = m_Elem.updater;
    ASSERT_TRUE(updater.isPending());
    EXPECT_EQ(updater.uiGetKind(), GX2_INVALIDATE_MODE_CPU);
    EXPECT_EQ(updater.pGetAddress(), level2);
    // Level 2 is the last one, so its range has to end exactly where the block ends. A range of
    // imageSize bytes from this address would run past it.
    EXPECT_EQ(level2 + updater.uiGetSize(), m_Image.get() + m_Elem.totalSize);
    EXPECT_LT(updater.uiGetSize(), s.imageSize);
    m_Elem.Unlock();
    // Levels and slices that do not exist give no address and leave nothing pending.
    m_Elem.updater.InvalidateResource();
    // Three levels are numbered 0 to 2 and a 2D texture has slice 0 alone, so both calls below are
    // one past the end.
    EXPECT_EQ(m_Elem.Lock(3, 0), nullptr);
    EXPECT_EQ(m_Elem.Lock(0, 1), nullptr);
    EXPECT_FALSE(m_Elem.updater.isPending());
    // An element that was never set up has no image, and Lock answers null for it.
    S_CAFE_TEXCTX_ELEM blank;
    EXPECT_EQ(blank.Lock(0, 0), nullptr);
}

TEST_F(TexElemTest, UnlockFlushesTheCpuThenLeavesTheTextureInvalidationForTheBind)
{
    ASSERT_TRUE(bMake(64, 64, 2, OVRA_PIXEL_FORMAT_LINEAR_R8G8B8A8));
    void* level0 = m_Elem.Lock(0, 0);
    ASSERT_NE(level0, nullptr);
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_INVALIDATE, plat::GX2_LOG_EXECUTED), 0u) << "nothing until Unlock";
    // Does two things in order: it performs the CPU flush that Lock left pending, then stores a
    // texture invalidation without performing it.
    m_Elem.Unlock();
    auto runs = Entries(plat::GX2_OP_INVALIDATE, plat::GX2_LOG_EXECUTED);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].aullArg[0], GX2_INVALIDATE_MODE_CPU);
    EXPECT_EQ(runs[0].aullArg[1], Addr(level0));
    // A lock of level 0 flushes the whole base image and leaves out the mip chain.
    EXPECT_EQ(runs[0].aullArg[2], m_Elem.texture.surface.imageSize);
    ASSERT_TRUE(m_Elem.updater.isPending());
    EXPECT_EQ(m_Elem.updater.uiGetKind(), GX2_INVALIDATE_MODE_TEXTURE);
    // The device performs it before it binds the element: the whole block reaches the stand-in.
    m_Elem.updater.InvalidateResource();
    runs = Entries(plat::GX2_OP_INVALIDATE, plat::GX2_LOG_EXECUTED);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].aullArg[0], GX2_INVALIDATE_MODE_TEXTURE);
    EXPECT_EQ(runs[1].aullArg[1], Addr(m_Image.get()));
    // The texture invalidation covers all levels, whichever one was locked.
    EXPECT_EQ(runs[1].aullArg[2], m_Elem.totalSize);
    // A second lock before any bind performs the pending texture invalidation first.
    m_Elem.Unlock();
    // The updater holds one pending range. The Unlock before this had no CPU range to flush and
    // stored a new texture invalidation; the CPU range of this lock takes its place, so the stored
    // one is performed first and becomes the third run.
    m_Elem.Lock(1, 0);
    runs = Entries(plat::GX2_OP_INVALIDATE, plat::GX2_LOG_EXECUTED);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[2].aullArg[0], GX2_INVALIDATE_MODE_TEXTURE);
}

TEST_F(TexElemTest, TiledLockHoldsOneApertureUntilUnlock)
{
    ASSERT_TRUE(bMake(64, 64, 2, OVRA_PIXEL_FORMAT_R8G8B8A8));
    void* level1 = m_Elem.Lock(1, 0);
    ASSERT_NE(level1, nullptr);
    EXPECT_EQ(level1, m_Elem.texture.surface.mipmaps);
    // A tiled surface is locked through an aperture. Its handle is kept in the element until
    // Unlock, and 0 means that none is held.
    EXPECT_NE(m_Elem.aperture, 0u);
    EXPECT_EQ(m_Elem.Lock(0, 0), nullptr) << "one aperture per element";
    m_Elem.Unlock();
    EXPECT_EQ(m_Elem.aperture, 0u);
    // The CPU flush runs before the aperture is freed.
    std::vector<plat::EGx2Op> order;
    // Walks the whole log because Entries returns a single operation and could not show the order
    // between two. Invalidations count when executed, frees when called.
    for (const plat::SGx2LogEntry& e : plat::Gx2LogEntries()) {
        if ((e.eOp == plat::GX2_OP_INVALIDATE && e.eKind == plat::GX2_LOG_EXECUTED) ||
            (e.eOp == plat::GX2_OP_FREE_APERTURE && e.eKind == plat::GX2_LOG_CALLED)) {
            order.push_back(e.eOp);
        }
    }
    EXPECT_EQ(order, (std::vector<plat::EGx2Op>{plat::GX2_OP_INVALIDATE, plat::GX2_OP_FREE_APERTURE}));
    // With the aperture returned, the level refused above can be locked.
    EXPECT_NE(m_Elem.Lock(0, 0), nullptr);
    m_Elem.Unlock();
}

TEST_F(TexElemTest, CubeSlicesAreLockedFaceByFace)
{
    ASSERT_TRUE(bMake(16, 16, 1, OVRA_PIXEL_FORMAT_LINEAR_R8G8B8A8, OVRA_TEXTURE_TYPE_CUBE, 6));
    // imageSize covers all six faces, so a sixth of it is the distance from one face to the next.
    const uint32_t face = m_Elem.texture.surface.imageSize / 6;
    EXPECT_EQ(m_Elem.Lock(0, 4), m_Image.get() + 4 * face);
    m_Elem.Unlock();
    // Faces are numbered 0 to 5.
    EXPECT_EQ(m_Elem.Lock(0, 6), nullptr);
}

// Attribute records as a G1T file holds them: id, word count, last flag, words (big-endian).
std::vector<uint8_t> Chain(std::initializer_list<std::tuple<uint16_t, uint8_t, uint8_t>> records)
{
    std::vector<uint8_t> bytes;
    // Runs on across records, so the data bytes of neighbouring records differ.
    uint8_t fill = 1;
    for (const auto& [id, words, last] : records) {
        // High byte first: id 0x0102 is stored as 01 02.
        bytes.push_back(static_cast<uint8_t>(id >> 8));
        bytes.push_back(static_cast<uint8_t>(id));
        bytes.push_back(words);
        bytes.push_back(last);
        for (uint32_t i = 0; i < words * 4u; ++i) {
            bytes.push_back(fill++);
        }
    }
    return bytes;
}

TEST(TexAttrChain, WalkFindsTheFirstRecordOfAnIdBeforeTheLast)
{
    // Each record takes 4 header bytes and 4 per word, so the headers start at 0, 12, 20, 36 and
    // 40. Id 7 appears twice, and the record with id 12 lies behind the one flagged as last.
    std::vector<uint8_t> bytes = Chain({{0x0102, 2, 0}, {7, 1, 0}, {7, 3, 0}, {9, 0, 1}, {12, 1, 1}});
    S_CAFE_TEXCTX_ELEM elem;
    // The element just points at the bytes, which have to stay in place while it is used.
    elem.attributes = reinterpret_cast<S_G1T_TEX_ATTR_HEADER*>(bytes.data());
    struct SCase {
        uint16_t usId;
        bool bFound;
        uint32_t uiOffset;
        uint32_t uiSize;
    };
    // Offsets point past the header: the first 7 starts at 12, so its data is at 16. Id 12 is not
    // found because the walk ends at 9, and 0x0201 would match just if the id bytes were read in
    // the wrong order.
    const SCase cases[] = {{0x0102, true, 4, 8}, {7, true, 16, 4}, {9, true, 40, 0}, {12, false, 0, 0},
                           {0x0201, false, 0, 0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.usId);
        const void* data = nullptr;
        // Starts at a value that no record has, so the 0 expected for id 9 must have been written
        // by the call.
        uint32_t size = 99;
        EXPECT_EQ(CCafeTexHandleUtil::GetTexAttrData(&elem, nullptr, c.usId, &data, &size), c.bFound);
        if (c.bFound) {
            EXPECT_EQ(data, bytes.data() + c.uiOffset);
            EXPECT_EQ(size, c.uiSize);
        }
    }
    const void* data = nullptr;
    uint32_t size = 0;
    EXPECT_FALSE(CCafeTexHandleUtil::GetTexAttrData(nullptr, nullptr, 7, &data, &size));
    S_CAFE_TEXCTX_ELEM none;
    // An element without a chain answers false, just as a null element does.
    EXPECT_FALSE(CCafeTexHandleUtil::GetTexAttrData(&none, nullptr, 7, &data, &size));
}

TEST(TexHandles, NoDeviceGivesNoHandle)
{
    EXPECT_EQ(CCafeTexHandleUtil::CreateTexHandle(nullptr), nullptr);
    // Releasing nothing on no device has to return quietly.
    CCafeTexHandleUtil::ReleaseTexHandle(nullptr, nullptr);
}

class ResourceUpdaterTest : public gx2_resource_fixture::Gx2ResourceTest {};

TEST_F(ResourceUpdaterTest, KeepsOnePendingRangeAndPerformsItOnce)
{
    uint8_t a[64] = {};
    uint8_t b[64] = {};
    CCafeResourceUpdater updater;
    EXPECT_EQ(updater.uiGetKind(), 1u);
    // An empty range is turned down, so it cannot push out a pending one or reach the GPU.
    EXPECT_FALSE(updater.SetInvalidateParam(GX2_INVALIDATE_MODE_TEXTURE, a, 0)) << "no size: nothing pending";
    EXPECT_TRUE(updater.SetInvalidateParam(GX2_INVALIDATE_MODE_TEXTURE, a, 64));
    // The same kind, address and size again is already covered by the pending range, so nothing is
    // performed.
    EXPECT_TRUE(updater.SetInvalidateParam(GX2_INVALIDATE_MODE_TEXTURE, a, 64));
    EXPECT_EQ(plat::uiGx2LogCount(plat::GX2_OP_INVALIDATE, plat::GX2_LOG_EXECUTED), 0u);
    EXPECT_TRUE(updater.SetInvalidateParam(GX2_INVALIDATE_MODE_TEXTURE, b, 64));
    auto runs = Entries(plat::GX2_OP_INVALIDATE, plat::GX2_LOG_EXECUTED);
    ASSERT_EQ(runs.size(), 1u) << "a different range performs the first";
    EXPECT_EQ(runs[0].aullArg[1], Addr(a));
    updater.InvalidateResource();
    // The first call cleared the pending range, so this one does nothing and the total stays at
    // two.
    updater.InvalidateResource();
    runs = Entries(plat::GX2_OP_INVALIDATE, plat::GX2_LOG_EXECUTED);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].aullArg[1], Addr(b));
    EXPECT_FALSE(updater.isPending());
}

}  // namespace texctx_elem_test
