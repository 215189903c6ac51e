// The font colour table: looks applied to a text area (colours, decoration flags, effect kind), the
// decoration flags of each effect, and the colour codes of the text escapes.
#include "ui/framework/font_color.h"

#include <gtest/gtest.h>

#include <climits>

#include "ui/framework/text_area.h"

namespace font_color_test {

// Checks that a look is written whole into a text area, that an index outside the table writes
// nothing, and that every entry and both small mappings keep their rules. SetFontColor returns the
// entry's effect kind, and that kind decides the decoration flags, so the cases pair kind 2 with
// 0x06 and kind 8 with 0x01. The expected colours are literals, so changing a sampled entry of the
// table means changing its case too.
TEST(FontColor, LooksAppliedToATextArea)
{
    const struct {
        uint32_t uiColor;
        uint32_t uiKind;
        uint32_t uiFlags;
        uint32_t dwText;
        uint32_t dwText2;
        uint32_t dwEdge;
        uint32_t dwEdge2;
    } cases[] = {
        {0, 0, 0, 0xFFEFDFCE, 0, 0, 0},
        {7, 2, 0x06, 0xFFD9BD80, 0, 0xFF463730, 0x6653433B},
        {19, 1, 0x02, 0xFFEFDFCE, 0, 0xFF3B3B3B, 0},
        {25, 8, 0x01, 0xFF451C15, 0, 0xFFFFFFFF, 0},
        {62, 4, 0x08, 0xFFF76360, 0, 0, 0},
        // An edge colour without an effect draws no edge; an effect without edge colours draws
        // transparent edges.
        {91, 0, 0, 0xFF242424, 0, 0x80000000, 0},
        {95, 2, 0x06, 0xFF8E979E, 0, 0, 0},
        {94, 2, 0x06, 0xFFA43833, 0xFFB5B2B1, 0x80D0CBC0, 0},
        {108, 1, 0x02, 0xFFD1C2B3, 0x802D140D, 0, 0},
        {119, 0, 0, 0xFFFF5D38, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uiColor);
        CTextArea area(nullptr);
        // No effect yields 0x80, so it shows whether the look replaces the old flags or adds to
        // them: entry 0 must end at 0, not at 0x80.
        area.SetDecorationFlags(0x80);
        EXPECT_EQ(SetFontColor(&area, static_cast<EFontColor>(c.uiColor)), c.uiKind);
        EXPECT_EQ(area.uiGetDecorationFlags(), c.uiFlags);
        EXPECT_EQ(area.dwGetTextColor(), c.dwText);
        EXPECT_EQ(area.dwGetTextColor2(), c.dwText2);
        EXPECT_EQ(area.dwGetEdgeColor(), c.dwEdge);
        EXPECT_EQ(area.dwGetEdgeColor2(), c.dwEdge2);
        EXPECT_EQ(dwGetColor(static_cast<EFontColor>(c.uiColor)), c.dwText);
        // The area's own forward gives the same look.
        CTextArea forwarded(nullptr);
        forwarded.SetFontColor(static_cast<EFontColor>(c.uiColor));
        EXPECT_EQ(forwarded.dwGetEdgeColor(), c.dwEdge);
        EXPECT_EQ(forwarded.uiGetDecorationFlags(), c.uiFlags);
    }
}

TEST(FontColor, OutOfRangeOrNoAreaChangesNothing)
{
    CTextArea area(nullptr);
    // Four different colours and non-zero flags, so that a call writing or clearing even one of
    // them is noticed below.
    area.SetTextColor(0x12345678, 0x9ABCDEF0);
    area.SetEdgeColor(0x11111111, 0x22222222);
    area.SetDecorationFlags(0x05);
    // 119 is the last entry, so 120 is the first index past the end; 0xFFFFFFFF would pass a bound
    // check done in signed arithmetic.
    for (uint32_t c : {120u, 121u, 0xFFFFFFFFu}) {
        EXPECT_EQ(SetFontColor(&area, static_cast<EFontColor>(c)), 0u);
        EXPECT_EQ(dwGetColor(static_cast<EFontColor>(c)), 0u);
        EXPECT_EQ(pGetFontColorEntry(static_cast<EFontColor>(c)), nullptr);
    }
    EXPECT_EQ(SetFontColor(nullptr, FONT_COLOR_DEFAULT), 0u);
    EXPECT_EQ(area.dwGetTextColor(), 0x12345678u);
    EXPECT_EQ(area.dwGetTextColor2(), 0x9ABCDEF0u);
    EXPECT_EQ(area.dwGetEdgeColor(), 0x11111111u);
    EXPECT_EQ(area.dwGetEdgeColor2(), 0x22222222u);
    EXPECT_EQ(area.uiGetDecorationFlags(), 0x05u);
}

TEST(FontColor, EveryEntryIsOpaqueTextWithAKnownEffect)
{
    for (uint32_t c = 0; c < kFontColorCount; ++c) {
        const SFontColorEntry* entry = pGetFontColorEntry(static_cast<EFontColor>(c));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->dwText >> 24, 0xFFu) << c;
        // Kind 3 has decoration flags of its own, 0x16 in the next test, yet no entry may use it.
        EXPECT_TRUE(entry->uiKind == 0 || entry->uiKind == 1 || entry->uiKind == 2 || entry->uiKind == 4 ||
                    entry->uiKind == 8)
            << c;
    }
}

TEST(FontColor, DecorationFlagsOfEachEffect)
{
    // Indexed by effect kind. Kinds do not combine like bits: 3 gives 0x16, not 0x06 as 0x02 |
    // 0x06 would. The loop bound of 11 has to follow the length of this array.
    const uint32_t flags[] = {0, 0x02, 0x06, 0x16, 0x08, 0, 0, 0, 0x01, 0, 0};
    for (uint32_t kind = 0; kind < 11; ++kind) {
        EXPECT_EQ(uiGetDecorationFlags(kind), flags[kind]) << kind;
    }
    EXPECT_EQ(uiGetDecorationFlags(0xFFFFFFFFu), 0u);
}

// Codes outside 0-46, which the escape digits can make of any byte, name entry 0: the default.
TEST(FontColor, EscapeCodesNameTableEntries)
{
    // 46 is the last code with an entry of its own and 47 the first that falls back to 19. Several
    // codes may share an entry, as 20 and 33 share entry 1.
    const struct {
        int32_t n;
        uint32_t uiColor;
    } cases[] = {{0, 19},  {1, 65},  {6, 66},  {20, 1},   {21, 69},   {22, 70},   {26, 68},     {27, 67},
                 {33, 1},  {40, 113}, {41, 2}, {42, 115}, {45, 118}, {46, 119},  {47, 19},     {99, 19},
                 {-1, 19}, {-208, 19}, {INT_MIN, 19}, {INT_MAX, 19}};
    for (const auto& c : cases) {
        EXPECT_EQ(eGetEscapeFontColor(c.n), c.uiColor) << c.n;
    }
}

}  // namespace font_color_test
