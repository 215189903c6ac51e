// The attacking strategies in one AI step on a constructed field: the breakthrough drives every unit
// along its one route as commands (a move each to its next route point and the grouping of all the
// route's units), a guard left out of the route.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/ai/algo_fixture.h"
#include "battle/ai/btl_algo_strategies.h"
#include "battle/scene/btl_command.h"

namespace algo_test {
namespace {

using Algo = CUnitFormation::SAlgoBlock;

class CAlgoOffenceTest : public CAlgoTest {
protected:
    // The manager over an analysis of stage 14 with two points on side 1's route 0 (side 0 walks it
    // backwards), side 0 playing strategy index.
    void MakeRouteMap(uint32_t index)
    {
        ASSERT_TRUE(m_Manager.bCreate(0, &m_pWorld->Heap()));
        CBtlAlgoMapInfo* map = m_Manager.pcGetMapInfo();
        map->Destroy();
        SAlgoPoint points[CBtlAlgoMapInfo::kPointNum];
        for (int32_t n = 0; n < 2; ++n) {
            points[n].nX = 90 + 20 * n;
            points[n].nY = 100;
            points[n].abyWeight[0] = 1;
            points[n].abyRoute[0] = static_cast<uint8_t>(n + 1);
        }
        ASSERT_TRUE(map->bCreateFromPoints(14, &m_pWorld->Heap(), 0, points));
        ASSERT_EQ(map->nGetRouteNum(), 1);
        m_Manager.SetAlgoIndex(0, index);
    }
};

TEST_F(CAlgoOffenceTest, TheBreakthroughSendsEveryUnitAlongItsRouteAsOneGroup)
{
    MakeRouteMap(9);
    CBtlAlgoOffenceBreakthrough algo;
    ASSERT_TRUE(algo.bCreate(0, &m_pWorld->Heap()));
    CBtlAlgoMapInfo* map = m_Manager.pcGetMapInfo();
    ASSERT_EQ(algo.psGetRoute(), map->psGetRoute(0, 0));
    CUnitFormation& first = Unit(0, 10, 36, 90);
    CUnitFormation& second = Unit(1, 12, 40, 80);
    m_Sent.clear();
    algo.ManagedUpdate(BTL_SIDE_ATTACK);
    ASSERT_EQ(first.rGetAlgo().psRoute, algo.psGetRoute());
    ASSERT_EQ(second.rGetAlgo().psRoute, algo.psGetRoute());
    const CNPOINT a = map->ptGetAlgoRouteTargetMilliMeter(&first);
    const CNPOINT b = map->ptGetAlgoRouteTargetMilliMeter(&second);
    // Highest leadership first: each unit its own move, then the route's group.
    const std::vector<SSent> expected = {
        {BTL_COMMAND_MOVE_NPC, {0x1, a.x, a.y}, 0, 1},
        {BTL_COMMAND_GROUPING, {0, 0x3, 0}, 0, 0},
        {BTL_COMMAND_MOVE_NPC, {0x2, b.x, b.y}, 0, 1},
        {BTL_COMMAND_GROUPING, {1, 0x3, 0}, 0, 0},
    };
    EXPECT_EQ(m_Sent, expected);
    // A unit on guard duty follows no route.
    algo.ExecUnitPriority(BTL_SIDE_ATTACK, 0);
    second.rGetAlgo().dwFlags |= Algo::kGuard;
    algo.UpdateEach(BTL_SIDE_ATTACK);
    EXPECT_EQ(first.rGetAlgo().psRoute, algo.psGetRoute());
    EXPECT_EQ(second.rGetAlgo().psRoute, nullptr);
    algo.Destroy();
}

}  // namespace
}  // namespace algo_test
