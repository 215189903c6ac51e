// The path grid built battle after battle, as the map wars build it: whatever changed between two
// builds (the camps, forts and gates, gates broken in the battle, the map-info tables, the stage, the
// squares, object squares drawn elsewhere) and whatever path finders built in between, each build
// holds the nodes and answers the kept searches as a path finder that never built a grid does.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "battle/field/btl_path_finder.h"
#include "content_builder/btl_stage_content.h"
#include "core/resource/resource_fixture.h"
#include "support/battle_field_world.h"

namespace btl_path_rebuild_test {

using F = CBtlPathFinder;
using N = SBtlPathNode;
using battle_field_world::CBattleFieldWorld;

// Every node's flags, object, levels and terrain, then the nodes of a search without a unit between
// two corners of the castle, run between BeginKeptSearches and EndKeptSearches (taken from a kept
// search when the grid is one the path finder kept searches for).
std::vector<int64_t> Print(F& finder)
{
    std::vector<int64_t> out;
    for (int32_t i = 0; i < F::kNodeNum; ++i) {
        const N& node = *finder.psGetNode(i / F::kNodeSide, i % F::kNodeSide);
        out.insert(out.end(), {node.uiFlags, node.uiObject, node.uiGridLevel, node.uiStepLevel, node.byTerrain});
    }
    SBtlPath path;
    finder.BeginKeptSearches();
    const bool found = finder.bFindPath(&path, CBattleFieldWorld::ptCentre(6, 6), CBattleFieldWorld::ptCentre(120, 118),
                                        nullptr, F::kPathSlowMiddle, 0, -1);
    finder.EndKeptSearches();
    out.push_back(found ? 1 : 0);
    for (const SBtlPathListElem* e = path.nodes.psGetFirst(); e != nullptr; e = e->psNext) {
        out.insert(out.end(), {e->psNode != nullptr ? e->psNode->nX : -1, e->psNode != nullptr ? e->psNode->nY : -1});
    }
    path.Clear();
    return out;
}

class PathRebuildTest : public restest::ResourceFixture {
protected:
    static constexpr uint32_t kStage = content_builder::kSampleCastleStage;

    void SetUp() override
    {
        ResourceFixture::SetUp();
        for (content_builder::SContentResource& r : content_builder::BuildSampleStageResources(kStage, false)) {
            m_Resources[r.uiId] = std::move(r.data);
        }
        StartResources();
        m_pWorld = std::make_unique<CBattleFieldWorld>();
        ASSERT_TRUE(m_pWorld->bLoadCastle());
    }
    void TearDown() override
    {
        m_pWorld.reset();
        ResourceFixture::TearDown();
    }
    // The grid of a path finder that never built one, over the squares, objects and stage as they stand.
    std::vector<int64_t> FreshPrint()
    {
        auto fresh = std::make_unique<F>();
        F* kept = g_pBtlPathFinder;
        g_pBtlPathFinder = fresh.get();
        EXPECT_TRUE(fresh->bCreate(&m_pWorld->Heap()));
        std::vector<int64_t> out = Print(*fresh);
        fresh->Destroy();
        g_pBtlPathFinder = kept;
        return out;
    }

    std::unique_ptr<CBattleFieldWorld> m_pWorld;
};

TEST_F(PathRebuildTest, EveryBuildHoldsWhatAFreshPathFinderBuilds)
{
    CBattleFieldWorld& w = *m_pWorld;
    F& finder = w.Finder();
    const content_builder::SSampleCastleObjects& castle = content_builder::GetSampleCastleObjects();
    const std::vector<uint8_t> otherMapInfo = restest::Pattern(F::kMapInfoBytes, 11);
    // What may happen between two builds; each round does a few of them.
    struct SChange {
        const char* pszWhat;
        std::function<void(std::mt19937&)> apply;
    };
    const auto pick = [](std::mt19937& random, int32_t n) {
        return static_cast<int32_t>(std::uniform_int_distribution<int32_t>(0, n - 1)(random));
    };
    const SChange kChanges[] = {
        {"a gate broken or whole",
         [&](std::mt19937& r) {
             const int32_t n = pick(r, 3);
             w.PutGate(n, castle.aGates[n], pick(r, 2) == 0 ? 0 : CBattleFieldWorld::kCastleEndurance);
         }},
        {"a gate broken in the battle, the outside-castle flags taken, and whole again",
         [&](std::mt19937& r) {
             CBtlObjDoor* gate = w.Objects().pcGetGate(pick(r, 3));
             const int32_t endurance = gate->nGetEndurance();
             gate->SetEndurance(0);
             finder.UpdateOutsideCastle();
             gate->SetEndurance(endurance);
         }},
        {"a fort's side and endurance",
         [&](std::mt19937& r) {
             const int32_t n = pick(r, 2);
             w.PutFort(n, castle.aForts[n], pick(r, 2), pick(r, 2) == 0 ? 0 : CBattleFieldWorld::kCastleEndurance);
         }},
        {"a camp moved, or back",
         [&](std::mt19937& r) {
             const int32_t side = pick(r, 2);
             w.PutHeadQuarters(side, pick(r, 2) == 0 ? castle.aHeadQuarters[side]
                                                     : CNPOINT(F::kFirstSquare + 4 + pick(r, 100),
                                                               F::kFirstSquare + 4 + pick(r, 100)));
         }},
        {"the camps swapped",
         [&](std::mt19937&) {
             w.PutHeadQuarters(0, castle.aHeadQuarters[1]);
             w.PutHeadQuarters(1, castle.aHeadQuarters[0]);
         }},
        {"a search with a unit and one that runs out, leaving their marks",
         [&](std::mt19937& r) {
             SBtlPath path;
             finder.bFindPath(&path, CBattleFieldWorld::ptCentre(10 + pick(r, 20), 10), CBattleFieldWorld::ptCentre(110, 100),
                              &w.Unit(pick(r, 32)), F::kPathSlowMiddle, 0, -1);
             path.Clear();
             finder.bFindPath(&path, CBattleFieldWorld::ptCentre(5, 5), CBattleFieldWorld::ptCentre(126, 126), nullptr,
                              F::kPathMiddleRefused | F::kPathSlowMiddle, 1, -1);
             path.Clear();
         }},
        {"another stage, whose map-info file the bundles lack, or the castle again",
         [&](std::mt19937& r) { w.Scene().SetStageID(pick(r, 2) == 0 ? kStage + 1 : kStage); }},
        {"the tables of another map-info file read",
         [&](std::mt19937&) {
             ovra::CByteArrayInputStream stream;
             ASSERT_TRUE(stream.Open(otherMapInfo.data(), 0, static_cast<uint32_t>(otherMapInfo.size())));
             ASSERT_TRUE(finder.bReadMapInfo(&stream, static_cast<uint32_t>(otherMapInfo.size())));
             finder.UpdateOutsideCastle();
         }},
        {"fort squares drawn elsewhere in the window and a fort put on them",
         [&](std::mt19937& r) {
             const int32_t nx = 8 + pick(r, 100);
             const int32_t ny = 8 + pick(r, 100);
             CBattleFieldWorld::Draw(nx, ny, nx + 2, ny + 2, 3);
             w.PutFort(pick(r, 2), CNPOINT(F::kFirstSquare + nx, F::kFirstSquare + ny), pick(r, 2),
                       CBattleFieldWorld::kCastleEndurance);
         }},
        {"a square of the window changed",
         [&](std::mt19937& r) {
             const int32_t nx = pick(r, F::kNodeSide);
             const int32_t ny = pick(r, F::kNodeSide);
             CBattleFieldWorld::Draw(nx, ny, nx, ny, static_cast<uint8_t>(pick(r, 30)));
         }},
        {"two other path finders built, both standing",
         [&](std::mt19937&) {
             auto a = std::make_unique<F>();
             auto b = std::make_unique<F>();
             F* kept = g_pBtlPathFinder;
             for (F* other : {a.get(), b.get()}) {
                 g_pBtlPathFinder = other;
                 EXPECT_TRUE(other->bCreate(&w.Heap()));
                 other->Destroy();
             }
             g_pBtlPathFinder = kept;
         }},
    };
    constexpr int32_t kChangeNum = static_cast<int32_t>(std::size(kChanges));
    std::mt19937 random(20261230u);
    for (int32_t round = 0; round < 120; ++round) {
        std::string what;
        // Most rounds change what a battle changes; squares or another path finder now and then.
        const int32_t changes = 1 + pick(random, 3);
        for (int32_t c = 0; c < changes; ++c) {
            const int32_t k = pick(random, 4) == 0 ? pick(random, kChangeNum) : pick(random, kChangeNum - 3);
            kChanges[k].apply(random);
            what += std::string(kChanges[k].pszWhat) + "; ";
        }
        ASSERT_TRUE(w.bBuild());
        const std::vector<int64_t> built = Print(finder);
        EXPECT_EQ(built, FreshPrint()) << "round " << round << ": " << what;
        if (HasFailure()) {
            break;
        }
    }
}

}  // namespace btl_path_rebuild_test
