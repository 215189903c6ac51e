// G1T writer: file frame, texture headers, images in the stand-in's surface layout.
#include "content_builder/g1t_writer.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "content_builder/block_compress.h"
#include "platform/gx2/gx2_surface_layout.h"

namespace content_builder {

namespace g1t_writer {

// Bytes of the five words that stand at the head of the file whatever its version; BuildG1TFile
// adds four for each further word a later version brings.
constexpr uint32_t kFixedHeader = 20;
constexpr uint32_t kExtendedHeaderSize = 12;
constexpr uint32_t kTypeTwoD = 0;

// The platform format of each engine format the writer knows; 0 for the others.
uint32_t uiPlatformFormat(uint32_t format)
{
    switch (format) {
    case kG1TFormatRGBA8:
        return GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM;
    case kG1TFormatBC1:
        return GX2_SURFACE_FORMAT_T_BC1_UNORM;
    case kG1TFormatBC3:
        return GX2_SURFACE_FORMAT_T_BC3_UNORM;
    default:
        return 0;
    }
}

}  // namespace g1t_writer

// Each field is masked to its width, so an oversized value loses its high bits instead of spilling
// into its neighbour. Type 0, one level, format 0x12 and log2 sizes of 8 by 8 with the rest 0 give
// 0x01128800.
uint32_t uiG1TWord0(uint32_t type, uint32_t levels, uint32_t format, uint32_t log2Width, uint32_t log2Height,
                    uint32_t log2Depth, uint32_t attributes)
{
    return (type & 0xFu) << 28 | (levels & 0xFu) << 24 | (format & 0xFFu) << 16 | (log2Width & 0xFu) << 12 |
           (log2Height & 0xFu) << 8 | (log2Depth & 0xFu) << 4 | (attributes & 0xFu);
}

// The lowest four bits tell whether an extended header follows the texture's two words, so they
// must agree with the bytes written after them.
uint32_t uiG1TWord1(uint32_t addressU, uint32_t addressV, uint32_t addressW, uint32_t magFilter, uint32_t minFilter,
                    uint32_t mipFilter, uint32_t anisotropy, uint32_t extended)
{
    return (addressU & 0xFu) << 28 | (addressV & 0xFu) << 24 | (addressW & 0xFu) << 20 | (magFilter & 0xFu) << 16 |
           (minFilter & 0xFu) << 12 | (mipFilter & 0xFu) << 8 | (anisotropy & 0xFu) << 4 | (extended & 0xFu);
}

// The size word counts itself, the bias, the flags and the extra bytes: with extra 4 it holds 16.
// The bias is stored as its raw float bits, and the extra bytes are zeros.
Bytes BuildG1TExtendedHeader(float lodBias, uint32_t flags, uint32_t extra)
{
    Bytes out;
    AppendBe32(out, g1t_writer::kExtendedHeaderSize + extra);
    AppendBe32(out, std::bit_cast<uint32_t>(lodBias));
    AppendBe32(out, flags);
    out.resize(out.size() + extra, 0);
    return out;
}

Bytes BuildG1TFile(uint32_t version, const Bytes& attributes, const std::vector<SG1TRawTexture>& textures)
{
    // The size is worked out before anything is written, so its version tests must match those
    // that append the optional words below.
    uint32_t headerSize = g1t_writer::kFixedHeader;
    headerSize += version >= kG1TVersion0030 ? 4 : 0;
    headerSize += version >= kG1TVersion0050 ? 4 : 0;
    Bytes out;
    AppendBe32(out, kG1TFileMagic);
    AppendBe32(out, version);
    AppendBe32(out, 0);
    AppendBe32(out, headerSize);
    AppendBe32(out, static_cast<uint32_t>(textures.size()));
    if (version >= kG1TVersion0030) {
        AppendBe32(out, 0);
    }
    if (version >= kG1TVersion0050) {
        AppendBe32(out, static_cast<uint32_t>(attributes.size()));
    }
    // The offset table is reserved as zeros here and patched by position in the loop, since a
    // texture's offset is known only once everything before it is in place. Two textures and 8
    // attribute bytes put the first texture at offset 16.
    const std::size_t table = out.size();
    out.resize(table + 4 * textures.size(), 0);
    out.insert(out.end(), attributes.begin(), attributes.end());
    for (std::size_t i = 0; i < textures.size(); ++i) {
        // Each texture's offset from the table's start (the engine does not read them).
        PutBe32(out, table + 4 * i, static_cast<uint32_t>(out.size() - table));
        AppendBe32(out, textures[i].uiWord0);
        AppendBe32(out, textures[i].uiWord1);
        out.insert(out.end(), textures[i].extended.begin(), textures[i].extended.end());
        out.insert(out.end(), textures[i].image.begin(), textures[i].image.end());
    }
    return out;
}

// Each level comes in as tightly packed pixels of four bytes, for the block formats too. A false
// return can leave the image already resized and partly filled, so the caller must discard it.
bool bBuildG1TImage(const SG1TTexture& texture, Bytes* image)
{
    const uint32_t platformFormat = g1t_writer::uiPlatformFormat(texture.uiFormat);
    // The header keeps each log2 size in four bits, so 16 would be masked to 0; 15 is the largest
    // that fits.
    if (platformFormat == 0 || texture.uiLog2Width > 15 || texture.uiLog2Height > 15) {
        return false;
    }
    const auto levels = static_cast<uint32_t>(texture.levels.size());
    plat::SGx2SurfaceLayout layout = {};
    if (!plat::bGx2CalcSurfaceLayout(GX2_SURFACE_DIM_2D, 1u << texture.uiLog2Width, 1u << texture.uiLog2Height, 1,
                                     levels, platformFormat, GX2_AA_MODE_1X, &layout)) {
        return false;
    }
    // The zero fill also settles the padding between rows, which the copy below skips.
    image->assign(static_cast<std::size_t>(layout.uiImageSize) + layout.uiMipSize, 0);
    for (uint32_t level = 0; level < levels; ++level) {
        const uint32_t width = layout.auiWidth[level];
        const uint32_t height = layout.auiHeight[level];
        const Bytes& pixels = texture.levels[level];
        // A level laid out as 64 by 32 must bring exactly 8192 bytes, or the copies below would
        // read past its end or drop pixels.
        if (pixels.size() != static_cast<std::size_t>(width) * height * 4) {
            return false;
        }
        // The offsets of the smaller levels count from the end of the base image, hence the added
        // image size.
        uint8_t* at = image->data() + (level == 0 ? 0 : layout.uiImageSize + layout.auiOffset[level]);
        if (texture.uiFormat == kG1TFormatRGBA8) {
            // Rows are copied singly because the pitch, counted in pixels, may exceed the width:
            // at width 20 and pitch 32, each 80-byte row starts 128 bytes after the last.
            for (uint32_t y = 0; y < height; ++y) {
                const uint8_t* row = pixels.data() + static_cast<std::size_t>(y) * width * 4;
                std::copy(row, row + static_cast<std::size_t>(width) * 4,
                          at + static_cast<std::size_t>(y) * layout.auiPitch[level] * 4);
            }
        } else {
            EncodeBlockImage(pixels.data(), width, height, texture.uiFormat == kG1TFormatBC3, layout.auiPitch[level],
                             at);
        }
    }
    return true;
}

// The file is assigned only after every image has been built, so one bad texture fails the whole
// call and leaves the caller's file as it was.
bool bBuildG1T(const std::vector<SG1TTexture>& textures, Bytes* file)
{
    std::vector<SG1TRawTexture> raw(textures.size());
    for (std::size_t i = 0; i < textures.size(); ++i) {
        const SG1TTexture& t = textures[i];
        if (!bBuildG1TImage(t, &raw[i].image)) {
            return false;
        }
        const bool extended = t.fLodBias != 0.0f || t.uiExtendedFlags != 0;
        raw[i].uiWord0 = uiG1TWord0(g1t_writer::kTypeTwoD, static_cast<uint32_t>(t.levels.size()), t.uiFormat,
                                    t.uiLog2Width, t.uiLog2Height, 0, 0);
        // The caller's lowest four bits are replaced, which keeps the flag in step with the header
        // added below: 0x11100007 becomes 0x11100000 without one and 0x11100001 with one.
        raw[i].uiWord1 = (t.uiWord1 & ~0xFu) | (extended ? 1u : 0u);
        if (extended) {
            raw[i].extended = BuildG1TExtendedHeader(t.fLodBias, t.uiExtendedFlags);
        }
    }
    *file = BuildG1TFile(kG1TVersion0060, Bytes(), raw);
    return true;
}

// Makes a file of one texture with a single level; an empty result means that the build failed,
// for instance on a pixel count that does not fit the size.
Bytes BuildBc1PictureFile(Bytes pixels, uint32_t log2Width, uint32_t log2Height)
{
    SG1TTexture texture;
    texture.uiFormat = kG1TFormatBC1;
    texture.uiLog2Width = log2Width;
    texture.uiLog2Height = log2Height;
    texture.levels.push_back(std::move(pixels));
    Bytes file;
    return bBuildG1T({texture}, &file) ? file : Bytes{};
}

}  // namespace content_builder
