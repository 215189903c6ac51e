// Block decoding: BC1 colour endpoints and indices, BC3 alpha endpoints and indices.
#include "platform/gx2/gx2_block_decode.h"

#include <cstring>

namespace plat {

namespace {

// Assembled from single bytes, so the result doesn't depend on the host's byte order or on p being
// aligned.
uint32_t uiRead16(const uint8_t* p) { return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8); }

void Expand565(uint32_t colour, uint32_t* rgb)
{
    const uint32_t r = (colour >> 11) & 31u;
    const uint32_t g = (colour >> 5) & 63u;
    const uint32_t b = colour & 31u;
    // The top bits are repeated in the low ones so that the range's ends stay exact: 31 gives 248
    // | 7 = 255, and 16 gives 128 | 4 = 132.
    rgb[0] = (r << 3) | (r >> 2);
    rgb[1] = (g << 2) | (g >> 4);
    rgb[2] = (b << 3) | (b >> 2);
}

// The colour block; fourColour forces the four-colour mode (as in BC3).
void DecodeColour(const uint8_t* block, bool fourColour, uint8_t* rgba)
{
    uint32_t palette[4][4] = {};
    Gx2BC1Palette(uiRead16(block), uiRead16(block + 2), fourColour, palette);
    const uint32_t indices = static_cast<uint32_t>(block[4]) | (static_cast<uint32_t>(block[5]) << 8) |
              (static_cast<uint32_t>(block[6]) << 16) | (static_cast<uint32_t>(block[7]) << 24);
    for (uint32_t i = 0; i < 16; ++i) {
        // Two bits a pixel, the first pixel in the lowest bits of byte 4.
        const uint32_t* colour = palette[(indices >> (2 * i)) & 3u];
        for (uint32_t k = 0; k < 4; ++k) {
            rgba[i * 4 + k] = static_cast<uint8_t>(colour[k]);
        }
    }
}

}  // namespace

void Gx2BC1Palette(uint32_t c0, uint32_t c1, bool fourColour, uint32_t palette[4][4])
{
    Expand565(c0, palette[0]);
    Expand565(c1, palette[1]);
    palette[0][3] = 255;
    palette[1][3] = 255;
    // The packed 5:6:5 values are compared, not the expanded colours; equal ends take the
    // three-colour branch unless fourColour is set.
    if (fourColour || c0 > c1) {
        for (uint32_t k = 0; k < 3; ++k) {
            palette[2][k] = (2 * palette[0][k] + palette[1][k]) / 3;
            palette[3][k] = (palette[0][k] + 2 * palette[1][k]) / 3;
        }
        palette[2][3] = 255;
        palette[3][3] = 255;
    } else {
        // Three colours and transparent black.
        for (uint32_t k = 0; k < 3; ++k) {
            palette[2][k] = (palette[0][k] + palette[1][k]) / 2;
            palette[3][k] = 0;
        }
        palette[2][3] = 255;
        palette[3][3] = 0;
    }
}

void Gx2BC3AlphaPalette(uint32_t a0, uint32_t a1, uint32_t alphas[8])
{
    alphas[0] = a0;
    alphas[1] = a1;
    if (a0 > a1) {
        for (uint32_t i = 2; i < 8; ++i) {
            // The weights add up to 7 and the division truncates: ends 255 and 0 give 218 at i = 2
            // and 36 at i = 7.
            alphas[i] = ((8 - i) * a0 + (i - 1) * a1) / 7;
        }
    } else {
        // Equal ends come here too. Ends 0 and 255 give 51, 102, 153 and 204.
        for (uint32_t i = 2; i < 6; ++i) {
            alphas[i] = ((6 - i) * a0 + (i - 1) * a1) / 5;
        }
        alphas[6] = 0;
        alphas[7] = 255;
    }
}

void Gx2DecodeBC1Block(const uint8_t* block, uint8_t* rgba) { DecodeColour(block, false, rgba); }

void Gx2DecodeBC3Block(const uint8_t* block, uint8_t* rgba)
{
    // The colours go first: DecodeColour also writes an alpha of 255 to each pixel, which the last
    // loop replaces.
    DecodeColour(block + 8, true, rgba);
    uint32_t alphas[8] = {};
    Gx2BC3AlphaPalette(block[0], block[1], alphas);
    // Sixteen 3-bit indices fill 48 bits and may straddle bytes (pixel 5 has bits 15 to 17), hence
    // one 64-bit word.
    uint64_t indices = 0;
    for (uint32_t i = 0; i < 6; ++i) {
        indices |= static_cast<uint64_t>(block[2 + i]) << (8 * i);
    }
    for (uint32_t i = 0; i < 16; ++i) {
        rgba[i * 4 + 3] = static_cast<uint8_t>(alphas[(indices >> (3 * i)) & 7u]);
    }
}

void Gx2DecodeBlockImage(const uint8_t* blocks, uint32_t pitch, uint32_t width, uint32_t height, bool bc3,
                         uint8_t* out)
{
    const uint32_t blockBytes = bc3 ? 16 : 8;
    uint8_t pixels[16 * 4];
    for (uint32_t by = 0; by * 4 < height; ++by) {
        for (uint32_t bx = 0; bx * 4 < width; ++bx) {
            // Widened to 64 bits before multiplying, so a large image's offset doesn't wrap.
            const uint8_t* block = blocks + (static_cast<uint64_t>(by) * pitch + bx) * blockBytes;
            if (bc3) {
                Gx2DecodeBC3Block(block, pixels);
            } else {
                Gx2DecodeBC1Block(block, pixels);
            }
            // Blocks over the right or bottom edge are decoded whole but copied clipped: at width
            // 6 the second block gives only its columns 0 and 1, as out has no padding.
            for (uint32_t y = 0; y < 4 && by * 4 + y < height; ++y) {
                for (uint32_t x = 0; x < 4 && bx * 4 + x < width; ++x) {
                    std::memcpy(out + ((static_cast<uint64_t>(by) * 4 + y) * width + bx * 4 + x) * 4,
                                pixels + (y * 4 + x) * 4, 4);
                }
            }
        }
    }
}

}  // namespace plat
