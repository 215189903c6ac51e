// Whole battles on the sample castle stage, as the seed table and the AI-step benchmark fight them:
// the stage's files, its arrangement, the formations and the battle AI's map data as resources, the
// sample tuning values, a realm of two forces whose city 2 alone shows the castle stage with its
// gates standing, a path finder and the battle AI's manager of the battles' own, and armies of given
// officers and troops, each officer with one of the sample's tactics.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "battle/ai/btl_algo_manager.h"
#include "battle/field/btl_path_finder.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/city.h"
#include "gamedata/person.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/tactics.h"

#include "battle/battle_fixture.h"
#include "content_builder/btl_algo_content.h"
#include "content_builder/btl_arr_content.h"
#include "content_builder/btl_formation_content.h"
#include "content_builder/btl_stage_content.h"
#include "content_builder/sample_content.h"
#include "core/resource/resource_fixture.h"

namespace castle_battle {

// The sample castle stage's files, its arrangement, the formations and the battle AI's map data as
// resources, set up before the realm's battle and torn down after it.
class CCastleContent : public restest::ResourceFixture {
public:
    void Start()
    {
        SetUp();
        for (auto* build : {+[] { return content_builder::BuildSampleStageResources(content_builder::kSampleCastleStage, false); },
                            +[] { return content_builder::BuildSampleArrangements(); },
                            +[] { return content_builder::BuildSampleFormationResources(); },
                            +[] { return content_builder::BuildSampleAlgoResources(); }}) {
            for (content_builder::SContentResource& r : build()) {
                m_Resources[r.uiId] = std::move(r.data);
            }
        }
        StartResources();
    }
    void Stop() { TearDown(); }
    // The resources from now on hold these: the resource manager starts again over the bundles.
    void Replace(std::vector<content_builder::SContentResource> resources)
    {
        for (content_builder::SContentResource& r : resources) {
            m_Resources[r.uiId] = std::move(r.data);
        }
        TermResManager();
        StartResources();
    }
    void TestBody() override {}
};

class CCastleBattle : public battle_test::CBattleTest {
protected:
    // The castle's gates stand, as those of the sample realm's castles do.
    static constexpr int32_t kGateDefence = 600;

    // The content, the battle fixture, the tuning values and the realm without armies; the battles'
    // path finder and AI manager installed.
    void StartCastle()
    {
        m_Content.Start();
        CBattleTest::SetUp();
        const std::vector<int32_t> params = content_builder::GetSampleAdjustParams();
        for (int32_t id = 0; id < static_cast<int32_t>(params.size()); ++id) {
            if (params[static_cast<size_t>(id)] != 0) {
                SetParam(id, params[static_cast<size_t>(id)]);
            }
        }
        AddRealm(1, 1, 1, 10).Name("\x8a\x43", "\x8a\x43");
        AddRealm(2, 2, 2, 20).Name("\x8b\x43", "\x8b\x43");
        Link(1, 2);
        Rebuild();
        // Only the defended city shows the castle stage (the battle takes its defences from it).
        for (uint32_t c = 0; c < static_cast<uint32_t>(CCity::kCityNum); ++c) {
            if (SCitySaveData* other = g_GameData.cGetCityElement()->pGetRecord(c); other != nullptr && c != 2) {
                other->Set<SCitySaveData::kStage>(-1);
                other->Set<SCitySaveData::kStage2>(-1);
            }
        }
        SCitySaveData* city = g_GameData.cGetCityElement()->pGetRecord(2);
        city->Set<SCitySaveData::kStage>(static_cast<int32_t>(content_builder::kSampleCastleStage));
        city->Set<SCitySaveData::kStage2>(static_cast<int32_t>(content_builder::kSampleCastleStage));
        for (uint32_t g = 0; g < SCitySaveData::kGate.uiCount; ++g) {
            city->SetAt<SCitySaveData::kGate>(g, kGateDefence);
        }
        for (EGunzei& army : m_aeArmies) {
            army = static_cast<EGunzei>(-1);
        }
        m_pSavedFinder = g_pBtlPathFinder;
        g_pBtlPathFinder = m_pFinder.get();
        m_pSavedManager = g_pBtlAlgoManager;
        g_pBtlAlgoManager = &m_Manager;
    }
    void StopCastle()
    {
        m_Manager.Destroy();
        g_pBtlAlgoManager = m_pSavedManager;
        CBattleTest::TearDown();
        g_pBtlPathFinder = m_pSavedFinder;
        m_Content.Stop();
    }

    // Army g of district d in city c, marching on target, in battle slot slot: the units of the
    // officers with their soldiers, led by the first, with its reserve.
    void AddArmy(int32_t slot, int32_t g, int32_t d, int32_t c, int32_t target, std::vector<std::pair<int32_t, int32_t>> units,
                 int32_t reserve)
    {
        m_aeArmies[slot] = AddArmyRecord(g, d, c, target, units, reserve, -1, {60, 55, 50, 40});
        // Each officer knows one of the sample's three tactics (officer mod 3), as the sample's do.
        BindSampleTactics();
        for (const auto& unit : units) {
            g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(unit.first))->Set<SPersonSaveData::kTactics>(unit.first % 3);
        }
    }
    // The sample content's three named tactics (cost, damage type, soldier effect as its catalogue
    // has them) as records 0..2, usable by and working on every plain arm.
    static void BindSampleTactics()
    {
        struct STactic {
            int32_t nCost;
            int32_t nDamageType;
            int32_t nHeiryoku;
        };
        constexpr STactic kTactics[] = {{30, 0, 20}, {40, 1, 15}, {50, 1, 0}};
        using S = STacticsSaveData;
        CTacticsElement* tactics = g_GameData.cGetTacticsElement();
        tactics->SetLoadedCount(std::max(tactics->nGetLoadedCount(), static_cast<int32_t>(std::size(kTactics))));
        tactics->Bind();
        for (int32_t n = 0; n < static_cast<int32_t>(std::size(kTactics)); ++n) {
            S& r = *tactics->pGetRecord(static_cast<uint32_t>(n));
            r.Set<S::kNumber>(n);
            r.Set<S::kCost>(kTactics[n].nCost);
            r.Set<S::kRangeY>(1);
            r.Set<S::kRangeX>(1);
            r.Set<S::kDistance>(1);
            r.Set<S::kHeiryoku>(kTactics[n].nHeiryoku);
            r.Set<S::kCoefficient>(100);
            r.Set<S::kDamageType>(kTactics[n].nDamageType);
            for (uint32_t category = 0; category < 3; ++category) {
                r.SetAt<S::kEquipHeika>(category, 1);
                r.SetAt<S::kEffectHeika>(category, 1);
            }
        }
    }

    CCastleContent m_Content;
    std::unique_ptr<CBtlPathFinder> m_pFinder = std::make_unique<CBtlPathFinder>();
    CBtlPathFinder* m_pSavedFinder = nullptr;
    CBtlAlgoManager m_Manager;
    CBtlAlgoManager* m_pSavedManager = nullptr;
    EGunzei m_aeArmies[btl::kArmyNum];
    EHisaku m_aePlans[2] = {static_cast<EHisaku>(11), static_cast<EHisaku>(11)};
};

}  // namespace castle_battle
