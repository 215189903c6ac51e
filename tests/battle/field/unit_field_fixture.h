// Test support for battle units in motion: a realm test (for the tuning parameters and the arms
// records) with a battle field of its own (path finder, objects, unit manager, scene, node pool and a
// heap), open ground drawn by terrain kind, the formation tables the test loads, and units made in the
// unit manager's slots from sources given here, ticked by the manager's unit pass.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "battle/field/focusable_obj_node_pool.h"
#include "battle/field/unit_src.h"
#include "battle/scene/btl_command.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "gamedata/tactics.h"

#include "battle/formation_tables.h"
#include "rules/realm_fixture.h"
#include "support/battle_field_world.h"

namespace battle_test {

class CUnitFieldTest : public realm_test::CRealmTest {
protected:
    static constexpr uint8_t kOpenGround = 4;
    static constexpr int32_t kSquare = 51'200;
    // The speed the tests give every unit: 20 (parameter 249, the least speed) x 1,024 per tick,
    // half of it on open ground for a soldier's march: 10,240 a tick, a square in five ticks.
    static constexpr int32_t kLeastSpeed = 20;
    static constexpr int32_t kOpenStep = 10'240;

    void SetUp() override
    {
        CRealmTest::SetUp();
        m_pWorld = std::make_unique<battle_field_world::CBattleFieldWorld>();
        m_pSavedPool = g_pFocusableObjNodePool;
        g_pFocusableObjNodePool = &m_Pool;
        ASSERT_TRUE(m_Pool.bCreate(&m_pWorld->Heap()));
        SetParam(214, 100);
        SetParam(249, kLeastSpeed);
        battle_field_world::CBattleFieldWorld::DrawAll(kOpenGround);
        ASSERT_TRUE(m_pWorld->bBuild());
        ASSERT_TRUE(m_pWorld->Units().bCreate(&m_pWorld->Heap()));
    }
    void TearDown() override
    {
        m_pWorld->Units().Destroy();
        m_Pool.Destroy();
        g_pFocusableObjNodePool = m_pSavedPool;
        m_pWorld.reset();
        unit_formation_def::Clear();
        CRealmTest::TearDown();
    }

    // Arms n's record, the table loaded up to it.
    static SHeikaSaveData& Arms(int32_t n)
    {
        CHeikaElement* heika = g_GameData.cGetHeikaElement();
        heika->SetLoadedCount(std::max(heika->nGetLoadedCount(), n + 1));
        heika->Bind();
        return *heika->pGetRecord(static_cast<uint32_t>(n));
    }
    // Tactic n's record with its number, the table loaded up to it.
    static STacticsSaveData& TacticRecord(int32_t n)
    {
        CTacticsElement* tactics = g_GameData.cGetTacticsElement();
        tactics->SetLoadedCount(std::max(tactics->nGetLoadedCount(), n + 1));
        tactics->Bind();
        STacticsSaveData& r = *tactics->pGetRecord(static_cast<uint32_t>(n));
        r.Set<STacticsSaveData::kNumber>(n);
        return r;
    }
    // Builds the grid again over the squares drawn since.
    void Rebuild() { ASSERT_TRUE(m_pWorld->bBuild()); }
    // The centre of node (nx, ny).
    static CNPOINT ptNode(int32_t nx, int32_t ny) { return battle_field_world::CBattleFieldWorld::ptCentre(nx, ny); }

    // The unit of slot made from a source of troops of arms 0, led by officer 100 + slot, placed at
    // position facing direction.
    CUnitFormation& Make(int32_t slot, int32_t troops, const CNPOINT& position, const CNPOINT& direction = CNPOINT(32'768, 0))
    {
        CUnitSrc& source = m_aSource[slot];
        Person(100 + slot).Abilities(60, 60, 60, 60);
        EXPECT_TRUE(source.bCreate(static_cast<EPerson>(100 + slot), static_cast<EHeika>(0), troops, 0));
        const int32_t side = slot < 16 ? 0 : 1;
        EXPECT_TRUE(m_pWorld->Units().bCreateFormation(static_cast<uint32_t>(slot), &source, side, side * 10, 0));
        EXPECT_TRUE(m_pWorld->Units().bInitializePosition(static_cast<uint32_t>(slot), position, direction));
        return *m_pWorld->Units().pcGetUnit(slot);
    }
    // A move order for the units of mask, executed at once as a queue does.
    static void Move(uint32_t mask, const CNPOINT& goal)
    {
        CBtlCommand order;
        const int32_t params[3] = {static_cast<int32_t>(mask), goal.x, goal.y};
        order.Set(BTL_COMMAND_MOVE, 0, params, 3);
        order.Execute();
    }
    // The manager's unit pass of one tick.
    void Tick() { m_pWorld->Units().UpdateUnitsTick(); }

    std::unique_ptr<battle_field_world::CBattleFieldWorld> m_pWorld;
    CFocusableObjNodePool m_Pool;
    CFocusableObjNodePool* m_pSavedPool = nullptr;
    CUnitSrc m_aSource[32];
};

}  // namespace battle_test
