// The attacking strategies in one AI step on a constructed field: the breakthrough drives every unit
// along its one route as commands (a move each to its next route point and the grouping of all the
// route's units), a guard left out of the route, an intact gate on the route struck rather than walked
// to; the general retreat of an attacker outnumbered and outpowered.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/ai/algo_fixture.h"
#include "battle/ai/btl_algo_strategies.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_path_finder.h"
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

// The route step of an attacker whose next route point is the square of an enemy gate: an intact gate
// is struck (the attack order on the gate) instead of walked to; a broken one is walked through.
TEST_F(CAlgoOffenceTest, TheRouteStepStrikesAnIntactGateOnItsNextPoint)
{
    struct SCase {
        const char* pszName;
        int32_t nEndurance;
        bool bStrike;
    };
    const SCase cases[] = {{"an intact gate", 500, true}, {"a broken gate", 0, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        MakeRouteMap(9);
        CBtlAlgoOffenceBreakthrough algo;
        ASSERT_TRUE(algo.bCreate(0, &m_pWorld->Heap()));
        CBtlAlgoMapInfo* map = m_Manager.pcGetMapInfo();
        CUnitFormation& unit = Unit(0, 10, 36, 90);
        unit.rGetAlgo().psRoute = algo.psGetRoute();
        const CNPOINT next = map->ptGetAlgoRouteTargetMilliMeter(&unit);
        // The gate's square is the route point's.
        SBtlPathNode* node = g_pBtlPathFinder->psGetNodeOfMilliMeter(next);
        ASSERT_NE(node, nullptr);
        const SBtlPathNode saved = *node;
        node->uiFlags |= SBtlPathNode::kFlagGate;
        node->uiObject = 0;
        m_pWorld->PutGate(0, CNPOINT(next.x / 1024 / 50, next.y / 1024 / 50), c.nEndurance);
        m_Sent.clear();
        algo.ManagedUpdate(BTL_SIDE_ATTACK);
        ASSERT_EQ(map->ptGetAlgoRouteTargetMilliMeter(&unit), next);
        const SSent strike{BTL_COMMAND_ATTACK_NPC, {0x1, CBtlCommand::kTargetDoor, 0}, 0, 1};
        const SSent walk{BTL_COMMAND_MOVE_NPC, {0x1, next.x, next.y}, 0, 1};
        ASSERT_FALSE(m_Sent.empty());
        EXPECT_EQ(m_Sent.front(), c.bStrike ? strike : walk);
        for (size_t k = 1; k < m_Sent.size(); ++k) {
            EXPECT_NE(m_Sent[k].nType, c.bStrike ? BTL_COMMAND_MOVE_NPC : BTL_COMMAND_ATTACK_NPC) << k;
        }
        *node = saved;
        algo.Destroy();
        Units().DestroyFormation(&unit);
        m_Manager.Destroy();
    }
}

// An attacker outnumbered more than twice over in troops and in power: before tick 1,000 it only lets
// its units fall back; from tick 1,000 it orders the general retreat (its first army's index) once its
// troops are below a fifth of its start, at most 30,000; not outnumbered, its units never fall back;
// in a tutorial it neither falls back nor retreats.
TEST_F(CAlgoOffenceTest, AnOutnumberedAttackerFallsBackThenRetreatsBelowAFifthOfItsStart)
{
    struct SCase {
        const char* pszName;
        int32_t nTick;
        int32_t nTroops;  // the attacker's total
        int32_t nStart;
        int32_t nOther;   // the defender's total
        bool bNoFallback;
        bool bRetreat;
        bool bTutorial = false;
    };
    const SCase cases[] = {
        {"before tick 1,000", 999, 5'000, 100'000, 50'000, false, false},
        {"from tick 1,000, below a fifth", 1'000, 5'000, 100'000, 50'000, true, true},
        {"from tick 1,000, above a fifth", 1'000, 5'000, 20'000, 50'000, true, false},
        {"before tick 1,000 at the same odds", 999, 35'000, 200'000, 100'000, false, false},
        {"from tick 1,000, below a fifth but above 30,000", 1'000, 35'000, 200'000, 100'000, true, false},
        {"not outnumbered", 1'000, 30'000, 100'000, 50'000, true, false},
        {"in a tutorial (from the command screen, entry argument 0)", 1'000, 5'000, 100'000, 50'000, true, false, true},
    };
    // The defender's one unit, of its 50,000 troops.
    CUnitFormation& defender = Unit(16, 60, 10);
    defender.SetHeiryoku(50'000);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        ASSERT_TRUE(m_Manager.bCreate(0, &m_pWorld->Heap()));
        CBtlAlgoOffenceAllRound algo;
        ASSERT_TRUE(algo.bCreate(0, &m_pWorld->Heap()));
        algo.SetNoFallback(true);
        Scene().SetTick(c.nTick);
        Scene().SetSideTotalsForTest(0, c.nTroops, c.nStart);
        Scene().SetSideTotalsForTest(1, c.nOther, c.nOther);
        Scene().SetTutorial(c.bTutorial ? 1 : 0, 0, 0);
        m_Sent.clear();
        algo.ExecAllRetreat(BTL_SIDE_ATTACK);
        EXPECT_EQ(algo.isNoFallback(), c.bNoFallback);
        const std::vector<SSent> retreat = {{BTL_COMMAND_ALL_UNIT_RETREAT, {0, 0, 0}, 0, 1}};
        EXPECT_EQ(m_Sent, c.bRetreat ? retreat : std::vector<SSent>{});
        algo.Destroy();
        m_Manager.Destroy();
    }
    Scene().SetSideTotalsForTest(0, 0, 0);
    Scene().SetSideTotalsForTest(1, 0, 0);
    Scene().SetTick(0);
    Scene().SetTutorial(0, 0, 0);
}

}  // namespace
}  // namespace algo_test
