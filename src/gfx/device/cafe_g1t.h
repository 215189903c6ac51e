// G1T texture files ("G1TG", big-endian): the file header, the per-texture header words, their
// checks (every field of a file from outside is checked before anything is allocated for it), level
// trimming, and the chaining of each texture's attribute records.
#pragma once
#include <cstdint>

namespace ovra {

class IInputStream;

inline constexpr uint32_t kG1TMagic = 0x47315447u;  // "G1TG"
inline constexpr uint32_t kG1TVersion0020 = 0x30303230u;
inline constexpr uint32_t kG1TVersion0030 = 0x30303330u;
inline constexpr uint32_t kG1TVersion0040 = 0x30303430u;
inline constexpr uint32_t kG1TVersion0050 = 0x30303530u;
inline constexpr uint32_t kG1TVersion0060 = 0x30303630u;
// The most textures one file may hold.
inline constexpr uint32_t kG1TMaxTextures = 4096;

// The file header as read (words at 0x14 and 0x18 are 0 in versions without them).
struct S_G1T_HEADER {
    uint32_t uiMagic;
    uint32_t uiVersion;
    uint32_t uiUnused;
    uint32_t uiHeaderSize;  // from the start of the file to the texture table
    uint32_t uiTextureCount;
    uint32_t uiWord14;
    uint32_t uiAttributeSize;  // bytes of the attribute block
};

// Reads the header and skips to the header size. False on a short read or skip, a wrong magic or
// version, a header size smaller than the bytes read, a texture count of 0 or above kG1TMaxTextures,
// or (when the stream knows its size) a header, table or attribute block running past the stream.
bool ReadG1THeader(IInputStream* stream, S_G1T_HEADER* header);

// The two header words of a texture.
struct S_G1T_TEX_HEADER {
    uint32_t uiWord0;  // type, mip count, format, log2 width, height, depth, attribute count (4/4/8/4/4/4/4 bits)
    uint32_t uiWord1;  // address U, V, W, mag, min, mip filter, anisotropy, extended flag (4 bits each)

    uint32_t uiType() const { return uiWord0 >> 28; }
    uint32_t uiMipCount() const { return (uiWord0 >> 24) & 0xFu; }
    uint32_t uiFormat() const { return (uiWord0 >> 16) & 0xFFu; }
    uint32_t uiLog2Width() const { return (uiWord0 >> 12) & 0xFu; }
    uint32_t uiLog2Height() const { return (uiWord0 >> 8) & 0xFu; }
    uint32_t uiLog2Depth() const { return (uiWord0 >> 4) & 0xFu; }
    uint32_t uiAttributeCount() const { return uiWord0 & 0xFu; }
    uint32_t uiAddressU() const { return uiWord1 >> 28; }
    uint32_t uiAddressV() const { return (uiWord1 >> 24) & 0xFu; }
    uint32_t uiAddressW() const { return (uiWord1 >> 20) & 0xFu; }
    uint32_t uiMagFilter() const { return (uiWord1 >> 16) & 0xFu; }
    uint32_t uiMinFilter() const { return (uiWord1 >> 12) & 0xFu; }
    uint32_t uiMipFilter() const { return (uiWord1 >> 8) & 0xFu; }
    uint32_t uiAnisotropy() const { return (uiWord1 >> 4) & 0xFu; }
    uint32_t uiExtended() const { return uiWord1 & 0xFu; }

    void SetMipCount(uint32_t levels) { uiWord0 = (uiWord0 & ~0x0F000000u) | (levels & 0xFu) << 24; }
    void SetLog2Sizes(uint32_t width, uint32_t height, uint32_t depth)
    {
        uiWord0 = (uiWord0 & ~0xFFF0u) | (width & 0xFu) << 12 | (height & 0xFu) << 8 | (depth & 0xFu) << 4;
    }
};

// The texture types of the header.
inline constexpr uint32_t kG1TTypeTwoD = 0;
inline constexpr uint32_t kG1TTypeCube = 1;
inline constexpr uint32_t kG1TTypeVolume = 2;
inline constexpr uint32_t kG1TTypeOneD = 3;

namespace TextureUtil {
// Drops top mip levels: skip of them (at most all but one), then more while the largest log2 side
// exceeds maxLevel (two-dimensional: width or height; cube: width; volume: any of the three).
void ApplyLevelSkip(S_G1T_TEX_HEADER* header, uint32_t skip, uint32_t maxLevel);
}  // namespace TextureUtil

// A texture's header read and checked, its levels trimmed.
struct S_G1T_TEXTURE_INFO {
    S_G1T_TEX_HEADER FileHeader;  // as in the file
    S_G1T_TEX_HEADER Header;      // after trimming
    float fLodBias;
    uint32_t uiSmallestMip;  // the smallest mip level to use, within the kept levels
    uint32_t uiColourSpace;
};

// Reads a texture's header and, from version "0060" when flagged, its extended header (skipping
// bytes past 12), and trims its levels. False on a short read, or on a header the engine cannot
// use: a type other than two-dimensional, cube or one-dimensional; a mip count of 0 or more than
// the size allows; a format of 103 or above; an address mode, filter or anisotropy outside the
// device's tables (anisotropy 3, 5 and 6 have no sampler form); a cube that is not square; an
// extended size below 12; a LOD bias that is not finite; a smallest mip level past the last.
bool bReadG1TTextureHeader(IInputStream* stream, uint32_t version, uint32_t skip, uint32_t maxLevel,
                           S_G1T_TEXTURE_INFO* info);

// Chains the next count attribute records of the block from *cursor: the last-record flag is
// cleared on the first count - 1 and set on the last; *cursor moves past them and *first points at
// the first (null for count 0). False when a record runs past the block or the block holds fewer.
bool bChainG1TAttributes(uint8_t* block, uint32_t blockSize, uint32_t count, uint32_t* cursor, uint8_t** first);

}  // namespace ovra
