// The battle's stage as the runner loads it for the scene: a map war and a shown battle on the sample
// castle, its camps' records written side 0 first and side 1 first, over the tables of another stage
// loaded before or over none. The map manager loads the battle's stage at full size past the resource
// cache, its pictures only for a shown battle, whose scaled map takes the battle's own zoom level; each
// side starts at its own camp, which lies where the stage's own tables put it; and the battle field
// writes no stand-in journal line on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/ai/castle_battle_fixture.h"
#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_map_stage_ids.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_entry.h"
#include "battle/scene/btl_scene_manager.h"
#include "core/lowlib/core_hooks.h"
#include "gamedata/stand_in_journal.h"
#include "support/battle_field_world.h"

namespace btl_stage_load_test {
namespace {

using M = CBtlMapManager;
constexpr uint32_t kStage = content_builder::kSampleCastleStage;
constexpr uint32_t kOtherStage = content_builder::kSampleFieldStage;

// A resource cache that answers nothing: it notes, for every resource asked of it, the stage and zoom
// mode the map manager held at the first ask, and every resource offered to it.
class CNotingCache : public IResourceCache {
public:
    struct SAsk {
        uint32_t uiStage;
        int32_t nZoom;
    };
    void Init() override {}
    void Term() override {}
    bool bCopyFromCache(uint32_t id, void*, uint32_t, uint32_t*) override { return bAsk(id); }
    void EntryToCache(uint32_t id, const void*, uint32_t) override { entered.insert(id); }
    bool bCopyFromPartCache(uint32_t id, uint32_t, uint32_t, void*, uint32_t, uint32_t*) override { return bAsk(id); }
    const uint8_t* pFindInPartCache(uint32_t id, uint32_t, uint32_t, uint32_t, uint32_t*) override
    {
        bAsk(id);
        return nullptr;
    }
    void EntryToPartCache(uint32_t id, uint32_t, uint32_t, const void*, uint32_t) override { entered.insert(id); }
    void EntryToPartCacheHeld(uint32_t id, uint32_t, uint32_t, std::shared_ptr<const uint8_t[]>, const uint8_t*,
                              uint32_t) override
    {
        entered.insert(id);
    }
    void Clear()
    {
        asked.clear();
        entered.clear();
    }

    std::map<uint32_t, SAsk> asked;
    std::set<uint32_t> entered;

private:
    bool bAsk(uint32_t id)
    {
        const CBtlMapManager* map = g_pBtlMapManager;
        asked.emplace(id, SAsk{map != nullptr ? map->uiGetStageID() : M::kNoStage,
                               map != nullptr ? static_cast<int32_t>(map->eGetZoomMode()) : -1});
        return false;
    }
};

// The sample castle's arrangement with its two camps' records (two records each) in the other order.
content_builder::SContentResource CampsSwapped()
{
    for (content_builder::SContentResource& r : content_builder::BuildSampleArrangements()) {
        if (r.uiId == btl_map_stage_ids::uiArrDataFileID(kStage)) {
            constexpr size_t kHeader = CBtlObjManager::kArrHeaderBytes;
            constexpr size_t kCamp = 2 * CBtlObjManager::kArrRecordBytes;
            std::rotate(r.data.begin() + kHeader, r.data.begin() + kHeader + kCamp, r.data.begin() + kHeader + 2 * kCamp);
            return r;
        }
    }
    ADD_FAILURE() << "no castle arrangement";
    return {};
}

constexpr int32_t kSquare = 51'200;

// The squared distance in squares between the square of a battle position and a square.
int64_t nSquareDistance(const CNPOINT& position, const CNPOINT& square)
{
    const int64_t dx = position.x / kSquare - square.x;
    const int64_t dy = position.y / kSquare - square.y;
    return dx * dx + dy * dy;
}

class BtlStageLoadTest : public castle_battle::CCastleBattle {
protected:
    void SetUp() override
    {
        StartCastle();
        // The castle's pictures too, and the other stage's files.
        std::vector<content_builder::SContentResource> files = content_builder::BuildSampleStageResources(kStage, true);
        for (content_builder::SContentResource& r : content_builder::BuildSampleStageResources(kOtherStage, false)) {
            files.push_back(std::move(r));
        }
        m_Content.Replace(std::move(files));
        AddArmy(0, 3, 1, 1, 2, {{11, 4000}, {12, 4000}}, 2000);
        AddArmy(10, 4, 2, 2, 2, {{21, 3000}, {22, 2500}}, 2000);
        m_pSavedCache = g_CoreHooks.pResourceCache;
        g_CoreHooks.pResourceCache = &m_Cache;
    }
    void TearDown() override
    {
        g_CoreHooks.pResourceCache = m_pSavedCache;
        battle_field_world::CBattleFieldWorld::ClearRenderd();
        StopCastle();
    }

    CNotingCache m_Cache;
    IResourceCache* m_pSavedCache = nullptr;
};

// What the battle's first tick found: the camps' centre squares by side and where each side's units
// stand.
struct SFirstTick {
    bool bSeen = false;
    bool bPicture = false;
    // The map's scaled width and the one of the scene's zoom level, when the scene shows the map scaled.
    int32_t nScaledWidth = 0;
    int32_t nLevelWidth = 0;
    CNPOINT aCamp[2];
    std::vector<CNPOINT> aUnits[2];
};

TEST_F(BtlStageLoadTest, TheBattleLoadsItsOwnStageAndEachSideStartsAtItsCamp)
{
    struct SCase {
        const char* pszName;
        int32_t nMapWar;
        bool bCampsSwapped;
        bool bOtherBefore;
    };
    const SCase kCases[] = {
        {"map war, side 0 first, none before", 1, false, false},
        {"map war, side 1 first, none before", 1, true, false},
        {"map war, side 1 first, another before", 1, true, true},
        {"shown, side 0 first, another before", 0, false, true},
        {"shown, side 1 first, none before", 0, true, false},
        {"shown, side 1 first, another before", 0, true, true},
    };
    const content_builder::SContentResource swapped = CampsSwapped();
    content_builder::SContentResource inOrder;
    for (content_builder::SContentResource& r : content_builder::BuildSampleArrangements()) {
        if (r.uiId == swapped.uiId) {
            inOrder = std::move(r);
        }
    }
    const content_builder::SSampleCastleObjects& castle = content_builder::GetSampleCastleObjects();
    // The files the stage's grid tables come from, and its map bitmap.
    const uint32_t files[] = {M::GetGridRenderdFileID(kStage, static_cast<EGridType>(0)),
                              M::GetGridRenderdFileID(kStage, static_cast<EGridType>(2)),
                              M::GetCellDepthFileID(kStage), M::GetBmp2WorldTblFileID(kStage),
                              M::GetStageDataFileID(kStage)};
    const uint32_t bitmap = M::GetBmpFileID(kStage, static_cast<ESeason>(0));
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        m_Content.Replace({c.bCampsSwapped ? swapped : inOrder});
        battle_field_world::CBattleFieldWorld::ClearRenderd();
        if (c.bOtherBefore) {
            // The city view's way of loading: scaled, its files offered to the cache.
            ASSERT_TRUE(m_Map.CreateStageData(static_cast<EZoomMode>(1), kOtherStage, nullptr, nullptr, 0, 0));
            m_Map.ChangeZoom(static_cast<EZoomLevel>(0), static_cast<EZoomLevel>(10));
        }
        m_Cache.Clear();
        g_StandInJournal.Clear();
        SFirstTick first;
        m_Scene.SetTickObserver(
            [](void* context, CBtlSceneManager& scene) {
                auto& f = *static_cast<SFirstTick*>(context);
                if (f.bSeen) {
                    return;
                }
                f.bSeen = true;
                f.bPicture = g_pBtlMapManager->pGetMapBmp() != nullptr;
                if (scene.nGetZoomMode() != 0) {
                    f.nScaledWidth = g_pBtlMapManager->GetBfiledMapSCx();
                    f.nLevelWidth = M::nBmpWidthAtLevel(scene.nGetZoomLevel());
                }
                for (int32_t side = 0; side < 2; ++side) {
                    if (const CBtlObjHeadQuarters* camp = g_pBtlObjManager->pcGetHeadQuartersBySide(side)) {
                        f.aCamp[side] = camp->ptGetCenterSquare();
                    }
                }
                for (int32_t id = 0; id < CUnitManager::kUnitNum; ++id) {
                    const CUnitFormation* unit = g_pUnitManager->pcGetUnit(id);
                    if (unit != nullptr && unit->isCreated()) {
                        CNPOINT position;
                        unit->ptGetTargetMilliMeterPos(position);
                        f.aUnits[id / 16].push_back(position);
                    }
                }
                scene.RequestEnd(true);
            },
            &first);
        doBattleMain(m_aeArmies, m_aePlans, -1, -1, 0, kStage, c.nMapWar, 0, 0);
        m_Scene.SetTickObserver(nullptr, nullptr);

        // The battle's own stage, at full size, was what the map manager held while it read the stage's
        // files (their streams take the read mode and leave it unused); its map bitmap was read only
        // when shown, past the cache, and shown on the first tick.
        for (uint32_t id : files) {
            SCOPED_TRACE(id);
            const auto ask = m_Cache.asked.find(id);
            if (ask == m_Cache.asked.end()) {
                ADD_FAILURE() << "not read";
                continue;
            }
            EXPECT_EQ(ask->second.uiStage, kStage);
            EXPECT_EQ(ask->second.nZoom, 0);
        }
        EXPECT_EQ(m_Cache.asked.count(bitmap), c.nMapWar == 0 ? 1u : 0u);
        EXPECT_EQ(m_Cache.entered.count(bitmap), 0u) << "offered to the cache";
        EXPECT_EQ(first.bPicture, c.nMapWar == 0);
        // A shown battle's scaled map is at the battle's own zoom level, whatever an earlier one left.
        if (c.nMapWar == 0) {
            EXPECT_NE(first.nLevelWidth, 0) << "the map is not shown scaled";
            EXPECT_EQ(first.nScaledWidth, first.nLevelWidth);
        }
        EXPECT_EQ(m_Map.uiGetStageID(), M::kNoStage) << "the battle's end unloads its stage";
        // The battle field's managers and objects do their work without stand-in journal lines.
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            const std::string name = call->pszName;
            for (const char* own : {"CBtlMapManager::", "CBtlObjManager::", "CBtlArrowManager::", "CBtlPathFinder::",
                                    "CBtlObj", "CBtlField::"}) {
                EXPECT_NE(name.rfind(own, 0), 0u) << name;
            }
        }

        // Side 0's camp is the one lower on the map, written first or not; each side's units start
        // nearer their own camp than the other's.
        ASSERT_TRUE(first.bSeen);
        const CNPOINT own[2] = {castle.aHeadQuarters[0], castle.aHeadQuarters[1]};
        for (int32_t side = 0; side < 2; ++side) {
            SCOPED_TRACE(side);
            const CNPOINT camp(first.aCamp[side].x * kSquare, first.aCamp[side].y * kSquare);
            EXPECT_LT(nSquareDistance(camp, own[side]), nSquareDistance(camp, own[1 - side]));
            ASSERT_FALSE(first.aUnits[side].empty());
            for (const CNPOINT& position : first.aUnits[side]) {
                EXPECT_LT(nSquareDistance(position, first.aCamp[side]), nSquareDistance(position, first.aCamp[1 - side]));
            }
        }
    }
}

// Two battles in one run: a battle on a city map reads no bitmap-to-metre table of its own, so its
// conversions from the map's picture to field positions (the camera's corners, the pointer) answer
// the same whether a battle on the castle came before it or none did.
TEST_F(BtlStageLoadTest, ACityBattleAnswersAsItsOwnWhateverBattleCameBefore)
{
    constexpr uint32_t kCity = content_builder::kSampleCityStages[0];
    std::vector<content_builder::SContentResource> files = content_builder::BuildSampleStageResources(kCity, false);
    m_Content.Replace(std::move(files));
    // The city battle's field positions of a few points of its map's picture, taken at its first tick.
    const auto cityAnswers = [this]() {
        std::vector<CNPOINT> answers;
        m_Scene.SetTickObserver(
            [](void* context, CBtlSceneManager& scene) {
                auto& out = *static_cast<std::vector<CNPOINT>*>(context);
                if (out.empty()) {
                    for (const CNPOINT& point : {CNPOINT(0, 0), CNPOINT(640, 360), CNPOINT(1500, 900)}) {
                        CNPOINT metres;
                        g_pBtlMapManager->MapBmpToMeter(g_pBtlMapManager->eGetZoomMode(), &metres, point);
                        out.push_back(metres);
                    }
                }
                scene.RequestEnd(true);
            },
            &answers);
        doBattleMain(m_aeArmies, m_aePlans, -1, -1, 0, kCity, 1, 0, 0);
        m_Scene.SetTickObserver(nullptr, nullptr);
        return answers;
    };
    battle_field_world::CBattleFieldWorld::ClearRenderd();
    const std::vector<CNPOINT> alone = cityAnswers();
    ASSERT_EQ(alone.size(), 3u);

    // The castle's battle first: its table has field positions all over its picture.
    m_Scene.SetTickObserver([](void*, CBtlSceneManager& scene) { scene.RequestEnd(true); }, nullptr);
    doBattleMain(m_aeArmies, m_aePlans, -1, -1, 0, kStage, 1, 0, 0);
    m_Scene.SetTickObserver(nullptr, nullptr);
    EXPECT_EQ(m_Map.uiGetStageID(), M::kNoStage);
    const std::vector<CNPOINT> after = cityAnswers();
    ASSERT_EQ(after.size(), alone.size());
    for (size_t i = 0; i < alone.size(); ++i) {
        EXPECT_EQ(after[i], alone[i]) << i;
    }
}

}  // namespace
}  // namespace btl_stage_load_test
