// Block compression of RGBA8 pixels into the BC1 and BC3 formats (4x4 blocks, the standard
// little-endian block layout): a small, plain encoder for the sample content's textures. Each block
// takes the corners of its colours' bounding box as end colours and every pixel the nearest palette
// entry; BC1 keeps transparent pixels through its three-colour mode, BC3 codes alpha in its
// eight-value mode.
#pragma once

#include <cstdint>

namespace content_builder {

// Bytes of one block.
inline constexpr uint32_t kBC1BlockBytes = 8;
inline constexpr uint32_t kBC3BlockBytes = 16;

// 16 RGBA8 pixels, row by row, into one 8-byte BC1 block. A pixel with alpha below 128 becomes
// transparent black (the block then uses the three-colour mode).
void EncodeBC1Block(const uint8_t* rgba, uint8_t* block);
// 16 RGBA8 pixels into one 16-byte BC3 block (alpha block, then a four-colour BC1 block).
void EncodeBC3Block(const uint8_t* rgba, uint8_t* block);

// A width x height image of RGBA8 pixels (rows top first, no padding) into rows of blocks pitch
// blocks apart; pixels past the image's right and bottom edges repeat its last column and row.
// out holds pitch x ceil(height / 4) blocks; pitch is at least ceil(width / 4).
void EncodeBlockImage(const uint8_t* rgba, uint32_t width, uint32_t height, bool bc3, uint32_t pitch, uint8_t* out);

}  // namespace content_builder
