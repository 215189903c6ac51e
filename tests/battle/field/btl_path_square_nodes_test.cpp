// The path grid built again over the squares of the last build: whatever the last battle left on its
// nodes (searches, unit masks, outside-castle flags) and whatever the field objects are now, every node
// holds what a path finder that never built a grid makes of the same squares and objects; a square
// changed in the window makes the grid afresh.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/field/btl_path_finder.h"
#include "support/battle_field_world.h"

namespace btl_path_square_nodes_test {

using F = CBtlPathFinder;
using N = SBtlPathNode;
using battle_field_world::CBattleFieldWorld;

// Every field of every node, its pointers as their distance from the first node's.
std::vector<int64_t> Print(const F& finder)
{
    std::vector<int64_t> out;
    const N& first = *finder.psGetNode(0, 0);
    for (int32_t i = 0; i < F::kNodeNum; ++i) {
        const N& node = *finder.psGetNode(i / F::kNodeSide, i % F::kNodeSide);
        out.insert(out.end(), {node.nX, node.nY, node.uiFlags, node.uiObject, node.uiGridLevel, node.uiStepLevel,
                               node.uiStepCost, node.uiG, node.uiH, node.byTerrain,
                               node.puiUnitMasks - first.puiUnitMasks, node.pbyRegion - first.pbyRegion,
                               node.psOpenLink != nullptr, node.psParent != nullptr, node.uiGetInfo(SUnitInfo::eINFO(0))});
    }
    return out;
}

class PathSquareNodesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_World.bLoadCastle()); }
    // The grid of a path finder that never built one, over the squares and objects as they stand.
    std::vector<int64_t> FreshPrint()
    {
        auto fresh = std::make_unique<F>();
        F* kept = g_pBtlPathFinder;
        g_pBtlPathFinder = fresh.get();
        EXPECT_TRUE(fresh->bCreate(&m_World.Heap()));
        std::vector<int64_t> out = Print(*fresh);
        fresh->Destroy();
        g_pBtlPathFinder = kept;
        return out;
    }
    std::vector<int64_t> BuiltPrint()
    {
        EXPECT_TRUE(m_World.bBuild());
        return Print(m_World.Finder());
    }
    // What a battle leaves on the nodes through the path finder, the only writer of their flags: the
    // fields and marks of searches (a unit's, kept ones, one that fails), the unit masks and zones, and
    // the outside-castle flags of the castle's file under a gate broken in the battle and whole again
    // for the next.
    void Battle()
    {
        F& finder = m_World.Finder();
        const auto ptAt = &CBattleFieldWorld::ptCentre;
        SBtlPath path;
        finder.bFindPath(&path, ptAt(10, 10), ptAt(110, 100), &m_World.Unit(3), F::kPathSlowMiddle, 0, -1);
        path.Clear();
        finder.BeginKeptSearches();
        finder.bFindPath(&path, ptAt(100, 20), ptAt(20, 110), nullptr, 0, 0, -1);
        path.Clear();
        finder.EndKeptSearches();
        finder.SetUnitInfoOneLine(SUnitInfo::eINFO_LINE0, ptAt(40, 40), ptAt(60, 50), &m_World.Unit(2));
        finder.SetUnitInfoOneLine(SUnitInfo::eINFO_LINE1, ptAt(70, 40), ptAt(70, 60), &m_World.Unit(20));
        finder.CreateUnitMap();
        ovra::CByteArrayInputStream stream;
        const std::vector<uint8_t> file = CastleMapInfo();
        ASSERT_TRUE(stream.Open(file.data(), 0, static_cast<uint32_t>(file.size())));
        ASSERT_TRUE(finder.bReadMapInfo(&stream, static_cast<uint32_t>(file.size())));
        CBtlObjDoor* gate = m_World.Objects().pcGetGate(0);
        const int32_t endurance = gate != nullptr ? gate->nGetEndurance() : 0;
        if (gate != nullptr) {
            gate->SetEndurance(0);
        }
        finder.UpdateOutsideCastle();
        if (gate != nullptr) {
            gate->SetEndurance(endurance);
        }
        // Ending on a search that runs out: its marks and fields stay on every node it reached.
        finder.bFindPath(&path, ptAt(5, 5), ptAt(126, 126), nullptr, F::kPathMiddleRefused | F::kPathSlowMiddle, 1, -1);
        path.Clear();
    }
    static std::vector<uint8_t> CastleMapInfo()
    {
        const uint32_t stage = content_builder::kSampleCastleStage;
        for (content_builder::SContentResource& r : content_builder::BuildSampleStageResources(stage, false)) {
            if (r.uiId == F::uiGetMapInfoFileID(stage)) {
                return std::move(r.data);
            }
        }
        return {};
    }

    CBattleFieldWorld m_World;
};

TEST_F(PathSquareNodesTest, ABuildOverTheLastBuildsSquaresHoldsAFreshGrid)
{
    const content_builder::SSampleCastleObjects& castle = content_builder::GetSampleCastleObjects();
    struct SCase {
        const char* pszWhat;
        std::function<void(CBattleFieldWorld&)> change;
    };
    const SCase kCases[] = {
        {"nothing changed", [](CBattleFieldWorld&) {}},
        {"the camps swapped",
         [&](CBattleFieldWorld& w) {
             w.PutHeadQuarters(0, castle.aHeadQuarters[1]);
             w.PutHeadQuarters(1, castle.aHeadQuarters[0]);
         }},
        {"a fort of the other side, one fallen",
         [&](CBattleFieldWorld& w) {
             w.PutFort(0, castle.aForts[0], 1 - castle.anFortSides[0], CBattleFieldWorld::kCastleEndurance);
             w.PutFort(1, castle.aForts[1], castle.anFortSides[1], 0);
         }},
        {"the gates moved to each other's squares",
         [&](CBattleFieldWorld& w) {
             w.PutGate(0, castle.aGates[1], CBattleFieldWorld::kCastleEndurance);
             w.PutGate(1, castle.aGates[0], CBattleFieldWorld::kCastleEndurance);
         }},
        // The check zones of an object square standing alone come from the steps around it: a cliff
        // beside squares whose camp and fort go and come again over the same squares.
        {"cliffs beside camp 0's and fort 1's squares",
         [&](CBattleFieldWorld&) {
             for (const CNPOINT& square : {castle.aHeadQuarters[0], castle.aForts[1]}) {
                 const int32_t nx = square.x - F::kFirstSquare;
                 const int32_t ny = square.y - F::kFirstSquare;
                 CBattleFieldWorld::Draw(nx - 2, ny - 1, nx - 1, ny + 1, 28);
             }
         }},
        {"camp 0 off its squares, fort 1 fallen",
         [&](CBattleFieldWorld& w) {
             w.PutHeadQuarters(0, CNPOINT(F::kFirstSquare + 4, F::kFirstSquare + 4));
             w.PutFort(1, castle.aForts[1], castle.anFortSides[1], 0);
         }},
        {"camp 0 and fort 1 back",
         [&](CBattleFieldWorld& w) {
             w.PutHeadQuarters(0, castle.aHeadQuarters[0]);
             w.PutFort(1, castle.aForts[1], castle.anFortSides[1], CBattleFieldWorld::kCastleEndurance);
         }},
        {"a tier drawn in the window", [](CBattleFieldWorld&) { CBattleFieldWorld::Draw(40, 40, 44, 44, 20); }},
        {"one square of the window a fort's kind", [](CBattleFieldWorld&) { CBattleFieldWorld::Draw(0, 127, 0, 127, 3); }},
        {"a square outside the window",
         [](CBattleFieldWorld&) { btl_map_grid::GetSqrAttrTable()[5].Set<SSqrAttr::kTerrain>(9); }},
        {"the castle again", [](CBattleFieldWorld& w) { ASSERT_TRUE(w.bLoadCastle()); }},
    };
    std::vector<int64_t> built = BuiltPrint();
    EXPECT_EQ(built, FreshPrint()) << "the first build";
    for (const SCase& c : kCases) {
        Battle();
        EXPECT_NE(Print(m_World.Finder()), built) << c.pszWhat << ": the battle leaves its marks";
        c.change(m_World);
        const std::vector<int64_t> fresh = FreshPrint();
        EXPECT_EQ(BuiltPrint(), fresh) << c.pszWhat;
        Battle();
        built = BuiltPrint();
        EXPECT_EQ(built, fresh) << c.pszWhat << ", built once more";
    }
}

}  // namespace btl_path_square_nodes_test
