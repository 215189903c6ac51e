// Texts drawn by the layout helpers, read from the draw journal: a "%" in a text shows as it stands
// ("%%" and a final "%" as one), the text sprite's forms place their text by its locate in the surface
// or in a region, with the number, another text or other spacing, and key guides centre their one or
// two texts by the widths given.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ui/framework/font_mgr.h"
#include "ui/framework/surface_draw_journal.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "widget_parts_fixture.h"

namespace text_sprite_test {

using namespace LayoutHelper;

TEST(ShownText, APercentSignInDataReadsNoArgument)
{
    struct SCase {
        const char* pszText;
        const char* pszShown;
    };
    const SCase cases[] = {
        {"100%", "100%"},
        {"50%%", "50%"},
        {"%d and %s", "%d and %s"},
        {"%s%s%s%n", "%s%s%s%n"},
        {"%", "%"},
        {"%%%", "%%"},
        {"a%%b%%c", "a%b%c"},
        {"\x82\xa0%%\x82\xa0", "\x82\xa0%\x82\xa0"},
        {"", ""},
        {nullptr, ""},
    };
    for (const SCase& c : cases) {
        char shown[64] = "untouched";
        ShownText(c.pszText, shown, sizeof(shown));
        EXPECT_STREQ(shown, c.pszShown) << (c.pszText != nullptr ? c.pszText : "(null)");
    }
    // Cut to the room given, never inside a two-byte character.
    char small[4];
    ShownText("abcdef", small, sizeof(small));
    EXPECT_STREQ(small, "abc");
    ShownText("ab\x82\xa0", small, sizeof(small));
    EXPECT_STREQ(small, "ab");
}

class TextSpriteTest : public widget_parts_fixture::WidgetPartsFixture {
protected:
    void SetUp() override
    {
        WidgetPartsFixture::SetUp();
        ClearDrawCalls();
    }

    // The texts drawn since the journal was cleared.
    static std::vector<SDrawCall> Texts()
    {
        std::vector<SDrawCall> texts;
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            if (call != nullptr && call->eCall == EDrawCall::TEXT) {
                texts.push_back(*call);
            }
        }
        return texts;
    }
    static uint32_t uiFills()
    {
        uint32_t fills = 0;
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            fills += pGetDrawCall(i)->eCall == EDrawCall::FILL ? 1 : 0;
        }
        return fills;
    }
    // The width a text of n half-width cells takes in the 20-dot font with a spacing.
    static int32_t nWidth(int32_t cells, int32_t spacing = 0)
    {
        return cells * (CFontMgr::ptGetTypeCellSize(FONT_TYPE_20).x + spacing);
    }
};

TEST_F(TextSpriteTest, TheFormsPlaceTheirTextByItsLocate)
{
    CFontSprite wide;
    ASSERT_TRUE(wide.bInitialize(CNPOINT(0, 0), 1, CNPOINT(200, 40), nullptr, &m_Heap));
    CFontSprite low;
    ASSERT_TRUE(low.bInitialize(CNPOINT(0, 0), 1, CNPOINT(100, 19), nullptr, &m_Heap));
    STextSpriteInfo centred = {"AB", TEXT_LOCATE_CENTER, static_cast<EFontColor>(3), 0};
    STextSpriteInfo right = {"AB", TEXT_LOCATE_RIGHT, static_cast<EFontColor>(3), 0};
    STextSpriteInfo left = {"AB", TEXT_LOCATE_LEFT, static_cast<EFontColor>(3), 0};
    STextSpriteInfo none = {nullptr, TEXT_LOCATE_LEFT, static_cast<EFontColor>(3), 0};
    struct SCase {
        const char* pszName;
        std::function<void()> draw;
        const char* pszText;  // null: no text drawn
        CNPOINT ptPen;
    };
    const SCase cases[] = {
        {"centred in 40 lines: y 10", [&] { SetTextSpriteInfo(&wide, centred, FONT_TYPE_20); }, "AB",
         {100 - nWidth(2) / 2, 10}},
        // (19 - 20) / 2 rounds toward zero.
        {"centred in 19 lines: y 0", [&] { SetTextSpriteInfo(&low, centred, FONT_TYPE_20); }, "AB",
         {50 - nWidth(2) / 2, 0}},
        {"right-aligned", [&] { SetTextSpriteInfo(&wide, right, FONT_TYPE_20); }, "AB", {200 - nWidth(2), 0}},
        {"left", [&] { SetTextSpriteInfo(&wide, left, FONT_TYPE_20); }, "AB", {0, 0}},
        {"another text, shown safely", [&] { SetTextSpriteInfo(&wide, left, "%d%%", FONT_TYPE_20); }, "%d%", {0, 0}},
        {"a number", [&] { SetTextSpriteInfo(&wide, centred, -5, FONT_TYPE_20); }, "-5", {100 - nWidth(2) / 2, 10}},
        {"in a region", [&] { SetTextSpriteInfo(&wide, centred, CREGION(10, 6, 100, 30), FONT_TYPE_20); }, "AB",
         {60 - nWidth(2) / 2, 11}},
        {"another text in a region",
         [&] { SetTextSpriteInfo(&wide, right, "ABC", CREGION(10, 6, 100, 30), FONT_TYPE_20); }, "ABC",
         {110 - nWidth(3), 6}},
        {"with spacing", [&] { SetTextSpriteInfo(&wide, centred, CNPOINT(4, 0), FONT_TYPE_20); }, "AB",
         {100 - nWidth(2, 4) / 2, 10}},
        {"no text: only cleared", [&] { SetTextSpriteInfo(&wide, none, FONT_TYPE_20); }, nullptr, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        ClearDrawCalls();
        c.draw();
        EXPECT_EQ(uiFills(), 1u) << "the sprite forms clear the surface first";
        const std::vector<SDrawCall> texts = Texts();
        ASSERT_EQ(texts.size(), c.pszText != nullptr ? 1u : 0u);
        if (c.pszText != nullptr) {
            EXPECT_STREQ(texts[0].szText, c.pszText);
            EXPECT_EQ(CNPOINT(texts[0].nX, texts[0].nY), c.ptPen);
        }
    }
    // The surface form clears only when asked; a null surface draws nothing.
    ClearDrawCalls();
    SetTextSpriteInfo(wide.pGetSurface(), left, 0, FONT_TYPE_20);
    SetTextSpriteInfo(static_cast<CQuorSurface*>(nullptr), left, 1, FONT_TYPE_20);
    EXPECT_EQ(uiFills(), 0u);
    EXPECT_EQ(Texts().size(), 1u);
    wide.Terminate();
    low.Terminate();
}

TEST_F(TextSpriteTest, KeyGuidesCentreTheirTextsByTheWidthsGiven)
{
    CQuorSurface* surface = pSurface(400, 80);
    ASSERT_NE(surface, nullptr);
    surface->SetFlag(CQuorSurface::kFlagTextAlpha);
    // Both texts: the block of 30 + 10 + 40 centred in 200: the first text at 60, the second ending
    // at 60 + 30 + 10 + 40.
    DrawKeyGuideNotBase(surface, &m_Heap, CREGION(100, 20, 200, 40), "A", 30, "B%", 40, 10);
    EXPECT_EQ(surface->wGetFlag() & CQuorSurface::kFlagTextAlpha, 0) << "key-guide glyphs are drawn without alpha";
    std::vector<SDrawCall> texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_STREQ(texts[0].szText, "A");
    EXPECT_EQ(CNPOINT(texts[0].nX, texts[0].nY), CNPOINT(160, 28));
    EXPECT_STREQ(texts[1].szText, "B%");
    EXPECT_EQ(CNPOINT(texts[1].nX, texts[1].nY), CNPOINT(240 - nWidth(2), 28));
    // A second width of 0 draws the first text alone, centred by its own width.
    ClearDrawCalls();
    DrawKeyGuideNotBase(surface, &m_Heap, CREGION(100, 20, 200, 40), "A", 30, nullptr, 0, 10);
    texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(CNPOINT(texts[0].nX, texts[0].nY), CNPOINT(185, 28));
    // The text broken into lines within its region.
    ClearDrawCalls();
    DrawKeyGuideStr2(surface, CREGION(12, 14, 100, 40), "AB");
    texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(CNPOINT(texts[0].nX, texts[0].nY), CNPOINT(12, 14));
    surface->Clear();
}

}  // namespace text_sprite_test
