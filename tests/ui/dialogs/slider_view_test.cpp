// The value slider: the conversions between values and dots over small, coarse and very large ranges,
// the pad's steps, jumps and step changes with their key-guide words, the pointer's presses and drags,
// the fill's visibility and the change report to the parent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/dialogs/slider_view.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_screen_fixture.h"

namespace slider_view_test {

class CRecordingView : public CView {
public:
    void EventHandle(SEventRecord& record) override { records.push_back(record); }
    std::vector<SEventRecord> records;
};

class SliderViewTest : public widget_screen_fixture::WidgetScreenFixture {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({82});
        m_Parent.Create(1, 10, CREGION(0, 0, 1280, 720), nullptr, &m_Heap);
    }
    void TearDown() override
    {
        g_WindowSystem.SetFocusView(nullptr, 1);
        m_Parent.Destroy();
        WidgetScreenFixture::TearDown();
    }
    // A slider of width (fill width - 10) over the range.
    void Make(CSliderView& slider, int32_t width, uint32_t value, uint32_t minimum, uint32_t maximum)
    {
        slider.Create(5, 20, CREGION(40, 76, width, 36), &m_Parent, &m_Heap);
        slider.SetValue(value, minimum, maximum);
    }
    CRecordingView m_Parent;
};

// Values to dots and dots to values at both ends, in the middle, and over ranges whose products pass
// 32 bits (the numeric input allows 99,999,999): the 32-bit products wrapped and gave wrong values.
TEST_F(SliderViewTest, ConversionsOverSmallCoarseAndLargeRanges)
{
    struct SCase {
        const char* pszName;
        uint32_t uiMin;
        uint32_t uiMax;
        uint32_t uiValue;
        uint32_t uiDot;      // dwVal2Dot(value)
        int32_t nDotIn;      // a dot handed to dwDot2Val
        uint32_t uiValueAt;  // what it gives
        uint32_t uiUnit;
    };
    // Fill width 514 (a view 524 wide).
    const SCase cases[] = {
        {"middle of 100", 0, 100, 50, 257, 257, 50, 1},
        {"minimum", 0, 100, 0, 0, 0, 0, 1},
        {"maximum", 0, 100, 100, 514, 514, 100, 1},
        {"below the minimum dot", 10, 110, 10, 0, -3, 10, 1},
        {"999: fine values", 0, 999, 500, 257, 300, 581, 1},
        {"1,000: hundreds", 0, 1000, 500, 257, 300, 500, 100},
        {"1,000 above a minimum", 7, 1007, 507, 257, 300, 507, 100},
        {"16,777,216", 0, 16777216, 8388608, 257, 257, 8388600, 100},
        {"16,777,216 near the top", 0, 16777216, 16700000, 509, 513, 16711600, 100},
        {"99,999,999", 0, 99999999, 50000000, 257, 257, 49999900, 100},
        {"99,999,999 a quarter", 0, 99999999, 25000000, 128, 128, 24609300, 100},
        {"99,999,999 from 1", 1, 99999999, 99999998, 511, 400, 77734301, 100},
        {"minimum above maximum", 80, 20, 20, 0, 100, 20, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CSliderView slider;
        Make(slider, 524, c.uiValue, c.uiMin, c.uiMax);
        ASSERT_EQ(slider.nGetFillWidth(), 514);
        EXPECT_EQ(slider.dwGetValue(), c.uiValue);
        EXPECT_EQ(slider.dwVal2Dot(c.uiValue), c.uiDot);
        EXPECT_EQ(slider.dwDot2Val(c.nDotIn), c.uiValueAt);
        if (c.nDotIn >= 1 && c.nDotIn < 514) {
            EXPECT_EQ(slider.dwGetMouseUnit(), c.uiUnit);
        }
        EXPECT_EQ(slider.pGetSprite(CSliderView::SPRITE_FILL)->rcGetArea(),
                  CREGION(5, 0, static_cast<int32_t>(c.uiDot), 36));
        slider.Destroy();
    }
    EXPECT_EQ(nRefs(82), 0);
}

// Left, right, L1, R1, L2 and R2 from a starting state: the value, the step and the words of the L1
// and R1 guides after the key. Left and right clamp as signed numbers, so a step past the minimum
// gives the minimum and not a wrapped number.
TEST_F(SliderViewTest, PadMovesAndTheirGuides)
{
    struct SCase {
        const char* pszName;
        uint32_t uiFlags;
        uint32_t uiValue;
        uint32_t uiMax;
        uint32_t uiStep;
        char cKey;  // < > l r 1 2 (L1 R1 as l r; L2 as 1, R2 as 2)
        uint32_t uiValueAfter;
        uint32_t uiStepAfter;
        bool bL1Min;  // the L1 guide reads minimum (else half)
        bool bR1Max;
        int32_t nSound;  // -1: none
    };
    const uint32_t halves = CSliderView::kFlagHalves;
    const uint32_t steps = CSliderView::kFlagHalves | CSliderView::kFlagStepKeys;
    const SCase cases[] = {
        {"L1 from 30", halves, 30, 100, 10, 'l', 0, 10, true, false, 1},
        {"L1 from 70", halves, 70, 100, 10, 'l', 50, 10, true, true, 1},
        {"R1 from 30", halves, 30, 100, 10, 'r', 50, 10, true, true, 1},
        {"R1 from 50", halves, 50, 100, 10, 'r', 100, 10, false, true, 1},
        {"L1 without halves", 0, 70, 100, 10, 'l', 70, 10, false, true, -1},
        {"L1 past the middle", halves | CSliderView::kFlagPastMiddle, 70, 100, 10, 'l', 0, 10, true, true, 1},
        {"left 3 by 10", halves, 3, 100, 10, '<', 0, 10, true, false, 6},
        {"right 95 by 10", halves, 95, 100, 10, '>', 100, 10, false, true, 6},
        {"L2 step 5 stays", steps, 10, 1000, 5, '1', 10, 5, true, false, 1},
        {"L2 step 100", steps, 10, 1000, 100, '1', 10, 10, true, false, 1},
        {"R2 step 100 to 1,000 stays", steps, 10, 1000, 100, '2', 10, 100, true, false, 1},
        {"R2 step 10", steps, 10, 1000, 10, '2', 10, 100, true, false, 1},
        {"R2 without the flag", halves, 10, 1000, 10, '2', 10, 10, true, false, -1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CSliderView slider;
        Make(slider, 524, c.uiValue, 0, c.uiMax);
        slider.m_dwFlags = c.uiFlags;
        slider.m_dwBaseValue = c.uiStep;
        g_StandInJournal.Clear();
        switch (c.cKey) {
        case '<': slider.on_ll_rdown(nullptr); break;
        case '>': slider.on_lr_rdown(nullptr); break;
        case 'l': EXPECT_EQ(slider.on_l1_rdown(nullptr), 0); break;
        case 'r': EXPECT_EQ(slider.on_r1_rdown(nullptr), 0); break;
        case '1': EXPECT_EQ(slider.on_l2_rdown(nullptr), 0); break;
        default: EXPECT_EQ(slider.on_r2_rdown(nullptr), 0); break;
        }
        EXPECT_EQ(slider.dwGetValue(), c.uiValueAfter);
        EXPECT_EQ(slider.dwGetBaseValue(), c.uiStepAfter);
        EXPECT_EQ(std::string(slider.strGetL1Guide()),
                  std::string(c.bL1Min ? "\x87\x5f\x8d\xc5\x8f\xac" : "\x87\x5f\x94\xbc\x95\xaa"));
        EXPECT_EQ(std::string(slider.strGetR1Guide()),
                  std::string(c.bR1Max ? "\x87\x62\x8d\xc5\x91\xe5" : "\x87\x62\x94\xbc\x95\xaa"));
        EXPECT_EQ(Sounds(), c.nSound < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.nSound});
        slider.Destroy();
    }
}

// The step's own limits: L2 stops at the step minimum, R2 at the step maximum; the step-aligned middle
// brings R1's test down to a multiple of the step while the jump still goes to the plain half.
TEST_F(SliderViewTest, StepLimitsAndTheAlignedMiddle)
{
    CSliderView slider;
    Make(slider, 524, 0, 0, 1000000);
    slider.m_dwFlags |= CSliderView::kFlagStepKeys;
    slider.m_dwBaseValue = 1000;
    slider.SetBaseValueMinMax(10, 50000);
    EXPECT_NE(slider.m_dwFlags & CSliderView::kFlagStepLimits, 0u);
    const uint32_t up[] = {10000, 50000, 50000};
    for (uint32_t expected : up) {
        slider.on_r2_rdown(nullptr);
        EXPECT_EQ(slider.dwGetBaseValue(), expected);
    }
    const uint32_t down[] = {5000, 500, 50, 10, 10};
    for (uint32_t expected : down) {
        slider.on_l2_rdown(nullptr);
        EXPECT_EQ(slider.dwGetBaseValue(), expected);
    }
    slider.Destroy();

    CSliderView aligned;
    Make(aligned, 524, 45, 0, 101);  // half 50, brought down to 40 by the step 20
    aligned.m_dwBaseValue = 20;
    EXPECT_FALSE(aligned.IsR1Max());
    aligned.m_nStepAlignedMiddle = 1;
    EXPECT_TRUE(aligned.IsR1Max());
    aligned.m_nStepAlignedMiddle = 0;
    aligned.on_r1_rdown(nullptr);
    EXPECT_EQ(aligned.dwGetValue(), 50u);
    aligned.Destroy();
}

// A press on the bar sets the value at the pointer (10 pixels left of the view's corner, less the
// fill's place); a drag follows while the button is held; a range of 1,000 or more takes whole
// hundreds. Each change is told to the parent with the dot, unless the no-report flag is set.
TEST_F(SliderViewTest, PointerAndTheChangeReport)
{
    CSliderView slider;
    Make(slider, 524, 0, 0, 100);
    slider.bAddToManager();
    m_Parent.records.clear();
    EVENT_DATA event{};
    event.ptPos = CNPOINT(40 + 15 + 257, 90);  // dot 257 of the bar
    slider.OnMouseLeftDown(&event);
    EXPECT_EQ(slider.dwGetValue(), 50u);
    ASSERT_FALSE(m_Parent.records.empty());
    EXPECT_EQ(m_Parent.records.back().nType, SEventRecord::kTypePush);
    EXPECT_EQ(m_Parent.records.back().uiId, 5u);
    EXPECT_EQ(m_Parent.records.back().rgRegion.x, 257);
    event.ptPos.x = 40 + 15 + 100;  // dot 100: 100 x (25,600 / 514 = 49) / 256
    slider.OnMouseMove(&event);
    EXPECT_EQ(slider.dwGetValue(), 19u);
    slider.OnMouseLeftUp(&event);
    event.ptPos.x = 40 + 15 + 400;
    slider.OnMouseMove(&event);
    EXPECT_EQ(slider.dwGetValue(), 19u) << "no drag after the release";

    slider.SetValue(0, 0, 5000);
    event.ptPos.x = 40 + 15 + 257;
    slider.OnMouseLeftDown(&event);
    EXPECT_EQ(slider.dwGetValue(), 2500u);
    event.ptPos.x = 40 + 15 + 101;
    slider.OnMouseMove(&event);
    EXPECT_EQ(slider.dwGetValue() % 100, 0u);
    slider.OnMouseLeftUp(&event);

    slider.m_dwFlags |= CSliderView::kFlagNoReport;
    m_Parent.records.clear();
    slider.m_dwBaseValue = 100;
    slider.on_lr_rdown(nullptr);
    slider.SetValue(10, 0, 100);
    EXPECT_TRUE(m_Parent.records.empty());
    slider.bRemoveFromManager();
    EXPECT_FALSE(slider.isCreated());
    EXPECT_EQ(nRefs(82), 0);
}

// The fill hides when minimum, maximum and value are one number and while the view is disabled; the
// focus frame shows only while the slider has the focus; hidden, the slider tells nothing.
TEST_F(SliderViewTest, FillAndFocusVisibility)
{
    CSliderView slider;
    Make(slider, 350, 4, 4, 4);
    CImageSprite* fill = slider.pGetSprite(CSliderView::SPRITE_FILL);
    CImageSprite* focus = slider.pGetSprite(CSliderView::SPRITE_FOCUS);
    ASSERT_NE(slider.pGetSprite(CSliderView::SPRITE_INDICATOR), nullptr);
    EXPECT_FALSE(slider.pGetSprite(CSliderView::SPRITE_INDICATOR)->isVisible());
    EXPECT_FALSE(fill->isVisible());
    slider.SetValue(4, 0, 10);
    EXPECT_TRUE(fill->isVisible());
    slider.SetEnable(0);
    EXPECT_FALSE(fill->isVisible());
    slider.SetEnable(1);
    EXPECT_FALSE(focus->isVisible());
    g_WindowSystem.SetFocusView(&slider, 0);
    EXPECT_TRUE(focus->isVisible());
    slider.OnKillFocus();
    EXPECT_FALSE(focus->isVisible());
    g_WindowSystem.SetFocusView(nullptr, 1);
    slider.SetVisible(0);
    EXPECT_FALSE(fill->isVisible());
    m_Parent.records.clear();
    slider.SetValue(8, 0, 10);
    EXPECT_TRUE(m_Parent.records.empty());
    slider.Destroy();

    CSliderView marked;
    marked.m_dwFlags |= CSliderView::kFlagIndicator;
    marked.m_dwIndicatorValue = 50;
    Make(marked, 524, 0, 0, 100);
    ASSERT_NE(marked.pGetSprite(CSliderView::SPRITE_INDICATOR), nullptr);
    EXPECT_TRUE(marked.pGetSprite(CSliderView::SPRITE_INDICATOR)->isVisible());
    EXPECT_EQ(marked.pGetSprite(CSliderView::SPRITE_INDICATOR)->rcGetArea(), CREGION(-1 + 257, 6, 12, 24));
    marked.Destroy();

    // An owner that sets the flag after making the view: the indicator shows from the next update.
    CSliderView late;
    Make(late, 524, 0, 0, 100);
    late.m_dwFlags |= CSliderView::kFlagIndicator;
    late.m_dwIndicatorValue = 50;
    late.SetValue(10, 0, 100);
    ASSERT_NE(late.pGetSprite(CSliderView::SPRITE_INDICATOR), nullptr);
    EXPECT_TRUE(late.pGetSprite(CSliderView::SPRITE_INDICATOR)->isVisible());
    EXPECT_EQ(late.pGetSprite(CSliderView::SPRITE_INDICATOR)->rcGetArea(), CREGION(-1 + 257, 6, 12, 24));
    late.Destroy();
}

}  // namespace slider_view_test
