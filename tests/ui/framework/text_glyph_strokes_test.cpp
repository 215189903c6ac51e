// Small text keeps every stroke of its glyphs: characters lettered from the outline font into the
// 24-dot pages as the font builder letters them, drawn by a text area into the cells of the small
// font types, show each stroke across and each upright of the page's glyph at its place, at full
// coverage, and reach as high as it does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "font_builder/glyph_painter.h"
#include "font_content_fixture.h"
#include "ui/framework/text_area.h"

namespace text_glyph_strokes_test {

using font_content_fixture::FontContentFixture;

// The strokes across of a coverage grid: bands of adjacent rows each holding a run of at least a
// third of the width at or above the threshold (first and last row of each band).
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

// The grid turned on its diagonal (rows become columns), so that its uprights read as strokes across.
std::vector<uint8_t> Transposed(const std::vector<uint8_t>& grid, int32_t width, int32_t height)
{
    std::vector<uint8_t> turned(grid.size());
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            turned[static_cast<size_t>(x) * height + y] = grid[static_cast<size_t>(y) * width + x];
        }
    }
    return turned;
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
    auto painter =
        font_builder::pMakeOutlinePainter(font_builder::kOutlineFontPath, error, font_builder::kPageCellHeight);
    ASSERT_NE(painter, nullptr) << error;
    // Glyphs with thin strokes and what they show: 玉 (three strokes across: not 工), 力 (its upright
    // above the stroke across: not 刀; its sweep to the left reads as a second upright), 子 (the long
    // stroke across its middle: not 了), 正 (the stroke across its top: not 止), 止, 三, 王, 日 and the
    // half-width E and =.
    const struct {
        uint16_t wCode;
        size_t uiAcross;
        size_t uiUprights;
    } cases[] = {
        {0x8BCA, 3, 1}, {0x97CD, 1, 2}, {0x8E71, 2, 1}, {0x90B3, 3, 2}, {0x8E7E, 2, 2},
        {0x8E4F, 3, 0}, {0x89A4, 3, 1}, {0x93FA, 3, 2}, {'E', 3, 1},    {'=', 2, 0},
    };
    // The full-width ones in code order, as the code file keeps them; the half-width page whole.
    std::vector<font_builder::SGlyph> full;
    for (const auto& c : cases) {
        if (c.wCode > 0xFF) {
            const font_builder::SGlyph* g = font_builder::pcFindGlyph(c.wCode, false);
            ASSERT_NE(g, nullptr) << std::hex << c.wCode;
            full.push_back(*g);
        }
    }
    std::sort(full.begin(), full.end(), [](const auto& a, const auto& b) { return a.wCode < b.wCode; });
    for (size_t i = 0; i < full.size(); ++i) {
        full[i].uiIndex = static_cast<uint32_t>(i);
    }
    content_builder::Bytes fullPages;
    content_builder::Bytes halfPages;
    ASSERT_TRUE(font_builder::bBuildGlyphPages(*painter, full, 24, font_builder::kFullPageRows,
                                               font_builder::kFullPageLog2, &fullPages));
    ASSERT_TRUE(font_builder::bBuildGlyphPages(*painter, font_builder::HalfWidthGlyphs(), 12,
                                               font_builder::kHalfPageRows, font_builder::kHalfPageLog2, &halfPages));
    WriteSyntheticFonts();  // the large glyphs
    WriteContent(font_builder::kCodeFileName, font_builder::BuildCodeFile(full));
    WriteContent(font_builder::kFullPagesName, fullPages);
    WriteContent(font_builder::kHalfPagesName, halfPages);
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

    constexpr int32_t kPage = font_builder::kPageCellHeight;
    constexpr uint8_t kInk = 128;   // a stroke of the page's glyph
    constexpr uint8_t kFull = 216;  // a stroke as it shows drawn: near full, so that the screen's
                                    // blend of the text surface (coverage times itself) keeps it bright
    for (const EFontType type : {FONT_TYPE_20, FONT_TYPE_22, FONT_TYPE_24}) {
        const CNPOINT size = CFontMgr::ptGetTypeCellSize(type);
        for (const auto& c : cases) {
            char what[32];
            std::snprintf(what, sizeof(what), "%d-dot %04X", size.y, c.wCode);
            SCOPED_TRACE(what);
            const bool half = c.wCode <= 0xFF;
            const int32_t pageWidth = half ? kPage / 2 : kPage;
            const int32_t cellWidth = half ? size.x : size.y;
            const int32_t cellHeight = size.y;
            std::vector<uint8_t> page(static_cast<size_t>(pageWidth) * kPage);
            painter->Paint(*font_builder::pcFindGlyph(c.wCode, half), pageWidth, kPage, page.data());

            CQuorSurface target;
            ASSERT_TRUE(target.bCreateEmptyImage(32, 32, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1));
            target.DrawFill(CREGION(0, 0, 32, 32), 0, static_cast<DRAW_TYPE>(0), 0);
            target.SetFlag(CQuorSurface::kFlagTextAlpha);
            CTextArea area(&target);
            area.SetFontType(type);
            fonts.SetFontType(type);
            area.SetTextColor(0xFFF8F8F8u, 0xFFF8F8F8u);
            const uint16_t code = half ? c.wCode : static_cast<uint16_t>((c.wCode >> 8) | (c.wCode & 0xFF) << 8);
            area.PutsFunc(CNPOINT(0, 0), code, 0);
            std::vector<uint8_t> drawn(static_cast<size_t>(cellWidth) * cellHeight);
            for (int32_t y = 0; y < cellHeight; ++y) {
                for (int32_t x = 0; x < cellWidth; ++x) {
                    drawn[static_cast<size_t>(y) * cellWidth + x] = static_cast<uint8_t>(target.dwGetPixel(x, y) >> 24);
                }
            }

            // Every stroke across and every upright of the page's glyph shows at its place in the
            // cell at full coverage, none merged away or faded.
            const struct {
                const char* pcWhat;
                size_t uiCount;
                std::vector<SBand> lettered;
                std::vector<SBand> shown;
                int32_t nPageLines;
                int32_t nCellLines;
            } directions[] = {
                {"across", c.uiAcross, HorizontalStrokes(page, pageWidth, kPage, kInk),
                 HorizontalStrokes(drawn, cellWidth, cellHeight, kFull), kPage, cellHeight},
                {"upright", c.uiUprights, HorizontalStrokes(Transposed(page, pageWidth, kPage), kPage, pageWidth, kInk),
                 HorizontalStrokes(Transposed(drawn, cellWidth, cellHeight), cellHeight, cellWidth, kFull), pageWidth,
                 cellWidth},
            };
            for (const auto& d : directions) {
                SCOPED_TRACE(d.pcWhat);
                EXPECT_EQ(d.lettered.size(), d.uiCount);
                EXPECT_EQ(d.shown.size(), d.lettered.size());
                for (size_t i = 0; i < d.lettered.size() && d.shown.size() == d.lettered.size(); ++i) {
                    const int32_t middle =
                        (d.lettered[i].nFirst + d.lettered[i].nLast) * d.nCellLines / (2 * d.nPageLines);
                    EXPECT_LE(d.shown[i].nFirst, middle + 1) << i;
                    EXPECT_GE(d.shown[i].nLast, middle - 1) << i;
                }
            }
            // The glyph's top is not cut off.
            EXPECT_LE(nTopRow(drawn, cellWidth, cellHeight, kFull),
                      nTopRow(page, pageWidth, kPage, kInk) * cellHeight / kPage + 1);
        }
    }
}

}  // namespace text_glyph_strokes_test
