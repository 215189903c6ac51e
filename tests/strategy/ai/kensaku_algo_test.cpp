// The search-proposal decision: which of the listed candidates is chosen for each active plan (the
// plan's own effect, the completion, the preparation), the talent need it shares with the secret-plan
// decision, and the whole run from the gates to the commit.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ai_realm_fixture.h"
#include "hisaku_points_support.h"
#include "strategy/ai/strategy_kensaku_algo.h"
#include "strategy/commands/command_commit_journal.h"

namespace kensaku_algo_test {

using ai_realm_fixture::CAiRealmTest;
using hisaku_points_support::PutPlan;

// Force 1 (district 2: cities 3 and 6 on the front, 4 behind) decides.
constexpr int32_t kForce = 1;
constexpr int32_t kDistrict = 2;
constexpr int32_t kPoints = 500;
// Candidate officers of force 1.
constexpr int32_t kA = 21;
constexpr int32_t kB = 22;
constexpr int32_t kC = 23;
// A month in which the difficulty and standing gates let force 1 act whatever its rating.
constexpr int32_t kActingTurn = 11;

// The decision with its Update silenced, so that its members can be asked for a district directly.
class CKensakuProbe : public CStrategyKensakuAlgo {
public:
    void Update(CTacMainBase* /*screen*/) override {}
    using CStrategyBaseAlgo::Update;
};

// Three candidates: one of each kind, the effect one the least likely.
struct SCandidates : CStrategyBaseAlgo::SKensakuCandidates {
    SCandidates()
        : SKensakuCandidates{3,
                             {static_cast<EPerson>(kA), static_cast<EPerson>(kB), static_cast<EPerson>(kC)},
                             {KENSAKU_KIND_HISAKU, KENSAKU_KIND_EXTRA, KENSAKU_KIND_NORMAL},
                             {10, 90, 80},
                             {10, 10, 10},
                             {0, 0, 2}} {}
};

class CKensakuAlgoTest : public CAiRealmTest {
protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        SetParam(712, 1000);
        for (const int32_t plan : {1, 2, 3, 4, 5, 7, 8, 9, 20, 21, 22, 23, 24}) {
            PutPlan(plan, HISAKU_TYPE_OTHER, 50, 6);
        }
        pcForce(kForce)->SetHisakuPoint(kPoints);
        Turn(kActingTurn);
        m_Probe.bCreate(&m_Manager);
        m_Probe.Update(pcDistrict(kDistrict), nullptr, 0);
    }
    static CForce* pcOwn() { return pcForce(kForce); }
    static void Active(int32_t plan, int32_t counter) {
        pcOwn()->SetHisakuActive(static_cast<EHisaku>(plan));
        pcOwn()->SetHisakuCounter(counter);
    }
    int32_t nChoose(SCandidates c) {
        return m_Probe.nDecideKensaku(c, pcOwn());
    }
    // No talent need: more unhappy and wavering officers needed than the district has.
    void NoTalentNeed() {
        SetParam(1178, 99);
        SetParam(1179, 99);
    }

    CKensakuProbe m_Probe;
};

// The effect candidate wins whenever the plan allows it, however unlikely; plans whose effect is
// never asked for fall to the completion; plans 7, 9 and 21 need their situation.
TEST_F(CKensakuAlgoTest, EffectPassByPlan) {
    struct SCase {
        int32_t plan;
        std::function<void()> situation;
        int32_t expected;
    };
    const SCase cases[] = {
        {4, [] {}, 0},
        {3, [] {}, 0},
        {2, [] {}, 1},
        {8, [] {}, 1},
        {20, [] {}, 1},
        {22, [] {}, 1},
        {23, [] {}, 1},
        {24, [] {}, 1},
        {7, [] {}, 1},
        {7, [] { Unit(5, kQuorCmdGaikou, 3, 0, {kB}); }, 0},
        {9, [this] { NoTalentNeed(); }, 1},
        {9, [] {}, 0},  // tuning parameters 1178 and 1179 at 0: any serving officer makes the need
        {21, [] {}, 1},  // no city with low defences facing a stronger enemy
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.plan);
        TearDown();
        SetUp();
        c.situation();
        Active(c.plan, 2);
        EXPECT_EQ(nChoose(SCandidates{}), c.expected);
    }
}

// Completion once the counter reaches the plan's term or 2, whichever is lower, never for plan 3;
// preparation only while the counter is 0 or 1. Candidates here are completion (index 1) and
// preparation (index 2) only.
TEST_F(CKensakuAlgoTest, CompletionAndPreparationFollowTheCounter) {
    struct SCase {
        int32_t plan, term, counter, expected;
    };
    const SCase cases[] = {
        {4, 6, 2, 1}, {4, 6, 3, 1}, {4, 6, 1, 2}, {4, 1, 1, 1}, {4, 6, 0, 2},
        {3, 6, 2, -1}, {3, 6, 1, 2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "plan " << c.plan << " term " << c.term << " counter " << c.counter);
        PutPlan(c.plan, HISAKU_TYPE_OTHER, 50, c.term);
        Active(c.plan, c.counter);
        SCandidates candidates;
        candidates.aeKind[0] = KENSAKU_KIND_NONE;
        EXPECT_EQ(nChoose(candidates), c.expected);
    }
}

// The preparation compares power after probability; the completion does not (service start and
// number decide there).
TEST_F(CKensakuAlgoTest, PreparationPrefersPowerCompletionDoesNot) {
    Active(4, 0);
    SCandidates c;
    c.aeKind[0] = KENSAKU_KIND_NORMAL;
    c.aeKind[1] = KENSAKU_KIND_NORMAL;
    c.anProb[0] = c.anProb[1] = c.anProb[2] = 50;
    c.anPower[0] = 1;
    c.anPower[1] = 3;
    c.anPower[2] = 2;
    EXPECT_EQ(nChoose(c), 1);

    Active(4, 2);
    for (EKensakuKind& kind : c.aeKind) {
        kind = KENSAKU_KIND_EXTRA;
    }
    Person(kA).ShikanNen(190);
    Person(kB).ShikanNen(180);
    Person(kC).ShikanNen(190);
    EXPECT_EQ(nChoose(c), 0);  // the later service start, then the lower number
}

// Plan 8 prepares only against a target whose own plan aims back at the force with at least 2 months
// left and is one a seal answers.
TEST_F(CKensakuAlgoTest, SealPreparationNeedsAnEnemyPlanAimedBack) {
    struct SCase {
        const char* name;
        int32_t enemyPlan, enemyTarget, enemyCounter;
        bool technology;
        int32_t expected;
    };
    const SCase cases[] = {
        {"plan 1 aimed back", 1, kForce, 2, false, 2},
        {"plan 22 aimed back", 22, kForce, 5, false, 2},
        {"one month left", 1, kForce, 1, false, -1},
        {"aimed elsewhere", 1, 3, 4, false, -1},
        {"a plan a seal does not answer", 5, kForce, 4, false, -1},
        {"plan 6 only in the activation's second pass", 6, kForce, 4, false, -1},
        {"plan 23 without technology", 23, kForce, 4, false, -1},
        {"plan 23 with technology", 23, kForce, 4, true, 2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        PutPlan(6, HISAKU_TYPE_OTHER, 50, 6);
        Active(8, 0);
        pcOwn()->SetHisakuTargetForce(static_cast<EForce>(0));
        pcForce(0)->SetHisakuActive(static_cast<EHisaku>(c.enemyPlan));
        pcForce(0)->SetHisakuTargetForce(static_cast<EForce>(c.enemyTarget));
        pcForce(0)->SetHisakuCounter(c.enemyCounter);
        if (c.technology) {
            pcOwn()->SetTechnologyLevel(3, 1);
        }
        SCandidates candidates;
        candidates.aeKind[0] = KENSAKU_KIND_NONE;
        candidates.aeKind[1] = KENSAKU_KIND_NONE;
        EXPECT_EQ(nChoose(candidates), c.expected);
    }
}

// Talent need: unhappy officers count in front-line cities only (every city while at war under plan
// 0); an officer paid above his wish counts below parameter 1177, any other below 100.
TEST_F(CKensakuAlgoTest, TalentNeedCountsUnhappyOfficersWhereItMatters) {
    SetParam(1177, 60);
    SetParam(1178, 99);
    SetParam(1179, 1);
    struct SCase {
        const char* name;
        int32_t person, salary, loyalty, plan;
        bool need;
    };
    // Officer 23 serves in city 4, behind the front; 21 in the front city 3.
    const SCase cases[] = {
        {"underpaid below 100 at the front", 21, 0, 99, -1, true},
        {"underpaid at 100", 21, 0, 100, -1, false},
        {"overpaid at 70", 21, 5000, 70, -1, false},
        {"overpaid below 1177", 21, 5000, 59, -1, true},
        {"behind the front", 23, 0, 10, -1, false},
        {"behind the front, at war under plan 0", 23, 0, 10, 0, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        SetParam(1177, 60);
        SetParam(1178, 99);
        SetParam(1179, 1);
        PutPlan(0, HISAKU_TYPE_OWN, 50, 6);
        for (const int32_t p : {20, 21, 22, 23, 24, 25, 26}) {
            Person(p).Chuusei(200).Houroku(5000);
        }
        Person(c.person).Chuusei(c.loyalty).Houroku(c.salary);
        Active(c.plan, 3);
        EXPECT_EQ(m_Probe.bCheckKyuuzai(), c.need);
    }
}

// The run: gates, then one commit of the chosen candidate; the search flag stops the force's other
// runs in the same turn.
TEST_F(CKensakuAlgoTest, RunCommitsOnceAndTheSearchFlagStopsTheNext) {
    Person(kA).Skill(7, 1);
    PutPlan(4, HISAKU_TYPE_OWN, 50, 6, 7, 20);
    Active(4, 3);
    ASSERT_TRUE(bRunDecision(COMMAND_ALGO_KENSAKU, kDistrict));
    ASSERT_EQ(CommitNames(), std::vector<std::string>{"CStrategyKensakuCmdCtrl::PostProcess"});
    const std::vector<int32_t> fields = CommitFields(0);
    ASSERT_GE(fields.size(), 7u);
    EXPECT_EQ(fields[2], 0);  // entry 0 chosen
    EXPECT_EQ(fields[6], 1);  // one entry
    EXPECT_TRUE(pcOwn()->IsHisakuSearched());

    g_CommitJournal.Clear();
    ASSERT_TRUE(bRunDecision(COMMAND_ALGO_KENSAKU, kDistrict));
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
}

TEST_F(CKensakuAlgoTest, GatesStopTheRun) {
    struct SCase {
        const char* name;
        std::function<void()> setUp;
        int32_t district;
    };
    const SCase cases[] = {
        {"no active plan", [] { pcOwn()->SetHisakuActive(static_cast<EHisaku>(-1)); }, kDistrict},
        {"the player's district", [] {}, ai_realm_fixture::realm::kPlayerAiDistrict},
        {"the wake turn not reached", [this] { SetParam(112, 1000); }, kDistrict},
        {"search already made", [] { pcOwn()->SetHisakuSearched(true); }, kDistrict},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Person(kA).Skill(7, 1);
        PutPlan(4, HISAKU_TYPE_OWN, 50, 6, 7, 20);
        Active(4, 3);
        pcForce(0)->SetHisakuActive(static_cast<EHisaku>(4));
        c.setUp();
        ASSERT_TRUE(bRunDecision(COMMAND_ALGO_KENSAKU, c.district));
        EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
    }
}

}  // namespace kensaku_algo_test
