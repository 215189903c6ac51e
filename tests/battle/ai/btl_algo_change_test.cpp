// The battle AI's change of strategy on constructed battles: when it runs, the attacker's rules
// around the waiting attack (the trap and an enemy outside among them), the defender's rules of each
// defence (the sortie, the online fort, the threat's counter and the last stands), the hold timer of
// the strategy made current, the initial siege, the foreign-tribe time rule and a game level outside
// 0..2.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/ai/algo_fixture.h"
#include "battle/ai/btl_algo_common.h"
#include "battle/ai/btl_algo_units.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_path_node.h"
#include "battle/field/unit_src.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/tactics.h"

namespace algo_test {
namespace {

using Algo = CUnitFormation::SAlgoBlock;

class CAlgoChangeTest : public CAlgoTest {
protected:
    void SetUp() override
    {
        CAlgoTest::SetUp();
        Scene().SetRemainingTime(600'000);
    }
    // The manager over an analysis of stage 14 (a map with gates; 39 has none) with the map flags; with
    // routes two points joined by side 0's route 0 (and so side 1's).
    void MakeMap(uint32_t mapFlags = 0, bool routes = false, uint32_t stage = 14)
    {
        ASSERT_TRUE(m_Manager.bCreate(0, &m_pWorld->Heap()));
        CBtlAlgoMapInfo* map = m_Manager.pcGetMapInfo();
        map->Destroy();
        SAlgoPoint points[CBtlAlgoMapInfo::kPointNum];
        if (routes) {
            for (int32_t n = 0; n < 2; ++n) {
                points[n].nX = 100 + 20 * n;
                points[n].nY = 100;
                points[n].abyWeight[0] = 1;
                points[n].abyRoute[0] = static_cast<uint8_t>(n + 1);
            }
        }
        ASSERT_TRUE(map->bCreateFromPoints(stage, &m_pWorld->Heap(), mapFlags, points));
        map->SetCurrentLine(0, 1);
        map->SetCurrentLine(1, 1);
    }
    CBtlAlgoMapInfo& Map() { return *m_Manager.pcGetMapInfo(); }
    // A unit of slot whose two-argument power is troops x leadership / 56,250 (leadership 100).
    CUnitFormation& Troop(int32_t slot, int32_t troops, int32_t x = 10)
    {
        CUnitFormation& unit = Unit(slot, x, 10, 100);
        unit.SetHeiryoku(troops);
        return unit;
    }
    // The manager and the units of a case gone, for the next.
    void NextCase()
    {
        m_Manager.Destroy();
        Units().Destroy();
        ASSERT_TRUE(Units().bCreate(&m_pWorld->Heap()));
    }
    uint32_t Change(int32_t side, uint32_t from)
    {
        m_Manager.SetAlgoIndex(side, from);
        m_Manager.ChangeAlgo(side);
        return m_Manager.uiGetAlgoIndex(side);
    }
};

TEST_F(CAlgoChangeTest, NothingChangesBeforeTick450ThenEveryFiftiethTickWithALogLine)
{
    MakeMap();
    // On a versus stage every change gives the converged attack.
    Scene().SetStageID(45);
    struct SLog {
        std::vector<int32_t> ticks;
    } log;
    m_Manager.SetStepObserver(nullptr, &log);
    m_Manager.SetChangeObserver([](void* context, int32_t tick, int32_t /*side*/, uint32_t before, uint32_t after) {
        static_cast<SLog*>(context)->ticks.push_back(tick * 100 + static_cast<int32_t>(before) * 10 + static_cast<int32_t>(after % 10));
    });
    m_Manager.SetAlgoIndex(0, 9);
    m_Manager.SetAlgoIndex(1, 13);
    for (const int32_t tick : {10, 400, 410, 440}) {
        Scene().SetTick(tick);
        m_Manager.ManagedUpdate();
    }
    EXPECT_EQ(m_Manager.uiGetAlgoIndex(0), 9u);
    EXPECT_TRUE(log.ticks.empty());
    Scene().SetTick(450);
    m_Manager.ManagedUpdate();
    EXPECT_EQ(m_Manager.uiGetAlgoIndex(0), 11u);
    EXPECT_EQ(m_Manager.uiGetAlgoIndex(1), 11u);
    // Side 0 from 9, side 1 from 13 (no strategy) to 11.
    EXPECT_EQ(log.ticks, (std::vector<int32_t>{45000 + 91, 45000 + 131}));
    m_Manager.SetChangeObserver(nullptr);
}

TEST_F(CAlgoChangeTest, TheAttackerWaitsAndLeavesTheWaitByItsPointsItsUnitsTheTimeAndTheBarrier)
{
    struct SCase {
        const char* name;
        uint32_t from;
        int32_t points;
        bool late;
        bool barrier;
        bool regrouping;
        uint32_t expected;  // 99: left the wait (10 or 11)
    };
    // Army 0's costliest tactic costs 20: 40 points are enough.
    const SCase cases[] = {
        {"wait, 10 points", 12, 10, false, false, false, 12},
        {"wait, 40 points, idle", 12, 40, false, false, false, 99},
        {"wait, regrouping", 12, 40, false, false, true, 12},
        {"wait, late", 12, 10, true, false, false, 99},
        {"wait, barrier standing", 12, 10, false, true, false, 99},
        {"breakthrough, barrier standing", 9, 10, false, true, true, 9},
        {"breakthrough, regrouping", 9, 40, false, false, true, 12},
        {"breakthrough, idle with few points", 9, 10, false, false, false, 12},
        {"breakthrough, idle with points", 9, 40, false, false, false, 9},
        {"all-round, idle with few points", 10, 10, false, false, false, 12},
        {"all-round, late", 10, 10, true, false, false, 10},
        {"converged, enough points", 11, 40, false, false, false, 11},
        {"converged, enough points but regrouping", 11, 40, false, false, true, 12},
        {"a defence index", 3, 0, false, false, true, 3},
    };
    TacticRecord(7).Set<STacticsSaveData::kCost>(20);
    for (const SCase& c : cases) {
        MakeMap();
        CUnitFormation* units[3] = {&Troop(0, 3000), &Troop(1, 3000, 12), &Troop(2, 3000, 14)};
        m_aSource[1].eTactics = static_cast<ETactics>(7);
        for (int32_t k = 0; k < 2; ++k) {
            units[k]->SetState(c.regrouping ? CUnitFormation::kUnitRouted : 0);
        }
        Scene().SetSaihaiPoint(0, c.points);
        Scene().SetRemainingTime(c.late ? 200'000 : 600'000);
        Map().SetBarrier(c.barrier, false);
        m_Manager.SetRegroup(false);
        const uint32_t after = Change(0, c.from);
        if (c.expected == 99) {
            EXPECT_TRUE(after == 10 || after == 11) << c.name << " " << after;
            EXPECT_TRUE(m_Manager.isWaitLeft()) << c.name;
            EXPECT_TRUE(m_Manager.isRegroup()) << c.name;
        } else {
            EXPECT_EQ(after, c.expected) << c.name;
            EXPECT_FALSE(m_Manager.isWaitLeft()) << c.name;
        }
        NextCase();
    }
}

TEST_F(CAlgoChangeTest, ATrapSendsTheAttackerToTheWaitAndAnEnemyOutsideItsCastleBringsItOut)
{
    struct SCase {
        const char* name;
        uint32_t from;
        int32_t hidden;  // the defender's spotted units standing on restricted squares
        bool outside;    // a defender's unit has a target, on a map without gates
        int32_t points;
        uint32_t expected;  // 99: left the wait (10 or 11)
    };
    // The defender's plan 13 in effect; army 0's costliest tactic costs 20 (40 points are enough).
    const SCase cases[] = {
        {"breakthrough, trap", 9, 2, false, 40, 12},
        {"breakthrough, one unit alone is no trap", 9, 1, false, 40, 9},
        {"all-round, trap", 10, 2, false, 10, 12},
        {"all-round, an enemy outside holds it", 10, 0, true, 10, 10},
        {"wait, trap: stays, with points and idle", 12, 2, false, 40, 12},
        {"wait, an enemy outside: leaves, without points", 12, 0, true, 10, 99},
    };
    TacticRecord(7).Set<STacticsSaveData::kCost>(20);
    for (const SCase& c : cases) {
        MakeMap(0, false, c.outside ? 39 : 14);
        Troop(0, 3000);
        Troop(1, 3000, 12);
        m_aSource[1].eTactics = static_cast<ETactics>(7);
        Scene().SetHisakuEffected(1, static_cast<EHisaku>(13));
        std::vector<SBtlPathNode*> marked;
        for (int32_t k = 0; k < 2; ++k) {
            CUnitFormation& enemy = Troop(16 + k, 3000, 40 + 4 * k);
            if (k < c.hidden) {
                enemy.SetState(enemy.dwGetState() | CUnitFormation::kUnitSpotted);
                marked.push_back(const_cast<SBtlPathNode*>(btl_algo::psNodeAt(enemy.ptGetCommanderPos())));
                marked.back()->uiFlags |= SBtlPathNode::kFlagRestricted;
            }
            if (c.outside && k == 0) {
                enemy.rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, nullptr, Units().pcGetUnit(0), 0);
            }
        }
        Scene().SetSaihaiPoint(0, c.points);
        m_Manager.SetRegroup(true);
        const uint32_t after = Change(0, c.from);
        if (c.expected == 99) {
            EXPECT_TRUE(after == 10 || after == 11) << c.name << " " << after;
            EXPECT_TRUE(m_Manager.isWaitLeft()) << c.name;
        } else {
            EXPECT_EQ(after, c.expected) << c.name;
        }
        if (c.from == 12 && c.hidden == 2) {
            EXPECT_FALSE(m_Manager.isRegroup()) << "a trap clears the regroup flag";
        }
        for (SBtlPathNode* node : marked) {
            node->uiFlags &= ~SBtlPathNode::kFlagRestricted;
        }
        Scene().SetHisakuEffected(1, static_cast<EHisaku>(-1));
        NextCase();
    }
}

TEST_F(CAlgoChangeTest, ASortieOpensTheBarrierAnOnlineDefenderOutnumberedGoesToItsFortsAThreatBringsTheCounter)
{
    struct SCase {
        const char* name;
        uint32_t from;
        int32_t ownTroops;
        bool sortie;     // the barrier standing, a unit of the side out of it engaged
        bool online;
        bool armsThreat;  // a spotted siege unit (arms 4) of the attacker, the last line fallen
        int32_t attackerPoints;
        uint32_t expected;
    };
    // The attacker's power 51 (28,125 troops); the defender's 51, or 11 with 5,625.
    const SCase cases[] = {
        {"barrier, a sortie opens it", 5, 28'125, true, false, false, 0, 3},
        {"all-round, a sortie keeps it off the barrier", 3, 28'125, true, false, false, 0, 3},
        {"all-round, online, outnumbered 4 to 1", 3, 5'625, false, true, false, 0, 6},
        {"all-round, offline, outnumbered", 3, 5'625, false, false, false, 0, 3},
        {"besieged, a siege machine and the attacker's 70 points", 4, 28'125, false, false, true, 70, 1},
        {"besieged, a siege machine and the attacker's 60 points", 4, 28'125, false, false, true, 60, 4},
    };
    for (const SCase& c : cases) {
        MakeMap();
        CUnitFormation& own = Troop(16, c.ownTroops);
        CUnitFormation& enemy = Troop(0, 28'125, 30);
        if (c.sortie) {
            Map().SetBarrier(true, false);
            own.rGetAlgo().dwFlags |= Algo::kAtHeadQuarters;
            own.pcGetUnitList(CUnitFormation::UNIT_LIST_CONTACT)->Add(&enemy, 0, 0);
        }
        Scene().SetOnlineType(c.online ? 1 : 0);
        if (c.armsThreat) {
            enemy.SetState(enemy.dwGetState() | CUnitFormation::kUnitSpotted);
            enemy.SetHeika(static_cast<EHeika>(4));
            Map().SetCurrentLine(1, 0);
        }
        // The defender's own army holds what the attacker does not: the threat is the attacker's.
        Scene().SetSaihaiPoint(0, c.attackerPoints);
        Scene().SetSaihaiPoint(10, 100 - c.attackerPoints);
        EXPECT_EQ(Change(1, c.from), c.expected) << c.name;
        if (c.expected == 1) {
            EXPECT_TRUE(m_Manager.isCounterSwitch() && m_Manager.isCounterThreat()) << c.name;
        }
        Scene().SetOnlineType(0);
        NextCase();
    }
}

TEST_F(CAlgoChangeTest, TheDefenderMovesByPowerSiegeAndBarrierAndTheNewStrategyHoldsSixSeconds)
{
    struct SCase {
        const char* name;
        uint32_t from;
        int32_t enemyTroops;
        bool fallen;
        bool barrier;
        bool breached;
        uint32_t expected;
    };
    // Own power 51 (28,125 troops + the reserve term 1); enemy 11, 21 or 51.
    const SCase cases[] = {
        {"fort, 3 x 11 < 51", 6, 5'625, false, false, false, 2},
        {"fort, 3 x 11 < 51 under siege", 6, 5'625, true, false, false, 2},
        {"fort, 2 x 21 < 51", 6, 11'250, false, false, false, 2},
        {"fort, siege before 2 x 21 < 51", 6, 11'250, true, false, false, 4},
        {"fort, even", 6, 28'125, false, false, false, 6},
        {"barrier breached", 5, 28'125, false, true, true, 3},
        {"barrier standing", 5, 28'125, false, true, false, 5},
        {"barrier, siege", 5, 28'125, true, true, false, 4},
        {"all-round, barrier standing", 3, 28'125, false, true, false, 5},
        {"all-round, siege", 3, 28'125, true, false, false, 4},
        {"converged, nothing", 2, 28'125, false, false, false, 2},
        {"assault never", 0, 28'125, true, false, false, 0},
        {"last stand R never", 8, 5'625, true, false, false, 8},
        {"last stand without map bit 0", 7, 5'625, false, false, false, 7},
    };
    for (const SCase& c : cases) {
        MakeMap();
        Troop(16, 28'125);
        Troop(0, c.enemyTroops, 30);
        Map().SetCurrentLine(1, c.fallen ? 0 : 1);
        Map().SetBarrier(c.barrier, c.breached);
        for (uint32_t n = 0; n < CBtlAlgoManager::kAlgoNum; ++n) {
            m_Manager.pcGetAlgo(n)->SetHoldTimer(0);
        }
        const uint32_t after = Change(1, c.from);
        EXPECT_EQ(after, c.expected) << c.name;
        // The strategy made current holds 6,000 ms; an unchanged index leaves the timers alone.
        EXPECT_EQ(m_Manager.pcGetAlgo(after)->nGetHoldTimer(), after != c.from ? 6'000 : 0) << c.name;
        NextCase();
    }
}

TEST_F(CAlgoChangeTest, ALastStandTurnsToCounterOnlyWhenTheMapAllowsIt)
{
    MakeMap(0x1);
    Troop(16, 28'125);
    Troop(0, 5'625, 30);
    EXPECT_EQ(Change(1, 7), 1u);
    EXPECT_TRUE(m_Manager.isCounterSwitch());
    // Once switched by the rules (not by a threat), the counter defence stays whatever the siege.
    Map().SetCurrentLine(1, 0);
    EXPECT_EQ(Change(1, 1), 1u);
}

TEST_F(CAlgoChangeTest, ABesiegedStartStaysUntilTheSiegeIsSeenOnceAndMovesOnlyFromTheNextChange)
{
    MakeMap();
    Troop(16, 28'125);
    Troop(0, 5'625, 30);
    m_Manager.SetChangeFlags(true, false, false);
    EXPECT_EQ(Change(1, 4), 4u);
    EXPECT_TRUE(m_Manager.isInitialSiege());
    Map().SetCurrentLine(1, 0);
    EXPECT_EQ(Change(1, 4), 4u);
    EXPECT_FALSE(m_Manager.isInitialSiege());
    // Now 3 x 11 < 51 moves it to the counter defence.
    EXPECT_EQ(Change(1, 4), 1u);
    EXPECT_TRUE(m_Manager.isCounterSwitch());
    EXPECT_FALSE(m_Manager.isCounterThreat());
    // In a tutorial (here started from the command screen: its entry argument 0) the siege stays.
    Scene().SetTutorial(1, 0, 0);
    EXPECT_EQ(Change(1, 4), 4u);
    Scene().SetTutorial(0, 0, 0);
}

TEST_F(CAlgoChangeTest, TheBesiegedLastStandsByTheTroopsInsideAndAtTheGatesTheLeadersBraveryAndTheGameLevel)
{
    // Two strong (cavalry) units of 28,125 inside (their zone the headquarters'), no counter rule
    // holding, a route out. Against an attacker at no gate, those inside outnumber those at the gates:
    // the last stand inside (7), unless the game level lies outside 0..2. Against an attacker of 60,000
    // seeing a standing gate, more at the gates than inside and the gates strong: the last stand
    // outside (8) when the first unit's officer is brave (2) or the attackers more than twice those
    // inside, else the siege goes on.
    struct SCase {
        int32_t level;
        int32_t bravery;
        int32_t attackers;
        bool atGate;
        uint32_t expected;
    };
    const SCase cases[] = {
        {0, 0, 28'125, false, 7}, {2, 0, 28'125, false, 7}, {-1, 0, 28'125, false, 4}, {3, 0, 28'125, false, 4},
        {0, 2, 60'000, true, 8},  {0, 0, 60'000, true, 4},  {0, 0, 120'000, true, 8},
    };
    for (const SCase& c : cases) {
        MakeMap(0, true);
        for (const int32_t slot : {16, 17}) {
            CUnitFormation& unit = Troop(slot, 28'125, slot - 6);
            unit.SetHeikaCategory(1);
            unit.SetBattleValue(CUnitFormation::BATTLE_VALUE_BASE_POWER, 100);
            unit.SetBattleValue(CUnitFormation::BATTLE_VALUE_OFFENCE, 100);
            unit.SetBattleValue(CUnitFormation::BATTLE_VALUE_DEFENCE, 100);
        }
        m_aSource[16].nBravery = c.bravery;
        CUnitFormation& enemy = Troop(0, c.attackers, 30);
        if (c.atGate) {
            CBtlObjDoor& gate = m_pWorld->PutGate(0, CNPOINT(110, 100), 600);
            enemy.pcGetUnitList(CUnitFormation::UNIT_LIST_SIGHT)->Add(&gate, 0, 0);
        }
        m_Manager.SetGameLevel(1, c.level);
        EXPECT_EQ(Change(1, 4), c.expected) << c.level << " " << c.bravery << " " << c.attackers;
        m_aSource[16].nBravery = 0;
        m_pWorld->Objects().SetGate(0, nullptr);
        NextCase();
    }
}

TEST_F(CAlgoChangeTest, AgainstForeignTribesTheLastMinutesTurnTheDefenceToAssault)
{
    MakeMap();
    Troop(16, 28'125);
    Troop(0, 28'125, 30);
    Scene().SetForeignTribe(1);
    m_Manager.SetChangeFlags(false, true, true);
    // The time offset is 0 after construction: below 200,000 ms left the defence turns to assault.
    Scene().SetRemainingTime(150'000);
    EXPECT_EQ(Change(1, 2), 0u);
    EXPECT_FALSE(m_Manager.isCounterSwitch());
    EXPECT_FALSE(m_Manager.isCounterThreat());
    Scene().SetRemainingTime(800'000);
    EXPECT_EQ(Change(1, 2), 2u);
    Scene().SetForeignTribe(0);
}

}  // namespace
}  // namespace algo_test
