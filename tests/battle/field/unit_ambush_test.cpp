// An ambush found: a unit meeting a hidden enemy keeps its calm (wise, on the draw) or is agitated for a
// time that the ambusher's greater intelligence lengthens; a march into a hidden enemy ends the ambush
// with its sound, burst and cry, the agitation and the siege tutorial's ambush step; a strike from an
// ambush bursts the same way, its sound only for the player's side and no sight in a map war.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/field/btl_map_manager.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/stand_in_journal.h"

#include "battle/field/unit_shown_fixture.h"

namespace unit_ambush_test {

using U = CUnitFormation;

class UnitAmbushTest : public battle_test::CUnitShownTest {
protected:
    void SetUp() override
    {
        CUnitShownTest::SetUp();
        SetParam(225, 2'000);
        SetParam(630, 0);
    }
};

// Null or not hidden: nothing. Agitated: max(1,000, P225 + max(d x 500, d x 100)) with d the ambusher's
// intelligence over the unit's. A wise unit keeps its calm when the draw falls below P630: its sign and
// sound, the latent-ability tutorial, no agitation.
TEST_F(UnitAmbushTest, AUnitMeetingAnAmbushIsAgitatedUnlessItKeepsItsCalm)
{
    U& unit = Make(0, 1'000, ptNode(20, 50));
    U& ambusher = Make(16, 1'000, ptNode(30, 50));
    EXPECT_FALSE(unit.bOnAmbushAgitated(nullptr));
    EXPECT_FALSE(unit.bOnAmbushAgitated(&ambusher)) << "not hidden";
    EXPECT_EQ(unit.dwGetState() & U::kUnitAgitated, 0u);
    struct SCase {
        int32_t nAmbusher;
        int32_t nTimer;
    };
    for (const SCase& c : {SCase{70, 7'000}, SCase{60, 2'000}, SCase{57, 1'700}, SCase{30, 1'000}}) {
        SCOPED_TRACE(c.nAmbusher);
        unit.SetState(unit.dwGetState() & ~U::kUnitAgitated);
        unit.SetChiryoku(60);
        ambusher.SetChiryoku(c.nAmbusher);
        ambusher.SetState(ambusher.dwGetState() | U::kUnitInAmbush);
        EXPECT_TRUE(unit.bOnAmbushAgitated(&ambusher));
        EXPECT_NE(unit.dwGetState() & U::kUnitAgitated, 0u);
        EXPECT_EQ(unit.nGetAgitationTimer(), c.nTimer);
    }
    // Wise, and the draw (0..99) always below 100.
    Scene().SetTutorial(1, 1, 0);
    Scene().SetTutorialType(2);
    unit.SetState(unit.dwGetState() & ~U::kUnitAgitated);
    unit.SetAgitationTimer(0);
    unit.SetLatent(U::kLatentWise);
    SetParam(630, 100);
    g_StandInJournal.Clear();
    Effects();
    EXPECT_FALSE(unit.bOnAmbushAgitated(&ambusher));
    EXPECT_EQ(unit.dwGetState() & U::kUnitAgitated, 0u);
    EXPECT_EQ(unit.nGetAgitationTimer(), 0);
    EXPECT_EQ(Effects(), std::vector<int32_t>{57});
    EXPECT_EQ(Sounds(), std::vector<int32_t>{184});
    EXPECT_EQ(m_Steps, (std::vector<int32_t>{71, 72, 73, 74, 75}));
    EXPECT_NE(ambusher.dwGetState() & U::kUnitInAmbush, 0u) << "meeting it does not end the ambush";
}

// A unit marching into an enemy hidden on its way finds it: the ambush's sound and sight (the burst at
// the finder, the cry of the ambusher's officer), the finder agitated, the siege tutorial's ambush step
// once, and the ambusher out of hiding.
TEST_F(UnitAmbushTest, AMarchIntoAHiddenEnemyEndsTheAmbush)
{
    Scene().SetTutorial(1, 1, 0);
    Scene().SetTutorialType(1);
    Scene().SetSideMasks(1, 1);
    U& unit = Make(0, 1'000, ptNode(20, 50));
    U& ambusher = Make(16, 1'000, ptNode(30, 50), CNPOINT(-32'768, 0));
    ambusher.SetState(ambusher.dwGetState() | U::kUnitInAmbush);
    Move(1u << 0, ptNode(40, 50));
    m_Effects.Started();
    std::vector<std::string> started;
    int32_t ticks = 0;
    for (; ticks < 200 && (ambusher.dwGetState() & U::kUnitInAmbush) != 0; ++ticks) {
        Tick();
        for (const std::string& effect : m_Effects.Started()) {
            started.push_back(effect);
        }
    }
    ASSERT_LT(ticks, 200) << "the ambush was never found";
    EXPECT_NE(unit.dwGetState() & U::kUnitAgitated, 0u);
    EXPECT_EQ(Cries(), std::vector<int32_t>{116});
    // Both sides wear the player's colour here: the burst in the ambusher's colour is at the ambusher.
    ASSERT_EQ(started.size(), 2u);
    const auto centre = [](const std::string& effect) {
        const size_t at = effect.find('@');
        const size_t comma = effect.find(',', at);
        return CNPOINT(std::stoi(effect.substr(at + 1, comma - at - 1)), std::stoi(effect.substr(comma + 1)));
    };
    EXPECT_EQ(std::stoi(started[0]), 6);
    EXPECT_LE(CUnitManager::nPointNorm(centre(started[0]) - ptScreen(unit.ptGetCommanderPos())), (kOpenStep >> 10) + 1)
        << "at the finder, who stepped on in that tick";
    EXPECT_EQ(std::stoi(started[1]), 54);
    EXPECT_EQ(centre(started[1]), ptScreen(ambusher.ptGetCommanderPos()));
    const std::vector<int32_t> sounds = Sounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), 155), sounds.end());
    EXPECT_EQ(m_Steps, std::vector<int32_t>{61});
}

// A strike from an ambush: the burst at the target and the cry with display, the ambush's sound when the
// striker's side is the player's, the target agitated with the tutorial's ambush step, and the ambush
// over after the strike; a target in ambush is not struck at all.
TEST_F(UnitAmbushTest, AStrikeFromAnAmbushBurstsOnce)
{
    struct SCase {
        const char* pszName;
        uint8_t byPlayer;
        int32_t nMapWar;
        bool bSight;
        bool bSound;
    };
    const SCase cases[] = {
        {"the player's ambush", 1, 0, true, true},
        {"the enemy's ambush", 2, 0, true, false},
        {"in a map war", 1, 1, false, false},
    };
    SetParam(179, 20'000);
    SetParam(229, 1'000);
    U& unit = Make(0, 10'000, ptNode(40, 40));
    U& target = Make(16, 10'000, ptNode(41, 40), CNPOINT(-32'768, 0));
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Scene().SetTutorial(1, 1, 0);
        Scene().SetTutorialType(1);
        Scene().SetSideMasks(c.byPlayer, 3);
        Scene().SetMapWar(c.nMapWar);
        m_Steps.clear();
        target.SetState(target.dwGetState() & ~U::kUnitAgitated);
        unit.SetState(unit.dwGetState() | U::kUnitInAmbush);
        unit.rGetStateStack().Reset();
        unit.rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, &target, &target, 0);
        unit.SetAttackTiming(0, 1'000, 5'000, 2'147'483'647);
        unit.SetEngageClock(0);
        g_StandInJournal.Clear();
        Effects();
        unit.UpdateBattle();
        EXPECT_EQ(unit.dwGetState() & U::kUnitInAmbush, 0u);
        EXPECT_NE(target.dwGetState() & U::kUnitAgitated, 0u);
        EXPECT_EQ(Effects(), c.bSight ? (std::vector<int32_t>{6, 54}) : std::vector<int32_t>{});
        EXPECT_EQ(Cries(), c.bSight ? std::vector<int32_t>{100} : std::vector<int32_t>{});
        EXPECT_EQ(Sounds(), c.bSound ? std::vector<int32_t>{155} : std::vector<int32_t>{});
        EXPECT_EQ(m_Steps, &c == &cases[0] ? std::vector<int32_t>{61} : std::vector<int32_t>{}) << "the step runs once";
        g_StandInJournal.Clear();
        unit.UpdateBattle();
        EXPECT_EQ(Cries(), std::vector<int32_t>{}) << "once";
    }
    // A hidden target is not struck.
    Scene().SetMapWar(0);
    target.SetState(target.dwGetState() | U::kUnitInAmbush);
    const int32_t troops = target.nGetHeiryoku();
    unit.SetEngageClock(1'000);
    unit.UpdateBattle();
    EXPECT_EQ(target.nGetHeiryoku(), troops);
}

}  // namespace unit_ambush_test
