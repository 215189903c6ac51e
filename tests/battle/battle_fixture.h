// Test support for the battle scene and its entries: the small realm of the rules' tests, a battle
// clock of the test's own (each pumped frame advances it 1/60 s), the scene, node pool, unit manager,
// map manager and cut-in manager of the test in the program's global places, a heap the battle's blocks
// come from, a scene set up from a record without the runner, and effect kinds loaded for a test's
// effect manager.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/focusable_obj_node_pool.h"
#include "battle/field/unit_manager.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_entry.h"
#include "battle/scene/btl_heaps.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/gunzei.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "ui/framework/effect_manager.h"
#include "ui/widgets/inp_event.h"

#include "battle/battle_heap_support.h"
#include "rules/realm_fixture.h"

namespace battle_test {

// The battle's clock in a test: milliseconds that move only when told (a sleep moves them too).
struct STestClock {
    uint32_t uiNow = 0;
    // The frames of 1/60 s: 17, 17, 16 ms in turn.
    uint32_t uiFrame = 0;

    void AdvanceFrame() { uiNow += (uiFrame++ % 3) == 2 ? 16u : 17u; }
    static uint32_t uiRead(void* context) { return static_cast<STestClock*>(context)->uiNow; }
    static void Sleep(void* context, uint32_t ms) { static_cast<STestClock*>(context)->uiNow += ms; }
};

class CBattleTest : public realm_test::CRealmTest {
protected:
    // Room for the three heaps of a battle and a few more blocks.
    static constexpr uint32_t kSourceSize = btl_heap::kMainSize + 2u * 1024u * 1024u;

    void SetUp() override {
        CRealmTest::SetUp();
        m_pSavedScene = g_pBtlSceneManager;
        m_pSavedPool = g_pFocusableObjNodePool;
        m_pSavedCutins = g_pBtlDirectionManager;
        g_pBtlSceneManager = &m_Scene;
        g_pFocusableObjNodePool = &m_Pool;
        g_pBtlDirectionManager = &m_Cutins;
        m_pSavedObjects = g_pBtlObjManager;
        g_pBtlObjManager = &m_Objects;
        m_pSavedMap = g_pBtlMapManager;
        g_pBtlMapManager = &m_Map;
        m_Map.Init(kScreenWidth, kScreenHeight);
        m_pSavedUnits = g_pUnitManager;
        g_pUnitManager = &m_Units;
        const SBtlClock clock{&STestClock::uiRead, &STestClock::Sleep, &m_Clock};
        CBtlSceneManager::SetClock(&clock);
        btl_heap::SetBlockSource(m_Source.pGet());
        ClearForts();
        btl_entry_script::Clear();
        ResetFramePump();
        SetRenderSceneHook([](void* context) { static_cast<STestClock*>(context)->AdvanceFrame(); }, &m_Clock);
        pGetGame()->SetSpeedBattle(0);
        pGetGame()->SetWaitSelect(0);
        g_GameData.cGetNetCardElement()->Initialize();
        // A cancel left by an earlier test of this process (whichever tests share a shard) is not this
        // test's.
        CInpEvent::s_bCancel = 0;
    }
    void TearDown() override {
        CInpEvent::s_bCancel = 0;
        m_Scene.Destroy();
        m_Scene.Initialize();
        ResetFramePump();
        ClearForts();
        btl_entry_script::Clear();
        btl_heap::SetBlockSource(nullptr);
        CBtlSceneManager::SetClock(nullptr);
        g_pBtlSceneManager = m_pSavedScene;
        g_pFocusableObjNodePool = m_pSavedPool;
        g_pBtlDirectionManager = m_pSavedCutins;
        g_pBtlObjManager = m_pSavedObjects;
        m_Map.DestroyStageData();
        m_Map.Term();
        g_pBtlMapManager = m_pSavedMap;
        g_pUnitManager = m_pSavedUnits;
        CRealmTest::TearDown();
    }

    // A record whose sides hold reserve soldiers each and, for each army named, one unit source of
    // 1,000 troops led by officer 100 + army.
    CBtlSceneManager::SInitParam Record(int32_t reserve0, int32_t reserve1, std::vector<int32_t> armies = {}) {
        CBtlSceneManager::SInitParam param;
        param.Clear();
        param.anYobihei[0] = reserve0;
        param.anYobihei[1] = reserve1;
        param.aeCommander[0] = static_cast<EPerson>(-1);
        param.aeCommander[1] = static_cast<EPerson>(-1);
        param.aeStrategist[0] = static_cast<EPerson>(-1);
        param.aeStrategist[1] = static_cast<EPerson>(-1);
        param.nStage = 3;
        for (int32_t army : armies) {
            Person(100 + army).Abilities(60, 60, 60, 60);
            EXPECT_TRUE(param.psGetUnitSrc(army, 0)->bCreate(static_cast<EPerson>(100 + army),
                                                              static_cast<EHeika>(0), 1000, 0));
        }
        return param;
    }

    // Army g of district d from city c against city target, led by its first officer, with the
    // officers' troop units of the given soldiers; each officer takes the abilities given, the first
    // raised by the officer's number mod 7.
    EGunzei AddArmyRecord(int32_t g, int32_t d, int32_t c, int32_t target,
                          const std::vector<std::pair<int32_t, int32_t>>& units, int32_t reserve, int32_t strategist,
                          const int32_t (&abilities)[4]) {
        SGunzeiSaveData* r = g_GameData.cGetGunzeiElement()->pGetRecord(static_cast<uint32_t>(g));
        r->Set<SGunzeiSaveData::kLeader>(units.front().first);
        r->Set<SGunzeiSaveData::kDistrict>(d);
        r->Set<SGunzeiSaveData::kCity>(c);
        r->Set<SGunzeiSaveData::kTargetCity>(target);
        r->Set<SGunzeiSaveData::kYobihei>(reserve);
        r->Set<SGunzeiSaveData::kStrategist>(strategist);
        uint32_t i = 0;
        for (const auto& [officer, soldiers] : units) {
            Officer(officer, d, c).Abilities(abilities[0] + officer % 7, abilities[1], abilities[2], abilities[3]);
            SButaiSaveData* troop = g_GameData.cGetButaiElement()->pGetRecord(static_cast<uint32_t>(officer));
            troop->Set<SButaiSaveData::kCommander>(officer);
            troop->Set<SButaiSaveData::kSoldier>(soldiers);
            r->SetAt<SGunzeiSaveData::kButai>(i++, officer);
        }
        return static_cast<EGunzei>(g);
    }

    // The scene set up from the record as the runner sets it up, without the council and the cut-ins;
    // the base time at the clock's present.
    void CreateScene(CBtlSceneManager::SInitParam& param, int32_t mapWar = 0, int32_t userArmy1 = -1) {
        ASSERT_TRUE(m_Scene.bCreateBeforeCouncil(param, mapWar, 0, userArmy1, -1, 0, 0, 0, 0));
        ASSERT_TRUE(m_Scene.bCreate(param, m_Main.pGet(), m_Second.pGet(), m_Third.pGet()));
        ASSERT_TRUE(m_Scene.bCreateAfterCouncil(param, 0));
        m_Scene.ResetBaseTime();
    }

    // One frame of d milliseconds.
    bool bFrame(uint32_t d) {
        m_Clock.uiNow += d;
        return m_Scene.bUpdate(0);
    }

    // The names of the recorded calls that are among those named, in order.
    static std::vector<std::string> Calls(const std::vector<std::string>& names) {
        std::vector<std::string> out;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            for (const std::string& name : names) {
                if (name == call->pszName) {
                    out.push_back(name);
                }
            }
        }
        return out;
    }

    STestClock m_Clock;
    CBtlSceneManager m_Scene;
    CFocusableObjNodePool m_Pool;
    CBtlDirectionManager m_Cutins;
    CBtlObjManager m_Objects;
    // The battle's map manager, which the runner loads the stage into (the screen's size its display).
    static constexpr int32_t kScreenWidth = 1280;
    static constexpr int32_t kScreenHeight = 720;
    CBtlMapManager m_Map;
    CUnitManager m_Units;
    CBtlObjFort m_aForts[CBtlObjManager::kFortNum];

    // Puts fort slot 0..5 into the object manager with its side, durability and door-damage word;
    // ClearForts empties every slot.
    void SetFort(int32_t slot, int32_t side, int32_t durability, int32_t doorDamage) {
        CBtlObjFort& fort = m_aForts[slot];
        fort.ForceSetBattleSide(static_cast<EBTL_SIDE>(side));
        fort.SetEndurance(durability);
        fort.SetDoorDamage(doorDamage);
        m_Objects.SetFort(slot, &fort);
    }
    void ClearForts() {
        for (int32_t slot = 0; slot < CBtlObjManager::kFortNum; ++slot) {
            m_Objects.SetFort(slot, nullptr);
        }
    }
    // The effect manager made on the main heap with the given kinds loaded as the tests need them:
    // a picture of 8 x 8 and one key each.
    void LoadEffectKinds(CEffectManager& effects, std::initializer_list<int32_t> kinds) {
        ASSERT_TRUE(effects.bCreate(m_Main.pGet()));
        ASSERT_TRUE(effects.bInitEffect4Scene(static_cast<CEffectManager::EFFECT_SCENE>(99)));
        for (const int32_t kind : kinds) {
            SEffectConfig* config = effects.pcGetConfig(kind);
            ASSERT_NE(config, nullptr);
            config->pKeys = static_cast<SEffectKey*>(m_Main.pGet()->AllocZ(sizeof(SEffectKey), ovra::MakeAllocInfo(ovra::kAllocTagGame)));
            ASSERT_NE(config->pKeys, nullptr);
            *config->pKeys = SEffectKey{0.0f, 0.0f, 8.0f, 8.0f, 4.0f, 4.0f};
            config->uiKeyCount = 1;
            ASSERT_TRUE(effects.pcGetSurface(kind)->bCreateEmptyImage(8, 8, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
        }
    }
    CTestHeap m_Source{kSourceSize};
    CTestHeap m_Main{4u * 1024u * 1024u};
    CTestHeap m_Second{btl_heap::kSecondSize};
    CTestHeap m_Third{btl_heap::kThirdSize};

private:
    CBtlSceneManager* m_pSavedScene = nullptr;
    CFocusableObjNodePool* m_pSavedPool = nullptr;
    CBtlDirectionManager* m_pSavedCutins = nullptr;
    CBtlObjManager* m_pSavedObjects = nullptr;
    CBtlMapManager* m_pSavedMap = nullptr;
    CUnitManager* m_pSavedUnits = nullptr;
};

}  // namespace battle_test
