// A soldier cell's own rules: turning one of twelve directions a step the shorter way, hits that banner
// bearers and siege machines ignore, a strike at an enemy cell, the walk of a tick (landing, easing in,
// hurrying when far, the re-seat and the grid's edge), falling and coming back, the motions a cell
// chooses and their clock with its hit moments, and cells of a unit on a synthetic map: their figures,
// and a cell beside a wall that never steps into it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "battle/field/btl_path_finder.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_soldier.h"

#include "battle/field/unit_field_fixture.h"

namespace unit_soldier_test {

using World = battle_field_world::CBattleFieldWorld;

// A position on the path grid: square (64 + n) on each axis.
CNPOINT ptOnGrid(int32_t nx, int32_t ny) { return World::ptCentre(nx, ny); }

TEST(UnitSoldierTest, TurningOneStepTheShorterWay)
{
    struct SCase {
        int32_t nCurrent;
        int32_t nWanted;
        int32_t nNext;
    };
    for (const SCase& c : std::vector<SCase>{{0, 0, 0}, {0, 3, 1}, {0, 5, 1}, {0, 6, 11}, {0, 7, 11}, {0, 11, 11},
                                             {11, 0, 0}, {11, 2, 0}, {5, 4, 4}, {3, 9, 2}}) {
        EXPECT_EQ(CUnitSoldier::nStepDir(c.nCurrent, c.nWanted), c.nNext) << c.nCurrent << " to " << c.nWanted;
    }
}

TEST(UnitSoldierTest, HitsAndStrikes)
{
    CUnitSoldier cells[3];
    cells[1].SetCellFlags(CUnitSoldier::kCellBanner);
    cells[2].SetCellFlags(CUnitSoldier::kCellSiege);
    for (CUnitSoldier& cell : cells) {
        cell.Damage(2);
    }
    EXPECT_EQ(cells[0].nGetDamage(), 2);
    EXPECT_EQ(cells[1].nGetDamage(), 0) << "a banner bearer";
    EXPECT_EQ(cells[2].nGetDamage(), 0) << "not hittable";
    CUnitSoldier striker;
    striker.UpdateBattle();
    striker.SetTarget(&cells[0]);
    striker.UpdateBattle();
    EXPECT_EQ(cells[0].nGetDamage(), 3);
    EXPECT_EQ(striker.pcGetTarget(), &cells[0]);
    striker.ClearTarget();
    EXPECT_EQ(striker.pcGetTarget(), nullptr);
}

// One tick's walk of a cell without a unit (its speed is the one given, nothing blocks it): a goal
// within a quarter step is landed on exactly, one within two steps is neared by a quarter step, one
// beyond 102,400 makes the cell far and hurry at 15,360 at least, accelerating by half a step a
// tick; a re-seat walks to its own point at a whole step, and one beyond 500,000 starts afresh (the
// cell placed again where it stood, its speed and re-seat dropped); off the path grid nothing moves.
TEST(UnitSoldierTest, OneTicksWalk)
{
    const CNPOINT start = ptOnGrid(50, 50);
    struct SCase {
        const char* pName;
        CNPOINT ptGoal;
        int32_t nSpeed;
        uint32_t dwFlags;
        CNPOINT ptLunge;
        int32_t nTicks;
        CNPOINT ptAfter;
        uint32_t dwFlagsAfter;
    };
    const uint32_t strides = CUnitSoldier::kCellStriding;
    const std::vector<SCase> cases = {
        {"at the goal", start, 10'240, 0, CNPOINT(), 1, start, 0},
        {"within a quarter step", start + CNPOINT(2'560, 0), 10'240, 0, CNPOINT(), 1, start + CNPOINT(2'560, 0), strides},
        {"within two steps", start + CNPOINT(0, 20'000), 10'240, 0, CNPOINT(), 1, start + CNPOINT(0, 2'560), strides},
        {"far: half a hurried step", start + CNPOINT(200'000, 0), 10'240, 0, CNPOINT(), 1, start + CNPOINT(7'680, 0),
         strides | CUnitSoldier::kCellFar},
        {"far: then a whole one", start + CNPOINT(200'000, 0), 10'240, 0, CNPOINT(), 2, start + CNPOINT(23'040, 0),
         strides | CUnitSoldier::kCellFar},
        {"far at a fast pace", start + CNPOINT(-200'000, 0), 40'000, 0, CNPOINT(), 1, start + CNPOINT(-20'000, 0),
         strides | CUnitSoldier::kCellFar},
        {"re-seated: its own point at a whole step", start + CNPOINT(200'000, 0), 10'240, CUnitSoldier::kCellLunge,
         start + CNPOINT(0, -60'000), 1, start + CNPOINT(0, -15'360), strides | CUnitSoldier::kCellLunge},
        {"a re-seat too far starts afresh", start + CNPOINT(2'000, 0), 10'240, CUnitSoldier::kCellLunge,
         start + CNPOINT(0, 600'000), 1, start + CNPOINT(0, 7'680), strides | CUnitSoldier::kCellFar},
        {"a speed of 0 stays", start + CNPOINT(2'000, 0), 0, 0, CNPOINT(), 1, start, strides},
        {"off the grid", CNPOINT(1'000, 1'000), 10'240, 0, CNPOINT(), 1, CNPOINT(), 0},
    };
    for (const SCase& c : cases) {
        CUnitSoldier cell;
        const CNPOINT from = c.ptGoal == CNPOINT(1'000, 1'000) ? CNPOINT() : start;
        cell.Warp(from, CNPOINT(32'768, 0));
        cell.SetCellFlags(c.dwFlags);
        cell.SetLungePoint(c.ptLunge);
        for (int32_t t = 0; t < c.nTicks; ++t) {
            cell.Move(c.ptGoal, c.nSpeed);
        }
        EXPECT_EQ(cell.ptGetTargetMilliMeterPos(), c.ptAfter) << c.pName;
        EXPECT_EQ(cell.dwGetCellFlags(), c.dwFlagsAfter) << c.pName;
    }
}

// A cell far behind catches up: it closes on a goal 300,000 away tick after tick without passing it,
// and lands on it.
TEST(UnitSoldierTest, AFarCellClosesWithoutOvershooting)
{
    CUnitSoldier cell;
    const CNPOINT start = ptOnGrid(40, 40);
    const CNPOINT goal = start + CNPOINT(300'000, 0);
    cell.Warp(start, CNPOINT(32'768, 0));
    int32_t last = CUnitManager::nPointNorm(goal - start);
    int32_t ticks = 0;
    for (; ticks < 100 && !(cell.ptGetTargetMilliMeterPos() == goal); ++ticks) {
        cell.Move(goal, 10'240);
        const int32_t left = CUnitManager::nPointNorm(goal - cell.ptGetTargetMilliMeterPos());
        ASSERT_LT(left, last) << "tick " << ticks;
        ASSERT_LE(cell.ptGetTargetMilliMeterPos().x, goal.x) << "tick " << ticks;
        last = left;
    }
    EXPECT_EQ(cell.ptGetTargetMilliMeterPos(), goal);
    EXPECT_LT(ticks, 40);
}

// Falling and coming back: a leaving cell falls only on a tick boundary, where it stands; a living
// cell is not brought back; a fallen or leaving one is, standing, where its own previous position was
// (no unit: no commander), its re-seat dropped.
TEST(UnitSoldierTest, FallingAndComingBack)
{
    const CNPOINT at = ptOnGrid(30, 30);
    CUnitSoldier cell;
    cell.Warp(at, CNPOINT(32'768, 0));
    EXPECT_FALSE(cell.bRecover()) << "a living cell";
    EXPECT_EQ(cell.dwGetCellFlags(), 0u);
    cell.ManagedUpdate(1);
    EXPECT_EQ(cell.dwGetCellFlags(), 0u) << "a living cell does not fall";

    cell.Move(at + CNPOINT(2'000, 0), 10'240);
    cell.SetCellFlags(CUnitSoldier::kCellLeaving | CUnitSoldier::kCellLunge);
    cell.ManagedUpdate(0);
    EXPECT_EQ(cell.dwGetCellFlags(), CUnitSoldier::kCellLeaving | CUnitSoldier::kCellLunge) << "between ticks";
    cell.ManagedUpdate(1);
    EXPECT_EQ(cell.dwGetCellFlags(), CUnitSoldier::kCellDead);
    EXPECT_EQ(cell.ptGetPrevMilliMeterPos(), at + CNPOINT(2'000, 0)) << "it stops where it is";
    cell.SetMotionState(CUnitSoldier::MOTION_FALL, 0, 0);
    ASSERT_TRUE(cell.bRecover());
    EXPECT_EQ(cell.dwGetCellFlags(), 0u);
    EXPECT_EQ(cell.eGetMotionState(), CUnitSoldier::MOTION_STAND);
    EXPECT_EQ(cell.ptGetTargetMilliMeterPos(), at + CNPOINT(2'000, 0));

    cell.SetCellFlags(CUnitSoldier::kCellLeaving | CUnitSoldier::kCellBanner);
    ASSERT_TRUE(cell.bRecover()) << "a leaving cell comes back before it falls";
    EXPECT_EQ(cell.dwGetCellFlags(), CUnitSoldier::kCellBanner);
}

// The clock of a motion: a looping motion wraps and its hit moment comes once a cycle, a one-shot one
// stops at its end; the hit moments lie at 2/5 (kind 4), 2/3 and 1/3 of the motion; a charge runs
// five times as fast (kind 1 three times) and a re-seat three times; a motion without length does nothing.
TEST(UnitSoldierTest, TheMotionsClockAndItsHitMoments)
{
    struct SMoment {
        int32_t nKind;
        uint32_t uiHit;
    };
    for (const SMoment& m : std::vector<SMoment>{{4, 400}, {2, 666}, {13, 666}, {0, 333}, {1, 333}, {14, 333}}) {
        EXPECT_EQ(CUnitSoldier::uiGetHitMoment(m.nKind, 1'000), m.uiHit) << "kind " << m.nKind;
    }
    CUnitSoldier cell;
    cell.SetAnime(0);
    cell.SetMotionState(CUnitSoldier::MOTION_ATTACK, 1, 0);
    EXPECT_FALSE(cell.bAdvanceAnime(100, 0));
    EXPECT_EQ(cell.uiGetAnimeTime(), 0u);
    std::vector<int32_t> hits;
    for (int32_t frame = 0; frame < 30; ++frame) {
        if (cell.bAdvanceAnime(100, 1'000)) {
            hits.push_back(frame);
        }
    }
    EXPECT_EQ(hits, (std::vector<int32_t>{3, 13, 23})) << "the frame that passes a third of each second";
    EXPECT_EQ(cell.uiGetAnimeTime(), 0u);

    cell.SetMotionState(CUnitSoldier::MOTION_FALL, 0, 0);
    for (int32_t frame = 0; frame < 20; ++frame) {
        cell.bAdvanceAnime(100, 1'000);
    }
    EXPECT_EQ(cell.uiGetAnimeTime(), 1'000u) << "a one-shot motion stays at its end";

    struct SPace {
        int32_t nKind;
        CUnitSoldier::EMotionState eMotion;
        uint32_t dwFlags;
        uint32_t uiAfter;
    };
    for (const SPace& p : std::vector<SPace>{{0, CUnitSoldier::MOTION_ATTACK, 0, 100},
                                             {0, CUnitSoldier::MOTION_CHARGE, 0, 500},
                                             {1, CUnitSoldier::MOTION_CHARGE, 0, 300},
                                             {0, CUnitSoldier::MOTION_ATTACK, CUnitSoldier::kCellLunge, 300},
                                             {0, CUnitSoldier::MOTION_CHARGE, CUnitSoldier::kCellLunge, 1'500}}) {
        CUnitSoldier paced;
        paced.SetAnime(p.nKind);
        paced.SetCellFlags(p.dwFlags);
        paced.SetMotionState(p.eMotion, 1, 0);
        paced.bAdvanceAnime(100, 10'000);
        EXPECT_EQ(paced.uiGetAnimeTime(), p.uiAfter) << "kind " << p.nKind << " motion " << p.eMotion;
    }
}

class UnitSoldierFieldTest : public battle_test::CUnitFieldTest {
protected:
    // Whether the cell stands on a square no soldier may enter.
    bool bOnWall(const CUnitSoldier& cell) const
    {
        return m_pWorld->Finder().psGetNodeOfMilliMeter(cell.ptGetTargetMilliMeterPos())->isImpassable();
    }
};

// A cell's figures by kind: one for kinds 1, 3, 4, 5, 8, 9, 10, 11 and 13, else three; kinds 3 and 4
// stand on their places exactly, the others within 5,120 of them with a jitter of 0 or 1; all face the
// direction the cell was placed in. Without a unit there is no cell.
TEST_F(UnitSoldierFieldTest, TheFiguresOfACellByKind)
{
    CUnitFormation& unit = Make(0, 1'000, ptNode(40, 50));
    CUnitSoldier cell;
    EXPECT_FALSE(cell.bCreate(nullptr, 0, 0));
    for (int32_t kind = 0; kind < CUnitSoldier::kKindNum; ++kind) {
        ASSERT_TRUE(cell.bCreate(&unit, kind, kind));
        const bool one = kind == 1 || kind == 3 || kind == 4 || kind == 5 || kind == 8 || kind == 9 || kind == 10 ||
                         kind == 11 || kind == 13;
        EXPECT_EQ(cell.nGetFigureNum(), one ? 1 : 3) << "kind " << kind;
        const CNPOINT at = ptNode(45, 45);
        cell.Warp(at, CNPOINT(0, 32'768));
        for (int32_t k = 0; k < cell.nGetFigureNum(); ++k) {
            const CNPOINT offset = cell.ptGetFigureOffset(k);
            if (kind == 3 || kind == 4) {
                EXPECT_EQ(offset, CNPOINT()) << "kind " << kind;
                EXPECT_EQ(cell.nGetFigureJitter(k), 0) << "kind " << kind;
            }
            EXPECT_LE(std::abs(offset.x), 5'120);
            EXPECT_LE(std::abs(offset.y), 5'120);
            EXPECT_GE(cell.nGetFigureJitter(k), 0);
            EXPECT_LE(cell.nGetFigureJitter(k), 1);
            const CNPOINT place = at + offset + (one ? CNPOINT() : CNPOINT(k == 0 ? -20'480 : 20'480, k == 0 ? 0 : (k == 1 ? 20'480 : -20'480)));
            EXPECT_EQ(cell.ptGetFigurePos(k), place) << "kind " << kind << " figure " << k;
            EXPECT_EQ(cell.nGetFigureDir(k), CUnitManager::nDirFromPt(CNPOINT(0, 32'768)));
        }
    }
    cell.SetAnime(40);
    EXPECT_EQ(cell.nGetKind(), 0) << "a kind outside the table";
}

// Beside a wall each axis of a step is tried alone: a cell sent through the wall stops before it, one
// sent across it slides along it, and no tick finds it on the wall.
TEST_F(UnitSoldierFieldTest, ACellBesideAWallSlidesAlongItAndNeverEntersIt)
{
    World::Draw(60, 20, 60, 80, 0);
    Rebuild();
    CUnitFormation& unit = Make(0, 1'000, ptNode(40, 50));
    struct SCase {
        const char* pName;
        CNPOINT ptGoal;
        bool bSlides;
    };
    for (const SCase& c : std::vector<SCase>{{"straight at it", ptNode(63, 50), false}, {"across it", ptNode(63, 40), true}}) {
        CUnitSoldier cell;
        ASSERT_TRUE(cell.bCreate(&unit, 0, 0));
        const CNPOINT start = ptNode(58, 50);
        cell.Warp(start, CNPOINT(32'768, 0));
        for (int32_t t = 0; t < 60; ++t) {
            cell.Move(c.ptGoal, 10'240);
            ASSERT_FALSE(bOnWall(cell)) << c.pName << " tick " << t;
        }
        const CNPOINT at = cell.ptGetTargetMilliMeterPos();
        EXPECT_LT(at.x, ptNode(60, 50).x - kSquare / 2) << c.pName;
        EXPECT_GT(at.x, ptNode(58, 50).x) << c.pName << ": it came up to the wall";
        if (c.bSlides) {
            EXPECT_LE(at.y, ptNode(60, 41).y) << c.pName;
        } else {
            EXPECT_EQ(at.y, start.y) << c.pName;
        }
    }
}

// Near its unit's flag point a cell held up by a wall walks round it on a path of its own and reaches
// its goal beyond; away from the flag point it stays held up.
TEST_F(UnitSoldierFieldTest, NearTheFlagPointACellWalksRoundAWall)
{
    World::Draw(60, 45, 60, 55, 0);
    Rebuild();
    CUnitFormation& unit = Make(0, 1'000, ptNode(40, 50));
    const CNPOINT goal = ptNode(62, 50);
    for (const bool flagNear : {true, false}) {
        unit.SetDestination(flagNear ? goal : ptNode(20, 20), nullptr);
        CUnitSoldier cell;
        ASSERT_TRUE(cell.bCreate(&unit, 0, 0));
        cell.Warp(ptNode(59, 50), CNPOINT(32'768, 0));
        bool walkedRound = false;
        for (int32_t t = 0; t < 200 && !(cell.ptGetTargetMilliMeterPos() == goal); ++t) {
            cell.Move(goal, 10'240);
            walkedRound = walkedRound || (cell.dwGetCellFlags() & CUnitSoldier::kCellPathMark) != 0;
            ASSERT_FALSE(bOnWall(cell)) << "tick " << t;
        }
        EXPECT_EQ(walkedRound, flagNear);
        EXPECT_EQ(cell.ptGetTargetMilliMeterPos() == goal, flagNear);
        EXPECT_EQ(cell.dwGetCellFlags() & CUnitSoldier::kCellPathMark, 0u) << "the walk round has ended";
        EXPECT_TRUE(cell.rGetDetour().isEmpty());
    }
}

}  // namespace unit_soldier_test
