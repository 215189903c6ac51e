// The list window's part of a list control: the scroll bar shown only when the lines do not fit,
// scrolling to a line, the list area's hit tests with slack, pointer tracking, the pan's dead zone and
// end, the click's wait for the button's release (running frames), the right-click cancel, and a
// window made while every shared main surface is lent out.
#include <gtest/gtest.h>

#include "list_ctrl_fixture.h"
#include "ui/dialogs/quor_dialog.h"

namespace list_window_test {

using list_ctrl_fixture::CTestListCtrl;

class ListWindowTest : public list_ctrl_fixture::ListCtrlFixture {};

TEST_F(ListWindowTest, ScrollBarShowsOnlyWhenTheLinesDoNotFit)
{
    CTestListCtrl* few = Make(&m_Source, 3, 1, 320, 0x1000);
    EXPECT_FALSE(few->pcGetScrollBar()->isVisible());
    EXPECT_FALSE(few->pcGetScrollBar()->isActive());
    few->ChangeParam(40, 5);
    EXPECT_TRUE(few->pcGetScrollBar()->isVisible());
    EXPECT_EQ(few->pcGetScrollBar()->uiGetTotal(), 40u);
    EXPECT_EQ(few->pcGetScrollBar()->uiGetPos(), 5u);
    few->ChangeParam(10, 0);
    EXPECT_FALSE(few->pcGetScrollBar()->isVisible());

    CTestListCtrl* many = Make(&m_Source, 40, 1, 320, 0x2000);
    EXPECT_TRUE(many->pcGetScrollBar()->isVisible());
    EXPECT_EQ(many->pcGetScrollBar()->uiGetPage(), 10u);
    EXPECT_EQ(many->pcGetListArea()->uiGetVisibleLines(), 10u);
}

TEST_F(ListWindowTest, SetCursorBringsTheLineIntoViewWithinTheRange)
{
    struct SCase {
        uint32_t uiTop;
        uint32_t uiLine;
        uint32_t uiNewTop;
    };
    const SCase cases[] = {
        {0, 3, 0},    // in view: stays
        {0, 9, 0},    // the last visible line
        {0, 10, 1},   // one below: becomes the last visible line
        {0, 15, 6},
        {20, 5, 5},   // above: becomes the first
        {0, 39, 30},  // the last line
        {0, 45, 30},  // past the end: never beyond total - page
        {12, 12, 12},
    };
    CTestListCtrl* win = Make(40);
    for (const SCase& c : cases) {
        win->pcGetScrollBar()->SetPos(c.uiTop);
        win->SetTopLine(c.uiTop);
        win->DrawList(1);
        win->SetCursor(c.uiLine);
        EXPECT_EQ(win->uiGetTopLine(), c.uiNewTop) << c.uiTop << " " << c.uiLine;
        EXPECT_EQ(win->pcGetScrollBar()->uiGetPos(), c.uiNewTop);
        // The line box stands on the line's row and the drawing made it the drawn cursor row.
        EXPECT_EQ(win->pcGetListArea()->nGetBoxRow(), static_cast<int32_t>(c.uiLine - c.uiNewTop));
        EXPECT_EQ(win->nGetDrawnCursorRow(), static_cast<int32_t>(c.uiLine - c.uiNewTop));
        EXPECT_EQ(win->isRowChanged(), 0);
    }
    // A disabled window does not move.
    win->SetEnable(0);
    win->SetCursor(0);
    EXPECT_EQ(win->uiGetTopLine(), 12u);
}

TEST_F(ListWindowTest, HitTestsAcceptSlackAboveAndRefuseTheRightEdge)
{
    CTestListCtrl* win = Make(40);
    const CListArea* area = win->pcGetListArea();
    // The lines: 600 x 320 at (100, 100); the rightmost 32 pixels are not a line's.
    struct SCase {
        int32_t x;
        int32_t y;
        int32_t slack;
        uint32_t line;
    };
    const SCase cases[] = {
        {100, 100, 0, 0},          {100, 131, 0, 0},         {100, 132, 0, 1},
        {100, 99, 0, UINT32_MAX},  {100, 95, 5, 0},          {100, 94, 5, UINT32_MAX},
        {100, 95, -5, UINT32_MAX}, {99, 100, 0, UINT32_MAX}, {667, 100, 0, 0},
        {668, 100, 0, UINT32_MAX}, {100, 419, 0, 9},         {100, 420, 0, UINT32_MAX},
        {100, 400, 20, 10},        {100, 419, 32, 10},       {100, 419, 64, UINT32_MAX},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(area->uiLineIndex(CNPOINT(c.x, c.y), c.slack), c.line) << c.x << "," << c.y << " slack " << c.slack;
    }
    // The line box's row, and its neighbours by direction.
    win->SetCursor(4);
    EXPECT_EQ(area->uiGetFocusLine(0), 4u);
    EXPECT_EQ(area->uiGetFocusLine(3), 5u);
    EXPECT_EQ(area->uiGetFocusLine(-3), 3u);
}

TEST_F(ListWindowTest, PointerTrackingFollowsTheLineUnderThePointer)
{
    CTestListCtrl* win = Make(3);
    EVENT_DATA move{};
    move.ptPos = CNPOINT(150, 100 + 2 * 32 + 5);
    // Not over a list yet: nothing.
    win->OnMouseMove(&move);
    EXPECT_EQ(win->nGetDrawnCursorRow(), -1);
    SEventRecord focus{};
    focus.nType = SEventRecord::kTypeFocus;
    win->EventHandle(focus);
    EXPECT_EQ(CListWindow::isMouseOverList(), 1);
    win->OnMouseMove(&move);
    EXPECT_EQ(win->nGetDrawnCursorRow(), 2);
    EXPECT_EQ(win->pcGetListArea()->nGetBoxRow(), 2);
    // Below the last of the 3 lines the cursor stays on its line.
    move.ptPos.y = 100 + 6 * 32;
    win->OnMouseMove(&move);
    EXPECT_EQ(win->pcGetListArea()->nGetBoxRow(), 2);
    EXPECT_EQ(win->nGetDrawnCursorRow(), 2);
    // A cursor line past the lines shown hides the box.
    win->SetCursorLineIndex(5);
    win->TimerEventHandle(0);
    EXPECT_EQ(win->pcGetListArea()->isBoxShown(), 0);
    EXPECT_EQ(win->nGetDrawnCursorRow(), 5);
    SEventRecord lost{};
    lost.nType = SEventRecord::kTypeKillFocus;
    win->EventHandle(lost);
    EXPECT_EQ(CListWindow::isMouseOverList(), 0);
}

TEST_F(ListWindowTest, PansBeyondTheDeadZonePanAndTheirEndPutsTheBoxBack)
{
    CTestListCtrl* win = Make(40);
    win->SetCursor(2);
    struct SCase {
        int32_t dy;
        int32_t panning;
    };
    for (const SCase& c : {SCase{10, 0}, SCase{-10, 0}, SCase{11, 1}}) {
        Pan(win, c.dy, false);
        EXPECT_EQ(win->isPanning(), c.panning) << c.dy;
    }
    win->pcGetListArea()->HideLineBox();
    Pan(win, 0, true);
    EXPECT_EQ(win->isPanning(), 0);
    EXPECT_EQ(win->pcGetListArea()->nGetBoxRow(), static_cast<int32_t>(2 - win->uiGetTopLine()));
}

// The frame the click's wait runs: counts turns and lets the button go on the third.
int32_t g_nFrames = 0;
int32_t nReleaseOnThird()
{
    if (++g_nFrames == 3) {
        g_WindowSystem.SetMouseDown(false);
    }
    return g_nFrames > 100 ? 1 : 0;
}

TEST_F(ListWindowTest, ClickChoosesTheLineAndWaitsForTheReleaseRunningFrames)
{
    CInpEvent::SetFrame(&nReleaseOnThird);
    struct SCase {
        int32_t clickChooses;
        uint32_t cursorLine;
        int32_t chosen;
        std::vector<int32_t> sounds;
    };
    const SCase cases[] = {
        {1, 4, 4, {1}},
        {0, 4, -1, {}},  // records nothing, but still waits
        {1, 45, -1, {}}, // past the last line
    };
    uint32_t priority = 0x1000;
    for (const SCase& c : cases) {
        CTestListCtrl* win = Make(&m_Source, 40, 1, 320, priority += 0x1000, c.clickChooses);
        win->SetCursorLineIndex(c.cursorLine);
        g_StandInJournal.Clear();
        g_nFrames = 0;
        g_WindowSystem.SetMouseDown(true);
        SEventRecord click{};
        click.nType = SEventRecord::kTypePush;
        click.uiId = CListArea::kViewId;
        EXPECT_TRUE(win->CListWindow::bLeftMouseHandle(click));
        EXPECT_EQ(g_nFrames, 3) << c.cursorLine;
        EXPECT_EQ(win->nGetChosenLine(), c.chosen);
        EXPECT_EQ(Sounds(), c.sounds);
    }
}

TEST_F(ListWindowTest, RightClickCancelsOnce)
{
    CTestListCtrl* win = Make(40);
    win->SetChosenLine(3);
    g_StandInJournal.Clear();
    SEventRecord right{};
    EXPECT_TRUE(win->bRightMouseHandle(right));
    EXPECT_EQ(win->nGetChosenLine(), -1);
    EXPECT_EQ(CInpEvent::s_bCancel, 1);
    EXPECT_EQ(CInpEvent::s_dwValue, -1);
    EXPECT_EQ(Commands(), (std::vector<int32_t>{LISTCMD_CANCEL}));
    EXPECT_EQ(m_Ctrl.eGetListCmd(), LISTCMD_CANCEL);
    EXPECT_EQ(win->isFinished(), 1);
    // A second right click: the sound, nothing else.
    CInpEvent::s_bCancel = 0;
    EXPECT_TRUE(win->bRightMouseHandle(right));
    EXPECT_EQ(CInpEvent::s_bCancel, 0);
    EXPECT_EQ(Commands().size(), 1u);
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{3, 3}));
}

TEST_F(ListWindowTest, AWindowMadeWhileEverySharedSurfaceIsLentDrawsOnItsOwn)
{
    int32_t lent[3] = {-1, -1, -1};
    for (int32_t& index : lent) {
        g_QuorDialogManager.pcGetMainSurface(index, 0);
        ASSERT_GE(index, 0);
    }
    CTestListCtrl* win = Make(40);
    ASSERT_NE(win->pcGetMainSurface(), nullptr);
    EXPECT_EQ(win->nGetMainSurfaceIndex(), -1);
    EXPECT_EQ(win->pcGetBaseSpriteSurface(), win->pcGetMainSurface());
    win->Destroy();
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(g_QuorDialogManager.isInUse(i)) << i;
    }
    for (int32_t& index : lent) {
        g_QuorDialogManager.TurnMainSurface(index);
    }
    // With the pool free the window borrows one and gives it back.
    CTestListCtrl* borrowing = Make(&m_Source, 40, 1, 320, 0x3000);
    const int32_t index = borrowing->nGetMainSurfaceIndex();
    borrowing->Destroy();
    if (index >= 0) {
        EXPECT_FALSE(g_QuorDialogManager.isInUse(index));
    }
}

}  // namespace list_window_test
