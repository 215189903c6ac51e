// Battle units in motion on a synthetic map: a unit ordered across open ground arrives at its arms'
// speed, water slows it, a target without a path is refused, two units through one gap keep apart,
// a unit climbs a stair through a wall, the formation turns only when its head steps along its way,
// a unit on a square it must not stand on is moved off it, and the formation's slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "battle/field/btl_base_obj.h"
#include "battle/field/btl_path_finder.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"

#include "battle/field/unit_field_fixture.h"

namespace unit_motion_test {

using battle_test::CUnitFieldTest;
using World = battle_field_world::CBattleFieldWorld;

class UnitMotionTest : public CUnitFieldTest {
protected:
    // Ticks until the unit's head stands on goal with the order done (Wait again, move flag clear);
    // -1 when it has not after limit ticks.
    int32_t nTicksToArrive(CUnitFormation& unit, const CNPOINT& goal, int32_t limit)
    {
        for (int32_t t = 1; t <= limit; ++t) {
            Tick();
            if (unit.ptGetPrevHeadMilliMeterPos() == goal && unit.eGetState() == UNIT_STATE_WAIT &&
                (unit.dwGetState() & CUnitFormation::kUnitMoveOrdered) == 0) {
                return t;
            }
        }
        return -1;
    }
};

// Twenty squares of open ground at 10,240 a tick: 100 ticks of march, a few more for the formation
// to set off and the order to close; the head never moves more than its step in a tick.
TEST_F(UnitMotionTest, AUnitOrderedAcrossOpenGroundArrivesAtItsSpeed)
{
    battle_test::LoadFormations(content_builder::MakeSampleFormations());
    CUnitFormation& unit = Make(0, 1'000, ptNode(20, 50));
    const CNPOINT goal = ptNode(40, 50);
    Move(1u << 0, goal);
    ASSERT_EQ(unit.eGetState(), UNIT_STATE_MOVE_POS);
    ASSERT_EQ(unit.nGetSpeed(unit.ptGetCommanderPos()), kOpenStep);
    int32_t ticks = 0;
    CNPOINT before = unit.ptGetHeadMilliMeterPos();
    for (; ticks < 400 && !(unit.ptGetPrevHeadMilliMeterPos() == goal && unit.eGetState() == UNIT_STATE_WAIT); ++ticks) {
        Tick();
        const CNPOINT head = unit.ptGetHeadMilliMeterPos();
        EXPECT_LE(CUnitManager::nPointNorm(head - before), kOpenStep) << "tick " << ticks;
        before = head;
    }
    const int32_t march = 20 * kSquare / kOpenStep;
    EXPECT_GE(ticks, march);
    EXPECT_LE(ticks, march + 20);
    EXPECT_EQ(unit.dwGetState() & CUnitFormation::kUnitMoveOrdered, 0u);
    EXPECT_EQ(unit.dwGetState() & CUnitFormation::kUnitMoving, 0u);
    EXPECT_TRUE(unit.pcGetPath()->nodes.isEmpty());
}

// A band of water squares across the way (factor 5 in tenths for terrain class 0) halves the pace on
// it: the same march takes longer by about the band's width.
TEST_F(UnitMotionTest, WaterSlowsTheMarch)
{
    SetParam(1196, 5);
    battle_test::LoadFormations(content_builder::MakeSampleFormations());
    CUnitFormation& dry = Make(0, 1'000, ptNode(20, 30));
    const int32_t dryTicks = (Move(1u << 0, ptNode(40, 30)), nTicksToArrive(dry, ptNode(40, 30), 400));
    ASSERT_GT(dryTicks, 0);
    World::Draw(25, 60, 34, 80, 7);
    Rebuild();
    CUnitFormation& wet = Make(1, 1'000, ptNode(20, 70));
    EXPECT_EQ(wet.nGetSpeed(ptNode(30, 70)), kOpenStep / 2);
    Move(1u << 1, ptNode(40, 70));
    const int32_t wetTicks = nTicksToArrive(wet, ptNode(40, 70), 600);
    ASSERT_GT(wetTicks, 0);
    // Ten squares at half speed: some fifty ticks more.
    EXPECT_GE(wetTicks - dryTicks, 40);
    EXPECT_LE(wetTicks - dryTicks, 70);
}

// A point walled in on every side has no path: the order is refused, the unit keeps its place and
// its state.
TEST_F(UnitMotionTest, APathlessTargetIsRefused)
{
    World::Draw(60, 60, 70, 60, 0);
    World::Draw(60, 70, 70, 70, 0);
    World::Draw(60, 60, 60, 70, 0);
    World::Draw(70, 60, 70, 70, 0);
    Rebuild();
    CUnitFormation& unit = Make(0, 1'000, ptNode(30, 65));
    const CNPOINT goal = ptNode(65, 65);
    EXPECT_FALSE(unit.bMoveCommand(goal, 0));
    Move(1u << 0, goal);
    EXPECT_EQ(unit.dwGetState() & CUnitFormation::kUnitMoveOrdered, 0u);
    EXPECT_EQ(unit.eGetState(), UNIT_STATE_WAIT);
    for (int32_t t = 0; t < 20; ++t) {
        Tick();
    }
    EXPECT_EQ(unit.ptGetHeadMilliMeterPos(), ptNode(30, 65));
}

// Whether a figure of one unit stands on a square where a figure of the other stands.
bool bOverlap(const CBtlPathFinder& finder, const CUnitFormation& a, const CUnitFormation& b)
{
    for (int32_t k = 0; k < a.nGetFormationCount(); ++k) {
        if (finder.psGetNodeOfMilliMeter(a.pcGetFigure(k)->ptGetTargetMilliMeterPos())
                ->bIsInfo(SUnitInfo::eINFO_LINE0, b.nGetUnitID())) {
            return true;
        }
    }
    return false;
}

// Two enemy units ordered through one gap in a wall, one after the other: the first stops its head
// before the squares the other holds beyond the gap, and the other, ordered back through the gap, stops
// before the first; no tick finds a figure of one where a figure of the other stands.
TEST_F(UnitMotionTest, TwoUnitsThroughOneGapDoNotOverlap)
{
    battle_test::LoadFormations(content_builder::MakeSampleFormations());
    World::Draw(50, 20, 50, 49, 0);
    World::Draw(50, 51, 50, 80, 0);
    Rebuild();
    CUnitFormation& a = Make(0, 1'000, ptNode(40, 50));
    CUnitFormation& b = Make(16, 1'000, ptNode(53, 50), CNPOINT(-32'768, 0));
    const CBtlPathFinder& finder = m_pWorld->Finder();
    Tick();
    Move(1u << 0, ptNode(58, 50));
    for (int32_t t = 0; t < 150; ++t) {
        Tick();
        ASSERT_FALSE(bOverlap(finder, a, b)) << "tick " << t;
    }
    EXPECT_EQ(a.dwGetState() & CUnitFormation::kUnitMoving, 0u) << "stopped before the other unit";
    EXPECT_GT(a.ptGetHeadMilliMeterPos().x, ptNode(45, 50).x) << "came up to it";
    Move(1u << 16, ptNode(35, 50));
    for (int32_t t = 0; t < 150; ++t) {
        Tick();
        ASSERT_FALSE(bOverlap(finder, b, a)) << "tick " << t;
    }
    EXPECT_FALSE(a.bInsideUnenterable());
    EXPECT_FALSE(b.bInsideUnenterable());
}

// A wall two squares thick whose only way through is a stair (a tier-1 square, then a tier-2 one): the
// unit's path runs over it, its rows' trail marks the unit as on such a path while they tread it, and
// with that mark its figures climb it too, so the whole unit comes through to the far side (figures
// that may not tread the stair would stand before it while the head waits beyond, never to be joined).
TEST_F(UnitMotionTest, AUnitClimbsAStairThroughAWall)
{
    battle_test::LoadFormations(content_builder::MakeSampleFormations());
    World::Draw(50, 20, 51, 80, 0);
    World::Draw(50, 49, 50, 51, 20);
    World::Draw(51, 49, 51, 51, 18);
    Rebuild();
    CUnitFormation& unit = Make(0, 1'000, ptNode(40, 50));
    const CNPOINT goal = ptNode(60, 50);
    Move(1u << 0, goal);
    ASSERT_EQ(unit.eGetState(), UNIT_STATE_MOVE_POS);
    bool marked = false;
    for (int32_t t = 0; t < 400 && !(unit.ptGetPrevHeadMilliMeterPos() == goal && unit.eGetState() == UNIT_STATE_WAIT);
         ++t) {
        Tick();
        marked = marked || (unit.dwGetState() & CUnitFormation::kUnitSpecialPath) != 0;
    }
    EXPECT_TRUE(marked);
    EXPECT_EQ(unit.ptGetPrevHeadMilliMeterPos(), goal);
    EXPECT_EQ(unit.eGetState(), UNIT_STATE_WAIT);
    const int32_t beyond = ptNode(52, 50).x;
    for (int32_t k = 0; k < unit.nGetFormationCount(); ++k) {
        EXPECT_GT(unit.pcGetFigure(k)->ptGetTargetMilliMeterPos().x, beyond) << "figure " << k;
    }
}

// A unit halting with a wall at its back: each row takes its place one spacing behind the row before
// (the head's destination for the first row); a row whose place falls on the wall keeps to the row
// before instead of being set on a corner of the wall's near edge.
TEST_F(UnitMotionTest, RowsBackedOntoAWallKeepToTheRowBefore)
{
    battle_test::LoadFormations(content_builder::MakeSampleFormations());
    World::Draw(40, 20, 45, 80, 0);
    Rebuild();
    const int32_t wallEdge = ptNode(46, 50).x - kSquare / 2;
    CUnitFormation& unit = Make(0, 10'000, ptNode(46, 50));
    Move(1u << 0, ptNode(47, 50));
    for (int32_t t = 0; t < 30; ++t) {
        Tick();
    }
    int32_t walled = 0;
    for (int32_t i = 0; i < unit.nGetFormationDepth(); ++i) {
        const CNPOINT reference = i == 0 ? unit.ptGetHeadDestination() : unit.rGetRow(i - 1).ptTarget;
        const CNPOINT along = i == 0 ? unit.ptGetDirection() : unit.rGetRow(i - 1).ptDirection;
        if (along != CNPOINT(32'768, 0)) {
            continue;  // a row turned by its march: its place is not straight behind
        }
        const CNPOINT place = reference - CNPOINT(unit.nGetSpacing(), 0);
        const bool onWall = place.x < wallEdge;
        walled += onWall ? 1 : 0;
        EXPECT_EQ(unit.rGetRow(i).ptTarget, onWall ? reference : place) << "row " << i;
    }
    EXPECT_GT(walled, 0) << "a row's place fell on the wall";
}

// Enemy units standing in each other's ranks step back one square each, facing the other, and stand
// apart after the avoidance; a unit steps back once until its shift is cleared.
TEST_F(UnitMotionTest, AvoidanceStepsEnemiesApart)
{
    battle_test::LoadFormations(content_builder::MakeSampleFormations());
    CUnitFormation& a = Make(0, 1'000, ptNode(60, 50));
    CUnitFormation& b = Make(16, 1'000, ptNode(60, 50), CNPOINT(-32'768, 0));
    const CBtlPathFinder& finder = m_pWorld->Finder();
    // Avoidance runs on even ticks; side 0's shifts are cleared at ticks 0, 40, ..., side 1's at 20, 60, ...
    m_pWorld->Units().UpdateUnitsTick(2);
    EXPECT_NE(a.dwGetState() & CUnitFormation::kUnitShifted, 0u);
    EXPECT_NE(b.dwGetState() & CUnitFormation::kUnitShifted, 0u);
    EXPECT_EQ(a.ptGetHeadMilliMeterPos(), ptNode(59, 50));
    EXPECT_EQ(b.ptGetHeadMilliMeterPos(), ptNode(61, 50));
    EXPECT_EQ(a.ptGetDirection(), CNPOINT(32'768, 0));
    EXPECT_EQ(b.ptGetDirection(), CNPOINT(-32'768, 0));
    for (int32_t t = 3; t < 13; ++t) {
        m_pWorld->Units().UpdateUnitsTick(t);
    }
    EXPECT_FALSE(bOverlap(finder, a, b));
    EXPECT_FALSE(bOverlap(finder, b, a));
    EXPECT_EQ(a.ptGetHeadMilliMeterPos(), ptNode(59, 50)) << "shifted once";
}

// Two units of one side standing in each other's ranks while attacking an enemy ahead: on an even
// tick the first of them slides aside by parameter 584 squares, to the side with fewer units in the
// eight-square probe (on a tie to the second side, the manager's first preference), and is marked
// shifted; only one unit of a side slides in a tick. A side whose probe meets the side's units on four
// squares or more (the second unit's own square among them) is not taken, and a wall within five
// squares of the chosen side stops the slide.
TEST_F(UnitMotionTest, AUnitBlockedByFriendsWhileAttackingSlidesAside)
{
    SetParam(584, 2);
    battle_test::LoadFormations(content_builder::MakeSampleFormations());
    struct SCase {
        const char* pszName;
        std::vector<int32_t> friendsDy;  // more units of the side this many squares to the side
        int32_t nWallDy;                 // a wall this many squares to the side (0: none)
        int32_t nSlideDy;                // the squares the first unit slides (0: it does not)
    };
    const SCase cases[] = {
        {"open on both sides: the second side (-y)", {}, 0, -2},
        {"units on the -y side: +y", {-4}, 0, 2},
        {"units on the +y side: -y", {4}, 0, -2},
        {"a wall on the chosen side: none", {}, -3, 0},
        {"a wall on the other side: -y", {}, 3, -2},
        {"units on three squares of either side: none", {-2, -4, -6, 2, 4, 6}, 0, 0},
        {"units on three squares of +y, two of -y: -y", {-2, -4, 2, 4, 6}, 0, -2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        battle_field_world::CBattleFieldWorld::DrawAll(kOpenGround);
        if (c.nWallDy != 0) {
            World::Draw(50, 50 + c.nWallDy, 70, 50 + c.nWallDy, 0);
        }
        Rebuild();
        ASSERT_TRUE(m_pWorld->Units().bCreate(&m_pWorld->Heap()));
        CUnitFormation& enemy = Make(16, 1'000, ptNode(80, 50), CNPOINT(-32'768, 0));
        CUnitFormation& first = Make(0, 1'000, ptNode(60, 50));
        CUnitFormation& second = Make(1, 1'000, ptNode(60, 50));
        for (size_t n = 0; n < c.friendsDy.size(); ++n) {
            // Facing back towards the first unit, their ranks stand away from it.
            const int32_t dy = c.friendsDy[n];
            Make(2 + static_cast<int32_t>(n), 4'000, ptNode(60, 50 + dy), CNPOINT(0, dy > 0 ? -32'768 : 32'768));
        }
        for (CUnitFormation* unit : {&first, &second}) {
            unit->rGetStateStack().Push(UNIT_STATE_BEFORE_ATTACK, nullptr, &enemy, nullptr, 0);
            unit->rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, nullptr, &enemy, 0);
        }
        m_pWorld->Units().UpdateUnitsTick(2);
        EXPECT_EQ((first.dwGetState() & CUnitFormation::kUnitShifted) != 0, c.nSlideDy != 0);
        EXPECT_EQ(first.ptGetHeadMilliMeterPos(), ptNode(60, 50 + c.nSlideDy));
        EXPECT_EQ(second.dwGetState() & CUnitFormation::kUnitShifted, 0u) << "one slide a side a tick";
        EXPECT_EQ(second.ptGetHeadMilliMeterPos(), ptNode(60, 50));
        m_pWorld->Units().Destroy();
    }
}

// A figure of a unit on a fort square that has no durability left gives the fort to the unit's side,
// unless the fort's owner has secret plan 13 in effect; an intact fort under the unit marks it at the
// fort while its commander stands within 12,000 of the fort, and a routed unit marks nothing.
TEST_F(UnitMotionTest, AnEmptyFortIsCapturedByAUnitStandingOnIt)
{
    battle_test::LoadFormations(content_builder::MakeSampleFormations());
    World::Draw(58, 48, 63, 53, 3);
    struct SCase {
        const char* pszName;
        int32_t nEndurance;
        int32_t nPlan;      // the fort owner's plan in effect
        bool bRouted;
        uint8_t byPresence;  // the sides the fort notes present
        int32_t nAtFort;
    };
    const SCase cases[] = {
        {"empty: captured", 0, 0, false, 0x1, 0},
        {"empty, owner's plan 13: kept", 0, 13, false, 0, 0},
        {"empty, owner's other plan: captured", 0, 12, false, 0x1, 0},
        {"intact: at the fort", 500, 0, false, 0, 1},
        {"routed: nothing", 0, 0, true, 0, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_pWorld->Objects().SetFort(0, nullptr);
        CBtlObjFort fort;
        fort.SetSquarePos(CNPOINT(58 + World::kNodeOrigin, 48 + World::kNodeOrigin));
        fort.ForceSetBattleSide(BTL_SIDE_DEFENCE);
        fort.SetEndurance(c.nEndurance);
        m_pWorld->Objects().SetFort(0, &fort);
        Rebuild();
        ASSERT_TRUE(m_pWorld->Units().bCreate(&m_pWorld->Heap()));
        CNPOINT centre;
        fort.ptGetTargetMilliMeterPos(centre);
        CUnitFormation& unit = Make(0, 1'000, centre);
        unit.SetState(c.bRouted ? unit.dwGetState() | CUnitFormation::kUnitRouted : unit.dwGetState());
        m_pWorld->Scene().SetHisakuEffected(1, static_cast<EHisaku>(c.nPlan));
        m_pWorld->Finder().ClearUnitMap();
        unit.CheckOverlapFort();
        EXPECT_EQ(fort.byGetPresence(), c.byPresence);
        EXPECT_EQ(unit.nGetAtFort(), c.nAtFort);
        m_pWorld->Scene().SetHisakuEffected(1, static_cast<EHisaku>(0));
        m_pWorld->Objects().SetFort(0, nullptr);
        m_pWorld->Units().Destroy();
    }
}

// A unit marching east over water (half pace) with its direction turned away: the head steps to the
// destination its pace set. At the same pace the destination is a whole step away and the formation
// turns its way; at a faster pace (the water's factor raised in between) the head lands on the nearer
// destination and keeps the direction it had.
TEST_F(UnitMotionTest, TheFormationTurnsOnlyWhenItsHeadStepsAlongItsWay)
{
    battle_test::LoadFormations(content_builder::MakeSampleFormations());
    World::Draw(10, 40, 60, 60, 7);
    Rebuild();
    struct SCase {
        const char* pszName;
        int32_t nFactor;  // the water's factor (tenths) for the move
        bool bTurns;
    };
    const SCase cases[] = {
        {"the same pace: a whole step, the formation turns", 5, true},
        {"a faster pace: the head lands, no turn", 10, false},
    };
    const CNPOINT away(0, 32'768);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SetParam(1196, 5);
        ASSERT_TRUE(m_pWorld->Units().bCreate(&m_pWorld->Heap()));
        CUnitFormation& unit = Make(0, 1'000, ptNode(20, 50));
        Move(1u << 0, ptNode(45, 50));
        for (int32_t t = 0; t < 20; ++t) {
            Tick();
        }
        ASSERT_FALSE(unit.pcGetPath()->nodes.isEmpty());
        unit.SetDirection(away);
        unit.UpdateDst();
        const CNPOINT head = unit.ptGetHeadMilliMeterPos();
        const CNPOINT destination = unit.ptGetHeadDestination();
        ASSERT_EQ(destination - head, CNPOINT(kOpenStep / 2, 0));
        SetParam(1196, c.nFactor);
        unit.ManagedMove();
        EXPECT_EQ(unit.ptGetHeadMilliMeterPos(), destination);
        EXPECT_EQ(unit.ptGetDirection(), c.bTurns ? CNPOINT(32'768, 0) : away);
        m_pWorld->Units().Destroy();
    }
}

// A unit marching diagonally over open ground with its direction turned away: its step of the pace,
// cut to whole millimetres, ends a little short of the pace, and the formation turns its way all the
// same (it did not, and kept the facing it had before the diagonal leg).
TEST_F(UnitMotionTest, AFormationOnADiagonalLegTurnsItsWay)
{
    battle_test::LoadFormations(content_builder::MakeSampleFormations());
    CUnitFormation& unit = Make(0, 1'000, ptNode(20, 20));
    Move(1u << 0, ptNode(50, 50));
    for (int32_t t = 0; t < 20; ++t) {
        Tick();
    }
    ASSERT_FALSE(unit.pcGetPath()->nodes.isEmpty());
    const CNPOINT away(0, -32'768);
    unit.SetDirection(away);
    unit.UpdateDst();
    const CNPOINT step = unit.ptGetHeadDestination() - unit.ptGetHeadMilliMeterPos();
    ASSERT_GT(step.x, 0);
    ASSERT_EQ(step.x, step.y) << "a diagonal leg";
    ASSERT_LT(CUnitManager::nPointNorm(step), kOpenStep) << "the cut step is short of the pace";
    unit.ManagedMove();
    CNPOINT expected;
    CUnitManager::nPointScale(&expected, step, 32'768);
    EXPECT_EQ(unit.ptGetDirection(), expected);
    EXPECT_EQ(unit.nGetFacing(), CUnitManager::nDirFromPt(expected));
}

// A unit left standing on a square it must not stand on is moved, after more than five seconds of
// battle time, to an enterable square; in time it waits.
TEST_F(UnitMotionTest, AUnitOnAForbiddenSquareIsWarpedOntoAnEnterableOne)
{
    World::Draw(80, 80, 80, 80, 8);
    Rebuild();
    CUnitFormation& unit = Make(0, 1'000, ptNode(80, 80));
    ASSERT_TRUE(unit.bInsideUnenterable());
    CBtlSceneManager& scene = m_pWorld->Scene();
    scene.SetRemainingTime(60'000);
    unit.UpdateSafety();
    EXPECT_EQ(unit.nGetUnsafeSince(), 60'000);
    scene.SetRemainingTime(55'000);
    unit.UpdateSafety();
    EXPECT_EQ(unit.ptGetHeadMilliMeterPos(), ptNode(80, 80)) << "five seconds are allowed";
    scene.SetRemainingTime(54'900);
    unit.UpdateSafety();
    EXPECT_EQ(unit.nGetUnsafeSince(), -1);
    EXPECT_FALSE(m_pWorld->Finder().psGetNodeOfMilliMeter(unit.ptGetHeadMilliMeterPos())->isImpassable());
    EXPECT_FALSE(unit.bInsideUnenterable());
}

// The slot of a cell: a formation turned by a quarter puts column +1 at x - spacing of its row centre
// and row 1 at y - spacing; products are 64-bit.
TEST_F(UnitMotionTest, TheFormationsSlots)
{
    CUnitFormation& unit = Make(0, 1'000, ptNode(60, 60), CNPOINT(0, 32'768));
    const int32_t s = unit.nGetSpacing();
    EXPECT_EQ(s, 20'480);
    EXPECT_EQ(unit.ptGetRelativePos(0, 32'768, 0, 1), CNPOINT(-s, 0));
    EXPECT_EQ(unit.ptGetRelativePos(0, 32'768, 1, 0), CNPOINT(0, -s));
    EXPECT_EQ(unit.ptGetRelativePos(32'768, 0, 2, -3), CNPOINT(-2 * s, -3 * s));
    // 16 x 20,480 x 32,768 passes 32 bits.
    EXPECT_EQ(unit.ptGetRelativePos(-32'768, -32'768, 16, 8), CNPOINT(24 * s, 8 * s));
    // The rows stand behind the head one spacing apart.
    EXPECT_EQ(unit.rGetRow(0).ptPos, ptNode(60, 60) - CNPOINT(0, s));
    EXPECT_EQ(unit.rGetRow(3).ptPos, ptNode(60, 60) - CNPOINT(0, 4 * s));
}

// Cavalry attacking lunges: every figure but the commander gets a lunge point 20 millimetres toward
// the target (80 in a special attack), once until it lunges again; spears do not.
TEST_F(UnitMotionTest, CavalryLungesTowardItsTarget)
{
    battle_test::LoadFormations(content_builder::MakeSampleFormations());
    Arms(1).Set<SHeikaSaveData::kEquipType>(1);
    CUnitFormation& enemy = Make(16, 1'000, ptNode(70, 40), CNPOINT(-32'768, 0));
    for (const int32_t arms : {0, 1}) {
        SCOPED_TRACE(arms);
        CUnitSrc& source = m_aSource[arms + 1];
        ASSERT_TRUE(source.bCreate(static_cast<EPerson>(100), static_cast<EHeika>(arms), 10'000, 0));
        ASSERT_TRUE(m_pWorld->Units().bCreateFormation(static_cast<uint32_t>(arms + 1), &source, 0, 0, 0));
        CUnitFormation& unit = *m_pWorld->Units().pcGetUnit(arms + 1);
        m_pWorld->Units().bInitializePosition(static_cast<uint32_t>(arms + 1), ptNode(60, 40), CNPOINT(32'768, 0));
        unit.rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, nullptr, &enemy, 0);
        unit.UpdateTempMove();
        int32_t lunging = 0;
        for (int32_t k = 0; k < unit.nGetFormationCount(); ++k) {
            const CUnitSoldier& figure = *unit.pcGetFigure(k);
            if ((figure.dwGetCellFlags() & CUnitSoldier::kCellLunge) == 0) {
                continue;
            }
            ++lunging;
            EXPECT_NE(&figure, unit.pcGetCommander());
            EXPECT_EQ(figure.ptGetLungePoint(), figure.ptGetTargetMilliMeterPos() + CNPOINT(20'480, 0));
        }
        EXPECT_EQ(lunging, arms == 1 ? unit.nGetFormationCount() - 1 : 0);
    }
}

// A campaign unit waiting for a point stops waiting once it comes near it, unless a battle event holds
// it there; outside a campaign battle, and for a point still far, the wait stays.
TEST_F(UnitMotionTest, ACampaignUnitStopsWaitingNearItsPoint)
{
    battle_test::LoadFormations(content_builder::MakeSampleFormations());
    CUnitFormation& unit = Make(0, 1'000, ptNode(20, 50));
    CBtlObjPoint near;
    near.SetMilliMeterPos(unit.ptGetHeadMilliMeterPos() + CNPOINT(259'000, 0));
    CBtlObjPoint far;
    far.SetMilliMeterPos(unit.ptGetHeadMilliMeterPos() + CNPOINT(261'000, 0));
    struct SCase {
        int32_t campaign;
        CBtlObjPoint* point;
        int32_t waiting;
        bool cleared;
    };
    const SCase cases[] = {
        {1, &near, 0, true},
        {1, &near, 1, false},
        {1, &far, 0, false},
        {0, &near, 0, false},
    };
    for (const SCase& c : cases) {
        m_pWorld->Scene().SetCampaign(c.campaign);
        unit.SetWait(c.point, c.waiting);
        unit.UpdateDst();
        EXPECT_EQ(unit.pcGetWaitObj(), c.cleared ? nullptr : c.point)
            << "campaign " << c.campaign << " waiting " << c.waiting << " near " << (c.point == &near);
        EXPECT_EQ(unit.isWaiting(), c.waiting);
    }
    m_pWorld->Scene().SetCampaign(0);
    unit.SetWait(nullptr, 0);
}

}  // namespace unit_motion_test
