// The list control window's ring of line slots checked against a plain full redraw after random
// scrolls, pans, cursor moves, presses and tab changes; what a scroll redraws; the slots of short and
// tall lists; the tab slide's clips; the stored top line and cursor kept inside the list; column
// paging; the line statuses; the selectable mask.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "list_ctrl_fixture.h"
#include "ui/framework/sprite_list_dump.h"
#include "ui/widgets/draw_list_line.h"
#include "ui/widgets/list_header_view.h"

namespace list_ctrl_win_test {

using list_ctrl_fixture::CFakeSource;
using list_ctrl_fixture::Column;
using list_ctrl_fixture::CTestListCtrl;

class ListCtrlWinTest : public list_ctrl_fixture::ListCtrlFixture {
protected:
    // The sprite dump's records of one priority, with surface numbers left out and in screen order.
    static std::vector<std::string> DumpAt(uint32_t priority)
    {
        std::vector<SSpriteDumpRecord> records;
        for (const SSpriteDumpRecord& r : SpriteListDump()) {
            // The line sprites (draw type 3; the line box's cursor shares their priority).
            if (r.uiPriority == priority && r.bVisible && r.nDrawType == 3) {
                SSpriteDumpRecord copy = r;
                copy.nSurfaceId = 0;
                copy.uiPriority = 0;
                records.push_back(copy);
            }
        }
        std::vector<std::string> lines;
        for (const SSpriteDumpRecord& r : records) {
            lines.push_back(strFormatSpriteListDump({r}));
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    // Steps frames of the clock's ms until the tab change ends (at most 20).
    void RunTabChange(CListCtrlWin* win, uint32_t ms)
    {
        for (int32_t frame = 0; frame < 20 && win->pcGetListCallback()->eGetState() != LISTSTATE_NONE; ++frame) {
            screen_test::StepFrame(g_WindowSystem, ms);
        }
    }
};

TEST_F(ListCtrlWinTest, RingShowsWhatAFullRedrawShows)
{
    constexpr uint32_t kRingPriority = 0x1000;
    constexpr uint32_t kFullPriority = 0x4000;
    CTestListCtrl* ring = Make(&m_Source, 40, 1, 320, kRingPriority);
    CTestListCtrl* full = Make(&m_Source, 40, 1, 320, kFullPriority);
    std::mt19937 random(68);
    auto pick = [&random](int32_t low, int32_t high) {
        return std::uniform_int_distribution<int32_t>(low, high)(random);
    };
    uint32_t reused = 0;
    for (int32_t round = 0; round < 120; ++round) {
        const uint32_t drawsBefore = ring->uiGetSlotDraws();
        const int32_t op = pick(0, 6);
        switch (op) {
        case 0:
            BarPush(ring, pick(0, 1) == 0 ? SCROLLER_ID_BACK : SCROLLER_ID_FORWARD);
            break;
        case 1:
            BarPush(ring, pick(0, 1) == 0 ? SCROLLER_ID_PAGE_UP : SCROLLER_ID_PAGE_DOWN);
            break;
        case 2:
            Wheel(ring, pick(-3, 3));
            break;
        case 3:
            Pan(ring, pick(-70, 70), pick(0, 3) == 0);
            break;
        case 4:
            ring->SetCursor(static_cast<uint32_t>(pick(0, 39)));
            break;
        case 5:
            ring->UpdateMouseDown(pick(0, 1), 1);
            break;
        default:
            ring->pcGetListCallback()->SetState(pick(0, 1) == 0 ? LISTSTATE_HIGHER : LISTSTATE_LOWER);
            ring->pcGetListCallback()->SetNewTab(1);
            ring->pcGetListCallback()->SetOldTab(0);
            RunTabChange(ring, 40);
            break;
        }
        reused += ring->uiGetSlotDraws() - drawsBefore < static_cast<uint32_t>(ring->nGetSlotCount()) ? 1 : 0;

        // The same state drawn from scratch by a second window.
        full->pcGetScrollBar()->ClearPixelOffset();
        full->pcGetScrollBar()->SetPos(ring->pcGetScrollBar()->uiGetPos());
        full->SetTopLine(ring->uiGetTopLine());
        if (ring->nGetScroll() != 0) {
            full->pcGetScrollBar()->UpdatePanValue(ring->nGetScroll());
        }
        ASSERT_EQ(full->nGetScroll(), ring->nGetScroll()) << "round " << round;
        full->SetDrawnCursorRow(ring->nGetDrawnCursorRow());
        full->SetRowChanged(0);
        full->UpdateMouseDown(static_cast<int32_t>(ring->uiGetPressed()), 0);
        full->SetTopLine(ring->uiGetTopLine());
        full->DrawList(1);

        ASSERT_EQ(SlotLines(ring), SlotLines(full)) << "round " << round << " op " << op;
        ASSERT_EQ(strShown(ring), strShown(full)) << "round " << round << " op " << op;
        // The whole sprite dump (which hashes every surface) every eighth round.
        if (round % 8 == 7) {
            ASSERT_EQ(DumpAt(kRingPriority + 3), DumpAt(kFullPriority + 3)) << "round " << round << " op " << op;
        }
        // The statuses of the lines in the ring (a line that left it is drawn afresh when it comes back).
        for (int32_t line : SlotLines(ring)) {
            if (line >= 0) {
                ASSERT_EQ(ring->eGetLineStatus(line), full->eGetLineStatus(line)) << "round " << round << " line " << line;
            }
        }
    }
    // The ring was reused, not redrawn whole, in most steps.
    EXPECT_GT(reused, 60u);
}

TEST_F(ListCtrlWinTest, ScrollsRedrawOnlyTheLinesThatCameIntoView)
{
    CTestListCtrl* win = Make(40);
    EXPECT_EQ(win->nGetSlotCount(), 12);
    EXPECT_EQ(win->nGetReuseLimit(), 12);
    struct SCase {
        const char* pszName;
        uint32_t uiTop;
        uint32_t uiDraws;
    };
    const SCase cases[] = {
        {"one line down: the new bottom line", 1, 1},
        {"three lines down", 4, 3},
        {"two lines up", 2, 2},
        {"by the reuse limit: every slot", 14, 12},
        {"back to the top: every line's slot", 0, 11},
    };
    for (const SCase& c : cases) {
        const uint32_t before = win->uiGetSlotDraws();
        ScrollTo(win, c.uiTop);
        EXPECT_EQ(win->uiGetTopLine(), c.uiTop) << c.pszName;
        EXPECT_EQ(win->uiGetSlotDraws() - before, c.uiDraws) << c.pszName;
    }
    // A sort redraws every line's slot.
    const uint32_t before = win->uiGetSlotDraws();
    win->SortItem(1);
    EXPECT_EQ(win->uiGetSlotDraws() - before, 11u);
    // A cursor move redraws the old and the new cursor line.
    win->SetCursor(3);
    const uint32_t moved = win->uiGetSlotDraws();
    win->SetCursor(5);
    EXPECT_EQ(win->uiGetSlotDraws() - moved, 2u);
}

TEST_F(ListCtrlWinTest, ShortAndTallListsFillTheirSlots)
{
    // 3 lines in a 10-line area: the line above is empty, the lines past the last only separators.
    CTestListCtrl* few = Make(&m_Source, 3, 1, 320, 0x1000);
    std::vector<int32_t> expected = {CListCtrlWin::kSlotEmpty, 0, 1, 2};
    expected.resize(12, CListCtrlWin::kSlotSeparators);
    EXPECT_EQ(SlotLines(few), expected);
    EXPECT_FALSE(few->pcGetScrollBar()->isVisible());

    // 20 lines of 32 pixels in view: 22 slots, each showing its line after scrolls.
    CTestListCtrl* tall = Make(&m_Source, 40, 1, 640, 0x2000);
    ASSERT_EQ(tall->pcGetListArea()->uiGetVisibleLines(), 20u);
    ASSERT_EQ(tall->nGetSlotCount(), 22);
    for (uint32_t top : {0u, 3u, 20u, 19u, 7u}) {
        ScrollTo(tall, top);
        for (int32_t k = 0; k < 22; ++k) {
            const int32_t line = static_cast<int32_t>(top) + k - 1;
            const int32_t shown = line < 0 ? CListCtrlWin::kSlotEmpty : (line < 40 ? line : CListCtrlWin::kSlotSeparators);
            EXPECT_EQ(tall->nGetSlotLine(k), shown) << top << " " << k;
        }
    }
}

TEST_F(ListCtrlWinTest, StoredTopAndCursorStayInsideTheList)
{
    struct SCase {
        uint32_t uiLines;
        int32_t nStoredTop;
        int32_t nStoredCursor;
        uint32_t uiTop;
        uint32_t uiCursor;
    };
    const SCase cases[] = {
        {40, 5, 8, 5, 8},
        {40, 35, 39, 30, 39},  // the top at most lines - visible
        {40, 35, 2, 30, 30},   // a cursor above the top becomes the top
        {3, 5, 1, 0, 1},       // fewer lines than the window holds: top 0
        {40, -4, -2, 0, 0},
        {40, 0, 400, 0, 0},    // a cursor past the lines, clamped, then out of view: the top
        {40, 30, 400, 30, 39},
    };
    uint32_t priority = 0x1000;
    for (const SCase& c : cases) {
        m_Ctrl.SetNowScrollH(c.nStoredTop);
        m_Ctrl.SetNowCursorPos(c.nStoredCursor);
        CTestListCtrl* win = Make(&m_Source, c.uiLines, 1, 320, priority += 0x1000);
        EXPECT_EQ(win->uiGetTopLine(), c.uiTop) << c.uiLines << " " << c.nStoredTop << " " << c.nStoredCursor;
        EXPECT_EQ(win->pcGetScrollBar()->uiGetPos(), c.uiTop);
        EXPECT_EQ(win->uiGetCursorLineIndex(), c.uiCursor) << c.uiLines << " " << c.nStoredTop << " " << c.nStoredCursor;
        EXPECT_EQ(win->nGetSlotLine(1), c.uiLines != 0 ? static_cast<int32_t>(c.uiTop) : -1);
    }
}

TEST_F(ListCtrlWinTest, TabSlideShowsOldAndNewColumnsSideBySide)
{
    // A list 512 wide under a header whose name column takes 112: items 400 wide.
    CTestListCtrl* win = Make(&m_Source, 40, 1, 320, 0x1000, 1, 512);
    ASSERT_EQ(win->nGetItemWidth(), 400);
    CListCallback* callback = win->pcGetListCallback();
    callback->SetState(LISTSTATE_HIGHER);
    callback->SetNewTab(1);
    callback->SetOldTab(0);
    screen_test::StepFrame(g_WindowSystem, 100);
    ASSERT_EQ(callback->eGetState(), LISTSTATE_HIGHER);
    EXPECT_EQ(win->nGetSlideOffset(), 200);
    EXPECT_EQ(win->pcGetHeader()->isSliding(), 1);
    const CQuorSprite* old = win->pcGetSlotSprite(1, CListCtrlWin::PART_ITEM);
    const CQuorSprite* incoming = win->pcGetSlotSprite(1, CListCtrlWin::PART_INCOMING);
    const int32_t itemX = kListX + 112 - 2;
    EXPECT_EQ(old->rcGetSrcRegion(), CREGION(200, 0, 200, 38));
    EXPECT_EQ(old->rcGetArea().x, itemX);
    EXPECT_EQ(old->rcGetArea().width, 200);
    EXPECT_TRUE(incoming->isVisible());
    EXPECT_EQ(incoming->rcGetSrcRegion(), CREGION(0, 0, 200, 38));
    EXPECT_EQ(incoming->rcGetArea().x, itemX + 200);
    // The change ends once 200 ms have passed: the incoming part hides, the header stops sliding.
    screen_test::StepFrame(g_WindowSystem, 150);
    EXPECT_EQ(callback->eGetState(), LISTSTATE_NONE);
    EXPECT_EQ(callback->uiGetElapsed(), 0u);
    EXPECT_EQ(win->pcGetHeader()->isSliding(), 0);
    EXPECT_EQ(win->pcGetHeader()->nGetShownTab(), 1);
    EXPECT_EQ(win->nGetSlideOffset(), 0);
    EXPECT_FALSE(incoming->isVisible());
    EXPECT_EQ(old->rcGetSrcRegion(), CREGION(0, 0, 400, 38));

    // From the left: the old columns move right, the new ones show their right end at the left.
    callback->SetState(LISTSTATE_LOWER);
    callback->SetNewTab(0);
    callback->SetOldTab(1);
    screen_test::StepFrame(g_WindowSystem, 50);
    EXPECT_EQ(win->nGetSlideOffset(), 100);
    EXPECT_EQ(old->rcGetArea().x, itemX + 100);
    EXPECT_EQ(old->rcGetSrcRegion(), CREGION(0, 0, 300, 38));
    EXPECT_EQ(incoming->rcGetArea().x, itemX);
    EXPECT_EQ(incoming->rcGetSrcRegion(), CREGION(300, 0, 100, 38));
}

TEST_F(ListCtrlWinTest, ChangeListLineDrawsOnlyLinesInView)
{
    CTestListCtrl* win = Make(40);
    win->SetChosenLine(2);
    struct SCase {
        uint32_t uiLine;
        bool bDrawn;
    };
    for (const SCase& c : {SCase{2, true}, SCase{10, true}, SCase{11, false}, SCase{39, false}}) {
        ClearDrawCalls();
        win->ChangeListLine(c.uiLine, LISTCUR_HIGHLIGHT);
        EXPECT_EQ(TextsOn(win->pcGetListArea()->pcGetSurface()).empty(), !c.bDrawn) << c.uiLine;
    }
}

TEST_F(ListCtrlWinTest, ColumnsFitAndPage)
{
    // Lines 600 wide; 8 pixels a character: the name (10) and the 8-character columns from column c.
    m_Source.m_Tabs[0] = {Column(100, 0, "Name")};
    for (int32_t i = 0; i < 12; ++i) {
        m_Source.m_Tabs[0].push_back(Column(80, 1, "C"));
    }
    CTestListCtrl* win = Make(40);
    struct SFit {
        uint32_t uiFirst;
        uint32_t uiFit;
    };
    // From 0: 80 + 64 x 8 = 592 fits, the ninth not; from 5: all eight left (5 to 12); 13: none.
    for (const SFit& c : {SFit{0, 9}, SFit{1, 9}, SFit{4, 9}, SFit{5, 8}, SFit{12, 1}, SFit{13, 0}}) {
        EXPECT_EQ(win->uiGetItemDspTotal(c.uiFirst, 0), c.uiFit) << c.uiFirst;
    }
    EXPECT_EQ(win->uiGetItemDspTotal(0, 5), 0u);
    // Until the last first column is known a page right goes back to column 0.
    win->ScrollRightPage();
    EXPECT_EQ(win->uiGetFirstItem(), 0u);
    win->SetLastItem();
    EXPECT_EQ(win->uiGetLastFirstItem(), 4u);
    struct SPage {
        bool bRight;
        uint32_t uiFirst;
    };
    for (const SPage& c : {SPage{true, 4}, SPage{true, 4}, SPage{false, 0}, SPage{false, 0}}) {
        if (c.bRight) {
            win->ScrollRightPage();
        } else {
            win->ScrollLeftPage();
        }
        EXPECT_EQ(win->uiGetFirstItem(), c.uiFirst);
    }
}

TEST_F(ListCtrlWinTest, LineStatusesAnswerOnlyForLinesOfTheList)
{
    CTestListCtrl* win = Make(40);
    win->ResetLineStatus();
    EXPECT_EQ(win->SetLineStatus(4, LINESTATUS_PUSH), LINESTATUS_NORMAL);
    EXPECT_EQ(win->eGetLineStatus(4), LINESTATUS_PUSH);
    struct SCase {
        int32_t line;
        int32_t cursor;
        int32_t pressed;
        bool change;
    };
    for (const SCase& c : {SCase{4, 1, 1, false}, SCase{4, 1, 0, true}, SCase{4, 0, 1, true}, SCase{5, 0, 1, false},
                           SCase{-1, 1, 1, false}, SCase{40, 1, 1, false}}) {
        EXPECT_EQ(win->IsChangeLineStatus(c.line, c.cursor, c.pressed), c.change) << c.line;
    }
    for (int32_t line : {-1, 40, 1000}) {
        EXPECT_EQ(win->SetLineStatus(line, LINESTATUS_CURSOR), static_cast<E_LINESTATUS>(-1));
        EXPECT_EQ(win->eGetLineStatus(line), static_cast<E_LINESTATUS>(-1));
    }
    // An empty list has no statuses.
    CTestListCtrl* empty = Make(&m_Source, 0, 1, 320, 0x2000);
    EXPECT_EQ(empty->eGetLineStatus(0), static_cast<E_LINESTATUS>(-1));
    EXPECT_FALSE(empty->IsChangeLineStatus(0, 1, 0));
}

TEST_F(ListCtrlWinTest, SelectableMaskMarksTheRingsSelectableLines)
{
    m_Source.m_Selectable.assign(40, 1);
    m_Source.m_Selectable[2] = 0;
    m_Source.m_Selectable[5] = 0;
    struct SCase {
        uint32_t uiLines;
        int32_t nHeight;
        uint32_t uiTop;
        uint32_t dwMask;
    };
    const SCase cases[] = {
        // Slot k (line top + k - 1) sets bit k + 1: lines 0 to 10 are bits 2 to 12, less 2 and 5.
        {40, 320, 0, 0x1FFCu & ~(1u << 4) & ~(1u << 7)},
        // From top 3: lines 2 to 13 in bits 1 to 12, less 2 (bit 1) and 5 (bit 4).
        {40, 320, 3, 0x1FFEu & ~(1u << 1) & ~(1u << 4)},
        {3, 320, 0, (1u << 2) | (1u << 3)},
        // 31 lines in view: 33 slots, of which the mask keeps bits 1 to 31.
        {40, 992, 0, 0xFFFFFFFCu & ~(1u << 4) & ~(1u << 7)},
    };
    uint32_t priority = 0x1000;
    for (const SCase& c : cases) {
        CTestListCtrl* win = Make(&m_Source, c.uiLines, 1, c.nHeight, priority += 0x1000);
        ScrollTo(win, c.uiTop);
        EXPECT_EQ(win->dwGetDisplaySelectableFlag(), c.dwMask) << c.uiLines << " " << c.nHeight << " " << c.uiTop;
    }
}

}  // namespace list_ctrl_win_test
