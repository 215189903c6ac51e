// The units' state machine: where the transition loop takes a unit from a state under the unit's
// conditions (a table of state, event and the state it ends in), the order's epilogue taking effect at
// once, the states' tick updates, and the stack's own rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/ai/btl_algo_manager.h"
#include "battle/ai/btl_algo_map_info.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/focusable_obj_list.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_state_stack.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/stand_in_journal.h"
#include "gamedata/tactics.h"

#include "battle/field/unit_field_fixture.h"
#include "support/btl_sound_recorder.h"

namespace unit_state_test {

using battle_test::CUnitFieldTest;
using U = CUnitFormation;

class UnitStateTest : public CUnitFieldTest {
protected:
    void SetUp() override
    {
        CUnitFieldTest::SetUp();
        m_pUnit = &Make(0, 1'000, ptNode(40, 40));
        m_pEnemy = &Make(16, 1'000, ptNode(60, 40), CNPOINT(-32'768, 0));
        m_pWorld->PutHeadQuarters(1, CNPOINT(64 + 90, 64 + 40));
        // Side 0's camp holds node (20, 40).
        m_pWorld->PutHeadQuarters(0, CNPOINT(64 + 17, 64 + 37));
    }
    void Flag(U& unit, uint32_t bits) { unit.SetState(unit.dwGetState() | bits); }

    U* m_pUnit = nullptr;
    U* m_pEnemy = nullptr;
};

// From Wait (or the state given on top of it), what the unit's conditions make of it in one
// transition loop.
TEST_F(UnitStateTest, TheTransitionsByStateAndEvent)
{
    struct SCase {
        const char* pszName;
        EUnitState eFrom;
        std::function<void(U&, U&, CBtlObjHeadQuarters&)> setUp;
        EUnitState eTo;
        int32_t nDepth;
    };
    const CNPOINT home = ptNode(20, 40);
    const CNPOINT field = ptNode(45, 42);
    const auto order = [](U& u, const CNPOINT& p) {
        u.SetOrderedDestination(p);
        u.SetState(u.dwGetState() | U::kUnitMoveOrdered);
    };
    const std::vector<SCase> cases = {
        {"nothing to do", UNIT_STATE_WAIT, [](U&, U&, CBtlObjHeadQuarters&) {}, UNIT_STATE_WAIT, 0},
        {"reawake requested", UNIT_STATE_WAIT, [](U& u, U&, CBtlObjHeadQuarters&) {
             u.SetState(u.dwGetState() | U::kUnitReawake | U::kUnitAgitated);
             u.SetReawakeCountdown(3);
         }, UNIT_STATE_REAWAKE, 1},
        {"routed", UNIT_STATE_WAIT, [](U& u, U&, CBtlObjHeadQuarters&) { u.SetState(u.dwGetState() | U::kUnitRouted); },
         UNIT_STATE_DEBACLE, 1},
        {"provoked by a unit in sight", UNIT_STATE_WAIT, [](U& u, U& e, CBtlObjHeadQuarters&) {
             u.SetProvoker(&e);
             e.SetState(e.dwGetState() | U::kUnitSpotted);
         }, UNIT_STATE_MOVE_ENEMY, 2},
        {"provoked by a unit gone from sight", UNIT_STATE_WAIT, [](U& u, U& e, CBtlObjHeadQuarters&) {
             u.SetProvoker(&e);
             e.SetState(e.dwGetState() & ~U::kUnitSpotted);
         }, UNIT_STATE_WAIT, 0},
        {"attack a unit out of range", UNIT_STATE_WAIT, [](U& u, U& e, CBtlObjHeadQuarters&) {
             u.SetAttackTarget(&e);
             e.SetState(e.dwGetState() | U::kUnitSpotted);
         }, UNIT_STATE_MOVE_ENEMY, 2},
        {"attack a unit in range", UNIT_STATE_WAIT, [](U& u, U& e, CBtlObjHeadQuarters&) {
             u.SetAttackTarget(&e);
             e.SetState(e.dwGetState() | U::kUnitSpotted);
             u.pcGetUnitList(U::UNIT_LIST_ATTACK_RANGE)->Add(&e, 10, 0);
         }, UNIT_STATE_ATTACK, 2},
        {"attack a headquarters", UNIT_STATE_WAIT, [](U& u, U&, CBtlObjHeadQuarters& hq) { u.SetAttackTarget(&hq); },
         UNIT_STATE_MOVE_POS, 2},
        {"move ordered", UNIT_STATE_WAIT, [&](U& u, U&, CBtlObjHeadQuarters&) { order(u, field); }, UNIT_STATE_MOVE_POS, 2},
        {"move ordered home, even army", UNIT_STATE_WAIT, [&](U& u, U&, CBtlObjHeadQuarters&) { order(u, home); },
         UNIT_STATE_MOVE_POS, 2},
        {"an enemy in range", UNIT_STATE_WAIT, [](U& u, U& e, CBtlObjHeadQuarters&) {
             u.pcGetUnitList(U::UNIT_LIST_ATTACK_RANGE)->Add(&e, 10, 0);
         }, UNIT_STATE_ATTACK, 2},
        {"an enemy in range, in ambush", UNIT_STATE_WAIT, [](U& u, U& e, CBtlObjHeadQuarters&) {
             u.SetState(u.dwGetState() | U::kUnitInAmbush);
             u.pcGetUnitList(U::UNIT_LIST_ATTACK_RANGE)->Add(&e, 10, 0);
         }, UNIT_STATE_WAIT, 0},
        {"reawaking, countdown left", UNIT_STATE_REAWAKE, [](U& u, U&, CBtlObjHeadQuarters&) { u.SetReawakeCountdown(2); },
         UNIT_STATE_REAWAKE, 1},
        {"reawaking, countdown done", UNIT_STATE_REAWAKE, [](U& u, U&, CBtlObjHeadQuarters&) {
             u.SetState(u.dwGetState() | U::kUnitReawake);
         }, UNIT_STATE_AT_HEADQUARTERS, 2},
        {"reawaking, officer captured", UNIT_STATE_REAWAKE, [](U& u, U&, CBtlObjHeadQuarters&) {
             u.SetState(u.dwGetState() | U::kStateCaptured);
         }, UNIT_STATE_REAWAKE, 1},
        {"attacking a unit that reawakes", UNIT_STATE_ATTACK, [](U&, U& e, CBtlObjHeadQuarters&) {
             e.rGetStateStack().Push(UNIT_STATE_REAWAKE, nullptr, nullptr, nullptr, 0);
         }, UNIT_STATE_WAIT, 0},
        {"attacking a unit out of range", UNIT_STATE_ATTACK, [](U&, U&, CBtlObjHeadQuarters&) {}, UNIT_STATE_WAIT, 0},
        {"at its headquarters", UNIT_STATE_AT_HEADQUARTERS, [](U&, U&, CBtlObjHeadQuarters&) {},
         UNIT_STATE_AT_HEADQUARTERS, 1},
    };
    CBtlObjHeadQuarters& hq = *m_pWorld->Objects().pcGetHeadQuartersBySide(1);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        U& unit = Make(1, 1'000, ptNode(40, 44));
        U& enemy = Make(17, 1'000, ptNode(60, 44), CNPOINT(-32'768, 0));
        CUnitStateStack& stack = unit.rGetStateStack();
        if (c.eFrom != UNIT_STATE_WAIT) {
            stack.Push(c.eFrom, nullptr, nullptr, c.eFrom == UNIT_STATE_ATTACK ? &enemy : nullptr, 0);
        }
        c.setUp(unit, enemy, hq);
        stack.Trans(&unit);
        EXPECT_EQ(unit.eGetState(), c.eTo);
        EXPECT_EQ(stack.nIndex, c.nDepth);
        m_pWorld->Units().DestroyFormation(&unit);
        m_pWorld->Units().DestroyFormation(&enemy);
    }
}

// The side effects the table leaves out: a reawake request ends the agitation; an attack that loses
// its target out of range leaves five seconds' grace; a reawakening target resets the engagement.
TEST_F(UnitStateTest, WhatTheTransitionsChange)
{
    U& unit = *m_pUnit;
    Flag(unit, U::kUnitReawake | U::kUnitAgitated);
    unit.SetAgitationCounter(700);
    unit.rGetStateStack().Trans(&unit);
    EXPECT_EQ(unit.dwGetState() & U::kUnitAgitated, 0u);
    EXPECT_EQ(unit.nGetAgitationCounter(), 0);
    unit.SetState(0);
    unit.rGetStateStack().Reset();

    unit.SetGraceTime(0);
    unit.SetEngageClock(900);
    unit.rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, nullptr, m_pEnemy, 0);
    unit.rGetStateStack().Trans(&unit);
    EXPECT_EQ(unit.nGetGraceTime(), 5'000);
    m_pEnemy->rGetStateStack().Push(UNIT_STATE_REAWAKE, nullptr, nullptr, nullptr, 0);
    unit.rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, nullptr, m_pEnemy, 0);
    unit.rGetStateStack().Trans(&unit);
    EXPECT_EQ(unit.nGetEngageClock(), 0);
}

// A move order's epilogue takes effect at once: the unit is in MovePos after the order with no tick
// between; arriving, MovePos and BeforeMove pop in one loop and the order's flag goes.
TEST_F(UnitStateTest, AMoveOrderTakesEffectAtOnceAndEndsOnArrival)
{
    U& unit = *m_pUnit;
    const CNPOINT goal = ptNode(43, 40);
    Move(1u << 0, goal);
    EXPECT_EQ(unit.eGetState(), UNIT_STATE_MOVE_POS);
    EXPECT_TRUE(unit.rGetStateStack().bIsStacked(UNIT_STATE_BEFORE_MOVE));
    EXPECT_FALSE(unit.rGetStateStack().bIsStacked(UNIT_STATE_MOVE_POS)) << "the top is not looked at";
    int32_t t = 0;
    for (; t < 100 && unit.eGetState() != UNIT_STATE_WAIT; ++t) {
        Tick();
    }
    EXPECT_LT(t, 100);
    EXPECT_EQ(unit.ptGetPrevHeadMilliMeterPos(), goal);
    EXPECT_EQ(unit.dwGetState() & U::kUnitMoveOrdered, 0u);
}

// The tick updates: Wait's and AtHeadQuarters' first tick clears the new-order mark; Reawake counts
// down to 0 and no further; MovePos standing short of its point re-paths every 20 ticks.
TEST_F(UnitStateTest, TheTickUpdates)
{
    U& unit = *m_pUnit;
    CUnitStateStack& stack = unit.rGetStateStack();
    unit.SetDispFlags(U::kDispNewOrder);
    stack.Update(&unit);
    EXPECT_EQ(unit.dwGetDispFlags() & U::kDispNewOrder, 0u);
    EXPECT_EQ(stack.pcGetCurrent()->uiCounter, 1u);
    EXPECT_EQ(stack.uiTopTicks, 1u);

    stack.Push(UNIT_STATE_REAWAKE, nullptr, nullptr, nullptr, 0);
    unit.SetReawakeCountdown(2);
    for (int32_t t = 0; t < 4; ++t) {
        stack.Update(&unit);
    }
    EXPECT_EQ(unit.nGetReawakeCountdown(), 0);
    stack.Reset();

    const CNPOINT goal = ptNode(50, 40);
    stack.Push(UNIT_STATE_MOVE_POS, &goal, nullptr, nullptr, 0);
    for (int32_t t = 0; t < 19; ++t) {
        stack.Update(&unit);
    }
    EXPECT_TRUE(unit.pcGetPath()->nodes.isEmpty());
    stack.Update(&unit);
    EXPECT_FALSE(unit.pcGetPath()->nodes.isEmpty()) << "the 20th tick re-paths";
    EXPECT_EQ(stack.pcGetCurrent()->uiCounter, 1u);
}

// A unit called back to its headquarters comes back without the tactic effects it had when it fell.
TEST_F(UnitStateTest, AReawakeningUnitLosesItsTacticEffects)
{
    U& unit = *m_pUnit;
    for (const int32_t n : {5, 6}) {
        TacticRecord(n).Set<STacticsSaveData::kTime>(30'000);
        TacticRecord(n).SetAt<STacticsSaveData::kEffectHeika>(0, 1);
    }
    const auto tactic = [](int32_t n) { return pcBound(cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(n))); };
    ASSERT_GE(unit.SetTacticsEffect(m_pEnemy, tactic(5)), 0);
    ASSERT_GE(unit.SetTacticsEffect(&unit, tactic(6)), 0);
    ASSERT_TRUE(unit.bIsTacticsEffected(tactic(5)));
    ASSERT_TRUE(unit.bIsTacticsEffected(tactic(6)));
    Flag(unit, U::kUnitReawake);
    unit.SetReawakeCountdown(5);
    unit.rGetStateStack().Trans(&unit);
    EXPECT_EQ(unit.eGetState(), UNIT_STATE_REAWAKE);
    EXPECT_FALSE(unit.bIsTacticsEffected(tactic(5)));
    EXPECT_FALSE(unit.bIsTacticsEffected(tactic(6)));
}

// A unit breaking a gate while an enemy in contact attacks it turns on that enemy; a unit that is
// not under attack steps back from the fallen gate.
TEST_F(UnitStateTest, AGateFallingUnderDestructAnswersTheThreatInContact)
{
    for (const bool threatened : {false, true}) {
        SCOPED_TRACE(threatened);
        U& unit = Make(1, 1'000, ptNode(40, 44));
        U& enemy = Make(17, 1'000, ptNode(41, 44), CNPOINT(-32'768, 0));
        CBtlObjDoor& gate = m_pWorld->PutGate(0, CNPOINT(64 + 42, 64 + 44), 0);
        CUnitStateStack& stack = unit.rGetStateStack();
        stack.Push(UNIT_STATE_BEFORE_DESTRUCT, nullptr, &gate, nullptr, 0);
        stack.Push(UNIT_STATE_DESTRUCT, nullptr, nullptr, &gate, 0);
        if (threatened) {
            unit.pcGetUnitList(U::UNIT_LIST_THREAT)->Add(&enemy, 10, 0);
            unit.pcGetUnitList(U::UNIT_LIST_CONTACT)->Add(&enemy, 10, 0);
        }
        stack.Trans(&unit);
        if (threatened) {
            EXPECT_EQ(unit.eGetState(), UNIT_STATE_ATTACK);
            EXPECT_EQ(stack.pcGetAttackTarget(), &enemy);
        } else {
            EXPECT_NE(unit.eGetState(), UNIT_STATE_ATTACK);
        }
        m_pWorld->Objects().SetGate(0, nullptr);
        m_pWorld->Units().DestroyFormation(&unit);
        m_pWorld->Units().DestroyFormation(&enemy);
    }
}

// Entering the headquarters (by a return or a reawakening) or a fort is heard: sound 182 at the unit;
// a player's commander whose side has a reserve calls his men back first (battle voice 6).
TEST_F(UnitStateTest, TheArrivalSoundsAndTheCallBack)
{
    const btl_sound_recorder::CBtlSoundRecorder sounds;
    CBtlSceneManager& scene = m_pWorld->Scene();
    // A clock of the test's own, a second on for each case: sound 182 starts once in 200 ms.
    uint32_t now = 0;
    const SBtlClock clock{[](void* context) { return *static_cast<uint32_t*>(context); }, [](void*, uint32_t) {}, &now};
    CBtlSceneManager::SetClock(&clock);
    struct SCase {
        const char* pszName;
        EUnitState eFrom;
        bool bPlayers;
        int32_t nReserve;
        EUnitState eTo;
        bool bVoice;
    };
    const SCase cases[] = {
        {"return home", UNIT_STATE_RETURN, false, 0, UNIT_STATE_AT_HEADQUARTERS, false},
        {"into a fort", UNIT_STATE_MOVE_FORT, false, 0, UNIT_STATE_AT_FORT, false},
        {"reawake, the computer's", UNIT_STATE_REAWAKE, false, 500, UNIT_STATE_AT_HEADQUARTERS, false},
        {"reawake, the player's without reserve", UNIT_STATE_REAWAKE, true, 0, UNIT_STATE_AT_HEADQUARTERS, false},
        {"reawake, the player's", UNIT_STATE_REAWAKE, true, 500, UNIT_STATE_AT_HEADQUARTERS, true},
    };
    const CNPOINT home = ptNode(20, 40);
    m_pWorld->PutFort(0, CNPOINT(64 + 30, 64 + 38), 0, 100);
    const CNPOINT fort = ptNode(32, 40);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        now += 1000;
        const CNPOINT at = c.eFrom == UNIT_STATE_MOVE_FORT ? fort : home;
        U& unit = Make(1, 1'000, at);
        unit.SetDispFlags(c.bPlayers ? U::kDispPlayers : 0u);
        scene.SetYobihei(c.nReserve, 0);
        unit.SetOrderedDestination(at);
        Flag(unit, c.eFrom == UNIT_STATE_REAWAKE ? U::kUnitReawake : U::kUnitMoveOrdered);
        unit.rGetStateStack().Push(c.eFrom, &at, nullptr, nullptr, 0);
        g_StandInJournal.Clear();
        unit.rGetStateStack().Trans(&unit);
        EXPECT_EQ(unit.eGetState(), c.eTo);
        uint32_t arrivals = 0;
        uint32_t voices = 0;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            const std::string name = call->pszName;
            arrivals += name == "BtlSound::Play3D" && call->anArg[0] == 182 ? 1 : 0;
            voices += name == "sndmgrPlaySentouVoice" && call->anArg[2] == 6 ? 1 : 0;
        }
        EXPECT_EQ(arrivals, 1u);
        EXPECT_EQ(voices, c.bVoice ? 1u : 0u);
        m_pWorld->Units().DestroyFormation(&unit);
    }
    m_pWorld->Objects().SetFort(0, nullptr);
    CBtlSceneManager::SetClock(nullptr);
}

// After a gate falls the unit turns on the gate side's headquarters, its path costing gates (0x4000),
// unless the battle AI's point the unit is given to spares it that (its flag 0x1000).
TEST_F(UnitStateTest, BeforeDestructAfterAGateFallsByTheAisPointFlag)
{
    CBtlAlgoManager manager;
    CBtlAlgoManager* kept = g_pBtlAlgoManager;
    g_pBtlAlgoManager = &manager;
    ASSERT_TRUE(manager.bCreate(0, &m_pWorld->Heap()));
    CBtlAlgoMapInfo* map = manager.pcGetMapInfo();
    ASSERT_NE(map, nullptr);
    map->Destroy();
    SAlgoPoint points[CBtlAlgoMapInfo::kPointNum];
    points[0].nX = 90;
    points[0].nY = 100;
    points[1].nX = 110;
    points[1].nY = 100;
    ASSERT_TRUE(map->bCreateFromPoints(14, &m_pWorld->Heap(), 0, points));
    // The map data's flags hold 0x1..0x800: the flag is the AI's own.
    map->psGetPoint(1)->dwFlags |= 0x1000;
    for (const uint32_t point : {0u, 1u, U::SAlgoBlock::kNoPoint}) {
        SCOPED_TRACE(point);
        U& unit = Make(1, 1'000, ptNode(40, 44));
        unit.rGetAlgo().uiDefencePointIndex = point;
        CBtlObjDoor& gate = m_pWorld->PutGate(0, CNPOINT(64 + 42, 64 + 44), 0);
        unit.rGetStateStack().Push(UNIT_STATE_BEFORE_DESTRUCT, nullptr, &gate, nullptr, 0);
        unit.rGetStateStack().Trans(&unit);
        ASSERT_FALSE(unit.pcGetPath()->nodes.isEmpty());
        EXPECT_EQ(unit.pcGetPath()->uiPathFlags, point == 1u ? 0u : 0x4000u);
        EXPECT_EQ(unit.pcGetAttackTarget(), m_pWorld->Objects().pcGetHeadQuartersBySide(1));
        m_pWorld->Objects().SetGate(0, nullptr);
        m_pWorld->Units().DestroyFormation(&unit);
    }
    manager.Destroy();
    g_pBtlAlgoManager = kept;
}

// The stack: made only with an allocator, Wait at the bottom never popped, Reset at Wait a no-op, a
// push beyond the 16 entries refused, a pop setting the new top's counter to 0.
TEST_F(UnitStateTest, TheStacksOwnRules)
{
    CUnitStateStack none;
    EXPECT_FALSE(none.bCreate(nullptr));
    EXPECT_EQ(none.eGetState(), UNIT_STATE_NULL);
    EXPECT_EQ(none.Push(UNIT_STATE_ATTACK, nullptr, nullptr, nullptr, 0), nullptr);

    CUnitStateStack stack;
    ASSERT_TRUE(stack.bCreate(&m_pWorld->Heap()));
    EXPECT_EQ(stack.eGetState(), UNIT_STATE_WAIT);
    stack.Pop();
    stack.Reset();
    EXPECT_EQ(stack.nIndex, 0);
    EXPECT_EQ(stack.eGetState(), UNIT_STATE_WAIT);
    stack.pcGetCurrent()->uiCounter = 9;
    for (int32_t k = 1; k < CUnitStateStack::kStateNum; ++k) {
        EXPECT_NE(stack.Push(UNIT_STATE_MOVE_POS, nullptr, nullptr, nullptr, 0), nullptr);
    }
    EXPECT_EQ(stack.Push(UNIT_STATE_ATTACK, nullptr, nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(stack.nIndex, CUnitStateStack::kStateNum - 1);
    stack.Reset();
    EXPECT_EQ(stack.nIndex, 0);
    EXPECT_EQ(stack.pcGetCurrent()->uiCounter, 0u);
    stack.Destroy();
    EXPECT_FALSE(stack.isCreated());
}

}  // namespace unit_state_test
