// The scroll view over the widget screen with a renderer that records what it paints: the ring's
// first render and the placement of lines cut at the view's edges, the ring's bookkeeping as the top
// moves by the bar and by pans, cursor moves and pages that pan on the stepped clock, wrap-around on
// fresh presses only, jumps that leave empty slots below the list, the selection that follows the
// cursor, and Reset against ChangeParam.
#include "ui/dialogs/scroll_view.h"

#include <gtest/gtest.h>

#include "core/system/debug_log.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ui/framework/callback_manager.h"
#include "ui/widgets/scroller.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_screen_fixture.h"

namespace {

// Records each painted line as "line" (with "*" for the focus line) and each empty slot as "-".
class CRecordingRenderer : public CRenderScrollSpriteBase {
public:
    void Render(CImageSprite* sprite, SScrollSpriteRenderData* data) override
    {
        m_Painted.push_back(std::to_string(data->base.dwLine) + (data->dwFocus != 0 ? "*" : ""));
        m_Sprites.push_back(sprite);
    }
    void RenderInValid(CImageSprite* sprite) override
    {
        m_Painted.push_back("-");
        m_Sprites.push_back(sprite);
    }
    std::string Take()
    {
        std::string out;
        for (const std::string& p : m_Painted) {
            out += (out.empty() ? "" : " ") + p;
        }
        m_Painted.clear();
        m_Sprites.clear();
        return out;
    }
    std::vector<std::string> m_Painted;
    std::vector<CImageSprite*> m_Sprites;
};

class ScrollViewTest : public widget_screen_fixture::WidgetScreenFixture {
protected:
    static constexpr int32_t kLineHeight = 32;
    static constexpr CREGION kRegion{100, 64, 236, 288};  // nine lines of 32

    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({});
        m_uiHeapBefore = m_Heap.GetUsedSize();
    }
    void TearDown() override
    {
        if (m_pView != nullptr) {
            m_pView->Destroy();
            delete m_pView;
        }
        EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
        WidgetScreenFixture::TearDown();
    }

    CScrollView& Make(uint32_t lines, uint32_t option = CScrollView::kOptionCursor)
    {
        for (uint32_t i = 0; i < 64; ++i) {
            m_aRows[i] = SScrollSpriteRenderBaseData{i, 0, 0, 0};
        }
        m_Data = SScrollViewData{lines, CREGION(0, 0, 220, kLineHeight), m_aRows};
        m_pView = new CScrollView();
        m_pView->Create(0x2100, 0x80001, kRegion, m_Data, &m_Renderer, nullptr, &m_Heap);
        m_pView->SetOption(option);
        m_pView->ChangeParam(lines, 0, 1);
        m_Renderer.Take();
        return *m_pView;
    }
    // Runs the callbacks frame by frame, 33 ms apart, until the view's pan has ended.
    void FinishPan()
    {
        for (int32_t frame = 0; frame < 20 && m_pView->isPanRunning(); ++frame) {
            m_Clock.AdvanceMs(33);
            UpdateCallbackManager();
        }
        EXPECT_FALSE(m_pView->isPanRunning());
    }
    // The lines shown, top to bottom, as "line:area y:height:source y" of the visible slots.
    std::string Shown() const
    {
        std::vector<std::pair<int32_t, std::string>> shown;
        for (int32_t k = 0; k < CScrollView::kSlots; ++k) {
            const CImageSprite* s = m_pView->pcGetLineSprite(k);
            if (s != nullptr && s->isVisible()) {
                shown.emplace_back(s->rcGetArea().y, std::to_string(s->rcGetArea().y) + ":" +
                                                         std::to_string(s->rcGetArea().height) + ":" +
                                                         std::to_string(s->rcGetSrcRegion().y));
            }
        }
        std::sort(shown.begin(), shown.end());
        std::string out;
        for (const auto& s : shown) {
            out += (out.empty() ? "" : " ") + s.second;
        }
        return out;
    }
    static EVENT_DATA Pad(uint32_t repeating = 0)
    {
        static uint32_t s_dwRepeat;
        s_dwRepeat = repeating;
        EVENT_DATA event{};
        event.pdwRepeat = &s_dwRepeat;
        return event;
    }

    CRecordingRenderer m_Renderer;
    SScrollSpriteRenderBaseData m_aRows[64];
    SScrollViewData m_Data;
    CScrollView* m_pView = nullptr;
    uint32_t m_uiHeapBefore = 0;
};

TEST_F(ScrollViewTest, TheFirstRenderPaintsThePageAndTheLineBelowIt)
{
    CScrollView& view = Make(20);
    EXPECT_EQ(view.uiGetLinesPerPage(), 9u);
    EXPECT_EQ(view.uiGetSlotsInUse(), 11u);
    EXPECT_TRUE(view.pcGetScrollBar()->isActive());
    EXPECT_EQ(view.nGetMaxPage(), 3);
    view.Render(1);
    // The slot above the top line is cleared but not painted; the focus line carries its mark.
    EXPECT_EQ(m_Renderer.Take(), "0* 1 2 3 4 5 6 7 8 9");
    EXPECT_EQ(Shown(), "0:32:0 32:32:0 64:32:0 96:32:0 128:32:0 160:32:0 192:32:0 224:32:0 256:32:0");
    // A pixel offset of 10 moves every line up: the top line is cut to its lower 22 rows, line 9
    // shows its upper 10.
    SEventRecord pan{};
    pan.nType = SEventRecord::kTypePan;
    pan.rgRegion.y = -10;
    view.EventHandle(pan);
    EXPECT_EQ(view.nGetScroll(), 10);
    EXPECT_EQ(Shown(), "0:22:10 22:32:0 54:32:0 86:32:0 118:32:0 150:32:0 182:32:0 214:32:0 246:32:0 278:10:0");
}

TEST_F(ScrollViewTest, CursorMovesPanByALineOrByTheWholeDistance)
{
    CScrollView& view = Make(20);
    struct SStep {
        const char* pszWhat;
        bool bDown;        // else up
        uint32_t uiTarget;  // for a jump; 0: one line
        uint32_t uiCursor;
        uint32_t uiTop;
    };
    const SStep steps[] = {
        {"down inside the page", true, 0, 1, 0},
        {"down", true, 0, 7, 0},
        {"down onto the page's last line pans a line", true, 0, 8, 1},
        {"a jump of a page pans the whole distance", true, 17, 17, 10},
        {"up inside the page", false, 0, 11, 10},
        {"up onto the top line pans a line", false, 0, 10, 9},
    };
    uint32_t moves = 0;
    for (const SStep& s : steps) {
        SCOPED_TRACE(s.pszWhat);
        if (s.uiTarget != 0) {
            EXPECT_TRUE(view.bOffsetCursor(s.uiTarget, 0, 1));
            ++moves;
        } else {
            while (view.uiGetCursor() != s.uiCursor) {
                EVENT_DATA event = Pad();
                s.bDown ? view.on_ld_rdown(&event) : view.on_lu_rdown(&event);
                ++moves;
                ASSERT_LT(moves, 40u);
            }
        }
        FinishPan();
        EXPECT_EQ(view.uiGetCursor(), s.uiCursor);
        EXPECT_EQ(view.uiGetTopLine(), s.uiTop);
        EXPECT_EQ(view.pcGetScrollBar()->uiGetPos(), s.uiTop);
        EXPECT_EQ(view.nGetScroll(), 0);
        EXPECT_EQ(view.uiGetFocusLine(), s.uiCursor);
        // The frame stands on the cursor's row.
        EXPECT_TRUE(view.pcGetCursorSprite()->isVisible());
    }
    // Each move played the cursor sound.
    EXPECT_EQ(Sounds(), std::vector<int32_t>(moves, 6));
    // A move that must scroll is refused while a pan runs.
    EXPECT_TRUE(view.bOffsetCursor(0, 0, 0));
    EXPECT_TRUE(view.isPanRunning());
    EXPECT_FALSE(view.bOffsetCursor(19, 0, 0));
    FinishPan();
    EXPECT_EQ(view.uiGetTopLine(), 0u);
    EXPECT_EQ(view.uiGetCursor(), 0u);
}

// The scroll bar's pushes reach the view under the bar's ids (0xE001 to 0xE00E): a click on the track
// below the thumb pages the lines down with the bar (no line of the old page stays in the ring, so every
// line is painted), one on the down arrow moves them a line (only the line entering is painted).
TEST_F(ScrollViewTest, TheLinesFollowTheScrollBarsPushes)
{
    CScrollView& view = Make(30);
    CVScrollBar* bar = view.pcGetScrollBar();
    ASSERT_NE(bar->pcGetTrack(), nullptr);
    SEventRecord page{};
    page.nType = SEventRecord::kTypePush;
    page.uiId = SCROLLER_ID_TRACK;
    page.rgRegion = CREGION(bar->ptGetAreaPosAbs().x + 4, bar->ptGetAreaPosAbs().y + kRegion.height - 8, 0, 0);
    bar->pcGetTrack()->CallEventHandle(page);
    EXPECT_EQ(bar->uiGetPos(), 9u);
    EXPECT_EQ(view.uiGetTopLine(), 9u);
    EXPECT_EQ(m_Renderer.Take(), "8 9 10 11 12 13 14 15 16 17 18");
    SEventRecord line{};
    line.nType = SEventRecord::kTypePush;
    line.uiId = SCROLLER_ID_FORWARD;
    bar->CallEventHandle(line);
    EXPECT_EQ(view.uiGetTopLine(), 10u);
    EXPECT_EQ(m_Renderer.Take(), "19");
}

// The ring as the top line moves (by the scroll bar, then by a pan's pixels): a move by fewer lines
// than the ring holds paints only lines that were not kept (the entering ones, and those the kept range
// leaves out), a longer one paints every line again, a line past the end paints as empty; and after
// every step each sprite stands where its line belongs, (line - top) x height - pixel offset, cut at the
// view's top (its lower part shown) and bottom (its upper part), for offsets of either sign.
TEST_F(ScrollViewTest, TheRingRepaintsWhatEntersAndEverySpriteStandsWhereItsLineBelongs)
{
    CScrollView& view = Make(30, CScrollView::kOptionNoStates);
    std::map<const CImageSprite*, int32_t> lineOf;
    view.Render(1);
    const auto take = [&] {
        for (size_t i = 0; i < m_Renderer.m_Sprites.size(); ++i) {
            const std::string& painted = m_Renderer.m_Painted[i];
            lineOf[m_Renderer.m_Sprites[i]] = painted == "-" ? -1 : std::stoi(painted);
        }
        return m_Renderer.Take();
    };
    take();
    const struct {
        uint32_t uiTop;  // the bar's position pushed; kNone: a pan by nPan pixels instead
        int32_t nPan;
        const char* pszPainted;
        int32_t nOffset;
    } steps[] = {
        {1, 0, "10", 0},
        {4, 0, "9 10 11 12 13", 0},
        {2, 0, "1 2 3", 0},
        {13, 0, "12 13 14 15 16 17 18 19 20 21 22", 0},
        {21, 0, "20 21 22 23 24 25 26 27 28 29 -", 0},
        {10, 0, "9 10 11 12 13 14 15 16 17 18 19", 0},
        {CScrollView::kNone, -10, "", 10},
        {CScrollView::kNone, -30, "20", 8},
        // A pan back keeps the remainder's sign: the lines stand 5 pixels low, the line above the top
        // shows its lowest 5 rows.
        {CScrollView::kNone, 45, "9 10", -5},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(step.uiTop) + " " + std::to_string(step.nPan));
        SEventRecord record{};
        if (step.uiTop != CScrollView::kNone) {
            view.pcGetScrollBar()->SetPos(step.uiTop);
            record.nType = SEventRecord::kTypePush;
            record.uiId = SCROLLER_ID_THUMB_V;
        } else {
            record.nType = SEventRecord::kTypePan;
            record.rgRegion.y = step.nPan;
        }
        view.EventHandle(record);
        EXPECT_EQ(take(), step.pszPainted);
        EXPECT_EQ(view.nGetScroll(), step.nOffset);
        const int32_t top = static_cast<int32_t>(view.uiGetTopLine());
        int32_t shown = 0;
        for (const auto& [sprite, line] : lineOf) {
            if (line < 0 || line < top - 1 || line > top + 9) {
                continue;
            }
            const int32_t y = (line - top) * kLineHeight - step.nOffset;
            const int32_t from = std::max(y, 0);
            const int32_t to = std::min(y + kLineHeight, kRegion.height);
            SCOPED_TRACE("line " + std::to_string(line));
            ASSERT_EQ(sprite->isVisible(), to > from);
            if (to > from) {
                ++shown;
                EXPECT_EQ(sprite->rcGetArea(), CREGION(0, from, 220, to - from));
                EXPECT_EQ(sprite->rcGetSrcRegion(), CREGION(0, from - y, 220, to - from));
            }
        }
        EXPECT_EQ(shown, step.nOffset != 0 ? 10 : 9);
    }
}

// Pages on the stepped clock: with Y held, down and up move the cursor by a page and pan the list by
// the whole distance (stopping at the end of the list); the breaking page moves wrap from the last page
// to the first and from the first line to the last page, panned or at once.
TEST_F(ScrollViewTest, PagesPanByAPageAndBreakingPagesWrap)
{
    CScrollView& view = Make(30);
    enum EMove { PAGE_DOWN, PAGE_UP, BREAK_DOWN, BREAK_UP, BREAK_UP_AT_ONCE };
    const struct {
        const char* pszWhat;
        EMove eMove;
        uint32_t uiCursor;
        uint32_t uiTop;
    } steps[] = {
        {"a page down", PAGE_DOWN, 9, 9},
        {"another", PAGE_DOWN, 18, 18},
        {"the list ends before the page does", PAGE_DOWN, 27, 21},
        {"onto the last line, no pan", PAGE_DOWN, 29, 21},
        {"a page up", PAGE_UP, 20, 12},
        {"breaking up a page", BREAK_UP, 11, 3},
        {"breaking down a page", BREAK_DOWN, 20, 12},
        {"breaking down onto the last line", BREAK_DOWN, 29, 21},
        {"breaking down from the last page wraps to the first line", BREAK_DOWN, 0, 0},
        {"breaking up from the first line jumps to the last page", BREAK_UP_AT_ONCE, 27, 27},
    };
    EVENT_DATA event = Pad();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.pszWhat);
        switch (step.eMove) {
        case PAGE_DOWN:
        case PAGE_UP:
            view.on_rl_down(&event);
            EXPECT_TRUE(view.isPageMode());
            step.eMove == PAGE_DOWN ? view.on_ld_rdown(&event) : view.on_lu_rdown(&event);
            view.on_rl_up(&event);
            EXPECT_FALSE(view.isPageMode());
            break;
        case BREAK_DOWN:
            view.BreakScrollPageDown(1);
            break;
        case BREAK_UP:
            view.BreakScrollPageUp(1);
            break;
        case BREAK_UP_AT_ONCE:
            view.BreakScrollPageUp(0);
            EXPECT_FALSE(view.isPanRunning());
            break;
        }
        FinishPan();
        EXPECT_EQ(view.uiGetCursor(), step.uiCursor);
        EXPECT_EQ(view.uiGetTopLine(), step.uiTop);
        EXPECT_EQ(view.nGetScroll(), 0);
    }
    EXPECT_EQ(view.nGetNowPage(), 4);
    EXPECT_EQ(Sounds(), std::vector<int32_t>(10, 6));
}

// The cursor frame, 14 pixels left of and 10 above its line, 20 wider and 12 taller, is cut at the
// view's bottom and nowhere else.
TEST_F(ScrollViewTest, TheCursorFrameIsCutOnlyAtTheBottom)
{
    CScrollView& view = Make(9);
    const struct {
        uint32_t uiLine;
        CREGION rcFrame;
    } cases[] = {
        {0, CREGION(-14, -10, 240, 44)},
        {4, CREGION(-14, 4 * kLineHeight - 10, 240, 44)},
        {8, CREGION(-14, 8 * kLineHeight - 10, 240, kRegion.height - (8 * kLineHeight - 10))},
    };
    for (const auto& c : cases) {
        view.bOffsetCursor(c.uiLine, 1, 0);
        EXPECT_FALSE(view.isPanRunning());
        EXPECT_TRUE(view.pcGetCursorSprite()->isVisible()) << c.uiLine;
        EXPECT_EQ(view.pcGetCursorSprite()->rcGetArea(), c.rcFrame) << c.uiLine;
    }
}

TEST_F(ScrollViewTest, AListOnOnePageWrapsOnFreshPressesOnly)
{
    CScrollView& view = Make(5);
    EXPECT_FALSE(view.pcGetScrollBar()->isActive());
    const struct {
        bool bDown;
        uint32_t uiRepeating;
        uint32_t uiFrom;
        uint32_t uiTo;
    } cases[] = {
        {false, 0, 0, 4},                     // a fresh up at the top wraps to the end
        {true, 0, 4, 0},                      // a fresh down at the end wraps to the top
        {false, WIDGET_PADFLAG_LU, 0, 0},     // a held up stops at the top
        {true, WIDGET_PADFLAG_LD, 4, 4},      // a held down stops at the end
        {true, WIDGET_PADFLAG_LD, 2, 3},      // a held key moves inside the list
    };
    for (const auto& c : cases) {
        view.bOffsetCursor(c.uiFrom, 0, 0);
        EVENT_DATA event = Pad(c.uiRepeating);
        c.bDown ? view.on_ld_rdown(&event) : view.on_lu_rdown(&event);
        EXPECT_EQ(view.uiGetCursor(), c.uiTo) << c.uiFrom << (c.bDown ? " down" : " up");
        EXPECT_FALSE(view.isPanRunning());
        EXPECT_EQ(view.uiGetTopLine(), 0u);
    }
}

TEST_F(ScrollViewTest, AJumpNearTheEndLeavesEmptySlotsBelowTheList)
{
    CScrollView& view = Make(20);
    view.SetCursor(18, 0);
    EXPECT_EQ(view.uiGetTopLine(), 18u);
    EXPECT_EQ(view.nGetNowPage(), 3);
    m_Renderer.Take();
    view.Render(1);
    EXPECT_EQ(m_Renderer.Take(), "17 18* 19 - - - - - - - -");
    // Only the two lines are on the view, the empty slots too (they show their cleared surfaces).
    EXPECT_EQ(Shown().substr(0, 15), "0:32:0 32:32:0 ");
    EXPECT_EQ(Sounds(), std::vector<int32_t>{6});
}

TEST_F(ScrollViewTest, WithTheSelectionFollowingTheCursorEveryMoveReportsAndDecideDoesNothing)
{
    // The parent receives the view's pushes.
    struct CParent : CView {
        void EventHandle(SEventRecord& record) override { pushes.push_back(record.uiId); }
        std::vector<uint32_t> pushes;
    } parent;
    parent.Create(1, 0x80000, CREGION(0, 0, 1280, 720), nullptr, &m_Heap);
    CScrollView& view = Make(6, CScrollView::kOptionCursor | CScrollView::kOptionFollowCursor);
    parent.AddView(&view);
    EVENT_DATA event = Pad();
    view.on_ld_rdown(&event);
    view.on_ld_rdown(&event);
    EXPECT_EQ(parent.pushes, (std::vector<uint32_t>{0x2100, 0x2100}));
    EXPECT_EQ(view.uiGetSelectedLine(), 2u);
    view.on_rr_down(&event);
    view.on_rr_up(&event);
    EXPECT_EQ(parent.pushes.size(), 2u);
    // No press sound: only the cursor moves were heard.
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{6, 6}));
    parent.DelView(&view);
}

TEST_F(ScrollViewTest, ResetRecountsTheSlotsAndChangeParamKeepsThem)
{
    CScrollView& view = Make(0);
    EXPECT_EQ(view.uiGetSlotsInUse(), 0u);
    EXPECT_EQ(view.uiGetFocusLine(), CScrollView::kNone);
    EXPECT_FALSE(view.pcGetCursorSprite()->isVisible());
    EXPECT_EQ(view.nGetMaxPage(), 1);
    // The owner hands the lines over one by one; the count grows without new slots.
    for (int32_t line = 0; line < 30; ++line) {
        view.SetSpriteData(line, m_aRows[line]);
    }
    view.ChangeParam(30, 0, 1);
    EXPECT_EQ(view.uiGetSlotsInUse(), 0u);
    // With no slot in use a full render paints the page (before and after the focus moved onto it).
    EXPECT_EQ(m_Renderer.Take(), "0 1 2 3 4 5 6 7 8 0* 1 2 3 4 5 6 7 8");
    SScrollViewData data{30, CREGION(0, 0, 220, kLineHeight), m_aRows};
    view.Reset(data, 1);
    EXPECT_EQ(view.uiGetSlotsInUse(), 11u);
    EXPECT_EQ(view.uiGetCursor(), 0u);
}

// More lines than the item pointers hold are cut to 1,024 in Create, ChangeParam and Reset, each with an
// error-log line; a record handed in past them is refused, also with one.
TEST_F(ScrollViewTest, LinesBeyondTheItemPointersAreClamped)
{
    struct CErrors : ovra::IDebugLogWriter {
        void PrintDebugString(ovra::OVRA_DEBUG_TRACE_FLAG flag, bool /*suppress*/, const char* /*file*/,
                              uint32_t /*line*/, const char* /*function*/, const char* text) override
        {
            if (flag == ovra::OVRA_DEBUG_TRACE_ERR1_R) {
                texts.emplace_back(text);
            }
        }
        std::vector<std::string> texts;
    } errors;
    ovra::IDebugLogWriter* const writer = ovra::CDebugLogControl::GetPrintDebugWriter();
    const uint32_t mask = ovra::CDebugLogControl::GetDebugTraceFlag();
    ovra::CDebugLogControl::SetPrintDebugWriter(&errors);
    ovra::CDebugLogControl::EnableDebugTrace(mask | (1u << ovra::OVRA_DEBUG_TRACE_ERR1_R));
    constexpr uint32_t kLines = CScrollView::kItemMax + 1;
    std::vector<SScrollSpriteRenderBaseData> rows(kLines);
    for (uint32_t i = 0; i < kLines; ++i) {
        rows[i] = SScrollSpriteRenderBaseData{i, 0, 0, 0};
    }
    SScrollViewData data{kLines, CREGION(0, 0, 220, kLineHeight), rows.data()};
    m_pView = new CScrollView();
    m_pView->Create(0x2100, 0x80001, kRegion, data, &m_Renderer, nullptr, &m_Heap);
    EXPECT_EQ(m_pView->uiGetLineCount(), CScrollView::kItemMax);
    m_pView->ChangeParam(kLines, 0, 1);
    EXPECT_EQ(m_pView->uiGetLineCount(), CScrollView::kItemMax);
    m_pView->Reset(data, 1);
    EXPECT_EQ(m_pView->uiGetLineCount(), CScrollView::kItemMax);
    m_pView->SetSpriteData(static_cast<int32_t>(CScrollView::kItemMax), rows[0]);
    ovra::CDebugLogControl::SetPrintDebugWriter(writer);
    ovra::CDebugLogControl::EnableDebugTrace(mask);
    // Create, ChangeParam, Reset (its count, then its ChangeParam with the clamped count: no line) and
    // the refused record.
    ASSERT_EQ(errors.texts.size(), 4u);
    EXPECT_EQ(errors.texts[0], "scroll view: 1025 lines clamped to 1024\n");
    EXPECT_EQ(errors.texts[3], "scroll view: line 1024 has no item pointer\n");
    m_Renderer.Take();
}

}  // namespace
