// The content builder's G1T writer and BC1/BC3 encoder: encoded blocks decode (through the GPU
// stand-in's decoder) to the pixels given, within the formats' precision; the file frame and the
// image layout follow the stand-in's surface layout.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "content_builder/block_compress.h"
#include "content_builder/g1t_writer.h"
#include "core/lowlib/big_endian.h"
#include "platform/gx2/gx2_block_decode.h"
#include "platform/gx2/gx2_surface_layout.h"

namespace g1t_writer_test {

using namespace content_builder;

// 16 pixels from a generator of (index) -> RGBA.
template <typename F>
std::vector<uint8_t> MakeBlock(F pixel)
{
    std::vector<uint8_t> out(64);
    for (uint32_t i = 0; i < 16; ++i) {
        const uint32_t rgba = pixel(i);
        for (uint32_t k = 0; k < 4; ++k) {
            out[4 * i + k] = static_cast<uint8_t>(rgba >> (24 - 8 * k));
        }
    }
    return out;
}

// The largest difference of a channel between two pixel runs.
int32_t nWorstError(const std::vector<uint8_t>& a, const uint8_t* b, uint32_t channelFrom, uint32_t channelTo)
{
    int32_t worst = 0;
    for (uint32_t i = 0; i < a.size(); ++i) {
        if (i % 4 >= channelFrom && i % 4 <= channelTo) {
            worst = std::max(worst, std::abs(static_cast<int32_t>(a[i]) - static_cast<int32_t>(b[i])));
        }
    }
    return worst;
}

// A channel value that 5:6:5 holds exactly (the decoder's widening of the top bits).
constexpr uint32_t uiExact5(uint32_t v) { return (v >> 3) << 3 | (v >> 5); }
constexpr uint32_t uiExact6(uint32_t v) { return (v >> 2) << 2 | (v >> 6); }
constexpr uint32_t uiExactColour(uint32_t r, uint32_t g, uint32_t b)
{
    return uiExact5(r) << 24 | uiExact6(g) << 16 | uiExact5(b) << 8 | 0xFFu;
}

struct SBlockCase {
    const char* name;
    std::vector<uint8_t> pixels;
    int32_t colourError;  // the largest colour error allowed after the round trip
    int32_t alphaError;   // for BC3
};

std::vector<SBlockCase> BlockCases()
{
    return {
        // Colours exact in 5:6:5 come back exactly; ramps within a third of their span (the four
        // palette entries) and alpha ramps within a fourteenth (eight values).
        {"solid", MakeBlock([](uint32_t) { return uiExactColour(0x84, 0xC6, 0x10); }), 0, 0},
        {"two colours", MakeBlock([](uint32_t i) { return i % 3 == 0 ? 0xFFFFFFFFu : 0x000000FFu; }), 0, 0},
        {"grey ramp", MakeBlock([](uint32_t i) {
             const uint32_t v = i * 17;
             return v << 24 | v << 16 | v << 8 | 0xFFu;
         }), 48, 0},
        {"red-blue mix with alpha ramp", MakeBlock([](uint32_t i) {
             return (255 - i * 16) << 24 | 0x40u << 16 | (i * 16) << 8 | (i * 17);
         }), 48, 20},
        {"two alphas", MakeBlock([](uint32_t i) { return (uiExactColour(0x10, 0x20, 0x30) & ~0xFFu) | (i < 8 ? 0x20u : 0xE0u); }), 0, 0},
    };
}

TEST(G1TWriterTest, EncodedBlocksDecodeToTheirPixels)
{
    for (const SBlockCase& c : BlockCases()) {
        SCOPED_TRACE(c.name);
        uint8_t block[kBC3BlockBytes] = {};
        uint8_t decoded[64] = {};
        EncodeBC3Block(c.pixels.data(), block);
        plat::Gx2DecodeBC3Block(block, decoded);
        EXPECT_LE(nWorstError(c.pixels, decoded, 0, 2), c.colourError);
        EXPECT_LE(nWorstError(c.pixels, decoded, 3, 3), c.alphaError);
        // Two different alphas take the eight-value mode (first end above the second).
        if (c.alphaError == 0 && c.pixels[3] != c.pixels[63]) {
            EXPECT_GT(block[0], block[1]);
        }
        // The BC3 colour half is a four-colour block whatever the alpha.
        EXPECT_GE(block[8] | block[9] << 8, block[10] | block[11] << 8);

        // BC1 of the opaque version keeps the colours to the same precision.
        std::vector<uint8_t> opaque = c.pixels;
        for (uint32_t i = 3; i < opaque.size(); i += 4) {
            opaque[i] = 255;
        }
        EncodeBC1Block(opaque.data(), block);
        plat::Gx2DecodeBC1Block(block, decoded);
        EXPECT_LE(nWorstError(opaque, decoded, 0, 2), c.colourError);
        EXPECT_EQ(nWorstError(opaque, decoded, 3, 3), 0);
    }
}

TEST(G1TWriterTest, BC1KeepsTransparentPixelsThroughTheThreeColourMode)
{
    const std::vector<uint8_t> pixels = MakeBlock([](uint32_t i) {
        return i % 4 == 0 ? 0x00000000u : (i % 2 == 0 ? uiExactColour(0xF8, 0xFC, 0xF8) : uiExactColour(0x08, 0x04, 0x08));
    });
    uint8_t block[kBC1BlockBytes] = {};
    uint8_t decoded[64] = {};
    EncodeBC1Block(pixels.data(), block);
    EXPECT_LE(block[0] | block[1] << 8, block[2] | block[3] << 8);
    plat::Gx2DecodeBC1Block(block, decoded);
    for (uint32_t i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(decoded[4 * i + 3], i % 4 == 0 ? 0 : 255);
        if (i % 4 != 0) {
            for (uint32_t k = 0; k < 3; ++k) {
                EXPECT_EQ(decoded[4 * i + k], pixels[4 * i + k]);
            }
        }
    }
    // A block with no opaque pixel at all is transparent black.
    const std::vector<uint8_t> clear(64, 0);
    EncodeBC1Block(clear.data(), block);
    plat::Gx2DecodeBC1Block(block, decoded);
    EXPECT_EQ(nWorstError(clear, decoded, 0, 3), 0);
}

// Pixels of a w x h level, each a function of its place.
Bytes LevelPixels(uint32_t width, uint32_t height, uint32_t seed)
{
    Bytes out(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<uint8_t>(i * 7 + seed);
    }
    return out;
}

TEST(G1TWriterTest, FileFrameAndRGBA8LayoutFollowTheSurfaceLayout)
{
    SG1TTexture texture;
    texture.uiLog2Width = 3;
    texture.uiLog2Height = 1;
    texture.levels = {LevelPixels(8, 2, 1), LevelPixels(4, 1, 2)};
    texture.uiWord1 = uiG1TWord1(1, 2, 0, 1, 1, 2, 4, 0);
    texture.uiExtendedFlags = 1;  // sRGB
    Bytes file;
    ASSERT_TRUE(bBuildG1T({texture, texture}, &file));

    plat::SGx2SurfaceLayout layout = {};
    ASSERT_TRUE(plat::bGx2CalcSurfaceLayout(GX2_SURFACE_DIM_2D, 8, 2, 1, 2, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM,
                                            GX2_AA_MODE_1X, &layout));
    const uint32_t imageBytes = layout.uiImageSize + layout.uiMipSize;
    EXPECT_EQ(uiReadBe32(file.data()), kG1TFileMagic);
    EXPECT_EQ(uiReadBe32(file.data() + 4), kG1TVersion0060);
    EXPECT_EQ(uiReadBe32(file.data() + 12), 28u);  // header size
    EXPECT_EQ(uiReadBe32(file.data() + 16), 2u);   // texture count
    EXPECT_EQ(uiReadBe32(file.data() + 24), 0u);   // no attributes
    const uint32_t first = 28 + 8;
    const uint32_t textureBytes = 8 + 12 + imageBytes;
    ASSERT_EQ(file.size(), first + 2 * textureBytes);
    EXPECT_EQ(uiReadBe32(file.data() + 28), 8u);  // offsets from the table
    EXPECT_EQ(uiReadBe32(file.data() + 32), 8u + textureBytes);
    EXPECT_EQ(uiReadBe32(file.data() + first), uiG1TWord0(0, 2, kG1TFormatRGBA8, 3, 1, 0, 0));
    EXPECT_EQ(uiReadBe32(file.data() + first + 4), uiG1TWord1(1, 2, 0, 1, 1, 2, 4, 1));
    EXPECT_EQ(uiReadBe32(file.data() + first + 8), 12u);
    EXPECT_EQ(uiReadBe32(file.data() + first + 16), 1u);

    // Rows lie a pitch apart (256 bytes), the second level in the mip block.
    const uint8_t* image = file.data() + first + 20;
    const Bytes& level0 = texture.levels[0];
    EXPECT_TRUE(std::equal(level0.begin(), level0.begin() + 32, image));
    EXPECT_TRUE(std::equal(level0.begin() + 32, level0.end(), image + layout.auiPitch[0] * 4));
    EXPECT_EQ(image[32], 0);  // padding
    const Bytes& level1 = texture.levels[1];
    EXPECT_TRUE(std::equal(level1.begin(), level1.end(), image + layout.uiImageSize + layout.auiOffset[1]));
}

TEST(G1TWriterTest, BlockImagesDecodeBackThroughTheStandIn)
{
    for (const uint32_t format : {kG1TFormatBC1, kG1TFormatBC3}) {
        SCOPED_TRACE(format);
        SG1TTexture texture;
        texture.uiFormat = format;
        texture.uiLog2Width = 4;
        texture.uiLog2Height = 3;
        // Flat 4x4 tiles of 5:6:5-exact colours come back exactly.
        Bytes pixels(16 * 8 * 4);
        for (uint32_t y = 0; y < 8; ++y) {
            for (uint32_t x = 0; x < 16; ++x) {
                const uint32_t tile = y / 4 * 4 + x / 4;
                uint8_t* p = pixels.data() + (y * 16 + x) * 4;
                p[0] = static_cast<uint8_t>(uiExact5(tile * 33));
                p[1] = static_cast<uint8_t>(uiExact6(tile * 20));
                p[2] = static_cast<uint8_t>(uiExact5(255 - tile * 8));
                p[3] = 255;
            }
        }
        texture.levels = {pixels};
        Bytes image;
        ASSERT_TRUE(bBuildG1TImage(texture, &image));
        plat::SGx2SurfaceLayout layout = {};
        ASSERT_TRUE(plat::bGx2CalcSurfaceLayout(
            GX2_SURFACE_DIM_2D, 16, 8, 1, 1,
            format == kG1TFormatBC1 ? GX2_SURFACE_FORMAT_T_BC1_UNORM : GX2_SURFACE_FORMAT_T_BC3_UNORM, GX2_AA_MODE_1X,
            &layout));
        ASSERT_EQ(image.size(), layout.uiImageSize);
        // A row of blocks fills the 256-byte pitch: 32 BC1 or 16 BC3 blocks.
        EXPECT_EQ(layout.uiPitch, format == kG1TFormatBC1 ? 32u : 16u);
        Bytes decoded(pixels.size());
        plat::Gx2DecodeBlockImage(image.data(), layout.uiPitch, 16, 8, format == kG1TFormatBC3, decoded.data());
        EXPECT_EQ(decoded, pixels);
    }
}

TEST(G1TWriterTest, RefusesWhatItCannotLayOut)
{
    SG1TTexture texture;
    texture.uiLog2Width = 2;
    texture.uiLog2Height = 2;
    texture.levels = {LevelPixels(4, 4, 0)};
    Bytes image;
    EXPECT_TRUE(bBuildG1TImage(texture, &image));
    SG1TTexture wrong = texture;
    wrong.uiFormat = 0;  // not one of the writer's formats
    EXPECT_FALSE(bBuildG1TImage(wrong, &image));
    wrong = texture;
    wrong.levels[0].pop_back();  // short pixels
    EXPECT_FALSE(bBuildG1TImage(wrong, &image));
    wrong = texture;
    wrong.levels.assign(4, LevelPixels(1, 1, 0));  // 4 levels for a 4 x 4 texture
    EXPECT_FALSE(bBuildG1TImage(wrong, &image));
    wrong.levels.clear();
    EXPECT_FALSE(bBuildG1TImage(wrong, &image));
}

}  // namespace g1t_writer_test
