// Text areas drawing glyphs with the synthetic fonts: glyph pixels in the text colour, scaled cells,
// the outline, key guides drawn untinted, a line of mixed text, the scratch surfaces and the area's
// own state (font type, surface, journal record).
#include "ui/framework/text_area.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "font_builder/glyph_painter.h"
#include "font_content_fixture.h"
#include "ui/framework/surface_draw_journal.h"

namespace text_area_test {

using font_content_fixture::FontContentFixture;
using font_content_fixture::TestFullGlyphs;

constexpr uint32_t kIndexA = 33;  // half-width glyph of 'A': lit columns 0 and 5, level 1 + y % 15

struct SRgba {
    uint8_t r, g, b, a;
};

// A two-byte character of the test fonts, as the text areas take its code (lead byte low).
uint16_t wTwoByteCode()
{
    const uint16_t code = TestFullGlyphs()[3].wCode;
    return static_cast<uint16_t>((code >> 8) | (code & 0xFF) << 8);
}

SRgba Pixel(const CQuorSurface& s, int32_t x, int32_t y)
{
    const uint32_t p = s.dwGetPixel(x, y);
    return {static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p >> 16),
            static_cast<uint8_t>(p >> 24)};
}

bool bSamePixels(const CQuorSurface& a, const CQuorSurface& b)
{
    for (int32_t y = 0; y < a.nGetHeight(); ++y) {
        for (int32_t x = 0; x < a.nGetWidth(); ++x) {
            if (a.dwGetPixel(x, y) != b.dwGetPixel(x, y)) {
                ADD_FAILURE() << "first difference at " << x << "," << y;
                return false;
            }
        }
    }
    return true;
}

// Fonts loaded and made the instance, the scratch surfaces made, the draw journal empty.
class TextAreaDrawTest : public FontContentFixture {
protected:
    void SetUp() override
    {
        FontContentFixture::SetUp();
        WriteSyntheticFonts();
        ASSERT_TRUE(bInitialize(m_Fonts));
        CFontMgr::SetInstance(&m_Fonts);
        CreateTextAreaSurface(&m_SurfaceHeap);
        ClearDrawCalls();
    }
    void TearDown() override
    {
        DestroyTextAreaSurface();
        CFontMgr::SetInstance(nullptr);
        m_Fonts.Terminate();
        ClearDrawCalls();
        FontContentFixture::TearDown();
    }

    // A format-9 target of the size filled with one colour (0xAARRGGBB).
    static void MakeTarget(CQuorSurface& s, int32_t w, int32_t h, uint32_t colour)
    {
        ASSERT_TRUE(s.bCreateEmptyImage(w, h, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1));
        s.DrawFill(CREGION(0, 0, w, h), colour, static_cast<DRAW_TYPE>(0), 0);
    }

    CFontMgr m_Fonts;
};

// Straight drawing (text alpha flag): the glyph's lit pixels and only those take the text colour,
// the alpha grows with the coverage, and the colour's alpha scales it.
TEST_F(TextAreaDrawTest, GlyphPixelsFollowThePatternInTheTextColour)
{
    const struct {
        uint32_t dwColour;
        SRgba full;  // the pixel of full coverage (column 0, row 14)
    } cases[] = {
        {0xFFF8F8F8u, {243, 243, 243, 251}},
        {0xFFF80000u, {243, 0, 0, 251}},
        {0xFF00F800u, {0, 243, 0, 251}},
        {0x80F8F8F8u, {30, 30, 30, 63}},  // the colour's alpha and the draw's alpha both count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dwColour);
        CQuorSurface target;
        MakeTarget(target, 40, 30, 0);
        target.SetFlag(CQuorSurface::kFlagTextAlpha);
        CTextArea area(&target);
        area.SetFontType(FONT_TYPE_24);  // 12 x 24: the page's glyph at 1:1
        m_Fonts.SetFontType(FONT_TYPE_24);  // as a string drawn by the area sets it
        area.SetTextColor(c.dwColour, c.dwColour);
        area.PutsFunc(CNPOINT(3, 2), 0x0041, 0);
        EXPECT_NE(target.wGetFlag() & CQuorSurface::kFlagUpdate, 0);
        const SRgba full = Pixel(target, 3, 2 + 14);
        EXPECT_EQ(full.r, c.full.r);
        EXPECT_EQ(full.g, c.full.g);
        EXPECT_EQ(full.b, c.full.b);
        EXPECT_EQ(full.a, c.full.a);
        for (int32_t y = 0; y < target.nGetHeight(); ++y) {
            for (int32_t x = 0; x < target.nGetWidth(); ++x) {
                const int32_t gx = x - 3;
                const int32_t gy = y - 2;
                const bool inCell = gx >= 0 && gx < 12 && gy >= 0 && gy < 24;
                const uint8_t level = inCell ? font_builder::bySyntheticLevel(kIndexA, gx, gy) : 0;
                const SRgba p = Pixel(target, x, y);
                ASSERT_EQ(p.a != 0, level != 0) << x << "," << y;
                if (level > 1) {
                    // More coverage, more opacity (same column, one row up has one level less).
                    ASSERT_GT(p.a, Pixel(target, x, y - 1).a) << x << "," << y;
                }
            }
        }
    }
}

// Smaller fonts draw the 24-dot glyph scaled into their cell; a two-byte glyph covers two cells.
TEST_F(TextAreaDrawTest, ScaledFontsDrawIntoTheirCell)
{
    const uint16_t twoByte = wTwoByteCode();
    const struct {
        EFontType eType;
        uint16_t wCode;
        CNPOINT size;
    } cases[] = {
        {FONT_TYPE_20, 0x0041, {10, 20}},
        {FONT_TYPE_22, 0x0041, {11, 22}},
        {FONT_TYPE_20, twoByte, {20, 20}},
        {FONT_TYPE_24, twoByte, {24, 24}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.eType) + " " + std::to_string(c.wCode));
        CQuorSurface target;
        MakeTarget(target, 40, 40, 0);
        CTextArea area(&target);
        area.SetFontType(c.eType);
        m_Fonts.SetFontType(c.eType);  // as a string drawn by the area sets it
        area.PutsFunc(CNPOINT(5, 5), c.wCode, 0);
        int32_t lit = 0;
        int32_t right = 0;
        int32_t bottom = 0;
        for (int32_t y = 0; y < 40; ++y) {
            for (int32_t x = 0; x < 40; ++x) {
                if (Pixel(target, x, y).a != 0) {
                    ++lit;
                    EXPECT_TRUE(x >= 5 && x < 5 + c.size.x && y >= 5 && y < 5 + c.size.y) << x << "," << y;
                    right = std::max(right, x);
                    bottom = std::max(bottom, y);
                }
            }
        }
        EXPECT_GT(lit, 0);
        // Every lit column reaches down to the cell's last row.
        EXPECT_EQ(bottom, 5 + c.size.y - 1);
    }
}

// The outline (colour 19: kind 1) rings the glyph in the edge colour one pixel wide; pixels two
// away keep the background; the glyph itself is in the text colour. Without the text alpha flag
// over an opaque background, with it over a transparent one (its ring keeps the lighter of ring
// and background).
TEST_F(TextAreaDrawTest, OutlineRingsTheGlyphOnePixelWide)
{
    const struct {
        uint16_t wFlag;
        uint32_t dwBackground;  // as filled (0xAARRGGBB); white and transparent store the same bytes
    } cases[] = {{0, 0xFFFFFFFFu}, {CQuorSurface::kFlagTextAlpha, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wFlag);
        CQuorSurface target;
        MakeTarget(target, 30, 30, c.dwBackground);
        target.SetFlag(c.wFlag);
        CTextArea area(&target);
        area.SetFontType(FONT_TYPE_24);
        area.SetFontColor(static_cast<EFontColor>(19));
        m_Fonts.SetFontType(FONT_TYPE_24);
        ASSERT_EQ(area.uiGetDecorationFlags(), 0x02u);
        area.PutsFunc(CNPOINT(4, 2), 0x0041, 0);
        const int32_t row = 2 + 14;  // full coverage
        // Glyph columns 0 and 5; the ring at -1, 1, 4, 6; columns -2, 2, 3, 7 untouched.
        for (int32_t gx : {-1, 1, 4, 6}) {
            const SRgba p = Pixel(target, 4 + gx, row);
            EXPECT_LT(p.r, 100) << gx;
            EXPECT_GT(p.a, 200) << gx;
            EXPECT_EQ(p.r, p.g) << gx;
            EXPECT_EQ(p.g, p.b) << gx;
        }
        for (int32_t gx : {-2, 2, 3, 7}) {
            EXPECT_EQ(target.dwGetPixel(4 + gx, row), c.dwBackground) << gx;
        }
        // The glyph pixel keeps the text colour's warm tint (R > G > B), well above the edge.
        const SRgba glyph = Pixel(target, 4, row);
        EXPECT_GT(glyph.r, glyph.g);
        EXPECT_GT(glyph.g, glyph.b);
        EXPECT_GT(glyph.b, 150);
        // Above and below the glyph the ring closes; two rows above nothing is drawn.
        EXPECT_NE(target.dwGetPixel(4, 1), c.dwBackground);
        EXPECT_NE(target.dwGetPixel(4, 2 + 24), c.dwBackground);
        EXPECT_EQ(target.dwGetPixel(4, 0), c.dwBackground);
    }
}

// A key guide is drawn untinted and without edges, and the area's colours are as before after it.
TEST_F(TextAreaDrawTest, KeyGuideGlyphIsUntintedAndLeavesTheColours)
{
    CQuorSurface guided;
    CQuorSurface plain;
    MakeTarget(guided, 30, 30, 0);
    MakeTarget(plain, 30, 30, 0);
    CTextArea area(&guided);
    area.SetFontType(FONT_TYPE_24);
    area.SetFontColor(static_cast<EFontColor>(19));
    const uint32_t text = area.dwGetTextColor();
    const uint32_t edge = area.dwGetEdgeColor();
    m_Fonts.SetFontType(FONT_TYPE_24);
    area.PutsFunc(CNPOINT(4, 2), 0x0041, 1);
    EXPECT_EQ(area.dwGetTextColor(), text);
    EXPECT_EQ(area.dwGetEdgeColor(), edge);
    EXPECT_EQ(area.uiGetDecorationFlags(), 0x02u);
    // The same as the glyph drawn in the default white without decorations.
    CTextArea reference(&plain);
    reference.SetFontType(FONT_TYPE_24);
    reference.PutsFunc(CNPOINT(4, 2), 0x0041, 0);
    EXPECT_TRUE(bSamePixels(guided, plain));
}

// A line of mixed text (half-width, full-width, a composed kana) lays each glyph where drawing it
// alone at its pen puts it, and the text is recorded in the journal.
TEST_F(TextAreaDrawTest, MixedLineDrawsEachGlyphAtItsPen)
{
    const auto& full = TestFullGlyphs();
    const uint16_t sjis = full[5].wCode;
    const std::string text = std::string("A") + static_cast<char>(sjis >> 8) + static_cast<char>(sjis & 0xFF) +
                             "\xB6\xDE" + "z";
    CQuorSurface line;
    CQuorSurface alone;
    MakeTarget(line, 120, 40, 0xFF000000u);
    MakeTarget(alone, 120, 40, 0xFF000000u);
    CTextArea area(&line);
    area.SetFontType(FONT_TYPE_24);
    area.SetPitch(0, 0);
    area.SetPos(CNPOINT(2, 4));
    ClearDrawCalls();
    const char* end = area.strDrawText(text.c_str());
    EXPECT_EQ(end, text.c_str() + text.size());
    EXPECT_EQ(area.ptGetPos(), CNPOINT(2 + 12 + 24 + 12 + 12, 4));
    ASSERT_GE(uiGetDrawCallCount(), 1u);
    EXPECT_EQ(pGetDrawCall(0)->eCall, EDrawCall::TEXT);
    EXPECT_EQ(std::string(pGetDrawCall(0)->szText), text);
    EXPECT_EQ(pGetDrawCall(0)->pTarget, &line);

    CTextArea single(&alone);
    single.SetFontType(FONT_TYPE_24);
    single.PutsFunc(CNPOINT(2, 4), 0x0041, 0);
    single.PutsFunc(CNPOINT(14, 4), static_cast<uint16_t>((sjis >> 8) | (sjis & 0xFF) << 8), 0);
    single.PutsFunc(CNPOINT(38, 4), 0x00E0, 0);
    single.PutsFunc(CNPOINT(50, 4), 0x007A, 0);
    EXPECT_TRUE(bSamePixels(line, alone));
    // Something was drawn in every cell.
    for (int32_t x : {2, 14, 38, 50}) {
        bool lit = false;
        for (int32_t dx = 0; dx < 12 && !lit; ++dx) {
            for (int32_t y = 4; y < 28 && !lit; ++y) {
                lit = line.dwGetPixel(x + dx, y) != alone.dwGetPixel(0, 0);
            }
        }
        EXPECT_TRUE(lit) << x;
    }
}

// A decorated 64-dot glyph: its working rectangle (4 x 32 wide) is larger than the 72-pixel scratch
// surfaces; reads and writes stay inside them and what lies beyond is cut off.
TEST_F(TextAreaDrawTest, LargeDecoratedGlyphIsCutAtTheScratchSurfaces)
{
    const auto& full = TestFullGlyphs();
    const uint16_t sjis = full[2].wCode;
    const char caption[] = {static_cast<char>(sjis >> 8), static_cast<char>(sjis & 0xFF), 0};
    ASSERT_TRUE(m_Fonts.bAdd64Font(caption));
    CQuorSurface target;
    MakeTarget(target, 100, 80, 0);
    CTextArea area(&target);
    area.SetFontType(FONT_TYPE_64);
    area.SetFontColor(static_cast<EFontColor>(19));
    m_Fonts.SetFontType(FONT_TYPE_64);
    area.PutsFunc(CNPOINT(10, 5), static_cast<uint16_t>((sjis >> 8) | (sjis & 0xFF) << 8), 0);
    bool lit = false;
    for (int32_t y = 0; y < 80; ++y) {
        for (int32_t x = 0; x < 100; ++x) {
            if (Pixel(target, x, y).a != 0) {
                lit = true;
                // The ring starts one pixel left and above; the layers end at 72 - 1 + 9.
                EXPECT_GE(x, 9);
                EXPECT_LT(x, 9 + 72);
                EXPECT_LT(y, 4 + 72);
            }
        }
    }
    EXPECT_TRUE(lit);
}

// The scratch surfaces: four 72 x 72 cleared format-9 render targets from the allocator, given back
// when destroyed or made again.
TEST_F(FontContentFixture, TextAreaScratchSurfacesComeFromTheAllocatorAndGoBack)
{
    const uint32_t before = m_SurfaceHeap.GetUsedSize(ovra::kAllocTagGame);
    CreateTextAreaSurface(&m_SurfaceHeap);
    const uint32_t used = m_SurfaceHeap.GetUsedSize(ovra::kAllocTagGame);
    EXPECT_GT(used, before);
    for (uint32_t i = 0; i < 4; ++i) {
        const CQuorSurface* s = pGetTextAreaSurface(i);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->nGetWidth(), 72);
        EXPECT_EQ(s->nGetHeight(), 72);
        EXPECT_EQ(s->eGetFormat(), ovra::OVRA_PIXEL_FORMAT_R8G8B8A8);
        EXPECT_TRUE(s->isRenderTarget());
        EXPECT_EQ(s->dwGetPixel(71, 71), 0u);
        EXPECT_EQ(s->pGetAllocator(), &m_SurfaceHeap);
    }
    EXPECT_EQ(pGetTextAreaSurface(4), nullptr);
    CreateTextAreaSurface(&m_SurfaceHeap);  // the first four go back first
    EXPECT_EQ(m_SurfaceHeap.GetUsedSize(ovra::kAllocTagGame), used);
    DestroyTextAreaSurface();
    EXPECT_EQ(m_SurfaceHeap.GetUsedSize(ovra::kAllocTagGame), before);
    EXPECT_EQ(pGetTextAreaSurface(0), nullptr);
    DestroyTextAreaSurface();  // nothing left to destroy
}

// The area's own state: defaults, the font type's cells, the surface and its area.
TEST(TextArea, FontTypeSurfaceAndArea)
{
    CTextArea area;
    EXPECT_EQ(area.eGetFontType(), FONT_TYPE_20);
    EXPECT_EQ(area.ptGetFontSize(), CNPOINT(10, 20));
    EXPECT_EQ(area.dwGetTextColor(), 0xFFF8F8F8u);
    EXPECT_EQ(area.dwGetTextColor2(), 0xFFF8F8F8u);
    EXPECT_EQ(area.dwGetEdgeColor(), 0xFF202020u);
    EXPECT_EQ(area.dwGetEdgeColor2(), 0xFF202020u);
    EXPECT_EQ(area.GetArea(), CREGION(0, 0, 0, 0));
    const struct {
        int32_t nType;
        EFontType eKept;
        CNPOINT size;
    } types[] = {{3, FONT_TYPE_64, {32, 64}}, {1, FONT_TYPE_22, {11, 22}}, {4, FONT_TYPE_22, {11, 22}},
                 {-1, FONT_TYPE_22, {11, 22}}};
    for (const auto& t : types) {
        area.SetFontType(static_cast<EFontType>(t.nType));
        EXPECT_EQ(area.eGetFontType(), t.eKept) << t.nType;
        EXPECT_EQ(area.ptGetFontSize(), t.size) << t.nType;
        EXPECT_EQ(area.ptGetFontAddSize(), t.size) << t.nType;
    }
    area.SetFontAddSize(CNPOINT(7, 9));
    area.SetFontSize(CNPOINT(1, 1));
    EXPECT_EQ(area.ptGetFontSize(), CNPOINT(11, 22));
    EXPECT_EQ(area.ptGetFontAddSize(), CNPOINT(7, 9));

    CQuorSurface a;
    CQuorSurface b;
    ASSERT_TRUE(a.bCreateEmptyImage(64, 32, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1));
    ASSERT_TRUE(b.bCreateEmptyImage(16, 8, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1));
    area.SetTextSurface(&a);
    EXPECT_EQ(area.GetArea(), CREGION(0, 0, 64, 32));
    area.SetArea(CREGION(4, 4, 8, 8));
    area.SetPos(CNPOINT(5, 5));
    area.SetTextSurface(&a);  // the same surface: nothing changes
    EXPECT_EQ(area.GetArea(), CREGION(4, 4, 8, 8));
    area.SetTextSurface(&b);
    EXPECT_EQ(area.GetArea(), CREGION(0, 0, 16, 8));
    EXPECT_EQ(area.ptGetPos(), CNPOINT(0, 0));
    // Without fonts a glyph draws nothing but still marks the surface.
    b.ResetFlag(CQuorSurface::kFlagUpdate);
    area.PutsFunc(CNPOINT(0, 0), 0x0041, 0);
    EXPECT_NE(b.wGetFlag() & CQuorSurface::kFlagUpdate, 0);
    EXPECT_EQ(b.dwGetPixel(0, 0), 0u);
}

// The scratch layers are cleared only where the last character wrote into them: a decorated
// character drawn after wider, taller or differently decorated ones is the same as drawn first
// into a fresh area (nothing of the earlier glyphs, rings, shadows or underlines is left behind).
TEST_F(TextAreaDrawTest, DecoratedGlyphsAfterOthersAreAsDrawnAlone)
{
    const uint16_t wide = wTwoByteCode();
    struct SGlyph {
        EFontType eType;
        uint16_t wCode;
        uint32_t uiFlags;  // shadow 1, outline 2, outer outline 4, underline 8
    };
    const SGlyph before[] = {{FONT_TYPE_24, wide, 0x0F}, {FONT_TYPE_20, 0x0041, 0x05}, {FONT_TYPE_24, wide, 0x0A}};
    const SGlyph last[] = {{FONT_TYPE_20, 0x0042, 0x02}, {FONT_TYPE_24, 0x0043, 0x01}, {FONT_TYPE_20, wide, 0x0C}};
    for (const uint16_t flag : {uint16_t{0}, CQuorSurface::kFlagTextAlpha}) {
        for (const SGlyph& l : last) {
            SCOPED_TRACE(testing::Message() << "flag " << flag << ", flags " << l.uiFlags);
            const auto draw = [&](CQuorSurface& target, const SGlyph& g, int32_t x) {
                CTextArea area(&target);
                area.SetFontType(g.eType);
                m_Fonts.SetFontType(g.eType);
                area.SetEdgeColor(0xFF3B3B3Bu, 0xFF102030u);
                area.SetDecorationFlags(g.uiFlags);
                area.PutsFunc(CNPOINT(x, 3), g.wCode, 0);
            };
            CQuorSurface alone;
            MakeTarget(alone, 60, 40, 0xFF406080u);
            alone.SetFlag(flag);
            DestroyTextAreaSurface();
            CreateTextAreaSurface(&m_SurfaceHeap);
            draw(alone, l, 20);
            CQuorSurface after;
            MakeTarget(after, 60, 40, 0xFF406080u);
            after.SetFlag(flag);
            CQuorSurface elsewhere;
            MakeTarget(elsewhere, 60, 40, 0);
            for (const SGlyph& b : before) {
                draw(elsewhere, b, 8);
            }
            draw(after, l, 20);
            for (int32_t y = 0; y < 40; ++y) {
                for (int32_t x = 0; x < 60; ++x) {
                    ASSERT_EQ(after.dwGetPixel(x, y), alone.dwGetPixel(x, y)) << x << ", " << y;
                }
            }
        }
    }
}

// An outlined glyph drawn again and again (its ring then kept) looks each time as it looks drawn
// first into fresh scratch layers, and a glyph kept in one edge colour, text colour, size or place
// is drawn right in another: each step of a run of outlined glyphs against the same step drawn
// alone.
TEST_F(TextAreaDrawTest, AGlyphOutlinedAgainAndAgainLooksAsOutlinedFirst)
{
    const uint16_t wide = wTwoByteCode();
    struct SStep {
        uint16_t wCode;
        EFontType eType;
        uint32_t uiEdge;
        uint32_t uiText;
        int32_t nX;
        uint32_t uiFlags;  // outline 2, outer outline 4, underline 8
    };
    constexpr uint32_t kEdge = 0xFF3B3B3Bu;
    constexpr uint32_t kOtherEdge = 0xFF1060A0u;
    constexpr uint32_t kText = 0xFFF0D0A0u;
    std::vector<SStep> steps;
    for (int32_t i = 0; i < 6; ++i) {
        steps.push_back({0x0041, FONT_TYPE_22, kEdge, kText, 5, 0x02});
        steps.push_back({wide, FONT_TYPE_22, kEdge, kText, 5, 0x02});
    }
    steps.push_back({0x0041, FONT_TYPE_22, kOtherEdge, kText, 5, 0x02});
    steps.push_back({0x0041, FONT_TYPE_22, kEdge, 0xFF20A040u, 5, 0x02});
    steps.push_back({0x0041, FONT_TYPE_20, kEdge, kText, 5, 0x02});
    steps.push_back({0x0041, FONT_TYPE_24, kEdge, kText, 5, 0x02});
    steps.push_back({0x0041, FONT_TYPE_22, kEdge, kText, 1, 0x02});
    steps.push_back({wide, FONT_TYPE_22, kEdge, kText, 5, 0x0A});
    steps.push_back({wide, FONT_TYPE_22, kEdge, kText, 5, 0x06});
    steps.push_back({0x0042, FONT_TYPE_22, kEdge, kText, 5, 0x02});
    steps.push_back({0x0041, FONT_TYPE_22, kEdge, kText, 5, 0x02});
    steps.push_back({wide, FONT_TYPE_22, kEdge, kText, 5, 0x02});
    for (const uint16_t flag : {uint16_t{0}, CQuorSurface::kFlagTextAlpha}) {
        const auto draw = [&](const SStep& s, std::vector<uint32_t>* pixels) {
            CQuorSurface target;
            MakeTarget(target, 64, 40, flag != 0 ? 0u : 0xFF406080u);
            target.SetFlag(flag);
            CTextArea area(&target);
            area.SetFontType(s.eType);
            m_Fonts.SetFontType(s.eType);
            area.SetTextColor(s.uiText, s.uiText);
            area.SetEdgeColor(s.uiEdge, 0xFF102030u);
            area.SetDecorationFlags(s.uiFlags);
            area.PutsFunc(CNPOINT(s.nX, 3), s.wCode, 0);
            pixels->clear();
            for (int32_t y = 0; y < 40; ++y) {
                for (int32_t x = 0; x < 64; ++x) {
                    pixels->push_back(target.dwGetPixel(x, y));
                }
            }
        };
        std::vector<std::vector<uint32_t>> alone(steps.size());
        for (size_t k = 0; k < steps.size(); ++k) {
            DestroyTextAreaSurface();
            CreateTextAreaSurface(&m_SurfaceHeap);
            draw(steps[k], &alone[k]);
        }
        DestroyTextAreaSurface();
        CreateTextAreaSurface(&m_SurfaceHeap);
        std::vector<uint32_t> pixels;
        for (size_t k = 0; k < steps.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "flag " << flag << ", step " << k);
            draw(steps[k], &pixels);
            ASSERT_EQ(pixels, alone[k]);
        }
    }
}

}  // namespace text_area_test
