// The secret-plan activation decision: the gate, the first and second stages in their order, the
// scored stage with its target, the envoy rule, the commit and what the commit does with the
// target's guard.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ai_realm_fixture.h"
#include "hisaku_points_support.h"
#include "strategy/ai/strategy_hisaku_hatsudou_algo.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"

namespace hisaku_hatsudou_algo_test {

using ai_realm_fixture::CAiRealmTest;
using hisaku_points_support::PutPlan;
using V = std::vector<int32_t>;

// Force 1 (district 2, sovereign 20) decides; its enemy neighbours are forces 0 and 3.
constexpr int32_t kForce = 1;
constexpr int32_t kDistrict = 2;
constexpr int32_t kSovereign = 20;
constexpr int32_t kPoints = 500;
constexpr int32_t kPlanCost = 50;
const char* const kCommit = "CStrategyHisakuCmdCtrl::PostProcess";

// The decision with its Update silenced, so that its members can be asked for a district directly.
class CHisakuHatsudouProbe : public CStrategyHisakuHatsudouAlgo {
public:
    void Update(CTacMainBase* /*screen*/) override {}
    using CStrategyBaseAlgo::Update;
};

class CHisakuHatsudouAlgoTest : public CAiRealmTest {
protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        SetParam(712, 1000);
        pcForce(kForce)->SetHisakuPoint(kPoints);
        Turn(10);
        m_Probe.bCreate(&m_Manager);
        m_Probe.Update(pcDistrict(kDistrict), nullptr, 0);
    }
    // Force 1's sovereign knows the plans (each of the type the plan has in the game).
    void Knows(std::initializer_list<int32_t> plans) {
        uint32_t slot = 0;
        for (const int32_t plan : plans) {
            const bool own = plan == 5 || plan == 7 || plan == 9 || plan == 21;
            PutPlan(plan, own ? HISAKU_TYPE_OWN : HISAKU_TYPE_OTHER, kPlanCost, 6);
            Person(kSovereign).Hisaku(slot, plan);
            pcForce(kForce)->SetHisaku(slot, static_cast<EHisaku>(plan));
            ++slot;
        }
    }
    bool bRun() { return bRunDecision(COMMAND_ALGO_HISAKU_HATSUDOU, kDistrict); }
    // The plan and target committed, or {-1, -1}.
    static V Committed() {
        const V fields = CommitFields(0);
        return fields.size() >= 3 ? V{fields[0], fields[2]} : V{-1, -1};
    }

    CHisakuHatsudouProbe m_Probe;
};

// The first stage takes the first plan whose situation is met; the second stage repeats some of them
// once the force holds tuning parameter 1166 points.
TEST_F(CHisakuHatsudouAlgoTest, StagesInOrder) {
    struct SCase {
        const char* name;
        std::initializer_list<int32_t> plans;
        std::function<void()> situation;
        V expected;
    };
    const SCase cases[] = {
        {"plan 9 whenever it has an executor", {5, 9}, [this] { SetParam(1166, 1000); }, {9, kForce}},
        {"plan 5 in the second pass", {5}, [] {}, {5, kForce}},
        {"plan 5 without the second pass's points", {5}, [this] { SetParam(1166, 1000); }, {-1, -1}},
        {"plan 21 in the first pass with gold and room", {21}, [this] { SetParam(1166, 1000); }, {21, kForce}},
        {"plan 21 short of gold, second pass barred", {21},
         [this] {
             SetParam(1166, 1000);
             SetParam(767, 20000);
         },
         {-1, -1}},
        {"plan 7 for a short alliance mission to a cool force", {7, 9},
         [this] {
             SetParam(524, 50);
             CActionUnit* unit = Unit(5, kQuorCmdGaikou, 3, 0, {22});
             static_cast<void>(unit);
             g_GameData.cGetActionUnitElement()->pGetRecord(5)->Set<SActionUnitSaveData::kPurpose>(0);
             g_GameData.cGetActionUnitElement()->pGetRecord(5)->Set<SActionUnitSaveData::kCounterStart>(1);
             pcForce(0)->SetFriendship(kForce, 30);
         },
         {7, kForce}},
        {"plan 7 for a long mission waits", {7, 9},
         [this] {
             SetParam(524, 50);
             Unit(5, kQuorCmdGaikou, 3, 0, {22});
             g_GameData.cGetActionUnitElement()->pGetRecord(5)->Set<SActionUnitSaveData::kPurpose>(0);
             g_GameData.cGetActionUnitElement()->pGetRecord(5)->Set<SActionUnitSaveData::kCounterStart>(3);
             pcForce(0)->SetFriendship(kForce, 30);
         },
         {9, kForce}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Knows(c.plans);
        c.situation();
        ASSERT_TRUE(bRun());
        EXPECT_EQ(Committed(), c.expected);
    }
}

TEST_F(CHisakuHatsudouAlgoTest, SesshouThresholdCountsEloquence) {
    SetParam(524, 50);
    SetParam(764, 15);
    struct SCase {
        int32_t friendship, eloquent;
        bool expected;
    };
    for (const SCase& c : {SCase{49, 0, true}, SCase{50, 0, false}, SCase{34, 1, true}, SCase{35, 1, false}}) {
        EXPECT_EQ(m_Probe.bDecideSesshouSub(c.friendship, c.eloquent, 524), c.expected)
            << c.friendship << " " << c.eloquent;
    }
}

// With no guard anywhere every chance is 100: the first scored plan that answers is taken at once.
// The wounded plan aims at the force with the wounded; the first pass's 765 does not apply.
TEST_F(CHisakuHatsudouAlgoTest, ScoredStageTakesAHundredAtOnceWithItsTarget) {
    Knows({20, 23});
    SetParam(765, 101);
    SetParam(770, 500);
    pcCity(8)->SetWoundSoldier(800);
    ASSERT_TRUE(bRun());
    EXPECT_EQ(Committed(), (V{20, 3}));

    // Without the wounded the technology plan takes the player's force or force 3: force 3 holds
    // more technologies.
    TearDown();
    SetUp();
    Knows({20, 23});
    SetParam(770, 500);
    pcForce(3)->SetTechnologyLevel(2, 1);
    ASSERT_TRUE(bRun());
    EXPECT_EQ(Committed(), (V{23, 3}));
}

// With guards the chances fall below 100 and the whole scored stage is asked: an equal chance keeps
// the earlier plan together with the target it found; only a strictly higher one replaces both.
TEST_F(CHisakuHatsudouAlgoTest, ScoredStageTiesKeepTheEarlierPlanAndItsTarget) {
    constexpr int32_t kGuardPlan = 40;
    struct SCase {
        const char* name;
        int32_t playerGuardIntelligence;
        V expected;
    };
    // Force 1's executor (its sovereign) has intelligence 85; a guard's rate is his intelligence less
    // 85, so force 3's guard (95) leaves a chance of 90.
    const SCase cases[] = {
        {"equal chances: the wounded plan and its target stay", 95, {20, 3}},
        {"a higher chance against the player: the technology plan takes over", 90, {23, 0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Knows({20, 23});
        for (const int32_t plan : {20, 23}) {
            SHisakuSaveData* record = g_GameData.cGetHisakuElement()->pGetRecord(static_cast<uint32_t>(plan));
            record->Set<SHisakuSaveData::kGuardHisaku>(kGuardPlan);
        }
        PutPlan(kGuardPlan, HISAKU_TYPE_COUNTER, 30, 6);
        SetParam(727, 100);
        SetParam(990, 100);
        SetParam(991, 0);
        SetParam(754, 0);
        SetParam(755, 100);
        SetParam(770, 500);
        pcCity(8)->SetWoundSoldier(800);       // only force 3 qualifies for the wounded plan
        pcForce(0)->SetTechnologyLevel(2, 1);  // the technology plan prefers the player's force
        const int32_t guards[][3] = {{0, 10, c.playerGuardIntelligence}, {3, 40, 95}};
        for (const auto& g : guards) {
            Person(g[1]).Hisaku(0, kGuardPlan).Abilities(70, 70, g[2], 70);
            pcForce(g[0])->SetHisaku(0, static_cast<EHisaku>(kGuardPlan));
            pcForce(g[0])->SetHisakuPoint(200);
        }
        ASSERT_TRUE(bRun());
        EXPECT_EQ(Committed(), c.expected);
    }
}

// The gate: the player's district, an active plan, a next-attempt turn not reached, the wake turn.
TEST_F(CHisakuHatsudouAlgoTest, GateStopsTheRun) {
    struct SCase {
        const char* name;
        std::function<void()> setUp;
        int32_t district;
    };
    const SCase cases[] = {
        {"the player's district", [] {}, ai_realm_fixture::realm::kPlayerAiDistrict},
        {"a plan already active", [] { pcForce(kForce)->SetHisakuActive(static_cast<EHisaku>(9)); }, kDistrict},
        {"the next attempt next month", [] { pcForce(kForce)->SetHisakuKaikin(11); }, kDistrict},
        {"the wake turn", [this] { SetParam(112, 1000); }, kDistrict},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Knows({9});
        pcForce(0)->SetHisakuPoint(kPoints);
        c.setUp();
        ASSERT_TRUE(bRunDecision(COMMAND_ALGO_HISAKU_HATSUDOU, c.district));
        EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
    }
}

// A chosen plan the force cannot pay commits nothing and moves the next attempt to next month; a
// paid one commits {plan, force, target (own), executor, his point} and pays.
TEST_F(CHisakuHatsudouAlgoTest, CommitOrNextMonth) {
    Knows({9});
    pcForce(kForce)->SetHisakuPoint(kPlanCost - 1);
    ASSERT_TRUE(bRun());
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
    EXPECT_EQ(pcForce(kForce)->nGetHisakuKaikin(), 11);

    pcForce(kForce)->SetHisakuKaikin(0);
    pcForce(kForce)->SetHisakuPoint(kPoints);
    ASSERT_TRUE(bRun());
    ASSERT_EQ(CommitNames(), std::vector<std::string>{kCommit});
    const V fields = CommitFields(0);
    ASSERT_EQ(fields.size(), 5u);
    EXPECT_EQ((V{fields[0], fields[1], fields[2], fields[3]}), (V{9, kForce, kForce, kSovereign}));
    EXPECT_EQ(pcForce(kForce)->eGetHisakuActive(), 9);
    EXPECT_EQ(pcForce(kForce)->nGetHisakuPoint(), kPoints - fields[4]);
}

// The commit's guard: a computer target with a guard officer and the guard point guards; a rate of
// 100 always blocks (no active plan, both pay), 0 never.
TEST_F(CHisakuHatsudouAlgoTest, CommitGuardOfAComputerTarget) {
    constexpr int32_t kGuardPlan = 40;
    constexpr int32_t kTarget = 3;
    constexpr int32_t kTargetSovereign = 40;
    struct SCase {
        int32_t rate;
        bool blocked;
    };
    for (const SCase& c : {SCase{100, true}, SCase{0, false}}) {
        SCOPED_TRACE(c.rate);
        TearDown();
        SetUp();
        SetParam(727, 100);
        SetParam(754, c.rate);
        SetParam(755, c.rate);
        PutPlan(20, HISAKU_TYPE_OTHER, kPlanCost, 6);
        g_GameData.cGetHisakuElement()->pGetRecord(20)->Set<SHisakuSaveData::kGuardHisaku>(kGuardPlan);
        PutPlan(kGuardPlan, HISAKU_TYPE_COUNTER, 30, 6);
        Person(kTargetSovereign).Hisaku(0, kGuardPlan);
        pcForce(kTarget)->SetHisaku(0, static_cast<EHisaku>(kGuardPlan));
        pcForce(kTarget)->SetHisakuPoint(200);
        SStrategyHisakuCmdParam param{static_cast<EHisaku>(20), static_cast<EForce>(kForce),
                                      static_cast<EForce>(kTarget), static_cast<EPerson>(kSovereign), kPlanCost};
        CStrategyHisakuCmdCtrl::PostProcess(param, nullptr);
        EXPECT_EQ(pcForce(kForce)->nGetHisakuPoint(), kPoints - kPlanCost);
        const int32_t guardPoint = hisaku_points_support::pcPlan(20)->nCalcGuardHisakuPoint();
        EXPECT_EQ(pcForce(kTarget)->nGetHisakuPoint(), 200 - guardPoint);
        EXPECT_EQ(pcForce(kForce)->eGetHisakuActive(), c.blocked ? -1 : 20);
    }
}

}  // namespace hisaku_hatsudou_algo_test
