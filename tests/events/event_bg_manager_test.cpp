// The event background manager over the stepped clock: orders taken one at a time, the map and the
// stills faded in and out, the black-out of a change of background, orders beyond 64, a still that
// cannot be loaded, and the same without a sprite screen; and the screen effects: one row per family
// of kinds, a sixth effect and kinds outside the table.
#include <gtest/gtest.h>

#include "event_presentation_fixture.h"
#include "events/event_bg_manager.h"
#include "events/event_map_view.h"
#include "events/event_scene_manager.h"
#include "gamedata/stand_in_journal.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"

namespace {

constexpr int32_t kMap = CEventBGManager::kMapStill;
// A full-screen still whose picture the tests' content does not hold.
constexpr int32_t kMissingBack = 90;

class EventBGManager : public event_test::EventPresentationTest {
protected:
    void SetUp() override {
        EventPresentationTest::SetUp();
        if (m_bScreen) {
            g_WindowSystem.GenerateScreen();
        }
        m_BG.Initialize();
    }
    void TearDown() override {
        m_BG.Release();
        if (m_bScreen) {
            g_WindowSystem.DestructScreen();
        }
        EventPresentationTest::TearDown();
    }
    // A frame ms after the last: the black-out's level moves as it is drawn, then the manager.
    void Step(uint32_t ms) {
        AdvanceMs(ms);
        if (CQuorScreenEffect* black = BlackOut(); black != nullptr) {
            black->ManagedDrawToOffScreen();
        }
        m_BG.Update();
    }
    // Frames of ms (each drawing the black-out) until the manager stands still; the frames run.
    int32_t Play(uint32_t ms, int32_t limit = 1000) {
        int32_t frames = 0;
        m_BG.Update();
        while (m_BG.IsMoving() && frames < limit) {
            Step(ms);
            ++frames;
        }
        return frames;
    }
    static CQuorScreenEffect* BlackOut() { return pGetActiveScreenEffect(CEventBGManager::kBlackOutEffect); }
    uint8_t MapAlpha() const { return m_BG.pGetMapView()->pcGetBaseSprite()->byGetAlpha(); }

    bool m_bScreen = true;
    CEventBGManager m_BG;
};

TEST_F(EventBGManager, TheMapFadesInAndOutAndAnotherStillWaitsForTheFadeOut) {
    m_BG.AddOrder(kMap, 0);
    EXPECT_TRUE(m_BG.IsMoving());
    m_BG.Update();
    EXPECT_EQ(m_BG.nGetState(), CEventBGManager::STATE_FADE_IN);
    Step(450);
    ASSERT_NE(m_BG.pGetMapView(), nullptr);
    EXPECT_EQ(m_BG.pcGetBGSprite(), nullptr);
    EXPECT_TRUE(m_BG.pGetMapView()->isVisible());
    EXPECT_EQ(MapAlpha(), 63);  // a quarter at half the time
    EXPECT_EQ(Play(50), 9);
    EXPECT_EQ(MapAlpha(), 255);

    // The next still waits in the queue while the map fades out over 900 ms.
    m_BG.AddOrder(kMissingBack, 0);
    m_BG.Update();
    EXPECT_EQ(m_BG.nGetState(), CEventBGManager::STATE_FADE_OUT);
    EXPECT_EQ(m_BG.nGetOrderCount(), 1);
    Step(450);
    EXPECT_EQ(MapAlpha(), 192);
    Step(450);
    EXPECT_FALSE(m_BG.pGetMapView()->isVisible());
    EXPECT_EQ(m_BG.nGetCurrentStill(), -1);
    // Then the still is taken; it cannot be loaded: the fade-in ends at once, nothing is loaded, and
    // the next show of it tries again.
    m_BG.Update();
    EXPECT_EQ(m_BG.nGetCurrentStill(), kMissingBack);
    Step(16);
    EXPECT_EQ(m_BG.nGetState(), CEventBGManager::STATE_IDLE);
    EXPECT_EQ(m_BG.nGetLoadedStill(), -1);
    EXPECT_EQ(m_BG.pGetMapView(), nullptr);  // showing a still takes the map away
    EXPECT_FALSE(m_BG.IsMoving());
}

TEST_F(EventBGManager, AChangeOfBackgroundFadesToBlackShowsTheNextAtOnceAndClearsTheBlack) {
    m_BG.AddOrder(kMap, 0);
    Play(100);
    CQuorScreenEffect* black = BlackOut();
    ASSERT_NE(black, nullptr);
    // Change-back with a still that is never shown, then another still.
    m_BG.AddOrder(kMissingBack + 1, 1);
    m_BG.AddOrder(kMissingBack, 0);
    m_BG.Update();
    EXPECT_TRUE(m_BG.isBlackOut());
    EXPECT_EQ(m_BG.nGetCurrentStill(), -1);
    EXPECT_EQ(black->nGetTargetLevel(), 255);
    // The map stays drawn at full strength until the black is complete, and is not hidden then.
    Step(450);
    EXPECT_EQ(MapAlpha(), 255);
    for (int32_t i = 0; i < 40 && m_BG.nGetState() != CEventBGManager::STATE_IDLE; ++i) {
        Step(50);
        EXPECT_NE(m_BG.nGetCurrentStill(), kMissingBack + 1);
    }
    EXPECT_EQ(black->nGetLevel(), 255);
    EXPECT_TRUE(m_BG.pGetMapView()->isVisible());
    // The next still is drawn at once behind the black (the map goes), and the black clears over
    // 900 ms (the still cannot be loaded here: nothing is shown).
    m_BG.Update();
    EXPECT_EQ(m_BG.nGetCurrentStill(), kMissingBack);
    EXPECT_EQ(m_BG.pGetMapView(), nullptr);
    EXPECT_EQ(black->nGetTargetLevel(), 0);
    EXPECT_GE(Play(50), 17);
    EXPECT_EQ(black->nGetLevel(), 0);
    EXPECT_EQ(m_BG.nGetOrderCount(), 0);
}

TEST_F(EventBGManager, SixtyFourOrdersAreKeptAndAResetLeavesOneHideOrder) {
    m_BG.AddOrder(kMap, 0);
    Play(100);
    for (int32_t i = 0; i < 65; ++i) {
        m_BG.AddOrder(i, 0);
    }
    EXPECT_EQ(m_BG.nGetOrderCount(), 64);
    EXPECT_EQ(m_BG.nGetOrderStill(63), 63);
    m_BG.ResetAllOrder();
    EXPECT_EQ(m_BG.nGetOrderCount(), 1);
    EXPECT_EQ(m_BG.nGetOrderStill(0), -1);
    EXPECT_EQ(m_BG.nGetState(), CEventBGManager::STATE_FADE_OUT);
    Play(50);
    EXPECT_EQ(m_BG.nGetCurrentStill(), -1);
    EXPECT_EQ(m_BG.nGetOrderCount(), 0);
    // With nothing shown a reset leaves nothing to wait for.
    m_BG.ResetAllOrder();
    EXPECT_FALSE(m_BG.IsMoving());
}

class EventBGManagerWithoutScreen : public EventBGManager {
protected:
    EventBGManagerWithoutScreen() { m_bScreen = false; }
};

TEST_F(EventBGManagerWithoutScreen, AChangeOfBackgroundStillClearsTheStillAndNothingWaitsForBlack) {
    ASSERT_EQ(BlackOut(), nullptr);
    m_BG.AddOrder(kMap, 0);
    Play(100);
    m_BG.AddOrder(kMissingBack, 1);
    m_BG.Update();
    EXPECT_EQ(m_BG.nGetCurrentStill(), -1);
    EXPECT_LT(Play(50), 3);
    EXPECT_FALSE(m_BG.IsMoving());
}

// ======== screen effects ========

class EventScreenEffects : public EventBGManager {
protected:
    const CEventBGManager::SEffectSlot& Slot(int32_t i) const { return *m_BG.pGetEffectSlot(i); }
    CQuorSprite* Sprite(int32_t i) const { return m_BG.pcGetEffectSprite(i); }
};

TEST_F(EventScreenEffects, OneRowPerFamilyOfKinds) {
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    CREGION full;
    CREGION bg;
    LayoutHelper::CalcGetBGSize(full, bg);
    const int32_t bx = (screen.x - bg.width) / 2;
    const int32_t by = (screen.y - bg.height) / 2;
    struct SCase {
        int32_t nKind;
        CREGION rgArea;      // where it starts
        int32_t nPhase;      // phase at its start
        uint32_t uiPriority;
        int32_t nFrameAt250;  // frame after 250 ms of running (-1: the slot is free by then)
    };
    const SCase cases[] = {
        // A corner animation: bottom left of the background, looping every 100 ms.
        {0, {bx, by + bg.height - 768, 338, 768}, 0, 0x6F001, 2},
        // A burst of four frames of 33 ms: done and freed by 250 ms.
        {2, {(screen.x - 512) / 2, (screen.y - 512) / 2, 512, 512}, 0, 0x100000, -1},
        // A strip.
        {8, {(screen.x - 900) / 2, (screen.y - 152) / 2, 900, 152}, 0, 0x100000, -1},
        // A loop that plays fifteen images once and holds the last.
        {13, {(screen.x - 400) / 2, (screen.y - 224) / 2, 400, 224}, 0, 0x6F001, 2},
        // A single picture that fades in.
        {4, {(screen.x - 512) / 2, (screen.y - 512) / 2, 512, 512}, 1, 0x6F001, 0},
        // A Touen picture: from its slide start.
        {5, {(screen.x - 99) / 2, (screen.y - 553) / 2 + 100, 99, 553}, 1, 0x6F001, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nKind);
        m_BG.ExecuteEffect(static_cast<E_EVEFFECT>(c.nKind), static_cast<EPerson>(-1));
        EXPECT_EQ(Slot(0).nKind, c.nKind);
        EXPECT_EQ(Slot(0).nPhase, c.nPhase);
        EXPECT_TRUE(Sprite(0)->isVisible());
        EXPECT_EQ(Sprite(0)->rcGetArea().x, c.rgArea.x);
        EXPECT_EQ(Sprite(0)->rcGetArea().y, c.rgArea.y);
        EXPECT_EQ(Sprite(0)->rcGetArea().width, c.rgArea.width);
        EXPECT_EQ(Sprite(0)->uiGetPriority(), c.uiPriority);
        m_BG.Update();  // the first update only starts the slot's clock
        Step(250);
        if (c.nFrameAt250 < 0) {
            EXPECT_EQ(Slot(0).nKind, -1);
            EXPECT_FALSE(Sprite(0)->isVisible());
        } else {
            EXPECT_EQ(Slot(0).nFrame, c.nFrameAt250);
        }
        m_BG.StopAllEffect();
        Step(200);
        Step(250);  // a fade-out of 400 ms
        EXPECT_EQ(Slot(0).nKind, -1);
        EXPECT_EQ(m_BG.pcGetEffectFrame(0, 0), nullptr);  // the frames are released with the slot
    }
}

TEST_F(EventScreenEffects, CornersShareTheirImagesAndLoopsReturnToTheirLoopRange) {
    m_BG.ExecuteEffect(static_cast<E_EVEFFECT>(0), static_cast<EPerson>(-1));
    m_BG.Update();
    Step(450);
    EXPECT_EQ(Slot(0).nFrame, 4);
    CQuorSurface* fourth = Sprite(0)->pGetSurface();
    // Alone, kind 0 keeps its fifth picture over frames 5-9.
    Step(100);
    EXPECT_EQ(Slot(0).nFrame, 5);
    EXPECT_EQ(Sprite(0)->pGetSurface(), fourth);
    // With kind 1 beside it, frames 5-9 show kind 1's images.
    m_BG.ExecuteEffect(static_cast<E_EVEFFECT>(1), static_cast<EPerson>(-1));
    m_BG.Update();
    EXPECT_EQ(Sprite(0)->pGetSurface(), m_BG.pcGetEffectFrame(1, 0));
    m_BG.StopAllEffect();
    Step(450);

    // Kind 15: twenty images, then its last six again.
    m_BG.ExecuteEffect(static_cast<E_EVEFFECT>(15), static_cast<EPerson>(-1));
    m_BG.Update();
    Step(2000);
    EXPECT_EQ(Slot(0).nFrame, 14);  // 20 frames wrap to 14 + (20 - 14) % 6
    // A hitch of 250 ms over a 100 ms interval moves two frames.
    Step(250);
    EXPECT_EQ(Slot(0).nFrame, 16);
    EXPECT_EQ(m_BG.nGetFadeOutActiveNum(), 1);
    m_BG.StopEffect(static_cast<E_EVEFFECT>(15));
    Step(200);
    EXPECT_EQ(m_BG.nGetFadeOutActiveNum(), 1);  // still counted while it fades out
    Step(250);
    EXPECT_EQ(m_BG.nGetFadeOutActiveNum(), 0);
}

TEST_F(EventScreenEffects, TheWideKindTakesTwoSlotsAndTheWindCrossesTheScreen) {
    m_BG.ExecuteEffect(static_cast<E_EVEFFECT>(10), static_cast<EPerson>(-1));
    EXPECT_EQ(Slot(0).nKind, 10);
    EXPECT_EQ(Slot(1).nKind, 17);
    EXPECT_LT(Sprite(1)->rcGetArea().width, 0);  // turned half a turn
    m_BG.StopEffect(static_cast<E_EVEFFECT>(10));
    EXPECT_EQ(Slot(1).nPhase, CEventBGManager::PHASE_FADE_OUT);
    Play(50);
    EXPECT_EQ(Slot(1).nKind, -1);

    const int32_t width = g_WindowSystem.ptGetScreenSize().x;
    m_BG.ExecuteEffect(static_cast<E_EVEFFECT>(14), static_cast<EPerson>(-1));
    EXPECT_EQ(Sprite(0)->rcGetArea().x, width);
    m_BG.Update();
    Step(500);
    EXPECT_EQ(Sprite(0)->rcGetArea().x, width - static_cast<int32_t>((width + 512) * 0.25f));
    Step(500);
    EXPECT_EQ(Slot(0).nKind, -1);
}

TEST_F(EventScreenEffects, ASixthEffectAndKindsOutsideTheTableAreDropped) {
    for (int32_t i = 0; i < 5; ++i) {
        m_BG.ExecuteEffect(static_cast<E_EVEFFECT>(11), static_cast<EPerson>(-1));
    }
    m_BG.ExecuteEffect(static_cast<E_EVEFFECT>(12), static_cast<EPerson>(-1));
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Slot(i).nKind, 11);
    }
    m_BG.Update();  // the slots' first update only starts their clocks
    m_BG.StopAllEffect();
    Step(450);
    m_BG.ExecuteEffect(static_cast<E_EVEFFECT>(-1), static_cast<EPerson>(-1));
    m_BG.ExecuteEffect(static_cast<E_EVEFFECT>(18), static_cast<EPerson>(-1));
    m_BG.StopEffect(static_cast<E_EVEFFECT>(99));
    EXPECT_EQ(Slot(0).nKind, -1);
    // Kind 16 needs two free slots.
    for (int32_t i = 0; i < 4; ++i) {
        m_BG.ExecuteEffect(static_cast<E_EVEFFECT>(11), static_cast<EPerson>(-1));
    }
    m_BG.ExecuteEffect(static_cast<E_EVEFFECT>(16), static_cast<EPerson>(-1));
    EXPECT_EQ(Slot(4).nKind, -1);
}

TEST_F(EventScreenEffects, ThreeTouenPicturesSlideInAndTheThirdSlidePlaysItsSound) {
    g_StandInJournal.Clear();
    for (int32_t kind = 5; kind <= 7; ++kind) {
        m_BG.ExecuteEffect(static_cast<E_EVEFFECT>(kind), static_cast<EPerson>(-1));
        Play(50);
        EXPECT_EQ(m_BG.nGetSlideCount(), kind - 4);
        // Faded in and slid to its centred place.
        const CEventBGManager::SEffectKind* k = CEventBGManager::pGetEffectKind(kind);
        const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
        EXPECT_EQ(Sprite(kind - 5)->rcGetArea().x, (screen.x - k->nWidth) / 2);
        EXPECT_EQ(Sprite(kind - 5)->rcGetArea().y, (screen.y - k->nHeight) / 2);
        EXPECT_EQ(Sprite(kind - 5)->byGetAlpha(), 255);
    }
    EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrPlaySE"), 1u);
}

}  // namespace
