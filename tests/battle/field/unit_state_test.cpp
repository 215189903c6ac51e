// The units' state machine: where the transition loop takes a unit from a state under the unit's
// conditions (a table of state, event and the state it ends in), the order's epilogue taking effect at
// once, the states' tick updates, and the stack's own rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/focusable_obj_list.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_state_stack.h"

#include "battle/field/unit_field_fixture.h"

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
        m_pWorld->Node(20, 40).uiFlags |= SBtlPathNode::kFlagHeadQuarters0;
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
