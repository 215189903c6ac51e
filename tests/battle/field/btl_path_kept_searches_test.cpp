// Kept searches: paths made while searches are kept, on a grid built again for the next battle, and
// on a changed grid are those a fresh search makes; what is not kept (a unit, the gate flags, outside
// the keeping) is searched each time; grids are told apart by every node and the oldest makes room.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "battle/field/btl_path_finder.h"
#include "support/battle_field_world.h"

namespace btl_path_kept_searches_test {

using F = CBtlPathFinder;
using battle_field_world::CBattleFieldWorld;

constexpr auto ptAt = &CBattleFieldWorld::ptCentre;

// Everything a made path holds, its elements by grid coordinates and list positions.
struct SPathPrint {
    bool bFound = false;
    std::vector<int32_t> anNodes;  // per element: node x, node y, position x, y, point x, y
    std::vector<int32_t> anWays;   // per way-point: position x, y, point x, y
    std::vector<int32_t> anLegEnds;
    std::vector<CNPOINT> aptLegGoals;
    int32_t nCurrent = -1;
    CNPOINT ptTarget;
    uint32_t uiFlags = 0;
    bool operator==(const SPathPrint&) const = default;
};

int32_t nIndexOf(const CBtlPathList& list, const SBtlPathListElem* elem)
{
    int32_t n = 0;
    for (const SBtlPathListElem* e = list.psGetFirst(); e != nullptr; e = e->psNext, ++n) {
        if (e == elem) {
            return n;
        }
    }
    return elem == nullptr ? -1 : -2;
}

SPathPrint Print(bool found, const SBtlPath& path)
{
    SPathPrint out;
    out.bFound = found;
    for (const SBtlPathListElem* e = path.nodes.psGetFirst(); e != nullptr; e = e->psNext) {
        out.anNodes.insert(out.anNodes.end(),
                           {e->psNode->nX, e->psNode->nY, e->ptPos.x, e->ptPos.y, e->ptPoint.x, e->ptPoint.y});
    }
    for (const SBtlPathListElem* e = path.wayPoints.psGetFirst(); e != nullptr; e = e->psNext) {
        out.anWays.insert(out.anWays.end(), {e->ptPos.x, e->ptPos.y, e->ptPoint.x, e->ptPoint.y});
    }
    for (int32_t leg = 0; leg < SBtlPath::kLegNum; ++leg) {
        out.anLegEnds.push_back(nIndexOf(path.nodes, path.apsLegEnd[leg]));
        out.aptLegGoals.push_back(path.aptLegGoal[leg]);
    }
    out.nCurrent = nIndexOf(path.nodes, path.psCurrent);
    out.ptTarget = path.ptTarget;
    out.uiFlags = path.uiPathFlags;
    return out;
}

// One asked path: start, way-points and goal as node coordinates, the unit's id (-1 none), the flags.
struct SAsk {
    std::vector<CNPOINT> aptPoints;
    int32_t nUnit;
    uint32_t uiFlags;
};

class PathKeptSearchesTest : public ::testing::Test {
protected:
    CBtlPathFinder& Finder() { return m_World.Finder(); }

    // The asked paths made in turn, each into a path of its own (as the battle AI's routes are).
    std::vector<SPathPrint> Make(const std::vector<SAsk>& asks, bool keeping)
    {
        std::vector<SBtlPath> paths(asks.size());
        std::vector<SPathPrint> out;
        if (keeping) {
            Finder().BeginKeptSearches();
        }
        for (size_t i = 0; i < asks.size(); ++i) {
            const SAsk& ask = asks[i];
            CBtlPathList ways;
            for (size_t k = 1; k + 1 < ask.aptPoints.size(); ++k) {
                const CNPOINT at = ptAt(ask.aptPoints[k].x, ask.aptPoints[k].y);
                ways.AddAtTail(at, at);
            }
            CUnitFormation* unit = ask.nUnit >= 0 ? &m_World.Unit(ask.nUnit) : nullptr;
            const CNPOINT& s = ask.aptPoints.front();
            const CNPOINT& g = ask.aptPoints.back();
            const bool found = Finder().bMakePath(&paths[i], ptAt(s.x, s.y), ptAt(g.x, g.y), unit, ask.uiFlags, &ways);
            out.push_back(Print(found, paths[i]));
            ways.ClearAll();
        }
        if (keeping) {
            Finder().EndKeptSearches();
        }
        for (SBtlPath& path : paths) {
            path.Clear();
        }
        return out;
    }
    uint32_t uiTaken() { return m_World.Finder().rGetKeptSearches().uiGetTakenNum(); }

    CBattleFieldWorld m_World;
};

// Random routes across the castle stage (and some into its walls): made fresh, made while kept, made
// again from the kept searches after the grid is built anew for the next battle, all alike; the third
// round runs no search.
TEST_F(PathKeptSearchesTest, AKeptStageGivesTheRoutesAFreshOneGives)
{
    ASSERT_TRUE(m_World.bLoadCastle());
    std::mt19937 random(62);
    std::uniform_int_distribution<int32_t> place(2, 125);
    std::vector<SAsk> asks;
    for (int32_t r = 0; r < 24; ++r) {
        SAsk ask{{}, -1, r % 4 == 0 ? F::kPathSlowMiddle : 0u};
        for (int32_t k = 0; k < 2 + r % 4; ++k) {
            ask.aptPoints.push_back(CNPOINT(place(random), place(random)));
        }
        asks.push_back(ask);
    }
    const std::vector<SPathPrint> fresh = Make(asks, false);
    int32_t found = 0;
    for (const SPathPrint& print : fresh) {
        found += print.bFound ? 1 : 0;
    }
    EXPECT_GE(found, 12);
    EXPECT_LT(found, 24) << "some routes fail, and their failures are kept too";
    EXPECT_EQ(Make(asks, true), fresh);
    const uint32_t takenBefore = uiTaken();
    ASSERT_TRUE(m_World.bLoadCastle());
    EXPECT_EQ(Make(asks, true), fresh);
    EXPECT_GT(uiTaken(), takenBefore);
    const uint32_t taken = uiTaken();
    EXPECT_EQ(Make(asks, false), fresh) << "outside the keeping every search runs";
    EXPECT_EQ(uiTaken(), taken);
}

// A grid changed anywhere is a new grid: its routes are searched (and match a fresh search there);
// going back to the first grid takes its kept routes again, until more grids than are kept push it
// out.
TEST_F(PathKeptSearchesTest, AChangedGridIsSearchedAgainAndTheOldestGridMakesRoom)
{
    const std::vector<SAsk> asks = {
        {{{10, 10}, {60, 12}}, -1, 0},
        {{{10, 60}, {40, 40}, {90, 70}}, -1, 0},
        {{{100, 100}, {20, 110}}, -1, F::kPathNoDiagonal},
    };
    ASSERT_TRUE(m_World.bBuild());
    const std::vector<SPathPrint> open = Make(asks, true);
    // Walls across the first routes; a single slow node far from every route changes the grid too.
    const struct {
        const char* pcName;
        void (*pDraw)();
        bool bTurnsTheFirst;
    } kChanges[] = {
        {"walls",
         [] {
             CBattleFieldWorld::Draw(30, 0, 30, 50, 26);
             CBattleFieldWorld::Draw(60, 30, 60, 127, 26);
         },
         true},
        {"a slow node", [] { CBattleFieldWorld::Draw(120, 5, 120, 5, 16); }, false},
        {"a high-cost node", [] { CBattleFieldWorld::Draw(5, 120, 5, 120, 10); }, false},
        {"a step", [] { CBattleFieldWorld::Draw(64, 64, 64, 64, 28); }, false},
    };
    for (const auto& change : kChanges) {
        SCOPED_TRACE(change.pcName);
        CBattleFieldWorld::DrawAll(4);
        change.pDraw();
        ASSERT_TRUE(m_World.bBuild());
        const std::vector<SPathPrint> fresh = Make(asks, false);
        const uint32_t taken = uiTaken();
        EXPECT_EQ(Make(asks, true), fresh);
        EXPECT_EQ(uiTaken(), taken) << "nothing kept for this grid yet";
        if (change.bTurnsTheFirst) {
            EXPECT_NE(fresh[0], open[0]) << "the walls turn the first route";
        }
    }

    // Four grids are kept: the open one was pushed out by the last four changes.
    CBattleFieldWorld::DrawAll(4);
    ASSERT_TRUE(m_World.bBuild());
    uint32_t taken = uiTaken();
    EXPECT_EQ(Make(asks, true), open);
    EXPECT_EQ(uiTaken(), taken);
    // The open grid is kept again now.
    taken = uiTaken();
    EXPECT_EQ(Make(asks, true), open);
    EXPECT_EQ(uiTaken(), taken + 4) << "one search a leg";
}

// Flags the battle adds to the grid after its build (a gate broken puts nodes outside the castle) make
// it another grid, whose searches are kept apart, and so do the flags a build changes over the same
// squares; the grid built as the first one was takes the first one's kept searches again.
TEST_F(PathKeptSearchesTest, FlagsAddedInTheBattleMakeAnotherGrid)
{
    ASSERT_TRUE(m_World.bLoadCastle());
    const std::vector<SAsk> asks = {
        {{{10, 10}, {100, 110}}, -1, 0},
        {{{110, 20}, {60, 60}, {20, 100}}, -1, F::kPathSlowMiddle},
    };
    const std::vector<SPathPrint> whole = Make(asks, false);
    EXPECT_EQ(Make(asks, true), whole);
    const auto outsideNum = [this] {
        int32_t n = 0;
        for (int32_t i = 0; i < F::kNodeNum; ++i) {
            n += m_World.Node(i / F::kNodeSide, i % F::kNodeSide).isFlag(SBtlPathNode::kFlagOutsideCastle) ? 1 : 0;
        }
        return n;
    };
    const int32_t outsideBefore = outsideNum();
    CBtlObjDoor* gate = m_World.Objects().pcGetGate(0);
    ASSERT_NE(gate, nullptr);
    gate->SetEndurance(0);
    Finder().UpdateOutsideCastle();
    ASSERT_GT(outsideNum(), outsideBefore) << "the broken gate puts nodes outside the castle";
    const std::vector<SPathPrint> broken = Make(asks, false);
    uint32_t taken = uiTaken();
    EXPECT_EQ(Make(asks, true), broken);
    EXPECT_EQ(uiTaken(), taken) << "nothing kept for this grid yet";
    EXPECT_EQ(Make(asks, true), broken);
    EXPECT_EQ(uiTaken(), taken + 3) << "kept for it now: one search a leg";
    // The next battle's grids: built from the squares and objects alone (no map-info file here), with
    // other flags again; then as the first one.
    gate->SetEndurance(CBattleFieldWorld::kCastleEndurance);
    ASSERT_TRUE(m_World.bBuild());
    const std::vector<SPathPrint> plain = Make(asks, false);
    taken = uiTaken();
    EXPECT_EQ(Make(asks, true), plain);
    EXPECT_EQ(uiTaken(), taken) << "nothing kept for the grid without the file's flags";
    ASSERT_TRUE(m_World.bLoadCastle());
    taken = uiTaken();
    EXPECT_EQ(Make(asks, true), whole);
    EXPECT_EQ(uiTaken(), taken + 3) << "the first grid's searches";
}

// Searches for a unit, or whose flags read the gates: searched each time, and alike.
TEST_F(PathKeptSearchesTest, SearchesThatReadUnitsOrGatesAreNotKept)
{
    ASSERT_TRUE(m_World.bLoadCastle());
    const std::vector<SAsk> asks = {
        {{{20, 20}, {100, 100}}, 3, 0},
        {{{20, 100}, {100, 20}}, 20, F::kPathGates},
        {{{20, 20}, {100, 100}}, -1, F::kPathGates},
        {{{20, 100}, {100, 20}}, -1, F::kPathClosedGateMiddle},
        {{{100, 20}, {20, 100}}, -1, F::kPathClosedGateHigh | F::kPathSlowMiddle},
    };
    const std::vector<SPathPrint> fresh = Make(asks, false);
    const uint32_t taken = uiTaken();
    EXPECT_EQ(Make(asks, true), fresh);
    EXPECT_EQ(Make(asks, true), fresh);
    EXPECT_EQ(uiTaken(), taken);
}

}  // namespace btl_path_kept_searches_test
