// Writer of G1T texture files ("G1TG", big-endian headers): the file frame over given texture
// headers and image bytes, and whole two-dimensional textures in 32-bit RGBA (engine format 9),
// BC1 (96) or BC3 (98), laid out by the GPU stand-in's surface-layout function so that the engine
// reads them as they are.
#pragma once

#include <cstdint>
#include <vector>

#include "content_builder/link_file_writer.h"

namespace content_builder {

inline constexpr uint32_t kG1TFileMagic = 0x47315447u;    // "G1TG"
inline constexpr uint32_t kG1TVersion0020 = 0x30303230u;  // "0020"
inline constexpr uint32_t kG1TVersion0030 = 0x30303330u;
inline constexpr uint32_t kG1TVersion0050 = 0x30303530u;
inline constexpr uint32_t kG1TVersion0060 = 0x30303630u;

// The engine pixel formats the writer lays out.
inline constexpr uint32_t kG1TFormatRGBA8 = 9;
inline constexpr uint32_t kG1TFormatBC1 = 96;
inline constexpr uint32_t kG1TFormatBC3 = 98;

// One texture as the file holds it: the two header words, the extended header (empty: none; the
// writer does not set the flag in word 1 for it) and the image bytes.
struct SG1TRawTexture {
    uint32_t uiWord0;
    uint32_t uiWord1;
    Bytes extended;
    Bytes image;
};

// The first header word of a texture: type, mip levels, engine format, log2 sides, attribute count.
uint32_t uiG1TWord0(uint32_t type, uint32_t levels, uint32_t format, uint32_t log2Width, uint32_t log2Height,
                    uint32_t log2Depth, uint32_t attributes);
// The second: address modes U, V, W, magnification, minification and mip filters, anisotropy, and
// the extended-header flag.
uint32_t uiG1TWord1(uint32_t addressU, uint32_t addressV, uint32_t addressW, uint32_t magFilter, uint32_t minFilter,
                    uint32_t mipFilter, uint32_t anisotropy, uint32_t extended);
// An extended header of 12 bytes (size, LOD bias, flags) plus extra bytes of padding.
Bytes BuildG1TExtendedHeader(float lodBias, uint32_t flags, uint32_t extra = 0);

// A file of the version: the fixed header (20 bytes, 24 from "0030", 28 from "0050", the last word
// the attribute block's size), the table of texture offsets, the attribute block, then each
// texture's header words, extended header and image, back to back.
Bytes BuildG1TFile(uint32_t version, const Bytes& attributes, const std::vector<SG1TRawTexture>& textures);

// The smallest log2 side whose power of two holds n pixels (0 for n up to 1).
inline uint32_t uiLog2Ceil(uint32_t n)
{
    uint32_t log2 = 0;
    while (log2 < 31 && (1u << log2) < n) {
        ++log2;
    }
    return log2;
}

// A two-dimensional texture of 2^log2Width x 2^log2Height pixels: for each level its pixels in RGBA8
// (rows top first, max(1, w >> level) x max(1, h >> level) pixels), converted to the format.
struct SG1TTexture {
    uint32_t uiFormat = kG1TFormatRGBA8;
    uint32_t uiLog2Width = 0;
    uint32_t uiLog2Height = 0;
    std::vector<Bytes> levels;
    uint32_t uiWord1 = 0;  // the sampler settings of word 1 (its extended-header flag is set by the writer)
    float fLodBias = 0.0f;
    uint32_t uiExtendedFlags = 0;  // smallest mip level (bits 28-31), colour space (bits 0-7)
};

// The image of a texture in the GPU's layout (level 0, then the mip block); false for a format other
// than the three, a size or level count the layout refuses, or level pixels of the wrong size.
bool bBuildG1TImage(const SG1TTexture& texture, Bytes* image);
// A version "0060" file of the textures, an extended header for those with a LOD bias or flags;
// false as bBuildG1TImage.
bool bBuildG1T(const std::vector<SG1TTexture>& textures, Bytes* file);
// A file of one opaque picture in BC1 (its pixels in RGBA8, 2^log2Width x 2^log2Height, rows top
// first) with no mip levels; empty where the writer refuses it (as bBuildG1TImage).
Bytes BuildBc1PictureFile(Bytes pixels, uint32_t log2Width, uint32_t log2Height);

}  // namespace content_builder
