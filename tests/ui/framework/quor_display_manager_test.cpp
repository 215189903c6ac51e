// The display manager's off-screen picture, the screen quad it shows the picture through at a scale,
// its heap and sprite screens (the second one's snapshot background), the frame, the frame-skip
// counter, the dummy surface, the display clock, and the frame nobody sees.
#include "ui/framework/quor_display_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/lowlib/geometry.h"
#include "core/memory/memory_allocator.h"
#include "gamedata/stand_in_journal.h"
#include "platform/kernel/os_time.h"
#include "ui/framework/cafe_surface_util.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/quor_surface.h"

namespace quor_display_manager_test {

class QuorDisplayManagerTestDisplay : public CQuorDisplayManager {};

TEST(QuorDisplayManagerTest, CreationMakesAClearedOffScreenPictureAndReleasesTheRendering)
{
    QuorDisplayManagerTestDisplay display;
    EXPECT_EQ(display.pcGetOffScreenSurface(), nullptr);
    display.RenderHold();
    ASSERT_TRUE(display.bCreate("display", CNPOINT(1280, 720), nullptr));
    EXPECT_FALSE(display.isRenderHeld());
    const CQuorSurface* picture = display.pcGetOffScreenSurface();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->nGetWidth(), 1280);
    EXPECT_EQ(picture->nGetHeight(), 720);
    EXPECT_EQ(picture->eGetFormat(), ovra::OVRA_PIXEL_FORMAT_R8G8B8A8);
    EXPECT_TRUE(picture->isRenderTarget());
    EXPECT_EQ(picture->dwGetPixel(1279, 719), 0u);
    EXPECT_EQ(display.nGetScreenScale(), 100);
    // A second creation replaces the picture; Destroy gives it up.
    ASSERT_TRUE(display.bCreate("display", CNPOINT(1280, 720), nullptr));
    EXPECT_NE(display.pcGetOffScreenSurface(), nullptr);
    display.Destroy();
    EXPECT_EQ(display.pcGetOffScreenSurface(), nullptr);
}

TEST(QuorDisplayManagerTest, TheScreenQuadShrinksAroundTheCentreWithTheScale)
{
    const struct {
        int32_t nScale;
        std::array<float, 4> expected;
    } cases[] = {
        {100, {0.0f, 0.0f, 1280.0f, 720.0f}},
        {50, {320.0f, 180.0f, 960.0f, 540.0f}},
        {0, {640.0f, 360.0f, 640.0f, 360.0f}},
        {120, {-128.0f, -72.0f, 1408.0f, 792.0f}},
    };
    for (const auto& c : cases) {
        const ovra::S_FLOAT_RECT quad = CQuorDisplayManager::ScreenQuad(c.nScale);
        EXPECT_EQ((std::array<float, 4>{quad.left, quad.top, quad.right, quad.bottom}), c.expected) << c.nScale;
    }
}

// A display brought up without a heap of its own, taken down at the end.
class DisplayScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_StandInJournal.Clear();
        ASSERT_TRUE(m_Display.bCreate("display", CNPOINT(1280, 720), nullptr));
    }
    void TearDown() override {
        m_Display.Destroy();
        g_StandInJournal.Clear();
    }

    static bool isJournalled(const char* name) {
        for (uint32_t i = 0; i < g_StandInJournal.uiGetCount(); ++i) {
            if (std::string(g_StandInJournal.pGetCall(i)->pszName) == name) {
                return true;
            }
        }
        return false;
    }

    QuorDisplayManagerTestDisplay m_Display;
};

TEST_F(DisplayScreensTest, TheSecondScreenStartsWithASnapshotAndClosingGivesTheFirstBack) {
    ASSERT_EQ(m_Display.uiGetSpriteScreenCount(), 1u);
    CQuorSpriteScreen* base = m_Display.pcGetSpriteScreen(0);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen(), base);
    EXPECT_FALSE(base->hasBackground());

    // A sprite of the base screen, and a picture to take the snapshot of.
    CQuorSurface surface;
    ASSERT_TRUE(surface.bCreateEmptyImage(8, 8, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
    CQuorSprite sprite;
    ASSERT_TRUE(sprite.bCreate(&surface, 5, nullptr, static_cast<DRAW_TYPE>(0)));
    ASSERT_TRUE(sprite.bAddToManager());
    CQuorSurface* picture = m_Display.pcGetOffScreenSurface();
    ASSERT_NE(picture, nullptr);
    picture->DrawFill(CREGION(0, 0, 1280, 720), 0xFF203040u, static_cast<DRAW_TYPE>(0), 0);
    picture->DrawFill(CREGION(1000, 700, 280, 20), 0x80102030u, static_cast<DRAW_TYPE>(0), 0);

    ASSERT_TRUE(m_Display.bManagedGenerateSpriteScreen());
    ASSERT_EQ(m_Display.uiGetSpriteScreenCount(), 2u);
    CQuorSpriteScreen* front = m_Display.pcGetSpriteScreen(1);
    EXPECT_EQ(CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen(), front);
    ASSERT_TRUE(front->hasBackground());
    const CQuorSurface* snapshot = front->pcGetBackgroundSurface();
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(snapshot->nGetWidth(), 1280);
    EXPECT_EQ(snapshot->nGetHeight(), 720);
    for (const CNPOINT& at : {CNPOINT(0, 0), CNPOINT(999, 699), CNPOINT(1000, 700), CNPOINT(1279, 719)}) {
        EXPECT_EQ(snapshot->dwGetPixel(at.x, at.y), picture->dwGetPixel(at.x, at.y)) << at.x << "," << at.y;
    }
    EXPECT_NE(snapshot->dwGetPixel(0, 0), snapshot->dwGetPixel(1279, 719));
    // The snapshot is the new screen's first sprite: priority 0, over the whole screen.
    const CQuorSprite* background = front->pcGetBackgroundSprite();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(front->pcGetSpriteManager()->pcGetFirstSprite(), background);
    EXPECT_EQ(background->uiGetPriority(), 0u);
    EXPECT_TRUE(background->isVisible());
    EXPECT_EQ(background->rcGetArea(), CREGION(0, 0, 1280, 720));
    EXPECT_EQ(background->rcGetSrcRegion(), CREGION(0, 0, 1280, 720));
    // The base screen keeps its sprite meanwhile; a third screen is refused.
    EXPECT_EQ(sprite.pcGetManager(), base->pcGetSpriteManager());
    EXPECT_FALSE(m_Display.bManagedGenerateSpriteScreen());
    EXPECT_EQ(m_Display.uiGetSpriteScreenCount(), 2u);

    m_Display.ManagedDestructSpriteScreen();
    EXPECT_EQ(m_Display.uiGetSpriteScreenCount(), 1u);
    EXPECT_EQ(CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen(), base);
    EXPECT_EQ(sprite.pcGetManager(), base->pcGetSpriteManager());
    EXPECT_TRUE(sprite.isActiveSpriteManager());
    // Closing the last one leaves no active screen; closing with none open does nothing.
    m_Display.ManagedDestructSpriteScreen();
    m_Display.ManagedDestructSpriteScreen();
    EXPECT_EQ(m_Display.uiGetSpriteScreenCount(), 0u);
    EXPECT_EQ(CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen(), nullptr);
    EXPECT_FALSE(sprite.isInManager());
}

// A frame draws the active screen's passes into the picture (nothing without an active screen) and
// shows the picture through the quad of the screen scale.
TEST_F(DisplayScreensTest, AFrameDrawsTheActiveScreenAndShowsThePictureAtTheScale) {
    const struct {
        int32_t nScale;
        bool bScreenOpen;
        std::array<float, 4> quad;
    } cases[] = {
        {100, true, {0.0f, 0.0f, 1280.0f, 720.0f}},
        {50, true, {320.0f, 180.0f, 960.0f, 540.0f}},
        {100, false, {0.0f, 0.0f, 1280.0f, 720.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nScale);
        if (!c.bScreenOpen) {
            m_Display.ManagedDestructSpriteScreen();
        }
        m_Display.SetScreenScale(c.nScale);
        g_StandInJournal.Clear();
        const uint32_t presented = m_Display.uiGetPresentCount();
        m_Display.ManagedUpdateOffScreen();
        EXPECT_EQ(isJournalled("CCafeSurfaceUtil::CallBeforeDrawToOffScreen"), c.bScreenOpen);
        EXPECT_EQ(isJournalled("CCafeSurfaceUtil::DrawDummySurface"), c.bScreenOpen);
        EXPECT_EQ(m_Display.uiGetPresentCount(), presented + 1);
        const ovra::S_FLOAT_RECT& quad = m_Display.rcGetLastScreenQuad();
        EXPECT_EQ((std::array<float, 4>{quad.left, quad.top, quad.right, quad.bottom}), c.quad);
    }
}

// A frame nobody sees moves what a drawn frame moves (the screen effect's level over the display
// clock, its hiding at the end, the frame and present counts) and draws nothing: no pass begins and
// the picture is not transformed. While the rendering is held it is counted as held, as a drawn one.
TEST(QuorDisplayManagerTest, AnUndrawnFrameStepsTheEffectsAsADrawnOneAndDrawsNothing) {
    struct SFrameSeen {
        int32_t nLevel;
        bool bVisible;
        uint32_t uiUpdates;
        uint32_t uiPresents;
        uint32_t uiHeld;
        bool operator==(const SFrameSeen&) const = default;
    };
    // The same frames, drawn or not: a fade to black over 40 to 200 ms, then back to 0 over 100 ms,
    // one frame held.
    const auto frames = [](bool drawn, bool& transformed, bool& passBegun) {
        std::vector<SFrameSeen> seen;
        plat::SteppedClockStart(OSMillisecondsToTicks(5000));
        QuorDisplayManagerTestDisplay display;
        EXPECT_TRUE(display.bCreate("display", CNPOINT(1280, 720), nullptr));
        CQuorScreenEffect* effect = display.pcGetSpriteScreen(0)->pGetScreenEffect(0);
        EXPECT_TRUE(effect->bBeginEffect(10, CQuorScreenEffect::kLevelMax, EFFECT_TYPE_BLACK, 0, 40, 200));
        g_StandInJournal.Clear();
        for (uint32_t frame = 0; frame < 24; ++frame) {
            if (frame == 14) {
                effect->bEndEffect(0, 100, 0);
            }
            if (frame == 6) {
                display.RenderHold();
            }
            drawn ? display.ManagedUpdateOffScreen() : display.ManagedUpdateUndrawn();
            if (frame == 6) {
                display.RenderRelease();
            }
            seen.push_back({effect->nGetLevel(), effect->isVisible(), display.uiGetUpdateCount(),
                            display.uiGetPresentCount(), display.uiGetHeldFrameCount()});
            plat::SteppedClockAdvance(OSMillisecondsToTicks(17));
        }
        transformed = g_StandInJournal.nFind("CQuorSurface::ChangeBlack") >= 0;
        passBegun = g_StandInJournal.nFind("sprite_pass::bBeginScreenScene") >= 0;
        display.Destroy();
        plat::SteppedClockStop();
        g_StandInJournal.Clear();
        return seen;
    };
    bool drawnTransformed = false;
    bool drawnBegun = false;
    const std::vector<SFrameSeen> drawn = frames(true, drawnTransformed, drawnBegun);
    bool undrawnTransformed = true;
    bool undrawnBegun = true;
    const std::vector<SFrameSeen> undrawn = frames(false, undrawnTransformed, undrawnBegun);
    ASSERT_EQ(drawn.size(), undrawn.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_TRUE(drawn[i] == undrawn[i]) << "frame " << i << ": level " << drawn[i].nLevel << " against "
                                            << undrawn[i].nLevel << ", visible " << drawn[i].bVisible
                                            << " against " << undrawn[i].bVisible;
    }
    // The fade went up, held one frame, came back down and hid the effect.
    EXPECT_EQ(drawn[6].uiHeld, 1u);
    EXPECT_EQ(drawn[6].uiPresents, 6u);
    EXPECT_EQ(drawn[13].nLevel, CQuorScreenEffect::kLevelMax);
    EXPECT_EQ(drawn.back().nLevel, 0);
    EXPECT_FALSE(drawn.back().bVisible);
    EXPECT_TRUE(drawnBegun);
    EXPECT_TRUE(drawnTransformed);
    EXPECT_FALSE(undrawnBegun);
    EXPECT_FALSE(undrawnTransformed);
}

// The clear pass's draw (seen in the frame above) is the dummy's cleared pixel into pixel (0, 0) of the
// picture as a plain copy; the dummy lives as long as the display.
TEST_F(DisplayScreensTest, TheDummySurfaceIsTheFirstDrawIntoThePicture) {
    CQuorSurface* dummy = CCafeSurfaceUtil::pGetDummySurface();
    ASSERT_NE(dummy, nullptr);
    EXPECT_EQ(dummy->nGetWidth(), 1);
    EXPECT_EQ(dummy->nGetHeight(), 1);
    EXPECT_EQ(dummy->eGetFormat(), ovra::OVRA_PIXEL_FORMAT_R8G8B8A8);
    EXPECT_TRUE(dummy->isRenderTarget());
    EXPECT_EQ(dummy->dwGetPixel(0, 0), 0u);
    CQuorSurface* picture = m_Display.pcGetOffScreenSurface();
    const uint32_t drawsBefore = picture->uiGetDrawCount();
    CCafeSurfaceUtil::DrawDummySurface(picture);
    EXPECT_EQ(picture->uiGetDrawCount(), drawsBefore + 1);
    const CQuorSurface::SDrawParameter& draw = picture->GetLastDraw();
    EXPECT_EQ(draw.pSource, dummy);
    EXPECT_EQ(draw.rcSource, CREGION(0, 0, 1, 1));
    EXPECT_EQ(draw.rcDestination, CREGION(0, 0, 1, 1));
    EXPECT_EQ(draw.eDrawType, 0);
    EXPECT_EQ(draw.dwColour, 0x40404040u);
    EXPECT_EQ(draw.byAlpha, 0);
    m_Display.Destroy();
    EXPECT_EQ(CCafeSurfaceUtil::pGetDummySurface(), nullptr);
}

// Below 2 the frame is drawn and the counter goes back to 0; from 2 up it counts down undrawn.
TEST(QuorDisplayManagerTest, TheFrameSkipCounterGivesTheDrawingTurn) {
    const struct {
        uint32_t uiBefore;
        bool bDrawn;
        uint32_t uiAfter;
    } cases[] = {{0, true, 0}, {1, true, 0}, {2, false, 1}, {5, false, 4}, {0xFFFFFFFFu, false, 0xFFFFFFFEu}};
    for (const auto& c : cases) {
        QuorDisplayManagerTestDisplay display;
        EXPECT_EQ(display.dwGetFrameSkip(), 0u);
        display.SetFrameSkip(c.uiBefore);
        EXPECT_EQ(display.bTakeFrameDrawTurn(), c.bDrawn) << c.uiBefore;
        EXPECT_EQ(display.dwGetFrameSkip(), c.uiAfter) << c.uiBefore;
    }
}

// The display heap is carved from the given allocator and given back whole; an allocator without room
// for it leaves the screens and the picture to the system heap.
TEST(QuorDisplayManagerTest, TheDisplayHeapComesFromTheGivenAllocatorWhenItHasRoom) {
    for (const uint32_t poolSize : {CQuorDisplayManager::kDisplayHeapSize + (1u << 20), 1u << 20}) {
        SCOPED_TRACE(poolSize);
        std::vector<uint8_t> pool(poolSize);
        ovra::CMemoryAllocator parent;
        ASSERT_TRUE(parent.Init(pool.data(), poolSize, 4, 4, 16));
        const uint32_t usedBefore = parent.GetUsedSize();
        const bool roomy = poolSize > CQuorDisplayManager::kDisplayHeapSize;
        {
            QuorDisplayManagerTestDisplay display;
            ASSERT_TRUE(display.bCreate("display", CNPOINT(1280, 720), &parent));
            EXPECT_EQ(display.pGetDisplayAllocator() != nullptr, roomy);
            if (roomy) {
                EXPECT_GE(parent.GetUsedSize() - usedBefore, CQuorDisplayManager::kDisplayHeapSize);
                // The screens and the picture's object come from the display heap.
                EXPECT_GE(display.pGetDisplayAllocator()->GetUsedSize(), sizeof(CQuorSpriteScreen));
                EXPECT_EQ(display.pcGetOffScreenSurface()->pGetAllocator(), display.pGetDisplayAllocator());
            } else {
                EXPECT_EQ(parent.GetUsedSize(), usedBefore);
            }
            ASSERT_TRUE(display.bManagedGenerateSpriteScreen());
            EXPECT_TRUE(display.pcGetSpriteScreen(1)->hasBackground());
            display.ManagedDestructSpriteScreen();
            display.Destroy();
            EXPECT_EQ(display.uiGetSpriteScreenCount(), 0u);
        }
        EXPECT_EQ(parent.GetUsedSize(), usedBefore);
        parent.Term();
    }
}

// The display clock counts from bCreate on the stepped clock, so waits on screen effects advance with
// the frames instead of spinning.
TEST(QuorDisplayManagerTest, TheElapsedTimeCountsFromCreationOnTheSteppedClock) {
    plat::SteppedClockStart(OSMillisecondsToTicks(5000));
    QuorDisplayManagerTestDisplay display;
    ASSERT_TRUE(display.bCreate("display", CNPOINT(1280, 720), nullptr));
    EXPECT_EQ(display.dwGetElapseTime(), 0u);
    plat::SteppedClockAdvance(OSMillisecondsToTicks(250));
    EXPECT_EQ(display.dwGetElapseTime(), 250u);
    display.Destroy();
    plat::SteppedClockStop();
}

}  // namespace quor_display_manager_test
