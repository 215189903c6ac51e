// Scene creation's own work on the field objects: the doors' and forts' durabilities from the record
// (the tutorial's own offline) and the forts their side's technology backs, the headquarters and forts
// sorted by map x with the home index focus jumps start from, the camera put on the player's
// headquarters, and the units' banner flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "battle/ai/btl_algo_manager.h"
#include "battle/ai/btl_algo_map_info.h"
#include "battle/field/btl_arrow_manager.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_path_finder.h"
#include "battle/field/unit_formation.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/scene/btl_camera_manager.h"
#include "gamedata/combo.h"
#include "gamedata/game_data.h"
#include "support/battle_field_world.h"
#include "support/refusing_heap.h"
#include "support/test_heap.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/flags_manager.h"

#include "battle/battle_fixture.h"
#include "battle/battle_heap_support.h"

namespace btl_scene_create_test {

using battle_test::CBattleTest;

// The sample castle's rendered map on a 1,280 x 720 screen and a camera, in the program's places for
// the scope's life.
struct SCastleView {
    using World = battle_field_world::CBattleFieldWorld;
    SCastleView() {
        EXPECT_TRUE(World::bLoadCastleRenderd());
        map.Init(1280, 720);
        g_pBtlMapManager = &map;
        g_pBtlCameraManager = &camera;
    }
    ~SCastleView() {
        g_pBtlCameraManager = pKeptCamera;
        g_pBtlMapManager = pKeptMap;
        World::ClearRenderd();
    }
    CBtlMapManager map;
    CBtlCameraManager camera;
    CBtlMapManager* pKeptMap = g_pBtlMapManager;
    CBtlCameraManager* pKeptCamera = g_pBtlCameraManager;
};

class BtlSceneCreateTest : public CBattleTest {
protected:
    void TearDown() override {
        for (int32_t n = 0; n < CBtlObjManager::kGateNum; ++n) {
            m_Objects.SetGate(n, nullptr);
        }
        m_Objects.SetHeadQuartersBySide(0, nullptr);
        m_Objects.SetHeadQuartersBySide(1, nullptr);
        CBattleTest::TearDown();
    }
    // A fort of kind in slot at map square x (row 100).
    void PlaceFort(int32_t slot, int32_t kind, int32_t side, int32_t x) {
        SetFort(slot, side, 0, 0);
        m_aForts[slot].SetEffectKind(kind);
        const CNPOINT pictures[2] = {};
        m_aForts[slot].SetPos(CNPOINT(x, 100), pictures);
    }
};

// Doors take the barrier's or the next gate's durability, forts the tactics camp's, strengthening
// camps the next of theirs; a tutorial battle offline gives 200, 100 and 50 whatever the record says.
TEST_F(BtlSceneCreateTest, DefencesComeFromTheRecord) {
    for (const int32_t tutorial : {0, 1}) {
        SCOPED_TRACE(tutorial);
        CBtlObjDoor doors[3];
        doors[1].SetBarrier(true);
        for (int32_t n = 0; n < 3; ++n) {
            m_Objects.SetGate(n, &doors[n]);
        }
        const int32_t kinds[6] = {0, 6, 9, 7, 5, -1};
        for (int32_t slot = 0; slot < 6; ++slot) {
            PlaceFort(slot, kinds[slot], 2, 70 + slot);
        }
        CBtlSceneManager::SInitParam param = Record(100, 100, {0, 10});
        param.anGateDef[0] = 11;
        param.anGateDef[1] = 12;
        param.nBarrierDef = 13;
        param.nHeihouJinDef = 21;
        param.anKyoukaJinDef[0] = 31;
        param.anKyoukaJinDef[1] = 32;
        ASSERT_TRUE(m_Scene.bCreateBeforeCouncil(param, 1, 0, -1, -1, 0, tutorial, 0, 0));
        ASSERT_TRUE(m_Scene.bCreate(param, m_Main.pGet(), m_Second.pGet(), m_Third.pGet()));
        const int32_t doorDefs[2][3] = {{11, 13, 12}, {200, 200, 200}};
        for (int32_t n = 0; n < 3; ++n) {
            EXPECT_EQ(doors[n].nGetEndurance(), doorDefs[tutorial][n]) << n;
        }
        const int32_t fortDefs[2][6] = {{21, 31, 0, 32, 21, 0}, {100, 50, 0, 50, 100, 0}};
        for (int32_t slot = 0; slot < 6; ++slot) {
            EXPECT_EQ(m_aForts[slot].nGetEndurance(), fortDefs[tutorial][slot]) << slot;
        }
        m_Scene.Destroy();
        m_Scene.Initialize();
        for (int32_t n = 0; n < 3; ++n) {
            m_Objects.SetGate(n, nullptr);
        }
    }
}

// The two headquarters and six fort slots sorted: empty slots first, then right to left on the map
// bitmap; the home index is the player's side's headquarters, one on in operation modes 0 and 1.
TEST_F(BtlSceneCreateTest, FortsAndHeadquartersSortRightToLeft) {
    // A map drawn mirrored: a grid point further east lies further left on the bitmap.
    for (int32_t t = 0; t < btl_map_grid::kGridTypeNum; ++t) {
        for (int32_t gx = 0; gx < btl_map_grid::kGridSide; ++gx) {
            for (int32_t gy = 0; gy < btl_map_grid::kGridSide; ++gy) {
                btl_map_grid::GetRenderdTable()[(t * btl_map_grid::kGridSide + gx) * btl_map_grid::kGridSide + gy] =
                    CNPOINT(3072 - 12 * gx, 10 * gy);
            }
        }
    }
    CBtlObjHeadQuarters home[2];
    for (int32_t side = 0; side < 2; ++side) {
        home[side].SetSquarePos(CNPOINT(side == 0 ? 60 : 150, 100));
        home[side].ChangeBattleSide(static_cast<EBTL_SIDE>(side));
    }
    const EBtlOpeMode kept = pGetGame()->eGetBtlOpeMode();
    struct SCase {
        int32_t nUserArmy;
        int32_t nOpeMode;
        int32_t nHome;
    };
    for (const SCase& c : {SCase{-1, 2, 3}, SCase{10, 2, 7}, SCase{0, 2, 3}, SCase{0, 0, 4}, SCase{10, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << c.nUserArmy << " " << c.nOpeMode);
        pGetGame()->SetBtlOpeMode(static_cast<EBtlOpeMode>(c.nOpeMode));
        // The battle's teardown empties the object manager's tables: the objects go in again.
        m_Objects.SetHeadQuartersBySide(0, &home[0]);
        m_Objects.SetHeadQuartersBySide(1, &home[1]);
        PlaceFort(0, 0, 0, 80);
        PlaceFort(2, 1, 1, 120);
        PlaceFort(5, 2, 2, 100);
        CBtlSceneManager::SInitParam param = Record(100, 100, {0, 10});
        CreateScene(param, 1, c.nUserArmy);
        const IBtlFocusableObj* expected[8] = {nullptr,      nullptr,      nullptr,      &home[0],
                                               &m_aForts[0], &m_aForts[5], &m_aForts[2], &home[1]};
        for (int32_t i = 0; i < 8; ++i) {
            EXPECT_EQ(m_Scene.pcGetSortedFort(i), expected[i]) << i;
        }
        EXPECT_EQ(m_Scene.nGetHomeFortIndex(), c.nHome);
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
    pGetGame()->SetBtlOpeMode(kept);
    battle_field_world::CBattleFieldWorld::ClearRenderd();
}

// A fort (kind below 6) of side 0 or 1 is backed by its side's technology when that side's flags hold
// the fort technology; camps, unowned forts and forts of the other side are not, whatever an earlier
// battle left.
TEST_F(BtlSceneCreateTest, FortsTheirSidesTechnologyBacks) {
    struct SFort {
        int32_t nKind;
        int32_t nSide;
    };
    const SFort forts[6] = {{0, 0}, {5, 1}, {2, 1}, {6, 0}, {3, 2}, {9, 1}};
    struct SCase {
        uint32_t auiFlags[2];
        bool abBacked[6];
    };
    const uint32_t tech = CBtlSceneManager::SInitParam::kSideFlagFortTech;
    const uint32_t others = CBtlSceneManager::SInitParam::kSideFlagHealing | CBtlSceneManager::SInitParam::kSideFlagCommandPoint;
    const SCase cases[] = {
        {{0, others}, {false, false, false, false, false, false}},
        {{tech, 0}, {true, false, false, false, false, false}},
        {{others, tech | others}, {false, true, true, false, false, false}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.auiFlags[0] << " " << c.auiFlags[1]);
        for (int32_t slot = 0; slot < 6; ++slot) {
            PlaceFort(slot, forts[slot].nKind, forts[slot].nSide, 70 + slot);
            m_aForts[slot].SetTechBacked(true);
        }
        CBtlSceneManager::SInitParam param = Record(100, 100, {0, 10});
        param.auiSideFlags[0] = c.auiFlags[0];
        param.auiSideFlags[1] = c.auiFlags[1];
        CreateScene(param, 1);
        for (int32_t slot = 0; slot < 6; ++slot) {
            EXPECT_EQ(m_aForts[slot].isTechBacked(), c.abBacked[slot]) << slot;
        }
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
}

// The camera starts on the player's side's headquarters (the default side's while watching), its
// map-bitmap point at the scene's zoom mode, held half a screen inside the map.
TEST_F(BtlSceneCreateTest, TheCameraStartsOnThePlayersHeadquarters) {
    SCastleView view;
    CBtlMapManager& map = view.map;
    CBtlCameraManager& camera = view.camera;
    CBtlObjHeadQuarters home[2];
    home[0].SetSquarePos(CNPOINT(0, 0));
    home[1].SetSquarePos(CNPOINT(120, 110));
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    struct SCase {
        int32_t nUserArmy;
        int32_t nSide;
    };
    for (const SCase& c : {SCase{13, 1}, SCase{-1, 0}, SCase{2, 0}}) {
        SCOPED_TRACE(c.nUserArmy);
        m_Objects.SetHeadQuartersBySide(0, &home[0]);
        m_Objects.SetHeadQuartersBySide(1, &home[1]);
        CBtlSceneManager::SInitParam param = Record(100, 100, {0, 10});
        CreateScene(param, 1, c.nUserArmy);
        const EZoomMode zoom = camera.eGetZoomMode();
        const CNPOINT size(map.GetCxMapBmp2(zoom), map.GetCyMapBmp2(zoom));
        ASSERT_GT(size.x, screen.x);
        ASSERT_GT(size.y, screen.y);
        CNPOINT at;
        home[c.nSide].ptGetTargetMilliMeterPos(at);
        CNPOINT point;
        map.MeterToMapBmp(zoom, &point, CNPOINT(at.x >> 10, at.y >> 10), static_cast<EGridType>(2));
        const CNPOINT held(std::clamp(point.x, screen.x / 2, size.x - screen.x / 2 - 1),
                           std::clamp(point.y, screen.y / 2, size.y - screen.y / 2 - 1));
        EXPECT_EQ(camera.ptGetFocus(), held);
        EXPECT_EQ(camera.ptGetFocusDelta(), held - CNPOINT(screen.x / 2, screen.y / 2)) << "from the map's corner";
        if (c.nSide == 1) {
            EXPECT_EQ(held, point) << "well inside the map";
        } else {
            EXPECT_NE(held, point) << "at the map's corner";
        }
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
}

// After the deployment a defending player's camera goes to his first unit (slot 16), an attacker's
// stays on his headquarters; the field is laid out there in a shown battle and nothing moves in a
// map war.
TEST_F(BtlSceneCreateTest, AfterTheDeploymentADefendersCameraGoesToHisFirstUnit) {
    SCastleView view;
    CBtlMapManager& map = view.map;
    CBtlCameraManager& camera = view.camera;
    CBtlObjHeadQuarters home[2];
    home[0].SetSquarePos(CNPOINT(90, 100));
    home[1].SetSquarePos(CNPOINT(130, 100));
    const auto focusOn = [&map, &camera](const CNPOINT& at) {
        CNPOINT point;
        map.MeterToMapBmp(camera.eGetZoomMode(), &point, CNPOINT(at.x >> 10, at.y >> 10), static_cast<EGridType>(2));
        return point;
    };
    struct SCase {
        int32_t nUserArmy;
        int32_t nMapWar;
        bool bOnFirstUnit;
    };
    for (const SCase& c : {SCase{10, 0, true}, SCase{0, 0, false}, SCase{10, 1, false}}) {
        SCOPED_TRACE(c.nUserArmy * 10 + c.nMapWar);
        m_Objects.SetHeadQuartersBySide(0, &home[0]);
        m_Objects.SetHeadQuartersBySide(1, &home[1]);
        CBtlSceneManager::SInitParam param = Record(100, 100, {0, 10});
        CreateScene(param, c.nMapWar, c.nUserArmy);
        CUnitFormation* first = m_Units.pcGetUnit(16);
        ASSERT_NE(first, nullptr);
        // The deployment put the unit away from the headquarters' wait points.
        first->Warp(CNPOINT(110 * 51'200, 105 * 51'200), CNPOINT(32'768, 0), 0);
        const CNPOINT before = camera.ptGetFocus();
        m_Scene.UpdateBattleField2();
        CNPOINT own;
        home[c.nUserArmy / 10].ptGetTargetMilliMeterPos(own);
        const CNPOINT expected = c.nMapWar != 0 ? before
                                 : c.bOnFirstUnit ? focusOn(first->ptGetHeadMilliMeterPos())
                                                  : focusOn(own);
        EXPECT_EQ(camera.ptGetFocus(), expected);
        if (c.nMapWar == 0) {
            EXPECT_EQ(map.ptGetFocus(), camera.ptGetFocus()) << "the map laid out at the camera";
        }
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
}

// An ordinary battle chooses its relationship combos as it is made, before the council; a campaign
// battle waits until the runner has placed its units.
TEST_F(BtlSceneCreateTest, TheCombosAreChosenAsTheBattleIsMadeAndACampaignsLater) {
    for (int32_t n = 695; n <= 699; ++n) {
        SetParam(n, 0);
    }
    SetParam(700, 10);
    // Officers 100 and 110, on opposite sides, form unique combo 5.
    CComboElement* combos = g_GameData.cGetComboElement();
    combos->SetLoadedCount(std::max(combos->nGetLoadedCount(), 6));
    combos->Bind();
    SComboSaveData& entry = *combos->pGetRecord(5);
    entry.Set<SComboSaveData::kType>(5);
    entry.Set<SComboSaveData::kPerson1>(100);
    entry.Set<SComboSaveData::kPerson2>(110);
    entry.Set<SComboSaveData::kUnique>(1);
    entry.Set<SComboSaveData::kKind>(1);
    for (const int32_t campaign : {0, 1}) {
        SCOPED_TRACE(campaign);
        CBtlSceneManager::SInitParam param = Record(100, 100, {0, 10});
        ASSERT_TRUE(m_Scene.bCreateBeforeCouncil(param, 1, 0, -1, -1, 0, 0, campaign, 0));
        ASSERT_TRUE(m_Scene.bCreate(param, m_Main.pGet(), m_Second.pGet(), m_Third.pGet()));
        EXPECT_EQ(m_Scene.rGetComboManager().nGetChosenCount(), campaign == 0 ? 1 : 0);
        m_Scene.ChooseCombos();
        EXPECT_EQ(m_Scene.rGetComboManager().nGetChosenCount(), 1);
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
}

// The battle AI is made once the units exist: when the battle's heap cannot give it its map analysis
// the battle refuses to start and gives back what it took; with room it is made, and destroyed with
// the battle.
TEST_F(BtlSceneCreateTest, TheBattleRefusesToStartWhenItsAiCannotBeMade) {
    CBtlAlgoManager manager;
    CBtlAlgoManager* saved = g_pBtlAlgoManager;
    g_pBtlAlgoManager = &manager;
    CBtlSceneManager::SInitParam param = Record(100, 100, {0, 10});
    ASSERT_TRUE(m_Scene.bCreateBeforeCouncil(param, 1, 0, -1, -1, 0, 0, 0, 0));
    const uint32_t before = m_Main.pGet()->GetUsedSize();
    {
        CRefusingHeap refusing(*m_Main.pGet(), static_cast<uint32_t>(sizeof(CBtlAlgoMapInfo)));
        EXPECT_FALSE(m_Scene.bCreate(param, &refusing, m_Second.pGet(), m_Third.pGet()));
    }
    EXPECT_FALSE(manager.isCreated());
    EXPECT_EQ(m_Main.pGet()->GetUsedSize(), before);
    m_Scene.Initialize();
    ASSERT_TRUE(m_Scene.bCreateBeforeCouncil(param, 1, 0, -1, -1, 0, 0, 0, 0));
    ASSERT_TRUE(m_Scene.bCreate(param, m_Main.pGet(), m_Second.pGet(), m_Third.pGet()));
    EXPECT_TRUE(manager.isCreated());
    EXPECT_LT(manager.uiGetAlgoIndex(1), CBtlAlgoManager::kFirstOffence);
    EXPECT_GE(manager.uiGetAlgoIndex(0), CBtlAlgoManager::kFirstOffence);
    m_Scene.Destroy();
    EXPECT_FALSE(manager.isCreated());
    g_pBtlAlgoManager = saved;
}

// A map war makes no banner flags; a shown battle makes its flags' manager once its units stand. A heap
// that cannot spare the 4 MiB work area the flags are built in, or content without the flags' sheets
// (as here, over a heap that can), leaves it without flags, quietly; the work area goes back to the
// heap, and the battle's end takes the manager down.
TEST_F(BtlSceneCreateTest, AShownBattleMakesItsBannerFlagsAndAMapWarNone) {
    CBtlSceneManager::SInitParam param = Record(100, 100, {0, 10});
    ASSERT_TRUE(m_Scene.bCreateBeforeCouncil(param, 1, 0, -1, -1, 0, 0, 0, 0));
    ASSERT_TRUE(m_Scene.bCreate(param, m_Main.pGet(), m_Second.pGet(), m_Third.pGet()));
    EXPECT_EQ(m_Scene.pGetFlagsManager(), nullptr);
    m_Scene.Destroy();
    m_Scene.Initialize();

    CTestHeap large(12u << 20);
    for (ovra::IMemoryAllocator* heap : {static_cast<ovra::IMemoryAllocator*>(m_Main.pGet()),
                                         static_cast<ovra::IMemoryAllocator*>(large.pGet())}) {
        SCOPED_TRACE(heap->GetPoolSize());
        const battle_test::CErrLogCapture log;
        ASSERT_TRUE(m_Scene.bCreateBeforeCouncil(param, 0, 0, -1, -1, 0, 0, 0, 0));
        ASSERT_TRUE(m_Scene.bCreate(param, heap, m_Second.pGet(), m_Third.pGet()));
        const CFlagsManager* flags = m_Scene.pGetFlagsManager();
        ASSERT_NE(flags, nullptr);
        EXPECT_EQ(flags->nGetCount(), 0);
        EXPECT_TRUE(log.Lines().empty());
        if (heap == large.pGet()) {
            EXPECT_GT(heap->GetMaxFreeAreaSize(), 4u << 20) << "the work area is given back";
        }
        m_Scene.Destroy();
        EXPECT_EQ(m_Scene.pGetFlagsManager(), nullptr);
        m_Scene.Initialize();
    }
}

// The battle gives the arrow manager its rings and the path finder its grid when it is made and takes
// both back when it ends; a heap that cannot hold the arrows' ring refuses the battle, which then
// keeps nothing of either.
TEST_F(BtlSceneCreateTest, TheArrowsAndThePathGridLiveWithTheBattle) {
    CBtlArrowManager arrows;
    CBtlPathFinder finder;
    CBtlArrowManager* savedArrows = g_pBtlArrowManager;
    CBtlPathFinder* savedFinder = g_pBtlPathFinder;
    g_pBtlArrowManager = &arrows;
    g_pBtlPathFinder = &finder;
    CTestHeap large(24u << 20);
    CBtlSceneManager::SInitParam param = Record(100, 100, {0, 10});
    ASSERT_TRUE(m_Scene.bCreateBeforeCouncil(param, 0, 0, -1, -1, 0, 0, 0, 0));
    const uint32_t before = large.pGet()->GetUsedSize();
    {
        CRefusingHeap refusing(*large.pGet(), static_cast<uint32_t>(CBtlArrowManager::kRingSizes[0] * sizeof(CBtlArrow)));
        EXPECT_FALSE(m_Scene.bCreate(param, &refusing, m_Second.pGet(), m_Third.pGet()));
    }
    EXPECT_FALSE(arrows.isInitialized());
    EXPECT_EQ(large.pGet()->GetUsedSize(), before);
    m_Scene.Initialize();
    ASSERT_TRUE(m_Scene.bCreateBeforeCouncil(param, 0, 0, -1, -1, 0, 0, 0, 0));
    ASSERT_TRUE(m_Scene.bCreate(param, large.pGet(), m_Second.pGet(), m_Third.pGet()));
    EXPECT_TRUE(arrows.isInitialized());
    EXPECT_NE(arrows.pcGetArrow(1, 63), nullptr);
    m_Scene.Destroy();
    EXPECT_FALSE(arrows.isInitialized());
    EXPECT_EQ(arrows.pcGetArrow(0, 0), nullptr);
    EXPECT_EQ(large.pGet()->GetUsedSize(), 0u);
    g_pBtlArrowManager = savedArrows;
    g_pBtlPathFinder = savedFinder;
}

}  // namespace btl_scene_create_test

namespace btl_scene_create_test {

// The units' banners are made only in a shown battle; one whose banner sheets cannot be read starts
// all the same, its units without banners, and every unit keeps its banner index from the creation.
TEST_F(BtlSceneCreateTest, BannersOnlyInAShownBattleAndNoneWithoutTheirSheets) {
    for (int32_t mapWar : {1, 0}) {
        SCOPED_TRACE(mapWar);
        CBtlSceneManager::SInitParam param = Record(100, 100, {0, 10});
        CreateScene(param, mapWar);
        EXPECT_EQ(m_Scene.pcGetFlags(), nullptr);
        uint32_t next = 0;
        for (int32_t slot = 0; slot < CUnitManager::kUnitNum; ++slot) {
            if (const CUnitFormation* unit = g_pUnitManager->pcGetUnit(slot)) {
                EXPECT_LT(unit->uiGetFlagID(), static_cast<uint32_t>(CBtlSceneManager::kFlagRecordNum));
                ++next;
            }
        }
        EXPECT_GT(next, 0u);
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
}

}  // namespace btl_scene_create_test
