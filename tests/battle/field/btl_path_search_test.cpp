// Path searches: the path lists and their pool (over a block of garbage too), A* (its open list's ties, opened nodes never
// improved, straight steps only beside a refused node, the goal moved out of a block, the search
// against a plain implementation of its rules on random grids), straight paths, the log of found paths,
// a unit's path through way-points, and searches whose pool gives out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <vector>

#include "battle/battle_heap_support.h"
#include "battle/field/btl_path_finder.h"
#include "support/battle_field_world.h"

namespace btl_path_search_test {

using N = SBtlPathNode;
using F = CBtlPathFinder;
using battle_field_world::CBattleFieldWorld;

constexpr uint32_t kNoFlags = 0;

constexpr auto ptAt = &CBattleFieldWorld::ptCentre;

// The nodes of a list as grid coordinates.
std::vector<CNPOINT> Nodes(const CBtlPathList& list)
{
    std::vector<CNPOINT> out;
    for (const SBtlPathListElem* e = list.psGetFirst(); e != nullptr; e = e->psNext) {
        out.push_back(CNPOINT(e->psNode->nX, e->psNode->nY));
    }
    return out;
}

class PathSearchTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_World.bBuild()); }
    CBtlPathFinder& Finder() { return m_World.Finder(); }
    SBtlPathNode& Node(int32_t nx, int32_t ny) { return m_World.Node(nx, ny); }
    // The grid built again, with a new element pool: no list may still hold an element of the old one.
    void Rebuild()
    {
        EXPECT_EQ(Finder().rGetPool().uiGetUsedNum(), 0u) << "a list outlives the pool it took its elements from";
        ASSERT_TRUE(m_World.bBuild());
    }

    CBattleFieldWorld m_World;
};

// A list takes its elements from the pool and gives them back; the pool's cursor wraps; an exhausted
// pool adds nothing and the list keeps its count.
TEST_F(PathSearchTest, ListsTakeTheirElementsFromThePoolAndAFullPoolAddsNothing)
{
    CBtlPathListElemPool& pool = Finder().rGetPool();
    CBtlPathList list;
    EXPECT_EQ(list.psGetNodeAt(0), nullptr);
    SBtlPathListElem* b = list.AddAtTail(&Node(2, 2), CNPOINT(1, 1));
    SBtlPathListElem* a = list.AddAtHead(&Node(1, 1), CNPOINT(0, 0));
    SBtlPathListElem* c = list.AddAtTail(ptAt(3, 3), CNPOINT(2, 2));
    ASSERT_TRUE(a != nullptr && b != nullptr && c != nullptr);
    EXPECT_EQ(Nodes(list), (std::vector<CNPOINT>{{1, 1}, {2, 2}, {3, 3}}));
    EXPECT_EQ(c->ptPos, ptAt(3, 3));
    EXPECT_EQ(b->ptPos, CNPOINT(-1, -1));
    EXPECT_EQ(list.psGetNodeAt(-4), a);
    EXPECT_EQ(list.psGetNodeAt(2), c);
    EXPECT_EQ(list.psGetNodeAt(3), nullptr);
    EXPECT_EQ(list.psGetTail(), c);
    EXPECT_EQ(pool.uiGetUsedNum(), 3u);

    CBtlPathList copy;
    EXPECT_EQ(copy.MergeAtTail(list)->psNode, &Node(3, 3));
    EXPECT_EQ(copy.psGetFirst()->ptPos, CNPOINT(-1, -1)) << "positions are not copied";
    EXPECT_EQ(copy.psGetFirst()->ptPoint, CNPOINT(0, 0));
    EXPECT_TRUE(list.Delete(&Node(2, 2)));
    EXPECT_FALSE(list.Delete(&Node(2, 2)));
    EXPECT_EQ(Nodes(list), (std::vector<CNPOINT>{{1, 1}, {3, 3}}));
    EXPECT_TRUE(list.Delete(&Node(3, 3)));
    EXPECT_EQ(list.psGetTail(), a);
    EXPECT_EQ(pool.uiGetUsedNum(), 4u);

    // Fill the pool; then an addition answers null and changes nothing.
    CBtlPathList filler;
    while (filler.AddAtTail(&Node(5, 5), CNPOINT()) != nullptr) {
    }
    EXPECT_EQ(pool.uiGetUsedNum(), CBtlPathListElemPool::kElemNum);
    EXPECT_EQ(list.AddAtTail(&Node(6, 6), CNPOINT()), nullptr);
    EXPECT_EQ(list.AddAtHead(&Node(6, 6), CNPOINT()), nullptr);
    EXPECT_EQ(list.nGetCount(), 1);
    EXPECT_EQ(copy.MergeAtTail(list), nullptr);
    EXPECT_EQ(copy.nGetCount(), 3);
    // One element back: the cursor finds it wherever it lies.
    EXPECT_TRUE(filler.Delete(&Node(5, 5)));
    EXPECT_NE(list.AddAtTail(&Node(6, 6), CNPOINT()), nullptr);
    filler.ClearAll();
    copy.ClearAll();
    list.ClearAll();
    EXPECT_EQ(pool.uiGetUsedNum(), 0u);
    EXPECT_EQ(list.psGetTail(), list.psGetHead());
}

// A pool made over a block holding garbage (given back once to a heap that poisons what it takes back):
// every element is free, each one handed out is clear, and all of them can be taken.
TEST(PathListPoolTest, APoolOverGarbageHandsOutEveryElementClear)
{
    battle_test::CPoisoningHeap heap(1u << 20);
    constexpr uint32_t kBytes = sizeof(SBtlPathListElem) * CBtlPathListElemPool::kElemNum;
    heap.Free(heap.Alloc(kBytes, ovra::MakeAllocInfo(ovra::kAllocTagGame)));
    CBtlPathListElemPool pool;
    ASSERT_TRUE(pool.bCreate(&heap));
    EXPECT_EQ(pool.uiGetUsedNum(), 0u);
    N node;
    for (uint32_t n = 0; n < CBtlPathListElemPool::kElemNum; ++n) {
        SBtlPathListElem* e = pool.GetFreeNode();
        ASSERT_NE(e, nullptr) << n;
        ASSERT_TRUE(e->ptPos == CNPOINT(-1, -1) && e->ptPoint == CNPOINT(-1, -1) && e->psNode == nullptr &&
                    e->psPrev == nullptr && e->psNext == nullptr)
            << n;
        EXPECT_EQ(pool.GetFreeNode(), e) << "free until its node is set";
        e->psNode = &node;
    }
    EXPECT_EQ(pool.GetFreeNode(), nullptr);
    EXPECT_EQ(pool.uiGetUsedNum(), CBtlPathListElemPool::kElemNum);
    pool.Destroy();
}

// The pool's free count answers as many as GetFreeNode then gives: over elements not made yet, made
// ones given back behind the cursor, and a pool wholly made and wrapped round.
TEST(PathListPoolTest, TheFreeCountIsWhatGetFreeNodeGives)
{
    battle_test::CPoisoningHeap heap(1u << 20);
    CBtlPathListElemPool pool;
    EXPECT_FALSE(pool.bHasFree(0)) << "no block: nothing to give";
    ASSERT_TRUE(pool.bCreate(&heap));
    constexpr uint32_t kAll = CBtlPathListElemPool::kElemNum;
    N node;
    std::vector<SBtlPathListElem*> taken;
    const auto take = [&](uint32_t count) {
        for (uint32_t n = 0; n < count; ++n) {
            SBtlPathListElem* e = pool.GetFreeNode();
            ASSERT_NE(e, nullptr);
            e->psNode = &node;
            taken.push_back(e);
        }
    };
    // How many GetFreeNode gives from here, all given back after.
    const auto given = [&]() {
        std::vector<SBtlPathListElem*> more;
        while (SBtlPathListElem* e = pool.GetFreeNode()) {
            e->psNode = &node;
            more.push_back(e);
        }
        for (SBtlPathListElem* e : more) {
            e->Clear();
        }
        return static_cast<uint32_t>(more.size());
    };
    const auto expectFree = [&](uint32_t free, const char* when) {
        EXPECT_TRUE(pool.bHasFree(free)) << when;
        EXPECT_FALSE(pool.bHasFree(free + 1)) << when;
        EXPECT_EQ(given(), free) << when;
    };
    EXPECT_TRUE(pool.bHasFree(kAll)) << "a new pool";
    EXPECT_FALSE(pool.bHasFree(kAll + 1));
    take(100);
    for (int32_t i = 10; i < 40; ++i) {
        taken[static_cast<size_t>(i)]->Clear();
    }
    expectFree(kAll - 70, "elements given back behind the cursor");
    take(kAll - 70);
    expectFree(0, "every element taken");
    // The elements given back and taken again are listed twice.
    std::sort(taken.begin(), taken.end());
    taken.erase(std::unique(taken.begin(), taken.end()), taken.end());
    ASSERT_EQ(taken.size(), kAll);
    for (size_t i = 0; i < taken.size(); i += 3) {
        taken[i]->Clear();
    }
    const uint32_t back = static_cast<uint32_t>((taken.size() + 2) / 3);
    expectFree(back, "a made and wrapped pool with every third element back");
    pool.Destroy();
}

// Of two open nodes with the same g + h the one opened last is expanded first: round a block the path
// takes the side whose node was opened last.
TEST_F(PathSearchTest, OfEqualOpenNodesTheLastOpenedIsTakenFirst)
{
    CBattleFieldWorld::Draw(50, 51, 50, 51, 26);
    Rebuild();
    SBtlPath path;
    ASSERT_TRUE(Finder().bFindPath(&path, ptAt(50, 50), ptAt(50, 52), nullptr, kNoFlags, 0, -1));
    // From the start, (49, 50) is opened before (51, 50) with the same g + h: (51, 50) goes first.
    EXPECT_EQ(Nodes(path.nodes), (std::vector<CNPOINT>{{50, 50}, {51, 50}, {51, 51}, {51, 52}, {50, 52}}));
}

// A node opened from the start by its diagonal keeps that step's cost: the cheaper way through a
// straight neighbour, found later, does not replace it.
TEST_F(PathSearchTest, AnOpenedNodeIsNeverImproved)
{
    CBattleFieldWorld::Draw(51, 51, 51, 51, 10);  // high cost: a step into it costs 256 times its length
    Rebuild();
    SBtlPath path;
    ASSERT_TRUE(Finder().bFindPath(&path, ptAt(50, 50), ptAt(51, 51), nullptr, kNoFlags, 0, -1));
    EXPECT_EQ(Nodes(path.nodes), (std::vector<CNPOINT>{{50, 50}, {51, 51}}));
    EXPECT_EQ(Node(51, 51).uiG, 256u * 72406u) << "not 51,200 + 256 x 51,200 through (51, 50)";
}

// Beside a refused node (and on slow ground, and with path flag 0x80) only straight steps are taken.
TEST_F(PathSearchTest, BesideARefusedNodeOnlyStraightStepsAreTaken)
{
    SBtlPath path;
    ASSERT_TRUE(Finder().bFindPath(&path, ptAt(50, 50), ptAt(52, 52), nullptr, kNoFlags, 0, -1));
    EXPECT_EQ(Nodes(path.nodes), (std::vector<CNPOINT>{{50, 50}, {51, 51}, {52, 52}}));
    const auto firstStepIsStraight = [](const SBtlPath& p) {
        const SBtlPathNode* s = p.nodes.psGetNodeAt(0)->psNode;
        const SBtlPathNode* n = p.nodes.psGetNodeAt(1)->psNode;
        return s->nX == n->nX || s->nY == n->nY;
    };
    path.Clear();
    ASSERT_TRUE(Finder().bFindPath(&path, ptAt(50, 50), ptAt(52, 52), nullptr, F::kPathNoDiagonal, 0, -1));
    EXPECT_EQ(path.nodes.nGetCount(), 5);
    CBattleFieldWorld::Draw(49, 49, 49, 49, 26);  // a block behind the start, diagonally
    path.Clear();
    Rebuild();
    ASSERT_TRUE(Finder().bFindPath(&path, ptAt(50, 50), ptAt(52, 52), nullptr, kNoFlags, 0, -1));
    EXPECT_EQ(path.nodes.nGetCount(), 4);
    EXPECT_TRUE(firstStepIsStraight(path));
    CBattleFieldWorld::Draw(49, 49, 49, 49, 4);
    CBattleFieldWorld::Draw(50, 50, 50, 50, 16);  // the start on slow ground
    path.Clear();
    Rebuild();
    ASSERT_TRUE(Finder().bFindPath(&path, ptAt(50, 50), ptAt(52, 52), nullptr, kNoFlags, 0, -1));
    EXPECT_TRUE(firstStepIsStraight(path));
}

// Start and goal in one square: A* succeeds without touching the path, the straight search fails. A
// goal inside a block is moved to the first enterable square on the line back to the start. A goal
// that cannot be entered, or a start off the grid, fails; without keep-on-failure the path is emptied.
TEST_F(PathSearchTest, TheGoalUsedAndTheSearchesThatFailAtOnce)
{
    SBtlPath path;
    path.nodes.AddAtTail(&Node(1, 1), CNPOINT());
    EXPECT_TRUE(Finder().bFindPath(&path, ptAt(40, 40), ptAt(40, 40) + CNPOINT(9000, 9000), nullptr, kNoFlags, 0, -1));
    EXPECT_EQ(path.nodes.nGetCount(), 1);
    CNPOINT goal = ptAt(40, 40);
    EXPECT_FALSE(Finder().bFindPathStraight(&path, ptAt(40, 40), &goal, nullptr, kNoFlags, 1));
    EXPECT_EQ(path.nodes.nGetCount(), 1) << "kept";

    CBattleFieldWorld::Draw(60, 40, 65, 45, 26);
    path.Clear();
    Rebuild();
    ASSERT_TRUE(Finder().bFindPath(&path, ptAt(40, 42), ptAt(63, 42), nullptr, kNoFlags, 0, -1));
    const SBtlPathListElem* last = path.nodes.psGetTail();
    EXPECT_EQ(CNPOINT(last->psNode->nX, last->psNode->nY), CNPOINT(59, 42));
    EXPECT_EQ(path.ptTarget, CBtlPathFinder::ptNodeCorner(Node(59, 42)));
    EXPECT_EQ(path.wayPoints.psGetFirst()->ptPos, ptAt(63, 42)) << "the goal asked for";
    EXPECT_EQ(path.wayPoints.psGetFirst()->ptPoint, path.ptTarget);
    EXPECT_EQ(path.apsLegEnd[0], last);
    EXPECT_EQ(path.aptLegGoal[0], ptAt(63, 42));
    EXPECT_EQ(path.psCurrent, path.nodes.psGetFirst());

    // A goal refused only for its cost (slow ground under 0x1 and 0x10) is not moved: refused.
    CBattleFieldWorld::Draw(20, 10, 24, 14, 16);
    path.Clear();
    Rebuild();
    path.nodes.AddAtTail(&Node(1, 1), CNPOINT());
    const uint32_t refuseSlow = F::kPathSlowMiddle | F::kPathMiddleRefused;
    EXPECT_FALSE(Finder().bFindPath(&path, ptAt(10, 12), ptAt(22, 12), nullptr, refuseSlow, 1, -1));
    EXPECT_EQ(path.nodes.nGetCount(), 1) << "kept";
    EXPECT_FALSE(Finder().bFindPath(&path, ptAt(10, 12), ptAt(22, 12), nullptr, refuseSlow, 0, -1));
    EXPECT_TRUE(path.nodes.isEmpty()) << "emptied";
    // A start beyond the grid's squares.
    EXPECT_FALSE(Finder().bFindPath(&path, CNPOINT(10, 10), ptAt(5, 5), nullptr, kNoFlags, 0, -1));
}

// A walled-in goal: the open list runs empty and the path keeps what it held.
TEST_F(PathSearchTest, AnEmptyOpenListFailsWithoutTouchingThePath)
{
    CBattleFieldWorld::Draw(30, 30, 34, 34, 26);
    CBattleFieldWorld::Draw(31, 31, 33, 33, 4);
    Rebuild();
    SBtlPath path;
    path.nodes.AddAtTail(&Node(1, 1), CNPOINT());
    EXPECT_FALSE(Finder().bFindPath(&path, ptAt(10, 10), ptAt(32, 32), nullptr, kNoFlags, 0, -1));
    EXPECT_EQ(path.nodes.nGetCount(), 1);
}

// A found path is logged in the row and in the unit's own log; the same start and goal take it again
// without a search; the 33rd logged path of a row replaces the first.
TEST_F(PathSearchTest, LoggedPathsAreTakenAgainAndTheLogWrapsAfter32)
{
    CUnitFormation& unit = m_World.Unit(4);
    SBtlPath first;
    ASSERT_TRUE(Finder().bFindPath(&first, ptAt(10, 10), ptAt(20, 14), &unit, kNoFlags, 1, 0));
    EXPECT_EQ(Finder().rGetPathLog().psGetEntry(0, 0), &first);
    EXPECT_EQ(unit.rGetPathLog().psGetEntry(0, 0), &first);
    EXPECT_EQ(Finder().rGetPathLog().psGetEntry(1, 0), nullptr);

    // The same nodes again: copied from the log (a search would have made the first leg end the last
    // node).
    SBtlPath again;
    again.aptLegGoal[3] = CNPOINT(7, 7);
    ASSERT_TRUE(Finder().bFindPath(&again, ptAt(10, 10) + CNPOINT(100, 100), ptAt(20, 14), nullptr, kNoFlags, 1, 0));
    EXPECT_EQ(Nodes(again.nodes), Nodes(first.nodes));
    EXPECT_EQ(again.wayPoints.nGetCount(), 1);
    EXPECT_EQ(again.wayPoints.psGetFirst()->ptPos, CNPOINT(-1, -1)) << "way-point positions are not copied";
    EXPECT_EQ(again.psCurrent, again.nodes.psGetFirst());
    EXPECT_EQ(again.apsLegEnd[0], again.nodes.psGetFirst());
    EXPECT_EQ(again.aptLegGoal[0], first.aptLegGoal[0]);
    EXPECT_EQ(again.aptLegGoal[3], first.aptLegGoal[3]) << "all 21 leg goals are copied";
    EXPECT_EQ(again.ptTarget, CBtlPathFinder::ptNodeCentre(Node(20, 14)));

    // The unit's own log answers when the path finder's does not hold the path.
    std::vector<SBtlPath> others(32);
    for (SBtlPath& other : others) {
        Finder().AddPathLog(0, &other);
    }
    EXPECT_EQ(Finder().rGetPathLog().psGetEntry(0, 0), &others[31]) << "the 33rd replaced the first";
    EXPECT_EQ(Finder().rGetPathLog().psGetEntry(0, 1), &others[0]);
    SBtlPath fromUnit;
    ASSERT_TRUE(Finder().bFindPath(&fromUnit, ptAt(10, 10), ptAt(20, 14), &unit, kNoFlags, 1, 0));
    EXPECT_EQ(Nodes(fromUnit.nodes), Nodes(first.nodes));
    EXPECT_FALSE(Finder().bFindSamePath(0, &fromUnit, &Node(10, 10), &Node(20, 14)));
}

// A path that is itself in the log, asked again for the same start and goal, takes its own nodes once
// more (before, a list copied onto its own end ran on without end).
TEST_F(PathSearchTest, APathAskedAgainIntoItselfCopiesItsNodesOnce)
{
    SBtlPath path;
    ASSERT_TRUE(Finder().bFindPath(&path, ptAt(10, 10), ptAt(14, 10), nullptr, kNoFlags, 1, 0));
    ASSERT_EQ(path.nodes.nGetCount(), 5);
    ASSERT_TRUE(Finder().bFindPath(&path, ptAt(10, 10), ptAt(14, 10), nullptr, kNoFlags, 1, 0));
    EXPECT_EQ(path.nodes.nGetCount(), 10);
    EXPECT_EQ(path.wayPoints.nGetCount(), 2);
    EXPECT_EQ(path.apsLegEnd[1], nullptr) << "copied from the log, not searched again";
    EXPECT_EQ(Finder().rGetPool().uiGetUsedNum(), 12u);
}

// Legs past the 21 a path records are walked without a record (before, their ends and goals were
// written past the arrays, over the first leg's goal).
TEST_F(PathSearchTest, LegsPastTheRecordedOnesAreWalkedWithoutARecord)
{
    CBtlPathList wayPoints;
    for (int32_t k = 0; k < 24; ++k) {
        wayPoints.AddAtTail(ptAt(10 + k, 10 + k % 2), CNPOINT());
    }
    SBtlPath path;
    ASSERT_TRUE(Finder().bMakePath(&path, ptAt(5, 10), ptAt(40, 10), nullptr, kNoFlags, &wayPoints));
    EXPECT_EQ(path.wayPoints.nGetCount(), 25);
    EXPECT_EQ(path.aptLegGoal[0], ptAt(10, 10));
    EXPECT_EQ(path.aptLegGoal[20], ptAt(30, 10));
    EXPECT_EQ(path.apsLegEnd[20]->psNode, &Node(30, 10));
    EXPECT_EQ(path.psCurrent, path.nodes.psGetFirst());
}

// Straight paths: every node of the line; with 0x400 on past the goal by the formation depth (when the
// line there is clear); a blocked line ends in A* round the block.
TEST_F(PathSearchTest, StraightPathsWalkTheLineAndGoRoundABlock)
{
    SBtlPath path;
    CNPOINT goal = ptAt(16, 13);
    ASSERT_TRUE(Finder().bFindPathStraight(&path, ptAt(10, 10), &goal, nullptr, kNoFlags, 0));
    EXPECT_EQ(Nodes(path.nodes),
              (std::vector<CNPOINT>{{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 12}, {15, 12}, {16, 13}}));
    EXPECT_EQ(goal, ptAt(16, 13));
    EXPECT_EQ(path.ptTarget, goal);
    EXPECT_EQ(path.wayPoints.psGetFirst()->ptPoint, goal);

    CUnitFormation& unit = m_World.Unit(1);
    unit.SetFormationDepth(7);  // counted as 4: 40,960 millimetres on
    path.Clear();
    goal = ptAt(16, 10);
    ASSERT_TRUE(Finder().bFindPathStraight(&path, ptAt(10, 10), &goal, &unit, F::kPathPastGoal, 0));
    EXPECT_EQ(goal, ptAt(16, 10) + CNPOINT(40960, 0));
    CBattleFieldWorld::Draw(17, 10, 17, 10, 26);  // the ground past the goal blocked
    path.Clear();
    Rebuild();
    goal = ptAt(16, 10);
    ASSERT_TRUE(Finder().bFindPathStraight(&path, ptAt(10, 10), &goal, &unit, F::kPathPastGoal, 0));
    EXPECT_EQ(goal, ptAt(16, 10));

    CBattleFieldWorld::Draw(13, 8, 13, 12, 26);  // a wall across the line
    path.Clear();
    Rebuild();
    goal = ptAt(16, 10);
    ASSERT_TRUE(Finder().bFindPathStraight(&path, ptAt(10, 10), &goal, nullptr, kNoFlags, 0));
    const std::vector<CNPOINT> nodes = Nodes(path.nodes);
    ASSERT_GE(nodes.size(), 3u);
    EXPECT_EQ(nodes[0], CNPOINT(10, 10));
    EXPECT_EQ(nodes[1], CNPOINT(11, 10));
    EXPECT_EQ(nodes[2], CNPOINT(12, 10)) << "the walk up to the wall";
    EXPECT_EQ(nodes.back(), CNPOINT(16, 10));
    for (const CNPOINT& n : nodes) {
        EXPECT_FALSE(n.x == 13 && n.y >= 8 && n.y <= 12) << "round the wall, not through it";
    }
}

// A unit's path: each way-point's leg, then the goal; the leg ends and goals, the current element and
// the flags; a leg that fails fails the whole; a map war takes flag 0x10 away.
TEST_F(PathSearchTest, AUnitsPathRunsThroughItsWayPoints)
{
    CBtlPathList wayPoints;
    wayPoints.AddAtTail(ptAt(20, 10), CNPOINT());
    wayPoints.AddAtTail(ptAt(20, 20), CNPOINT());
    SBtlPath path;
    path.uiReserved = 9;
    ASSERT_TRUE(Finder().bMakePath(&path, ptAt(10, 10), ptAt(30, 20), nullptr, F::kPathSlowMiddle, &wayPoints));
    EXPECT_EQ(path.wayPoints.nGetCount(), 3);
    EXPECT_EQ(path.aptLegGoal[0], ptAt(20, 10));
    EXPECT_EQ(path.aptLegGoal[1], ptAt(20, 20));
    EXPECT_EQ(path.aptLegGoal[2], ptAt(30, 20));
    EXPECT_EQ(path.apsLegEnd[0]->psNode, &Node(20, 10));
    EXPECT_EQ(path.apsLegEnd[1]->psNode, &Node(20, 20));
    EXPECT_EQ(path.apsLegEnd[2], path.nodes.psGetTail());
    EXPECT_EQ(path.psCurrent, path.nodes.psGetFirst());
    EXPECT_EQ(path.uiPathFlags, F::kPathSlowMiddle);
    EXPECT_EQ(path.uiReserved, 0u);
    // Each leg starts where the one before ended: the way-points' nodes appear twice.
    EXPECT_EQ(path.nodes.nGetCount(), 11 + 11 + 11);

    // Straight legs, the last one on past its goal.
    path.Clear();
    ASSERT_TRUE(Finder().bMakePath(&path, ptAt(10, 10), ptAt(30, 20), &m_World.Unit(2), F::kPathStraight, &wayPoints));
    EXPECT_EQ(path.uiPathFlags, F::kPathStraight);

    // A way-point inside a walled-in box fails the whole.
    path.Clear();
    wayPoints.ClearAll();
    CBattleFieldWorld::Draw(40, 40, 44, 44, 26);
    CBattleFieldWorld::Draw(41, 41, 43, 43, 4);
    Rebuild();
    CBtlPathList boxed;
    boxed.AddAtTail(ptAt(42, 42), CNPOINT());
    EXPECT_FALSE(Finder().bMakePath(&path, ptAt(10, 10), ptAt(30, 20), nullptr, kNoFlags, &boxed));

    // Slow ground costs middle with 0x1, and 0x10 refuses it, but not in a map war.
    CBattleFieldWorld::Draw(0, 60, 127, 60, 16);
    path.Clear();
    boxed.ClearAll();
    Rebuild();
    const uint32_t refuseSlow = F::kPathSlowMiddle | F::kPathMiddleRefused;
    EXPECT_FALSE(Finder().bMakePath(&path, ptAt(50, 50), ptAt(50, 70), nullptr, refuseSlow, nullptr));
    m_World.Scene().SetMapWar(1);
    ASSERT_TRUE(Finder().bMakePath(&path, ptAt(50, 50), ptAt(50, 70), nullptr, refuseSlow, nullptr));
    EXPECT_EQ(path.uiPathFlags, F::kPathSlowMiddle);
    m_World.Scene().SetMapWar(0);
}

// With the element pool nearly exhausted a search that finds its way but cannot store it fails: with
// keep-on-failure the path is as it was, without it the path is emptied. (Before, the search stored
// the elements it could get and answered true with a shorter path.)
TEST_F(PathSearchTest, ASearchWhosePoolGivesOutFails)
{
    CBtlPathList filler;
    while (Finder().rGetPool().uiGetUsedNum() < CBtlPathListElemPool::kElemNum - 9) {
        filler.AddAtTail(&Node(5, 5), CNPOINT());
    }
    SBtlPath path;
    path.nodes.AddAtTail(&Node(1, 1), CNPOINT());
    for (int32_t keep : {1, 0}) {
        SCOPED_TRACE(keep);
        EXPECT_FALSE(Finder().bFindPath(&path, ptAt(10, 10), ptAt(40, 10), nullptr, kNoFlags, keep, -1));
        EXPECT_EQ(path.nodes.nGetCount(), keep);
        EXPECT_EQ(path.wayPoints.nGetCount(), 0);
    }
    path.nodes.AddAtTail(&Node(1, 1), CNPOINT());
    CNPOINT goal = ptAt(40, 10);
    EXPECT_FALSE(Finder().bFindPathStraight(&path, ptAt(10, 10), &goal, nullptr, kNoFlags, 1));
    EXPECT_EQ(path.nodes.nGetCount(), 1);
    EXPECT_FALSE(Finder().bMakePath(&path, ptAt(10, 10), ptAt(40, 10), nullptr, kNoFlags, nullptr));
    EXPECT_TRUE(path.nodes.isEmpty());
    EXPECT_EQ(Finder().rGetPool().uiGetUsedNum(), CBtlPathListElemPool::kElemNum - 9) << "nothing kept";
    // With room again the same search succeeds.
    filler.ClearAll();
    EXPECT_TRUE(Finder().bFindPath(&path, ptAt(10, 10), ptAt(40, 10), nullptr, kNoFlags, 0, -1));
    EXPECT_EQ(path.nodes.nGetCount(), 31);
}

// A found path is stored as a list of its nodes copied onto the path stores it: that takes twice its
// nodes' number of elements at its height, so a pool with one fewer free fails it; with that many it
// holds the same nodes, start first, and one way-point, and keeps only those.
TEST_F(PathSearchTest, AFoundPathNeedsTwiceItsNodesFree)
{
    SBtlPath roomy;
    ASSERT_TRUE(Finder().bFindPath(&roomy, ptAt(10, 10), ptAt(40, 10), nullptr, kNoFlags, 0, -1));
    const std::vector<CNPOINT> nodes = Nodes(roomy.nodes);
    ASSERT_EQ(nodes.size(), 31u);
    EXPECT_EQ(nodes.front(), CNPOINT(10, 10));
    EXPECT_EQ(nodes.back(), CNPOINT(40, 10));
    roomy.Clear();
    constexpr uint32_t kTwice = 2 * 31;
    SBtlPath path;
    path.nodes.AddAtTail(&Node(1, 1), CNPOINT());
    CBtlPathList filler;
    while (Finder().rGetPool().uiGetUsedNum() < CBtlPathListElemPool::kElemNum - (kTwice - 1)) {
        filler.AddAtTail(&Node(5, 5), CNPOINT());
    }
    EXPECT_FALSE(Finder().bFindPath(&path, ptAt(10, 10), ptAt(40, 10), nullptr, kNoFlags, 1, -1));
    EXPECT_EQ(path.nodes.nGetCount(), 1) << "kept as it was";
    EXPECT_EQ(Finder().rGetPool().uiGetUsedNum(), CBtlPathListElemPool::kElemNum - (kTwice - 1));
    ASSERT_TRUE(filler.Delete(&Node(5, 5)));
    ASSERT_TRUE(Finder().bFindPath(&path, ptAt(10, 10), ptAt(40, 10), nullptr, kNoFlags, 1, -1));
    std::vector<CNPOINT> expected{CNPOINT(1, 1)};
    expected.insert(expected.end(), nodes.begin(), nodes.end());
    EXPECT_EQ(Nodes(path.nodes), expected);
    EXPECT_EQ(path.nodes.psGetTail()->psNode, &Node(40, 10));
    EXPECT_EQ(path.wayPoints.nGetCount(), 1);
    EXPECT_EQ(Finder().rGetPool().uiGetUsedNum(), CBtlPathListElemPool::kElemNum - kTwice + 31 + 1);
}

// ---- the search against a plain implementation of its rules ----

// A* as the rules state it: an open chain with newly opened nodes in front, scanned for the least
// g + h (the first found wins a tie), nodes never revisited; the grid's own enterability, costs and
// estimate. The node coordinates from start to goal; empty when the chain runs empty.
std::vector<CNPOINT> ReferenceSearch(CBtlPathFinder& finder, const SBtlPathNode* start, const SBtlPathNode* goal,
                                     const CNPOINT& goalUsed, const CUnitFormation* unit, uint32_t flags)
{
    struct SRef {
        uint32_t g = 0;
        uint32_t h = 0;
        bool open = false;
        bool closed = false;
        const SBtlPathNode* parent = nullptr;
    };
    std::vector<SRef> ref(CBtlPathFinder::kNodeNum);
    const auto at = [](const SBtlPathNode* n) { return static_cast<size_t>(n->nX) * CBtlPathFinder::kNodeSide + n->nY; };
    constexpr CNPOINT kSteps[8] = {{0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}};
    std::vector<const SBtlPathNode*> chain{start};
    ref[at(start)].open = true;
    while (!chain.empty()) {
        size_t best = 0;
        for (size_t i = 1; i < chain.size(); ++i) {
            const SRef& a = ref[at(chain[i])];
            const SRef& b = ref[at(chain[best])];
            best = a.g + a.h < b.g + b.h ? i : best;
        }
        const SBtlPathNode* current = chain[best];
        chain.erase(chain.begin() + static_cast<std::ptrdiff_t>(best));
        ref[at(current)].open = false;
        if (current == goal) {
            std::vector<CNPOINT> out;
            for (const SBtlPathNode* n = goal; n != nullptr; n = ref[at(n)].parent) {
                out.insert(out.begin(), CNPOINT(n->nX, n->nY));
            }
            return out;
        }
        ref[at(current)].closed = true;
        const EGridLevel level = static_cast<EGridLevel>(current->uiStepLevel);
        bool straight = (flags & F::kPathNoDiagonal) != 0 || current->isFlag(N::kFlagSlow);
        for (const CNPOINT& s : kSteps) {
            const SBtlPathNode* n = finder.psGetNode(current->nX + s.x, current->nY + s.y);
            straight = straight || (n != nullptr && finder.bIsUnenterableWithFlag(n, unit, flags | F::kPathStepLevels, level));
        }
        for (int32_t k = 0; k < 8; k += straight ? 2 : 1) {
            const SBtlPathNode* n = finder.psGetNode(current->nX + kSteps[k].x, current->nY + kSteps[k].y);
            if (n == nullptr || finder.bIsUnenterableWithFlag(n, unit, flags | F::kPathStepLevels, level) ||
                (n->isFlag(N::kFlagTier1) && !current->isFlag(N::kFlagTier1Ring)) ||
                (n->isFlag(N::kFlagTier2) && !current->isFlag(N::kFlagTier1)) || ref[at(n)].open || ref[at(n)].closed) {
                continue;
            }
            SRef& r = ref[at(n)];
            r.g = ref[at(current)].g + finder.unGetNodeCost(current, n, unit, flags);
            r.h = CBtlPathFinder::unGetHeuristic(CBtlPathFinder::ptNodeCentre(*n), goalUsed);
            r.parent = current;
            r.open = true;
            chain.insert(chain.begin(), n);
        }
    }
    return {};
}

// Random boxes of 30 x 30 nodes with ground of every cost class, blocks, steps, tiers and gates; random
// starts, goals and flags: every path the search finds is the plain implementation's, node for node,
// and the search fails exactly when it does.
TEST_F(PathSearchTest, FoundPathsAreThoseOfThePlainRulesOnRandomGrids)
{
    constexpr uint8_t kKinds[] = {4, 4, 4, 4, 5, 10, 16, 14, 9, 26, 0, 20, 18, 28, 29, 30, 24, 11};
    constexpr uint32_t kFlagChoices[] = {0, F::kPathSlowMiddle, F::kPathNoDiagonal, F::kPathGates | F::kPathSlowMiddle,
                                         F::kPathNoTierPassage, F::kPathClosedGateHigh | F::kPathStepLevels};
    std::mt19937 random(96);
    int32_t compared = 0;
    int32_t found = 0;
    for (int32_t grid = 0; grid < 12; ++grid) {
        CBattleFieldWorld::DrawAll(26);
        std::uniform_int_distribution<size_t> kind(0, sizeof(kKinds) - 1);
        for (int32_t x = 40; x < 70; ++x) {
            for (int32_t y = 40; y < 70; ++y) {
                CBattleFieldWorld::Draw(x, y, x, y, kKinds[kind(random)]);
            }
        }
        m_World.PutGate(0, CNPOINT(50 + 64, 50 + 64), grid % 2 == 0 ? 0 : 100);
        Rebuild();
        std::uniform_int_distribution<int32_t> place(40, 69);
        for (int32_t search = 0; search < 6; ++search) {
            CUnitFormation* unit = search % 3 == 0 ? nullptr : &m_World.Unit(search % 2 == 0 ? 3 : 20);
            const uint32_t flags = kFlagChoices[static_cast<size_t>(search + grid) % std::size(kFlagChoices)];
            const int32_t sx = place(random);
            const int32_t sy = place(random);
            const int32_t gx = place(random);
            const int32_t gy = place(random);
            const CNPOINT start = ptAt(sx, sy);
            const CNPOINT goal = ptAt(gx, gy);
            SBtlPath path;
            const bool ok = Finder().bFindPath(&path, start, goal, unit, flags, 0, -1);
            const CNPOINT used = Finder().ptSearchEnterable(goal, start, unit, flags & ~F::kPathMiddleRefused);
            if (CBtlPathFinder::ptSquareOfMilliMeter(used) == CBtlPathFinder::ptSquareOfMilliMeter(start) ||
                Finder().bIsUnenterableWithFlag(Finder().psGetNodeOfMilliMeter(used), unit, flags & ~F::kPathStepLevels,
                                                static_cast<EGridLevel>(0))) {
                continue;
            }
            const std::vector<CNPOINT> expected = ReferenceSearch(Finder(), Finder().psGetNodeOfMilliMeter(start),
                                                                  Finder().psGetNodeOfMilliMeter(used), used, unit, flags);
            SCOPED_TRACE(testing::Message() << "grid " << grid << " search " << search);
            EXPECT_EQ(ok, !expected.empty());
            EXPECT_EQ(Nodes(path.nodes), expected);
            ++compared;
            found += ok ? 1 : 0;
        }
    }
    EXPECT_GE(compared, 40);
    EXPECT_GE(found, 20);
}

}  // namespace btl_path_search_test
