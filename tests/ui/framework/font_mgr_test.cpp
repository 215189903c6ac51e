// The font manager over synthetic font files: cell sizes, half-width indices, glyph lookup checked
// pixel by pixel, the code list's bounds and search, the 64-dot table's filling and reuse, the
// rendering of raw glyphs, and the composition of voiced half-width kana.
#include "ui/framework/font_mgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content_builder/link_file_writer.h"

#include "font_content_fixture.h"
#include "platform/fs/fs_report.h"

namespace font_mgr_test {

using font_content_fixture::FontContentFixture;
using font_content_fixture::TestFullGlyphs;

// The code as glyph operations take it: first byte low, second byte high.
constexpr uint16_t wArg(uint16_t sjis) { return static_cast<uint16_t>((sjis & 0xFF) << 8 | sjis >> 8); }

// Checks the glyph at src against the synthetic pattern of index (level x 17 in alpha, white).
void ExpectGlyph(const CQuorSurface* surface, const CREGION& src, uint32_t index)
{
    ASSERT_NE(surface, nullptr);
    for (int32_t y = 0; y < src.height; ++y) {
        for (int32_t x = 0; x < src.width; ++x) {
            const uint32_t level = font_builder::bySyntheticLevel(index, x, y);
            const uint32_t want = level == 0 ? 0 : (level * 17) << 24 | 0xFFFFFFu;
            ASSERT_EQ(surface->dwGetPixel(src.x + x, src.y + y), want) << "glyph " << index << " at " << x << "," << y;
        }
    }
}

TEST(FontMgrSizes, CellSizesByTypeAndTheCurrentType)
{
    CFontMgr fonts;
    EXPECT_EQ(fonts.eGetFontType(), FONT_TYPE_NONE);
    EXPECT_EQ(fonts.ptGetFontSize(FONT_TYPE_NONE), CNPOINT(0, 0));
    const struct {
        int32_t nType;
        CNPOINT size;
    } cases[] = {{0, {10, 20}}, {1, {11, 22}}, {2, {12, 24}}, {3, {32, 64}}, {4, {0, 0}}, {-2, {0, 0}}};
    for (const auto& c : cases) {
        EXPECT_EQ(fonts.ptGetFontSize(static_cast<EFontType>(c.nType)), c.size) << c.nType;
        fonts.SetFontType(static_cast<EFontType>(c.nType));
        EXPECT_EQ(fonts.ptGetFontSize(FONT_TYPE_NONE), c.size) << c.nType;
    }
}

TEST(FontMgrHalfCode, BytesToHalfWidthIndices)
{
    const struct {
        uint8_t byte;
        uint32_t uiIndex;
    } cases[] = {{0x20, 0},  {0x41, 33},  {0x7F, 95},  {0xA0, 96},  {0xDF, 159}, {0xE0, 160},
                 {0xF9, 185}, {0x00, 32}, {0x1F, 32}, {0x80, 32}, {0x9F, 32},  {0xFA, 32}, {0xFF, 32}};
    for (const auto& c : cases) {
        EXPECT_EQ(CFontMgr::nGetHalfCode(c.byte), c.uiIndex) << std::hex << int{c.byte};
    }
}

TEST_F(FontContentFixture, FontMgrLoadsTheFilesAndStartsTheLargeTableWithTheSpace)
{
    WriteSyntheticFonts();
    CFontMgr fonts;
    ASSERT_TRUE(bInitialize(fonts));
    EXPECT_EQ(fonts.eGetFontType(), FONT_TYPE_20);
    EXPECT_EQ(fonts.ptGetFontSize(FONT_TYPE_NONE), CNPOINT(10, 20));
    EXPECT_EQ(fonts.uiGetCodeCount(), TestFullGlyphs().size());
    EXPECT_EQ(fonts.uiGetFullPageCount(), 3u);
    EXPECT_EQ(fonts.uiGetHalfPageCount(), 1u);
    EXPECT_EQ(fonts.pGet64Texture()->nGetWidth(), 1024);
    EXPECT_EQ(fonts.pGet64Texture()->nGetHeight(), 768);
    EXPECT_EQ(fonts.uiGet64Count(), 1u);
    EXPECT_EQ(fonts.wGet64Entry(0), 0x2000);
    fonts.Terminate();
    EXPECT_EQ(fonts.uiGetFullPageCount(), 0u);
    EXPECT_EQ(fonts.uiGetHalfPageCount(), 0u);
    EXPECT_FALSE(fonts.pGet64Texture()->isImage());
}

// The 24-dot lookups, each checked against the pattern of the glyph it must answer.
TEST_F(FontContentFixture, FontMgrFindsEachGlyphOnItsPage)
{
    WriteSyntheticFonts();
    CFontMgr fonts;
    ASSERT_TRUE(bInitialize(fonts));
    const auto& full = TestFullGlyphs();
    const auto& all = font_builder::FullWidthGlyphs();
    const struct {
        const char* szWhat;
        uint16_t wArgument;
        uint32_t uiUnits;
        CREGION src;
        uint32_t uiIndex;
    } cases[] = {
        {"A", 0x0041, 1, {12 * 12, 24, 12, 24}, 33},
        {"yen", 0x005C, 1, {12 * 18, 24 * 2, 12, 24}, 60},
        // A composed voiced kana's byte is also a lead byte: with no second byte it is one byte.
        {"composed GA", 0x00E0, 1, {12 * 13, 24 * 7, 12, 24}, 160},
        {"composed VU", 0x00F9, 1, {12 * 17, 24 * 8, 12, 24}, 185},
        {"byte without glyph", 0x0080, 1, {12 * 11, 24, 12, 24}, 32},
        {"first code", wArg(full[0].wCode), 2, {0, 0, 24, 24}, 0},
        {"page 1", wArg(full[441 + 22].wCode), 2, {24, 24, 24, 24}, 441 + 22},
        {"last code", wArg(full.back().wCode), 2,
         {24 * static_cast<int32_t>((full.size() - 1 - 882) % 21), 24 * static_cast<int32_t>((full.size() - 1 - 882) / 21), 24, 24},
         static_cast<uint32_t>(full.size() - 1)},
        {"code not in the list", wArg(all[1].wCode), 2, {0, 0, 24, 24}, 0},
    };
    for (int32_t type : {0, 1, 2}) {
        fonts.SetFontType(static_cast<EFontType>(type));
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.szWhat) + " type " + std::to_string(type));
            uint32_t units = 0;
            CREGION src;
            const CQuorSurface* surface = fonts.pGetFontSurface(c.wArgument, &units, &src);
            EXPECT_EQ(units, c.uiUnits);
            EXPECT_EQ(src, c.src);
            ExpectGlyph(surface, src, c.uiIndex);
        }
    }
}

// The code file's count is trusted no further than its bytes and the buffer; a file that is missing or
// ends before its count is warned of (the game goes on).
TEST_F(FontContentFixture, FontMgrBoundsTheCodeCount)
{
    auto file = [](uint32_t count, uint32_t codes) {
        content_builder::Bytes b;
        content_builder::AppendBe32(b, count);
        for (uint32_t i = 0; i < codes; ++i) {
            b.push_back(static_cast<uint8_t>(0x88 + i / 0x100));
            b.push_back(static_cast<uint8_t>(i));
        }
        return b;
    };
    const struct {
        const char* szWhat;
        content_builder::Bytes data;
        bool isWritten;
        uint32_t uiCount;
        const char* szWarned;  // the code file's warning, if any
    } cases[] = {
        {"as stated", file(3, 3), true, 3, nullptr},
        {"fewer stated than held", file(2, 3), true, 2, nullptr},
        {"more stated than held", file(100, 3), true, 3, "too short"},
        {"odd trailing byte", [&] { auto b = file(9, 3); b.push_back(0x89); return b; }(), true, 3, "too short"},
        {"largest count", file(0xFFFFFFFFu, 5), true, 5, "too short"},
        {"beyond the buffer", file(9000, 9000), true, CFontMgr::kCodeCapacity, nullptr},
        {"no count", content_builder::Bytes{0, 0, 1}, true, 0, "too short"},
        {"empty", content_builder::Bytes{}, true, 0, "too short"},
        {"missing", content_builder::Bytes{}, false, 0, "missing"},
    };
    const std::string codeFile = (m_Folders.Content() / font_builder::kCodeFileName).string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.szWhat);
        std::filesystem::remove(m_Folders.Content() / font_builder::kCodeFileName);
        if (c.isWritten) {
            WriteContent(font_builder::kCodeFileName, c.data);
        }
        CFontMgr fonts;
        plat::FsResetFaults();
        testing::internal::CaptureStderr();
        EXPECT_TRUE(bInitialize(fonts));
        const std::string warnings = testing::internal::GetCapturedStderr();
        if (c.szWarned != nullptr) {
            EXPECT_NE(warnings.find("quor: warning: " + codeFile + ": " + c.szWarned + "\n"), std::string::npos)
                << warnings;
        } else {
            EXPECT_EQ(warnings.find(codeFile), std::string::npos) << warnings;
        }
        EXPECT_EQ(fonts.uiGetCodeCount(), c.uiCount);
        EXPECT_EQ(fonts.wGetCode(c.uiCount), 0);
        if (c.uiCount > 0) {
            EXPECT_EQ(fonts.nFindCode(fonts.wGetCode(c.uiCount - 1)), static_cast<int32_t>(c.uiCount - 1));
        }
        // Without pages there is no surface to answer with.
        uint32_t units = 0;
        EXPECT_EQ(fonts.pGetFontSurface(0x9F88, &units, nullptr), nullptr);
        EXPECT_EQ(units, 2u);
    }
}

// A glyph index beyond the last page answers the first glyph of page 0.
TEST_F(FontContentFixture, FontMgrAnswersPageZeroPastTheLastPage)
{
    WriteSyntheticFonts();
    const auto& full = TestFullGlyphs();
    const std::vector<font_builder::SGlyph> onePage(full.begin(), full.begin() + 441);
    font_builder::CSyntheticPainter painter;
    content_builder::Bytes pages;
    ASSERT_TRUE(font_builder::bBuildGlyphPages(painter, onePage, 24, 21, 9, &pages));
    WriteContent(font_builder::kFullPagesName, pages);
    CFontMgr fonts;
    ASSERT_TRUE(bInitialize(fonts));
    ASSERT_EQ(fonts.uiGetFullPageCount(), 1u);
    for (size_t i : {size_t{440}, size_t{441}, full.size() - 1}) {
        uint32_t units = 0;
        CREGION src;
        const CQuorSurface* surface = fonts.pGetFontSurface(wArg(full[i].wCode), &units, &src);
        EXPECT_EQ(src, i == 440 ? CREGION(24 * 20, 24 * 20, 24, 24) : CREGION(0, 0, 24, 24)) << i;
        ExpectGlyph(surface, src, i == 440 ? 440u : 0u);
    }
}

// The search starts at the middle entry for codes not below it: an ascending list finds every code;
// a large code stored before the middle is not found.
TEST_F(FontContentFixture, FontMgrSearchStartsAtTheMiddleForLargeCodes)
{
    content_builder::Bytes b;
    content_builder::AppendBe32(b, 5);
    for (uint16_t code : {0x9000, 0x8141, 0x8800, 0x8900, 0x8A00}) {
        b.push_back(static_cast<uint8_t>(code >> 8));
        b.push_back(static_cast<uint8_t>(code));
    }
    WriteContent(font_builder::kCodeFileName, b);
    CFontMgr fonts;
    bInitialize(fonts);
    EXPECT_EQ(fonts.nFindCode(0x8141), 1);
    EXPECT_EQ(fonts.nFindCode(0x8A00), 4);
    EXPECT_EQ(fonts.nFindCode(0x8800), 2);
    EXPECT_EQ(fonts.nFindCode(0x9000), -1);
    EXPECT_EQ(fonts.nFindCode(0x8140), -1);
}

// Every code is answered as the search from the middle (or the start) finds it, in a list out of
// order with repeated codes on both sides of the middle, the middle's own code among them.
TEST_F(FontContentFixture, FontMgrFindsEveryCodeAsTheSearchFromTheMiddle)
{
    const uint16_t kCodes[] = {0x8A00, 0x8141, 0x9000, 0x8141, 0x8800, 0x8900, 0x8A00, 0x8141, 0x8800,
                               0x9F88, 0x8900, 0x9000, 0x0000, 0x8A00, 0xFFFF};
    content_builder::Bytes b;
    content_builder::AppendBe32(b, static_cast<uint32_t>(std::size(kCodes)));
    for (uint16_t code : kCodes) {
        b.push_back(static_cast<uint8_t>(code >> 8));
        b.push_back(static_cast<uint8_t>(code));
    }
    WriteContent(font_builder::kCodeFileName, b);
    CFontMgr fonts;
    bInitialize(fonts);
    ASSERT_EQ(fonts.uiGetCodeCount(), std::size(kCodes));
    const uint32_t middle = fonts.uiGetCodeCount() / 2;
    for (uint32_t code = 0; code <= 0xFFFF; ++code) {
        int32_t expected = -1;
        for (uint32_t i = code >= fonts.wGetCode(middle) ? middle : 0; i < fonts.uiGetCodeCount(); ++i) {
            if (fonts.wGetCode(i) == code) {
                expected = static_cast<int32_t>(i);
                break;
            }
        }
        ASSERT_EQ(fonts.nFindCode(static_cast<uint16_t>(code)), expected) << std::hex << code;
    }
}

TEST_F(FontContentFixture, FontMgrLargeTableEntersCaptionsOnceAndRendersTheirGlyphs)
{
    WriteSyntheticFonts();
    CFontMgr fonts;
    ASSERT_TRUE(bInitialize(fonts));
    const auto& full = TestFullGlyphs();
    const uint16_t kanji = full[500].wCode;
    // "A", a two-byte character, ｶﾞ and ﾊﾟ (each composed into one cell); a lead byte with nothing
    // after it ends the text.
    std::string caption = "A";
    caption += static_cast<char>(kanji >> 8);
    caption += static_cast<char>(kanji & 0xFF);
    caption += "\xB6\xDE\xCA\xDF";
    caption += "\x88";
    // In a block of its exact size, so that a read past the terminator is caught.
    std::unique_ptr<char[]> exact(new char[caption.size() + 1]);
    std::memcpy(exact.get(), caption.c_str(), caption.size() + 1);
    ASSERT_TRUE(fonts.bAdd64Font(exact.get()));
    const uint16_t want[] = {0x2000, 0x4100, kanji, 0xE000, 0xF000};
    ASSERT_EQ(fonts.uiGet64Count(), 5u);
    for (uint32_t k = 0; k < 5; ++k) {
        EXPECT_EQ(fonts.wGet64Entry(k), want[k]) << k;
    }
    // The same caption again changes nothing.
    ASSERT_TRUE(fonts.bAdd64Font(caption.c_str()));
    EXPECT_EQ(fonts.uiGet64Count(), 5u);
    EXPECT_FALSE(fonts.bAdd64Font(nullptr));

    fonts.SetFontType(FONT_TYPE_64);
    const struct {
        uint16_t wArgument;
        uint32_t uiUnits;
        CREGION src;
        uint32_t uiIndex;
    } cases[] = {
        {0x0041, 1, {64, 0, 32, 64}, 33},
        {wArg(kanji), 2, {128, 0, 64, 64}, 500},
        {0x00E0, 1, {192, 0, 32, 64}, 160},
        {0x00F0, 1, {256, 0, 32, 64}, 176},
        {0x0042, 1, {0, 0, 64, 64}, 0},  // not entered: the space's cell
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wArgument);
        uint32_t units = 0;
        CREGION src;
        CQuorSurface* surface = fonts.pGetFontSurface(c.wArgument, &units, &src);
        EXPECT_EQ(surface, fonts.pGet64Texture());
        EXPECT_EQ(units, c.uiUnits);
        EXPECT_EQ(src, c.src);
        ExpectGlyph(surface, src, c.uiIndex);
    }

    // A reset clears the texture and keeps only the space.
    fonts.Reset64FontTable();
    EXPECT_EQ(fonts.uiGet64Count(), 1u);
    EXPECT_EQ(fonts.wGet64Entry(1), 0);
    ExpectGlyph(fonts.pGet64Texture(), CREGION(0, 0, 1024, 768), 0);
}

TEST_F(FontContentFixture, FontMgrLargeTableRefusesThe193rdCharacter)
{
    WriteSyntheticFonts();
    CFontMgr fonts;
    ASSERT_TRUE(bInitialize(fonts));
    const auto& full = TestFullGlyphs();
    // The space, 94 printable ASCII characters and 97 two-byte characters fill the 192 cells.
    for (uint16_t c = 0x21; c <= 0x7E; ++c) {
        ASSERT_TRUE(fonts.bAdd64FontTable(static_cast<uint16_t>(c << 8), 1)) << c;
    }
    for (size_t i = 0; i < 97; ++i) {
        ASSERT_TRUE(fonts.bAdd64FontTable(wArg(full[i].wCode), 0)) << i;
    }
    EXPECT_EQ(fonts.uiGet64Count(), 192u);
    EXPECT_TRUE(fonts.bAdd64FontTable(0x4100, 1));  // already there
    EXPECT_FALSE(fonts.bAdd64FontTable(wArg(full[97].wCode), 0));
    EXPECT_FALSE(fonts.bAdd64FontTable(0xA100, 1));
    EXPECT_EQ(fonts.uiGet64Count(), 192u);
    fonts.SetFontType(FONT_TYPE_64);
    CREGION src;
    fonts.pGetFontSurface(wArg(full[96].wCode), nullptr, &src);
    EXPECT_EQ(src, CREGION(64 * 15, 64 * 11, 64, 64));
    fonts.pGetFontSurface(wArg(full[97].wCode), nullptr, &src);
    EXPECT_EQ(src, CREGION(0, 0, 64, 64));
}

TEST_F(FontContentFixture, FontMgrLargeTableFailuresLeaveTheCellFree)
{
    WriteSyntheticFonts();
    const auto& full = TestFullGlyphs();
    CFontMgr fonts;
    ASSERT_TRUE(bInitialize(fonts));
    // A code missing from the code list.
    EXPECT_FALSE(fonts.bAdd64FontTable(wArg(font_builder::FullWidthGlyphs()[1].wCode), 0));
    // A raw file cut short of the glyph, and one missing.
    font_builder::CSyntheticPainter painter;
    const auto raw = font_builder::BuildRawGlyphs(painter, full, 64);
    WriteContent(font_builder::kFull64Name, content_builder::Bytes(raw.begin(), raw.begin() + 2048 * 10 + 100));
    plat::FsResetFaults();
    testing::internal::CaptureStderr();
    EXPECT_TRUE(fonts.bAdd64FontTable(wArg(full[9].wCode), 0));
    EXPECT_FALSE(fonts.bAdd64FontTable(wArg(full[10].wCode), 0));
    std::filesystem::remove(m_Folders.Content() / font_builder::kHalf64Name);
    EXPECT_FALSE(fonts.bAdd64FontTable(0x4100, 1));
    // Each file the glyphs could not come from is warned of.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "quor: warning: " + (m_Folders.Content() / font_builder::kFull64Name).string() + ": too short\n" +
                  "quor: warning: " + (m_Folders.Content() / font_builder::kHalf64Name).string() + ": missing\n");
    EXPECT_EQ(fonts.uiGet64Count(), 2u);
    EXPECT_EQ(fonts.wGet64Entry(2), 0);
    EXPECT_FALSE(fonts.bMake64FontTexture(0, CFontMgr::k64Cells, 0));
}

// Coverage n becomes white with alpha n x 17; coverage 0 leaves the surface as it was; the
// rectangle is clipped to the surface.
TEST(FontMgrCopyText, WritesWhiteWithCoverageAlphaAndKeepsEmptyPixels)
{
    CQuorSurface surface;
    ASSERT_TRUE(surface.bCreateEmptyImage(6, 2, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
    uint32_t* pixels = nullptr;
    const uint32_t pitch = surface.pdwGetPixelDataAndLock(&pixels);
    for (int32_t i = 0; i < 12; ++i) {
        reinterpret_cast<uint8_t*>(pixels)[i / 6 * pitch + i % 6 * 4 + 0] = 0x11;
        reinterpret_cast<uint8_t*>(pixels)[i / 6 * pitch + i % 6 * 4 + 1] = 0x22;
        reinterpret_cast<uint8_t*>(pixels)[i / 6 * pitch + i % 6 * 4 + 2] = 0x33;
        reinterpret_cast<uint8_t*>(pixels)[i / 6 * pitch + i % 6 * 4 + 3] = 0x44;
    }
    surface.UnlockPixelData();
    const uint32_t kept = surface.dwGetPixel(0, 0);
    // Rows of 4 pixels (2 bytes): levels 0 1 | 15 8, then 3 0 | 0 2; drawn at x 3, one pixel past the
    // right edge and one row past the bottom.
    const uint8_t bits[] = {0x10, 0x8F, 0x03, 0x20, 0xFF, 0xFF};
    const uint8_t ramp[16] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                              0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
    CopyText(CREGION(3, 1, 4, 3), bits, &surface, 255, ramp);
    auto white = [](uint32_t alpha) { return alpha << 24 | 0xFFFFFFu; };
    EXPECT_EQ(surface.dwGetPixel(3, 1), kept);
    EXPECT_EQ(surface.dwGetPixel(4, 1), white(0x11));
    EXPECT_EQ(surface.dwGetPixel(5, 1), white(0xFF));
    for (int32_t x = 0; x < 3; ++x) {
        EXPECT_EQ(surface.dwGetPixel(x, 1), kept) << x;
    }
    for (int32_t x = 0; x < 6; ++x) {
        EXPECT_EQ(surface.dwGetPixel(x, 0), kept) << x;
    }
    // A smaller alpha scales the ramp.
    CopyText(CREGION(0, 0, 2, 1), bits, &surface, 127, ramp);
    EXPECT_EQ(surface.dwGetPixel(1, 0), white((128u * 0x11) >> 8));
}

TEST(FontMgrVoicing, ComposesVoicedAndSemiVoicedHalfWidthKana)
{
    // Independent of the implementation: the composed code of every kana and mark by the formulas
    // of the half-width font's layout.
    for (uint32_t c = 0xA0; c <= 0xDF; ++c) {
        const bool semi = c >= 0xCA && c <= 0xCE;
        const bool voiced = semi || (c >= 0xB6 && c <= 0xC4) || c == 0xB3;
        EXPECT_EQ(CFontMgr::isEnableHandakuten(static_cast<uint16_t>(c)), semi) << std::hex << c;
        EXPECT_EQ(CFontMgr::isEnableDakuten(static_cast<uint16_t>(c)), voiced) << std::hex << c;
        for (uint32_t mark : {0xDEu, 0xDFu, 0x41u}) {
            const char text[] = {static_cast<char>(c), static_cast<char>(mark), 0};
            uint32_t want = c;
            if (semi && mark == 0xDF) {
                want = 2 * c - 164;
            } else if (semi && mark == 0xDE) {
                want = 2 * c - 165;
            } else if (voiced && mark == 0xDE) {
                want = c == 0xB3 ? 0xF9 : c + 42;
            }
            EXPECT_EQ(CFontMgr::isTransportDakuten(text), want != c) << std::hex << c << " " << mark;
            EXPECT_EQ(CFontMgr::TransportDakuten(text), want) << std::hex << c << " " << mark;
        }
    }
}

}  // namespace font_mgr_test
