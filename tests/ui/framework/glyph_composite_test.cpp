// The processor composition of glyph draws against a texel-by-texel model of it (the texel
// filtered from the four nearest in a scaled draw, modulation by the vertex colour, the blend of the draw type): unscaled and scaled draws, clipped
// at both images, over transparent runs, into cleared pixels, with gathered texels used again,
// several stamps of one source in one pass, two draws in one pass, and a ring from gathered alphas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "ui/framework/display/quor_surface_vertex.h"
#include "ui/framework/glyph_composite.h"
#include "ui/framework/quor_surface.h"

namespace glyph_composite_test {

// Random images go through the compositing functions, and the resulting bytes must equal those of
// a reference exactly, with no tolerance. The reference is either Model, which works on plain byte
// vectors in integer arithmetic, or a run of single draws on an identical second set of images.
// MakeImages fills the surfaces and keeps the starting bytes beside them, Draw packs the
// parameters, and Pixels reads the target back for the comparison. Seeds are fixed, so a failing
// case fails again with the same texels.
constexpr auto kRGBA8 = ovra::OVRA_PIXEL_FORMAT_R8G8B8A8;

// Copies row by row because the pitch, counted in bytes, may be larger than 4 * width. The result
// has no gaps between rows, which makes it directly comparable with the vectors Model returns. The
// lock is held only during the copy, since the surface is drawn to again afterwards.
std::vector<uint8_t> Pixels(CQuorSurface& surface)
{
    uint32_t* words = nullptr;
    const uint32_t pitch = surface.pdwGetPixelDataAndLock(&words);
    std::vector<uint8_t> out;
    for (int32_t y = 0; y < surface.nGetHeight(); ++y) {
        const auto* row = reinterpret_cast<const uint8_t*>(words) + static_cast<size_t>(y) * pitch;
        out.insert(out.end(), row, row + 4 * surface.nGetWidth());
    }
    surface.UnlockPixelData();
    return out;
}

// The counterpart of Pixels: takes rows without gaps and spreads them by the surface's pitch. The
// vector must hold at least 4 * width * height bytes, as its size is not checked here.
void Fill(CQuorSurface& surface, const std::vector<uint8_t>& bytes)
{
    uint32_t* words = nullptr;
    const uint32_t pitch = surface.pdwGetPixelDataAndLock(&words);
    for (int32_t y = 0; y < surface.nGetHeight(); ++y) {
        std::memcpy(reinterpret_cast<uint8_t*>(words) + static_cast<size_t>(y) * pitch,
                    bytes.data() + static_cast<size_t>(y) * 4 * surface.nGetWidth(), 4 * surface.nGetWidth());
    }
    surface.UnlockPixelData();
}

// Texels with runs of zeros, texels of alpha 0 with colour, opaque ones and everything between.
std::vector<uint8_t> Glyphish(int32_t width, int32_t height, uint32_t seed)
{
    // The sequence of mt19937 is laid down by the standard, so one seed and size give the same
    // image on every platform. The stamping test relies on this to build two identical sets of
    // images.
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(static_cast<size_t>(width) * height * 4);
    for (size_t p = 0; p < bytes.size() / 4; ++p) {
        // Of the eight kinds, 0 to 2 give a texel of zeros, 3 gives colour under alpha 0, 4 gives
        // alpha 255, and 5 to 7 leave all four bytes random.
        const uint32_t kind = random() % 8;
        for (size_t c = 0; c < 4; ++c) {
            const auto any = static_cast<uint8_t>(random());
            bytes[4 * p + c] = kind < 3 ? 0 : kind == 3 ? (c == 3 ? 0 : any) : kind == 4 ? (c == 3 ? 255 : any) : any;
        }
    }
    return bytes;
}

// A scaled draw's source position of destination step k, in 256ths of a texel: the step's centre
// mapped into the span, half a texel back.
int64_t llSamplePosition(int32_t k, int32_t span, int32_t steps)
{
    // With span 24 and 20 steps, step 0 gives 6144 / 40 = 153, less 128 = 25, a tenth of a texel
    // past the first texel's centre. With span 7 and 50 steps it gives 17 - 128 = -111, before the
    // first centre. The division comes before the subtraction and has no negative operand, so it
    // rounds down. When span equals steps the result is exactly 256 * k, on a texel.
    return ((2 * static_cast<int64_t>(k) + 1) * span * 256) / (2 * static_cast<int64_t>(steps)) - 128;
}

// The filtered texel of a scaled draw at destination (x, y): the four texels around the sample
// position (a position beyond the source rectangle reads its edge, one outside the image reads
// nothing), weighted by their distance and by their alpha.
std::vector<uint8_t> FilteredTexel(const std::vector<uint8_t>& src, int32_t sw, int32_t sh, const CREGION& f,
                                   const CREGION& t, int32_t x, int32_t y)
{
    const int64_t px = llSamplePosition(x - t.x, f.width, t.width);
    const int64_t py = llSamplePosition(y - t.y, f.height, t.height);
    // Rounds down for negative positions too, where plain division would round towards zero. For
    // px = -111 this gives -(366 / 256) = -1 and then fx = 145. With an index of 0 the fraction
    // would be -111 and the weights below would turn negative.
    const int64_t ix = px >= 0 ? px / 256 : -((255 - px) / 256);
    const int64_t iy = py >= 0 ? py / 256 : -((255 - py) / 256);
    const int64_t fx = px - 256 * ix;
    const int64_t fy = py - 256 * iy;
    uint64_t coverage = 0;
    uint64_t colour[3] = {0, 0, 0};
    for (int64_t j = 0; j < 2; ++j) {
        for (int64_t i = 0; i < 2; ++i) {
            // The clamp is to the source rectangle, not to the image: index -1 becomes 0, so both
            // columns read the rectangle's first one and texels beside the glyph in the source do
            // not leak in.
            const int64_t sx = f.x + std::clamp<int64_t>(ix + i, 0, f.width - 1);
            const int64_t sy = f.y + std::clamp<int64_t>(iy + j, 0, f.height - 1);
            // A skipped texel still keeps its share of the total weight, so the filtered alpha
            // drops towards the image's border instead of being scaled up again.
            if (sx < 0 || sx >= sw || sy < 0 || sy >= sh) {
                continue;
            }
            const uint8_t* texel = &src[(static_cast<size_t>(sy) * sw + static_cast<size_t>(sx)) * 4];
            // The four distance weights add up to 65536, so coverage is at most 65536 * 255.
            // Multiplying by the alpha here keeps the colour of a transparent texel out of the
            // average.
            const uint64_t w = static_cast<uint64_t>((i == 0 ? 256 - fx : fx) * (j == 0 ? 256 - fy : fy)) * texel[3];
            coverage += w;
            for (int c = 0; c < 3; ++c) {
                colour[c] += w * texel[c];
            }
        }
    }
    std::vector<uint8_t> out(4, 0);
    // Rounds to the nearest alpha. Below a coverage of 32768 the alpha is 0 and the colour stays 0
    // as well; above it the division by coverage cannot be by zero.
    const uint64_t alpha = (coverage + 32768) / 65536;
    if (alpha != 0) {
        for (int c = 0; c < 3; ++c) {
            // Dividing by coverage rather than by 65536 gives the colour back undimmed. An opaque
            // texel of value 200 and a transparent one of value 10, half the weight each, give
            // coverage 8355840, alpha 128 and colour 200, not 105.
            out[c] = static_cast<uint8_t>((colour[c] + coverage / 2) / coverage);
        }
        out[3] = static_cast<uint8_t>(alpha);
    }
    return out;
}

// The model: every destination pixel in turn, its source texel the one at the same place in an
// unscaled draw, the filtered one in a scaled draw.
std::vector<uint8_t> Model(std::vector<uint8_t> dst, int32_t dw, int32_t dh, const std::vector<uint8_t>& src,
                           int32_t sw, int32_t sh, const CQuorSurface::SDrawParameter& p)
{
    // The packed colour, the draw alpha and the draw type become vertex bytes through
    // SurfaceVertexColour itself. The model starts from those bytes and does not work out that
    // conversion on its own.
    const ovra::S_RGBA8 vc = SurfaceVertexColour(p.dwColour, p.byAlpha, p.eDrawType);
    const uint32_t v[4] = {vc.r, vc.g, vc.b, vc.a};
    const CREGION& f = p.rcSource;
    const CREGION& t = p.rcDestination;
    // One differing side is enough to filter the whole draw. Along the side that does not differ,
    // the sample positions fall exactly on texels, so filtering changes nothing in that direction.
    const bool scaled = f.width != t.width || f.height != t.height;
    // Rounds to the nearest value and is exact at both ends: a = 255 gives s and a = 0 gives d.
    // For s = 200, d = 100, a = 128 it gives 38427 / 255 = 150.
    const auto over = [](uint32_t s, uint32_t d, uint32_t a) { return (s * a + d * (255 - a) + 127) / 255; };
    // The bounds clip to the target, so a step counted from the destination rectangle is never
    // negative. A rectangle wholly outside makes the loops run zero times.
    for (int32_t y = std::max(t.y, 0); y < std::min(t.y + t.height, dh); ++y) {
        const int32_t sy = f.y + (y - t.y);
        for (int32_t x = std::max(t.x, 0); x < std::min(t.x + t.width, dw); ++x) {
            const int32_t sx = f.x + (x - t.x);
            // An unscaled draw leaves the pixel alone where it has no source texel. This matters
            // for the types that overwrite, which would otherwise write zeros there.
            if (!scaled && (sx < 0 || sx >= sw || sy < 0 || sy >= sh)) {
                continue;
            }
            const std::vector<uint8_t> filtered = scaled ? FilteredTexel(src, sw, sh, f, t, x, y) : std::vector<uint8_t>();
            const uint8_t* s = scaled ? filtered.data() : &src[(static_cast<size_t>(sy) * sw + sx) * 4];
            uint8_t* d = &dst[(static_cast<size_t>(y) * dw + x) * 4];
            uint32_t m[4];
            for (int c = 0; c < 4; ++c) {
                // A vertex byte of 128 leaves the texel as it is. At 160, a texel of 200 becomes
                // 250, while one of 220 would become 275 and is held at 255.
                m[c] = std::min(s[c] * v[c] / 128u, 255u);
            }
            // A second loop, because the blends of the colour channels need m[3], the modulated
            // alpha, which the first loop works out last.
            for (int c = 0; c < 4; ++c) {
                uint32_t out = m[c];
                switch (p.eDrawType) {
                case 1:
                    out = std::max<uint32_t>(m[c], d[c]);
                    break;
                case 2:
                case 16:
                    // The alpha channel is blended like a colour here. Alpha 128 over a cleared
                    // pixel leaves (128 * 128 + 127) / 255 = 64.
                    out = over(m[c], d[c], m[3]);
                    break;
                case 3:
                    // Colours blend as in type 2, but alpha takes the larger value: 128 over a
                    // cleared pixel stays 128, while a colour of 200 under that alpha becomes 100.
                    out = c == 3 ? std::max<uint32_t>(m[3], d[3]) : over(m[c], d[c], m[3]);
                    break;
                // Other types, 0 and 5 in the tests, write the modulated texel as it is, so a
                // transparent texel replaces what was in the target.
                default:
                    break;
                }
                d[c] = static_cast<uint8_t>(out);
            }
        }
    }
    return dst;
}

// The byte vectors hold both images as they were before any draw and do not follow later changes
// to the surfaces. Expected results must therefore start from TargetBytes, not from a target
// already drawn to.
struct SImages {
    CQuorSurface Source;
    CQuorSurface Target;
    std::vector<uint8_t> SourceBytes;
    std::vector<uint8_t> TargetBytes;
};

// The target takes seed + 1 so that its pattern differs from the source's. EXPECT is used because
// the fatal ASSERT macros return without a value and cannot stand in a function that returns one.
std::unique_ptr<SImages> MakeImages(int32_t sw, int32_t sh, int32_t tw, int32_t th, uint32_t seed, bool clearTarget)
{
    auto images = std::make_unique<SImages>();
    EXPECT_TRUE(images->Source.bCreateEmptyImage(sw, sh, nullptr, kRGBA8, 1));
    EXPECT_TRUE(images->Target.bCreateEmptyImage(tw, th, nullptr, kRGBA8, 1));
    images->SourceBytes = Glyphish(sw, sh, seed);
    images->TargetBytes = clearTarget ? std::vector<uint8_t>(static_cast<size_t>(tw) * th * 4, 0)
                                      : Glyphish(tw, th, seed + 1);
    Fill(images->Source, images->SourceBytes);
    Fill(images->Target, images->TargetBytes);
    return images;
}

// The parameter refers to the source by plain pointer, so the surface must outlive it. The type is
// a plain number here to let the tables below list it as such.
CQuorSurface::SDrawParameter Draw(CQuorSurface* source, const CREGION& from, const CREGION& to, int32_t type,
                                  uint32_t colour, uint8_t alpha)
{
    CQuorSurface::SDrawParameter p;
    p.pSource = source;
    p.rcSource = from;
    p.rcDestination = to;
    p.eDrawType = static_cast<DRAW_TYPE>(type);
    p.dwColour = colour;
    p.byAlpha = alpha;
    return p;
}

TEST(GlyphComposite, EveryPathWritesWhatTheTexelModelWrites)
{
    struct SGeometry {
        const char* pcName;
        CREGION rcFrom;
        CREGION rcTo;
    };
    // Sources are 48 by 30 and targets 60 by 40. A destination starting at column 30 and 38 wide
    // would end at 68, so 8 columns are cut; a source rectangle 40 wide starting at column 30 has
    // only 18 columns of texels.
    const SGeometry geometries[] = {
        {"unscaled, long runs", {3, 2, 40, 20}, {5, 4, 40, 20}},
        {"unscaled, cut at every edge", {0, 0, 48, 30}, {-7, -3, 48, 30}},
        {"unscaled, past the right and bottom", {10, 5, 38, 25}, {30, 20, 38, 25}},
        {"unscaled, source rectangle leaving the source", {30, 20, 40, 20}, {0, 0, 40, 20}},
        {"scaled down as glyphs are", {12, 0, 24, 24}, {2, 3, 20, 20}},
        {"scaled up", {1, 1, 7, 5}, {0, 0, 50, 33}},
        {"scaled, cut at the left and top", {0, 0, 36, 24}, {-5, -6, 30, 20}},
    };
    struct SLook {
        int32_t nType;
        uint32_t uiColour;
        uint8_t byAlpha;
    };
    const SLook looks[] = {
        {0, 0x40404040u, 255}, {1, 0x40404040u, 255}, {1, 0x20304010u, 200}, {2, 0x3F102030u, 180},
        {3, 0x40404040u, 255}, {3, 0x3B3A2010u, 90},   {16, 0x11223344u, 255}, {5, 0x40404040u, 128},
        // Vertex bytes above 128, where a modulated texel passes 255 and is held there.
        {2, 0x50FF2040u, 220}, {3, 0x7F604080u, 255},
    };
    uint32_t seed = 1;
    for (const SGeometry& g : geometries) {
        for (const SLook& l : looks) {
            for (const bool clear : {false, true}) {
                SCOPED_TRACE(testing::Message() << g.pcName << ", type " << l.nType << ", colour " << std::hex
                                                << l.uiColour << (clear ? ", onto cleared pixels" : ""));
                // Each of the 140 combinations gets images of its own, so no draw sees what an
                // earlier one left behind.
                auto images = MakeImages(48, 30, 60, 40, ++seed, clear);
                const auto param = Draw(&images->Source, g.rcFrom, g.rcTo, l.nType, l.uiColour, l.byAlpha);
                const auto expected = Model(images->TargetBytes, 60, 40, images->SourceBytes, 48, 30, param);
                // The third argument is true only where the target really holds zeros; each call
                // in these tests keeps to that. The expected pixels do not depend on it, so
                // passing it must not change the result.
                bCompositeGlyphDraw(&images->Target, param, clear && l.nType == 3);
                EXPECT_EQ(Pixels(images->Target), expected);
            }
        }
    }
}

// Texels kept from one scaled draw serve a second draw of the same rectangles (in another colour);
// different rectangles gather afresh.
TEST(GlyphComposite, KeptTexelsServeTheSameRectanglesOnly)
{
    auto images = MakeImages(48, 30, 60, 40, 77, true);
    CQuorSurface second;
    ASSERT_TRUE(second.bCreateEmptyImage(60, 40, nullptr, kRGBA8, 1));
    Fill(second, std::vector<uint8_t>(60 * 40 * 4, 0));
    auto kept = std::make_unique<SGlyphGather>();
    const auto first = Draw(&images->Source, {12, 0, 24, 24}, {0, 0, 20, 20}, 3, 0x3F3F3F3Fu, 255);
    bCompositeGlyphDraw(&images->Target, first, true, kept.get());
    EXPECT_TRUE(kept->bValid);
    struct SCase {
        const char* pcName;
        CREGION rcFrom;
        CREGION rcTo;
    };
    // The matching rectangles come first, while the gather still holds what the first draw left in
    // it. The last case differs only in its destination, which has to count as a difference too.
    const SCase cases[] = {{"the same rectangles", {12, 0, 24, 24}, {0, 0, 20, 20}},
                           {"another source rectangle", {0, 0, 24, 24}, {0, 0, 20, 20}},
                           {"another place", {12, 0, 24, 24}, {3, 1, 20, 20}}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcName);
        // The draw below is told that its target is cleared and the model starts from zeros, so
        // the previous case must be wiped out.
        Fill(second, std::vector<uint8_t>(60 * 40 * 4, 0));
        // The colour differs from the first draw's 0x3F3F3F3F. Kept texels that already had a
        // colour worked into them would miss the model here.
        const auto again = Draw(&images->Source, c.rcFrom, c.rcTo, 3, 0x10203030u, 255);
        const auto expected =
            Model(std::vector<uint8_t>(60 * 40 * 4, 0), 60, 40, images->SourceBytes, 48, 30, again);
        bCompositeGlyphDraw(&second, again, true, kept.get());
        EXPECT_EQ(Pixels(second), expected);
    }
}

// Two draws taken in one pass give what the first and then the second give: an outline's ring under
// its glyph, draws apart, overlapping in odd-length pieces, cut at the target's and the sources'
// edges; and draws that cannot be taken together (another colour, type or scale) one after the other.
TEST(GlyphComposite, TwoDrawsInOnePassAreTheDrawsOneAfterTheOther)
{
    struct SCase {
        const char* pcName;
        CREGION rcFirstFrom;
        CREGION rcFirstTo;
        CREGION rcSecondFrom;
        CREGION rcSecondTo;
        int32_t nSecondType;
        uint32_t uiSecondColour;
        uint8_t bySecondAlpha;
    };
    const uint32_t kNeutral = 0x40404040u;
    // In the ring case the first draw covers 22 by 22 from (9, 7) and the second 20 by 20 from
    // (10, 8), which leaves one pixel on each side. Where the sources' rectangles leave them, the
    // second starts at column 40 of an image 40 wide, so the result must be the first draw alone.
    const SCase cases[] = {
        {"a ring under its glyph", {0, 0, 22, 22}, {9, 7, 22, 22}, {0, 0, 20, 20}, {10, 8, 20, 20}, 3, kNeutral, 255},
        {"within the first, a column on either side, odd across", {0, 0, 19, 13}, {5, 4, 19, 13}, {1, 1, 17, 11},
         {6, 5, 17, 11}, 3, kNeutral, 255},
        {"within the first, odd pieces around it", {0, 0, 31, 19}, {4, 3, 31, 19}, {2, 1, 17, 11}, {9, 7, 17, 11}, 3,
         kNeutral, 255},
        {"apart", {0, 0, 10, 10}, {0, 0, 10, 10}, {3, 3, 12, 9}, {30, 20, 12, 9}, 3, kNeutral, 255},
        {"overlapping by odd pieces", {1, 2, 17, 13}, {3, 5, 17, 13}, {5, 0, 15, 11}, {8, 9, 15, 11}, 3, kNeutral,
         255},
        {"one row each, the same row", {0, 4, 31, 1}, {2, 6, 31, 1}, {7, 2, 9, 1}, {11, 6, 9, 1}, 3, kNeutral, 255},
        {"cut at the left and top", {0, 0, 22, 22}, {-3, -2, 22, 22}, {0, 0, 20, 20}, {-2, -1, 20, 20}, 3, kNeutral,
         255},
        {"cut at the right and bottom", {0, 0, 22, 22}, {45, 30, 22, 22}, {0, 0, 20, 20}, {46, 31, 20, 20}, 3,
         kNeutral, 255},
        {"sources' rectangles leaving them", {30, 20, 30, 15}, {2, 2, 30, 15}, {40, 25, 20, 20}, {5, 4, 20, 20}, 3,
         kNeutral, 255},
        {"the second in another colour", {0, 0, 22, 22}, {9, 7, 22, 22}, {0, 0, 20, 20}, {10, 8, 20, 20}, 3,
         0x3B3A2010u, 200},
        {"the second of another type", {0, 0, 22, 22}, {9, 7, 22, 22}, {0, 0, 20, 20}, {10, 8, 20, 20}, 1, kNeutral,
         255},
        {"the second scaled", {0, 0, 22, 22}, {9, 7, 22, 22}, {0, 0, 24, 24}, {10, 8, 20, 20}, 3, kNeutral, 255},
    };
    uint32_t seed = 300;
    for (const SCase& c : cases) {
        for (const bool opaqueTexels : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.pcName << (opaqueTexels ? ", opaque texels" : ""));
            auto images = MakeImages(48, 30, 60, 40, ++seed, false);
            CQuorSurface second;
            ASSERT_TRUE(second.bCreateEmptyImage(40, 28, nullptr, kRGBA8, 1));
            std::vector<uint8_t> secondBytes = Glyphish(40, 28, ++seed);
            if (opaqueTexels) {
                for (size_t p = 3; p < secondBytes.size(); p += 4) {
                    // Leaves only alphas 0 and 255 in the second source, so that each of its
                    // texels either replaces what the first draw wrote or leaves it. The first
                    // source keeps its partial alphas.
                    secondBytes[p] = secondBytes[p] != 0 ? 255 : 0;
                }
            }
            Fill(second, secondBytes);
            const auto one = Draw(&images->Source, c.rcFirstFrom, c.rcFirstTo, 3, kNeutral, 255);
            const auto two =
                Draw(&second, c.rcSecondFrom, c.rcSecondTo, c.nSecondType, c.uiSecondColour, c.bySecondAlpha);
            // The inner call's result is the target of the outer one. The nesting order is the
            // drawing order, and it matters because blending over is not commutative.
            const auto expected = Model(Model(images->TargetBytes, 60, 40, images->SourceBytes, 48, 30, one), 60, 40,
                                        secondBytes, 40, 28, two);
            // True is expected for the pairs that cannot be combined as well, so the result says
            // that both draws were done, not that one pass was enough.
            EXPECT_TRUE(bCompositeGlyphDrawPair(&images->Target, one, two));
            EXPECT_EQ(Pixels(images->Target), expected);
        }
    }
}

// Stamping one source at several offsets in one pass gives what one draw per offset gives (rings of
// offsets, near the target's edges too, and offsets spread too wide to be taken together); a draw
// that modulates or blends otherwise is refused and changes nothing.
TEST(GlyphComposite, StampsInOnePassAreTheStampsOneByOne)
{
    const std::vector<CNPOINT> innerRing = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    const std::vector<CNPOINT> outerRing = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}, {4, 1}, {0, 2},
                                            {4, 2}, {0, 3}, {4, 3}, {0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}};
    const std::vector<CNPOINT> centredRing = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    std::vector<CNPOINT> spread = innerRing;
    // On the 60 by 40 target these two land wholly outside: rows start at 3 + 45 = 48 and columns
    // at 4 + 70 = 74. They widen the spread without adding a pixel.
    spread.insert(spread.end(), {{-3, 45}, {70, 0}});
    struct SCase {
        const char* pcName;
        std::vector<CNPOINT> offsets;
        CREGION rcFrom;
        int32_t nTargetWidth;
        int32_t nTargetHeight;
    };
    const SCase cases[] = {{"a ring", innerRing, CREGION(4, 3, 30, 20), 60, 40},
                           {"a wider ring", outerRing, CREGION(5, 2, 21, 17), 60, 40},
                           {"a ring over the top and left edges", centredRing, CREGION(0, 0, 20, 15), 60, 40},
                           {"a ring over the bottom and right edges", centredRing, CREGION(19, 10, 23, 19), 40, 25},
                           {"a narrow ring", innerRing, CREGION(6, 4, 2, 5), 60, 40},
                           {"offsets spread wide", spread, CREGION(4, 3, 30, 20), 60, 40}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcName);
        // Both sets use seed 5 and the same sizes, so they start out identical and differ
        // afterwards only in how the stamps were made.
        auto images = MakeImages(48, 30, c.nTargetWidth, c.nTargetHeight, 5, false);
        auto oneByOne = MakeImages(48, 30, c.nTargetWidth, c.nTargetHeight, 5, false);
        const CREGION& from = c.rcFrom;
        for (const CNPOINT& o : c.offsets) {
            // Offsets count from the draw's destination, which equals the source rectangle here.
            // Type 1 keeps the larger value of each channel, so neither the order of the offsets
            // nor their overlap affects the result.
            const CREGION to(from.x + o.x, from.y + o.y, from.width, from.height);
            bCompositeGlyphDraw(&oneByOne->Target, Draw(&oneByOne->Source, from, to, 1, 0x40404040u, 255));
        }
        ASSERT_TRUE(bStampMax(&images->Target, Draw(&images->Source, from, from, 1, 0x40404040u, 255),
                              c.offsets.data(), c.offsets.size()));
        EXPECT_EQ(Pixels(images->Target), Pixels(oneByOne->Target));
    }

    auto images = MakeImages(48, 30, 60, 40, 5, false);
    const CREGION from(4, 3, 30, 20);
    const CNPOINT* offsets = innerRing.data();
    const std::vector<uint8_t> before = Pixels(images->Target);
    EXPECT_FALSE(bStampMax(&images->Target, Draw(&images->Source, from, from, 1, 0x20404040u, 255), offsets, 2));
    EXPECT_FALSE(bStampMax(&images->Target, Draw(&images->Source, from, from, 3, 0x40404040u, 255), offsets, 2));
    // A source that is also the target is refused: stamps written early would be read again by
    // later ones.
    EXPECT_FALSE(bStampMax(&images->Target, Draw(&images->Target, from, from, 1, 0x40404040u, 255), offsets, 2));
    // This rectangle runs to column 50 of a source 48 wide, and its size differs from the
    // destination's.
    EXPECT_FALSE(bStampMax(&images->Target, Draw(&images->Source, {40, 0, 10, 10}, from, 1, 0x40404040u, 255),
                           offsets, 2));
    // Refusal has to come before the first write, so the target is compared as a whole after all
    // four calls.
    EXPECT_EQ(Pixels(images->Target), before);
}

// The ring worked out from a glyph's gathered alphas is the ring stamped from the layer its draw
// writes: texels of one colour at every alpha, drawn scaled in colours that modulate, clamp or leave
// alone and at several draw alphas, into layers that cut the draw; texels of two colours, or a
// draw that gathered other texels, are refused.
TEST(GlyphComposite, ARingFromGatheredAlphasIsTheRingStampedFromTheLayer)
{
    const std::vector<CNPOINT> innerRing = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    struct SCase {
        const char* pcName;
        uint32_t uiTexelColour;  // R, G, B of every texel
        uint32_t uiDrawColour;
        uint8_t byAlpha;
        CREGION rcFrom;
        CREGION rcTo;
        int32_t nLayer;  // the layers' side
    };
    // The ring's offsets reach 2, so a glyph 40 wide needs 42 columns. A layer of 72 has room, one
    // of 41 loses the ring's last column, and one of 30 already cuts the glyph.
    const SCase cases[] = {
        {"an edge colour", 0xFFFFFF, 0x0E0E0E3Fu, 255, {4, 2, 24, 24}, {0, 0, 20, 20}, 72},
        {"a double-width glyph", 0xFFFFFF, 0x3B2A193Fu, 255, {0, 0, 48, 24}, {0, 0, 40, 20}, 72},
        {"the neutral colour at half alpha", 0xFFFFFF, 0x40404040u, 128, {4, 2, 24, 24}, {0, 0, 20, 20}, 72},
        {"a clamping colour, texels not white", 0x20A0C0, 0x7F10FF20u, 200, {3, 1, 24, 24}, {0, 0, 20, 20}, 72},
        {"the layer cutting the draw", 0xFFFFFF, 0x3030303Fu, 255, {0, 0, 48, 24}, {0, 0, 40, 20}, 30},
        {"the layer cutting the ring", 0xFFFFFF, 0x3030303Fu, 255, {0, 0, 48, 24}, {0, 0, 40, 20}, 41},
    };
    uint32_t seed = 900;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcName);
        CQuorSurface source;
        ASSERT_TRUE(source.bCreateEmptyImage(48, 30, nullptr, kRGBA8, 1));
        std::vector<uint8_t> bytes = Glyphish(48, 30, ++seed);
        // Overwrites the colour of every texel, the transparent ones included, and keeps the
        // random alphas. For 0x20A0C0 the bytes become R 0x20, G 0xA0 and B 0xC0.
        for (size_t p = 0; p < bytes.size(); p += 4) {
            bytes[p] = static_cast<uint8_t>(c.uiTexelColour >> 16);
            bytes[p + 1] = static_cast<uint8_t>(c.uiTexelColour >> 8);
            bytes[p + 2] = static_cast<uint8_t>(c.uiTexelColour);
        }
        Fill(source, bytes);
        const int32_t side = c.nLayer;
        const std::vector<uint8_t> zeros(static_cast<size_t>(side) * side * 4, 0);
        CQuorSurface glyph;
        CQuorSurface stamp;
        CQuorSurface stamped;
        CQuorSurface worked;
        for (CQuorSurface* layer : {&glyph, &stamp, &stamped, &worked}) {
            ASSERT_TRUE(layer->bCreateEmptyImage(side, side, nullptr, kRGBA8, 1));
            Fill(*layer, zeros);
        }
        // The glyph layer's draw gathers the texels the stamp's draw takes again.
        auto gather = std::make_unique<SGlyphGather>();
        ASSERT_TRUE(bCompositeGlyphDraw(&glyph, Draw(&source, c.rcFrom, c.rcTo, 3, 0x3F3F3F3Fu, 255), true,
                                        gather.get()));
        const auto draw = Draw(&source, c.rcFrom, c.rcTo, 3, c.uiDrawColour, c.byAlpha);
        bCompositeGlyphDraw(&stamp, draw, true, gather.get());
        // Limits the source rectangle to what fits in the layer, since bStampMax refuses one that
        // leaves its source.
        const CREGION content(0, 0, std::min(c.rcTo.width, side), std::min(c.rcTo.height, side));
        ASSERT_TRUE(bStampMax(&stamped, Draw(&stamp, content, content, 1, 0x40404040u, 255), innerRing.data(),
                              innerRing.size()));
        auto alphas = std::make_unique<SGlyphAlphas>();
        // Works from the texels in the gather, so the draw that filled it must come first and have
        // the same rectangles. The layer gets its ring only from StampRingOfAlphas below; the
        // glyph itself is not drawn to it.
        ASSERT_TRUE(bGatherGlyphAlphas(&worked, draw, side, side, *gather, innerRing.data(), innerRing.size(),
                                       alphas.get()));
        StampRingOfAlphas(&worked, *alphas);
        EXPECT_EQ(Pixels(worked), Pixels(stamped));
    }

    CQuorSurface source;
    ASSERT_TRUE(source.bCreateEmptyImage(48, 30, nullptr, kRGBA8, 1));
    std::vector<uint8_t> bytes = Glyphish(48, 30, 5);
    for (size_t p = 0; p < bytes.size(); p += 4) {
        std::memset(&bytes[p], 0xFF, 3);
    }
    // Row 12, column 10 lies inside the 24 by 24 rectangle drawn below. Its alpha must not be 0,
    // or the weighting by alpha would drop its colour and the gathered texels would all be white.
    bytes[4 * (48 * 12 + 10) + 1] = 0x7F;  // one texel of another colour, showing
    bytes[4 * (48 * 12 + 10) + 3] = 0x80;
    Fill(source, bytes);
    CQuorSurface layer;
    ASSERT_TRUE(layer.bCreateEmptyImage(72, 72, nullptr, kRGBA8, 1));
    Fill(layer, std::vector<uint8_t>(72 * 72 * 4, 0));
    auto gather = std::make_unique<SGlyphGather>();
    const auto draw = Draw(&source, {0, 0, 24, 24}, {0, 0, 20, 20}, 3, 0x3F3F3F3Fu, 255);
    ASSERT_TRUE(bCompositeGlyphDraw(&layer, draw, true, gather.get()));
    auto alphas = std::make_unique<SGlyphAlphas>();
    EXPECT_FALSE(bGatherGlyphAlphas(&layer, draw, 72, 72, *gather, innerRing.data(), innerRing.size(), alphas.get()));
    // Same size and destination as the gathered draw, but the source starts at column 24, so the
    // gather does not belong to it.
    const auto elsewhere = Draw(&source, {24, 0, 24, 24}, {0, 0, 20, 20}, 3, 0x3F3F3F3Fu, 255);
    EXPECT_FALSE(
        bGatherGlyphAlphas(&layer, elsewhere, 72, 72, *gather, innerRing.data(), innerRing.size(), alphas.get()));
    const std::vector<CNPOINT> centred = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    EXPECT_FALSE(bGatherGlyphAlphas(&layer, draw, 72, 72, *gather, centred.data(), centred.size(), alphas.get()));
}

}  // namespace glyph_composite_test
