// Screen effects on the stepped clock: the level's transition between delay and end one frame behind
// the clock, hold and hiding at the end, nesting of begins and ends, the invalid type, and the fade
// waits' test.
#include "ui/framework/quor_screen_effect.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "gamedata/stand_in_journal.h"
#include "platform/kernel/os_time.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/window_system.h"

namespace quor_screen_effect_test {

class ScreenEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::SteppedClockStart(OSMillisecondsToTicks(5000));
        NewScreen();
    }
    void TearDown() override {
        m_pScreen.reset();
        plat::SteppedClockStop();
        g_StandInJournal.Clear();
    }

    // A new active sprite screen (with new effects) in place of the last; the clock at the begin.
    void NewScreen() {
        m_pScreen.reset();
        m_pScreen = std::make_unique<CQuorSpriteScreen>();
        ASSERT_TRUE(m_pScreen->bCreate());
        m_pEffect = m_pScreen->pGetScreenEffect(0);
        m_uiNow = 0;
        g_StandInJournal.Clear();
    }

    // Moves the clock to ms after the begin and draws one frame; answers the level the frame applied
    // to the picture (-1 when none was applied).
    int32_t nFrameAt(uint32_t ms) {
        plat::SteppedClockAdvance(OSMillisecondsToTicks(static_cast<int64_t>(ms - m_uiNow)));
        m_uiNow = ms;
        g_StandInJournal.Clear();
        m_pScreen->pcGetSpriteManager()->ManagedDrawToOffScreen();
        for (const char* name : {"CQuorSurface::ChangeBlack", "CQuorSurface::ChangeWhite", "CQuorSurface::ChangeGray",
                                 "CQuorSurface::ChangeSepia"}) {
            const int32_t at = g_StandInJournal.nFind(name);
            if (at >= 0) {
                return g_StandInJournal.pGetCall(static_cast<uint32_t>(at))->anArg[0];
            }
        }
        return -1;
    }

    std::unique_ptr<CQuorSpriteScreen> m_pScreen;
    CQuorScreenEffect* m_pEffect = nullptr;
    uint32_t m_uiNow = 0;  // ms after the begin
};

// Frames at ms after a begin to 255 from 0: the level applied (-1: the effect is hidden and applies
// nothing) and whether the effect is visible afterwards.
TEST_F(ScreenEffectTest, TheLevelFollowsTheClockOneFrameBehindAndHoldKeepsTheTarget) {
    struct SFrame {
        uint32_t uiMs;
        int32_t nLevel;
        bool bVisible;
    };
    const struct {
        const char* pszLabel;
        int32_t nHold;
        uint32_t uiTime1;
        uint32_t uiTime2;
        SFrame aFrame[6];
    } cases[] = {
        {"hold",
         1,
         0,
         1000,
         {{0, 0, true}, {500, 0, true}, {750, 127, true}, {1000, 191, true}, {1001, 255, true}, {3000, 255, true}}},
        {"no hold: one frame at the target, then hidden",
         0,
         0,
         1000,
         {{0, 0, true}, {500, 0, true}, {750, 127, true}, {1000, 191, true}, {1001, 255, false}, {3000, -1, false}}},
        {"times in the wrong order",
         1,
         1000,
         0,
         {{0, 0, true}, {500, 0, true}, {750, 127, true}, {1000, 191, true}, {1001, 255, true}, {3000, 255, true}}},
        {"a delay: nothing moves before it",
         1,
         200,
         1200,
         {{0, 0, true}, {200, 0, true}, {700, 0, true}, {900, 127, true}, {1201, 255, true}, {1300, 255, true}}},
        {"delay equal to end: a jump once the clock passes it",
         1,
         500,
         500,
         {{0, 0, true}, {400, 0, true}, {500, 0, true}, {501, 255, true}, {600, 255, true}, {700, 255, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszLabel);
        NewScreen();
        ASSERT_TRUE(m_pEffect->bBeginEffect(40, 255, EFFECT_TYPE_BLACK, c.nHold, c.uiTime1, c.uiTime2));
        EXPECT_EQ(m_pEffect->uiGetPriority(), 40u);
        for (const SFrame& f : c.aFrame) {
            SCOPED_TRACE(f.uiMs);
            EXPECT_EQ(nFrameAt(f.uiMs), f.nLevel);
            EXPECT_EQ(m_pEffect->isVisible(), f.bVisible);
        }
    }
}

// The end fades from where the level is back to 0 and hides the effect; each type has its transform.
TEST_F(ScreenEffectTest, TheEndFadesBackToZeroAndHides) {
    const struct {
        EFFECT_TYPE eType;
        const char* pszTransform;
    } cases[] = {
        {EFFECT_TYPE_BLACK, "CQuorSurface::ChangeBlack"},
        {EFFECT_TYPE_WHITE, "CQuorSurface::ChangeWhite"},
        {EFFECT_TYPE_GRAY, "CQuorSurface::ChangeGray"},
        {EFFECT_TYPE_SEPIA, "CQuorSurface::ChangeSepia"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszTransform);
        NewScreen();
        ASSERT_TRUE(m_pEffect->bBeginEffect(40, 200, c.eType, 1, 0, 100));
        nFrameAt(0);
        EXPECT_EQ(g_StandInJournal.uiCountOf(c.pszTransform), 1u);
        EXPECT_EQ(nFrameAt(101), 200);
        EXPECT_FALSE(CQuorSpriteScreenManager::isActiveEffectAtLevel(0));

        ASSERT_TRUE(m_pEffect->bEndEffect(0, 400, 0));
        EXPECT_EQ(m_pEffect->nGetNestCount(), 0);
        m_uiNow = 0;  // the end's transition begins now
        EXPECT_EQ(nFrameAt(0), 200);
        EXPECT_EQ(nFrameAt(200), 200);
        EXPECT_EQ(nFrameAt(300), 100);  // 200 + (0 - 200) x 200 / 400
        EXPECT_EQ(nFrameAt(401), 0);
        EXPECT_FALSE(m_pEffect->isVisible());
        EXPECT_TRUE(CQuorSpriteScreenManager::isActiveEffectAtLevel(0));
    }
}

// Nesting: only the first begin and the last end start transitions; force ends every begin; an end
// without begin still fades to 0; an invalid type is refused.
TEST_F(ScreenEffectTest, BeginsNestAndOnlyTheLastEndFades) {
    // Steps: 'b' begin (priority 40 black to 255 the first time, 60 white to 10 later), 'e' end, 'f'
    // end with force, 'x' a begin of type 4; then the nesting, target, type and priority.
    const struct {
        const char* pszSteps;
        int32_t nNest;
        int32_t nTarget;
        EFFECT_TYPE eType;
        uint32_t uiPriority;
    } cases[] = {
        {"b", 1, 255, EFFECT_TYPE_BLACK, 40},
        {"bb", 2, 255, EFFECT_TYPE_BLACK, 40},  // the second begin only counts
        {"bbe", 1, 255, EFFECT_TYPE_BLACK, 40},
        {"bbee", 0, 0, EFFECT_TYPE_BLACK, 40},
        {"bbbf", 0, 0, EFFECT_TYPE_BLACK, 40},
        {"e", 0, 0, static_cast<EFFECT_TYPE>(4), 0},  // never begun: the created sprite's draw type
        {"bee", 0, 0, EFFECT_TYPE_BLACK, 40},
        {"x", 0, 0, static_cast<EFFECT_TYPE>(4), 0},
        {"bx", 1, 255, EFFECT_TYPE_BLACK, 40},
        {"beb", 1, 10, EFFECT_TYPE_WHITE, 60},  // after the end a begin starts afresh
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszSteps);
        NewScreen();
        bool first = true;
        for (const char* p = c.pszSteps; *p != '\0'; ++p) {
            switch (*p) {
            case 'b':
                EXPECT_TRUE(first ? m_pEffect->bBeginEffect(40, 255, EFFECT_TYPE_BLACK, 1, 0, 100)
                                  : m_pEffect->bBeginEffect(60, 10, EFFECT_TYPE_WHITE, 0, 0, 100));
                first = false;
                break;
            case 'x':
                EXPECT_FALSE(m_pEffect->bBeginEffect(70, 99, static_cast<EFFECT_TYPE>(4), 0, 0, 100));
                break;
            default:
                EXPECT_TRUE(m_pEffect->bEndEffect(0, 100, *p == 'f' ? 1 : 0));
                break;
            }
        }
        EXPECT_EQ(m_pEffect->nGetNestCount(), c.nNest);
        EXPECT_EQ(m_pEffect->nGetTargetLevel(), c.nTarget);
        EXPECT_EQ(m_pEffect->eGetType(), c.eType);
        EXPECT_EQ(m_pEffect->uiGetPriority(), c.uiPriority);
    }
}

// A type found invalid at draw time hides the effect without a transform.
TEST_F(ScreenEffectTest, AnInvalidTypeAtDrawTimeHidesTheEffect) {
    ASSERT_TRUE(m_pEffect->bBeginEffect(40, 255, EFFECT_TYPE_GRAY, 1, 0, 100));
    m_pEffect->rGetDrawParameter().eDrawType = static_cast<DRAW_TYPE>(9);
    EXPECT_EQ(nFrameAt(10), -1);
    EXPECT_FALSE(m_pEffect->isVisible());
}

// With the display up, the effects sit on its picture and transform it: a grey at 255 turns every
// pixel into its grey value.
TEST_F(ScreenEffectTest, EffectsTransformTheDisplaysPicture) {
    ASSERT_TRUE(g_WindowSystem.bCreate("effects", CNPOINT(1280, 720), nullptr));
    CQuorSurface* picture = g_WindowSystem.pcGetOffScreenSurface();
    ASSERT_NE(picture, nullptr);
    picture->DrawFill(CREGION(0, 0, picture->nGetWidth(), picture->nGetHeight()), 0xFF804020u,
                      static_cast<DRAW_TYPE>(0), 1);
    NewScreen();
    EXPECT_EQ(m_pEffect->pGetSurface(), picture);
    ASSERT_TRUE(m_pEffect->bBeginEffect(40, 255, EFFECT_TYPE_GRAY, 1, 0, 0));
    EXPECT_EQ(nFrameAt(0), 255);  // delay equal to end: the target at the first frame
    const uint32_t pixel = picture->dwGetPixel(640, 360);
    uint8_t rgba[4];
    std::memcpy(rgba, &pixel, sizeof(rgba));
    // Grey value (19595 x 0x80 + 38469 x 0x40 + 7471 x 0x20) >> 16 = 79; alpha kept.
    EXPECT_EQ(rgba[0], 79);
    EXPECT_EQ(rgba[1], 79);
    EXPECT_EQ(rgba[2], 79);
    EXPECT_EQ(rgba[3], 0xFF);
    m_pScreen.reset();
    g_WindowSystem.Destroy();
}

// Fade waits ask the level of the active screen's first effect; without a screen nothing is waited for.
TEST_F(ScreenEffectTest, FadeWaitsAskTheActiveScreensFirstEffect) {
    EXPECT_FALSE(CQuorSpriteScreenManager::isActiveEffectAtLevel(255));
    EXPECT_TRUE(CQuorSpriteScreenManager::isActiveEffectAtLevel(0));
    ASSERT_TRUE(m_pEffect->bBeginEffect(40, 255, EFFECT_TYPE_BLACK, 1, 0, 100));
    nFrameAt(0);
    EXPECT_FALSE(CQuorSpriteScreenManager::isActiveEffectAtLevel(255));
    nFrameAt(101);
    EXPECT_TRUE(CQuorSpriteScreenManager::isActiveEffectAtLevel(255));

    // On a screen whose effects were never created (no frame draws them) a transition arrives at once.
    CQuorSpriteScreen bare;
    CQuorSpriteScreenManager::AddSpriteScreen(&bare);
    CQuorScreenEffect* undrawn = bare.pGetScreenEffect();
    EXPECT_TRUE(CQuorSpriteScreenManager::isActiveEffectAtLevel(0));
    ASSERT_TRUE(undrawn->bBeginEffect(40, 255, EFFECT_TYPE_BLACK, 1, 0, 100));
    EXPECT_TRUE(CQuorSpriteScreenManager::isActiveEffectAtLevel(255));
    ASSERT_TRUE(undrawn->bEndEffect(0, 100, 0));
    EXPECT_TRUE(CQuorSpriteScreenManager::isActiveEffectAtLevel(0));
    CQuorSpriteScreenManager::RemoveSpriteScreen(&bare);
    m_pScreen->Destroy();
    EXPECT_EQ(CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen(), nullptr);
    EXPECT_TRUE(CQuorSpriteScreenManager::isActiveEffectAtLevel(255));
}

// A frame nobody sees steps the visible effects registered with the manager, as a drawn frame moves
// them, and visits nothing else: among plain sprites, with effects at several priorities, one moved
// to another manager (stepped by that one only), one hidden, one taken out and put back, and one
// destroyed while registered.
TEST_F(ScreenEffectTest, AnUnseenFrameStepsTheRegisteredEffectsAsADrawnFrame) {
    struct SFrameSeen {
        int32_t anLevel[4];
        bool abVisible[4];
        bool operator==(const SFrameSeen&) const = default;
    };
    const auto frames = [this](bool drawn) {
        NewScreen();
        CQuorSpriteManager* manager = m_pScreen->pcGetSpriteManager();
        CQuorSpriteManager other;
        std::vector<std::unique_ptr<CQuorSprite>> plain;
        for (uint32_t i = 0; i < 40; ++i) {
            plain.push_back(std::make_unique<CQuorSprite>());
            plain.back()->bCreateAsLine((i * 7u) % 50u, nullptr, static_cast<DRAW_TYPE>(0));
            plain.back()->SetVisible(1);
            EXPECT_TRUE(plain.back()->bAddToManager(manager));
        }
        auto doomed = std::make_unique<CQuorScreenEffect>();
        EXPECT_TRUE(doomed->bCreate());
        EXPECT_TRUE(doomed->bBeginEffect(5, CQuorScreenEffect::kLevelMax, EFFECT_TYPE_GRAY, 1, 0, 300));
        CQuorScreenEffect* effects[4] = {};
        const uint32_t priorities[4] = {45, 3, 20, 30};
        for (uint32_t i = 0; i < 4; ++i) {
            effects[i] = m_pScreen->pGetScreenEffect(i);
            EXPECT_TRUE(effects[i]->bBeginEffect(priorities[i], 200, static_cast<EFFECT_TYPE>(i), 1, 10 * i,
                                                 100 + 40 * i));
        }
        effects[1]->bRemoveFromManager();
        EXPECT_TRUE(effects[1]->bAddToManager(&other));
        std::vector<SFrameSeen> seen;
        for (uint32_t frame = 0; frame < 16; ++frame) {
            if (frame == 3) {
                doomed.reset();
            }
            if (frame == 4) {
                effects[2]->SetVisible(0);
            }
            if (frame == 6) {
                effects[3]->bRemoveFromManager();
            }
            if (frame == 9) {
                EXPECT_TRUE(effects[3]->bAddToManager(manager));
                effects[2]->SetVisible(1);
            }
            plat::SteppedClockAdvance(OSMillisecondsToTicks(17));
            drawn ? manager->ManagedDrawToOffScreen() : manager->ManagedStepUndrawn();
            if (frame % 2 == 1) {
                drawn ? other.ManagedDrawToOffScreen() : other.ManagedStepUndrawn();
            }
            SFrameSeen now = {};
            for (uint32_t i = 0; i < 4; ++i) {
                now.anLevel[i] = effects[i]->nGetLevel();
                now.abVisible[i] = effects[i]->isVisible();
            }
            seen.push_back(now);
        }
        effects[1]->bRemoveFromManager();
        EXPECT_EQ(manager->nCheckTree(), 43);
        return seen;
    };
    const std::vector<SFrameSeen> drawn = frames(true);
    const std::vector<SFrameSeen> unseen = frames(false);
    EXPECT_EQ(unseen, drawn);
    // The transitions did move, were held while hidden or out of the manager, and the moved effect
    // moved at the other manager's pace.
    ASSERT_EQ(drawn.size(), 16u);
    EXPECT_EQ(drawn[15].anLevel[0], 200);
    EXPECT_EQ(drawn[5].anLevel[2], drawn[8].anLevel[2]);
    EXPECT_EQ(drawn[6].anLevel[3], drawn[8].anLevel[3]);
    EXPECT_EQ(drawn[3].anLevel[1], drawn[4].anLevel[1]);
    EXPECT_NE(drawn[2].anLevel[1], drawn[6].anLevel[1]);
}

}  // namespace quor_screen_effect_test
