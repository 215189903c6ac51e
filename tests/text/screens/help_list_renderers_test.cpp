// The help index rows: each row is its background with the topic's title, the return row shows the
// return sign, the root and a value outside the table show the background alone; the version text is
// made and given back once per opening and destroying it without one does nothing.
#include "text/help_list_renderers.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/framework/quor_sprite.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_screen_fixture.h"

namespace {

// Fixture that also watches for leaks: a test that leaves anything allocated on m_Heap fails in
// TearDown, even when its own checks pass.
class HelpListRenderersTest : public widget_screen_fixture::WidgetScreenFixture {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({});
        // Read after StartScreen, so that what the screen itself allocates counts as part of the
        // baseline.
        m_uiHeapBefore = m_Heap.GetUsedSize();
    }
    void TearDown() override
    {
        // Compared before the base class takes the screen down, in the same state the baseline was
        // read in.
        EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
        WidgetScreenFixture::TearDown();
    }
    uint32_t m_uiHeapBefore = 0;
};

TEST_F(HelpListRenderersTest, RowsShowTheirTitleOrTheReturnSignOverTheBackground)
{
    CRenderScrollSpriteHelpIdx renderer;
    renderer.Create(&m_Heap);
    ASSERT_NE(renderer.pGetBackground(), nullptr);
    CImageSprite row;
    ASSERT_TRUE(row.bInitialize(CNPOINT(0, 0), 1, CNPOINT(220, 32), nullptr, nullptr, nullptr, nullptr, 0, 0, &m_Heap, 1));
    CQuorSurface* line = row.pGetOwnSurface();
    const struct {
        uint32_t uiValue;
        const char* pszText;  // null: no text
    } cases[] = {
        {3, g_HelpData[3].title},
        {567, g_HelpData[567].title},
        {kHelpReturnRow, "\xF0\xE8\xF0\xE9"},
        {0, nullptr},
        {kHelpReturnRow + 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uiValue);
        // The row and the renderer serve all cases, so the log is emptied first; otherwise the
        // fill of one case would count in the next.
        ClearDrawCalls();
        SScrollSpriteRenderData data;
        // The fourth word is the one that picks the row's content; the other three stay the same
        // in each case.
        data.base = SScrollSpriteRenderBaseData{1, 0, 0, c.uiValue};
        renderer.Render(&row, &data);
        EXPECT_EQ(nFillsOf(line), 1);
        // The background is drawn over the whole row.
        bool background = false;
        // Surfaces are matched by address and the whole log is searched, so the draw's place among
        // the other calls does not matter.
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            background = background || (call->eCall == EDrawCall::DRAW && call->pTarget == line &&
                                         call->param.pSource == renderer.pGetBackground());
        }
        EXPECT_TRUE(background);
        const std::vector<const SDrawCall*> texts = TextsOn(line);
        if (c.pszText == nullptr) {
            EXPECT_TRUE(texts.empty());
        } else {
            // Ends the test on a wrong count, since texts[0] is read next.
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_STREQ(texts[0]->szText, c.pszText);
            // Inside the row's text area.
            EXPECT_EQ(texts[0]->nX, 10);
            EXPECT_EQ(texts[0]->nY, 4);
        }
    }
    ClearDrawCalls();
    renderer.RenderInValid(&row);
    EXPECT_EQ(nFillsOf(line), 1);
    EXPECT_TRUE(TextsOn(line).empty());
    // Both hold memory of m_Heap and must give it back before TearDown compares the heap.
    row.Terminate();
    renderer.Destroy();
    EXPECT_EQ(renderer.pGetBackground(), nullptr);
}

TEST_F(HelpListRenderersTest, TheVersionTextLivesFromEachOpeningToItsClosing)
{
    DestroyWiiUVersionSprite();
    EXPECT_EQ(pcGetVersionSprite(), nullptr);
    // The second round shows that closing leaves a state from which the text can be made again.
    for (int32_t opening = 0; opening < 2; ++opening) {
        ClearDrawCalls();
        CreateWiiUVersionSprite(&m_Heap);
        const CQuorSprite* sprite = pcGetVersionSprite();
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(sprite->isVisible());
        EXPECT_TRUE(sprite->isInManager());
        EXPECT_EQ(sprite->rcGetArea(), CREGION(128, 672, 280, 32));
        EXPECT_EQ(sprite->uiGetPriority(), 0x0FFFFFFFu);
        const std::vector<const SDrawCall*> texts = TextsOn(sprite->pGetSurface());
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_STREQ(texts[0]->szText, "Ver. 1.0.0");
        DestroyWiiUVersionSprite();
        EXPECT_EQ(pcGetVersionSprite(), nullptr);
        // Checked in each round, so that a leak is reported at the opening that caused it.
        EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
    }
}

TEST(HelpLineEnd, OnlyLineFeedAndCarriageReturnEndALine)
{
    // The counter is wider than char so that it can reach 128 and end the loop; the range covers
    // all 256 byte values, such as -1 for 0xFF.
    for (int32_t c = -128; c < 128; ++c) {
        EXPECT_EQ(isKaigyou(static_cast<char>(c)), c == 10 || c == 13) << c;
    }
}

}  // namespace
