// BC1/BC3 block encoder: bounding-box end colours, nearest-entry indices.
#include "content_builder/block_compress.h"

#include <cstring>
#include "platform/gx2/gx2_block_decode.h"

namespace content_builder {

namespace block_compress {

// Turns RGBA8 pixels into BC1 or BC3 blocks. EncodeBlockImage cuts the image into 4x4 tiles and
// passes them to EncodeBC1Block or EncodeBC3Block, which both end in EncodeColour; BC3 runs
// EncodeAlpha first for its leading 8 bytes. Both halves work alike: find the range of values,
// build the palette a decoder would derive from its ends, then store the nearest entry's index for
// each pixel. No state outlives a call, and callers own all buffers.
constexpr uint32_t kBlockPixels = 16;
constexpr uint32_t kOpaqueFrom = 128;

// Truncates instead of rounding, and needs channels of at most 255 so that the fields don't
// overlap: (255, 128, 8) gives 31, 32 and 1, packed as 64513.
uint32_t uiPack565(uint32_t r, uint32_t g, uint32_t b) { return (r >> 3) << 11 | (g >> 2) << 5 | (b >> 3); }

// Squared RGB distance without alpha; at most 3 x 255 x 255 = 195075, so the sum can't overflow.
uint32_t uiDistance(const uint8_t* pixel, const uint32_t* entry)
{
    uint32_t sum = 0;
    for (uint32_t k = 0; k < 3; ++k) {
        const int32_t d = static_cast<int32_t>(pixel[k]) - static_cast<int32_t>(entry[k]);
        sum += static_cast<uint32_t>(d * d);
    }
    return sum;
}

void Put16(uint8_t* at, uint32_t value)
{
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

// The colour half: threeColour when some pixels are transparent (index 3 = transparent black).
void EncodeColour(const uint8_t* rgba, bool allowTransparent, uint8_t* block)
{
    uint32_t lo[3] = {255, 255, 255};
    uint32_t hi[3] = {0, 0, 0};
    int32_t sum[3] = {0, 0, 0};
    int32_t count = 0;
    bool transparent = false;
    for (uint32_t i = 0; i < kBlockPixels; ++i) {
        const uint8_t* p = rgba + 4 * i;
        // Transparent pixels stay out of the box, the sums and the count, so their unseen colours
        // don't shift the end colours.
        if (allowTransparent && p[3] < kOpaqueFrom) {
            transparent = true;
            continue;
        }
        ++count;
        for (uint32_t k = 0; k < 3; ++k) {
            lo[k] = p[k] < lo[k] ? p[k] : lo[k];
            hi[k] = p[k] > hi[k] ? p[k] : hi[k];
            sum[k] += p[k];
        }
    }
    // Without this reset lo would still be 255 and hi 0, the start values of the search.
    if (count == 0) {  // every pixel transparent
        lo[0] = lo[1] = lo[2] = hi[0] = hi[1] = hi[2] = 0;
    } else {
        // The box's diagonal that follows the colours: a channel that falls while the widest one
        // rises has its ends swapped.
        uint32_t widest = 0;
        for (uint32_t k = 1; k < 3; ++k) {
            widest = hi[k] - lo[k] > hi[widest] - lo[widest] ? k : widest;
        }
        int32_t covariance[3] = {0, 0, 0};
        for (uint32_t i = 0; i < kBlockPixels; ++i) {
            const uint8_t* p = rgba + 4 * i;
            if (allowTransparent && p[3] < kOpaqueFrom) {
                continue;
            }
            // Deviations from the mean are scaled by count, which avoids a division and keeps the
            // sign exact. Each is at most 15 x 255 = 3825 in size, so 16 products stay below 235
            // million and fit int32_t.
            const int32_t w = p[widest] * count - sum[widest];
            for (uint32_t k = 0; k < 3; ++k) {
                covariance[k] += w * (p[k] * count - sum[k]);
            }
        }
        for (uint32_t k = 0; k < 3; ++k) {
            // The widest channel's own covariance is a sum of squares, so its ends are never
            // swapped.
            if (covariance[k] < 0) {
                const uint32_t swap = lo[k];
                lo[k] = hi[k];
                hi[k] = swap;
            }
        }
    }
    uint32_t c0 = uiPack565(hi[0], hi[1], hi[2]);
    uint32_t c1 = uiPack565(lo[0], lo[1], lo[2]);
    // Four colours need c0 > c1, three colours c0 <= c1.
    if (transparent ? c0 > c1 : c0 < c1) {
        const uint32_t swap = c0;
        c0 = c1;
        c1 = swap;
    }
    uint32_t palette[4][4] = {};
    // BC3's colour half always decodes in the four-colour mode.
    const bool fourColour = !allowTransparent || c0 > c1;
    plat::Gx2BC1Palette(c0, c1, fourColour, palette);
    const uint32_t entries = fourColour ? 4 : 3;
    uint32_t indices = 0;
    for (uint32_t i = 0; i < kBlockPixels; ++i) {
        const uint8_t* p = rgba + 4 * i;
        uint32_t best = 0;
        if (transparent && p[3] < kOpaqueFrom) {
            best = 3;
        } else {
            uint32_t bestDistance = uiDistance(p, palette[0]);
            for (uint32_t e = 1; e < entries; ++e) {
                const uint32_t d = uiDistance(p, palette[e]);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = e;
                }
            }
        }
        // Pixel 0 takes the lowest two bits; index 2 for pixel 5 is 2 << 10.
        indices |= best << (2 * i);
    }
    Put16(block, c0);
    Put16(block + 2, c1);
    for (uint32_t i = 0; i < 4; ++i) {
        block[4 + i] = static_cast<uint8_t>(indices >> (8 * i));
    }
}

// The alpha half of a BC3 block, in the eight-value mode (a0 > a1) unless every alpha is equal.
void EncodeAlpha(const uint8_t* rgba, uint8_t* block)
{
    uint32_t lo = 255;
    uint32_t hi = 0;
    for (uint32_t i = 0; i < kBlockPixels; ++i) {
        const uint32_t a = rgba[4 * i + 3];
        lo = a < lo ? a : lo;
        hi = a > hi ? a : hi;
    }
    uint32_t alphas[8] = {};
    plat::Gx2BC3AlphaPalette(hi, lo, alphas);
    uint64_t indices = 0;
    for (uint32_t i = 0; i < kBlockPixels; ++i) {
        const int32_t a = rgba[4 * i + 3];
        uint32_t best = 0;
        // Above the largest possible difference of 255, so entry 0 is always accepted first.
        int32_t bestDistance = 256;
        // With hi == lo only entries 0 and 1 are the same value; entry 0 fits.
        for (uint32_t e = 0; e < (hi > lo ? 8u : 1u); ++e) {
            const int32_t d = a > static_cast<int32_t>(alphas[e]) ? a - static_cast<int32_t>(alphas[e])
                                                                  : static_cast<int32_t>(alphas[e]) - a;
            if (d < bestDistance) {
                bestDistance = d;
                best = e;
            }
        }
        // Sixteen 3-bit indices fill 48 bits, hence the 64-bit accumulator and the six bytes
        // written below.
        indices |= static_cast<uint64_t>(best) << (3 * i);
    }
    block[0] = static_cast<uint8_t>(hi);
    block[1] = static_cast<uint8_t>(lo);
    for (uint32_t i = 0; i < 6; ++i) {
        block[2 + i] = static_cast<uint8_t>(indices >> (8 * i));
    }
}

}  // namespace block_compress

void EncodeBC1Block(const uint8_t* rgba, uint8_t* block) { block_compress::EncodeColour(rgba, true, block); }

void EncodeBC3Block(const uint8_t* rgba, uint8_t* block)
{
    block_compress::EncodeAlpha(rgba, block);
    block_compress::EncodeColour(rgba, false, block + 8);
}

void EncodeBlockImage(const uint8_t* rgba, uint32_t width, uint32_t height, bool bc3, uint32_t pitch, uint8_t* out)
{
    const uint32_t blockBytes = bc3 ? kBC3BlockBytes : kBC1BlockBytes;
    // Rounds up, so a width of 5 gives 2 columns; a zero width or height writes nothing.
    const uint32_t columns = (width + 3) / 4;
    const uint32_t rows = (height + 3) / 4;
    uint8_t pixels[block_compress::kBlockPixels * 4];
    // The last block's pixels and where its code went: a block like the one before it (the sample's
    // pictures are mostly flat) takes that code again rather than being encoded anew.
    uint8_t last[sizeof(pixels)] = {};
    const uint8_t* lastBlock = nullptr;
    for (uint32_t by = 0; by < rows; ++by) {
        for (uint32_t bx = 0; bx < columns; ++bx) {
            for (uint32_t i = 0; i < block_compress::kBlockPixels; ++i) {
                uint32_t x = bx * 4 + i % 4;
                uint32_t y = by * 4 + i / 4;
                // With width 5, the second column's x of 4 to 7 all become 4.
                x = x < width ? x : width - 1;
                y = y < height ? y : height - 1;
                const uint8_t* source = rgba + (static_cast<uint64_t>(y) * width + x) * 4;
                for (uint32_t k = 0; k < 4; ++k) {
                    pixels[4 * i + k] = source[k];
                }
            }
            uint8_t* block = out + (static_cast<uint64_t>(by) * pitch + bx) * blockBytes;
            // The null test matters for the first block: last starts zeroed and would match an
            // all-zero tile before any code exists to copy. The match carries over from one row of
            // blocks to the next.
            if (lastBlock != nullptr && std::memcmp(pixels, last, sizeof(pixels)) == 0) {
                std::memcpy(block, lastBlock, blockBytes);
                continue;
            }
            std::memcpy(last, pixels, sizeof(pixels));
            lastBlock = block;
            if (bc3) {
                EncodeBC3Block(pixels, block);
            } else {
                EncodeBC1Block(pixels, block);
            }
        }
    }
}

}  // namespace content_builder
