// Surface creation limits and the draws that work on a surface's own pixels: fills stored and
// blended with clipping, refusals for block-compressed images, the tile walk, lines and triangles,
// the update flag, and pixel blocks loaded into an image a pitch wide.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ui/framework/quor_surface.h"
#include "ui/framework/surface_draw_journal.h"

namespace quor_surface_draw_test {

constexpr auto kRGBA8 = ovra::OVRA_PIXEL_FORMAT_R8G8B8A8;
constexpr auto kBC1 = ovra::OVRA_PIXEL_FORMAT_BC1;

// Lets the case tables give draw types as plain numbers, including ones that a fill does not
// handle.
DRAW_TYPE Type(int32_t t) { return static_cast<DRAW_TYPE>(t); }

// A stored pixel from bytes R, G, B, A.
uint32_t Stored(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    // A stored pixel and a colour argument order their channels differently. On a little-endian
    // machine Stored(255, 0, 0, 128) is 0x800000FF, while the same colour is passed to a fill as
    // 0x80FF0000.
    const uint8_t bytes[4] = {r, g, b, a};
    uint32_t v = 0;
    std::memcpy(&v, bytes, 4);
    return v;
}

TEST(QuorSurfaceCreate, BothSidesMustBePositiveAndTheZAlphaImageIsOptional)
{
    struct SCase {
        int32_t nWidth, nHeight;
        bool bMade;
    };
    // The longest side allowed is 8192, so 8193 is refused even with a height of 1. Zero and
    // negative sides are refused whichever side they are on.
    const SCase cases[] = {{0, 4, false}, {4, 0, false}, {0, 0, false}, {-2, 4, false}, {4, -2, false},
                           {1, 1, true},  {5, 3, true},  {8192, 1, true}, {8193, 1, false}};
    for (const SCase& c : cases) {
        CQuorSurface surface;
        EXPECT_EQ(surface.bCreateImage(c.nWidth, c.nHeight, 1, nullptr, kRGBA8, 1), c.bMade)
            << c.nWidth << " x " << c.nHeight;
        // A refused creation leaves neither image behind, and a successful one makes both.
        EXPECT_EQ(surface.isImage(), c.bMade);
        EXPECT_EQ(surface.hasZAlpha(), c.bMade);
    }
    CQuorSurface plain;
    ASSERT_TRUE(plain.bCreateEmptyImage(3, 2, nullptr, kRGBA8, 1));
    EXPECT_FALSE(plain.hasZAlpha());
}

TEST(QuorSurfaceCreate, CpuAccessExcludesBlockAndLayoutlessFormats)
{
    // The formats are checked by number, so renumbering the enumeration breaks this list. Every
    // number below 128 that is not excluded here must be reported as accessible.
    for (int32_t f = 0; f < 128; ++f) {
        const bool excluded = f == 6 || f == 7 || f == 8 || f == 16 || f == 17 || f == 18 || f == 71 || f == 72 ||
                              (f >= 80 && f <= 83) || (f >= 86 && f <= 102);
        EXPECT_EQ(CQuorSurface::isCpuAccessFormat(static_cast<ovra::OVRA_PIXEL_FORMAT>(f)), !excluded) << f;
    }
}

// Gives each test a fresh 6 x 4 picture in which every pixel has the same known value, so a pixel
// that a draw touched by mistake stands out.
class QuorSurfaceFill : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test draws on a surface
        // that was not made.
        ASSERT_TRUE(m_Surface.bCreateEmptyImage(6, 4, nullptr, kRGBA8, 1));
        Fill(Stored(10, 20, 30, 40));
    }

    void Fill(uint32_t stored)
    {
        for (int32_t y = 0; y < 4; ++y) {
            for (int32_t x = 0; x < 6; ++x) {
                Set(x, y, stored);
            }
        }
    }
    void Set(int32_t x, int32_t y, uint32_t stored)
    {
        uint32_t* pixels = nullptr;
        // The lock returns the pitch in bytes, hence the division by 4. Rows may be longer in
        // memory than 6 pixels, so the index must use the pitch and not the width. The lock is
        // released after each pixel, and none is held when a test draws.
        const uint32_t pitch = m_Surface.pdwGetPixelDataAndLock(&pixels) / 4;
        pixels[y * pitch + x] = stored;
        m_Surface.UnlockPixelData();
    }

    CQuorSurface m_Surface;
};

TEST_F(QuorSurfaceFill, TypeZeroStoresTypeTwoBlendsByTheColoursAlphaOthersChangeNothing)
{
    const uint32_t before = Stored(10, 20, 30, 40);
    struct SCase {
        uint32_t uiColour;
        int32_t nType;
        uint32_t uiInside;
    };
    // Alpha is blended by the same formula as the colour channels: (128 * 129 + 40 * 128) >> 8 =
    // 84. Types 4 and 17 stand for the draw types that a fill ignores.
    const SCase cases[] = {
        {0x80FF0000u, 0, Stored(255, 0, 0, 128)},
        // (c * (a + 1) + p * (256 - a)) >> 8 at a = 128: R (255*129 + 10*128) >> 8 = 133.
        {0x80FF0000u, 2, Stored(133, 10, 15, 84)},
        {0xFF0000FFu, 2, Stored(0, 0, 255, 255)},  // alpha 255 gives the colour itself
        {0x00FFFFFFu, 2, before},                  // alpha 0 leaves the pixel
        {0x80FF0000u, 4, before},
        {0x80FF0000u, 17, before},
    };
    for (const SCase& c : cases) {
        // Both the picture and the flag are set again for each case, because the fill before it
        // may have changed the pixels and has cleared the flag.
        Fill(before);
        m_Surface.SetFlag(CQuorSurface::kFlagUpdate);
        // The region spans columns -2 to 1 and rows 1 to 10, which leaves columns 0 and 1 of rows
        // 1 to 3 inside the picture.
        m_Surface.DrawFill(CREGION(-2, 1, 4, 10), c.uiColour, Type(c.nType), 0);
        EXPECT_EQ(m_Surface.dwGetPixel(0, 1), c.uiInside) << std::hex << c.uiColour << " type " << c.nType;
        EXPECT_EQ(m_Surface.dwGetPixel(1, 3), c.uiInside);
        // Clipped at the left and bottom edges; the rest is untouched.
        EXPECT_EQ(m_Surface.dwGetPixel(2, 1), before);
        EXPECT_EQ(m_Surface.dwGetPixel(0, 0), before);
        // This holds for types 4 and 17 as well: a fill that changes no pixel still clears the
        // flag.
        EXPECT_EQ(m_Surface.wGetFlag() & CQuorSurface::kFlagUpdate, 0) << "a fill clears the update flag";
    }
    // A region inside the picture: its own columns of its own row, and no other pixel.
    Fill(before);
    m_Surface.DrawFill(CREGION(3, 2, 2, 1), 0x80FF0000u, Type(2), 0);
    for (int32_t x = 1; x < 6; ++x) {
        EXPECT_EQ(m_Surface.dwGetPixel(x, 2), x == 3 || x == 4 ? Stored(133, 10, 15, 84) : before) << x;
        EXPECT_EQ(m_Surface.dwGetPixel(x, 1), before) << x;
        EXPECT_EQ(m_Surface.dwGetPixel(x, 3), before) << x;
    }
}

// The strength acts as the alpha of a black or white fill over the whole picture, so these results
// follow the blend formula of type 2.
TEST_F(QuorSurfaceFill, DarkeningAndBrighteningBlendOnlyTheLowByteOfTheStrength)
{
    // Black at alpha 128 halves the colour; the fill's own alpha byte (128) blends into A.
    m_Surface.ChangeBlack(128);
    // Red is (0 * 129 + 10 * 128) >> 8 = 5, and green and blue are halved the same way. Alpha
    // rises from 40 to 84 because the fill's own alpha is 128 and not 0.
    EXPECT_EQ(m_Surface.dwGetPixel(5, 3), Stored(5, 10, 15, 84));
    Fill(Stored(10, 20, 30, 40));
    m_Surface.ChangeBlack(256);  // alpha 0: nothing changes
    EXPECT_EQ(m_Surface.dwGetPixel(5, 3), Stored(10, 20, 30, 40));
    Fill(Stored(10, 20, 30, 40));
    m_Surface.ChangeWhite(255);
    // At alpha 255 each channel is (255 * 256 + p) >> 8, which is 255 for any p.
    EXPECT_EQ(m_Surface.dwGetPixel(0, 0), Stored(255, 255, 255, 255));
    m_Surface.DrawFillClear(0);
    // Clearing stores the colour without blending. A blend with colour 0 has alpha 0 and would
    // have left the white pixels as they were.
    EXPECT_EQ(m_Surface.dwGetPixel(3, 2), 0u);
}

// The blend of a fill, four pixels at a time and one at a time, against the formula per channel over
// many colours, alphas, pixels and row lengths (rows of 1 to 13 pixels start at every column).
TEST(QuorSurfaceFillBlend, EveryPixelOfARowIsTheFormulaOfItsChannels)
{
    // The width is the largest start column, 3, plus the longest row, 13, so no fill in this test
    // is clipped.
    constexpr int32_t kWidth = 16;
    constexpr int32_t kHeight = 3;
    CQuorSurface surface;
    ASSERT_TRUE(surface.bCreateEmptyImage(kWidth, kHeight, nullptr, kRGBA8, 1));
    // A fixed seed gives the same rounds on every run, so a failure can be repeated from the round
    // number in its message.
    uint32_t seed = 12345;
    const auto next = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return seed;
    };
    // A plain per-channel reference for the fill. The sum is at most 255 * (a + 1) + 255 * (256 -
    // a) = 255 * 257 = 65535, so after the shift a channel never exceeds 255 and cannot spill into
    // its neighbour.
    const auto expected = [](uint32_t pixel, uint32_t colour) {
        // The colour 0xAARRGGBB as the pixel stores it: bytes R, G, B, A.
        const uint32_t c[4] = {(colour >> 16) & 0xFFu, (colour >> 8) & 0xFFu, colour & 0xFFu, colour >> 24};
        const uint32_t a = colour >> 24;
        uint32_t out = 0;
        for (int32_t k = 0; k < 4; ++k) {
            const uint32_t p = (pixel >> (8 * k)) & 0xFFu;
            out |= ((c[k] * (a + 1) + p * (256 - a)) >> 8) << (8 * k);
        }
        return out;
    };
    for (int32_t round = 0; round < 400; ++round) {
        // The copy is packed at kWidth pixels a row while the surface is indexed by its pitch, so
        // the two need separate index sums.
        std::vector<uint32_t> before(static_cast<size_t>(kWidth) * kHeight);
        uint32_t* pixels = nullptr;
        const uint32_t pitch = surface.pdwGetPixelDataAndLock(&pixels) / 4;
        for (int32_t y = 0; y < kHeight; ++y) {
            for (int32_t x = 0; x < kWidth; ++x) {
                // Extremes as often as anything else: 0 and 255 channels.
                uint32_t v = next();
                // One round in four uses pixels with every channel at 255, and one clears green
                // and alpha while red and blue stay random.
                if (round % 4 == 1) {
                    v |= 0xFFFFFFFFu;
                } else if (round % 4 == 2) {
                    v &= 0x00FF00FFu;
                }
                before[static_cast<size_t>(y) * kWidth + x] = pixels[y * pitch + x] = v;
            }
        }
        surface.UnlockPixelData();
        uint32_t colour = next();
        // The colour kinds repeat every 5 rounds and the pixel kinds every 4. As 4 and 5 share no
        // factor, each pairing turns up once in 20 rounds, which is 20 times in 400.
        if (round % 5 == 0) {
            colour |= 0xFF000000u;  // alpha 255
        } else if (round % 5 == 1) {
            colour = (colour & 0x00FFFFFFu) | 0x01000000u;  // alpha 1
        }
        // Start columns 0 to 3 cover each position within a group of four pixels, and lengths 1 to
        // 13 leave every possible remainder after whole groups.
        const int32_t x0 = static_cast<int32_t>(next() % 4);
        const int32_t width = 1 + static_cast<int32_t>(next() % 13);
        surface.DrawFill(CREGION(x0, 1, width, 1), colour, Type(2), 0);
        for (int32_t y = 0; y < kHeight; ++y) {
            for (int32_t x = 0; x < kWidth; ++x) {
                const uint32_t was = before[static_cast<size_t>(y) * kWidth + x];
                // Rows 0 and 2 and the columns beside the region must keep their old values, which
                // catches a group of four written past the end of a short row.
                const bool inside = y == 1 && x >= x0 && x < x0 + width;
                // A fatal check stops at the first wrong pixel, so one broken formula does not
                // report thousands of failures.
                ASSERT_EQ(surface.dwGetPixel(x, y), inside ? expected(was, colour) : was)
                    << "round " << round << " at " << x << "," << y << std::hex << " colour " << colour;
            }
        }
    }
}

TEST(QuorSurfaceDraw, BlockCompressedImagesAreNeitherDrawnIntoNorFilled)
{
    CQuorSurface block;
    ASSERT_TRUE(block.bCreateEmptyImage(8, 8, nullptr, kBC1, 0));
    CQuorSurface source;
    ASSERT_TRUE(source.bCreateEmptyImage(8, 8, nullptr, kRGBA8, 0));
    block.SetFlag(CQuorSurface::kFlagUpdate);
    // Both draws have valid regions and an ordinary source, so the format of the target is the
    // only reason left for a refusal.
    EXPECT_EQ(block.DrawFill(CREGION(0, 0, 8, 8), 0xFFFFFFFFu, Type(0), 0), 0u);
    EXPECT_EQ(block.DrawSurface(&source, CREGION(0, 0, 8, 8), CREGION(0, 0, 8, 8), 255, CQuorSurface::kNeutralColour,
                                0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(0), Type(0), 0),
              0u);
    EXPECT_NE(block.wGetFlag() & CQuorSurface::kFlagUpdate, 0) << "refused draws leave the flag";
    uint32_t* pixels = nullptr;
    // The pitch is kept in bytes here, since a row of this format is a row of 4 x 4 blocks and not
    // of pixels.
    const uint32_t pitch = block.pdwGetPixelDataAndLock(&pixels);
    ASSERT_NE(pixels, nullptr);
    // A new empty image is all zero bytes, so any byte written by the refused draws would show.
    const std::vector<uint8_t> zeros(block.uiGetImageBytes(), 0);
    EXPECT_EQ(std::memcmp(pixels, zeros.data(), zeros.size()), 0);
    EXPECT_GE(pitch, 16u) << "a row of BC1 blocks: at least 2 blocks of 8 bytes";
    block.UnlockPixelData();
}

TEST(QuorSurfaceDraw, DrawsWithoutAreaOrSourceAreRefusedAndOthersClearTheUpdateFlag)
{
    CQuorSurface target;
    CQuorSurface source;
    ASSERT_TRUE(target.bCreateEmptyImage(16, 16, nullptr, kRGBA8, 1));
    ASSERT_TRUE(source.bCreateEmptyImage(8, 8, nullptr, kRGBA8, 0));
    CQuorSurface empty;
    struct SCase {
        const char* pszWhat;
        CQuorSurface* pSource;
        CREGION from, to;
        int32_t isNoWait;
        uint32_t uiResult;
    };
    // A result of 0 does not tell a refusal from a draw that was not waited for. Callers that pass
    // isNoWait get 0 in both cases, and here only the update flag separates them.
    const SCase cases[] = {
        {"no source", nullptr, CREGION(0, 0, 8, 8), CREGION(0, 0, 8, 8), 0, 0},
        {"source without image", &empty, CREGION(0, 0, 8, 8), CREGION(0, 0, 8, 8), 0, 0},
        {"source width 0", &source, CREGION(0, 0, 0, 8), CREGION(0, 0, 8, 8), 0, 0},
        {"destination height 0", &source, CREGION(0, 0, 8, 8), CREGION(0, 0, 8, 0), 0, 0},
        {"drawn and waited for", &source, CREGION(0, 0, 8, 8), CREGION(2, 2, 8, 8), 0, CQuorSurface::kDrawDone},
        {"drawn, not waited for", &source, CREGION(0, 0, 8, 8), CREGION(2, 2, 8, 8), 1, 0},
    };
    for (const SCase& c : cases) {
        // The second flag is there to show that a draw clears the update flag alone and keeps the
        // others.
        target.SetFlag(CQuorSurface::kFlagUpdate | CQuorSurface::kFlagTextAlpha);
        CQuorSurface::SDrawParameter p;
        p.pSource = c.pSource;
        p.rcSource = c.from;
        p.rcDestination = c.to;
        p.isNoWait = c.isNoWait;
        EXPECT_EQ(target.DrawSurface(p), c.uiResult) << c.pszWhat;
        const bool drawn = c.uiResult != 0 || c.isNoWait != 0;
        EXPECT_EQ(target.wGetFlag(), drawn ? CQuorSurface::kFlagTextAlpha
                                           : CQuorSurface::kFlagUpdate | CQuorSurface::kFlagTextAlpha)
            << c.pszWhat;
    }
}

TEST(QuorSurfaceDraw, TilesCoverTheDestinationAndAZeroSourceDrawsNothing)
{
    CQuorSurface target;
    CQuorSurface source;
    ASSERT_TRUE(target.bCreateEmptyImage(32, 32, nullptr, kRGBA8, 1));
    ASSERT_TRUE(source.bCreateEmptyImage(8, 8, nullptr, kRGBA8, 0));
    // The journal is shared by all surfaces and tests, so it is emptied before the calls to be
    // counted.
    ClearDrawCalls();
    // 10 x 7 over 4 x 3 cells: columns 4, 4, 2 and rows 3, 3, 1.
    target.DrawSurfaceTile(&source, CREGION(2, 1, 4, 3), CREGION(5, 6, 10, 7));
    // The order matters, as the calls are compared by index: left to right within a row, then the
    // next row. Columns start at 5, 9 and 13 and end at 15, rows start at 6, 9 and 12 and end at
    // 13, which is exactly the destination.
    const CREGION expected[] = {CREGION(5, 6, 4, 3),  CREGION(9, 6, 4, 3),  CREGION(13, 6, 2, 3),
                                CREGION(5, 9, 4, 3),  CREGION(9, 9, 4, 3),  CREGION(13, 9, 2, 3),
                                CREGION(5, 12, 4, 1), CREGION(9, 12, 4, 1), CREGION(13, 12, 2, 1)};
    // The count must be right before the loop reads entries by index, so a mismatch ends the test
    // here.
    ASSERT_EQ(uiGetDrawCallCount(), std::size(expected));
    for (uint32_t i = 0; i < std::size(expected); ++i) {
        const CQuorSurface::SDrawParameter& p = pGetDrawCall(i)->param;
        EXPECT_EQ(p.rcDestination, expected[i]) << i;
        // Each piece comes from the source region's top-left corner, at the piece's size.
        EXPECT_EQ(p.rcSource, CREGION(2, 1, expected[i].width, expected[i].height)) << i;
        EXPECT_EQ(p.eDrawType, 0);
    }
    // A source region without width or height would never advance: nothing is drawn.
    for (const CREGION& zero : {CREGION(0, 0, 0, 4), CREGION(0, 0, 4, 0), CREGION(0, 0, -1, 4)}) {
        ClearDrawCalls();
        target.DrawSurfaceTile(&source, zero, CREGION(0, 0, 16, 16));
        EXPECT_EQ(uiGetDrawCallCount(), 0u);
    }
    ClearDrawCalls();
    target.DrawSurfaceTile(nullptr, CREGION(0, 0, 4, 4), CREGION(0, 0, 16, 16));
    EXPECT_EQ(uiGetDrawCallCount(), 0u);
}

TEST(QuorSurfaceDraw, LinesNeedTwoDistinctPointsInsideAndTrianglesKeepTheirDrawType)
{
    CQuorSurface target;
    ASSERT_TRUE(target.bCreateEmptyImage(8, 4, nullptr, kRGBA8, 1));
    struct SCase {
        CNPOINT from, to;
        bool bDrawn;
    };
    // On an 8 x 4 picture the valid points are 0 to 7 by 0 to 3. A line with one end outside is
    // dropped whole and not clipped, so (0,0) to (8,0) draws nothing. The direction does not
    // matter.
    const SCase cases[] = {{{0, 0}, {7, 3}, true},  {{0, 0}, {8, 0}, false}, {{-1, 0}, {3, 3}, false},
                           {{2, 2}, {2, 2}, false}, {{7, 0}, {0, 3}, true},  {{0, 4}, {0, 0}, false}};
    for (const SCase& c : cases) {
        // The counter runs on from case to case, so each case looks at the difference.
        const uint32_t before = target.uiGetDrawCount();
        target.DrawLine(c.from, c.to, 0xFFFFFFFFu, Type(0), 0);
        EXPECT_EQ(target.uiGetDrawCount() - before, c.bDrawn ? 1u : 0u) << c.from.x << "," << c.from.y;
    }
    // The corners (8,0) and (0,4) lie on the far edges. A line ending there is refused, but a
    // triangle accepts them.
    const SSurfaceTriangle triangle = {{{0, 0}, {8, 0}, {0, 4}}};
    target.DrawFillTriangle(triangle, 0x80FF0000u, Type(2), 1);
    EXPECT_EQ(target.GetLastDraw().eDrawType, 2);
    EXPECT_EQ(target.GetLastDraw().aCorners[1].x, 8.0f);
    CQuorSurface empty;
    EXPECT_EQ(empty.DrawFillTriangle(triangle, 0, Type(0), 0), 0u);
    EXPECT_EQ(empty.uiGetDrawCount(), 0u);
}

TEST(QuorSurfacePixels, BlocksLoadRowByRowIntoAnAreaAndNeverPastIt)
{
    // The 9s are padding between rows and appear in no expected result, so a copy that ignored the
    // source pitch would show at once.
    const uint32_t source[] = {1, 2, 3, 9, 4, 5, 6, 9};  // 3 x 2, rows 4 apart
    struct SCase {
        CNPOINT area;
        CNPOINT block;
        bool bOk;
        std::array<uint32_t, 8> expected;  // the area after the copy (rows area.x apart)
    };
    // The area's width is also its row length. With a width of 3 the rows join up, and with 4 the
    // last column keeps its 0. A refused block must leave the area all zero, with no part of it
    // copied.
    const SCase cases[] = {
        {{3, 2}, {3, 2}, true, {1, 2, 3, 4, 5, 6, 0, 0}},
        {{4, 2}, {3, 2}, true, {1, 2, 3, 0, 4, 5, 6, 0}},
        {{2, 4}, {3, 2}, false, {}},  // one pixel wider than the area
        {{4, 1}, {3, 2}, false, {}},  // taller than the area
    };
    for (const SCase& c : cases) {
        std::array<uint32_t, 8> area = {};
        EXPECT_EQ(CQuorSurface::bLoadData(area.data(), c.area, 4, source, c.block), c.bOk);
        EXPECT_EQ(area, c.expected);
    }
    std::array<uint32_t, 8> area = {};
    EXPECT_FALSE(CQuorSurface::bLoadData(nullptr, {4, 2}, 4, source, {3, 2}));
    EXPECT_FALSE(CQuorSurface::bLoadData(area.data(), {4, 2}, 4, nullptr, {3, 2}));

    // Into a surface: rows go a pitch apart, the Z/alpha image alike.
    CQuorSurface surface;
    const uint32_t z[] = {7, 7, 7, 0, 8, 8, 8, 0};
    ASSERT_TRUE(surface.bCreateImageFromPixelDataWithZAlphaBuffer({3, 2}, 4, source, z, nullptr));
    // Pixel (0, 1) is 4 and not the padding value 9, so the second row was read from index 4 of
    // the source.
    EXPECT_EQ(surface.dwGetPixel(2, 0), 3u);
    EXPECT_EQ(surface.dwGetPixel(0, 1), 4u);
    EXPECT_FALSE(surface.bLoadPixelData({4, 2}, 4, source)) << "wider than the image";
    // With the Z/alpha data missing the load fails, although the colour data alone would fit.
    EXPECT_FALSE(surface.bLoadPixelDataWithZAlphaBuffer({3, 2}, 4, source, nullptr));
    CQuorSurface plain;
    ASSERT_TRUE(plain.bCreateEmptyImage(3, 2, nullptr, kRGBA8, 0));
    EXPECT_FALSE(plain.bLoadPixelDataWithZAlphaBuffer({3, 2}, 4, source, z)) << "no Z/alpha image";
}

TEST(QuorSurfacePixels, ReleaseNeverGoesBelowZero)
{
    CQuorSurface surface;
    // The count is unsigned, so a decrement at zero would wrap round to a huge value.
    surface.Release();
    EXPECT_EQ(surface.uiGetUseCount(), 0u);
    surface.AddUse();
    surface.AddUse();
    surface.Release();
    // Two uses less one release leave 1, so the early release was not carried over as a debt.
    EXPECT_EQ(surface.uiGetUseCount(), 1u);
}

}  // namespace quor_surface_draw_test
