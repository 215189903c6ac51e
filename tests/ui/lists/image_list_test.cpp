// The image lists on the widget screen and the stepped clock: the strip's and the carousel's layout
// values and slot geometry, the animation's share per 50 ms tick, its snap, clamp and tick sound,
// SetDisplayTopIndex, the left and right keys with wrap, waiting focus, held repeat and the edge step,
// the rows' selection, the focus events the parents see, and the picture button's redraws, darkened
// look and frame, with allocations refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/refusing_heap.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_card.h"
#include "ui/lists/image_list_kinds.h"
#include "ui/lists/image_list_record_card.h"
#include "ui/lists/image_list_typed.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/scroller.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_screen_fixture.h"

namespace image_list_test {

// A picture button that counts the pictures it is asked for and draws none.
class CTestBtn : public CImageListBtn {
public:
    CTestBtn(ovra::IMemoryAllocator* allocator, const int32_t* columnsA, const int32_t* columnsB, CNPOINT image)
        : CImageListBtn(allocator, columnsA, columnsB, image, image)
    {
    }
    void UpdateBalloon() override {}
    int32_t m_nPictures = 0;

protected:
    void GetSurface(CQuorSurface*& picture) override
    {
        ++m_nPictures;
        picture = nullptr;
    }
    bool bNeedStillOffset() override { return false; }
};

// A strip of pictures of 96 x 96 at (100, 300) with a scroll bar.
class CTestStrip : public CImageListCtrl {
public:
    CTestStrip(CSelData* rows, uint32_t count, int32_t visible, CField* parent, ovra::IMemoryAllocator* allocator,
               uint32_t selectMax = 10, uint32_t capacity = 0)
        : CImageListCtrl(10, CREGION(100, 300, 0, 0), count, capacity > count ? capacity : count, rows, selectMax,
                         nullptr, nullptr,
                         CNPOINT(96, 96), visible, parent, allocator, 0)
    {
        Create();
    }
    ~CTestStrip() override { Destroy(); }
    void CreateImageListBtn(uint32_t index) override
    {
        MakeButton<CTestBtn>(index, pcGetListAllocator(), pnGetColumnsA(), pnGetColumnsB(), ptCentreImageSize());
    }
};

// A carousel of five at (1000, 60) of the given height, with the officer list's sizes.
class CTestLapped : public CLappedImageList {
public:
    CTestLapped(CSelData* rows, uint32_t count, int32_t height, CField* parent, ovra::IMemoryAllocator* allocator)
        : CLappedImageList(10, CREGION(1000, 60, 150, height), count, count, rows, 1, CNPOINT(135, 192),
                           CNPOINT(67, 96), CNPOINT(135, 192), 5, parent, allocator)
    {
        Create();
    }
    ~CTestLapped() override { Destroy(); }
    void CreateImageListBtn(uint32_t index) override
    {
        MakeButton<CTestBtn>(index, pcGetListAllocator(), nullptr, nullptr, ptCentreImageSize());
    }
};

// A view that keeps the focus events reaching it.
class CRecordingView : public CView {
public:
    void EventHandle(SEventRecord& record) override
    {
        if (record.nType == SEventRecord::kTypeFocus) {
            m_Senders.push_back(record.uiId);
        }
    }
    std::vector<uint32_t> m_Senders;
};

class ImageListTest : public widget_screen_fixture::WidgetScreenFixture {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({22, 23, 24, 26, 53, 295});
    }
    void TearDown() override
    {
        g_WindowSystem.SetFocusView(nullptr, 1);
        WidgetScreenFixture::TearDown();
    }

    // Rows over distinct records; those in unselectable cannot be chosen.
    std::vector<CSelData> Rows(uint32_t count, std::vector<uint32_t> unselectable = {})
    {
        m_Records.assign(count, 0);
        std::vector<CSelData> rows;
        for (uint32_t i = 0; i < count; ++i) {
            bool selectable = true;
            for (uint32_t u : unselectable) {
                selectable = selectable && u != i;
            }
            rows.emplace_back(&m_Records[i], selectable);
        }
        return rows;
    }
    // One tick of the list's 50 ms timer: the window system fires a timer once the clock has passed
    // its due time, so each step goes a millisecond past it.
    static void Tick() { screen_test::StepFrame(g_WindowSystem, CImageListBase::kTimerMs + 1); }
    // Ticks until the list has reached its target (at most 60), then the tick at rest.
    static int32_t nTicksToRest(const CImageListBase& list)
    {
        int32_t ticks = 0;
        do {
            Tick();
            ++ticks;
        } while (list.nGetPosition() != list.nGetTarget() && ticks < 60);
        Tick();
        return ticks;
    }
    // The button showing row, or null.
    static CImageListBtn* pcShowing(const CImageListBase& list, int32_t row)
    {
        for (int32_t i = 0; i < list.nGetButtonCount(); ++i) {
            if (list.pcGetButton(i) != nullptr && list.nGetImgIndex(static_cast<uint32_t>(i)) == row) {
                return list.pcGetButton(i);
            }
        }
        return nullptr;
    }
    static int32_t nSelected(const std::vector<CSelData>& rows)
    {
        int32_t n = 0;
        for (const CSelData& row : rows) {
            n += row.isSelected() ? 1 : 0;
        }
        return n;
    }
    // A press of left or right (held in repeat when repeat is set).
    static int32_t Press(CImageListBase& list, bool left, bool repeat)
    {
        EVENT_DATA event{};
        uint32_t repeating = repeat ? (left ? CImageListBase::kRepeatLeft : CImageListBase::kRepeatRight) : 0;
        event.pdwRepeat = &repeating;
        return left ? list.on_ll_rdown(&event) : list.on_lr_rdown(&event);
    }

    CView m_Root;
    std::vector<uint32_t> m_Records;
};

TEST_F(ImageListTest, TheStripsAndTheCarouselsLayoutValues)
{
    struct SCase {
        uint32_t uiRows;
        int32_t nStep, nDisplayX, nDisplayWidth, nRingSlots, nLastSlot;
    };
    // Five pictures of 96 with gaps of 2 are 488 wide: 3 cut, x moved by 1, step 97. Three rows
    // narrow the strip to three pictures (291 of 292) and the ring to 3 + 9 - 5 slots; the last
    // visible slot follows the rows.
    const SCase cases[] = {{10, 97, 101, 485, 9, 6}, {3, 97, 100, 291, 7, 4}};
    for (const SCase& c : cases) {
        std::vector<CSelData> rows = Rows(c.uiRows);
        CTestStrip strip(rows.data(), c.uiRows, 5, &m_Root, &m_Heap);
        EXPECT_EQ(strip.nGetStep(), c.nStep) << c.uiRows;
        EXPECT_EQ(strip.rcGetDisplayRegion().x, c.nDisplayX) << c.uiRows;
        EXPECT_EQ(strip.rcGetDisplayRegion().width, c.nDisplayWidth) << c.uiRows;
        EXPECT_EQ(strip.nGetButtonCount(), 9);
        EXPECT_EQ(strip.nGetRingSlots(), c.nRingSlots) << c.uiRows;
        EXPECT_EQ(strip.nGetBaseSlot(), 2);
        EXPECT_EQ(strip.nGetLastSlot(), c.nLastSlot) << c.uiRows;
        EXPECT_NE(strip.pcGetScrollBar(), nullptr);
    }
    // The carousel of the officer data list: 150 x 600, side pictures 96 high, five shown.
    std::vector<CSelData> rows = Rows(12);
    CTestLapped lapped(rows.data(), 12, 600, &m_Root, &m_Heap);
    EXPECT_EQ(lapped.nGetStep(), 201);
    EXPECT_EQ(lapped.nGetButtonCount(), 7);
    EXPECT_EQ(lapped.pcGetScrollBar(), nullptr);
    // Its middle slot is the base slot: the first row starts in the middle, large.
    const CImageListBtn* middle = lapped.pcGetButton(lapped.nGetBtnIndexOfBasePosition(lapped.nGetPosition()));
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->pcGetRow(), &rows[0]);
    EXPECT_NEAR(middle->rcGetArea().width, 135, 1);
    EXPECT_NEAR(middle->rcGetArea().height, 192, 1);
}

TEST_F(ImageListTest, TheCarouselsCurveAndFades)
{
    std::vector<CSelData> rows = Rows(12);
    CTestLapped lapped(rows.data(), 12, 600, &m_Root, &m_Heap);
    const int32_t length = lapped.nGetRingLength();
    const int32_t edge = (length - 201 * 5) / 2;
    int32_t top = INT32_MAX;
    int32_t bottom = INT32_MIN;
    for (int32_t x = edge; x <= length - edge; ++x) {
        CREGION region;
        lapped.GetCursorRegion(x, &region);
        top = std::min(top, region.y + region.height / 2);
        bottom = std::max(bottom, region.y + region.height / 2);
    }
    // The picture centres run from 31 to 533; the ends of the window show the side size, the centre
    // the centre size.
    EXPECT_EQ(top, 31);
    EXPECT_EQ(bottom, 533);
    CREGION end;
    lapped.GetCursorRegion(edge, &end);
    EXPECT_NEAR(end.width, 67, 1);
    CREGION centre;
    lapped.GetCursorRegion(length / 2, &centre);
    EXPECT_NEAR(centre.width, 135, 1);
    EXPECT_NEAR(centre.height, 192, 1);
    EXPECT_EQ(centre.x, 150 - centre.width);
    uint32_t colour = 0;
    lapped.GetCursorColor(length / 2, &colour);
    EXPECT_EQ(colour, 0x40404040u);
    lapped.GetCursorColor(0, &colour);
    EXPECT_EQ(colour, 0x40080808u);
    // Outside the ring the outputs stay as they were.
    CREGION untouched(1, 2, 3, 4);
    lapped.GetCursorRegion(length, &untouched);
    EXPECT_EQ(untouched, CREGION(1, 2, 3, 4));

    // A carousel 121 high has the step 10: full alpha only within 15 pixels of the ring's centre.
    CTestLapped small(rows.data(), 12, 121, &m_Root, &m_Heap);
    ASSERT_EQ(small.nGetStep(), 10);
    ASSERT_EQ(small.nGetRingLength(), 70);
    for (int32_t x = 0; x < 70; ++x) {
        uint8_t alpha = 0;
        small.GetCursorAlpha(x, &alpha);
        EXPECT_EQ(alpha == 255, std::abs(x - 35) < 15) << x;
        EXPECT_LE(alpha == 255 ? 0 : alpha, 127) << x;
    }
}

TEST_F(ImageListTest, TheAnimationCoversItsShareEveryTickAndRests)
{
    std::vector<CSelData> rows = Rows(20);
    CTestLapped lapped(rows.data(), 20, 600, &m_Root, &m_Heap);
    const int32_t base = lapped.nGetBasePosition();
    lapped.SetRightDisplayCursor(4);
    ASSERT_EQ(lapped.nGetTarget(), base - 4 * 201);
    g_StandInJournal.Clear();
    int32_t position = lapped.nGetPosition();
    int32_t ticks = 0;
    while (position != lapped.nGetTarget()) {
        const int32_t d = (position - lapped.nGetTarget()) * 60 / 100;
        Tick();
        position = d == 0 ? lapped.nGetTarget() : position - d;
        ASSERT_EQ(lapped.nGetPosition(), position) << "tick " << ticks;
        ASSERT_LT(++ticks, 40);
    }
    EXPECT_EQ(lapped.nGetImgIndexOfBasePosition(lapped.nGetPosition()), 4);
    // Without a scroll bar the ticks sound as the pictures pass the slots.
    const std::vector<int32_t> sounds = Sounds();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), CImageListBase::kTickSE);

    // A step event far past the last row stops where the last row is at the base slot (the
    // carousel's window is its middle slot); far past the first, at the first.
    SEventRecord scroll{};
    scroll.nType = CImageListBase::kTypeScroll;
    scroll.dwParam = static_cast<uint32_t>(-100);
    lapped.EventHandle(scroll);
    EXPECT_EQ(lapped.nGetTarget(), base - 19 * 201);
    scroll.dwParam = 100;
    lapped.EventHandle(scroll);
    EXPECT_EQ(lapped.nGetTarget(), base);
    EXPECT_GT(lapped.nGetLastMove(), 0);

    // A target between two slots snaps to the next later row, or to the earlier one after a move
    // toward the start; the snap clears the last move.
    struct SSnap {
        int32_t nLastMove;
        int32_t nSnapped;
    };
    for (const SSnap& s : {SSnap{1, base - 201}, SSnap{0, base - 2 * 201}}) {
        if (s.nLastMove == 0) {
            scroll.dwParam = static_cast<uint32_t>(-1);
            lapped.EventHandle(scroll);
            nTicksToRest(lapped);
        }
        lapped.SetTarget(base - 201 - 3);
        Tick();
        EXPECT_EQ(lapped.nGetTarget(), s.nSnapped) << s.nLastMove;
        EXPECT_EQ(lapped.nGetLastMove(), 0);
        nTicksToRest(lapped);
    }
}

TEST_F(ImageListTest, AStripWithAScrollBarJumpsToARowWithoutTicking)
{
    std::vector<CSelData> rows = Rows(20);
    CTestStrip strip(rows.data(), 20, 5, &m_Root, &m_Heap);
    g_StandInJournal.Clear();
    strip.SetDisplayTopIndex(6, 1, 0);
    // Row 5 at the base slot at once, the button showing row 6 focused.
    EXPECT_EQ(strip.nGetPosition(), strip.nGetTarget());
    EXPECT_EQ(strip.nGetImgIndexOfBasePosition(strip.nGetPosition()), 5);
    EXPECT_EQ(strip.GetDisplayTopIndex(), 5);
    EXPECT_EQ(strip.uiGetFocusImageIndex(), 6u);
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), pcShowing(strip, 6));
    // Without focus or before the row itself comes to the base slot; the list animates to it and
    // never ticks.
    strip.SetDisplayTopIndex(12, 0, 0);
    EXPECT_EQ(strip.nGetImgIndexOfBasePosition(strip.nGetPosition()), 12);
    strip.pcGetScrollBar()->SetPos(2);
    nTicksToRest(strip);
    EXPECT_EQ(strip.nGetImgIndexOfBasePosition(strip.nGetPosition()), 2);
    for (int32_t sound : Sounds()) {
        EXPECT_NE(sound, CImageListBase::kTickSE);
    }

    // The carousel has no scroll bar: the call moves only the focus.
    CTestLapped lapped(rows.data(), 20, 600, &m_Root, &m_Heap);
    const int32_t before = lapped.nGetPosition();
    lapped.SetDisplayTopIndex(1, 1, 0);
    EXPECT_EQ(lapped.nGetPosition(), before);
    EXPECT_EQ(lapped.uiGetFocusImageIndex(), 1u);
}

TEST_F(ImageListTest, LeftAndRightWrapOnAFreshPressAndFocusWhenTheListRests)
{
    std::vector<CSelData> rows = Rows(10);
    CTestStrip strip(rows.data(), 10, 5, &m_Root, &m_Heap);
    const int32_t base = strip.nGetBasePosition();
    const int32_t step = strip.nGetStep();
    strip.SetDisplayTopIndex(0, 1, 0);
    ASSERT_EQ(g_WindowSystem.pGetFocusView(), pcShowing(strip, 0));

    // Held left on the first row does not wrap.
    Press(strip, true, true);
    EXPECT_EQ(strip.uiGetFocusImageIndex(), 0u);
    EXPECT_EQ(strip.isFocusPending(), 0);

    // A fresh press wraps to row 9: the focus waits, the list scrolls by five steps to its end at 70 %
    // a tick, and the keys are ignored until it rests.
    g_StandInJournal.Clear();
    Press(strip, true, false);
    EXPECT_EQ(strip.uiGetFocusImageIndex(), 9u);
    EXPECT_EQ(strip.isFocusPending(), 1);
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), nullptr);
    EXPECT_EQ(strip.nGetTarget(), base - 5 * step);
    EXPECT_EQ(Sounds(), std::vector<int32_t>{CImageListBase::kFocusSE});
    EXPECT_EQ(Press(strip, false, false), 0);
    const int32_t first = strip.nGetPosition();
    Tick();
    EXPECT_EQ(strip.nGetPosition(), first - (first - strip.nGetTarget()) * 70 / 100);
    nTicksToRest(strip);
    EXPECT_EQ(strip.isFocusPending(), 0);
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), pcShowing(strip, 9));

    // Right on the last row wraps to row 0 and the list scrolls to its start.
    Press(strip, false, false);
    EXPECT_EQ(strip.uiGetFocusImageIndex(), 0u);
    nTicksToRest(strip);
    EXPECT_EQ(strip.nGetPosition(), base);
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), pcShowing(strip, 0));

    // Walking right through the window: a step onto a picture within one step of the window's edge
    // also scrolls the list by one step.
    std::vector<int32_t> moves;
    for (int32_t i = 0; i < 5; ++i) {
        const int32_t target = strip.nGetTarget();
        Press(strip, false, false);
        moves.push_back(strip.nGetTarget() - target);
        nTicksToRest(strip);
        EXPECT_EQ(g_WindowSystem.pGetFocusView(), pcShowing(strip, i + 1)) << i;
    }
    EXPECT_EQ(moves, (std::vector<int32_t>{0, 0, 0, -step, -step}));

    // A list of one row ignores the keys.
    std::vector<CSelData> one = Rows(1);
    CTestStrip single(one.data(), 1, 5, &m_Root, &m_Heap);
    EXPECT_EQ(Press(single, true, false), 0);
    EXPECT_EQ(single.isFocusPending(), 0);
}

TEST_F(ImageListTest, RowsAreChosenWithinTheRulesOfTheList)
{
    std::vector<CSelData> rows = Rows(8, {7});
    CTestStrip single(rows.data(), 8, 5, &m_Root, &m_Heap, 1);
    single.SetSelect(2u, 1);
    single.SetSelect(5u, 1);
    EXPECT_FALSE(rows[2].isSelected());
    EXPECT_TRUE(rows[5].isSelected());
    // A row that cannot be chosen changes nothing and clears nothing; nor does one past the rows.
    single.SetSelect(7u, 1);
    single.SetSelect(8u, 1);
    EXPECT_FALSE(rows[7].isSelected());
    EXPECT_TRUE(rows[5].isSelected());
    single.SetSelect(static_cast<const void*>(&m_Records[5]), 0);
    EXPECT_EQ(nSelected(rows), 0);

    // Select all and clear all, with their sounds; the row that cannot be chosen is left alone.
    rows[7].SetSelected(true);
    CTestStrip multi(rows.data(), 8, 5, &m_Root, &m_Heap);
    g_StandInJournal.Clear();
    multi.SwitchAllSelect();
    EXPECT_EQ(nSelected(rows), 8);
    EXPECT_TRUE(multi.bAllSelect());
    multi.SwitchAllSelect();
    EXPECT_EQ(nSelected(rows), 1);
    EXPECT_TRUE(rows[7].isSelected());
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{CImageListBase::kSelectAllSE, CImageListBase::kClearAllSE}));

    // A push on a picture toggles its row; twice leaves it as it was; a row that cannot be chosen
    // stays.
    for (const int32_t row : {3, 7}) {
        CImageListBtn* button = pcShowing(multi, row);
        ASSERT_NE(button, nullptr);
        const bool was = rows[static_cast<size_t>(row)].isSelected();
        SEventRecord push{};
        push.nType = SEventRecord::kTypePush;
        push.uiId = button->uiGetId();
        button->EventHandle(push);
        EXPECT_EQ(rows[static_cast<size_t>(row)].isSelected(), row == 7 ? was : !was) << row;
        button->EventHandle(push);
        EXPECT_EQ(rows[static_cast<size_t>(row)].isSelected(), was) << row;
    }
}

TEST_F(ImageListTest, RowsAreInsertedWithinTheCapacityAndReplacedWhole)
{
    std::vector<CSelData> rows = Rows(6);
    CTestStrip strip(rows.data(), 4, 5, &m_Root, &m_Heap, 10, 6);
    ASSERT_EQ(strip.uiGetCount(), 4u);
    uint32_t extra = 0;
    const CSelData row(&extra);
    struct SCase {
        uint32_t uiIndex;
        bool bAdded;
        uint32_t uiCount;
    };
    // At an index past the rows: refused; inside and at the end: taken until the capacity of six.
    for (const SCase& c : {SCase{5, false, 4}, SCase{1, true, 5}, SCase{5, true, 6}, SCase{0, false, 6}}) {
        EXPECT_EQ(strip.AddData(&row, 0, c.uiIndex), c.bAdded) << c.uiIndex;
        EXPECT_EQ(strip.uiGetCount(), c.uiCount) << c.uiIndex;
    }
    EXPECT_EQ(rows[1].pGetData(), &extra);
    EXPECT_EQ(rows[2].pGetData(), &m_Records[1]);
    EXPECT_EQ(rows[5].pGetData(), &extra);
    // A total past the capacity is cut to it; rows cleared leave the buttons until the next layout.
    strip.SetTotal(40);
    EXPECT_EQ(strip.uiGetCount(), 6u);
    CImageListBtn* first = pcShowing(strip, 0);
    const CSelData* shown = first->pcGetRow();
    strip.ClearData();
    EXPECT_EQ(strip.uiGetCount(), 0u);
    EXPECT_EQ(first->pcGetRow(), shown);
    EXPECT_EQ(rows[0].pGetData(), nullptr);
    // New rows: every button takes its row again, the same records included.
    std::vector<CSelData> again = Rows(3);
    strip.ReplaceData(3, again.data());
    EXPECT_EQ(strip.uiGetCount(), 3u);
    EXPECT_EQ(pcShowing(strip, 0)->pcGetRow(), &again[0]);
    EXPECT_EQ(strip.rcGetDisplayRegion().width, 291);
}

TEST_F(ImageListTest, EveryTypedListBuildsItsButtonsOfItsSize)
{
    // Rows without records: the buttons take none, so every kind can be built without its records.
    std::vector<CSelData> rows(8);
    const int32_t columns[2] = {0, -1};
    const int32_t skills[2] = {120, -1};
    const CREGION lappedArea(1000, 60, 150, 600);
    const CREGION at(40, 400, 0, 0);
    CView* parent = &m_Root;
    ovra::IMemoryAllocator* heap = &m_Heap;
    struct SCase {
        const char* pszName;
        std::function<std::unique_ptr<CImageListBase>()> make;
        int32_t nButtons;
        CNPOINT ptButton;
    };
    const SCase cases[] = {
        {"officers, lapped",
         [&] { return std::make_unique<CLappedImagePersonList>(1, lappedArea, 8, 8, rows.data(), 1, parent, heap); },
         7,
         {134, 192}},
        {"units, lapped",
         [&] { return std::make_unique<CLappedImageUnitList>(1, lappedArea, 8, 8, rows.data(), 1, parent, heap); },
         9,
         {134, 192}},
        {"items, lapped",
         [&] { return std::make_unique<CLappedImageItemList>(1, lappedArea, 8, 8, rows.data(), 1, parent, heap); },
         9,
         {143, 143}},
        {"plans, lapped",
         [&] { return std::make_unique<CLappedImageHisakuList>(1, lappedArea, 8, 8, rows.data(), 1, parent, heap); },
         7,
         {246, 330}},
        {"forces, lapped",
         [&] { return std::make_unique<CLappedImageForceList>(1, lappedArea, 8, 8, rows.data(), 1, parent, heap); },
         9,
         {134, 192}},
        {"officers",
         [&] {
             return std::make_unique<CPersonImageListCtrl>(1, at, 8, 8, rows.data(), 1, columns, nullptr, 5,
                                                           CImageListPersonBtn::MARKER_RELATION, parent, heap, 1);
         },
         9,
         {96, 96}},
        {"officers with skills",
         [&] {
             return std::make_unique<CPersonImageListCtrl>(1, at, 8, 8, rows.data(), 1, columns, skills, 5,
                                                           CImageListPersonBtn::MARKER_NONE, parent, heap, 2);
         },
         9,
         {96, 118}},
        {"units",
         [&] {
             return std::make_unique<CUnitImageListCtrl>(1, at, 8, 8, rows.data(), 1, columns, nullptr, 5,
                                                         CImageListPersonBtn::MARKER_NONE, parent, heap, 3);
         },
         9,
         {96, 96}},
        {"facility designs",
         [&] {
             return std::make_unique<CHouseDesignImageListCtrl>(1, at, 8, 8, rows.data(), 1, columns, nullptr, 5,
                                                                parent, heap, 4);
         },
         9,
         {96, 118}},
        {"cities",
         [&] {
             return std::make_unique<CCityImageListCtrl>(1, at, 8, 8, rows.data(), 1, columns, nullptr, 5, parent, heap,
                                                         5);
         },
         9,
         {96, 96}},
        {"items",
         [&] {
             return std::make_unique<CItemImageListCtrl>(1, at, 8, 8, rows.data(), 1, columns, nullptr, 5, parent, heap,
                                                         6);
         },
         9,
         {136, 136}},
        {"building slots",
         [&] {
             return std::make_unique<CHouseSelectImageListCtrl>(1, at, 8, 8, rows.data(), 1, columns, nullptr, 5,
                                                                parent, heap, 7);
         },
         9,
         {126, 118}},
        {"collaboration pictures",
         [&] {
             return std::make_unique<CCollaboImageListCtrl>(1, at, 8, 8, rows.data(), 1, columns, nullptr, 3, 5100,
                                                            parent, heap, 8);
         },
         7,
         {186, 262}},
        {"card kinds, lapped",
         [&] { return std::make_unique<CLappedImageNetCardList>(1, lappedArea, 8, 8, rows.data(), 1, parent, heap); },
         7,
         {164, 220}},
        {"owned cards",
         [&] {
             return std::make_unique<CNetUserCardImageListCtrl>(1, at, 8, 8, rows.data(), 1, columns, nullptr, 3,
                                                                parent, heap, 9);
         },
         7,
         {250, 342}},
        {"record card parts",
         [&] {
             return std::make_unique<CRecordCardPartsImageListCtrl>(
                 static_cast<ENetPartsCategory>(1), 0, static_cast<ENetParts>(12), 1, at, 8, 8, rows.data(), 1, columns,
                 nullptr, 3, parent, heap, CNPOINT(48, 6), 2, 11);
         },
         7,
         {172, 249}},
        {"record cards",
         [&] {
             return std::make_unique<CRecordCardImageListCtrl>(1, at, 8, 8, rows.data(), 1, columns, nullptr, 3, parent,
                                                               heap, CNPOINT(48, 6), 2, 10);
         },
         7,
         {250, 415}},
    };
    for (const SCase& c : cases) {
        std::unique_ptr<CImageListBase> list = c.make();
        EXPECT_EQ(list->nGetButtonCount(), c.nButtons) << c.pszName;
        for (int32_t i = 0; i < list->nGetButtonCount(); ++i) {
            ASSERT_NE(list->pcGetButton(i), nullptr) << c.pszName << " " << i;
            EXPECT_EQ(list->pcGetButton(i)->ptGetImageSize(), c.ptButton) << c.pszName;
        }
        list->RefreshBtn();
    }
    // The part pictures keep their overlay one above the button, not the standard three, also after a
    // change of priority.
    CRecordCardPartsImageListCtrl parts(static_cast<ENetPartsCategory>(1), 0, static_cast<ENetParts>(12), 1, at, 8, 8,
                                        rows.data(), 1, columns, nullptr, 3, parent, heap, CNPOINT(48, 6), 2, 11);
    CImageListBtn* part = parts.pcGetButton(0);
    ASSERT_NE(part, nullptr);
    part->CreateOverSprite();
    ASSERT_NE(part->pcGetOverSprite(), nullptr);
    EXPECT_EQ(part->pcGetOverSprite()->uiGetPriority(), part->uiGetPriority() + 1);
    part->ChangePriority(40);
    EXPECT_EQ(part->pcGetOverSprite()->uiGetPriority(), 41u);
}

// The renown row of a record card stands clear of what the card shows: inside the button, below the
// rank sign over the card (160 x 44 at (45, 2)) and above the card itself (224 x 312 at (13, 90)),
// whose bottom lines carry the rank and the win rate.
TEST_F(ImageListTest, ARecordCardsRenownRowCoversNeitherTheSignNorTheCard)
{
    std::vector<CSelData> rows(8);
    const int32_t columns[2] = {0, -1};
    CRecordCardImageListCtrl list(1, CREGION(40, 100, 0, 0), 8, 8, rows.data(), 1, columns, nullptr, 3, &m_Root,
                                  &m_Heap, CNPOINT(48, 6), 2, 10);
    auto* button = static_cast<CImageListRecordCardBtn*>(list.pcGetButton(0));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->pcGetParamRow(), nullptr);
    const CREGION& row = button->pcGetParamRow()->rcGetArea();
    const auto overlaps = [&row](const CREGION& r) {
        return row.x < r.x + r.width && r.x < row.x + row.width && row.y < r.y + r.height && r.y < row.y + row.height;
    };
    EXPECT_GE(row.x, 0);
    EXPECT_GE(row.y, 0);
    EXPECT_LE(row.x + row.width, CRecordCardImageListCtrl::kImageSize.x);
    EXPECT_LE(row.y + row.height, CRecordCardImageListCtrl::kImageSize.y);
    EXPECT_FALSE(overlaps(CREGION(45, 2, 160, 44))) << "the row covers the rank sign";
    EXPECT_FALSE(overlaps(CREGION(13, 90, 224, 312))) << "the row covers the card";
}

TEST_F(ImageListTest, ParentsLearnTheRowOfTheFocusedPicture)
{
    CRecordingView parent;
    parent.Create(1, 1, CREGION(0, 0, 1280, 720), &m_Root, &m_Heap);
    std::vector<CSelData> rows = Rows(20);
    CTestStrip strip(rows.data(), 20, 5, &parent, &m_Heap);
    parent.AddView(&strip);
    strip.SetDisplayTopIndex(12, 0, 0);
    CImageListBtn* button = pcShowing(strip, 12);
    ASSERT_NE(button, nullptr);
    SEventRecord focus{};
    focus.nType = SEventRecord::kTypeFocus;
    focus.uiId = button->uiGetId();
    button->CallEventHandle(focus);
    EXPECT_EQ(parent.m_Senders, std::vector<uint32_t>{CImageListBase::kButtonIdBase + 12});
    parent.DelView(&strip);
}

TEST_F(ImageListTest, APictureButtonRedrawsForANewRecordInTheLookOfItsRow)
{
    std::vector<CSelData> rows = Rows(4, {1});
    CTestStrip strip(rows.data(), 4, 5, &m_Root, &m_Heap);
    auto* button = static_cast<CTestBtn*>(pcShowing(strip, 0));
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->pcGetRow(), &rows[0]);
    const int32_t pictures = button->m_nPictures;
    // A new row holding the same record: the old row is kept and nothing is drawn.
    CSelData same(&m_Records[0]);
    button->SetData(&same);
    EXPECT_EQ(button->pcGetRow(), &rows[0]);
    EXPECT_EQ(button->m_nPictures, pictures);
    button->SetRenew();
    button->SetData(&same);
    EXPECT_EQ(button->pcGetRow(), &same);
    EXPECT_EQ(button->m_nPictures, pictures + 1);

    // A row that cannot be chosen is drawn darkened on the disabled state surface; the lists' buttons
    // show the standard cursor frame, so no frame parts are composed over the picture (one draw).
    struct SLook {
        CSelData* pcRow;
        int32_t nSlot;
        uint32_t uiColour;
    };
    for (const SLook& look : {SLook{&rows[1], 4, CImageListBtn::kColourDisabled},
                              SLook{&rows[2], 0, CImageListBtn::kColourNormal}}) {
        ClearDrawCalls();
        button->SetData(look.pcRow);
        const CQuorSurface* state = button->pcGetStateSurface(look.nSlot);
        int32_t draws = 0;
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            if (call->eCall == EDrawCall::DRAW && call->pTarget == state) {
                EXPECT_EQ(call->param.dwColour, look.uiColour);
                ++draws;
            }
        }
        EXPECT_EQ(draws, 1) << look.nSlot;
    }

    // Column pairs: a null array leaves its pair.
    const int32_t columns[2] = {5, 6};
    button->SetParam(columns, nullptr);
    EXPECT_EQ(button->nGetColumnA(1), 6);
    EXPECT_EQ(button->nGetColumnB(0), -1);
}

TEST_F(ImageListTest, RefusedAllocationsLeaveOutWhatCouldNotBeMade)
{
    CRefusingHeap heap(m_Heap);
    std::vector<CSelData> rows = Rows(10);
    {
        // No list object at all can be had: no buttons, no scroll bar; the list still lays out,
        // animates and takes keys.
        heap.m_bRefuseAll = true;
        CTestStrip strip(rows.data(), 10, 5, &m_Root, &heap);
        EXPECT_EQ(strip.pcGetButton(0), nullptr);
        EXPECT_EQ(strip.pcGetScrollBar(), nullptr);
        strip.SetRightDisplayCursor(3);
        nTicksToRest(strip);
        Press(strip, true, false);
        nTicksToRest(strip);
        strip.SetDisplayTopIndex(2, 1, 0);
        strip.RefreshBtn();
        heap.m_bRefuseAll = false;
    }
    // The buttons exist but no work surface can be had: their pictures keep their last look.
    CTestStrip strip(rows.data(), 10, 5, &m_Root, &heap);
    auto* button = static_cast<CTestBtn*>(pcShowing(strip, 0));
    ASSERT_NE(button, nullptr);
    const int32_t pictures = button->m_nPictures;
    heap.m_bRefuseAll = true;
    ClearDrawCalls();
    button->DrawImage(0);
    strip.RefreshBtn();
    EXPECT_EQ(button->m_nPictures, pictures);
    EXPECT_EQ(uiGetDrawCallCount(), 0u);
    heap.m_bRefuseAll = false;
}

}  // namespace image_list_test
