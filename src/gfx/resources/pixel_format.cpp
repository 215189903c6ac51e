// The engine's pixel-format table, its class masks and the linear/sRGB exchange of GPU formats.
#include "gfx/resources/pixel_format.h"

#include <initializer_list>

#include "platform/gx2/gx2_records.h"

namespace ovra {

namespace pixel_format_table {

// Component selectors: which source channel feeds R, G, B and A (4 the constant 0, 5 the constant 1).
constexpr uint32_t kSelRGBA = GX2_COMP_SEL(0, 1, 2, 3);
// Red is read from channel 2 and blue from channel 0, so texels stored blue first can use the same
// raw R8_G8_B8_A8 format as kSelRGBA.
constexpr uint32_t kSelBGRA = GX2_COMP_SEL(2, 1, 0, 3);
// For one-channel colour formats: the channel becomes red, green and blue read 0, and alpha reads
// 1.
constexpr uint32_t kSelR001 = GX2_COMP_SEL(0, 4, 4, 5);
// Spreads the single channel over all four components, alpha included; the depth rows that have a
// GPU format use it.
constexpr uint32_t kSelRRRR = GX2_COMP_SEL(0, 0, 0, 0);
// For alpha-only use of an 8-bit channel: the colour reads black and the stored byte arrives as
// alpha.
constexpr uint32_t kSel000R = GX2_COMP_SEL(4, 4, 4, 0);
// The 5-6-5 rows have no stored alpha, so it is fixed at 1.
constexpr uint32_t kSelRGB1 = GX2_COMP_SEL(0, 1, 2, 5);
constexpr uint32_t kSelRG01 = GX2_COMP_SEL(0, 1, 4, 5);
// Reads no channel at all and yields opaque black; it fills the rows that have no GPU format.
constexpr uint32_t kSel0001 = GX2_COMP_SEL(4, 4, 4, 5);

struct SFormatRow {
    uint32_t uiRawFormat;
    // Bits per pixel for plain formats. For the BC rows it is the bits of one texel column through
    // a block's four rows: a BC1 block has 64 bits over 4 columns, which gives 16, and a BC3 block
    // has 128, which gives 32. uiPixelFormatRowBytes depends on this.
    uint32_t uiBits;
    bool bRenderTarget;
    uint32_t uiCompSel;
};

// Indexed directly by the engine's format value, so a row's position is its meaning and the
// trailing number repeats it; inserting or moving a row shifts every format after it. A surplus
// row fails to compile, but a missing last one would be silently zero-filled. Rows with an invalid
// GPU format can still carry a bit count, so a nonzero size does not prove that the GPU can use
// the format.
constexpr SFormatRow kRows[OVRA_PIXEL_FORMAT_COUNT] = {
    {GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, 32, true, kSelRGBA},  // 0
    {GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, 32, false, kSelBGRA},  // 1
    {GX2_SURFACE_FORMAT_TCD_R32_FLOAT, 32, true, kSelR001},  // 2
    {GX2_SURFACE_FORMAT_TC_R16_G16_B16_A16_FLOAT, 64, true, kSelRGBA},  // 3
    {GX2_SURFACE_FORMAT_TC_R32_G32_B32_A32_FLOAT, 128, true, kSelRGBA},  // 4
    {GX2_SURFACE_FORMAT_D_D24_S8_UNORM, 32, true, kSelRRRR},  // 5
    {GX2_SURFACE_FORMAT_INVALID, 16, false, kSel0001},  // 6
    {GX2_SURFACE_FORMAT_INVALID, 32, false, kSel0001},  // 7
    {GX2_SURFACE_FORMAT_INVALID, 32, false, kSel0001},  // 8
    {GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, 32, true, kSelRGBA},  // 9
    {GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, 32, false, kSelBGRA},  // 10
    {GX2_SURFACE_FORMAT_TCD_R32_FLOAT, 32, true, kSelR001},  // 11
    {GX2_SURFACE_FORMAT_TC_R16_G16_B16_A16_FLOAT, 64, true, kSelRGBA},  // 12
    {GX2_SURFACE_FORMAT_TC_R32_G32_B32_A32_FLOAT, 128, true, kSelRGBA},  // 13
    {GX2_SURFACE_FORMAT_INVALID, 32, false, kSel0001},  // 14
    {GX2_SURFACE_FORMAT_TC_R8_UNORM, 8, false, kSel000R},  // 15
    {GX2_SURFACE_FORMAT_INVALID, 16, false, kSel0001},  // 16
    {GX2_SURFACE_FORMAT_INVALID, 32, false, kSel0001},  // 17
    {GX2_SURFACE_FORMAT_INVALID, 32, false, kSel0001},  // 18
    {GX2_SURFACE_FORMAT_D_D24_S8_UNORM, 32, true, kSelRRRR},  // 19
    {GX2_SURFACE_FORMAT_TCD_R16_UNORM, 16, true, kSelRRRR},  // 20
    {GX2_SURFACE_FORMAT_TCD_R16_UNORM, 16, true, kSelRRRR},  // 21
    {GX2_SURFACE_FORMAT_TCD_R16_UNORM, 16, true, kSelRRRR},  // 22
    {GX2_SURFACE_FORMAT_TCD_R16_UNORM, 16, true, kSelRRRR},  // 23
    {GX2_SURFACE_FORMAT_TC_R8_UNORM, 8, false, kSel000R},  // 24
    {GX2_SURFACE_FORMAT_INVALID, 16, false, kSel0001},  // 25
    {GX2_SURFACE_FORMAT_INVALID, 16, false, kSel0001},  // 26
    {GX2_SURFACE_FORMAT_INVALID, 16, false, kSel0001},  // 27
    {GX2_SURFACE_FORMAT_INVALID, 16, false, kSel0001},  // 28
    {GX2_SURFACE_FORMAT_INVALID, 16, false, kSel0001},  // 29
    {GX2_SURFACE_FORMAT_INVALID, 16, false, kSel0001},  // 30
    {GX2_SURFACE_FORMAT_INVALID, 32, false, kSel0001},  // 31
    {GX2_SURFACE_FORMAT_INVALID, 32, false, kSel0001},  // 32
    {GX2_SURFACE_FORMAT_INVALID, 32, false, kSel0001},  // 33
    {GX2_SURFACE_FORMAT_INVALID, 32, false, kSel0001},  // 34
    {GX2_SURFACE_FORMAT_INVALID, 32, false, kSel0001},  // 35
    {GX2_SURFACE_FORMAT_INVALID, 32, false, kSel0001},  // 36
    {GX2_SURFACE_FORMAT_INVALID, 16, false, kSel0001},  // 37
    {GX2_SURFACE_FORMAT_INVALID, 16, false, kSel0001},  // 38
    {GX2_SURFACE_FORMAT_INVALID, 16, false, kSel0001},  // 39
    {GX2_SURFACE_FORMAT_INVALID, 8, false, kSel0001},  // 40
    {GX2_SURFACE_FORMAT_INVALID, 8, false, kSel0001},  // 41
    {GX2_SURFACE_FORMAT_TC_R8_UNORM, 8, true, kSelR001},  // 42
    {GX2_SURFACE_FORMAT_INVALID, 4, false, kSel0001},  // 43
    {GX2_SURFACE_FORMAT_INVALID, 8, false, kSel0001},  // 44
    {GX2_SURFACE_FORMAT_INVALID, 8, false, kSel0001},  // 45
    {GX2_SURFACE_FORMAT_INVALID, 16, false, kSel0001},  // 46
    {GX2_SURFACE_FORMAT_INVALID, 4, false, kSel0001},  // 47
    {GX2_SURFACE_FORMAT_INVALID, 8, false, kSel0001},  // 48
    {GX2_SURFACE_FORMAT_INVALID, 4, false, kSel0001},  // 49
    {GX2_SURFACE_FORMAT_INVALID, 8, false, kSel0001},  // 50
    {GX2_SURFACE_FORMAT_INVALID, 16, false, kSel0001},  // 51
    {GX2_SURFACE_FORMAT_TCS_R5_G6_B5_UNORM, 16, true, kSelRGB1},  // 52
    {GX2_SURFACE_FORMAT_TC_R5_G5_B5_A1_UNORM, 16, true, kSelRGBA},  // 53
    {GX2_SURFACE_FORMAT_TC_R4_G4_B4_A4_UNORM, 16, true, kSelRGBA},  // 54
    {GX2_SURFACE_FORMAT_INVALID, 4, false, kSel0001},  // 55
    {GX2_SURFACE_FORMAT_INVALID, 8, false, kSel0001},  // 56
    {GX2_SURFACE_FORMAT_INVALID, 16, false, kSel0001},  // 57
    {GX2_SURFACE_FORMAT_INVALID, 32, false, kSel0001},  // 58
    {GX2_SURFACE_FORMAT_TCS_R5_G6_B5_UNORM, 16, false, kSelRGB1},  // 59
    {GX2_SURFACE_FORMAT_TC_R5_G5_B5_A1_UNORM, 16, true, kSelRGBA},  // 60
    {GX2_SURFACE_FORMAT_TC_R4_G4_B4_A4_UNORM, 16, true, kSelRGBA},  // 61
    {GX2_SURFACE_FORMAT_INVALID, 16, false, kSel0001},  // 62
    {GX2_SURFACE_FORMAT_INVALID, 32, false, kSel0001},  // 63
    {GX2_SURFACE_FORMAT_TCS_R10_G10_B10_A2_UNORM, 32, true, kSelRGBA},  // 64
    {GX2_SURFACE_FORMAT_TC_R16_G16_B16_A16_UNORM, 64, true, kSelRGBA},  // 65
    {GX2_SURFACE_FORMAT_TCS_R10_G10_B10_A2_UNORM, 32, true, kSelRGBA},  // 66
    {GX2_SURFACE_FORMAT_TC_R16_G16_B16_A16_UNORM, 64, true, kSelRGBA},  // 67
    {GX2_SURFACE_FORMAT_INVALID, 4, false, kSel0001},  // 68
    {GX2_SURFACE_FORMAT_INVALID, 24, false, kSel0001},  // 69
    {GX2_SURFACE_FORMAT_TC_R8_G8_UNORM, 16, false, kSelRG01},  // 70
    {GX2_SURFACE_FORMAT_INVALID, 0, false, kSel0001},  // 71
    {GX2_SURFACE_FORMAT_INVALID, 0, false, kSel0001},  // 72
    {GX2_SURFACE_FORMAT_INVALID, 24, false, kSel0001},  // 73
    {GX2_SURFACE_FORMAT_INVALID, 24, false, kSel0001},  // 74
    {GX2_SURFACE_FORMAT_INVALID, 24, false, kSel0001},  // 75
    {GX2_SURFACE_FORMAT_INVALID, 64, false, kSel0001},  // 76
    {GX2_SURFACE_FORMAT_INVALID, 64, false, kSel0001},  // 77
    {GX2_SURFACE_FORMAT_TCD_R32_FLOAT, 32, true, kSelRRRR},  // 78
    {GX2_SURFACE_FORMAT_TCD_R32_FLOAT, 32, true, kSelRRRR},  // 79
    {GX2_SURFACE_FORMAT_INVALID, 8, false, kSel0001},  // 80
    {GX2_SURFACE_FORMAT_INVALID, 8, false, kSel0001},  // 81
    {GX2_SURFACE_FORMAT_INVALID, 16, false, kSel0001},  // 82
    {GX2_SURFACE_FORMAT_INVALID, 16, false, kSel0001},  // 83
    {GX2_SURFACE_FORMAT_INVALID, 8, false, kSel0001},  // 84
    {GX2_SURFACE_FORMAT_INVALID, 16, false, kSel0001},  // 85
    {GX2_SURFACE_FORMAT_INVALID, 0, false, kSel0001},  // 86
    {GX2_SURFACE_FORMAT_INVALID, 8, false, kSel0001},  // 87
    {GX2_SURFACE_FORMAT_INVALID, 16, false, kSel0001},  // 88
    {GX2_SURFACE_FORMAT_T_BC1_UNORM, 16, false, kSelRGBA},  // 89
    {GX2_SURFACE_FORMAT_T_BC2_UNORM, 32, false, kSelRGBA},  // 90
    {GX2_SURFACE_FORMAT_T_BC3_UNORM, 32, false, kSelRGBA},  // 91
    {GX2_SURFACE_FORMAT_T_BC4_UNORM, 16, false, kSelR001},  // 92
    {GX2_SURFACE_FORMAT_T_BC5_UNORM, 32, false, kSelRG01},  // 93
    {GX2_SURFACE_FORMAT_INVALID, 32, false, kSel0001},  // 94
    {GX2_SURFACE_FORMAT_INVALID, 32, false, kSel0001},  // 95
    {GX2_SURFACE_FORMAT_T_BC1_UNORM, 16, false, kSelRGBA},  // 96
    {GX2_SURFACE_FORMAT_T_BC2_UNORM, 32, false, kSelRGBA},  // 97
    {GX2_SURFACE_FORMAT_T_BC3_UNORM, 32, false, kSelRGBA},  // 98
    {GX2_SURFACE_FORMAT_T_BC4_UNORM, 16, false, kSelR001},  // 99
    {GX2_SURFACE_FORMAT_T_BC5_UNORM, 32, false, kSelRG01},  // 100
    {GX2_SURFACE_FORMAT_INVALID, 32, false, kSel0001},  // 101
    {GX2_SURFACE_FORMAT_INVALID, 32, false, kSel0001},  // 102
};

// A membership mask over the 128 values a format byte can hold.
struct SClassMask {
    // Word 0 holds values 0 to 63 and word 1 holds 64 to 127.
    uint64_t aullWord[2];
};

// Both ends are included, so a single value is written with the same number twice, as in {21, 21}.
struct SRange {
    uint32_t uiFirst;
    uint32_t uiLast;
};

// Builds the masks at compile time from readable ranges. Value 66 lands in word 1 (66 / 64) at bit
// 2 (66 % 64). A range reaching 128 would index past the two words, which stops the compilation of
// a constexpr mask.
constexpr SClassMask MakeMask(std::initializer_list<SRange> ranges)
{
    SClassMask mask{{0, 0}};
    for (const SRange& range : ranges) {
        for (uint32_t value = range.uiFirst; value <= range.uiLast; ++value) {
            // The constant has to be 64 bits wide because the shift goes up to 63.
            mask.aullWord[value / 64] |= 1ull << (value % 64);
        }
    }
    return mask;
}

// Tiled: the image keeps the GPU's default tiling and the CPU reaches it through an aperture.
constexpr SClassMask kTiled = MakeMask({{9, 13}, {16, 19}, {21, 21}, {23, 24}, {28, 30}, {32, 32}, {34, 34},
                                        {36, 51}, {59, 63}, {66, 72}, {75, 75}, {77, 77}, {79, 79}, {81, 81},
                                        {83, 83}, {96, 102}});
// Depth: render targets of these formats are depth buffers.
constexpr SClassMask kDepth = MakeMask({{5, 5}, {19, 21}, {31, 32}, {47, 48}, {74, 75}, {78, 79}});

// Stands in for values outside the table. Its zero bit count makes every size computed from it 0.
constexpr SFormatRow kNoRow = {GX2_SURFACE_FORMAT_INVALID, 0, false, kSel0001};

const SFormatRow& Row(OVRA_PIXEL_FORMAT format)
{
    // The cast turns a negative value into a very large one, so a single comparison rejects both
    // ends. The reference returned refers to a static constant in either case and stays valid.
    const auto index = static_cast<uint32_t>(format);
    return index < OVRA_PIXEL_FORMAT_COUNT ? kRows[index] : kNoRow;
}

bool bInMask(const SClassMask& mask, OVRA_PIXEL_FORMAT format)
{
    const auto value = static_cast<uint32_t>(format);
    // The bound is tested first, so that a value of 128 or more never reads past the two words.
    // Shifts bind tighter than &, so the wanted bit is moved to the bottom and then isolated:
    // value 74 tests bit 10 of word 1.
    return value < 128 && (mask.aullWord[value / 64] >> (value % 64) & 1u) != 0;
}

// Linear and sRGB forms of the formats that have both.
struct SSRGBPair {
    uint32_t uiLinear;
    uint32_t uiSRGB;
};
// Holds raw GPU formats, not engine values. Formats without an entry, such as BC4 and BC5, have no
// exchange here.
constexpr SSRGBPair kSRGBPairs[] = {
    {GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_SRGB},
    {GX2_SURFACE_FORMAT_T_BC1_UNORM, GX2_SURFACE_FORMAT_T_BC1_SRGB},
    {GX2_SURFACE_FORMAT_T_BC2_UNORM, GX2_SURFACE_FORMAT_T_BC2_SRGB},
    {GX2_SURFACE_FORMAT_T_BC3_UNORM, GX2_SURFACE_FORMAT_T_BC3_SRGB},
};

}  // namespace pixel_format_table

uint32_t uiPixelFormatRawFormat(OVRA_PIXEL_FORMAT format) { return pixel_format_table::Row(format).uiRawFormat; }

uint32_t uiPixelFormatBits(OVRA_PIXEL_FORMAT format) { return pixel_format_table::Row(format).uiBits; }

uint32_t uiPixelFormatCompSel(OVRA_PIXEL_FORMAT format) { return pixel_format_table::Row(format).uiCompSel; }

bool bPixelFormatRenderTarget(OVRA_PIXEL_FORMAT format) { return pixel_format_table::Row(format).bRenderTarget; }

bool bPixelFormatTiled(OVRA_PIXEL_FORMAT format)
{
    return pixel_format_table::bInMask(pixel_format_table::kTiled, format);
}

// The mask is separate from the row table, so a value can count as depth although its row has no
// GPU format, as 31 does. A new depth format needs its range added to kDepth as well as its row.
bool bPixelFormatDepth(OVRA_PIXEL_FORMAT format)
{
    return pixel_format_table::bInMask(pixel_format_table::kDepth, format);
}

// One inclusive range decides this, so the block formats have to keep consecutive values in the
// enumeration.
bool bPixelFormatBlock(OVRA_PIXEL_FORMAT format)
{
    return format >= kFirstBlockPixelFormat && format <= kLastBlockPixelFormat;
}

// The pitch counts pixels, or blocks for a block format. A 32-bit format with pitch 256 gives 256
// * 32 / 8 = 1024 bytes. A block format with 16 bits and pitch 64 gives 64 * 4 * 16 / 8 = 512
// bytes, which is 8 per block. A format outside the table gives 0.
uint32_t uiPixelFormatRowBytes(OVRA_PIXEL_FORMAT format, uint32_t pitch)
{
    const uint32_t columns = bPixelFormatBlock(format) ? pitch * 4u : pitch;
    // The division comes last so that formats under 8 bits keep their size: 4 / 8 alone would
    // already be 0, while 10 columns of 4 bits give 5 bytes.
    return columns * uiPixelFormatBits(format) / 8u;
}

// Searches only the column opposite to the wanted form, so a format already in that form answers 0
// and is not handed back. A caller must treat 0 as no exchange and keep the format it has.
uint32_t uiExchangeSRGBLinearFormat(uint32_t rawFormat, bool toSRGB)
{
    for (const pixel_format_table::SSRGBPair& pair : pixel_format_table::kSRGBPairs) {
        if (toSRGB && pair.uiLinear == rawFormat) {
            return pair.uiSRGB;
        }
        if (!toSRGB && pair.uiSRGB == rawFormat) {
            return pair.uiLinear;
        }
    }
    return 0;
}

}  // namespace ovra
