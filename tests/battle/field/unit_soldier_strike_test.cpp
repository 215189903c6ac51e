// A shown cell's look: the projectiles its strikes launch by kind and motion, and where they fly (thrusts
// cut short, shots from two figures); the brightness its figures move to (pending selection pulsing
// with the unit's blink, selected, focused, an icon's flash); and the dust of a run behind the last rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/field/btl_arrow_manager.h"
#include "battle/field/btl_map_grid.h"
#include "battle/field/btl_map_manager.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_soldier.h"
#include "gamedata/stand_in_journal.h"
#include "support/battle_field_world.h"
#include "support/test_heap.h"
#include "unit_field_fixture.h"

namespace unit_soldier_strike_test {

using M = CUnitSoldier::EMotionState;
constexpr int32_t kNone = CUnitSoldier::kNoArrow;

TEST(UnitSoldierStrikeTest, TheProjectileOfAStrikeByKindAndMotion)
{
    struct SCase {
        int32_t nKind;
        M eMotion;
        bool bRanged;
        bool bAtObject;
        bool bSiegeArms;
        bool bCloseIn;
        int32_t nArrow;
    };
    const std::vector<SCase> cases = {
        // Ranged: shots by kind, charges of bows and shooters.
        {2, M::MOTION_SHOOT, true, false, false, false, 0},
        {12, M::MOTION_SHOOT, true, false, false, false, 0},
        {7, M::MOTION_SHOOT, true, false, false, false, 11},
        {4, M::MOTION_SHOOT, true, false, false, false, 6},
        {14, M::MOTION_SHOOT, true, false, false, false, 7},
        {1, M::MOTION_SHOOT, true, false, false, false, kNone},
        {9, M::MOTION_CHARGE, true, false, false, false, 1},
        {7, M::MOTION_CHARGE, true, false, false, false, 12},
        {0, M::MOTION_CHARGE, true, false, false, false, kNone},
        {0, M::MOTION_ATTACK, true, false, false, true, kNone},
        // Close: a ram at a field object, thrusts of spears and horse closing in, a spear charge.
        {3, M::MOTION_ATTACK, false, true, false, false, 8},
        {3, M::MOTION_ATTACK, false, false, false, false, kNone},
        {0, M::MOTION_ATTACK, false, false, false, true, 2},
        {1, M::MOTION_ATTACK, false, false, false, true, 2},
        {0, M::MOTION_ATTACK, false, false, true, true, kNone},
        {0, M::MOTION_ATTACK, false, false, false, false, kNone},
        {2, M::MOTION_ATTACK, false, false, false, true, kNone},
        {0, M::MOTION_CHARGE, false, false, false, false, 3},
        {1, M::MOTION_CHARGE, false, false, false, false, kNone},
        {0, M::MOTION_SHOOT, false, false, false, true, kNone},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(CUnitSoldier::nGetStrikeArrow(c.nKind, c.eMotion, c.bRanged, c.bAtObject, c.bSiegeArms, c.bCloseIn), c.nArrow)
            << "kind " << c.nKind << " motion " << c.eMotion << " ranged " << c.bRanged;
    }
}

TEST(UnitSoldierStrikeTest, TheBrightnessTheFiguresMoveTo)
{
    constexpr uint32_t kFocus = CUnitFormation::kDispFocus;
    constexpr uint32_t kSelected = CUnitFormation::kDispSelected;
    constexpr uint32_t kPending = CUnitFormation::kDispPending;
    struct SCase {
        uint32_t dwDisp;
        int32_t nBlink;
        int32_t nFlash;
        int32_t nWanted;
    };
    const std::vector<SCase> cases = {
        {0, 0, 0, 64},
        {kFocus, 0, 0, 96},
        {kSelected | kFocus, 0, 0, 128},
        {kPending, 0, 0, 16},
        {kPending, 500, 0, 72},
        {kPending | kSelected, 1'000, 100, 128},  // pending pulses and takes no flash
        {0, 0, 50, 64 + 63},                      // a quarter of 255 at half the flash
        {0, 0, 100, 255},                         // the full flash, capped
        {kFocus, 0, 10, 96 + 2},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(CUnitSoldier::nGetBrightness(c.dwDisp, c.nBlink, c.nFlash, 100), c.nWanted)
            << "flags " << c.dwDisp << " blink " << c.nBlink << " flash " << c.nFlash;
    }
    EXPECT_EQ(CUnitSoldier::nGetBrightness(0, 0, 40, 0), 64) << "a flash of no length adds nothing";
}

TEST(UnitSoldierStrikeTest, ARunRaisesDustBehindTheLastTwoRows)
{
    constexpr uint32_t kWater = SBtlPathNode::kFlagTag1000;
    struct SCase {
        M eMotion;
        int32_t nCycleDone;
        int32_t nRow;
        uint32_t uiSquare;
        int32_t nDraw;
        int32_t nDust;
    };
    const std::vector<SCase> cases = {
        {M::MOTION_RUN, 1, 4, 0, 0, 12},
        {M::MOTION_RUN, 1, 3, 0, 0, 12},
        {M::MOTION_RUN, 1, 4, kWater, 0, 13},
        {M::MOTION_RUN, 1, 2, 0, 0, CUnitSoldier::kNoDust},  // a front row
        {M::MOTION_RUN, 0, 4, 0, 0, CUnitSoldier::kNoDust},  // within a cycle
        {M::MOTION_RUN, 1, 4, 0, 1, CUnitSoldier::kNoDust},  // the draw says no
        {M::MOTION_WALK, 1, 4, 0, 0, CUnitSoldier::kNoDust},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(CUnitSoldier::nGetDust(c.eMotion, c.nCycleDone, c.nRow, 5, c.uiSquare, c.nDraw), c.nDust)
            << "motion " << c.eMotion << " row " << c.nRow;
    }
}

class UnitSoldierStrikeFieldTest : public battle_test::CUnitFieldTest {
protected:
    // The drawing types of an arrow (kind 0) and of a thrust (kind 2).
    static constexpr int32_t kArrowType = 0;
    static constexpr int32_t kThrustType = 1;

    void SetUp() override
    {
        CUnitFieldTest::SetUp();
        m_pSavedArrows = g_pBtlArrowManager;
        g_pBtlArrowManager = &m_Arrows;
        ASSERT_TRUE(m_Arrows.bInitialize(m_ArrowHeap.pGet()));
        // A map drawn a pixel a metre: an arrow's end on the map bitmap is its end in metres.
        m_pSavedMap = g_pBtlMapManager;
        g_pBtlMapManager = &m_Map;
        battle_field_world::CBattleFieldWorld::SetRenderdPixelPerMetre();
    }
    void TearDown() override
    {
        battle_field_world::CBattleFieldWorld::ClearRenderd();
        g_pBtlMapManager = m_pSavedMap;
        m_Arrows.Destroy();
        g_pBtlArrowManager = m_pSavedArrows;
        CUnitFieldTest::TearDown();
    }
    static CNPOINT ptMetres(const CNPOINT& millimetres) { return CNPOINT(millimetres.x >> 10, millimetres.y >> 10); }
    // The flights started since the last look (nothing moves them on here): the drawing type of their
    // kind and their end point on the map bitmap (metres here).
    std::vector<std::vector<int32_t>> Launches()
    {
        std::vector<std::vector<int32_t>> out;
        for (int32_t n = 0; n < CBtlArrowManager::kRingSizes[0]; ++n) {
            const CBtlArrow* arrow = m_Arrows.pcGetArrow(0, n);
            const bool flying = arrow != nullptr && arrow->isActive();
            if (flying && !m_abSeen[n]) {
                out.push_back({arrow->nGetType(), arrow->ptGetEnd().x, arrow->ptGetEnd().y});
            }
            m_abSeen[n] = flying;
        }
        return out;
    }

    CTestHeap m_ArrowHeap{24u << 20};
    CBtlMapManager m_Map;
    CBtlMapManager* m_pSavedMap = nullptr;
    bool m_abSeen[CBtlArrowManager::kRingSizes[0]] = {};
    CBtlArrowManager m_Arrows;
    CBtlArrowManager* m_pSavedArrows = nullptr;
};

// Bows shooting at a unit: one arrow from each of the first two figures, each flying the way from the
// commander to the target. Spears striking a soldier: a thrust from each figure, cut to 71,680 from it.
// A strike of nothing launches nothing and leaves its hit to come.
TEST_F(UnitSoldierStrikeFieldTest, AStrikesProjectilesFlyFromItsFiguresAtItsAim)
{
    CUnitFormation& unit = Make(0, 1'000, ptNode(40, 50));
    CUnitFormation& enemy = Make(16, 1'000, ptNode(60, 50));
    CUnitSoldier bows;
    ASSERT_TRUE(bows.bCreate(&unit, 2, 0));
    bows.Warp(ptNode(40, 52), CNPOINT(32'768, 0));
    bows.UpdateCurtPos(256);
    unit.SetState(unit.dwGetState() | CUnitFormation::kUnitRangedMode);
    ASSERT_NE(unit.rGetStateStack().Push(UNIT_STATE_WAIT, nullptr, &enemy, &enemy, 0), nullptr);
    bows.SetMotionState(CUnitSoldier::MOTION_SHOOT, 1, 0);
    EXPECT_TRUE(bows.bStrike(CNPOINT(), 0));
    CNPOINT aim;
    enemy.ptGetTargetMilliMeterPos(aim);
    const CNPOINT d = aim - unit.pcGetCommander()->ptGetTargetMilliMeterPos();
    std::vector<std::vector<int32_t>> shots;
    for (int32_t k = 0; k < 2; ++k) {
        const CNPOINT to = ptMetres(bows.ptGetFigureDisplayPos(k) + d);
        shots.push_back({kArrowType, to.x, to.y});
    }
    EXPECT_EQ(Launches(), shots);

    unit.SetState(unit.dwGetState() & ~CUnitFormation::kUnitRangedMode);
    CUnitSoldier spears;
    ASSERT_TRUE(spears.bCreate(&unit, 0, 1));
    spears.Warp(ptNode(40, 48), CNPOINT(32'768, 0));
    spears.UpdateCurtPos(256);
    CUnitSoldier foe;
    ASSERT_TRUE(foe.bCreate(&enemy, 0, 0));
    foe.Warp(ptNode(50, 48), CNPOINT(-32'768, 0));
    spears.SetTarget(&foe);
    spears.SetMotionState(CUnitSoldier::MOTION_ATTACK, 1, 0);
    EXPECT_TRUE(spears.bStrike(CNPOINT(), 0));
    const std::vector<std::vector<int32_t>> thrusts = Launches();
    ASSERT_EQ(thrusts.size(), 3u) << "one from each figure";
    for (int32_t k = 0; k < 3; ++k) {
        const CNPOINT from = spears.ptGetFigureDisplayPos(k);
        EXPECT_EQ(thrusts[k][0], kThrustType);
        // 71,680 millimetres are 70 metres.
        EXPECT_NEAR(thrusts[k][1] - ptMetres(from).x, 70, 1) << "cut short along x, the foe lying straight ahead";
        const int32_t dy = foe.ptGetTargetMilliMeterPos().y - spears.ptGetTargetMilliMeterPos().y;
        EXPECT_EQ(thrusts[k][2], ptMetres(CNPOINT(from.x, from.y + dy)).y);
    }

    spears.SetMotionState(CUnitSoldier::MOTION_STAND, 1, 0);
    EXPECT_FALSE(spears.bStrike(CNPOINT(), 0));
    EXPECT_TRUE(Launches().empty());
    unit.rGetStateStack().Reset();
}

}  // namespace unit_soldier_strike_test
