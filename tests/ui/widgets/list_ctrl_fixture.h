// The list control window tests' screen: the widget screen with a fake line source, an active list
// control whose settings and command a test reads, and list control windows made over a 600 x 320
// list region (10 lines of 32 pixels) unless a test asks for another.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "list_source_fake.h"
#include "ui/framework/quor_sprite.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/list_ctrl_win.h"
#include "ui/widgets/scroller.h"
#include "widget_screen_fixture.h"

namespace list_ctrl_fixture {

using list_source_fake::CFakeSource;
using list_source_fake::Column;

// A list control window whose cursor-row bookkeeping a test may set directly.
class CTestListCtrl : public CListCtrlWin {
public:
    using CListCtrlWin::CListCtrlWin;
    using CListWindow::SetDrawnCursorRow;
    using CListWindow::SetRowChanged;
    using CListWindow::SetTopLine;

    int32_t m_nDragUp = 0;
    int32_t m_nDragDown = 0;
    int32_t m_nSelectUpdates = 0;
    int32_t m_nButtonUpdates = 0;
    void UpdateDrag(int32_t above) override { (above != 0 ? m_nDragUp : m_nDragDown) += 1; }
    void UpdateSelect() override { ++m_nSelectUpdates; }
    void UpdateButton() override { ++m_nButtonUpdates; }
};

class ListCtrlFixture : public widget_screen_fixture::WidgetScreenFixture {
protected:
    static constexpr int32_t kListX = 100;
    static constexpr int32_t kListY = 100;

    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        const std::vector<widget_parts_fixture::SOwnGroup> own = OwnGroups();
        WriteOwnGroups(own);
        StartScreen({});
        if (!own.empty()) {
            LoadOwnTable(own);
        }
        ResetListManagerForTests();
        m_Ctrl.Initialize();
        CListManager::SetActiveListCtrl(&m_Ctrl);
        CInpEvent::s_dwValue = -1;
        CInpEvent::s_bCancel = 0;
        // Name 100; five item columns of 80.
        m_Source.m_Tabs = {{Column(100, 0, "Name"), Column(80, 1, "One"), Column(80, 1, "Two"), Column(80, 2, "Three"),
                            Column(80, 0, "Four"), Column(80, 1, "Five")},
                           {Column(100, 0, "Name"), Column(80, 1, "Six"), Column(80, 1, "Seven")}};
        m_Source.SetLines(40);
    }
    // Groups of the test's own, their archives written before the screen starts.
    virtual std::vector<widget_parts_fixture::SOwnGroup> OwnGroups() const { return {}; }

    void TearDown() override
    {
        for (auto& win : m_Windows) {
            win->Destroy();
        }
        m_Windows.clear();
        CListManager::SetActiveListCtrl(nullptr);
        ResetListManagerForTests();
        g_WindowSystem.SetMouseDown(false);
        CInpEvent::SetFrame(nullptr);
        WidgetScreenFixture::TearDown();
    }

    // A window over a list region of the height (10 lines at 32 pixels for 320) at priority.
    CTestListCtrl* Make(CDrawListLine* source, uint32_t lines, int32_t header = 1, int32_t height = 320,
                        uint32_t priority = 0x1000, int32_t clickChooses = 1, int32_t width = 620)
    {
        m_Windows.push_back(std::make_unique<CTestListCtrl>(source));
        CTestListCtrl* win = m_Windows.back().get();
        const bool made = win->Create(&m_Heap, priority, CREGION(0, 0, 1280, 720),
                                      CREGION(kListX, kListY, width, height), lines, 32, nullptr, header, clickChooses,
                                      nullptr);
        EXPECT_TRUE(made);
        return win;
    }
    CTestListCtrl* Make(uint32_t lines) { return Make(&m_Source, lines); }

    static void Push(CListCtrlWin* win, uint32_t id, CNPOINT point = CNPOINT(0, 0))
    {
        SEventRecord record{};
        record.nType = SEventRecord::kTypePush;
        record.uiId = id;
        record.rgRegion = CREGION(point.x, point.y, 0, 0);
        win->EventHandle(record);
    }
    // A scroll-bar push as the framework delivers it: to the bar, then to the window.
    static void BarPush(CListCtrlWin* win, uint32_t id)
    {
        SEventRecord record{};
        record.nType = SEventRecord::kTypePush;
        record.uiId = id;
        win->pcGetScrollBar()->EventHandle(record);
        win->EventHandle(record);
    }
    // The bar's thumb dragged to top: the bar at its new position, the push reaching the window.
    static void ScrollTo(CListCtrlWin* win, uint32_t top)
    {
        win->pcGetScrollBar()->SetPos(top);
        SEventRecord record{};
        record.nType = SEventRecord::kTypePush;
        record.uiId = SCROLLER_ID_THUMB_V;
        win->EventHandle(record);
    }
    static void Wheel(CListCtrlWin* win, int32_t lines)
    {
        SEventRecord record{};
        record.nType = CScroller::kTypeWheel;
        record.dwParam = static_cast<uint32_t>(lines);
        win->EventHandle(record);
    }
    static void Pan(CListCtrlWin* win, int32_t dy, bool end)
    {
        SEventRecord record{};
        record.nType = SEventRecord::kTypePan;
        record.uiId = end ? CScroller::kPanEnd : 0;
        record.rgRegion = CREGION(0, dy, 0, 0);
        win->EventHandle(record);
    }
    // The list commands stored since the journal was last cleared.
    static std::vector<int32_t> Commands()
    {
        std::vector<int32_t> commands;
        for (uint32_t i = 0; i < g_StandInJournal.uiGetCount(); ++i) {
            const SStandInCall* call = g_StandInJournal.pGetCall(i);
            if (call != nullptr && std::string(call->pszName) == "CListManager::bSetListCtrlCmd") {
                commands.push_back(call->anArg[0]);
            }
        }
        return commands;
    }
    // The lines the ring's slots show, slot by slot from the line above the top.
    static std::vector<int32_t> SlotLines(const CListCtrlWin* win)
    {
        std::vector<int32_t> lines;
        for (int32_t k = 0; k < win->nGetSlotCount(); ++k) {
            lines.push_back(win->nGetSlotLine(k));
        }
        return lines;
    }
    // The line of each visible slot sprite with its place and source region, from the line above the top.
    static std::string strShown(const CListCtrlWin* win)
    {
        std::string out;
        for (int32_t k = 0; k < win->nGetSlotCount(); ++k) {
            for (int32_t part = 0; part < CListCtrlWin::PART_COUNT; ++part) {
                const CQuorSprite* sprite = win->pcGetSlotSprite(k, static_cast<CListCtrlWin::ESlotPart>(part));
                if (sprite == nullptr || !sprite->isVisible()) {
                    continue;
                }
                const CREGION& a = sprite->rcGetArea();
                const CREGION& s = sprite->rcGetSrcRegion();
                out += "line " + std::to_string(win->nGetSlotLine(k)) + " part " + std::to_string(part) + " at " +
                       std::to_string(a.x) + "," + std::to_string(a.y) + " " + std::to_string(a.width) + "x" +
                       std::to_string(a.height) + " src " + std::to_string(s.x) + "," + std::to_string(s.y) + " " +
                       std::to_string(s.width) + "x" + std::to_string(s.height) + "\n";
            }
        }
        return out;
    }

    CListCtrl m_Ctrl;
    CFakeSource m_Source;
    std::vector<std::unique_ptr<CTestListCtrl>> m_Windows;
};

}  // namespace list_ctrl_fixture
