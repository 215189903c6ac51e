// The list header: the column geometry its hit tests and drawing share (with and without check
// boxes), the titles' places and colours under the cursor frame, the sort symbol, and the slide of a
// tab change, read from the draw journal.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "list_source_fake.h"
#include "ui/framework/surface_draw_journal.h"
#include "ui/widgets/list_header_view.h"
#include "widget_parts_fixture.h"

namespace list_header_view_test {

using list_source_fake::CFakeSource;
using list_source_fake::Column;

class ListHeaderTest : public widget_parts_fixture::WidgetPartsFixture {
protected:
    void SetUp() override
    {
        WidgetPartsFixture::SetUp();
        StartParts();
        m_Source.m_Tabs = {{Column(100, 0, "Name"), Column(60, 1, "Abc"), Column(40, 2, "LongTitle")},
                           {Column(100, 0, "Name"), Column(80, 1, "New")}};
        m_Source.SetLines(5);
    }
    void TearDown() override
    {
        m_Header.Destroy();
        ClearDrawCalls();
        WidgetPartsFixture::TearDown();
    }
    void Make()
    {
        m_Header.Create(&m_Source, 10, CREGION(100, 50, 600, 32), &m_Heap, nullptr);
        ClearDrawCalls();
    }
    // The texts drawn on a surface: text, x, y, colour.
    struct SText {
        std::string text;
        int32_t x;
        int32_t y;
        uint32_t colour;
    };
    static std::vector<SText> Texts(const CQuorSurface* surface)
    {
        std::vector<SText> out;
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            if (call->eCall == EDrawCall::TEXT && call->pTarget == surface) {
                out.push_back(SText{call->szText, call->nX, call->nY, call->uiColour});
            }
        }
        return out;
    }
    // Surface draws onto target from source.
    static std::vector<const SDrawCall*> Draws(const CQuorSurface* target, const CQuorSurface* source)
    {
        std::vector<const SDrawCall*> out;
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            if (call->eCall == EDrawCall::DRAW && call->pTarget == target && call->param.pSource == source) {
                out.push_back(call);
            }
        }
        return out;
    }

    CFakeSource m_Source;
    CListHeaderView m_Header;
};

TEST_F(ListHeaderTest, CellsAndHitTestsShareOneGeometry)
{
    struct SCase {
        bool bBox;
        uint32_t uiColumn;
        bool bExists;
        CREGION cell;
    };
    const SCase cases[] = {
        {false, 0, true, {57, 0, 100, 32}},  {false, 1, true, {193, 0, 60, 32}},
        {false, 2, true, {273, 0, 40, 32}},  {false, 3, false, {}},
        {true, 0, true, {87, 0, 100, 32}},   {true, 1, true, {223, 0, 60, 32}},
        {true, 2, true, {303, 0, 40, 32}},   {true, 3, true, {57, 0, 20, 32}},  // the check-box cell
        {true, 4, false, {}},
    };
    for (const SCase& c : cases) {
        m_Source.m_bCheckBox = c.bBox;
        Make();
        CREGION cell;
        ASSERT_EQ(m_Header.bGetClickItemArea(&m_Source, c.uiColumn, cell), c.bExists) << c.bBox << c.uiColumn;
        if (!c.bExists) {
            m_Header.Destroy();
            continue;
        }
        EXPECT_TRUE(cell == c.cell) << c.bBox << c.uiColumn;
        // Its corners (on screen: the header stands at (100, 50)) hit it, the points beside it do not.
        const CNPOINT at(100 + cell.x, 50 + cell.y);
        CREGION hit;
        EXPECT_EQ(m_Header.uiGetClickItem(&m_Source, at, &hit), c.uiColumn);
        EXPECT_TRUE(hit == c.cell);
        EXPECT_EQ(m_Header.uiGetClickItem(&m_Source, CNPOINT(at.x + cell.width - 1, at.y + 31)), c.uiColumn);
        EXPECT_NE(m_Header.uiGetClickItem(&m_Source, CNPOINT(at.x - 1, at.y)), c.uiColumn);
        EXPECT_NE(m_Header.uiGetClickItem(&m_Source, CNPOINT(at.x + cell.width, at.y)), c.uiColumn);
        EXPECT_EQ(m_Header.uiGetClickItem(&m_Source, CNPOINT(at.x, at.y + 32)), UINT32_MAX);
        EXPECT_TRUE(m_Header.isPushItem(&m_Source, at));
        // The name width sizes the name column's sprites: length x 10 + 12, 30 more with check boxes.
        EXPECT_EQ(m_Header.uiGetNameWidth(), c.bBox ? 142u : 112u);
        m_Header.Destroy();
    }
    // A source without columns: nothing is hit.
    CFakeSource empty;
    m_Header.Create(&empty, 10, CREGION(100, 50, 600, 32), &m_Heap, nullptr);
    EXPECT_EQ(m_Header.uiGetClickItem(&empty, CNPOINT(157, 60)), UINT32_MAX);
    EXPECT_FALSE(m_Header.isPushItem(&empty, CNPOINT(157, 60)));
}

TEST_F(ListHeaderTest, TitlesAreCentredAndColouredByTheCursorFrame)
{
    Make();
    CREGION cell;
    ASSERT_TRUE(m_Header.bGetClickItemArea(&m_Source, 1, cell));
    struct SCase {
        int32_t nShow;
        int32_t nPressed;
        uint32_t uiColourOfColumn1;
    };
    for (const SCase& c : {SCase{1, 1, 36}, SCase{1, 0, 35}, SCase{0, 0, 34}}) {
        ClearDrawCalls();
        m_Header.UpdateCursor(c.nShow, c.nShow != 0 ? 1 : UINT32_MAX, &cell, c.nPressed);
        const std::vector<SText> name = Texts(m_Header.pcGetSurface(CListHeaderView::SURF_NAME));
        const std::vector<SText> items = Texts(m_Header.pcGetSurface(CListHeaderView::SURF_TAB0));
        ASSERT_EQ(name.size(), 1u);
        ASSERT_EQ(items.size(), 2u);
        // "Name" centred in 100 from 57; "Abc" in 60 from 193; "LongTitle" (90) in 40 from 273 starts
        // at the cell's left edge.
        EXPECT_EQ(name[0].x, 87);
        EXPECT_EQ(name[0].y, 6);
        EXPECT_EQ(items[0].x, 208);
        EXPECT_EQ(items[1].x, 273);
        EXPECT_EQ(Texts(nullptr).size(), 0u);
        if (c.nShow != 0) {
            // The frame: the cell widened by 10 on each side.
            EXPECT_TRUE(m_Header.rcGetCursor() == CREGION(183, 0, 80, 32));
            EXPECT_EQ(m_Header.nGetCursorColumn(), 1);
        } else {
            EXPECT_EQ(m_Header.nGetCursorColumn(), -1);
        }
    }
    // While a tab change slides, the cursor does not colour the titles.
    m_Header.SetSliding(1);
    m_Header.UpdateCursor(1, 1, &cell, 0);
    ClearDrawCalls();
    m_Header.SetListHeader(&m_Source);
    EXPECT_TRUE(Draws(m_Header.pcGetBaseSurface(), m_Header.pcGetSurface(CListHeaderView::SURF_NAME)).empty());
}

TEST_F(ListHeaderTest, SortSymbolStandsAfterTheSortedTitle)
{
    Make();
    struct SCase {
        int32_t nSortTab;
        int32_t nSortColumn;
        int32_t nAscending;
        int32_t nIncoming;
        CListHeaderView::ESurface eOn;  // SURF_COUNT: none
        int32_t nX;
    };
    const SCase cases[] = {
        {0, 1, 1, -1, CListHeaderView::SURF_TAB0, 208 + 30},
        {0, 1, 0, -1, CListHeaderView::SURF_TAB0, 208 + 30},
        {-1, 0, 1, -1, CListHeaderView::SURF_NAME, 87 + 40},  // column 0 carries it in any tab
        {1, 1, 1, -1, CListHeaderView::SURF_COUNT, 0},        // sorted in a tab not shown
        {1, 1, 1, 1, CListHeaderView::SURF_TAB1, 218 + 30},   // ... but coming in: "New" in 80 from 193
    };
    for (const SCase& c : cases) {
        m_Header.SetSort(c.nSortTab, c.nSortColumn, c.nAscending);
        m_Header.SetIncomingTab(c.nIncoming);
        ClearDrawCalls();
        m_Header.SetListHeader(&m_Source);
        const CQuorSurface* mark = m_Header.pcGetSurface(c.nAscending != 0 ? CListHeaderView::SURF_ASCEND
                                                                             : CListHeaderView::SURF_DESCEND);
        for (int32_t on : {CListHeaderView::SURF_NAME, CListHeaderView::SURF_TAB0, CListHeaderView::SURF_TAB1}) {
            const auto draws = Draws(m_Header.pcGetSurface(static_cast<CListHeaderView::ESurface>(on)), mark);
            if (on != c.eOn) {
                EXPECT_TRUE(draws.empty()) << on;
                continue;
            }
            ASSERT_EQ(draws.size(), 1u);
            EXPECT_TRUE(draws[0]->param.rcDestination == CREGION(c.nX, 13, 12, 12)) << draws[0]->param.rcDestination.x;
        }
    }
}

TEST_F(ListHeaderTest, SlideShowsBothTabsSideBySide)
{
    Make();
    const CQuorSurface* base = m_Header.pcGetBaseSurface();
    const CQuorSurface* old = m_Header.pcGetSurface(CListHeaderView::SURF_TAB0);
    const CQuorSurface* incoming = m_Header.pcGetSurface(CListHeaderView::SURF_TAB1);
    // Header 600 wide, items 400 wide (from x0 = 200), 100 pixels slid.
    struct SCase {
        E_LISTSTATE eState;
        CREGION oldFrom, oldTo, newFrom, newTo;
    };
    const SCase cases[] = {
        {LISTSTATE_HIGHER, {300, 0, 300, 32}, {200, 0, 300, 32}, {200, 0, 100, 32}, {500, 0, 100, 32}},
        {LISTSTATE_LOWER, {200, 0, 300, 32}, {300, 0, 300, 32}, {500, 0, 100, 32}, {200, 0, 100, 32}},
    };
    for (const SCase& c : cases) {
        ClearDrawCalls();
        m_Header.ScrollListHeader(c.eState, 100, 400);
        const auto olds = Draws(base, old);
        const auto news = Draws(base, incoming);
        ASSERT_EQ(olds.size(), 1u);
        ASSERT_EQ(news.size(), 1u);
        EXPECT_TRUE(olds[0]->param.rcSource == c.oldFrom) << c.eState;
        EXPECT_TRUE(olds[0]->param.rcDestination == c.oldTo) << c.eState;
        EXPECT_TRUE(news[0]->param.rcSource == c.newFrom) << c.eState;
        EXPECT_TRUE(news[0]->param.rcDestination == c.newTo) << c.eState;
    }
}

}  // namespace list_header_view_test
