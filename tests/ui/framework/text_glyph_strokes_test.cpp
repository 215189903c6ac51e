// Small text keeps every stroke of its glyphs: characters lettered from the outline font into the
// 24-dot pages, drawn by a text area into the 20-dot cell, show each horizontal stroke of the page's
// glyph and reach as high as it does.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "font_builder/glyph_painter.h"
#include "font_content_fixture.h"
#include "ui/framework/text_area.h"

namespace text_glyph_strokes_test {

using font_content_fixture::FontContentFixture;

// The horizontal strokes of a coverage grid: bands of adjacent rows each holding a run of at least
// a third of the width at or above the threshold (first and last row of each band).
struct SBand {
    int32_t nFirst;
    int32_t nLast;
};

std::vector<SBand> HorizontalStrokes(const std::vector<uint8_t>& grid, int32_t width, int32_t height,
                                     uint8_t threshold)
{
    std::vector<SBand> bands;
    bool inBand = false;
    for (int32_t y = 0; y < height; ++y) {
        int32_t run = 0;
        int32_t longest = 0;
        for (int32_t x = 0; x < width; ++x) {
            run = grid[static_cast<size_t>(y) * width + x] >= threshold ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        const bool stroke = 3 * longest >= width;
        if (stroke && !inBand) {
            bands.push_back({y, y});
        } else if (stroke) {
            bands.back().nLast = y;
        }
        inBand = stroke;
    }
    return bands;
}

// The first row with any coverage at or above the threshold (height when none).
int32_t nTopRow(const std::vector<uint8_t>& grid, int32_t width, int32_t height, uint8_t threshold)
{
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            if (grid[static_cast<size_t>(y) * width + x] >= threshold) {
                return y;
            }
        }
    }
    return height;
}

TEST_F(FontContentFixture, SmallTextKeepsEveryStrokeOfTheOutlineGlyphs)
{
    if (!std::filesystem::exists(font_builder::kOutlineFontPath)) {
        GTEST_SKIP() << "fonts-ipafont-gothic is not installed";
    }
    std::string error;
    auto painter = font_builder::pMakeOutlinePainter(font_builder::kOutlineFontPath, error);
    ASSERT_NE(painter, nullptr) << error;
    // 玉 (three strokes across: not 工), 力 (its upright above the stroke across: not 刀), 子 (the
    // long stroke across its middle: not 了), in code order as the code file keeps them.
    std::vector<font_builder::SGlyph> glyphs;
    for (const char32_t c : {U'\u7389', U'\u529B', U'\u5B50'}) {
        const auto& all = font_builder::FullWidthGlyphs();
        const auto found = std::find_if(all.begin(), all.end(), [c](const auto& g) { return g.cBase == c; });
        ASSERT_NE(found, all.end());
        glyphs.push_back(*found);
        glyphs.back().uiIndex = static_cast<uint32_t>(glyphs.size() - 1);
    }
    std::sort(glyphs.begin(), glyphs.end(), [](const auto& a, const auto& b) { return a.wCode < b.wCode; });
    content_builder::Bytes pages;
    ASSERT_TRUE(font_builder::bBuildGlyphPages(*painter, glyphs, 24, font_builder::kFullPageRows,
                                               font_builder::kFullPageLog2, &pages));
    WriteSyntheticFonts();  // the half-width pages and the large glyphs
    WriteContent(font_builder::kCodeFileName, font_builder::BuildCodeFile(glyphs));
    WriteContent(font_builder::kFullPagesName, pages);
    CFontMgr fonts;
    ASSERT_TRUE(bInitialize(fonts));
    // The fonts made the instance and the scratch surfaces made for the draws, both undone however
    // the test ends.
    struct SDrawing {
        CFontMgr& Fonts;
        SDrawing(CFontMgr& fonts, ovra::IMemoryAllocator* heap) : Fonts(fonts)
        {
            CFontMgr::SetInstance(&fonts);
            CreateTextAreaSurface(heap);
        }
        ~SDrawing()
        {
            DestroyTextAreaSurface();
            CFontMgr::SetInstance(nullptr);
            Fonts.Terminate();
        }
    } drawing(fonts, &m_SurfaceHeap);

    constexpr int32_t kPage = 24;
    constexpr int32_t kCell = 20;
    constexpr uint8_t kInk = 128;  // a stroke of the page's glyph
    constexpr uint8_t kShown = 64;  // a stroke as it shows drawn
    for (const font_builder::SGlyph& g : glyphs) {
        SCOPED_TRACE(std::to_string(g.wCode));
        std::vector<uint8_t> page(static_cast<size_t>(kPage) * kPage);
        painter->Paint(g, kPage, kPage, page.data());

        CQuorSurface target;
        ASSERT_TRUE(target.bCreateEmptyImage(32, 32, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1));
        target.DrawFill(CREGION(0, 0, 32, 32), 0, static_cast<DRAW_TYPE>(0), 0);
        target.SetFlag(CQuorSurface::kFlagTextAlpha);
        CTextArea area(&target);
        area.SetFontType(FONT_TYPE_20);
        fonts.SetFontType(FONT_TYPE_20);
        area.SetTextColor(0xFFF8F8F8u, 0xFFF8F8F8u);
        area.PutsFunc(CNPOINT(0, 0), static_cast<uint16_t>((g.wCode >> 8) | (g.wCode & 0xFF) << 8), 0);
        std::vector<uint8_t> drawn(static_cast<size_t>(kCell) * kCell);
        for (int32_t y = 0; y < kCell; ++y) {
            for (int32_t x = 0; x < kCell; ++x) {
                drawn[static_cast<size_t>(y) * kCell + x] = static_cast<uint8_t>(target.dwGetPixel(x, y) >> 24);
            }
        }

        // Every stroke across of the page's glyph shows at its place in the cell, none merged away.
        const std::vector<SBand> lettered = HorizontalStrokes(page, kPage, kPage, kInk);
        const std::vector<SBand> shown = HorizontalStrokes(drawn, kCell, kCell, kShown);
        ASSERT_FALSE(lettered.empty());
        EXPECT_EQ(shown.size(), lettered.size());
        for (size_t i = 0; i < lettered.size() && shown.size() == lettered.size(); ++i) {
            const int32_t middle = (lettered[i].nFirst + lettered[i].nLast) * kCell / (2 * kPage);
            EXPECT_LE(shown[i].nFirst, middle + 1) << i;
            EXPECT_GE(shown[i].nLast, middle - 1) << i;
        }
        // The glyph's top is not cut off.
        EXPECT_LE(nTopRow(drawn, kCell, kCell, kShown), nTopRow(page, kPage, kPage, kInk) * kCell / kPage + 1);
    }
}

}  // namespace text_glyph_strokes_test
