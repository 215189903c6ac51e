// Decoding of the block-compressed formats to RGBA8 on the CPU (the gl backend uploads decoded
// pixels): BC1 with its three-colour transparent mode, and BC3. Blocks are 4x4 pixels in the
// standard little-endian layout, rows of blocks pitch blocks apart. Plain C++, shared with the
// sample-content builder's encoder, which picks its indices from the same palettes.
#pragma once
#include <cstdint>

namespace plat {

// The four colours (RGBA) of a BC1 colour block with end colours c0 and c1 (5:6:5): four-colour
// mode when c0 > c1 or fourColour (BC3), else three colours and transparent black.
void Gx2BC1Palette(uint32_t c0, uint32_t c1, bool fourColour, uint32_t palette[4][4]);
// The eight alphas of a BC3 alpha block: eight-value mode when a0 > a1, else six values, 0 and 255.
void Gx2BC3AlphaPalette(uint32_t a0, uint32_t a1, uint32_t alphas[8]);

// One 8-byte BC1 block to 16 RGBA8 pixels, row by row.
void Gx2DecodeBC1Block(const uint8_t* block, uint8_t* rgba);
// One 16-byte BC3 block (alpha block, then a four-colour BC1 block) to 16 RGBA8 pixels.
void Gx2DecodeBC3Block(const uint8_t* block, uint8_t* rgba);

// A whole image: width x height pixels from rows of pitch blocks; out holds width x height x 4
// bytes. bc3 picks the format. The caller checks that the source holds ceil(height / 4) rows.
void Gx2DecodeBlockImage(const uint8_t* blocks, uint32_t pitch, uint32_t width, uint32_t height, bool bc3,
                         uint8_t* out);

}  // namespace plat
