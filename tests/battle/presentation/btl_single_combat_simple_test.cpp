// The short duel on the stepped clock (each pumped frame 16 ms): five rounds last about 7.5 seconds
// with a sound per round (the last blow's by its amount), a drawn duel plays the round sound at its
// end, a click released in the panel's unfolding skips the rest, a missing unit shows nothing, and
// every path gives back all it took (memory and UI-part groups).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/field/unit_formation.h"
#include "battle/presentation/btl_single_combat.h"
#include "battle/presentation/duel_cards_support.h"
#include "gamedata/stand_in_journal.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_sprite_manager.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/window_system.h"

#include "battle/battle_fixture.h"
#include "battle/parts_support.h"

namespace btl_single_combat_simple_test {

constexpr int32_t kFrameMs = 16;

class ShortDuelTest : public battle_test::CBattleTest {
protected:
    void SetUp() override
    {
        CBattleTest::SetUp();
        // The presentation's groups and those the parts manager's table puts its parts in, held
        // already.
        ASSERT_TRUE(m_Parts.bInit());
        for (const int32_t g : {308, 309, 310, 311, 312, 127, 69}) {
            ASSERT_TRUE(battle_test::CPartsSupport::bHold(g)) << g;
        }
        CBtlSceneManager::SInitParam param = Record(1000, 1000, {0, 10});
        CreateScene(param, 0, -1);
        m_apPair[0] = m_Units.pcGetUnit(0);
        m_apPair[1] = m_Units.pcGetUnit(16);
        plat::SteppedClockStart(0);
        SetRenderSceneHook(&Frame, this);
        CQuorSpriteScreenManager::AddSpriteScreen(&m_Screen);
    }
    void TearDown() override
    {
        CQuorSpriteScreenManager::RemoveSpriteScreen(&m_Screen);
        g_WindowSystem.SetMouseDown(false);
        plat::SteppedClockStop();
        SetRenderSceneHook([](void* context) { static_cast<battle_test::STestClock*>(context)->AdvanceFrame(); }, &m_Clock);
        CBattleTest::TearDown();
        m_Parts.Term();
    }
    static void Frame(void* context)
    {
        auto* self = static_cast<ShortDuelTest*>(context);
        plat::SteppedClockAdvance(OSMillisecondsToTicks(kFrameMs));
        if (++self->m_nFrames == self->m_nReleaseAt) {
            g_WindowSystem.SetMouseDown(false);
        }
        // The indicator's place while it shows, and the value bar's length.
        if (const CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen()) {
            const CQuorSpriteManager* sprites = screen->pcGetSpriteManager();
            for (const CQuorSprite* s = sprites->pcGetFirstSprite(); s != nullptr; s = sprites->pcGetNextSprite(s)) {
                if (s->uiGetPriority() == 0x30006 && s->isVisible()) {
                    self->m_Indicator.push_back(s->rcGetArea().x);
                }
                if (s->uiGetPriority() == 0x30004 && s->isVisible()) {
                    self->m_nBarWidth = s->rcGetArea().width;
                }
            }
        }
    }
    // Plays the presentation; the milliseconds it took. What it takes must all come back.
    uint32_t Play(const CSingleCombatResult& result, std::vector<int32_t> amounts, std::vector<int32_t> winners,
                  CUnitFormation* const* units = nullptr)
    {
        g_StandInJournal.Clear();
        const uint32_t used = m_Second.pGet()->GetUsedSize();
        int32_t refs[4] = {};
        for (int32_t g = 0; g < 4; ++g) {
            refs[g] = pGetPartsMgr()->nGetRefCount(static_cast<EG1T>(kGroups[g]));
        }
        const uint32_t start = uiOSGetTimeMs32();
        CBtlSingleCombatUI screen;
        screen.ShowDirectionSimpleSingleCombat(units != nullptr ? units : m_apPair, result, 0, 1, m_Second.pGet(),
                                               static_cast<int32_t>(amounts.size()), amounts.data(), winners.data());
        EXPECT_EQ(m_Second.pGet()->GetUsedSize(), used);
        for (int32_t g = 0; g < 4; ++g) {
            EXPECT_EQ(pGetPartsMgr()->nGetRefCount(static_cast<EG1T>(kGroups[g])), refs[g]);
        }
        return uiOSGetTimeMs32() - start;
    }
    // The sound effects played, in order.
    static std::vector<int32_t> Sounds() { return duel_cards::PlayedSounds(); }

    static constexpr int32_t kGroups[4] = {311, 127, 69, 312};
    battle_test::CPartsSupport m_Parts;
    CUnitFormation* m_apPair[2] = {};
    int32_t m_nFrames = 0;
    int32_t m_nReleaseAt = -1;
    CQuorSpriteScreen m_Screen;
    std::vector<int32_t> m_Indicator;
    int32_t m_nBarWidth = -1;
};

TEST_F(ShortDuelTest, FiveRoundsLastAboutSevenAndAHalfSeconds) {
    // Side B (slot 16) loses by 60; the last round of 40 plays the small blow.
    const uint32_t ms = Play(CSingleCombatResult{{0, 16, 60, 0}}, {30, 20, 40, 10, 40}, {0, 1, 0, 2, 0});
    EXPECT_GE(ms, 7500u);
    EXPECT_LE(ms, 7500u + 2u * 16u * kFrameMs);  // each of the 16 stages ends within two frames past its time
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{143, 143, 143, 143, 113}));
}

TEST_F(ShortDuelTest, TheLastBlowsSoundAndADrawnDuel) {
    Play(CSingleCombatResult{{16, 0, 150, 0}}, {150}, {1});
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{114}));
    // A drawn duel: the round sound, and no round at all is the opening and the hold alone.
    Play(CSingleCombatResult{{-1, -1, 0, 0}}, {20, 20}, {0, 1});
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{143, 143}));
    const uint32_t ms = Play(CSingleCombatResult{{-1, -1, 0, 0}}, {}, {});
    EXPECT_GE(ms, 3200u + 1300u);
    EXPECT_LE(ms, 3200u + 1300u + 2u * 11u * kFrameMs);
}

// The decide input held through the opening image and released while the panel unfolds: the rest is
// skipped after one more frame; no round plays.
TEST_F(ShortDuelTest, AClickSkipsTheRest) {
    g_WindowSystem.SetMouseDown(true);
    m_nReleaseAt = 1400 / kFrameMs;
    const uint32_t ms = Play(CSingleCombatResult{{0, 16, 60, 0}}, {60}, {0});
    EXPECT_LT(ms, 1240u + 400u);
    EXPECT_TRUE(Sounds().empty());
}

// A round worth more than the room left moves the gauge only to its end: side B's 150 from the middle
// stops at 0 and the indicator travels the clamped 100 points (350 pixels); side A's 50 then starts
// from 0 and ends at 50 (175 pixels of the 700-pixel bar).
TEST_F(ShortDuelTest, ARoundIsClampedToTheGaugesEnd) {
    Play(CSingleCombatResult{{16, 0, 50, 0}}, {150, 50}, {1, 0});
    ASSERT_FALSE(m_Indicator.empty());
    const int32_t centre = m_Indicator.front();
    EXPECT_EQ(*std::min_element(m_Indicator.begin(), m_Indicator.end()), centre - 350);
    EXPECT_EQ(m_Indicator.back(), centre - 350 + 175);
    EXPECT_EQ(m_nBarWidth, 175);
}

TEST_F(ShortDuelTest, AMissingUnitShowsNothing) {
    CUnitFormation* units[2] = {m_apPair[0], nullptr};
    EXPECT_EQ(Play(CSingleCombatResult{{0, 16, 60, 0}}, {60}, {0}, units), 0u);
}

}  // namespace btl_single_combat_simple_test
