// The scroll bar: value and pixel conversions, the thumb's place and length, the pushes of the track
// and thumb renamed for the owner, page and unit steps at the ends, pan and wheel movement turned into
// steps and a pixel remainder (also with a step of 0 and with a page larger than the total), and the
// record that moves the position without a redraw.
#include "ui/widgets/scroller.h"

#include <gtest/gtest.h>

#include <vector>

#include "widget_screen_fixture.h"

namespace scroller_test {

// The owner: notes the ids of the pushes that reach it.
class COwner : public CView {
public:
    void EventHandle(SEventRecord& record) override
    {
        if (record.nType == SEventRecord::kTypePush) {
            m_aIds.push_back(record.uiId);
        }
    }
    std::vector<uint32_t> m_aIds;
};

class ScrollerTest : public widget_screen_fixture::WidgetScreenFixture {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({});
        m_Owner.Create(1, 10, CREGION(0, 0, 400, 400), nullptr, &m_Heap);
    }
    void TearDown() override
    {
        m_Owner.DelView(&m_Bar);
        m_Owner.DelView(&m_HBar);
        m_Bar.Destroy();
        m_HBar.Destroy();
        WidgetScreenFixture::TearDown();
    }
    // A vertical bar 200 long at (100, 50) of the owner with the range.
    void MakeBar(uint32_t total, uint32_t page, uint32_t position, int32_t step = 1)
    {
        ASSERT_TRUE(m_Bar.Create(0, 10, CREGION(100, 50, 16, 200), &m_Owner, &m_Heap));
        m_Owner.AddView(&m_Bar);
        Range(m_Bar, total, page, position, step);
    }
    static void Range(CScroller& bar, uint32_t total, uint32_t page, uint32_t position, int32_t step)
    {
        bar.SetTotal(total);
        bar.SetPage(page);
        bar.SetPos(position);
        bar.SetStep(step);
        bar.SetScrollerRgn(bar.rcGetArea());
    }
    static SEventRecord Record(int32_t kind, uint32_t id, int32_t x = 0, int32_t y = 0)
    {
        SEventRecord record{};
        record.nType = kind;
        record.uiId = id;
        record.rgRegion = CREGION(x, y, 0, 0);
        return record;
    }

    COwner m_Owner;
    CVScrollBar m_Bar;
    CHScrollBar m_HBar;
};

TEST_F(ScrollerTest, ValuesAndPixelsConvertBothWays)
{
    MakeBar(100, 10, 0);
    const struct {
        uint32_t uiTotal, uiPage, uiValue, uiLength, uiPixel, uiValueOfPixel;
    } cases[] = {
        // value 50 of 100 over 200 pixels is 100, and back
        {100, 10, 50, 200, 100, 50},
        {100, 10, 0, 200, 0, 0},          // at the minimum
        {100, 10, 100, 200, 190, 90},     // at the total; a pixel within 16 of the end is the last position
        {100, 10, 33, 200, 66, 33},
        {100, 100, 1, 0, 0, 0},           // no length: 0 either way; a full page has only the position 0
        {10, 0, 0, 200, 0, 0},
        {20, 5, 7, 90, 40, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "total " << c.uiTotal << " page " << c.uiPage << " value " << c.uiValue);
        m_Bar.SetTotal(c.uiTotal);
        m_Bar.SetPage(c.uiPage);
        const uint32_t expected =
            c.uiLength == 0 || c.uiValue == 0 ? 0 : (c.uiValue >= c.uiTotal ? c.uiLength : (c.uiLength * c.uiValue + c.uiTotal / 2) / c.uiTotal);
        EXPECT_EQ(m_Bar.dwValtoPos(c.uiValue, c.uiLength), expected);
        EXPECT_EQ(m_Bar.dwPostoVal(c.uiPixel, c.uiLength), c.uiValueOfPixel);
    }
    // Totals whose products pass 32 bits: the position is still the value's share of the length.
    m_Bar.SetPage(0);
    m_Bar.SetTotal(100'000'000);
    EXPECT_EQ(m_Bar.dwValtoPos(50'000'000, 400), 200u);
    m_Bar.SetTotal(4'000'000'000u);
    EXPECT_EQ(m_Bar.dwValtoPos(1'000'000'000u, 800), 200u);
    // Total equal to the minimum: every value is at pixel 0.
    m_Bar.SetTotal(0);
    EXPECT_EQ(m_Bar.dwValtoPos(5, 200), 0u);
}

TEST_F(ScrollerTest, TheThumbFollowsPositionAndPage)
{
    MakeBar(100, 10, 0);
    const struct {
        uint32_t uiTotal, uiPage, uiPos;
        CREGION rcThumb;
    } cases[] = {
        {100, 10, 0, {0, 2, 16, 16}},      // 20 - 4 long, from 2 + 2 x position
        {100, 10, 45, {0, 92, 16, 16}},
        {100, 50, 25, {0, 52, 16, 96}},
        {100, 2, 0, {0, 0, 16, 16}},       // too short: 16 long, moved back by half the difference, not below 0
        {100, 2, 99, {0, 184, 16, 16}},    // nor past the end
        {5, 10, 0, {0, 2, 16, 196}},       // a page larger than the total: the whole length less 4
        {0, 0, 0, {0, 0, 16, 16}},         // total equal to the minimum: starts at 2, moved back for its length
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "total " << c.uiTotal << " page " << c.uiPage << " pos " << c.uiPos);
        Range(m_Bar, c.uiTotal, c.uiPage, c.uiPos, 1);
        EXPECT_EQ(m_Bar.pcGetThumb()->rcGetArea(), c.rcThumb);
        EXPECT_EQ(m_Bar.pcGetTrack()->rcGetArea(), CREGION(0, 0, 16, 200));
        EXPECT_EQ(m_Bar.rcGetArea(), CREGION(100, 50, 16, 200));
    }
}

// Pushes of the track and thumb reach the owner renamed; unit and page steps stop at the ends.
TEST_F(ScrollerTest, PushesAreRenamedForTheOwnerAndStepsStopAtTheEnds)
{
    MakeBar(100, 10, 30);
    // The thumb starts at 2 + 60 = 62 from the bar's top at 50: 112 on the screen, 16 long.
    const struct {
        uint32_t uiId;
        int32_t nY;
        uint32_t uiOwnerId;
        uint32_t uiPosAfter;
    } cases[] = {
        {SCROLLER_ID_TRACK, 60, SCROLLER_ID_PAGE_UP, 20},
        {SCROLLER_ID_TRACK, 240, SCROLLER_ID_PAGE_DOWN, 30},
        {SCROLLER_ID_TRACK, 100, SCROLLER_ID_PAGE_UP, 20},
        {SCROLLER_ID_BACK, 0, SCROLLER_ID_BACK, 19},
        {SCROLLER_ID_FORWARD, 0, SCROLLER_ID_FORWARD, 20},
        {SCROLLER_ID_THUMB, 0, SCROLLER_ID_THUMB_V, 21},  // the thumb at 42 of 200 reports its own place
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.uiId << std::dec << " at y " << c.nY);
        m_Owner.m_aIds.clear();
        SEventRecord record = Record(SEventRecord::kTypePush, c.uiId, 108, c.nY);
        m_Bar.CallEventHandle(record);
        EXPECT_EQ(m_Owner.m_aIds, std::vector<uint32_t>{c.uiOwnerId});
        EXPECT_EQ(m_Bar.uiGetPos(), c.uiPosAfter);
    }
    // A push on the thumb's own rows is a thumb push.
    const int32_t top = m_Bar.pcGetThumb()->ptGetAreaPosAbs().y;
    m_Owner.m_aIds.clear();
    SEventRecord onThumb = Record(SEventRecord::kTypePush, SCROLLER_ID_TRACK, 108, top + 4);
    m_Bar.CallEventHandle(onThumb);
    EXPECT_EQ(m_Owner.m_aIds, std::vector<uint32_t>{SCROLLER_ID_THUMB_V});

    // The ends: page up stops at the minimum, page down at total - page, the unit steps likewise.
    const struct {
        uint32_t uiPos, uiId, uiAfter;
    } ends[] = {
        {5, SCROLLER_ID_PAGE_UP, 0},  {0, SCROLLER_ID_BACK, 0},     {85, SCROLLER_ID_PAGE_DOWN, 90},
        {90, SCROLLER_ID_FORWARD, 90}, {90, SCROLLER_ID_PAGE_DOWN, 90},
    };
    for (const auto& e : ends) {
        m_Bar.SetPos(e.uiPos);
        SEventRecord record = Record(SEventRecord::kTypePush, e.uiId);
        m_Bar.EventHandle(record);
        EXPECT_EQ(m_Bar.uiGetPos(), e.uiAfter) << std::hex << e.uiId;
    }
}

TEST_F(ScrollerTest, AHorizontalBarNamesItsPagesLeftAndRight)
{
    ASSERT_TRUE(m_HBar.Create(0, 10, CREGION(20, 300, 200, 16), &m_Owner, &m_Heap));
    m_Owner.AddView(&m_HBar);
    Range(m_HBar, 100, 10, 50, 1);
    EXPECT_EQ(m_HBar.rcGetArea(), CREGION(20, 300, 200, 16));
    EXPECT_EQ(m_HBar.pcGetThumb()->rcGetArea(), CREGION(102, 0, 16, 16));
    SEventRecord left = Record(SEventRecord::kTypePush, SCROLLER_ID_TRACK, 30, 305);
    m_HBar.CallEventHandle(left);
    SEventRecord right = Record(SEventRecord::kTypePush, SCROLLER_ID_TRACK, 215, 305);
    m_HBar.CallEventHandle(right);
    SEventRecord thumb = Record(SEventRecord::kTypePush, SCROLLER_ID_THUMB);
    m_HBar.CallEventHandle(thumb);
    EXPECT_EQ(m_Owner.m_aIds,
              (std::vector<uint32_t>{SCROLLER_ID_PAGE_LEFT, SCROLLER_ID_PAGE_RIGHT, SCROLLER_ID_THUMB_H}));
    m_HBar.Destroy();
    EXPECT_FALSE(m_HBar.isCreated());
}

// Pan and wheel: the movement is subtracted, whole steps move the position, the rest stays with its
// sign as the pixel offset; at the ends the offset is 0.
TEST_F(ScrollerTest, PanAndWheelMoveByWholeStepsAndKeepTheRest)
{
    MakeBar(100, 10, 10, 20);
    const struct {
        const char* pszName;
        uint32_t uiPos;
        int32_t nStep;
        int32_t nKind;
        int32_t nMove;     // pan y distance, or wheel amount
        uint32_t uiFlags;  // the pan record's flag word
        uint32_t uiPos2;
        int32_t nRemainder, nOffset;
    } cases[] = {
        {"pan 45 at step 20", 10, 20, SEventRecord::kTypePan, 45, 0, 8, -5, -5},
        {"pan back", 10, 20, SEventRecord::kTypePan, -45, 0, 12, 5, 5},
        {"pan end clears the rest", 10, 20, SEventRecord::kTypePan, 45, CScroller::kPanEnd, 10, 0, 0},
        {"pan past the top", 1, 20, SEventRecord::kTypePan, 100, 0, 0, 0, 0},
        {"pan past the bottom", 89, 20, SEventRecord::kTypePan, -100, 0, 90, 0, 0},
        {"wheel one notch", 10, 20, CScroller::kTypeWheel, 1, 0, 9, 0, 0},
        {"wheel back", 10, 20, CScroller::kTypeWheel, -2, 0, 12, 0, 0},
        {"step 0 counts as 1", 10, 0, SEventRecord::kTypePan, 3, 0, 7, 0, 0},
        {"step 0 wheel", 10, 0, CScroller::kTypeWheel, 2, 0, 8, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_Bar.SetPos(c.uiPos);
        m_Bar.SetStep(c.nStep);
        m_Bar.UpdatePanValue(0);
        SEventRecord reset = Record(SEventRecord::kTypePush, 0);  // no step; the pixel offset back to 0
        m_Bar.EventHandle(reset);
        SEventRecord record = Record(c.nKind, c.uiFlags, 0, c.nKind == SEventRecord::kTypePan ? c.nMove : 0);
        record.dwParam = static_cast<uint32_t>(c.nMove);
        m_Bar.EventHandle(record);
        EXPECT_EQ(m_Bar.uiGetPos(), c.uiPos2);
        EXPECT_EQ(m_Bar.nGetPanRemainder(), c.nRemainder);
        EXPECT_EQ(m_Bar.nGetPixelOffset(), c.nOffset);
    }
    // UpdatePanValue applies a remainder as a pan does.
    m_Bar.SetStep(20);
    m_Bar.SetPos(10);
    m_Bar.UpdatePanValue(-45);
    EXPECT_EQ(m_Bar.uiGetPos(), 8u);
    EXPECT_EQ(m_Bar.nGetPixelOffset(), -5);
}

// A page larger than the total: no pan, push or thumb place moves the position off the minimum.
TEST_F(ScrollerTest, APageLargerThanTheTotalKeepsThePositionAtTheMinimum)
{
    MakeBar(5, 10, 0, 0);
    for (const uint32_t id : {SCROLLER_ID_FORWARD, SCROLLER_ID_PAGE_DOWN, SCROLLER_ID_THUMB_V, SCROLLER_ID_PAGE_UP}) {
        SEventRecord record = Record(SEventRecord::kTypePush, id);
        m_Bar.EventHandle(record);
        EXPECT_EQ(m_Bar.uiGetPos(), 0u) << std::hex << id;
    }
    SEventRecord pan = Record(SEventRecord::kTypePan, 0, 0, -300);
    m_Bar.EventHandle(pan);
    EXPECT_EQ(m_Bar.uiGetPos(), 0u);
    EXPECT_EQ(m_Bar.dwPostoVal(150, 200), 0u);
    EXPECT_EQ(m_Bar.dwPostoVal(199, 200), 0u);
}

// The record with id 0x7FFFFFFF moves the position but keeps the pixel offset; any other resets it.
TEST_F(ScrollerTest, TheNoRedrawRecordKeepsThePixelOffset)
{
    MakeBar(100, 10, 10, 20);
    m_Bar.UpdatePanValue(-45);
    ASSERT_EQ(m_Bar.nGetPixelOffset(), -5);
    SEventRecord quiet = Record(SEventRecord::kTypePush, CScroller::kNoRedrawId);
    m_Bar.EventHandle(quiet);
    EXPECT_EQ(m_Bar.nGetPixelOffset(), -5);
    SEventRecord step = Record(SEventRecord::kTypePush, SCROLLER_ID_FORWARD);
    m_Bar.EventHandle(step);
    EXPECT_EQ(m_Bar.uiGetPos(), 9u);
    EXPECT_EQ(m_Bar.nGetPixelOffset(), 0);
}

// Deactivated, the bar hides its thumb, refuses pointer presses and its track is not pushable; the
// thumb's press takes the pointer capture and its release hands it back with the push.
TEST_F(ScrollerTest, TheThumbHoldsThePointerCaptureWhilePressed)
{
    MakeBar(100, 10, 0);
    CTmbButton* thumb = m_Bar.pcGetThumb();
    CView other;
    g_WindowSystem.SetCaptureView(&other);
    EVENT_DATA event{};
    event.ptPos = CNPOINT(108, 58);
    thumb->OnMouseLeftDown(&event);
    EXPECT_EQ(g_WindowSystem.pcGetCaptureView(), thumb);
    EXPECT_EQ(thumb->ptGetGrab(), CNPOINT(8, 6));
    thumb->OnMouseLeftUp(&event);
    EXPECT_EQ(g_WindowSystem.pcGetCaptureView(), &other);
    EXPECT_EQ(m_Owner.m_aIds, std::vector<uint32_t>{SCROLLER_ID_THUMB_V});
    g_WindowSystem.SetCaptureView(nullptr);

    m_Bar.SetActive(0);
    EXPECT_FALSE(thumb->isVisible());
    EXPECT_FALSE(m_Bar.pcGetTrack()->isPushable());
    thumb->OnMouseLeftDown(&event);
    EXPECT_EQ(g_WindowSystem.pcGetCaptureView(), nullptr);
}

}  // namespace scroller_test
