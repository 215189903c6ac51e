// Block decoding: BC1 in its four-colour and three-colour transparent modes, BC3's two alpha modes
// and its always four-colour colour block, and whole images with partial blocks at the edges.
#include "platform/gx2/gx2_block_decode.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using SRgba = std::array<uint8_t, 4>;

SRgba PixelOf(const uint8_t* rgba, uint32_t i) { return {rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2], rgba[i * 4 + 3]}; }

// Pixel i takes colour index i % 4.
constexpr uint8_t kCycleIndices = 0xE4;

TEST(Gx2BlockDecode, BC1FourColourMode)
{
    // Red then blue (565, little-endian): red > blue, four opaque colours.
    const uint8_t block[8] = {0x00, 0xF8, 0x1F, 0x00, kCycleIndices, kCycleIndices, kCycleIndices, kCycleIndices};
    uint8_t rgba[64];
    plat::Gx2DecodeBC1Block(block, rgba);
    EXPECT_EQ(PixelOf(rgba, 0), (SRgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelOf(rgba, 1), (SRgba{0, 0, 255, 255}));
    EXPECT_EQ(PixelOf(rgba, 2), (SRgba{170, 0, 85, 255}));
    EXPECT_EQ(PixelOf(rgba, 3), (SRgba{85, 0, 170, 255}));
    EXPECT_EQ(PixelOf(rgba, 15), (SRgba{85, 0, 170, 255}));
}

TEST(Gx2BlockDecode, BC1ThreeColourModeHasTransparentBlack)
{
    // Blue then red: the first is not greater, so index 2 is the mean and index 3 transparent.
    const uint8_t block[8] = {0x1F, 0x00, 0x00, 0xF8, kCycleIndices, kCycleIndices, kCycleIndices, kCycleIndices};
    uint8_t rgba[64];
    plat::Gx2DecodeBC1Block(block, rgba);
    EXPECT_EQ(PixelOf(rgba, 0), (SRgba{0, 0, 255, 255}));
    EXPECT_EQ(PixelOf(rgba, 1), (SRgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelOf(rgba, 2), (SRgba{127, 0, 127, 255}));
    EXPECT_EQ(PixelOf(rgba, 3), (SRgba{0, 0, 0, 0}));
    // Equal endpoints are the three-colour mode too.
    const uint8_t equal[8] = {0xE0, 0x07, 0xE0, 0x07, 0xFF, 0xFF, 0xFF, 0xFF};
    plat::Gx2DecodeBC1Block(equal, rgba);
    EXPECT_EQ(PixelOf(rgba, 9), (SRgba{0, 0, 0, 0}));
}

// A BC3 block: alpha endpoints, pixel i taking alpha index i % 8, colour block as given.
std::array<uint8_t, 16> BC3Block(uint8_t a0, uint8_t a1, const uint8_t* colour)
{
    std::array<uint8_t, 16> block = {a0, a1};
    uint64_t bits = 0;
    for (uint32_t i = 0; i < 16; ++i) {
        bits |= static_cast<uint64_t>(i % 8) << (3 * i);
    }
    for (uint32_t i = 0; i < 6; ++i) {
        block[2 + i] = static_cast<uint8_t>(bits >> (8 * i));
    }
    for (uint32_t i = 0; i < 8; ++i) {
        block[8 + i] = colour[i];
    }
    return block;
}

TEST(Gx2BlockDecode, BC3AlphaModesAndFourColourBlock)
{
    // Blue then red would be BC1's transparent mode; in BC3 the colour block has four colours.
    const uint8_t colour[8] = {0x1F, 0x00, 0x00, 0xF8, kCycleIndices, kCycleIndices, kCycleIndices, kCycleIndices};
    uint8_t rgba[64];
    const auto eight = BC3Block(255, 0, colour);
    plat::Gx2DecodeBC3Block(eight.data(), rgba);
    const uint8_t eightAlphas[8] = {255, 0, 218, 182, 145, 109, 72, 36};
    for (uint32_t i = 0; i < 16; ++i) {
        EXPECT_EQ(rgba[i * 4 + 3], eightAlphas[i % 8]) << i;
    }
    EXPECT_EQ(PixelOf(rgba, 3), (SRgba{170, 0, 85, 182}));

    const auto six = BC3Block(0, 255, colour);
    plat::Gx2DecodeBC3Block(six.data(), rgba);
    const uint8_t sixAlphas[8] = {0, 255, 51, 102, 153, 204, 0, 255};
    for (uint32_t i = 0; i < 16; ++i) {
        EXPECT_EQ(rgba[i * 4 + 3], sixAlphas[i % 8]) << i;
    }
}

TEST(Gx2BlockDecode, ImagesCutPartialBlocksAtTheEdges)
{
    // A 6x5 BC1 image: 2x2 blocks, pitch 3 blocks; block (bx, by) is solid with red = 8 * (bx + 2 by).
    const uint32_t pitch = 3;
    std::vector<uint8_t> blocks(pitch * 2 * 8, 0);
    for (uint32_t by = 0; by < 2; ++by) {
        for (uint32_t bx = 0; bx < 2; ++bx) {
            uint8_t* block = blocks.data() + (by * pitch + bx) * 8;
            const uint32_t red = (bx + 2 * by + 1) * 4;  // 5-bit red
            block[1] = static_cast<uint8_t>(red << 3);   // c0 = red, c1 = 0: four-colour, index 0
        }
    }
    std::vector<uint8_t> out(6 * 5 * 4, 0xAA);
    plat::Gx2DecodeBlockImage(blocks.data(), pitch, 6, 5, false, out.data());
    const auto red = [&](uint32_t x, uint32_t y) { return out[(y * 6 + x) * 4]; };
    EXPECT_EQ(red(0, 0), (4 << 3) | (4 >> 2));
    EXPECT_EQ(red(5, 0), (8 << 3) | (8 >> 2));
    EXPECT_EQ(red(0, 4), (12 << 3) | (12 >> 2));
    EXPECT_EQ(red(5, 4), (16 << 3) | (16 >> 2));
    EXPECT_EQ(out[(4 * 6 + 5) * 4 + 3], 255);
}

}  // namespace
