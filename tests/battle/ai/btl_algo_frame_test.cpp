// The battle AI's manager, strategy frame and command output: the AI step's gate, the per-battle
// takes, the active units, the cancel timers, grouping and the commands one step sends.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/ai/algo_fixture.h"
#include "battle/ai/least_rule_strategy.h"
#include "battle/field/btl_base_obj.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/scene/btl_command.h"
#include "support/refusing_heap.h"

namespace algo_test {
namespace {

using Algo = CUnitFormation::SAlgoBlock;

// ---- the manager ----

TEST_F(CAlgoTest, AiStepsRunOnEveryTenthTickAndOnlyTheControlledSideOnlineAgainstAPlayer)
{
    ASSERT_TRUE(m_Manager.bCreate(0, &m_pWorld->Heap()));
    std::vector<int32_t> steps;
    // The observer packs a step into one number, tick x 10 + side: tick 10 on side 1 is recorded
    // as 101. One comparison of the list thus checks the tick, the sides and their order.
    m_Manager.SetStepObserver([](void* c, int32_t tick, int32_t side) { static_cast<std::vector<int32_t>*>(c)->push_back(tick * 10 + side); },
                              &steps);
    struct SCase {
        int32_t nTick;
        int32_t nOnline;
        uint8_t byMask;
        std::vector<int32_t> expected;
    };
    // Tick 0 gives no step although it is a multiple of ten, and tick 5 gives none either. Online,
    // a single side steps, the one whose bit stands in the first mask: mask 0x2 at tick 20 gives
    // 20 x 10 + 1 = 201, mask 0x1 gives 200.
    const SCase cases[] = {
        {0, 0, 0, {}},           {5, 0, 0, {}},       {10, 0, 0, {100, 101}}, {400, 0, 0, {4000, 4001}},
        {450, 0, 0, {4500, 4501}}, {500, 0, 0, {5000, 5001}}, {20, 1, 0x2, {201}}, {20, 1, 0x1, {200}},
    };
    for (const SCase& c : cases) {
        steps.clear();
        Scene().SetTick(c.nTick);
        Scene().SetOnlineType(c.nOnline);
        Scene().SetSideMasks(c.byMask, 0x3);
        m_Manager.ManagedUpdate();
        EXPECT_EQ(steps, c.expected) << "tick " << c.nTick << " online " << c.nOnline;
    }
    // Offline, tick 10 made both sides step in the table above, so an empty list here can only
    // come from the disabled manager.
    Scene().SetOnlineType(0);
    m_Manager.SetEnabled(false);
    steps.clear();
    Scene().SetTick(10);
    m_Manager.ManagedUpdate();
    EXPECT_TRUE(steps.empty());
}

TEST_F(CAlgoTest, CreationCapsTheReserveAndGivesLevelTwoWithoutAPlayer)
{
    // One reserve lies above the cap and one below it: 5,000 comes back as 2,000, while 1,500 is
    // kept as it is.
    Scene().SetYobihei(5'000, 0);
    Scene().SetYobihei(1'500, 1);
    ASSERT_TRUE(m_Manager.bCreate(0, &m_pWorld->Heap()));
    EXPECT_EQ(m_Manager.nGetReserveAtCreate(0), 2'000);
    EXPECT_EQ(m_Manager.nGetReserveAtCreate(1), 1'500);
    EXPECT_EQ(m_Manager.nGetGameLevel(0), 2);
    EXPECT_EQ(m_Manager.nGetGameLevel(1), 2);
    // The two parameters get different values so that the answer 7 shows which of them is read at
    // level 2.
    SetParam(237, 7);
    SetParam(238, 8);
    EXPECT_EQ(m_Manager.nGetGameLevelParam(1), 7);
    for (uint32_t n = 0; n < CBtlAlgoManager::kAlgoNum; ++n) {
        EXPECT_NE(m_Manager.pcGetAlgo(n), nullptr) << n;
    }
    // A null heap is refused, but the refusal does not undo the creation that succeeded before it.
    EXPECT_FALSE(m_Manager.bCreate(0, nullptr));
    EXPECT_TRUE(m_Manager.isCreated());
}

TEST_F(CAlgoTest, AFailedTakeFailsTheCreationAndGivesBackWhatWasTaken)
{
    const uint32_t before = m_pWorld->Heap().GetUsedSize();
    uint32_t takes = 0;
    {
        // This first pass refuses nothing and only counts the takes of a whole creation. The
        // manager is destroyed inside the block because its memory was taken through this local
        // heap, which ends with the block.
        CRefusingHeap counting(m_pWorld->Heap());
        ASSERT_TRUE(m_Manager.bCreate(0, &counting));
        takes = counting.uiGetAsked();
        m_Manager.Destroy();
    }
    EXPECT_EQ(m_pWorld->Heap().GetUsedSize(), before);
    // Guards the loop below: with a count of zero it would check nothing and still pass.
    ASSERT_GT(takes, 15u);
    // Takes are counted from 1, and each pass refuses a different one, so the creation is broken
    // off at every stage in turn. After each failure the used size must be back at its starting
    // value and the global node pool pointer null, or the next pass would start from leftovers.
    for (uint32_t n = 1; n <= takes; ++n) {
        CRefusingHeap heap(m_pWorld->Heap());
        heap.m_uiRefuseAt = n;
        EXPECT_FALSE(m_Manager.bCreate(0, &heap)) << "take " << n;
        EXPECT_FALSE(m_Manager.isCreated());
        EXPECT_EQ(m_pWorld->Heap().GetUsedSize(), before) << "take " << n;
        EXPECT_EQ(g_pBtlSymbolNodePool, nullptr);
    }
    // The last creation failed, so there is no created manager for a battle to start on.
    EXPECT_FALSE(m_Manager.bStartBattle(0, nullptr));
}

TEST_F(CAlgoTest, ABattleEventSetsAStrategyBelowThirteenOnly)
{
    ASSERT_TRUE(m_Manager.bCreate(0, &m_pWorld->Heap()));
    // 12 and 13 stand on either side of the limit: the first is taken, the second refused.
    EXPECT_TRUE(m_Manager.bSetAlgoByEvent(0, 12));
    EXPECT_FALSE(m_Manager.bSetAlgoByEvent(1, 13));
    EXPECT_EQ(m_Manager.uiGetAlgoIndex(0), 12u);
    // Side 0 is forced from the event's 12 to 10. Side 1 is given kAlgoNum, one past the last
    // index at which the manager holds a strategy.
    m_Manager.SetForcedAlgo(10, CBtlAlgoManager::kAlgoNum);
    m_Manager.ApplyForcedAlgo();
    EXPECT_EQ(m_Manager.uiGetAlgoIndex(0), 10u);
}

// ---- the active units ----

TEST_F(CAlgoTest, TheActiveListFollowsDelegationAndOrdersByLeadershipStably)
{
    MakeFrame();
    // Slot: leadership, player's unit, player's order in progress, routed.
    struct SUnitCase {
        int32_t nSlot;
        int32_t nLeadership;
        uint32_t dwDisp;
        uint32_t dwState;
    };
    // Slots 1 and 2 tie at leadership 70 to show the order of equal units, and differ only in the
    // order in progress. Slot 3 is routed and appears in none of the expected lists.
    const SUnitCase units[] = {
        {0, 40, 0, 0},
        {1, 70, CUnitFormation::kDispPlayers, 0},
        {2, 70, CUnitFormation::kDispPlayers | CUnitFormation::kDispNewOrder, 0},
        {3, 40, 0, CUnitFormation::kUnitRouted},
        {4, 90, 0, 0},
    };
    for (const SUnitCase& u : units) {
        CUnitFormation& unit = Unit(u.nSlot, 10 + u.nSlot, 10, u.nLeadership);
        unit.SetDispFlags(u.dwDisp);
        unit.SetState(unit.dwGetState() | u.dwState);
    }
    struct SCase {
        int32_t nDelegation;
        int32_t nKind;
        std::vector<int32_t> expected;
    };
    const SCase cases[] = {
        {0, 0, {4, 1, 0}},     // the player's order in progress is left alone
        {1, 0, {4, 0}},        // manual: no player's unit
        {0, 1, {4, 1, 2, 0}},  // the tactic pass ignores the player's orders; equal ones keep the list's order
        {1, 1, {4, 0}},
    };
    for (const SCase& c : cases) {
        // The setting is stored per kind of pass, so it is written for the same kind that
        // ExecUnitPriority is then asked to run.
        Scene().SetIninFlag(0, c.nKind, c.nDelegation);
        m_Frame.ExecUnitPriority(BTL_SIDE_ATTACK, c.nKind);
        std::vector<int32_t> listed;
        for (SFocusableObjNode* n = m_Frame.pcGetActiveList()->psGetNodeAt(0); n != nullptr; n = n->pNext) {
            listed.push_back(static_cast<CUnitFormation*>(n->pObj)->nGetUnitID());
        }
        EXPECT_EQ(listed, c.expected) << "delegation " << c.nDelegation << " kind " << c.nKind;
    }
}

TEST_F(CAlgoTest, CancelTimersDropPerStepLapseWhenIdleAndKeepTheUnitFromNewCommands)
{
    MakeFrame();
    CUnitFormation& moving = Unit(0, 10, 10);
    CUnitFormation& idle = Unit(1, 20, 10);
    moving.SetState(moving.dwGetState() | CUnitFormation::kUnitMoving);
    // Both timers start at 2,500 so that only the movement differs. One step takes 1,000 from the
    // moving unit's, leaving 1,500, while the idle unit's drops straight to 0 and loses its
    // running flag.
    moving.rGetAlgo().nCancelTimer = 2'500;
    idle.rGetAlgo().nCancelTimer = 2'500;
    idle.rGetAlgo().dwFlags = Algo::kTimerRunning;
    m_Frame.UpdateCancelTimer(BTL_SIDE_ATTACK);
    EXPECT_EQ(moving.rGetAlgo().nCancelTimer, 1'500);
    EXPECT_EQ(idle.rGetAlgo().nCancelTimer, 0);
    EXPECT_EQ(idle.rGetAlgo().dwFlags & Algo::kTimerRunning, 0u);
    Scene().SetIninFlag(0, 0, 1);
    m_Frame.ExecUnitPriority(BTL_SIDE_ATTACK, 0);
    EXPECT_NE(moving.rGetAlgo().dwFlags & Algo::kTimerRunning, 0u);
    EXPECT_EQ(moving.rGetAlgo().uiPointIndex, Algo::kNoPoint);
    CBtlObjPoint goal;
    goal.SetMilliMeterPos(ptNode(30, 30));
    // Both units get the same goal, so the single command with mask 0x2 (slot 1) shows that the
    // moving unit was held back by its timer and not for want of a destination.
    moving.rGetAlgo().pDestination = &goal;
    idle.rGetAlgo().pDestination = &goal;
    m_Frame.EnqueueCommands(BTL_SIDE_ATTACK);
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent[0], (SSent{BTL_COMMAND_MOVE_NPC, {0x2, ptNode(30, 30).x, ptNode(30, 30).y}, 0, 1}));
}

TEST_F(CAlgoTest, GroupingSharesTargetsOutOfContactAndClosesOverTheGroups)
{
    MakeFrame();
    CUnitFormation& a = Unit(0, 10, 10, 90);
    CUnitFormation& b = Unit(1, 60, 60, 80);
    CUnitFormation& c = Unit(2, 100, 100, 70);
    CUnitFormation& d = Unit(3, 110, 110, 60);
    m_Frame.ExecUnitPriority(BTL_SIDE_ATTACK, 0);
    CBtlObjPoint t1;
    CBtlObjPoint t2;
    a.rGetAlgo().pTarget = &t1;
    b.rGetAlgo().pTarget = &t1;
    c.rGetAlgo().pTarget = &t2;
    d.rGetAlgo().pTarget = &t2;
    d.SetState(d.dwGetState() | CUnitFormation::kUnitReawake);
    // Without a path finder no two goals are near: only the shared targets group.
    CBtlPathFinder* finder = g_pBtlPathFinder;
    // The finder is a global, so it is put back straight after the call; the second grouping below
    // relies on it for its path distances.
    g_pBtlPathFinder = nullptr;
    m_Frame.UpdateGrouping();
    g_pBtlPathFinder = finder;
    // Bit n of the mask stands for slot n: slots 0 and 1 give 0x1 + 0x2 = 0x3, slots 2 and 3 give
    // 0x4 + 0x8 = 0xC.
    EXPECT_EQ(a.rGetAlgo().dwGroupMask, 0x3u);
    EXPECT_EQ(b.rGetAlgo().dwGroupMask, 0x3u);
    EXPECT_EQ(c.rGetAlgo().dwGroupMask, 0xCu);  // d waits to re-awake but joins c's group
    EXPECT_EQ(d.rGetAlgo().dwGroupMask, 0x8u);  // and collects no partner itself
    // On open ground every goal lies at path distance 0: one group, closed over all.
    d.SetState(d.dwGetState() & ~CUnitFormation::kUnitReawake);
    // Without its target c no longer shares one with d, so a shared target cannot be what brings c
    // into the common group 0xF.
    c.rGetAlgo().pTarget = nullptr;
    m_Frame.UpdateGrouping();
    for (const CUnitFormation* u : {&a, &b, &c, &d}) {
        EXPECT_EQ(u->rGetAlgo().dwGroupMask, 0xFu) << u->nGetUnitID();
    }
}

// ---- the command output ----

TEST_F(CAlgoTest, DestinationsShareOneCommandUnlessAUnitIsOrderedAlone)
{
    MakeFrame();
    CUnitFormation& alone = Unit(0, 10, 10, 90);
    Unit(1, 11, 10, 80);
    Unit(2, 12, 10, 70);
    m_Frame.ExecUnitPriority(BTL_SIDE_ATTACK, 0);
    CBtlObjPoint goal;
    goal.SetMilliMeterPos(ptNode(40, 40));
    for (int32_t slot = 0; slot < 3; ++slot) {
        Units().pcGetUnit(slot)->rGetAlgo().pDestination = &goal;
    }
    // All three units have the same destination, yet the flag takes slot 0 out of the shared
    // command: it is sent as 0x1, and slots 1 and 2 follow together as 0x2 + 0x4 = 0x6.
    alone.rGetAlgo().dwFlags |= Algo::kAlone;
    m_Frame.EnqueueCommands(BTL_SIDE_ATTACK);
    const CNPOINT p = ptNode(40, 40);
    const std::vector<SSent> expected = {
        {BTL_COMMAND_MOVE_NPC, {0x1, p.x, p.y}, 0, 1},
        {BTL_COMMAND_MOVE_NPC, {0x6, p.x, p.y}, 0, 1},
    };
    EXPECT_EQ(m_Sent, expected);
}

// In a campaign battle a unit a battle event sends to wait at a point goes there instead of to its
// target, with the units whose own goal is that point; outside a campaign battle the wait is not read.
TEST_F(CAlgoTest, ACampaignUnitSentToWaitGoesToItsPointInsteadOfItsTarget)
{
    MakeFrame();
    CUnitFormation& waiting = Unit(0, 10, 10, 90);
    CUnitFormation& follower = Unit(1, 11, 10, 80);
    CUnitFormation& enemy = Unit(16, 14, 10);
    m_Frame.ExecUnitPriority(BTL_SIDE_ATTACK, 0);
    CBtlObjPoint point;
    point.SetMilliMeterPos(ptNode(40, 40));
    const CNPOINT p = ptNode(40, 40);
    struct SCase {
        int32_t nCampaign;
        std::vector<SSent> expected;
    };
    // In the campaign case both units share one move, 0x1 + 0x2 = 0x3. In the other, slot 0
    // attacks unit 16 and the follower, which has no target, gets no command.
    const SCase cases[] = {
        {1, {{BTL_COMMAND_MOVE_NPC, {0x3, p.x, p.y}, 0, 1}}},
        {0, {{BTL_COMMAND_ATTACK_NPC, {0x1, 16, 0}, 0, 1}}},
    };
    for (const SCase& c : cases) {
        m_Sent.clear();
        Scene().SetCampaign(c.nCampaign);
        // Targets and waits are set again in every pass, so the second case does not depend on
        // what the first left in the units.
        waiting.rGetAlgo().pTarget = &enemy;
        waiting.SetWait(&point, 1);
        follower.rGetAlgo().pTarget = nullptr;
        follower.SetWait(&point, 0);
        m_Frame.EnqueueCommands(BTL_SIDE_ATTACK);
        EXPECT_EQ(m_Sent, c.expected) << "campaign " << c.nCampaign;
    }
    Scene().SetCampaign(0);
    // The point is a local of this test, so the units are given a null one before it goes out of
    // scope.
    waiting.SetWait(nullptr, 0);
    follower.SetWait(nullptr, 0);
}

TEST_F(CAlgoTest, TargetsBecomeAttacksOrMovesByKind)
{
    MakeFrame();
    Unit(0, 10, 10);
    CUnitFormation& enemy = Unit(16, 14, 10);
    CBtlObjFort& fort = m_pWorld->PutFort(3, CNPOINT(90, 90), 1, 500);
    fort.SetIndex(3);
    m_Frame.ExecUnitPriority(BTL_SIDE_ATTACK, 0);
    struct SCase {
        int32_t nKind;
        int32_t nEndurance;
        int32_t nType;
    };
    // Each later case changes one value of the first: kind 9 or an endurance of 0 alone turns the
    // attack into a move.
    const SCase cases[] = {{0, 500, BTL_COMMAND_ATTACK_NPC}, {9, 500, BTL_COMMAND_MOVE_NPC}, {0, 0, BTL_COMMAND_MOVE_NPC}};
    for (const SCase& c : cases) {
        m_Sent.clear();
        fort.SetEffectKind(c.nKind);
        fort.SetEndurance(c.nEndurance);
        m_Frame.EnqueueCommand(0x1, &fort, BTL_SIDE_ATTACK, 0);
        ASSERT_EQ(m_Sent.size(), 1u) << c.nKind << "," << c.nEndurance;
        EXPECT_EQ(m_Sent[0].nType, c.nType);
        if (c.nType == BTL_COMMAND_ATTACK_NPC) {
            // A fort is named in the command by kTargetFort plus its index, here 3, whereas an
            // enemy unit is named by its bare number, as the 16 below shows.
            EXPECT_EQ(m_Sent[0].anParam[1], CBtlCommand::kTargetFort + 3);
        }
    }
    m_Sent.clear();
    m_Frame.EnqueueCommand(0x1, &enemy, BTL_SIDE_ATTACK, 0);
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent[0], (SSent{BTL_COMMAND_ATTACK_NPC, {0x1, 16, 0}, 0, 1}));
}

TEST_F(CAlgoTest, UnitsSentToTheirOwnHeadQuartersWaitAtWaitPointZeroEachAlone)
{
    MakeFrame();
    Unit(0, 10, 10, 90);
    Unit(1, 12, 10, 80);
    // Map squares count from 64 where path nodes count from 0, so this is the square of node (40,
    // 40).
    m_pWorld->PutHeadQuarters(0, CNPOINT(64 + 40, 64 + 40));
    CBtlObjHeadQuarters* home = m_pWorld->Objects().pcGetHeadQuartersBySide(0);
    home->CreateWaitPoint(CNPOINT(32'768, 0));
    m_Frame.ExecUnitPriority(BTL_SIDE_ATTACK, 0);
    // One call with the mask 0x3 must come out as two commands, 0x1 and 0x2. Both carry wait point
    // 0; the second unit is not moved on to another point.
    m_Frame.EnqueueCommand(0x3, home, BTL_SIDE_ATTACK, 0);
    const CNPOINT w = home->ptGetWaitPoint(0);
    const std::vector<SSent> expected = {
        {BTL_COMMAND_MOVE_NPC, {0x1, w.x, w.y}, 0, 1},
        {BTL_COMMAND_MOVE_NPC, {0x2, w.x, w.y}, 0, 1},
    };
    EXPECT_EQ(m_Sent, expected);
}

TEST_F(CAlgoTest, AnOwnGateSendsItsUnitsEightSquaresOutUnlessThatIsAHeadQuartersSquare)
{
    MakeFrame();
    Unit(16, 10, 10);
    CBtlObjDoor& gate = m_pWorld->PutGate(0, CNPOINT(64 + 30, 64 + 30), 500);
    m_Frame.ExecUnitPriority(BTL_SIDE_DEFENCE, 0);
    CNPOINT p;
    gate.ptGetTargetMilliMeterPos(p);
    // The map data gives the gate no direction here: +x.
    m_Frame.EnqueueCommand(1u << 16, &gate, BTL_SIDE_DEFENCE, 0);
    const CNPOINT out(p.x + CBtlAlgoCommon::kGateOffset, p.y);
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent[0], (SSent{BTL_COMMAND_MOVE_NPC, {1 << 16, out.x, out.y}, 1, 1}));
    m_Sent.clear();
    const SBtlPathNode* node = g_pBtlPathFinder->psGetNodeOfMilliMeter(out);
    // The finder hands out its nodes as const, so the cast is needed to mark the square the first
    // command went to as a headquarters square. The same order then stops at half the offset, four
    // squares out.
    const_cast<SBtlPathNode*>(node)->uiFlags |= SBtlPathNode::kFlagHeadQuarters1;
    m_Frame.EnqueueCommand(1u << 16, &gate, BTL_SIDE_DEFENCE, 0);
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent[0].anParam[1], p.x + CBtlAlgoCommon::kGateOffset / 2);
}

TEST_F(CAlgoTest, TheClosingUpRunsForSideZeroOnlyAndNotInTheLastFiveMinutes)
{
    MakeFrame();
    Unit(0, 10, 10, 90);
    Unit(1, 12, 10, 80);
    CBtlObjPoint goal;
    goal.SetMilliMeterPos(ptNode(60, 60));
    struct SCase {
        EBTL_SIDE eSide;
        int32_t nRemaining;
        size_t uSent;
    };
    // Exactly 300,000 left still allows the closing up, one less does not. Side 1 has 600,000
    // left, so its missing command is due to the side and not to the time.
    const SCase cases[] = {{BTL_SIDE_ATTACK, 300'000, 1}, {BTL_SIDE_ATTACK, 299'999, 0}, {BTL_SIDE_DEFENCE, 600'000, 0}};
    for (const SCase& c : cases) {
        m_Sent.clear();
        Scene().SetRemainingTime(c.nRemaining);
        // The switch, the active list and the destinations are set afresh for each case, so none
        // rests on what the previous ExecUnitUnite changed.
        m_Manager.SetRegroup(true);
        m_Frame.ExecUnitPriority(BTL_SIDE_ATTACK, 0);
        Units().pcGetUnit(0)->rGetAlgo().pDestination = &goal;
        Units().pcGetUnit(1)->rGetAlgo().pDestination = &goal;
        m_Frame.ExecUnitUnite(c.eSide);
        EXPECT_EQ(m_Sent.size(), c.uSent) << c.eSide << " " << c.nRemaining;
    }
}

// ---- the old stand-in rule, the tests' yardstick, on the real frame ----

TEST_F(CAlgoTest, TheOldRuleSendsTheIdleUnitsAtTheSpottedEnemyInOneCommand)
{
    ASSERT_TRUE(m_Manager.bCreate(0, &m_pWorld->Heap()));
    Unit(0, 10, 10, 90);
    Unit(1, 12, 10, 80);
    CUnitFormation& enemy = Unit(16, 100, 100);
    // Only the enemy is marked as spotted. Side 0 therefore has something to attack, while its own
    // two units stay unseen by side 1.
    enemy.SetState(enemy.dwGetState() | CUnitFormation::kUnitSpotted);
    CLeastRuleStrategy rule[2];
    for (int32_t side = 0; side < 2; ++side) {
        ASSERT_TRUE(rule[side].bCreate(0, &m_pWorld->Heap()));
        // The rule takes the place of the manager's own strategy on each side, so the step below
        // runs through the real manager and frame with a simple, predictable choice of target.
        m_Manager.SetSideAlgo(side, &rule[side]);
    }
    // At tick 10 offline both sides step, so one update is enough to run both rules.
    Scene().SetTick(10);
    m_Manager.ManagedUpdate();
    // Side 1 sees nobody and holds.
    const std::vector<SSent> expected = {{BTL_COMMAND_ATTACK_NPC, {0x3, 16, 0}, 0, 1}};
    EXPECT_EQ(m_Sent, expected);
}

}  // namespace
}  // namespace algo_test
