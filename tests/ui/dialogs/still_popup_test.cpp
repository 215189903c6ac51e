// The still pop-up and the download gauge: the fades' levels at chosen milliseconds, a still shown
// centred over everything through its fades and wait (cut short by a touch, whose release the fade-out
// waits for), the interface given back afterwards; the gauge's fill, stripes and scrolling.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "shell/frame_pump.h"
#include "ui/dialogs/dl_gauge_view.h"
#include "ui/dialogs/hanyou_still.h"
#include "ui/framework/bg_loader.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_screen_fixture.h"

namespace still_popup_test {

class StillPopupTest : public widget_screen_fixture::WidgetScreenFixture {
protected:
    static constexpr uint32_t kFrameMs = 10;

    void TearDown() override
    {
        SetRenderSceneHook(nullptr, nullptr);
        g_WindowSystem.SetMouseDown(false);
        g_WindowSystem.SetFocusView(nullptr, 1);
        CBgLoader::Term();
        WidgetScreenFixture::TearDown();
    }
    void StartWithStill()
    {
        m_Resources[1474] = restest::Pattern(576 * 432 * 4, 3);  // the still of kind 1
        StartScreen({});
        CBgLoader::Init(&m_Heap);
    }

    // One frame of a still's run: the clock's step, what the still shows, and the test's action.
    struct SFrame {
        uint32_t uiMs;
        bool bShown;
        uint8_t byLevel;
    };
    void HookFrames(CHanyouStill* still, std::function<void(uint32_t)> action)
    {
        m_pStill = still;
        m_Action = std::move(action);
        m_uiStart = uiOSGetTimeMs32();
        SetRenderSceneHook(&StillPopupTest::Frame, this);
    }
    static void Frame(void* context)
    {
        StillPopupTest& self = *static_cast<StillPopupTest*>(context);
        const uint32_t ms = uiOSGetTimeMs32() - self.m_uiStart;
        self.m_Frames.push_back(SFrame{ms, self.m_pStill->isInManager(),
                                       static_cast<uint8_t>(self.m_pStill->dwGetColour() >> 24)});
        if (self.m_Action) {
            self.m_Action(ms);
        }
        screen_test::CSteppedClock::AdvanceMs(kFrameMs);
    }
    // The first frame at or after ms.
    const SFrame* pFrameAt(uint32_t ms) const
    {
        for (const SFrame& f : m_Frames) {
            if (f.uiMs >= ms) {
                return &f;
            }
        }
        return nullptr;
    }

    CHanyouStill* m_pStill = nullptr;
    std::function<void(uint32_t)> m_Action;
    uint32_t m_uiStart = 0;
    std::vector<SFrame> m_Frames;
};

// The colour byte of the fades at chosen milliseconds: quadratic, 48 and 16 half-way, opaque (gone)
// from 500 ms on.
TEST_F(StillPopupTest, FadeLevelsAtChosenMilliseconds)
{
    struct SCase {
        uint32_t uiMs;
        uint8_t byIn;
        uint8_t byOut;
    };
    const SCase cases[] = {{0, 0, 64}, {100, 23, 40}, {250, 48, 16}, {400, 61, 2}, {499, 63, 0}, {500, 64, 0},
                           {5000, 64, 0}};
    for (const SCase& c : cases) {
        EXPECT_EQ(CHanyouStill::byFadeInLevel(c.uiMs), c.byIn) << c.uiMs;
        EXPECT_EQ(CHanyouStill::byFadeOutLevel(c.uiMs), c.byOut) << c.uiMs;
    }
    EXPECT_EQ(CHanyouStill::nGetStillPicture(0), 1473);
    EXPECT_EQ(CHanyouStill::nGetStillPicture(9), 1783);
    EXPECT_EQ(CHanyouStill::nGetStillPicture(10), -1);
    EXPECT_EQ(CHanyouStill::nGetStillPicture(-1), -1);
}

// A still runs its fade-in, two seconds shown, its fade-out, centred above everything, then is gone;
// the focus it took is given back.
TEST_F(StillPopupTest, AStillFadesInWaitsAndFadesOut)
{
    StartWithStill();
    CView focus;
    focus.Create(3, 10, CREGION(0, 0, 10, 10), nullptr, &m_Heap);
    g_WindowSystem.SetFocusView(&focus, 0);
    CHanyouStill still;
    CREGION area;
    HookFrames(&still, [&](uint32_t) {
        if (still.isInManager()) {
            area = still.rcGetArea();
            EXPECT_EQ(g_WindowSystem.pGetFocusView(), nullptr) << "the interface is frozen";
        }
    });
    still.Open(1);
    ASSERT_FALSE(m_Frames.empty());
    EXPECT_FALSE(still.isInManager());
    EXPECT_EQ(area, CREGION((1280 - 576) / 2, (720 - 432) / 2, 576, 432));
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), &focus);
    // Fade-in levels at the frames' times, then opaque through the wait.
    EXPECT_EQ(pFrameAt(250)->byLevel, 48);
    EXPECT_EQ(pFrameAt(1000)->byLevel, 64);
    EXPECT_TRUE(pFrameAt(2400)->bShown);
    // The wait is two seconds after the fade-in; the fade-out follows.
    const SFrame* out = pFrameAt(500 + 2000 + 10 + 250);
    ASSERT_NE(out, nullptr);
    EXPECT_LT(out->byLevel, 20);
    EXPECT_GT(out->byLevel, 10);
    EXPECT_LE(m_Frames.back().uiMs, 3100u);
    EXPECT_GE(m_Frames.back().uiMs, 3000u);
}

// A touch during the wait ends it at once, but the fade-out starts only once the touch is released;
// a kind without a picture shows nothing and still waits.
TEST_F(StillPopupTest, ATouchCutsTheWaitShortAndTheFadeOutWaitsForItsRelease)
{
    StartWithStill();
    CHanyouStill still;
    uint32_t fadeOutStart = 0;
    uint8_t last = 64;
    HookFrames(&still, [&](uint32_t ms) {
        g_WindowSystem.SetMouseDown(ms >= 800 && ms < 1200);
        const uint8_t level = static_cast<uint8_t>(still.dwGetColour() >> 24);
        if (fadeOutStart == 0 && ms > 600 && level < last) {
            fadeOutStart = ms;
        }
        last = level;
    });
    still.Open(1);
    EXPECT_GE(fadeOutStart, 1200u);
    EXPECT_LE(fadeOutStart, 1230u);
    EXPECT_LE(m_Frames.back().uiMs, 1800u);

    m_Frames.clear();
    CHanyouStill none;
    HookFrames(&none, nullptr);
    none.Open(10);
    for (const SFrame& f : m_Frames) {
        EXPECT_FALSE(f.bShown);
    }
    EXPECT_GE(m_Frames.back().uiMs, 2000u) << "the wait runs as usual";
}

// The gauge: the fill as wide as the percentage and the stripes six pixels narrower; the same
// percentage again changes nothing; 0 hides both; the stripes move 28 pixels a second.
TEST_F(StillPopupTest, DownloadGauge)
{
    StartScreen({113, 262});
    const uint32_t before = m_Heap.GetUsedSize();
    CDLGaugeView gauge;
    gauge.Create(1, 20, CREGION(10, 10, 200, 24), nullptr, &m_Heap, 50);
    ASSERT_NE(gauge.pGetSprite(1), nullptr);
    EXPECT_EQ(gauge.pGetSprite(1)->rcGetArea(), CREGION(0, 0, 100, 24));
    EXPECT_EQ(gauge.pGetSprite(1)->rcGetSrcRegion(), CREGION(0, 0, 100, 24));
    EXPECT_EQ(gauge.pGetSprite(2)->rcGetArea(), CREGION(4, 4, 94, 16));
    gauge.pGetSprite(1)->SetArea(CREGION(0, 0, 1, 1));
    gauge.SetProgress(50);
    EXPECT_EQ(gauge.pGetSprite(1)->rcGetArea(), CREGION(0, 0, 1, 1)) << "the same percentage changes nothing";
    struct SCase {
        int32_t nPercent;
        bool bShown;
        int32_t nFill;
        int32_t nStripes;
    };
    const SCase cases[] = {{0, false, 0, 0}, {100, true, 200, 194}, {250, true, 200, 194}, {1, true, 2, 1},
                           {-5, false, 0, 0}, {3, true, 6, 1}};
    for (const SCase& c : cases) {
        gauge.SetProgress(c.nPercent);
        EXPECT_EQ(gauge.pGetSprite(1)->isVisible(), c.bShown) << c.nPercent;
        EXPECT_EQ(gauge.pGetSprite(2)->isVisible(), c.bShown) << c.nPercent;
        if (c.bShown) {
            EXPECT_EQ(gauge.pGetSprite(1)->rcGetArea().width, c.nFill) << c.nPercent;
            EXPECT_EQ(gauge.pGetSprite(2)->rcGetArea().width, c.nStripes) << c.nPercent;
        }
    }
    gauge.SetProgress(50);
    for (int32_t i = 0; i < 5; ++i) {
        gauge.Update(0.1f);
    }
    EXPECT_EQ(gauge.pGetSprite(2)->rcGetSrcRegion(), CREGION(28 - 14, 0, 94, 16));
    EXPECT_EQ(nRefs(113), 0);
    EXPECT_EQ(nRefs(262), 1);
    gauge.Destroy();
    EXPECT_EQ(nRefs(262), 0);
    EXPECT_EQ(m_Heap.GetUsedSize(), before);
}

}  // namespace still_popup_test
