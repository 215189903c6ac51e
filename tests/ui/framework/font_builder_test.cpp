// The font builder: the character lists, the five files it writes from the synthetic painter
// (byte and pixel exact), the return sign's two cells of our own design, the lettering of a line from
// glyph cells, the stem fitting of small cells, the outline painter over Debian's IPA Gothic when it
// is installed, and the sample content's pages as the program reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/fs/input_stream.h"
#include "core/lowlib/big_endian.h"
#include "core/memory/memory_allocator.h"
#include "font_builder/font_files.h"
#include "font_builder/stem_fitting.h"
#include "font_builder/text_lettering.h"
#include "ui/framework/quor_surface.h"

namespace font_builder_test {

using font_builder::EOwnDesign;
using font_builder::SGlyph;

constexpr char kIpaGothic[] = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

const SGlyph* pFindFull(uint16_t code) { return font_builder::pcFindGlyph(code, false); }

TEST(FontGlyphSet, FullWidthListIsAscendingWithTheOwnGlyphsAndNoOtherUserCodes)
{
    const auto& glyphs = font_builder::FullWidthGlyphs();
    // 7,724 two-byte cp932 characters outside the user-defined area, and the six of our own.
    ASSERT_EQ(glyphs.size(), 7730u);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        ASSERT_EQ(glyphs[i].uiIndex, i);
        if (i > 0) {
            ASSERT_LT(glyphs[i - 1].wCode, glyphs[i].wCode) << i;
        }
        const bool userArea = glyphs[i].wCode >= 0xF040 && glyphs[i].wCode <= 0xF9FC;
        EXPECT_EQ(userArea, glyphs[i].eDesign != EOwnDesign::NONE) << std::hex << glyphs[i].wCode;
    }
    const struct {
        uint16_t wCode;
        char32_t cBase;
        EOwnDesign eDesign;
    } cases[] = {
        {0x8140, 0x3000, EOwnDesign::NONE},  // ideographic space
        {0x82A0, 0x3042, EOwnDesign::NONE},  // あ
        {0x889F, 0x4E9C, EOwnDesign::NONE},  // 亜
        {0x8160, 0xFF5E, EOwnDesign::NONE},  // the wave dash as cp932 maps it
        {0xED40, 0x7E8A, EOwnDesign::NONE},  // an NEC-selected IBM extension
        {0xFC4B, 0x9ED1, EOwnDesign::NONE},  // the last code of the table
        {0xF04B, 0, EOwnDesign::DISC},
        {0xF0B1, 0, EOwnDesign::TRIANGLE_UP},
        {0xF0B2, 0, EOwnDesign::TRIANGLE_DOWN},
        {0xF0B3, 0, EOwnDesign::DIAMOND},
        {0xF0E8, 0, EOwnDesign::RETURN_HEAD},
        {0xF0E9, 0, EOwnDesign::RETURN_TAIL},
    };
    for (const auto& c : cases) {
        const SGlyph* g = pFindFull(c.wCode);
        ASSERT_NE(g, nullptr) << std::hex << c.wCode;
        EXPECT_EQ(g->cBase, c.cBase) << std::hex << c.wCode;
        EXPECT_EQ(g->eDesign, c.eDesign) << std::hex << c.wCode;
    }
    EXPECT_EQ(pFindFull(0x8240), nullptr);  // a hole of the table
    EXPECT_EQ(pFindFull(0xF040), nullptr);  // a user code the game does not print
}

TEST(FontGlyphSet, HalfWidthSetDrawsYenOverlineKatakanaAndComposedKana)
{
    const auto& glyphs = font_builder::HalfWidthGlyphs();
    ASSERT_EQ(glyphs.size(), font_builder::kHalfGlyphCount);
    const struct {
        uint32_t uiIndex;
        uint16_t wCode;
        char32_t cBase;
        char32_t cMark;
    } cases[] = {
        {0, 0x20, 0, 0},             {1, 0x21, U'!', 0},        {0x3C, 0x5C, 0x00A5, 0},  // ¥ for the backslash
        {0x5E, 0x7E, 0x203E, 0},     {95, 0x7F, 0, 0},          {96, 0xA0, 0, 0},
        {97, 0xA1, 0xFF61, 0},       {159, 0xDF, 0xFF9F, 0},    {160, 0xE0, 0xFF76, 0xFF9E},  // ｶﾞ
        {174, 0xEE, 0xFF84, 0xFF9E},  // ﾄﾞ
        {175, 0xEF, 0xFF8A, 0xFF9E},  // ﾊﾞ
        {176, 0xF0, 0xFF8A, 0xFF9F},  // ﾊﾟ
        {184, 0xF8, 0xFF8E, 0xFF9F},  // ﾎﾟ
        {185, 0xF9, 0xFF73, 0xFF9E},  // ｳﾞ
    };
    for (const auto& c : cases) {
        const SGlyph& g = glyphs[c.uiIndex];
        EXPECT_EQ(g.wCode, c.wCode) << c.uiIndex;
        EXPECT_EQ(g.cBase, c.cBase) << c.uiIndex;
        EXPECT_EQ(g.cMark, c.cMark) << c.uiIndex;
    }
}

// The pixels of glyph cell index as the program finds it on its pages, row by row: cells width wide
// and kPageCellHeight high, kPageColumns to a row and perPage to a page. Empty when the cell's page is
// not among the count pages.
std::vector<uint32_t> CellPixels(const CQuorSurface* pages, uint32_t count, uint32_t index, uint32_t perPage,
                                 int32_t width)
{
    std::vector<uint32_t> pixels;
    if (index / perPage >= count) {
        return pixels;
    }
    const CQuorSurface& page = pages[index / perPage];
    const uint32_t at = index % perPage;
    const int32_t left = static_cast<int32_t>(at % font_builder::kPageColumns) * width;
    const int32_t top = static_cast<int32_t>(at / font_builder::kPageColumns) * font_builder::kPageCellHeight;
    for (int32_t y = 0; y < font_builder::kPageCellHeight; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            pixels.push_back(page.dwGetPixel(left + x, top + y));
        }
    }
    return pixels;
}

// Every pixel of the synthetic pages is white with alpha = level x 17 where the pattern has a level,
// and 0 elsewhere; the raw files hold the level in the pixel's nibble.
TEST(FontFiles, SyntheticFilesArePixelExact)
{
    font_builder::CSyntheticPainter painter;
    std::vector<content_builder::SContentFile> files;
    std::string error;
    ASSERT_TRUE(font_builder::bBuildFontFiles(painter, &files, error)) << error;
    ASSERT_EQ(files.size(), 5u);
    const auto& full = font_builder::FullWidthGlyphs();
    const auto& half = font_builder::HalfWidthGlyphs();

    const content_builder::Bytes& table = files[0].data;
    EXPECT_EQ(files[0].strName, "Ux/font/f_table.vqx");
    ASSERT_EQ(table.size(), 4 + 2 * full.size());
    EXPECT_EQ(uiReadBe32(table.data()), full.size());
    EXPECT_EQ(wReadBe16(&table[4]), 0x8140);
    EXPECT_EQ(wReadBe16(&table[table.size() - 2]), 0xFC4B);

    std::unique_ptr<uint8_t[]> memory(new uint8_t[48u << 20]);
    ovra::CMemoryAllocator heap;
    ASSERT_TRUE(heap.Init(memory.get(), 48u << 20, 4, 4, 16));
    struct SPages {
        size_t uiFile;
        const std::vector<SGlyph>* pGlyphs;
        int32_t nCellWidth;
        uint32_t uiPerPage;
        uint32_t uiPages;
        int32_t nSide;
    } pages[] = {{1, &full, 24, 441, 18, 512}, {2, &half, 12, 210, 1, 256}};
    for (const SPages& p : pages) {
        SCOPED_TRACE(files[p.uiFile].strName);
        ovra::CByteArrayInputStream stream;
        ASSERT_TRUE(stream.Open(files[p.uiFile].data.data(), 0, static_cast<uint32_t>(files[p.uiFile].data.size())));
        CQuorSurface* surfaces = nullptr;
        uint32_t count = 0;
        ASSERT_TRUE(CQuorSurface::bCreateFromStream(&stream, surfaces, count, &heap));
        ASSERT_EQ(count, p.uiPages);
        // The first, a middle and the last glyph, each over its whole cell.
        for (size_t i : {size_t{0}, p.pGlyphs->size() / 2, p.pGlyphs->size() - 1}) {
            ASSERT_EQ(surfaces[i / p.uiPerPage].nGetWidth(), p.nSide);
            std::vector<uint32_t> want;
            for (int32_t y = 0; y < font_builder::kPageCellHeight; ++y) {
                for (int32_t x = 0; x < p.nCellWidth; ++x) {
                    const uint32_t level = font_builder::bySyntheticLevel(static_cast<uint32_t>(i), x, y);
                    want.push_back(level == 0 ? 0 : (level * 17) << 24 | 0xFFFFFFu);
                }
            }
            EXPECT_EQ(CellPixels(surfaces, count, static_cast<uint32_t>(i), p.uiPerPage, p.nCellWidth), want) << i;
        }
        CQuorSurface::DestroyFromStream(surfaces, count);
    }

    struct SRaw {
        size_t uiFile;
        const std::vector<SGlyph>* pGlyphs;
        int32_t nWidth;
    } raws[] = {{3, &full, 64}, {4, &half, 32}};
    for (const SRaw& r : raws) {
        SCOPED_TRACE(files[r.uiFile].strName);
        const content_builder::Bytes& raw = files[r.uiFile].data;
        const size_t glyphBytes = static_cast<size_t>(r.nWidth) / 2 * 64;
        ASSERT_EQ(raw.size(), r.pGlyphs->size() * glyphBytes);
        for (size_t i : {size_t{1}, r.pGlyphs->size() - 1}) {
            for (int32_t y = 0; y < 64; ++y) {
                for (int32_t x = 0; x < r.nWidth; ++x) {
                    const uint8_t byte = raw[i * glyphBytes + static_cast<size_t>(y * r.nWidth / 2 + x / 2)];
                    const uint32_t level = x % 2 == 0 ? byte & 0xFu : byte >> 4u;
                    ASSERT_EQ(level, font_builder::bySyntheticLevel(static_cast<uint32_t>(i), x, y)) << i;
                }
            }
        }
    }
}

std::vector<uint8_t> Paint(font_builder::IGlyphPainter& painter, const SGlyph& g, int32_t w, int32_t h)
{
    std::vector<uint8_t> cell(static_cast<size_t>(w) * static_cast<size_t>(h), 0xCD);
    painter.Paint(g, w, h, cell.data());
    return cell;
}

uint32_t uiInk(const std::vector<uint8_t>& cell)
{
    uint32_t sum = 0;
    for (uint8_t c : cell) {
        sum += c;
    }
    return sum;
}

// A line lettered with the synthetic painter: half-width and full-width cells side by side, the line
// centred both ways, a code the fonts lack leaving its cell blank, a lead byte without its second byte
// ending the line, and the cells cut at the area's edges.
TEST(TextLettering, CellsSideBySideCentredAndCut)
{
    font_builder::CSyntheticPainter painter;
    const SGlyph* a = font_builder::pcFindGlyph('A', true);
    const SGlyph* hiragana = font_builder::pcFindGlyph(0x82A0, false);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(hiragana, nullptr);
    EXPECT_EQ(font_builder::pcFindGlyph(0x8540, false), nullptr);
    // The expected level of the area's pixel (x, y): which cell it lies in (from left) and the glyph.
    struct SCell {
        int32_t nLeft;
        int32_t nWidth;
        const SGlyph* pcGlyph;  // null: blank
    };
    const struct {
        const char* pcText;
        int32_t nAreaWidth;
        int32_t nWidth;
        std::vector<SCell> cells;
    } cases[] = {
        {"A\x82\xa0", 60, 36, {{12, 12, a}, {24, 24, hiragana}}},
        {"\x85\x40" "A", 60, 36, {{12, 24, nullptr}, {36, 12, a}}},
        {"A\x82", 60, 12, {{24, 12, a}}},
        {"\x82\xa0\x82\xa0" "A", 40, 60, {{-10, 24, hiragana}, {14, 24, hiragana}, {38, 12, a}}},
    };
    constexpr int32_t kCell = 24;
    constexpr int32_t kHeight = 30;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pcText);
        EXPECT_EQ(font_builder::nLetteredWidth(c.pcText, kCell), c.nWidth);
        std::vector<uint8_t> coverage(static_cast<size_t>(c.nAreaWidth) * kHeight, 0xEE);
        font_builder::LetterLine(painter, c.pcText, kCell, c.nAreaWidth, kHeight, coverage.data());
        for (int32_t y = 0; y < kHeight; ++y) {
            for (int32_t x = 0; x < c.nAreaWidth; ++x) {
                uint8_t expected = 0;
                const int32_t cy = y - (kHeight - kCell) / 2;
                for (const SCell& cell : c.cells) {
                    if (cell.pcGlyph != nullptr && x >= cell.nLeft && x < cell.nLeft + cell.nWidth && cy >= 0 &&
                        cy < kCell) {
                        expected = static_cast<uint8_t>(
                            font_builder::bySyntheticLevel(cell.pcGlyph->uiIndex, x - cell.nLeft, cy) * 17);
                    }
                }
                ASSERT_EQ(coverage[static_cast<size_t>(y) * c.nAreaWidth + x], expected) << x << ", " << y;
            }
        }
    }
}

// A cell drawn as rows of '.' (empty), 'x' (a quarter covered), 'o' (half covered) and '#' (full),
// and back.
std::vector<uint8_t> Cell(const std::vector<std::string>& rows)
{
    std::vector<uint8_t> cell;
    for (const std::string& row : rows) {
        for (const char c : row) {
            cell.push_back(c == '#' ? 0xFF : c == 'o' ? 0x80 : c == 'x' ? 0x40 : 0x00);
        }
    }
    return cell;
}

std::vector<std::string> Rows(const std::vector<uint8_t>& cell, size_t width)
{
    std::vector<std::string> rows;
    for (size_t at = 0; at < cell.size(); at += width) {
        std::string row;
        for (size_t x = 0; x < width; ++x) {
            const uint8_t c = cell[at + x];
            row.push_back(c == 0xFF ? '#' : c == 0x80 ? 'o' : c == 0x40 ? 'x' : c == 0 ? '.' : '?');
        }
        rows.push_back(row);
    }
    return rows;
}

// A stroke one texel thick gains a second line on its heavier side, or on the free side where the
// other would close the gap to the next stroke (one its own direction has just thickened included);
// strokes two thick and runs too short for a stroke stay; crossing strokes both grow, the crossing
// left whole.
TEST(FontStemFitting, ThickensOneTexelStrokesKeepingTheGaps)
{
    const struct {
        const char* pcWhat;
        std::vector<std::string> painted;
        std::vector<std::string> fitted;
    } cases[] = {
        {"across, grows down", {"......", "######", "......", "......"}, {"......", "######", "######", "......"}},
        {"across, toward the heavier side", {"oooooo", "######", "......", "......"},
         {"######", "######", "......", "......"}},
        {"across, at the bottom edge", {"......", "......", "######"}, {"......", "######", "######"}},
        {"two thick already", {"......", "######", "######", "......"}, {"......", "######", "######", "......"}},
        {"a one-texel gap kept", {"......", "######", "......", "######", "......", "......"},
         {"######", "######", "......", "######", "######", "......"}},
        {"a gap the stroke above has grown into",
         {"......", "######", "......", "xxxxxx", "######", "......"},
         {"......", "######", "######", "xxxxxx", "######", "######"}},
        {"upright, toward the heavier side", {".o#..", ".o#..", ".o#..", ".o#..", ".o#.."},
         {".##..", ".##..", ".##..", ".##..", ".##.."}},
        {"runs too short", {"......", "##.##.", "......"}, {"......", "##.##.", "......"}},
        {"crossing",
         {"...#...", "...#...", "...#...", "#######", "...#...", "...#...", "...#..."},
         {"...##..", "...##..", "...##..", "#######", "#######", "...##..", "...##.."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pcWhat);
        const size_t width = c.painted[0].size();
        std::vector<uint8_t> cell = Cell(c.painted);
        font_builder::FitStems(static_cast<int32_t>(width), static_cast<int32_t>(c.painted.size()), cell.data());
        EXPECT_EQ(Rows(cell, width), c.fitted);
    }
}

// The help's index rows lead back with the return sign, F0E8 then F0E9: drawn side by side the two
// cells read as one arrow pointing left whose shaft turns up at its right end, not as two loose marks.
TEST(FontOwnDesigns, TheReturnSignsTwoCellsJoinIntoOneArrowBack)
{
    constexpr int32_t kSize = 24;
    const auto cell = [](EOwnDesign design) {
        std::vector<uint8_t> coverage(kSize * kSize, 0xAB);
        font_builder::PaintOwnDesign(design, kSize, kSize, coverage.data());
        return coverage;
    };
    const std::vector<uint8_t> head = cell(EOwnDesign::RETURN_HEAD);
    const std::vector<uint8_t> tail = cell(EOwnDesign::RETURN_TAIL);
    // The ink of one cell inside the box x0..x1, y0..y1 (inclusive).
    const auto ink = [](const std::vector<uint8_t>& c, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
        uint32_t sum = 0;
        for (int32_t y = y0; y <= y1; ++y) {
            for (int32_t x = x0; x <= x1; ++x) {
                sum += c[static_cast<size_t>(y * kSize + x)];
            }
        }
        return sum;
    };
    const int32_t shaft = 15;  // the shaft's row (0.62 of the cell)
    const struct {
        const char* szWhere;
        const std::vector<uint8_t>& cell;
        int32_t x0, x1, y0, y1;
        bool bInked;
    } cases[] = {
        {"the shaft leaves the head's cell at its right edge", head, kSize - 1, kSize - 1, shaft, shaft, true},
        {"and enters the tail's cell at its left edge", tail, 0, 0, shaft, shaft, true},
        {"the arrow's point stands at the head's left", head, 3, 5, shaft, shaft, true},
        {"the head widens behind the point", head, 10, 11, shaft - 4, shaft + 4, true},
        {"nothing stands above the head", head, 0, kSize - 1, 0, 6, false},
        {"the tail turns up at its end", tail, 14, 15, 5, 10, true},
        {"and nothing stands left of its riser above the shaft", tail, 0, 11, 0, 11, false},
        {"nor right of it", tail, 17, kSize - 1, 0, kSize - 1, false},
    };
    for (const auto& c : cases) {
        const uint32_t found = ink(c.cell, c.x0, c.x1, c.y0, c.y1);
        if (c.bInked) {
            EXPECT_GE(found, 255u) << c.szWhere;  // a whole pixel's ink at least
        } else {
            EXPECT_EQ(found, 0u) << c.szWhere;
        }
    }
}

TEST(FontOutlinePainter, RendersTheCharactersTheDesignsAndBlanksDeterministically)
{
    if (!std::filesystem::exists(kIpaGothic)) {
        GTEST_SKIP() << "fonts-ipafont-gothic is not installed";
    }
    std::string error;
    auto painter = font_builder::pMakeOutlinePainter(kIpaGothic, error);
    ASSERT_NE(painter, nullptr) << error;
    auto again = font_builder::pMakeOutlinePainter(kIpaGothic, error);
    const auto& half = font_builder::HalfWidthGlyphs();

    // Blank cells are fully cleared, whatever the buffer held.
    EXPECT_EQ(uiInk(Paint(*painter, half[0], 12, 24)), 0u);
    EXPECT_EQ(uiInk(Paint(*painter, half[96], 32, 64)), 0u);
    // Characters and designs leave ink, the same on every run.
    const SGlyph* inked[] = {pFindFull(0x82A0), pFindFull(0x889F), pFindFull(0xF04B), pFindFull(0xF0E9),
                             &half[0x21], &half[0x3C], &half[160], &half[185]};
    for (const SGlyph* g : inked) {
        ASSERT_NE(g, nullptr);
        const auto cell = Paint(*painter, *g, 24, 24);
        EXPECT_GT(uiInk(cell), 24u * 255u) << std::hex << g->wCode;
        EXPECT_EQ(cell, Paint(*again, *g, 24, 24)) << std::hex << g->wCode;
    }
    // The yen sign is not the backslash; a voiced kana is not its bare kana; the designs differ.
    SGlyph backslash = half[0x3C];
    backslash.cBase = U'\\';
    EXPECT_NE(Paint(*painter, half[0x3C], 12, 24), Paint(*painter, backslash, 12, 24));
    SGlyph bare = half[160];
    bare.cMark = 0;
    EXPECT_NE(Paint(*painter, half[160], 12, 24), Paint(*painter, bare, 12, 24));
    std::set<std::vector<uint8_t>> designs;
    for (uint16_t code : {0xF04B, 0xF0B1, 0xF0B2, 0xF0B3, 0xF0E8, 0xF0E9}) {
        designs.insert(Paint(*painter, *pFindFull(code), 24, 24));
    }
    EXPECT_EQ(designs.size(), 6u);
    // A painter fitting the pages' cells fits them (正 gains texels) and paints the large cells and
    // the designs as rendered.
    auto fitting = font_builder::pMakeOutlinePainter(kIpaGothic, error, font_builder::kPageCellHeight);
    ASSERT_NE(fitting, nullptr) << error;
    const SGlyph* upright = pFindFull(0x90B3);
    ASSERT_NE(upright, nullptr);
    EXPECT_GT(uiInk(Paint(*fitting, *upright, 24, 24)), uiInk(Paint(*painter, *upright, 24, 24)));
    EXPECT_EQ(Paint(*fitting, *upright, 64, 64), Paint(*painter, *upright, 64, 64));
    EXPECT_EQ(Paint(*fitting, *pFindFull(0xF0E9), 24, 24), Paint(*painter, *pFindFull(0xF0E9), 24, 24));

    EXPECT_EQ(font_builder::pMakeOutlinePainter("/nonexistent/font.ttf", error), nullptr);
    EXPECT_FALSE(error.empty());
}

// The pages the build writes into the sample content, read as the program reads them, hold the
// glyphs of the outline painter that fits the pages' cells: characters with thin strokes across
// (正 止 三 日, the half-width E and =), cell for cell.
TEST(FontFiles, TheSampleContentsPagesHoldTheFittedGlyphs)
{
#ifndef QUOR_BUILT_CONTENT_DIR
    GTEST_SKIP() << "no sample content in this build";
#else
    if (!std::filesystem::exists(kIpaGothic)) {
        GTEST_SKIP() << "fonts-ipafont-gothic is not installed";
    }
    std::string error;
    auto painter = font_builder::pMakeOutlinePainter(kIpaGothic, error, font_builder::kPageCellHeight);
    ASSERT_NE(painter, nullptr) << error;
    std::unique_ptr<uint8_t[]> memory(new uint8_t[48u << 20]);
    ovra::CMemoryAllocator heap;
    ASSERT_TRUE(heap.Init(memory.get(), 48u << 20, 4, 4, 16));
    const struct {
        const char* pcFile;
        bool bHalf;
        std::vector<uint16_t> codes;
    } fonts[] = {
        {font_builder::kFullPagesName, false, {0x90B3, 0x8E7E, 0x8E4F, 0x93FA}},
        {font_builder::kHalfPagesName, true, {'E', '='}},
    };
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.pcFile);
        std::ifstream in(std::string(QUOR_BUILT_CONTENT_DIR) + "/" + f.pcFile, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_FALSE(bytes.empty());
        ovra::CByteArrayInputStream stream;
        ASSERT_TRUE(stream.Open(bytes.data(), 0, static_cast<uint32_t>(bytes.size())));
        CQuorSurface* pages = nullptr;
        uint32_t count = 0;
        ASSERT_TRUE(CQuorSurface::bCreateFromStream(&stream, pages, count, &heap));
        const int32_t width = f.bHalf ? 12 : 24;
        const uint32_t perPage =
            font_builder::kPageColumns * (f.bHalf ? font_builder::kHalfPageRows : font_builder::kFullPageRows);
        for (const uint16_t code : f.codes) {
            const SGlyph* g = font_builder::pcFindGlyph(code, f.bHalf);
            ASSERT_NE(g, nullptr) << std::hex << code;
            ASSERT_LT(g->uiIndex / perPage, count);
            std::vector<uint8_t> read;
            for (const uint32_t pixel : CellPixels(pages, count, g->uiIndex, perPage, width)) {
                read.push_back(static_cast<uint8_t>(pixel >> 24));
            }
            EXPECT_EQ(read, Paint(*painter, *g, width, font_builder::kPageCellHeight)) << std::hex << code;
        }
        CQuorSurface::DestroyFromStream(pages, count);
    }
#endif
}

}  // namespace font_builder_test
