// Text layout through a recording text area whose glyph calls log pen, code, key-guide flag, colour
// and decorations: line breaks, the kinsoku rules, escapes and their colour codes, half-width mode,
// composed kana, vertical writing, key guides, placement, measuring and the bounded format buffers.
#include "ui/framework/text_area_base.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content_builder/archive_writer.h"
#include "content_builder/g1t_writer.h"
#include "core/fs/input_stream.h"
#include "core/memory/memory_allocator.h"
#include "core/system/system_test_support.h"
#include "ui/framework/key_guide.h"
#include "ui/framework/parts_mgr.h"

namespace text_area_base_test {

struct SPut {
    CNPOINT pos;
    uint16_t wCode;
    int32_t nKeyGuide;
    uint32_t uiColor;
    uint32_t uiDecoration;

    bool operator==(const SPut&) const = default;
};

void PrintTo(const SPut& p, std::ostream* os)
{
    *os << "(" << p.pos.x << "," << p.pos.y << " code " << std::hex << p.wCode << std::dec << " kg " << p.nKeyGuide
        << " colour " << p.uiColor << " decor " << p.uiDecoration << ")";
}

// A text area that records each glyph instead of drawing it; font type 0 (cells of 10 x 20).
class CRecordingTextArea : public CTextAreaBase {
public:
    CRecordingTextArea(const CREGION& area, CNPOINT cell = CNPOINT(10, 20)) : m_Cell(cell)
    {
        SetArea(area);
        SetPos(CNPOINT(area.x, area.y));
        SetPitch(0, 0);
    }

    void PutsFunc(const CNPOINT& pos, uint16_t code, int32_t keyGuide) override
    {
        m_Puts.push_back({pos, code, keyGuide, m_uiColor, m_uiDecoration});
    }
    void SetFontColor(EFontColor colour) override
    {
        m_uiColor = colour;
        const SFontColorEntry* entry = pGetFontColorEntry(colour);
        m_uiDecoration = entry != nullptr ? uiGetDecorationFlags(entry->uiKind) : 0;
        m_Colors.push_back(colour);
    }
    void SetTextColor(uint32_t, uint32_t) override {}
    EFontType eGetFontType() const override { return FONT_TYPE_20; }
    CNPOINT ptGetFontSize() const override { return m_Cell; }
    CNPOINT ptGetFontAddSize() const override { return m_Cell; }

    // The glyph codes put, as the text's characters (lead byte high).
    std::vector<uint16_t> Codes() const
    {
        std::vector<uint16_t> codes;
        for (const SPut& p : m_Puts) {
            codes.push_back(static_cast<uint16_t>((p.wCode & 0xFF) << 8 | p.wCode >> 8));
        }
        return codes;
    }
    std::vector<CNPOINT> Pens() const
    {
        std::vector<CNPOINT> pens;
        for (const SPut& p : m_Puts) {
            pens.push_back(p.pos);
        }
        return pens;
    }

    CNPOINT m_Cell;
    std::vector<SPut> m_Puts;
    std::vector<uint32_t> m_Colors;
    uint32_t m_uiColor = FONT_COLOR_DEFAULT;
    uint32_t m_uiDecoration = 0;
};

// Shift-JIS of the characters the tests use.
const std::string A = "\x82\xa0";     // あ
const std::string I = "\x82\xa2";     // い
const std::string U = "\x82\xa4";     // う
const std::string MARU = "\x81\x42";  // 。
const std::string KAGI = "\x81\x75";  // 「
const std::string DOTS = "\x81\x63";  // …
const std::string KA = "\x83\x4a";    // カ
const std::string GA = "\x83\x4b";    // ガ
const std::string ESC = "\x1b";

TEST(TextLayout, KinsokuBreaksAndHangs)
{
    const CNPOINT row2(0, 20);
    const struct {
        const char* szWhat;
        int32_t nCells;
        int32_t nKinsoku;
        std::string text;
        std::vector<CNPOINT> pens;
    } cases[] = {
        {"a character that does not fit breaks", 5, 1, A + I + U, {{0, 0}, {20, 0}, row2}},
        {"closing punctuation hangs", 5, 1, A + I + MARU, {{0, 0}, {20, 0}, {40, 0}}},
        {"a pen at the edge always breaks", 4, 1, A + I + MARU, {{0, 0}, {20, 0}, row2}},
        {"an opening bracket goes to the next line", 5, 1, A + KAGI + I, {{0, 0}, row2, {20, 20}}},
        {"a doubled ellipsis moves as a pair", 5, 1, A + I + DOTS + DOTS, {{0, 0}, {20, 0}, row2, {20, 20}}},
        {"a single ellipsis before text hangs", 5, 1, A + I + DOTS + A, {{0, 0}, {20, 0}, {40, 0}, {0, 20}}},
        {"without kinsoku punctuation wraps at the edge", 5, 0, A + I + MARU + A, {{0, 0}, {20, 0}, {40, 0}, {0, 20}}},
        {"without kinsoku brackets stay", 5, 0, A + KAGI + I, {{0, 0}, {20, 0}, {40, 0}}},
        {"one-byte text wraps cell by cell", 3, 1, "abcd", {{0, 0}, {10, 0}, {20, 0}, row2}},
        {"a line feed starts a line", 10, 1, "a\nb", {{0, 0}, {0, 20}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.szWhat);
        CRecordingTextArea area(CREGION(0, 0, 10 * c.nCells, 200));
        area.SetKinsoku(c.nKinsoku);
        const char* end = area.strDrawText(c.text.c_str());
        EXPECT_EQ(end, c.text.c_str() + c.text.size());
        EXPECT_EQ(area.Pens(), c.pens);
    }
}

TEST(TextLayout, PitchesAndLineHeight)
{
    CRecordingTextArea area(CREGION(5, 7, 100, 200));
    area.SetPitch(3, 4);
    area.SetIndent(2);
    area.strDrawText(("a" + A + "\nb").c_str());
    EXPECT_EQ(area.Pens(), (std::vector<CNPOINT>{{5, 7}, {18, 7}, {7, 31}}));
    EXPECT_EQ(area.ptGetPos(), CNPOINT(20, 31));
}

// Escape colour codes: their table, the reset to the area's default, the no-change code 25, the reset
// after 26 and 27, and codes outside the table from any bytes taken as digits.
TEST(TextLayout, ColourEscapes)
{
    const struct {
        const char* szWhat;
        std::string text;
        std::vector<uint32_t> colours;
    } cases[] = {
        {"one digit", ESC + "[1xa", {65}},
        {"two digits", ESC + "[21xa", {69}},
        {"reset to the default colour", ESC + "[1x" + ESC + "[0xa", {65, 7}},
        {"25 keeps the colour through a reset", ESC + "[25x" + ESC + "[0xa", {}},
        {"26 then a reset gives colour 0", ESC + "[26x" + ESC + "[0xa", {68, 0}},
        {"27 then a reset gives colour 0", ESC + "[27x" + ESC + "[4xa", {67, 0}},
        {"47 and above name entry 0", ESC + "[47x" + ESC + "[99xa", {7, 7}},
        {"a digit below '0' makes a negative code", ESC + "[!!xa", {7}},
        {"letters count as digits", ESC + "[zzx", {}},  // 'z' after '[' switches half-width off
        {"a high byte counts as a digit", ESC + "[\xff\xffxa", {7}},
        {"a third digit is text", ESC + "[123xa", {66}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.szWhat);
        CRecordingTextArea area(CREGION(0, 0, 200, 100));
        area.SetDefaultFontColor(static_cast<EFontColor>(7));
        area.strDrawText(c.text.c_str());
        EXPECT_EQ(area.m_Colors, c.colours);
    }
    // The text after a cut code: "12" is the code, "3x" and "a" are drawn.
    CRecordingTextArea area(CREGION(0, 0, 200, 100));
    area.strDrawText((ESC + "[123xa").c_str());
    EXPECT_EQ(area.Codes(), (std::vector<uint16_t>{0x3300, 0x7800, 0x6100}));
    // The colour and its decorations reach the glyphs drawn after the escape.
    CRecordingTextArea outlined(CREGION(0, 0, 200, 100));
    outlined.strDrawText(("a" + ESC + "[2xb").c_str());
    ASSERT_EQ(outlined.m_Puts.size(), 2u);
    EXPECT_EQ(outlined.m_Puts[0].uiColor, 19u);
    EXPECT_EQ(outlined.m_Puts[1].uiColor, 65u);
    EXPECT_EQ(outlined.m_Puts[1].uiDecoration, 0x02u);
}

// Half-width mode, composed kana, a lone ESC, and the ends of a text.
TEST(TextLayout, CodesReachingTheGlyphs)
{
    const struct {
        const char* szWhat;
        std::string text;
        std::vector<uint16_t> codes;
        std::vector<int32_t> xs;
        size_t uiStop;
    } cases[] = {
        {"full-width katakana", KA + GA, {0x834A, 0x834B}, {0, 20}, 4},
        {"half-width mode narrows katakana", ESC + "[h" + KA + GA + ESC + "[z" + KA,
         {0xB600, 0xE000, 0x834A}, {0, 10, 20}, 12},
        {"half-width mode keeps other characters", ESC + "[h" + A, {0x82A0}, {0}, 5},
        {"a kana and its mark compose", "\xb6\xde\xca\xdfz", {0xE000, 0xF000, 0x7A00}, {0, 10, 20}, 5},
        {"a mark that does not compose stays", "\xb1\xde", {0xB100, 0xDE00}, {0, 10}, 2},
        {"ESC before another byte draws it as it stands", ESC + "a" + ESC + "\n", {0x6100, 0x0A00}, {0, 10}, 4},
        {"a lead byte before the end ends the text", "ab\x88", {0x6100, 0x6200}, {0, 10}, 2},
        {"ESC at the end ends the text", "a" + ESC, {0x6100}, {0}, 2},
        {"an open colour code ends the text", "a" + ESC + "[1", {0x6100}, {0}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.szWhat);
        CRecordingTextArea area(CREGION(0, 0, 200, 100));
        const char* end = area.strDrawText(c.text.c_str());
        EXPECT_EQ(end - c.text.c_str(), static_cast<ptrdiff_t>(c.uiStop));
        EXPECT_EQ(area.Codes(), c.codes);
        std::vector<int32_t> xs;
        for (const CNPOINT& p : area.Pens()) {
            xs.push_back(p.x);
        }
        EXPECT_EQ(xs, c.xs);
    }
}

TEST(TextLayout, VerticalWritingRunsDownColumnsFromRightToLeft)
{
    CRecordingTextArea area(CREGION(0, 0, 100, 60));
    area.SetVertical(1);
    area.SetPitch(2, 1);
    area.SetIndent(3);
    area.SetPos(CNPOINT(80, 0));
    // Two characters fit a column of 60 (a third at 42 would end at 62); the next column starts one
    // column (10 + 2) to the left at the indent; a line feed does the same.
    area.strDrawText((A + I + U + A + "\n" + I).c_str());
    EXPECT_EQ(area.Pens(), (std::vector<CNPOINT>{{80, 0}, {80, 21}, {68, 3}, {68, 24}, {56, 3}}));
}

TEST(TextLayout, TextBelowTheAreaStopsAndIsReturned)
{
    CRecordingTextArea area(CREGION(0, 0, 20, 40));
    const std::string text = "abcdefgh";
    const char* end = area.strDrawText(text.c_str());
    // Rows at y 0 and 20 and 40 (on the edge, still inside); "g" would start at y 60.
    EXPECT_EQ(end, text.c_str() + 6);
    EXPECT_EQ(area.m_Puts.size(), 6u);
    // A too small area draws nothing.
    CRecordingTextArea tiny(CREGION(0, 0, 9, 40));
    const char* one = "a";
    EXPECT_EQ(tiny.strDrawText(one), one);
    EXPECT_TRUE(tiny.m_Puts.empty());
    EXPECT_EQ(tiny.strDrawText(nullptr), nullptr);
}

TEST(TextLayout, LinesArePlacedByTheLocate)
{
    const struct {
        ETextLocate eLocate;
        int32_t nSecondX;
    } cases[] = {{TEXT_LOCATE_LEFT, 4}, {TEXT_LOCATE_RIGHT, 100 - 30}, {TEXT_LOCATE_CENTER, (100 - 30) / 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eLocate);
        CRecordingTextArea area(CREGION(0, 0, 100, 100));
        area.SetIndent(4);
        area.SetLocate(c.eLocate);
        area.strDrawText("a\nbcd");
        EXPECT_EQ(area.m_Puts[1].pos, CNPOINT(c.nSecondX, 20));
    }
    // strDrawTextXY places the first line and centres the block vertically.
    CRecordingTextArea area(CREGION(10, 10, 100, 100));
    area.SetPitch(0, 4);
    const CNPOINT offset(-1, 2);
    area.strDrawTextXY(TEXT_LOCATE_RIGHT, "ab\ncdef", &offset);
    // Two lines of 24 less one pitch: 44 high.
    EXPECT_EQ(area.m_Puts[0].pos, CNPOINT(10 - 1 + 100 - 20, 10 + 2 + (100 - 44) / 2));
    EXPECT_EQ(area.m_Puts[2].pos, CNPOINT(10 + 100 - 40, 10 + 2 + 28 + 24));
    EXPECT_EQ(area.eGetLocate(), TEXT_LOCATE_RIGHT);
    CRecordingTextArea centred(CREGION(0, 0, 100, 100));
    centred.SetPos(CNPOINT(0, 30));
    centred.strDrawHCenter(("ab" + A).c_str());
    EXPECT_EQ(centred.m_Puts[0].pos, CNPOINT(30, 30));
}

// A locate outside left, right and centre places the text as left does, on the first line and the
// lines after it.
TEST(TextLayout, AnUnknownLocateIsLeft)
{
    const auto pens = [](ETextLocate locate, bool format) {
        CRecordingTextArea area(CREGION(10, 10, 100, 100));
        if (format) {
            area.DrawFormatTextXY(locate, 5, 6, "%s", "ab");
        } else {
            area.strDrawTextXY(locate, "ab\ncd", nullptr);
        }
        return area.Pens();
    };
    for (const bool format : {false, true}) {
        SCOPED_TRACE(format);
        const std::vector<CNPOINT> left = pens(TEXT_LOCATE_LEFT, format);
        ASSERT_FALSE(left.empty());
        for (const int32_t locate : {3, -1, 255}) {
            EXPECT_EQ(pens(static_cast<ETextLocate>(locate), format), left) << locate;
        }
    }
}

TEST(TextLayout, Measuring)
{
    EXPECT_EQ(CTextAreaBase::nStrLen(nullptr), 0);
    EXPECT_EQ(CTextAreaBase::nStrLen(("a" + A + "\xb6\xde" + ESC + "[12x" + ESC + "[h").c_str()), 4);
    int32_t lines = -1;
    EXPECT_EQ(CTextAreaBase::nStrLen2(&lines, "abc\r\nde\rfghij\n", 4), 4);
    EXPECT_EQ(lines, 4);  // "abc", "de", "fghi", "j"
    EXPECT_EQ(CTextAreaBase::nStrLen2(&lines, "ab\n", 80), 2);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(ptGetTextSize("ab\ncde", CNPOINT(10, 20), CNPOINT(2, 4), 1, 80), CNPOINT(34, 44));
    EXPECT_EQ(ptGetTextSize("ab\ncde", CNPOINT(10, 20), CNPOINT(2, 4), 0, 80), CNPOINT(36, 48));
    EXPECT_EQ(ptGetTextSize("", CNPOINT(10, 20), CNPOINT(2, 4), 1, 80), CNPOINT(0, 0));
    EXPECT_TRUE(isInside(CNPOINT(10, 10), CREGION(0, 0, 10, 10)));
    EXPECT_FALSE(isInside(CNPOINT(11, 10), CREGION(0, 0, 10, 10)));
    EXPECT_FALSE(isInside(CNPOINT(0, 0), CREGION(0, 0, 0, 10)));
}

TEST(TextLayout, KinsokuCharacterLists)
{
    const struct {
        std::string text;
        bool isLineEnd;
        bool isLineTop;
    } cases[] = {
        {MARU, true, false},          {"\x81\x41", true, false},    {"\x81\x60", true, false},
        {KAGI, false, true},          {"\x81\xe1", false, true},    {"\x81\x67", false, true},
        {DOTS + "a", true, false},    {DOTS, false, false},         {DOTS + DOTS, true, true},
        {"\x81\x5c\x81\x63", true, true}, {A, false, false},        {"a", false, false},
        {"\x81", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isLineEndSpecialChar(c.text.c_str()), c.isLineEnd) << c.text;
        EXPECT_EQ(isLineTopSpecialChar(c.text.c_str()), c.isLineTop) << c.text;
    }
}

// Formatted text is cut to its buffer at a character boundary.
TEST(TextLayout, FormattedTextIsBoundedAtACharacterBoundary)
{
    // 1,022 bytes of 'a' then a two-byte character: the buffer holds 1,023 bytes, so the character
    // would be cut in half and is dropped whole.
    const std::string text = std::string(1022, 'a') + A;
    CRecordingTextArea area(CREGION(0, 0, 20000, 100));
    area.DrawFormatText("%s", text.c_str());
    ASSERT_EQ(area.m_Puts.size(), 1022u);
    EXPECT_EQ(area.m_Puts.back().wCode, 0x0061);

    // Far more than the buffer: cut to 1,023 bytes.
    CRecordingTextArea flood(CREGION(0, 0, 100000, 100));
    flood.DrawFormatText("%s%s", std::string(3000, 'b').c_str(), std::string(3000, 'c').c_str());
    EXPECT_EQ(flood.m_Puts.size(), 1023u);

    CRecordingTextArea xy(CREGION(0, 0, 20000, 100));
    xy.DrawFormatTextXY(TEXT_LOCATE_LEFT, 5, 6, "%s", text.c_str());
    EXPECT_EQ(xy.m_Puts.size(), 1022u);
    EXPECT_EQ(xy.m_Puts[0].pos, CNPOINT(5, 6));

    // A larger size formats on the heap, whole.
    CRecordingTextArea large(CREGION(0, 0, 20000, 100));
    large.DrawFormatText(2000, "%s%d", text.c_str(), 7);
    ASSERT_EQ(large.m_Puts.size(), 1024u);
    EXPECT_EQ(large.m_Puts.back().wCode, 0x0037);

    // Aligned formatted text at x: right and centre measure the text.
    CRecordingTextArea right(CREGION(10, 0, 200, 100));
    right.SetPitch(2, 0);
    right.DrawFormatTextXY(TEXT_LOCATE_RIGHT, 100, 3, "%d", 123);
    EXPECT_EQ(right.m_Puts[0].pos, CNPOINT(10 + 100 - 36, 3));
    CRecordingTextArea centre(CREGION(10, 0, 200, 100));
    centre.DrawFormatTextXY(TEXT_LOCATE_CENTER, 100, 3, "%s", "abcd");
    EXPECT_EQ(centre.m_Puts[0].pos, CNPOINT(10 + 100 - 20, 3));
    EXPECT_EQ(centre.eGetLocate(), TEXT_LOCATE_LEFT);
    CRecordingTextArea at(CREGION(10, 10, 200, 100));
    at.DrawFormatTextXY(3, 4, 16u, "%s", "x");
    EXPECT_EQ(at.m_Puts[0].pos, CNPOINT(13, 14));
}

// Key guides: drawn with the key-guide flag, centred by their picture, the offset kept in the pen.
class KeyGuideLayout : public ::testing::Test {
protected:
    static constexpr uint32_t kHeapSize = 4u << 20;

    void SetUp() override
    {
        m_pBlock = plat::pHeapAllocAligned(kSystemBlockSize, 64);
        ASSERT_NE(m_pBlock, nullptr);
        const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
        ASSERT_NE(ovra::CCafeSystem::CreateSystem(m_pBlock, kSystemBlockSize, &params), nullptr);
        m_pMemory.reset(new uint8_t[kHeapSize]);
        ASSERT_TRUE(m_Heap.Init(m_pMemory.get(), kHeapSize, 4, 4, 16));
        ASSERT_TRUE(InitPartsMgr(&m_Heap));
        const EG1T group = pGetPartsMgr()->GetG1TID(static_cast<ESurfaceParts>(4516));
        ASSERT_NE(group, EG1T_COUNT);
        const SG1TGroup& row = pGetPartsMgr()->GetGroup(group);
        std::vector<content_builder::SUiPartRecord> records;
        for (uint32_t part = row.uiFirstPart; part <= row.uiLastPart; ++part) {
            // Part 4516 (0x875F) is 24 x 24; part 4517 (0x8760) 48 x 24; the rest 8 x 8.
            const uint16_t width = part == 4516 ? 24 : (part == 4517 ? 48 : 8);
            const uint16_t height = part == 4516 || part == 4517 ? 24 : 8;
            records.push_back({0, 0, width, height, 0});
        }
        content_builder::SG1TTexture texture;
        texture.uiLog2Width = 6;
        texture.uiLog2Height = 6;
        texture.levels.assign(1, content_builder::Bytes(64 * 64 * 4, 0));
        content_builder::Bytes textures;
        ASSERT_TRUE(content_builder::bBuildG1T({texture}, &textures));
        m_Archive = content_builder::BuildUiPartArchive(records, textures);
        ovra::CByteArrayInputStream stream;
        stream.Open(m_Archive.data(), 0, static_cast<uint32_t>(m_Archive.size()));
        ASSERT_TRUE(pGetPartsMgr()->bLoadFromStream(group, &stream));
    }
    void TearDown() override
    {
        TermPartsMgr();
        systest::DropSystem();
        plat::HeapFree(m_pBlock);
    }

    static constexpr uint32_t kSystemBlockSize = 4u << 20;
    void* m_pBlock = nullptr;

    std::unique_ptr<uint8_t[]> m_pMemory;
    ovra::CMemoryAllocator m_Heap;
    content_builder::Bytes m_Archive;
};

TEST_F(KeyGuideLayout, CentringOffsetStaysInThePen)
{
    CRecordingTextArea area(CREGION(0, 0, 300, 100));
    area.SetPitch(3, 0);
    // 0x875F: 24 x 24, 2 units: offset (20 - 24) / 2 = -2; 0x8760: 48 x 24, 4 units, offset -4.
    area.strDrawText("\x87\x5f" "a" "\x87\x60" "b");
    ASSERT_EQ(area.m_Puts.size(), 4u);
    EXPECT_EQ(area.m_Puts[0], (SPut{{-2, 0}, 0x5F87, 1, 19, 0}));
    EXPECT_EQ(area.m_Puts[1].pos, CNPOINT(-2 + 20 + 3, 0));
    EXPECT_EQ(area.m_Puts[2], (SPut{{21 + 13 - 4, 0}, 0x6087, 1, 19, 0}));
    EXPECT_EQ(area.m_Puts[3].pos, CNPOINT(30 + 40 + 3, 0));
    // The measure counts a key guide by its units.
    EXPECT_EQ(CTextAreaBase::nStrLen("\x87\x60" "a"), 5);
    // 0x8771 is no key guide: an ordinary two-byte character.
    CRecordingTextArea plain(CREGION(0, 0, 300, 100));
    plain.strDrawText("\x87\x71");
    EXPECT_EQ(plain.m_Puts[0].nKeyGuide, 0);
    EXPECT_FALSE(isKeyGuide(0x8771));
    EXPECT_EQ(nGetKeyGuidePart(0x8774), 4528);
}

}  // namespace text_area_base_test
