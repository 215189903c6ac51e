// Scripted list sessions: each command button's sound, posted result and stored list command (and
// the buttons ignored once the list is finished), a decide with nothing chosen refused, click
// selection with the selectable-mask redraw rule, select all up to the maximum and clear all, the
// header's sort cycle with the frame running while the button is held, and drag scrolling with edge
// pressure.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "list_ctrl_fixture.h"
#include "ui/lists/image_list_typed.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/list_header_view.h"

namespace list_ctrl_input_test {

using list_ctrl_fixture::CTestListCtrl;

class ListCtrlInputTest : public list_ctrl_fixture::ListCtrlFixture {
protected:
    // A click on the line under the cursor line index.
    static bool Click(CListCtrlWin* win, uint32_t line)
    {
        win->SetCursorLineIndex(line);
        SEventRecord click{};
        click.nType = SEventRecord::kTypePush;
        click.uiId = CListArea::kViewId;
        return win->bLeftMouseHandle(click);
    }
};

TEST_F(ListCtrlInputTest, CommandButtonsEndTheListWithTheirCommand)
{
    struct SCase {
        uint32_t uiId;
        std::vector<int32_t> sounds;
        int32_t nValue;
        int32_t nCancel;
        int32_t nChosen;
        int32_t nCommand;
    };
    const SCase cases[] = {
        {0x10000, {1}, 7, 0, 7, LISTCMD_DECIDE},
        {0x10001, {3}, -1, 1, -1, LISTCMD_CANCEL},
        {0x10007, {3}, -1, 1, -1, LISTCMD_CANCEL},
        {0x10003, {1}, 7, 0, 7, LISTCMD_DECIDE_REPORT},
        {0x10005, {}, -1, 1, -1, LISTCMD_SHOW_MAP},
        {0x10008, {3}, 7, 1, 7, LISTCMD_BACK},
        {0x10009, {}, -1, 1, -1, LISTCMD_CITY_TECH},
    };
    uint32_t priority = 0x1000;
    for (const SCase& c : cases) {
        CTestListCtrl* win = Make(&m_Source, 40, 1, 320, priority += 0x1000);
        win->SetChosenLine(7);
        CInpEvent::s_dwValue = -1;
        CInpEvent::s_bCancel = 0;
        g_StandInJournal.Clear();
        Push(win, c.uiId);
        EXPECT_EQ(Sounds(), c.sounds) << std::hex << c.uiId;
        EXPECT_EQ(CInpEvent::s_dwValue, c.nValue) << std::hex << c.uiId;
        EXPECT_EQ(CInpEvent::s_bCancel, c.nCancel) << std::hex << c.uiId;
        EXPECT_EQ(win->nGetChosenLine(), c.nChosen) << std::hex << c.uiId;
        EXPECT_EQ(Commands(), std::vector<int32_t>{c.nCommand}) << std::hex << c.uiId;
        EXPECT_EQ(m_Ctrl.eGetListCmd(), c.nCommand);
        EXPECT_EQ(win->isFinished(), 1);
        // Finished: any later button of the list is ignored.
        Push(win, 0x10001);
        Push(win, 0x10000);
        EXPECT_EQ(Commands().size(), 1u) << std::hex << c.uiId;
        EXPECT_EQ(CInpEvent::s_dwValue, c.nValue);
    }
}

TEST_F(ListCtrlInputTest, DecideWithNothingChosenIsRefused)
{
    CTestListCtrl* win = Make(40);
    ASSERT_EQ(win->nGetChosenLine(), -1);
    g_StandInJournal.Clear();
    Push(win, 0x10000);
    EXPECT_EQ(Sounds(), std::vector<int32_t>{5});
    EXPECT_EQ(CInpEvent::s_dwValue, -1);
    EXPECT_EQ(CInpEvent::s_bCancel, 0);
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(win->isFinished(), 0);
    // The list still takes a choice and a decide.
    EXPECT_TRUE(Click(win, 4));
    Push(win, 0x10000);
    EXPECT_EQ(CInpEvent::s_dwValue, 4);
    EXPECT_EQ(Commands(), std::vector<int32_t>{LISTCMD_DECIDE});
}

TEST_F(ListCtrlInputTest, ClicksSelectAndRedrawAllWhenOtherLinesChangeTheirRule)
{
    m_Source.m_Selectable.assign(40, 1);
    m_Source.m_Selectable[3] = 0;
    struct SCase {
        const char* pszName;
        bool bMinMaxOnce;
        uint32_t uiLine;
        std::vector<int> before;  // selected lines before the click
        std::vector<int32_t> sounds;
        bool bSelected;
    };
    const SCase cases[] = {
        {"selects", false, 2, {}, {1}, true},
        {"deselects", false, 2, {2}, {1}, false},
        {"may not deselect: selects again", true, 2, {2}, {1}, true},
        {"not selectable: sound 5, still the chosen line", false, 3, {}, {5}, false},
    };
    uint32_t priority = 0x1000;
    for (const SCase& c : cases) {
        m_Source.m_bMinMaxOnce = c.bMinMaxOnce;
        m_Source.m_Selected.assign(40, 0);
        for (int line : c.before) {
            m_Source.m_Selected[line] = 1;
        }
        CTestListCtrl* win = Make(&m_Source, 40, 1, 320, priority += 0x1000);
        g_StandInJournal.Clear();
        EXPECT_TRUE(Click(win, c.uiLine)) << c.pszName;
        EXPECT_EQ(Sounds(), c.sounds) << c.pszName;
        EXPECT_EQ(m_Source.IsSelected(c.uiLine), c.bSelected) << c.pszName;
        EXPECT_EQ(win->nGetChosenLine(), static_cast<int32_t>(c.uiLine)) << c.pszName;
        const bool changed = c.sounds == std::vector<int32_t>{1};
        EXPECT_EQ(win->m_nSelectUpdates, changed ? 1 : 0) << c.pszName;
    }
    // Beside the lines or past the last: false, nothing chosen.
    CTestListCtrl* few = Make(&m_Source, 3, 1, 320, priority += 0x1000);
    EXPECT_FALSE(Click(few, 5));
    few->SetFinished(1);
    EXPECT_FALSE(Click(few, 1));

    // Reaching the maximum makes the other lines unselectable: the whole ring is redrawn.
    struct CMaxSource : public list_ctrl_fixture::CFakeSource {
        bool IsSelectable(uint32_t line) const override { return IsSelected(line) || uiGetSelectNum() < 1; }
    } limited;
    limited.m_Tabs = m_Source.m_Tabs;
    limited.SetLines(40);
    CTestListCtrl* win = Make(&limited, 40, 1, 320, priority += 0x1000);
    uint32_t draws = win->uiGetSlotDraws();
    EXPECT_TRUE(Click(win, 2));
    EXPECT_EQ(win->uiGetSlotDraws() - draws, 11u);
    // A click that changes no other line's rule redraws only the cursor's line.
    m_Source.m_bMinMaxOnce = false;
    m_Source.m_Selected.assign(40, 0);
    CTestListCtrl* plain = Make(&m_Source, 40, 1, 320, priority += 0x1000);
    plain->SetCursor(5);
    draws = plain->uiGetSlotDraws();
    EXPECT_TRUE(Click(plain, 5));
    EXPECT_EQ(plain->uiGetSlotDraws() - draws, 1u);
}

TEST_F(ListCtrlInputTest, SelectAllStopsAtTheMaximumAndClearAllEmpties)
{
    struct SCase {
        uint32_t uiMax;
        std::vector<int> refused;
        std::vector<int> selected;
        int32_t nChosen;
    };
    const SCase cases[] = {
        {3, {}, {0, 1, 2}, 2},
        {3, {1}, {0, 2, 3}, 3},
        {0, {}, {}, -1},
        {50, {}, {}, 39},  // every line
    };
    uint32_t priority = 0x1000;
    for (const SCase& c : cases) {
        m_Source.m_uiMaxSelect = c.uiMax;
        m_Source.m_Refused = c.refused;
        m_Source.m_Selected.assign(40, 0);
        CTestListCtrl* win = Make(&m_Source, 40, 1, 320, priority += 0x1000);
        g_StandInJournal.Clear();
        Push(win, 0x10002);
        std::vector<int> selected;
        for (int line = 0; line < 40; ++line) {
            if (m_Source.IsSelected(static_cast<uint32_t>(line))) {
                selected.push_back(line);
            }
        }
        if (c.uiMax < 40) {
            EXPECT_EQ(selected, c.selected) << c.uiMax;
        } else {
            EXPECT_EQ(selected.size(), 40u);
        }
        EXPECT_EQ(win->nGetChosenLine(), c.nChosen) << c.uiMax;
        EXPECT_EQ(Sounds(), std::vector<int32_t>{1});
        EXPECT_EQ(win->m_nSelectUpdates, c.nChosen >= 0 ? 1 : 0);
        EXPECT_EQ(win->isFinished(), 0);

        Push(win, 0x10004);
        EXPECT_EQ(m_Source.uiGetSelectNum(), 0u);
        EXPECT_EQ(win->nGetChosenLine(), 0);
    }
}

// The frame the sort's wait runs: counts turns, lets the button go on the second.
int32_t g_nSortFrames = 0;
int32_t nReleaseOnSecond()
{
    if (++g_nSortFrames == 2) {
        g_WindowSystem.SetMouseDown(false);
    }
    return g_nSortFrames > 100 ? 1 : 0;
}

TEST_F(ListCtrlInputTest, PushingATitleSortsDefaultReversedDefault)
{
    CInpEvent::SetFrame(&nReleaseOnSecond);
    struct SCase {
        bool bDefaultAscending;
        std::vector<int32_t> orders;  // the ascending flag of each of three pushes
    };
    const SCase cases[] = {{false, {0, 1, 0}}, {true, {1, 0, 1}}};
    uint32_t priority = 0x1000;
    for (const SCase& c : cases) {
        m_Source.m_bDefaultAscending = c.bDefaultAscending;
        m_Source.m_Sorts.clear();
        CTestListCtrl* win = Make(&m_Source, 40, 1, 320, priority += 0x1000);
        CREGION cell;
        ASSERT_TRUE(win->pcGetHeader()->bGetClickItemArea(&m_Source, 2, cell));
        const CNPOINT header = win->pcGetHeader()->ptGetAreaPosAbs();
        const CNPOINT title(header.x + cell.x + 5, header.y + 10);
        g_StandInJournal.Clear();
        for (int32_t push = 0; push < 3; ++push) {
            g_nSortFrames = 0;
            g_WindowSystem.SetMouseDown(true);
            Push(win, 0x10006, title);
            EXPECT_EQ(g_nSortFrames, 2) << push;
            EXPECT_EQ(win->pcGetHeader()->nGetSortColumn(), 2);
            EXPECT_EQ(win->pcGetHeader()->isSortAscending(), c.orders[static_cast<size_t>(push)]);
        }
        ASSERT_EQ(m_Source.m_Sorts.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(m_Source.m_Sorts[i].uiColumn, 2u);
            EXPECT_EQ(m_Source.m_Sorts[i].nAscending, c.orders[i]) << c.bDefaultAscending << " push " << i;
        }
        EXPECT_EQ(Sounds(), (std::vector<int32_t>{1, 1, 1}));
        // A push beside the titles sorts nothing.
        Push(win, 0x10006, CNPOINT(header.x + 2, header.y + 10));
        EXPECT_EQ(m_Source.m_Sorts.size(), 3u);
    }
}

TEST_F(ListCtrlInputTest, DraggingPastAnEdgeScrollsByEdgePressure)
{
    CTestListCtrl* win = Make(40);
    ScrollTo(win, 10);
    EVENT_DATA down{};
    down.ptPos = CNPOINT(kListX + 50, kListY + 50);
    g_WindowSystem.SetMouseDown(true);
    win->OnMouseLeftDown(&down);
    ASSERT_EQ(CListManager::pGetPressedListWin(), win);
    // 16 pixels above the list: the first frame only reports the drag, then a line every 8 frames.
    g_WindowSystem.SetPointerCursor(1, CNPOINT(kListX + 50, kListY - 16));
    std::vector<uint32_t> tops;
    for (int32_t frame = 0; frame < 24; ++frame) {
        screen_test::StepFrame(g_WindowSystem);
        tops.push_back(win->uiGetTopLine());
    }
    EXPECT_EQ(win->m_nDragUp, 1 + 3);
    EXPECT_EQ(tops[6], 10u);
    EXPECT_EQ(tops[7], 9u);
    EXPECT_EQ(tops[15], 8u);
    EXPECT_EQ(tops[23], 7u);
    // Near the edge (within 8 pixels) the pressure is dropped.
    g_WindowSystem.SetPointerCursor(1, CNPOINT(kListX + 50, kListY - 8));
    screen_test::StepFrame(g_WindowSystem);
    EXPECT_EQ(win->pcGetListCallback()->uiGetEdgePressure(), 0u);
    EXPECT_EQ(win->pcGetListCallback()->uiGetEdgeSteps(), 0u);
    // At the top line nothing scrolls.
    ScrollTo(win, 0);
    g_WindowSystem.SetPointerCursor(1, CNPOINT(kListX + 50, kListY - 40));
    for (int32_t frame = 0; frame < 20; ++frame) {
        screen_test::StepFrame(g_WindowSystem);
    }
    EXPECT_EQ(win->uiGetTopLine(), 0u);
    // Below the list it scrolls down; letting go ends the drag.
    g_WindowSystem.SetPointerCursor(1, CNPOINT(kListX + 50, kListY + 320 + 40));
    for (int32_t frame = 0; frame < 8; ++frame) {
        screen_test::StepFrame(g_WindowSystem);
    }
    EXPECT_GT(win->uiGetTopLine(), 0u);
    EXPECT_GE(win->m_nDragDown, 1);
    g_WindowSystem.SetMouseDown(false);
    screen_test::StepFrame(g_WindowSystem);
    EXPECT_EQ(CListManager::pGetPressedListWin(), nullptr);
}

// An image list beside the list: a lapped officer list of 40 rows that counts its layout passes (one
// GetCursorRegion per button and pass).
class CCountingLappedList : public CLappedImagePersonList {
public:
    CCountingLappedList(CSelData* rows, uint32_t count, ovra::IMemoryAllocator* allocator)
        : CLappedImagePersonList(10, CREGION(900, 100, 150, 600), count, count, rows, 1, nullptr, allocator)
    {
    }
    void GetCursorRegion(int32_t position, CREGION* region) override
    {
        ++m_nRegionCalls;
        CLappedImagePersonList::GetCursorRegion(position, region);
    }
    int32_t nPasses() const { return m_nRegionCalls / nGetButtonCount(); }
    int32_t m_nRegionCalls = 0;
};

TEST_F(ListCtrlInputTest, AnImageListFollowsTheCursorAndTheRows)
{
    CTestListCtrl* win = Make(40);
    std::vector<CSelData> rows(40);
    CCountingLappedList images(rows.data(), 40, &m_Heap);
    win->SetImageList(&images);
    struct SCase {
        const char* pszName;
        std::function<void()> act;
        int32_t nPasses;
    };
    const SCase cases[] = {
        // Tracking gives the cursor's row to the image list, which only moves its target.
        {"tracking focuses the cursor's item", [&] { win->SetCursorLineIndex(6); win->TimerEventHandle(1); }, 0},
        {"a button push refreshes its buttons", [&] { BarPush(win, SCROLLER_ID_FORWARD); }, 1},
        {"select all refreshes them once more", [&] { Push(win, 0x10002); }, 2},
        {"a sort adjusts its area", [&] { win->SortItem(1); }, 1},
    };
    for (const SCase& c : cases) {
        images.m_nRegionCalls = 0;
        c.act();
        EXPECT_EQ(images.nPasses(), c.nPasses) << c.pszName;
    }
    // The target puts the cursor's row at the middle picture.
    EXPECT_EQ(images.nGetImgIndexOfBasePosition(images.nGetTarget()), 6);
    // Pointer events over the image list are left to it.
    EXPECT_TRUE(images.isInViewAbs(CNPOINT(950, 300)));
    win->SetImageList(nullptr);
}

}  // namespace list_ctrl_input_test
