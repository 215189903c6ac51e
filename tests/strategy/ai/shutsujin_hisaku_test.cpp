// The sortie decision's secret plans and proposals before a sortie, run whole: which of the plans
// that weaken the target is chosen (best chance first, ties 23, 22, 24; strict thresholds, then plan
// 3, then loose ones), the month's wait when the force cannot pay for a plan or for the battle plan
// of the army it forms, and the proposal that strengthens the running plan.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "ai_realm_fixture.h"
#include "shutsujin_test_support.h"
#include "hisaku_points_support.h"
#include "gamedata/hisaku.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "strategy/ai/strategy_shutsujin_algo.h"
#include "strategy/commands/command_commit_journal.h"

namespace shutsujin_hisaku_test {

using hisaku_points_support::PutPlan;
namespace realm = ai_realm_fixture::realm;
using Names = std::vector<std::string>;
using shutsujin_test_support::kComputerForce, shutsujin_test_support::kComputerSource,
    shutsujin_test_support::kComputerTarget, shutsujin_test_support::kComputerTurn, shutsujin_test_support::kSortieCommit;

// The computer's sortie from city 3 of force 1 on the player's city 2.
constexpr int32_t kTargetForce = realm::kPlayer;
constexpr int32_t kSovereign = realm::kNeighbourSovereign;
constexpr int32_t kTargetSovereign = realm::kPlayerSovereign;
constexpr int32_t kPoints = 500;
constexpr int32_t kPlanCost = 50;
// Guard plans: one nobody knows, and one the player's sovereign knows.
constexpr int32_t kUnguarded = 59;
constexpr int32_t kGuarded = 58;
// A battle plan the army's strategist may use when attacking.
constexpr int32_t kBattlePlan = 40;
// Defensive city technologies of the target.
constexpr int32_t kDefenceTechA = 23;
constexpr int32_t kDefenceTechB = 24;

const char* const kPlanCommit = "CStrategyHisakuCmdCtrl::PostProcess";
const char* const kProposal = "CStrategyKensakuCmdCtrl::PostProcess";
// The proposal record: city, seed, selection, three officers, count, three kinds, three costs ...
enum : uint32_t { kProposalOfficer = 3, kProposalCount = 6, kProposalKind = 7, kProposalCost = 10 };

class CShutsujinHisakuTest : public shutsujin_test_support::CComputerSortieTest {
public:
    using CComputerSortieTest::SetParam;

    void SetUp() override {
        CComputerSortieTest::SetUp();
        SetParam(712, 1000);     // plan costs are the plans' own points
        SetParam(918, 1'000'000);  // the sovereign stays the army's strategist
        SetParam(1163, 10'000'000);  // plan 3 is never worth it before plans 22 to 24
        SetParam(801, 1);        // nor by the source's wounded
        SetParam(800, 10'000'000);   // nor after them, until a case says so
        SetParam(770, 1);        // the target has no wounded to recover
        pcForce(kComputerForce)->SetHisakuPoint(kPoints);
        // The attack has no margin, yet passes the ordinary judgement (threshold: parameter 94).
        SetParam(772, 1000);
        // Thresholds of plans 22 to 24 that only the loose tests pass: one officer of the target
        // leads 80 or more (officer 11), the target force's technologies sum to 0, the target holds
        // one defensive city technology.
        SetParam(775, 80);
        SetParam(776, 2);
        SetParam(1162, 1);
        SetParam(774, 1);
        SetParam(1161, 0);
        DefenceTechs({kDefenceTechA});
        // Guard rates: 10 for a guarded plan.
        SetParam(991, 10);
        SetParam(755, 100);
    }

    void TearDown() override { CComputerSortieTest::TearDown(); }
    bool bRun() { return bRunComputerSortie(); }

    // Force 1's sovereign knows the plans (plans against another force, of kPlanCost points each, none
    // guarded).
    void Knows(std::initializer_list<int32_t> plans) {
        uint32_t slot = 0;
        for (const int32_t plan : plans) {
            PutPlan(plan, HISAKU_TYPE_OTHER, kPlanCost);
            Guard(plan, kUnguarded);
            Person(kSovereign).Hisaku(slot++, plan);
        }
    }
    // The guard plan of plan h; the player's sovereign knows kGuarded.
    void Guard(int32_t h, int32_t guard) {
        g_GameData.cGetHisakuElement()->pGetRecord(static_cast<uint32_t>(h))->Set<SHisakuSaveData::kGuardHisaku>(guard);
        Person(kTargetSovereign).Hisaku(0, kGuarded);
    }
    // The target holds exactly these defensive city technologies, with no facility they need.
    void DefenceTechs(std::initializer_list<int32_t> techs) {
        uint32_t n = 0;
        for (const int32_t t : techs) {
            SCityTechSaveData* r = g_GameData.cGetCityTechElement()->pGetRecord(static_cast<uint32_t>(t));
            for (uint32_t k = 0; k < CCityTech::kRequirementNum; ++k) {
                r->SetAt<SCityTechSaveData::kHouse>(k, -1);
            }
            pcCity(kComputerTarget)->SetCityTech(n++, static_cast<ECityTech>(t));
        }
        for (; n < CCity::kCityTechSlotNum; ++n) {
            pcCity(kComputerTarget)->SetCityTech(n, static_cast<ECityTech>(-1));
        }
    }
    // The sovereign knows a battle plan of the given points, usable when attacking.
    void BattlePlan(int32_t points) {
        PutPlan(kBattlePlan, HISAKU_TYPE_BATTLE, points);
        g_GameData.cGetHisakuElement()->pGetRecord(kBattlePlan)->Set<SHisakuSaveData::kBattleUseFirst>(1);
        Person(kSovereign).Hisaku(CPerson::kHisakuSlots - 1, kBattlePlan);
    }
    // The plan committed first, or -1 when the first commit is no plan.
    static int32_t nPlanCommitted() {
        const Names names = CommitNames();
        return !names.empty() && names[0] == kPlanCommit ? CommitFields(0)[0] : -1;
    }
};

// The plan is the first candidate passing its strict test, in order of chance and then 23, 22, 24;
// then plan 3; then the first passing its loose test. The sortie follows the plan.
TEST_F(CShutsujinHisakuTest, ThePlanChosenBeforeASortie) {
    struct SCase {
        const char* pszName;
        std::function<void(CShutsujinHisakuTest&)> set;
        int32_t nPlan;
    };
    auto ugouStrict = [](CShutsujinHisakuTest& t) { t.SetParam(776, 1); };
    auto bougiStrict = [](CShutsujinHisakuTest& t) { t.SetParam(774, 0); };
    auto fuutoStrict = [](CShutsujinHisakuTest& t) { t.DefenceTechs({kDefenceTechA, kDefenceTechB}); };
    const SCase cases[] = {
        {"all three strict: 23 first", [&](CShutsujinHisakuTest& t) {
             ugouStrict(t);
             bougiStrict(t);
             fuutoStrict(t);
         }, 23},
        {"22 and 24 strict: 22 before 24", [&](CShutsujinHisakuTest& t) {
             ugouStrict(t);
             fuutoStrict(t);
         }, 22},
        {"only 24 strict: 24 before a loose 23", fuutoStrict, 24},
        {"a better chance goes before the tie order", [&](CShutsujinHisakuTest& t) {
             ugouStrict(t);
             bougiStrict(t);
             fuutoStrict(t);
             t.Guard(22, kGuarded);
             t.Guard(23, kGuarded);
         }, 24},
        {"a chance below parameter 765 is no candidate", [&](CShutsujinHisakuTest& t) {
             bougiStrict(t);
             t.Guard(23, kGuarded);
             t.SetParam(765, 95);
         }, 22},
        {"none strict: the loose tests in the same order", [](CShutsujinHisakuTest&) {}, 23},
        {"none strict: plan 3 before the loose tests", [](CShutsujinHisakuTest& t) {
             t.Knows({22, 23, 24, 3});
             t.SetParam(800, 0);
             // The source's soldiers beyond what its officers but one command (50,500).
             pcCity(kComputerSource)->SetSoldier(80'000);
         }, 3},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        Knows({22, 23, 24});
        c.set(*this);
        ASSERT_TRUE(bRun());
        const Names names = CommitNames();
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(nPlanCommitted(), c.nPlan);
        EXPECT_EQ(CommitFields(0)[1], kComputerForce);
        EXPECT_EQ(CommitFields(0)[2], kTargetForce);
        EXPECT_EQ(names.back(), kSortieCommit);
        // Only plan 20 marks the month of the last activation.
        EXPECT_NE(pcForce(kComputerForce)->nGetHisakuShiyou(), kComputerTurn);
    }
}

// A plan the force cannot pay for, counting the battle plan of the army it would form, is not
// launched; without a margin the source then waits a month and no sortie is made. A battle plan
// dearer than the force's points holds the sortie back before any plan is weighed.
TEST_F(CShutsujinHisakuTest, TheSortieWaitsWhenThePointsDoNotReach) {
    struct SCase {
        const char* pszName;
        std::function<void(CShutsujinHisakuTest&)> set;
        Names commits;
    };
    const Names none;
    const Names sortieOnly{kSortieCommit};
    const Names planThenSortie{kPlanCommit, kSortieCommit};
    const SCase cases[] = {
        {"the plan is paid", [](CShutsujinHisakuTest&) {}, planThenSortie},
        {"the plan costs more than the points", [](CShutsujinHisakuTest&) {
             pcForce(kComputerForce)->SetHisakuPoint(kPlanCost - 1);
         }, none},
        {"the plan costs more than the points, the attack has its margin", [](CShutsujinHisakuTest& t) {
             pcForce(kComputerForce)->SetHisakuPoint(kPlanCost - 1);
             t.SetParam(772, 0);
         }, sortieOnly},
        {"the plan and the battle plan together cost more than the points", [](CShutsujinHisakuTest& t) {
             t.BattlePlan(kPoints - kPlanCost + 1);
         }, none},
        {"the plan and the battle plan together are paid", [](CShutsujinHisakuTest& t) {
             t.BattlePlan(kPoints - kPlanCost);
         }, planThenSortie},
        {"the battle plan alone costs more than the points", [](CShutsujinHisakuTest& t) {
             t.BattlePlan(kPoints + 1);
         }, none},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        Knows({23});
        SetParam(774, 0);
        c.set(*this);
        ASSERT_TRUE(bRun());
        EXPECT_EQ(CommitNames(), c.commits);
        const bool waited = c.commits.empty();
        EXPECT_EQ(pcCity(kComputerSource)->nGetAiPermitTurn(), waited ? kComputerTurn + 1 : kComputerTurn);
        if (waited) {
            EXPECT_EQ(pcForce(kComputerForce)->nGetHisakuKaikin(), kComputerTurn + 1);
        }
    }
}

// While plan 3 runs, an officer with the plan's proposal skill proposes its own effect before the
// sortie when the source's wounded would carry the attack and the force can pay for it beside the
// army's battle plan.
TEST_F(CShutsujinHisakuTest, TheProposalBeforeASortie) {
    constexpr int32_t kSkill = 6;
    constexpr int32_t kProposer = 21;
    constexpr int32_t kProposalCost0 = 20;
    struct SCase {
        const char* pszName;
        std::function<void(CShutsujinHisakuTest&)> set;
        bool bProposal;
    };
    const SCase cases[] = {
        {"the plan's own effect", [](CShutsujinHisakuTest&) {}, true},
        {"points below its cost", [](CShutsujinHisakuTest&) {
             pcForce(kComputerForce)->SetHisakuPoint(kProposalCost0 - 1);
         }, false},
        {"points reach its cost and the battle plan's", [](CShutsujinHisakuTest& t) {
             t.BattlePlan(kPoints - kProposalCost0);
             t.SetParam(772, 0);  // the attack's margin lets the sortie go on
         }, true},
        {"points below its cost and the battle plan's", [](CShutsujinHisakuTest& t) {
             t.BattlePlan(kPoints - kProposalCost0 + 1);
             t.SetParam(772, 0);  // the attack's margin lets the sortie go on
         }, false},
        {"the source's wounded are too few", [](CShutsujinHisakuTest& t) { t.SetParam(801, 100'000); }, false},
        {"a proposal was made this month", [](CShutsujinHisakuTest&) { pcForce(kComputerForce)->SetHisakuSearched(true); },
         false},
        {"no plan runs", [](CShutsujinHisakuTest&) {
             pcForce(kComputerForce)->SetHisakuActive(static_cast<EHisaku>(-1));
         }, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        // Plan 3 runs against the target's force; officer 21 has its proposal skill.
        PutPlan(3, HISAKU_TYPE_OTHER, kPlanCost, 6, kSkill, kProposalCost0);
        Person(kProposer).Skill(kSkill, 1);
        pcForce(kComputerForce)->SetHisakuActive(static_cast<EHisaku>(3));
        pcForce(kComputerForce)->SetHisakuCounter(2);
        pcForce(kComputerForce)->SetHisakuTargetForce(static_cast<EForce>(kTargetForce));
        // The source's wounded (1,000, all counted) against parameter 801's 100.
        pcCity(kComputerSource)->SetWoundSoldier(1000);
        SetParam(508, 100);
        SetParam(801, 100);
        c.set(*this);
        ASSERT_TRUE(bRun());
        const Names names = CommitNames();
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names.back(), kSortieCommit);
        if (!c.bProposal) {
            EXPECT_EQ(names, Names{kSortieCommit});
            continue;
        }
        ASSERT_EQ(names, (Names{kProposal, kSortieCommit}));
        const std::vector<int32_t> fields = CommitFields(0);
        EXPECT_EQ(fields[kProposalOfficer], kProposer);
        EXPECT_EQ(fields[kProposalCount], 1);
        EXPECT_EQ(fields[kProposalKind], KENSAKU_KIND_HISAKU);
        EXPECT_EQ(fields[kProposalCost], kProposalCost0);
    }
}

}  // namespace shutsujin_hisaku_test
