// The commits of a secret-plan activation and of a search proposal: the records in the commit
// journal in their field order, what each commit changes in the force, and records with numbers out
// of range, which change nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai_realm_fixture.h"
#include "hisaku_points_support.h"
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"
#include "strategy/commands/strategy_kensaku_cmd_ctrl.h"
#include "text/person_mes.h"

namespace plan_commit_test {

using ai_realm_fixture::CAiRealmTest;
using hisaku_points_support::PutPlan;
using V = std::vector<int32_t>;

// Force 1 (district 2, cities 3, 4, 6; sovereign 20) with 500 plan points; plan 4 works on the own
// force for 6 months, plan 2 against another force for 24, plan 15 has no search effect.
constexpr int32_t kForce = 1;
// The expected states are written as this balance minus a cost. It has to cover the dearest
// ordinary cost of 60 and stay at or below 600, or the row that spends 600 would no longer end at
// 0.
constexpr int32_t kPoints = 500;
constexpr EPerson kExecutor = static_cast<EPerson>(20);

class CPlanCommitTest : public CAiRealmTest {
protected:
    // The base set-up has to run first, since the plans and points are put on the realm it builds.
    // The tests read commit record 0 and count messages from zero, so both journals must be empty
    // when a test body starts.
    void SetUp() override {
        CAiRealmTest::SetUp();
        PutPlan(4, HISAKU_TYPE_OWN, 50, 6, 7);
        PutPlan(2, HISAKU_TYPE_OTHER, 60, 24);
        PutPlan(15, HISAKU_TYPE_OWN, 30, 6);
        pcForce(kForce)->SetHisakuPoint(kPoints);
        ClearPersonMesJournal();
    }
    // Looks the force up on each call instead of holding a pointer, so it stays right in tests
    // that tear the realm down and build it again inside a loop.
    static CForce* pcOwn() { return pcForce(kForce); }
    // The force's plan state: active plan, counter, target, points, search-made and boost flags.
    static V PlanState(int32_t f = kForce) {
        // Six values go into one vector, so a single comparison also catches a change in a field
        // the test is not about.
        const CForce* force = pcForce(f);
        return V{force->eGetHisakuActive(),     force->nGetHisakuCounter(),      force->eGetHisakuTargetForce(),
                 force->nGetHisakuPoint(),      force->IsHisakuSearched() ? 1 : 0, force->IsHisakuBoost() ? 1 : 0};
    }
};

// ---- secret-plan activation ----

TEST_F(CPlanCommitTest, ActivationJournalsTheRecordAndMakesThePlanActive) {
    SStrategyHisakuCmdParam param{static_cast<EHisaku>(4), static_cast<EForce>(kForce), static_cast<EForce>(-1),
                                  kExecutor, 50};
    // The commit writes back into the record it is given. The journal still shows the target as -1
    // while the record afterwards holds the acting force, so journalling comes before the target
    // is filled in.
    CStrategyHisakuCmdCtrl::PostProcess(param, nullptr);
    ASSERT_EQ(CommitNames(), std::vector<std::string>{"CStrategyHisakuCmdCtrl::PostProcess"});
    // Plan, acting force, target as given, officer, points.
    EXPECT_EQ(CommitFields(0), (V{4, kForce, -1, 20, 50}));
    // An own-force plan aims at the acting force, also in the record.
    EXPECT_EQ(param.eTargetForce, kForce);
    EXPECT_EQ(PlanState(), (V{4, 6, kForce, kPoints - 50, 0, 0}));
}

TEST_F(CPlanCommitTest, ActivationHoldsTheCounterAndThePoints) {
    struct SCase {
        const char* name;
        int32_t plan, target, cost;
        V state;
    };
    // In the last row 500 - (-2,147,483,648) is 2,147,484,148, which does not fit in 32 bits; the
    // points must end at 2,000 and not wrap to a negative number. The lowest value is spelled as a
    // subtraction because 2147483648 alone does not fit an int.
    const SCase cases[] = {
        {"a term of 24 months runs 12", 2, 0, 60, V{2, 12, 0, kPoints - 60, 0, 0}},
        {"a cost above the points leaves 0", 4, -1, 600, V{4, 6, kForce, 0, 0, 0}},
        {"a negative cost is not a gain past 2,000", 4, -1, -2147483647 - 1, V{4, 6, kForce, 2000, 0, 0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one realm, so plan and points are put back by hand. Without this the
        // second row would start from the 440 points left by the first, and the third from 0.
        pcOwn()->SetHisakuActive(static_cast<EHisaku>(-1));
        pcOwn()->SetHisakuPoint(kPoints);
        SStrategyHisakuCmdParam param{static_cast<EHisaku>(c.plan), static_cast<EForce>(kForce),
                                      static_cast<EForce>(c.target), kExecutor, c.cost};
        CStrategyHisakuCmdCtrl::PostProcess(param, nullptr);
        EXPECT_EQ(PlanState(), c.state);
    }
}

TEST_F(CPlanCommitTest, ActivationWithNumbersOutOfRangeChangesNothing) {
    struct SCase {
        const char* name;
        int32_t plan, force, target, person;
    };
    // The values below the range are -2 and not -1, because -1 stands for "none" in a target or an
    // active plan. The rows with a bad target use plan 2: for plan 4 the target is replaced by the
    // acting force, so a bad one would not be put to the test.
    const SCase cases[] = {
        {"plan 60", 60, kForce, kForce, 20},         {"plan 127", 127, kForce, kForce, 20},
        {"plan -2", -2, kForce, kForce, 20},         {"force 40", 4, 40, kForce, 20},
        {"force 127", 4, 127, kForce, 20},           {"force -2", 4, -2, kForce, 20},
        {"target 40", 2, kForce, 40, 20},            {"target 127", 2, kForce, 127, 20},
        {"target -2", 2, kForce, -2, 20},            {"a force that does not exist", 4, 7, kForce, 20},
        {"officer -2", 4, kForce, kForce, -2},       {"officer 1500", 4, kForce, kForce, 1500},
        {"officer 4095", 4, kForce, kForce, 4095},   {"an officer slot not in use", 4, kForce, kForce, 1499},
    };
    // Taken once before the loop, so changes that add up over several rows would show too. It
    // reads force 1, also in the rows that name another acting force.
    const V before = PlanState();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        SStrategyHisakuCmdParam param{static_cast<EHisaku>(c.plan), static_cast<EForce>(c.force),
                                      static_cast<EForce>(c.target), static_cast<EPerson>(c.person), 50};
        CStrategyHisakuCmdCtrl::PostProcess(param, nullptr);
        EXPECT_EQ(PlanState(), before);
    }
    // A refused record is still journalled: the 14 rows leave 14 commits although the force's
    // state never moves.
    EXPECT_EQ(g_CommitJournal.uiGetCount(), sizeof(cases) / sizeof(cases[0]));
}

// ---- search proposals ----

// Force 1 runs plan 4 with 10 months left; officer 21 (city 3) proposes.
class CKensakuCommitTest : public CPlanCommitTest {
protected:
    // The plan is set directly on the force and not through an activation. The commit journal
    // therefore stays empty, and the target stays -1, which is the third value in the expected
    // states below.
    void SetUp() override {
        CPlanCommitTest::SetUp();
        pcOwn()->SetHisakuActive(static_cast<EHisaku>(4));
        pcOwn()->SetHisakuCounter(10);
    }
    // A record holding one proposal of officer 21 in city 3.
    static SStrategyKensakuCmdParam Proposal(EKensakuKind kind, int32_t cost, int32_t prob, int32_t power) {
        SStrategyKensakuCmdParam param;
        param.eCity = static_cast<ECity>(3);
        // init() resets the other fields but keeps the city, so everything set after this line
        // would be lost if it were set before.
        param.init();
        param.nSeed = 1234;
        // The choice is an index into the parallel arrays; officer, kind, cost, chance and power
        // of the proposal all sit in slot 0.
        param.nSelect = 0;
        param.aePerson[0] = static_cast<EPerson>(21);
        param.nNum = 1;
        param.aeKind[0] = kind;
        param.anPoint[0] = cost;
        param.anProb[0] = prob;
        param.anPower[0] = power;
        return param;
    }
};

TEST_F(CKensakuCommitTest, InitLeavesTheCityAndTheJournalKeepsTheFieldOrder) {
    SStrategyKensakuCmdParam param;
    param.eCity = static_cast<ECity>(6);
    param.init();
    param.nSelect = 5;  // nothing is committed past the journal
    // Each array gets its value in a slot of its own choosing, with the rest left as init() set
    // them: -1 for officers and kinds, 0 for costs, chances and powers. A swapped array or a
    // shifted index would then change the 19 journalled numbers.
    param.aePerson[1] = static_cast<EPerson>(22);
    param.aeKind[2] = KENSAKU_KIND_EXTRA;
    param.anPoint[0] = 11;
    param.anProb[1] = 22;
    param.anPower[2] = 33;
    param.nNum = 2;
    CStrategyKensakuCmdCtrl::PostProcess(param);
    ASSERT_EQ(CommitNames(), std::vector<std::string>{"CStrategyKensakuCmdCtrl::PostProcess"});
    // City, seed, choice, three officers, count, three kinds, three costs, chances, powers.
    EXPECT_EQ(CommitFields(0), (V{6, -1, 5, -1, 22, -1, 2, -1, -1, 2, 11, 0, 0, 0, 22, 0, 0, 0, 33}));
    // Choice 5 lies outside the three slots, so the record is journalled but no points are taken
    // and no search is marked.
    EXPECT_EQ(PlanState(), (V{4, 10, -1, kPoints, 0, 0}));
}

TEST_F(CKensakuCommitTest, EachKindOnSuccessAndFailure) {
    // A chance of 101 is above every draw of 0..100; a chance of 0 is above none.
    struct SCase {
        const char* name;
        EKensakuKind kind;
        int32_t prob, power;
        int32_t plan;
        V state;
    };
    // The cost is paid and the search marked whether or not the proposal succeeds: 500 - 30 leaves
    // 470 in each row. Only the term and the boost flag depend on the outcome, as in the first
    // row, where 10 + 5 = 15 months is cut to 12.
    const SCase cases[] = {
        {"kind 1 lengthens the plan, held to 12", KENSAKU_KIND_NORMAL, 101, 5, 4, V{4, 12, -1, kPoints - 30, 1, 0}},
        {"kind 1 failing", KENSAKU_KIND_NORMAL, 0, 5, 4, V{4, 10, -1, kPoints - 30, 1, 0}},
        {"kind 2 strengthens the plan", KENSAKU_KIND_EXTRA, 101, 0, 4, V{4, 10, -1, kPoints - 30, 1, 1}},
        {"kind 2 failing", KENSAKU_KIND_EXTRA, 0, 0, 4, V{4, 10, -1, kPoints - 30, 1, 0}},
        // Plan 4's own effect strengthens the plan as well.
        {"kind 0 carries out plan 4's effect", KENSAKU_KIND_HISAKU, 101, 0, 4, V{4, 10, -1, kPoints - 30, 1, 1}},
        {"kind 0 failing", KENSAKU_KIND_HISAKU, 0, 0, 4, V{4, 10, -1, kPoints - 30, 1, 0}},
        {"kind 0 of a plan without an effect", KENSAKU_KIND_HISAKU, 101, 0, 15, V{15, 10, -1, kPoints - 30, 1, 0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the realm for each row, as a boost flag or a lengthened term would otherwise
        // carry over. The plan must be set after this, because SetUp makes plan 4 active again.
        TearDown();
        SetUp();
        pcOwn()->SetHisakuActive(static_cast<EHisaku>(c.plan));
        SStrategyKensakuCmdParam param = Proposal(c.kind, 30, c.prob, c.power);
        CStrategyKensakuCmdCtrl::PostProcess(param);
        EXPECT_EQ(PlanState(), c.state);
        // A computer district hears nothing.
        EXPECT_EQ(uiGetPersonMesCount(), 0u);
        EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrPlaySE"), 0u);
    }
}

// With 501 asked and 500 held, the proposal is still carried out: the points stop at 0 and the
// search counts as made. The chance of 0 keeps the term at 10.
TEST_F(CKensakuCommitTest, ACostAboveThePointsLeavesNone) {
    SStrategyKensakuCmdParam param = Proposal(KENSAKU_KIND_NORMAL, kPoints + 1, 0, 1);
    CStrategyKensakuCmdCtrl::PostProcess(param);
    EXPECT_EQ(PlanState(), (V{4, 10, -1, 0, 1, 0}));
}

TEST_F(CKensakuCommitTest, RecordsWithNumbersOutOfRangeChangeNothing) {
    struct SCase {
        const char* name;
        int32_t select, city, person;
    };
    const SCase cases[] = {
        {"no choice", -1, 3, 21},   {"choice 3", 3, 3, 21},     {"city 40", 0, 40, 21},
        {"city 127", 0, 127, 21},   {"city -2", 0, -2, 21},     {"a city of no force", 0, 20, 21},
        {"officer -2", 0, 3, -2},   {"officer 1500", 0, 3, 1500}, {"officer 4095", 0, 3, 4095},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The chance of 101 makes sure a record wrongly accepted would be seen, as 470 points and
        // 11 months.
        SStrategyKensakuCmdParam param = Proposal(KENSAKU_KIND_NORMAL, 30, 101, 1);
        param.nSelect = c.select;
        param.eCity = static_cast<ECity>(c.city);
        param.aePerson[0] = static_cast<EPerson>(c.person);
        CStrategyKensakuCmdCtrl::PostProcess(param);
        EXPECT_EQ(PlanState(), (V{4, 10, -1, kPoints, 0, 0}));
    }
    // Without an active plan nothing is paid either.
    pcOwn()->SetHisakuActive(static_cast<EHisaku>(-1));
    SStrategyKensakuCmdParam param = Proposal(KENSAKU_KIND_NORMAL, 30, 101, 1);
    CStrategyKensakuCmdCtrl::PostProcess(param);
    EXPECT_EQ(PlanState(), (V{-1, 10, -1, kPoints, 0, 0}));
    // The nine refused rows and the one without an active plan are each journalled, ten in all.
    EXPECT_EQ(g_CommitJournal.uiGetCount(), sizeof(cases) / sizeof(cases[0]) + 1);
}

TEST_F(CKensakuCommitTest, TheProposerReportsToThePlayerInHisOwnDistrict) {
    // District 0 of the player's force, ruled by the sovereign himself; officer 12 proposes in city 0.
    using namespace ai_realm_fixture::realm;
    pcForce(kPlayer)->SetHisakuActive(static_cast<EHisaku>(4));
    pcForce(kPlayer)->SetHisakuPoint(kPoints);
    struct SCase {
        EKensakuKind kind;
        int32_t prob;
        int32_t sound;
    };
    // The sound follows the outcome and not the kind: 22 for success, 25 for failure. The force is
    // not reset between rows; six costs of 10 take the points from 500 to 440, so they never run
    // out.
    for (const SCase& c : {SCase{KENSAKU_KIND_NORMAL, 101, 22}, SCase{KENSAKU_KIND_NORMAL, 0, 25},
                           SCase{KENSAKU_KIND_EXTRA, 101, 22}, SCase{KENSAKU_KIND_EXTRA, 0, 25},
                           SCase{KENSAKU_KIND_HISAKU, 101, 22}, SCase{KENSAKU_KIND_HISAKU, 0, 25}}) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.prob);
        // Both journals are emptied for each row, or the search for the sound could find an
        // earlier row's call and the message count would grow past 1.
        g_StandInJournal.Clear();
        ClearPersonMesJournal();
        SStrategyKensakuCmdParam param = Proposal(c.kind, 10, c.prob, 1);
        // Proposal() names officer 21 in city 3, which belongs to a computer force, so city and
        // officer are replaced with the player's.
        param.eCity = static_cast<ECity>(0);
        param.aePerson[0] = static_cast<EPerson>(12);
        CStrategyKensakuCmdCtrl::PostProcess(param);
        const int32_t at = g_StandInJournal.nFind("sndmgrPlaySE");
        // Stops the test when no sound was played, before -1 is turned into an unsigned index.
        ASSERT_NE(at, -1);
        EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(at))->anArg[0], c.sound);
        ASSERT_EQ(uiGetPersonMesCount(), 1u);
        EXPECT_EQ(pGetPersonMesCall(0)->pcSpeaker, pcPerson(12));
    }
}

}  // namespace plan_commit_test
