// The text select view: pages over the texts (a record without columns or rows is an empty view, not a
// division by zero), the page turns with their sounds, texts, plate colours and the focused cell kept
// or reset, the pad links of a page with their wraps, and a pushed cell selecting its text.
#include "ui/dialogs/text_select_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/dialogs/param_view2.h"
#include "ui/framework/pad_info.h"
#include "ui/widgets/quor_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_screen_fixture.h"

namespace text_select_view_test {

class TextSelectViewTest : public widget_screen_fixture::WidgetScreenFixture {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({82, 35, 38});
        for (int32_t i = 0; i < 10; ++i) {
            m_Names.push_back("Text " + std::to_string(i));
        }
        for (const std::string& name : m_Names) {
            m_Texts.push_back(name.c_str());
        }
    }
    void TearDown() override
    {
        g_WindowSystem.SetFocusView(nullptr, 1);
        WidgetScreenFixture::TearDown();
    }
    STextSelectViewParam Param(uint32_t count, uint32_t columns, uint32_t rows)
    {
        STextSelectViewParam param;
        param.ppTexts = m_Texts.data();
        param.uiCount = count;
        param.uiColumns = columns;
        param.uiRows = rows;
        param.nPitchX = 170;
        param.nPitchY = 40;
        param.uiId = 0x700;
        param.rgRegion = CREGION(100, 100, 520, 260);
        param.uiPriority = 0x300;
        param.pAllocator = &m_Heap;
        return param;
    }
    std::vector<std::string> m_Names;
    std::vector<const char*> m_Texts;
};

// Pages for counts and grids; an empty grid or no texts give an empty view whose page keys only
// refuse.
TEST_F(TextSelectViewTest, PagesAndTheEmptyView)
{
    struct SCase {
        uint32_t uiCount;
        uint32_t uiColumns;
        uint32_t uiRows;
        int32_t nPages;
        const char* pszPage;
    };
    const SCase cases[] = {
        {10, 2, 2, 3, "1/3"}, {8, 2, 2, 2, "1/2"}, {1, 3, 1, 1, "1/1"},
        {10, 0, 2, 0, "0/0"}, {10, 2, 0, 0, "0/0"}, {0, 2, 2, 0, "0/0"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.uiCount) + " over " + std::to_string(c.uiColumns) + "x" + std::to_string(c.uiRows));
        const uint32_t before = m_Heap.GetUsedSize();
        STextSelectViewParam param = Param(c.uiCount, c.uiColumns, c.uiRows);
        CTextSelectView view;
        view.Create(param);
        EXPECT_EQ(view.nGetPages(), c.nPages);
        EXPECT_STREQ(view.pszGetPageText(), c.pszPage);
        EXPECT_EQ(view.pcGetHeading()->uiGetId(), 0xFF000001u);
        g_StandInJournal.Clear();
        view.on_r1_up(nullptr);
        view.on_l1_up(nullptr);
        if (c.nPages <= 1) {
            EXPECT_EQ(Sounds(), (std::vector<int32_t>{5, 5}));
        }
        view.Destroy();
        EXPECT_EQ(m_Heap.GetUsedSize(), before);
    }
    EXPECT_EQ(nRefs(249), 0);
}

// Ten texts in a 2 x 2 grid: R1 turns forward, R2 jumps to the last page of two texts (the focused
// fourth cell falls back to the first), R1 there refuses, L2 jumps back; the page-turn plates dim at
// the ends.
TEST_F(TextSelectViewTest, PageTurns)
{
    STextSelectViewParam param = Param(10, 2, 2);
    CTextSelectView view;
    view.Create(param);
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), view.pcGetButton(0));
    EXPECT_EQ(view.pcGetTurnPlate(0)->rGetDrawParameter().dwColour, CTextSelectView::kDimColour);
    EXPECT_EQ(view.pcGetTurnPlate(7)->rGetDrawParameter().dwColour, CTextSelectView::kNormalColour);
    g_WindowSystem.SetFocusView(view.pcGetButton(3), 0);
    struct SStep {
        const char* pszKey;
        int32_t nPage;
        const char* pszFirstText;
        int32_t nUsed;
        int32_t nFocused;
        int32_t nSound;
    };
    const SStep steps[] = {
        {"R1", 1, "Text 4", 4, 3, 6},
        {"R2", 2, "Text 8", 2, 0, 6},
        {"R1", 2, "Text 8", 2, 0, 5},
        {"L2", 0, "Text 0", 4, 0, 6},
        {"L1", 0, "Text 0", 4, 0, 5},
    };
    for (const SStep& s : steps) {
        SCOPED_TRACE(s.pszKey);
        g_StandInJournal.Clear();
        const std::string key = s.pszKey;
        if (key == "R1") {
            view.on_r1_up(nullptr);
        } else if (key == "R2") {
            view.on_r2_up(nullptr);
        } else if (key == "L1") {
            view.on_l1_up(nullptr);
        } else {
            view.on_l2_up(nullptr);
        }
        EXPECT_EQ(view.nGetPage(), s.nPage);
        EXPECT_STREQ(view.pszGetCellText(0), s.pszFirstText);
        for (int32_t cell = 0; cell < 4; ++cell) {
            EXPECT_EQ(view.pcGetButton(cell)->isVisible(), cell < s.nUsed) << cell;
            EXPECT_EQ(view.pcGetButton(cell)->isPushable(), cell < s.nUsed) << cell;
        }
        EXPECT_STREQ(view.pszGetCellText(3), s.nUsed > 3 ? m_Texts[static_cast<size_t>(s.nPage * 4 + 3)] : "");
        EXPECT_EQ(view.nGetFocusedCell(), s.nFocused);
        EXPECT_EQ(g_WindowSystem.pGetFocusView(), view.pcGetButton(s.nFocused));
        EXPECT_EQ(Sounds(), std::vector<int32_t>{s.nSound});
    }
    view.on_r2_up(nullptr);
    EXPECT_EQ(view.pcGetTurnPlate(1)->rGetDrawParameter().dwColour, CTextSelectView::kNormalColour);
    EXPECT_EQ(view.pcGetTurnPlate(5)->rGetDrawParameter().dwColour, CTextSelectView::kDimColour);
    view.Destroy();
}

// The pad links of a 3 x 2 page holding five texts: moves within rows and columns, wrapping at the
// grid's edges and at the last used cell.
TEST_F(TextSelectViewTest, PadLinksWrapAtTheUsedCells)
{
    STextSelectViewParam param = Param(5, 3, 2);
    CTextSelectView view;
    view.Create(param);
    // up, down, left, right by cell; * marks a wrap.
    const char* expected[5] = {"3* 3 2* 1", "4* 4 0 2", "2* 2* 1 0*", "0 0* 4* 4", "1 1* 3 3*"};
    for (int32_t cell = 0; cell < 5; ++cell) {
        S_PADINFO* info = view.pcGetPadInfo(view.pcGetButton(cell));
        ASSERT_NE(info, nullptr) << cell;
        std::string links;
        for (int32_t d = 0; d < PADINFODIR_NUM; ++d) {
            int32_t to = -1;
            for (int32_t c = 0; c < 5; ++c) {
                to = info->apNextView[d] == view.pcGetButton(c) ? c : to;
            }
            links += (d > 0 ? " " : "") + std::to_string(to) + (info->abLoop[d] != 0 ? "*" : "");
        }
        EXPECT_EQ(links, expected[cell]) << "cell " << cell;
    }
    EXPECT_EQ(view.pcGetPadInfo(view.pcGetButton(5)), nullptr);
    view.Destroy();
}

// A pushed cell selects its text (by its index over the pages) and becomes the focused cell; pushes
// from elsewhere select nothing.
TEST_F(TextSelectViewTest, APushedCellSelectsItsText)
{
    STextSelectViewParam param = Param(10, 2, 2);
    CTextSelectView view;
    view.Create(param);
    view.on_r1_up(nullptr);
    SEventRecord record{};
    record.nType = SEventRecord::kTypePush;
    record.uiId = 0x700 + CTextSelectView::kCellIdOffset + 2;
    view.pcGetButton(2)->CallEventHandle(record);
    EXPECT_EQ(view.m_nSelected, 6);
    EXPECT_EQ(view.nGetFocusedCell(), 2);
    record.uiId = 0x700 + 5;
    view.EventHandle(record);
    EXPECT_EQ(view.m_nSelected, 6);
    view.on_r2_up(nullptr);
    record.uiId = 0x700 + CTextSelectView::kCellIdOffset + 3;  // hidden on the last page
    view.EventHandle(record);
    EXPECT_EQ(view.m_nSelected, 6);
    view.Destroy();
}

}  // namespace text_select_view_test
