// The decisions' budget of secret-plan points: the reserve for battle plans, the affordability of a
// plan and of a search on top of it, the ranking and choice of search candidates, the strategic
// activation of plan 4 for a transport with its conditions and return codes, the computer's search of
// the plan's own kind, and the defence need.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ai_realm_fixture.h"
#include "hisaku_points_support.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_kensaku.h"
#include "rules/sort_func.h"
#include "strategy/commands/strategy_kensaku_cmd_ctrl.h"

namespace hisaku_point_test {

using ai_realm_fixture::CAiRealmTest;
using hisaku_points_support::CPointsProbe;
using hisaku_points_support::pcPlan;
using hisaku_points_support::PutPlan;
using V = std::vector<int32_t>;

// Force 1 (district 2: cities 3, 4 and 6, sovereign 20) is the computer force the tests decide for.
constexpr int32_t kForce = 1;
constexpr int32_t kDistrict = 2;
constexpr int32_t kSovereign = 20;
// Plan 4 (own force, 50 points, 6 months, search skill 7, own-kind search cost 20); plans 30 and 31
// are battle plans of 40 and 70 points.
constexpr int32_t kYusouPlan = 4;
constexpr int32_t kYusouSkill = 7;
constexpr int32_t kBattlePlanLow = 30;
constexpr int32_t kBattlePlanHigh = 31;
// Well above the 70 points that plan 4 and its dearest search come to in the activation tests, so
// a case about scarcity sets its own lower stock.
constexpr int32_t kPoints = 500;

// The base of the other fixtures here. The table-driven tests call TearDown and SetUp by hand
// before a case, so whatever a case takes for granted has to be restored in SetUp, and a derived
// SetUp runs this one first and then changes values on top of it.
class CHisakuPointTest : public CAiRealmTest {
protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        SetParam(712, 1000);  // plan points are not capped below the plans' own
        PutPlan(kYusouPlan, HISAKU_TYPE_OWN, 50, 6, kYusouSkill, 20);
        PutPlan(kBattlePlanLow, HISAKU_TYPE_BATTLE, 40);
        PutPlan(kBattlePlanHigh, HISAKU_TYPE_BATTLE, 70);
        // A second plan of the own-force type, for the cases that need an active or requested plan
        // other than plan 4.
        PutPlan(5, HISAKU_TYPE_OWN, 30);
        // Slot 0 makes the sovereign the executor of plan 4. Tests that give him a battle plan use
        // slot 1 to leave this one intact, and the case without an executor writes -1 here.
        Person(kSovereign).Hisaku(0, kYusouPlan);
        // The fixture's army 0 (force 1) has no staff officer until a test gives it one.
        ArmyStaff(0, ai_realm_fixture::realm::kNeighbourDistrict, -1);
        pcForce(kForce)->SetHisakuPoint(kPoints);
        // The next-attempt months in the cases are measured against this turn: 11 has not come
        // yet, 10 has.
        Turn(10);
        // The probe is given its manager first and then the district it decides for. A test about
        // the player's district repeats the Update call with that district after SetUp.
        m_Probe.bCreate(&m_Manager);
        m_Probe.Update(pcDistrict(kDistrict), nullptr, 0);
    }

    // Army g in use for district d with the staff officer (-1 none).
    static void ArmyStaff(int32_t g, int32_t d, int32_t staff) {
        SGunzeiSaveData* r = g_GameData.cGetGunzeiElement()->pGetRecord(static_cast<uint32_t>(g));
        // A record without a leader is given officer 23 so that the army counts as in use; a
        // leader already there is kept.
        if (r->nGet<SGunzeiSaveData::kLeader>() == -1) {
            r->Set<SGunzeiSaveData::kLeader>(23);
        }
        r->Set<SGunzeiSaveData::kDistrict>(d);
        // The number is stored unchecked, which lets a case name a staff officer who does not
        // exist, such as 1499, as distinct from -1 for no staff officer.
        r->Set<SGunzeiSaveData::kStrategist>(staff);
    }
    static CForce* pcOwn() { return pcForce(kForce); }

    CPointsProbe m_Probe;
};

// ---- the reserve ----

TEST_F(CHisakuPointTest, ReserveIsTheFirstStaffedArmysBestBattlePlanPlusTheBestAffordableOne) {
    struct SCase {
        const char* name;
        std::function<void()> setUp;
        int32_t expected;
    };
    const SCase cases[] = {
        {"no staff officer and no battle plan", []() {}, 0},
        {"staff officer's best battle plan",
         [this]() {
             // His dearest battle plan counts, not the sum: 40 and 70 points give 70.
             Person(22).Hisaku(0, kBattlePlanLow).Hisaku(1, kBattlePlanHigh).Hisaku(2, kYusouPlan);
             ArmyStaff(0, kDistrict, 22);
         },
         70},
        {"staff officer knowing no battle plan", [this]() {
             // Plan 4 costs 50 points but is not of the battle type, so it adds nothing to the
             // reserve.
             Person(22).Hisaku(0, kYusouPlan);
             ArmyStaff(0, kDistrict, 22);
         }, 0},
        {"best affordable battle plan of the force",
         [this]() { Person(kSovereign).Hisaku(1, kBattlePlanLow); }, 40},
        {"a battle plan the points do not cover is left out",
         [this]() {
             // The sovereign's plan costs 70 points. With 69 in stock it is left out and the
             // reserve is 0; with exactly 70 in the next case it counts in full.
             Person(kSovereign).Hisaku(1, kBattlePlanHigh);
             pcOwn()->SetHisakuPoint(69);
         },
         0},
        {"a battle plan the points just cover",
         [this]() {
             Person(kSovereign).Hisaku(1, kBattlePlanHigh);
             pcOwn()->SetHisakuPoint(70);
         },
         70},
        {"both parts",
         [this]() {
             // The two parts are added: 70 from the staff officer and 40 from the sovereign.
             Person(22).Hisaku(0, kBattlePlanHigh);
             ArmyStaff(0, kDistrict, 22);
             Person(kSovereign).Hisaku(1, kBattlePlanLow);
         },
         110},
        {"the first army of the force with a staff officer",
         [this]() {
             // Army 0 comes first and its staff officer knows the 70-point plan, but it serves the
             // ally's district and is passed over. Army 1 has no staff officer and is passed over
             // too, so army 2 supplies the 40.
             Person(32).Hisaku(0, kBattlePlanHigh);
             ArmyStaff(0, ai_realm_fixture::realm::kAllyDistrict, 32);
             ArmyStaff(1, kDistrict, -1);
             Person(22).Hisaku(0, kBattlePlanLow);
             ArmyStaff(2, kDistrict, 22);
         },
         40},
        {"a missing staff officer ends the walk",
         [this]() {
             // Unlike -1, which lets the walk go on, a staff number with no officer behind it
             // stops the walk. Army 2 and its 70-point plan are not reached and the reserve is 0.
             ArmyStaff(1, kDistrict, 1499);
             Person(22).Hisaku(0, kBattlePlanHigh);
             ArmyStaff(2, kDistrict, 22);
         },
         0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Plans, armies and points set by one case would otherwise carry over into the next and
        // change its sum.
        TearDown();
        SetUp();
        c.setUp();
        EXPECT_EQ(m_Probe.nCalcReservedHisakuPoint(pcOwn()), c.expected);
    }
    EXPECT_EQ(m_Probe.nCalcReservedHisakuPoint(nullptr), 0);
}

// ---- plan affordability ----

// Force 0 runs two districts; officer 18 of the second one (city 7) has the plan's dearest search.
class CHisakuPointAffordTest : public CHisakuPointTest {
protected:
    void SetUp() override {
        CHisakuPointTest::SetUp();
        SetParam(821, 100);
        SetParam(822, 100);
        SetParam(823, 100);
        Person(ai_realm_fixture::realm::kPlayerSovereign).Hisaku(0, kYusouPlan);
        // Intelligence 10 is what makes his search the dearest. With the parameters above at 100,
        // the cost is the plan's 50 points less (intelligence - 80): 50 - (10 - 80) = 120.
        Person(18).Abilities(65, 60, 10, 70);
    }
};

TEST_F(CHisakuPointAffordTest, StockMustCoverPointDearestSearchOfEveryOfficerAndReserve) {
    CForce* force = pcForce(ai_realm_fixture::realm::kPlayer);
    const CPerson* sovereign = pcPerson(ai_realm_fixture::realm::kPlayerSovereign);
    const int32_t dearest = cmdctrl_util::nCalcKensakuShouhiPoint(static_cast<EPerson>(18),
                                                                  static_cast<EHisaku>(kYusouPlan), KENSAKU_KIND_NONE);
    ASSERT_EQ(dearest, 120);  // 130 - intelligence 10
    // The sovereign is the officer handed to the check, so his own search has to be cheaper than
    // officer 18's. Otherwise the test could not tell a check over all officers from one that
    // looks at the given officer alone.
    ASSERT_LT(cmdctrl_util::nCalcKensakuShouhiPoint(sovereign->eGetNumber(), static_cast<EHisaku>(kYusouPlan),
                                                    KENSAKU_KIND_NONE),
              dearest);
    Person(ai_realm_fixture::realm::kPlayerSovereign).Hisaku(1, kBattlePlanLow);  // a 40-point reserve
    // 50 for the plan, 120 for the search and 40 for the reserve make 210: a stock of 210 is
    // enough and 209 is not.
    const int32_t need = 50 + dearest + 40;
    for (const int32_t stock : {need, need - 1}) {
        SCOPED_TRACE(stock);
        force->SetHisakuPoint(stock);
        // The four outputs are the stock, the plan's points, the dearest search and the reserve.
        // They are filled in on a refusal as well, and the -1 start values would show one that was
        // not written.
        int32_t out[4] = {-1, -1, -1, -1};
        const bool affordable = m_Probe.bCheckHisakuPoint(force, static_cast<EHisaku>(kYusouPlan), sovereign, &out[0],
                                                          &out[1], &out[2], &out[3]);
        EXPECT_EQ(affordable, stock == need);
        EXPECT_EQ(V(out, out + 4), (V{stock, 50, dearest, 40}));
    }
    // The out-parameters may be left out.
    force->SetHisakuPoint(need);
    EXPECT_TRUE(m_Probe.bCheckHisakuPoint(force, static_cast<EHisaku>(kYusouPlan), sovereign, nullptr, nullptr,
                                          nullptr, nullptr));
}

TEST_F(CHisakuPointAffordTest, MissingForcePlanOrOfficerIsNotAffordable) {
    const CPerson* sovereign = pcPerson(kSovereign);
    // A stock far above any need in this test, so that a refusal cannot be put down to a shortage
    // of points.
    pcOwn()->SetHisakuPoint(2000);
    struct SCase {
        const char* name;
        const CForce* force;
        int32_t plan;
        const CPerson* officer;
    };
    const SCase cases[] = {
        {"no force", nullptr, kYusouPlan, sovereign}, {"no officer", pcOwn(), kYusouPlan, nullptr},
        {"plan 60", pcOwn(), 60, sovereign},         {"plan 127", pcOwn(), 127, sovereign},
        {"plan -2", pcOwn(), -2, sovereign},         {"unused plan 40", pcOwn(), 40, sovereign},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t out[4] = {-1, -1, -1, -1};
        EXPECT_FALSE(m_Probe.bCheckHisakuPoint(c.force, static_cast<EHisaku>(c.plan), c.officer, &out[0], &out[1],
                                               &out[2], &out[3]));
        // A refusal for a missing argument sets the outputs to 0 and does not leave the callers'
        // -1 in place.
        EXPECT_EQ(V(out, out + 4), (V{0, 0, 0, 0}));
    }
    // The same force, officer and stock pass with plan 4, which ties the refusals above to the one
    // argument each row spoils.
    EXPECT_TRUE(m_Probe.bCheckHisakuPoint(pcOwn(), static_cast<EHisaku>(kYusouPlan), sovereign, nullptr, nullptr,
                                          nullptr, nullptr));
}

// ---- plan 4 for a transport ----

// Every condition of the activation holds: officer 21 has the plan's search skill; food 52,000
// against a need of 37,500 soldiers x 100 per hundred (parameter 290: 1) / 100 x parameter 639 (10)
// / 10 = 37,500, so the points must reach parameter 1166 (60); city 3 faces the player (front), city 4 holds 12,000 spare
// soldiers (parameter 149: 1,000; 12,000 - parameter 31 (100) reaches parameter 640, 11,900), city
// 6 holds too few to count; the plan costs 50 and its dearest search 20, no reserve: 70 points.
class CHisakuHatsudouTest : public CHisakuPointTest {
protected:
    void SetUp() override {
        CHisakuPointTest::SetUp();
        // Zero keeps the pause after an activation out of the other cases. The case about the
        // pause raises this to 501, one above the 500 points held, and puts the last activation in
        // the current turn.
        SetParam(779, 0);
        SetParam(290, 1);
        SetParam(639, 10);
        SetParam(1166, 60);
        SetParam(149, 1000);
        SetParam(31, 100);
        SetParam(640, 11900);
        Person(21).Skill(kYusouSkill, 1);
        pcCity(4)->SetSoldier(12000);
        pcCity(6)->SetSoldier(500);
        Refresh();
    }

    // Rebuilds the temporary data of the force's districts. Call it after changing cities or
    // parameters and before nDecide, so that the decision is not asked on figures worked out
    // before the change.
    void Refresh() { m_Manager.UpdateEveryDistrictTempData(pcOwn()); }
    // The defaults describe the transport for which every condition holds, so a test passes just
    // what it varies. A negative plan number becomes a null plan record.
    int32_t nDecide(int32_t soldiers = 2000, int32_t turns = 1, int32_t plan = kYusouPlan) {
        return m_Probe.DecideHisakuHatsudou(nullptr, pcOwn(), plan >= 0 ? pcPlan(plan) : nullptr, soldiers, turns);
    }
};

TEST_F(CHisakuHatsudouTest, ActivationCommitsPlanFourForTheOwnForce) {
    // The food figures in the cases below are worked out from this total of 37,500, so a change in
    // the fixture's garrisons shows up here first.
    ASSERT_EQ(pcOwn()->CalcTotalSoldier(), 25000 + 12000 + 500);
    EXPECT_EQ(nDecide(), 1);
    ASSERT_EQ(g_CommitJournal.uiGetCount(), 1u);
    EXPECT_EQ(CommitNames()[0], "CStrategyHisakuCmdCtrl::PostProcess");
    // Plan, own force, target force (the own), executor, his plan point.
    EXPECT_EQ(CommitFields(0), (V{kYusouPlan, kForce, kForce, kSovereign, 50}));
    // Starting the plan takes its 50 points and no more: 500 becomes 450. The 20 points for a
    // search are a condition for starting, not part of the price. The next-attempt month stays at
    // 0.
    EXPECT_EQ(pcOwn()->eGetHisakuActive(), kYusouPlan);
    EXPECT_EQ(pcOwn()->nGetHisakuCounter(), 6);
    EXPECT_EQ(pcOwn()->eGetHisakuTargetForce(), kForce);
    EXPECT_EQ(pcOwn()->nGetHisakuPoint(), kPoints - 50);
    EXPECT_EQ(pcOwn()->nGetHisakuKaikin(), 0);
}

// The return code does not tell whether the plan was started: 1 comes back both for a commit and
// when most conditions fail, so each row states the commit separately. 0 comes back for a null
// plan and for points that do not cover plan, search and reserve, and of these just the shortage
// moves the next attempt to the following month.
TEST_F(CHisakuHatsudouTest, ConditionsAndReturnCodes) {
    struct SCase {
        const char* name;
        std::function<void()> setUp;
        int32_t soldiers, turns, plan;
        int32_t expected;
        bool committed;
        int32_t nextAttempt;  // the force's earliest month of its next attempt afterwards
    };
    const auto none = []() {};
    const SCase cases[] = {
        {"all conditions hold", none, 2000, 1, kYusouPlan, 1, true, 0},
        {"no plan", none, 2000, 1, -1, 0, false, 0},
        {"another plan is active", []() { pcOwn()->SetHisakuActive(static_cast<EHisaku>(5)); },
         2000, 1, kYusouPlan, 1, false, 0},
        {"the player's district",
         [this]() {
             // The force passed to the decision is still force 1; the probe's district alone stops
             // it.
             m_Probe.Update(pcDistrict(ai_realm_fixture::realm::kPlayerAiDistrict), nullptr, 0);
         },
         2000, 1, kYusouPlan, 1, false, 0},
        {"the next attempt's month has not come", []() { pcOwn()->SetHisakuKaikin(11); }, 2000,
         1, kYusouPlan, 1, false, 11},
        {"the next attempt's month has come", []() { pcOwn()->SetHisakuKaikin(10); }, 2000, 1,
         kYusouPlan, 1, true, 10},
        {"the pause since the last activation",
         [this]() {
             SetParam(779, kPoints + 1);
             pcOwn()->SetHisakuShiyou(10);
         },
         2000, 1, kYusouPlan, 1, false, 0},
        {"no officer carries the plan out", [this]() { Person(kSovereign).Hisaku(0, -1); }, 2000,
         1, kYusouPlan, 1, false, 0},
        {"negative soldiers", none, -1, 1, kYusouPlan, 1, false, 0},
        {"a short transport without the plan's search skill",
         [this]() { Person(21).Skill(kYusouSkill, 0); }, 2000, 1, kYusouPlan, 1, false, 0},
        {"a transport of two turns needs no search skill",
         [this]() { Person(21).Skill(kYusouSkill, 0); }, 2000, 2, kYusouPlan, 1, true, 0},
        {"enough food and points below parameter 1166",
         [this]() { SetParam(1166, kPoints + 1); }, 2000, 1, kYusouPlan, 1, false, 0},
        {"a food need just covered",
         [this]() {
             // Food equal to the need counts as enough, so the test against parameter 1166
             // applies, and 500 points against 501 stop the plan.
             SetParam(1166, kPoints + 1);
             SetParam(639, 14);  // 37,500 x 14 / 10 = 52,500
             pcDistrict(kDistrict)->SetFood(52500);
         },
         2000, 1, kYusouPlan, 1, false, 0},
        {"short food skips the points test",
         [this]() {
             SetParam(1166, kPoints + 1);
             SetParam(639, 14);
             // One unit less makes the food short. The test against parameter 1166 is then left
             // out, and the same 500 points that stopped the previous case let the plan start.
             pcDistrict(kDistrict)->SetFood(52499);
         },
         2000, 1, kYusouPlan, 1, true, 0},
        {"a food need past 32 bits is short food",
         [this]() {
             // The product has to be formed in more than 32 bits. Wrapped into a signed 32-bit
             // value, 2,250,000,000 would become -2,044,967,296, the food of 52,000 would look
             // ample, and the points test would wrongly stop the plan.
             SetParam(1166, kPoints + 1);
             SetParam(290, 30);    // 37,500 x 3,000 per hundred / 100 = 1,125,000
             SetParam(639, 2000);  // x 2,000 = 2,250,000,000 > 2^31
         },
         2000, 1, kYusouPlan, 1, true, 0},
        {"one spare soldier short", []() { pcCity(4)->SetSoldier(11999); }, 2000, 1, kYusouPlan,
         1, false, 0},
        {"a city below parameter 149 spares nothing", [this]() { SetParam(149, 12001); }, 2000,
         1, kYusouPlan, 1, false, 0},
        {"points one short of plan, search and reserve", []() { pcOwn()->SetHisakuPoint(69); },
         2000, 1, kYusouPlan, 0, false, 11},
        {"points just covering plan, search and reserve",
         []() { pcOwn()->SetHisakuPoint(70); }, 2000, 1, kYusouPlan, 1, true, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.setUp();
        // Has to follow the case's own changes. With 11,999 soldiers, for example, city 4 spares
        // 11,999 - 100 = 11,899, one below the 11,900 of parameter 640.
        Refresh();
        EXPECT_EQ(nDecide(c.soldiers, c.turns, c.plan), c.expected);
        EXPECT_EQ(g_CommitJournal.uiCountOf("CStrategyHisakuCmdCtrl::PostProcess"), c.committed ? 1u : 0u);
        EXPECT_EQ(pcOwn()->nGetHisakuKaikin(), c.nextAttempt);
    }
}

TEST_F(CHisakuHatsudouTest, TheFrontCityDoesNotSpareSoldiers) {
    ASSERT_TRUE(m_Manager.bIsJissitsuZensenCity(static_cast<ECity>(3)));
    // Counted as a source, city 3 would pass on its own, while city 4 spares 11,899 and falls one
    // short. The huge garrison also raises the food need above 1,000,000, so the points test is
    // skipped and the missing spare soldiers are what stops the plan.
    pcCity(3)->SetSoldier(999999);
    pcCity(4)->SetSoldier(11999);
    Refresh();
    // The code is 1 although nothing is committed: a lack of spare soldiers is not treated as a
    // failed payment and does not return 0.
    EXPECT_EQ(nDecide(), 1);
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
}

TEST_F(CHisakuHatsudouTest, FailedAttemptWaitsForTheNextMonthHeldToTheLastMonth) {
    // One point below the 70 for plan and search, which is the failure that sets a new
    // next-attempt month.
    pcOwn()->SetHisakuPoint(69);
    for (const auto& [turn, next] : {std::pair{10, 11}, std::pair{32766, 32767}, std::pair{32767, 32767}}) {
        SCOPED_TRACE(turn);
        // The second pair leaves 32767 behind, which is also what the third expects. Without the
        // reset the third would pass even if the decision wrote nothing.
        pcOwn()->SetHisakuKaikin(0);
        Turn(turn);
        EXPECT_EQ(nDecide(), 0);
        EXPECT_EQ(pcOwn()->nGetHisakuKaikin(), next);
    }
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
}

// ---- search ranking and choice ----

TEST_F(CHisakuPointTest, SearchPriorityOrdersByPrimarySecondaryServiceStartAndNumber) {
    // Officers 21 and 22 share a service start, so a tie between them goes down to the number,
    // while 23 differs from both in the service start.
    Person(21).ShikanNen(195);
    Person(22).ShikanNen(195);
    Person(23).ShikanNen(198);
    // The keys are asked in turn: the primary value, the secondary one if useSecondary is set, the
    // later service start, then the lower number. With useSecondary 0, secondary values of 3 and 2
    // change nothing: officer 22 still loses to 21 on the number.
    struct SCase {
        const char* name;
        int32_t i, j;  // officers
        int32_t primaryI, primaryJ, secondaryI, secondaryJ, useSecondary;
        bool expected;
    };
    const SCase cases[] = {
        {"higher primary", 21, 22, 60, 50, 0, 9, 1, true},
        {"lower primary", 21, 22, 50, 60, 9, 0, 1, false},
        {"tie, higher secondary used", 21, 22, 50, 50, 3, 2, 1, true},
        {"tie, lower secondary used", 21, 22, 50, 50, 2, 3, 1, false},
        {"tie, secondary not used: the lower number", 22, 21, 50, 50, 3, 2, 0, false},
        {"tie: the later service start", 23, 21, 50, 50, 0, 0, 0, true},
        {"tie: the earlier service start", 21, 23, 50, 50, 0, 0, 0, false},
        {"tie in everything: the lower number", 21, 22, 50, 50, 0, 0, 1, true},
        {"tie in everything: the higher number", 22, 21, 50, 50, 0, 0, 1, false},
        {"i missing", -1, 21, 90, 10, 0, 0, 0, false},
        {"j missing", 21, 1500, 90, 10, 0, 0, 0, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Index 0 holds i and index 1 holds j, so the call asks whether i goes before j. If either
        // number has no officer behind it, the answer is false, even with a primary value of 90
        // against 10.
        const EPerson persons[2] = {static_cast<EPerson>(c.i), static_cast<EPerson>(c.j)};
        const int32_t primary[2] = {c.primaryI, c.primaryJ};
        const int32_t secondary[2] = {c.secondaryI, c.secondaryJ};
        EXPECT_EQ(CStrategyBaseAlgo::bCheckKensakuPriority(0, 1, persons, primary, secondary, c.useSecondary),
                  c.expected);
    }
}

TEST_F(CHisakuPointTest, SearchChoiceKeepsTheKindAndWhatTheForceCanPay) {
    Person(21).ShikanNen(195);
    Person(22).ShikanNen(195);
    Person(23).ShikanNen(198);
    pcOwn()->SetHisakuActive(static_cast<EHisaku>(kYusouPlan));
    const EKensakuKind k0 = KENSAKU_KIND_HISAKU, k1 = KENSAKU_KIND_NORMAL, k2 = KENSAKU_KIND_EXTRA;
    // The arrays run in parallel, one index per candidate. Those of another kind or with a cost
    // above the points drop out, then the highest probability wins. With 30 points a candidate
    // with probability 90 and cost 31 loses to one with 60 and cost 30; at cost 30 he wins.
    struct SCase {
        const char* name;
        EKensakuKind kind;
        EPerson persons[3];
        EKensakuKind kinds[3];
        int32_t power[3], probability[3], cost[3];
        int32_t points, useReserve;
        int32_t chosen;  // -1: none
    };
    using P = EPerson;
    const SCase cases[] = {
        {"the highest probability of the kind", k1, {P(21), P(22), P(23)}, {k1, k2, k1}, {1, 1, 1}, {40, 90, 60},
         {10, 10, 10}, kPoints, 0, 23},
        {"equal probability and service start: the lower number", k2, {P(22), P(21), P(23)}, {k2, k2, k1},
         {0, 0, 0}, {70, 70, 90}, {10, 10, 10}, kPoints, 0, 21},
        {"the later service start", k2, {P(21), P(23), P(22)}, {k2, k2, k2}, {0, 0, 0}, {70, 70, 70},
         {10, 10, 10}, kPoints, 0, 23},
        {"power decides between kind 1 candidates", k1, {P(21), P(22), P(23)}, {k1, k1, k0}, {2, 5, 9},
         {70, 70, 99}, {10, 10, 10}, kPoints, 0, 22},
        {"power does not count for kind 0", k0, {P(22), P(21), P(23)}, {k0, k0, k1}, {9, 1, 0}, {70, 70, 99},
         {10, 10, 10}, kPoints, 0, 21},
        {"a cost above the points is left out", k1, {P(21), P(22), P(23)}, {k1, k1, k1}, {1, 1, 1}, {40, 90, 60},
         {10, 31, 30}, 30, 0, 23},
        {"equality passes without the reserve", k1, {P(21), P(22), P(23)}, {k1, k1, k1}, {1, 1, 1}, {40, 90, 60},
         {10, 30, 30}, 30, 0, 22},
        {"none affordable", k1, {P(21), P(22), P(23)}, {k1, k1, k1}, {1, 1, 1}, {40, 90, 60}, {31, 31, 31}, 30, 0,
         -1},
        {"none of the kind", k2, {P(21), P(22), P(23)}, {k1, k0, k1}, {1, 1, 1}, {40, 90, 60}, {1, 1, 1}, kPoints, 0,
         -1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        pcOwn()->SetHisakuPoint(c.points);
        // Values an earlier sort left behind must not count.
        for (const EPerson p : c.persons) {
            // The stale values favour the lower number, 979 for officer 21 against 977 for officer
            // 23, so a choice that sorted on them would go wrong in the rows that expect 23.
            sort_func::SetPersonTmpData(p, 1000 - p);
            sort_func::SetPersonTmpData2(p, 1000 - p);
        }
        // 77 is not among the candidates. When no candidate qualifies, the call has to overwrite
        // it with -1 and not leave the caller's value standing.
        EPerson chosen = static_cast<EPerson>(77);
        const bool found = m_Probe.bCheckKensakuSub(pcOwn(), c.kind, 3, c.persons, c.kinds, c.power, c.probability,
                                                    c.cost, chosen, c.useReserve);
        EXPECT_EQ(found, c.chosen != -1);
        EXPECT_EQ(chosen, c.chosen);
    }
}

TEST_F(CHisakuPointTest, SearchChoiceWithTheReserveKeepsItBack) {
    // Officer 21's kind-1 search of plan 4 costs max(50 x 100 / 100 - (intelligence 60 - 80) x 100 /
    // 100, 10) = 70; the sovereign's 40-point battle plan is the reserve.
    SetParam(821, 100);
    SetParam(822, 100);
    Person(kSovereign).Hisaku(1, kBattlePlanLow);
    pcOwn()->SetHisakuActive(static_cast<EHisaku>(kYusouPlan));
    const EPerson persons[3] = {static_cast<EPerson>(21), static_cast<EPerson>(-1), static_cast<EPerson>(-1)};
    const EKensakuKind kinds[3] = {KENSAKU_KIND_NORMAL, KENSAKU_KIND_NONE, KENSAKU_KIND_NONE};
    // The listed cost of 5 differs from the 70 worked out for officer 21 on purpose. Without the
    // reserve the listed cost decides, so 5 points are enough and 4 are not. With it the officer's
    // own 70 and the 40 held back decide: 110 is enough and 109 is not, though 109 would easily
    // cover 5 + 40.
    const int32_t power[3] = {1, 0, 0}, probability[3] = {80, 0, 0}, cost[3] = {5, 0, 0};
    for (const auto& [points, useReserve, found] :
         {std::tuple{109, 1, false}, std::tuple{110, 1, true}, std::tuple{5, 0, true}, std::tuple{4, 0, false}}) {
        SCOPED_TRACE(points);
        pcOwn()->SetHisakuPoint(points);
        ASSERT_EQ(m_Probe.bCheckKensakuPoint(pcOwn(), pcPerson(21), KENSAKU_KIND_NORMAL), points >= 110);
        EPerson chosen = static_cast<EPerson>(-1);
        EXPECT_EQ(m_Probe.bCheckKensakuSub(pcOwn(), KENSAKU_KIND_NORMAL, 1, persons, kinds, power, probability, cost,
                                           chosen, useReserve),
                  found);
    }
    // Without an active plan no search is affordable.
    pcOwn()->SetHisakuActive(static_cast<EHisaku>(-1));
    EXPECT_FALSE(m_Probe.bCheckKensakuPoint(pcOwn(), pcPerson(21), KENSAKU_KIND_NORMAL));
    EPerson chosen = static_cast<EPerson>(-1);
    EXPECT_FALSE(m_Probe.bCheckKensakuSub(nullptr, KENSAKU_KIND_NORMAL, 1, persons, kinds, power, probability, cost,
                                          chosen, 0));
}

// ---- the computer's search of the plan's own kind ----

// Force 1 runs plan 4 with 3 months left; officer 21 alone holds the plan's search skill, so he is
// the one proposer of the plan's own kind.
class CDecideKensakuTest : public CHisakuPointTest {
protected:
    void SetUp() override {
        CHisakuPointTest::SetUp();
        Person(21).Skill(kYusouSkill, 1);
        pcOwn()->SetHisakuActive(static_cast<EHisaku>(kYusouPlan));
        pcOwn()->SetHisakuCounter(3);
    }

    // Receives the parallel outputs of GetAbleToKensaku, which has room for three candidates.
    // Entries from count onwards are not candidates.
    struct SCandidates {
        int32_t count = 0;
        EPerson persons[3] = {static_cast<EPerson>(-1), static_cast<EPerson>(-1), static_cast<EPerson>(-1)};
        EKensakuKind kinds[3] = {KENSAKU_KIND_NONE, KENSAKU_KIND_NONE, KENSAKU_KIND_NONE};
        int32_t probability[3] = {}, cost[3] = {}, power[3] = {};
    };
    // The district's proposals as the decision draws them.
    static SCandidates Candidates() {
        SCandidates c;
        // The tests compare these proposals with what the decision commits, so they depend on
        // RandI giving the same number for the same arguments here and in the decision.
        cmdctrl_util::GetAbleToKensaku(static_cast<EDistrict>(kDistrict), quorfunc::RandI(65535, 0, 0, 0, 0), c.count,
                                       c.persons, c.kinds, c.probability, c.cost, c.power, static_cast<EHisaku>(-1));
        return c;
    }
    // The index of the one candidate of the plan's own kind.
    static int32_t nOwnKind(const SCandidates& c) {
        // Returns -1 if there is none, which callers must rule out before using the result as an
        // index. A second one is reported as a failure and the later index is returned.
        int32_t found = -1;
        for (int32_t k = 0; k < c.count; ++k) {
            if (c.kinds[k] == KENSAKU_KIND_HISAKU) {
                EXPECT_EQ(found, -1) << "a second candidate of the own kind";
                found = k;
            }
        }
        return found;
    }
};

TEST_F(CDecideKensakuTest, CommitsTheOwnKindCandidateInTheRecordsFieldOrder) {
    const SCandidates c = Candidates();
    const int32_t k = nOwnKind(c);
    ASSERT_NE(k, -1);
    ASSERT_EQ(c.persons[k], 21);
    // The seed in the record is a different draw from the one behind the proposals: its arguments
    // include the force's points. It uses the stock before payment, hence kPoints and not the
    // reduced amount.
    const int32_t seed = quorfunc::RandI(65535, kPoints, 0, 0, 0);
    // Whatever index k the candidate had among the proposals, the record carries him in slot 0
    // with a count of 1. Slots 1 and 2 hold -1 for officer and kind and 0 for the figures.
    m_Probe.DecideKensaku(pcOwn(), pcPlan(kYusouPlan));
    ASSERT_EQ(CommitNames(), std::vector<std::string>{"CStrategyKensakuCmdCtrl::PostProcess"});
    // City, seed, the choice, three officers, the count, three kinds, three costs, chances, powers.
    EXPECT_EQ(CommitFields(0), (V{3, seed, 0, 21, -1, -1, 1, 0, -1, -1, c.cost[k], 0, 0, c.probability[k], 0, 0,
                                  c.power[k], 0, 0}));
    // This mark is what keeps the force from searching again under the same plan; the test of the
    // gates sets it by hand.
    EXPECT_TRUE(pcOwn()->IsHisakuSearched());
    EXPECT_EQ(pcOwn()->nGetHisakuPoint(), kPoints - c.cost[k]);
}

TEST_F(CDecideKensakuTest, NothingWhenAGateStopsIt) {
    // SetUp leaves a state in which the search goes through, as the test above shows, and each row
    // spoils one condition of it.
    struct SCase {
        const char* name;
        std::function<void()> setUp;
        int32_t plan;
    };
    const SCase cases[] = {
        {"no plan", []() {}, -1},
        {"another plan than the active one", []() {}, 5},
        {"a search already made under the plan", []() { pcOwn()->SetHisakuSearched(true); },
         kYusouPlan},
        {"the player's district",
         [this]() {
             m_Probe.Update(pcDistrict(ai_realm_fixture::realm::kPlayerAiDistrict), nullptr, 0);
         },
         kYusouPlan},
        {"nobody with the plan's search skill", [this]() { Person(21).Skill(kYusouSkill, 0); },
         kYusouPlan},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.setUp();
        m_Probe.DecideKensaku(pcOwn(), c.plan >= 0 ? pcPlan(c.plan) : nullptr);
        EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
        // The journal alone would not show points taken without a commit, so the stock is compared
        // as well.
        EXPECT_EQ(pcOwn()->nGetHisakuPoint(), kPoints);
    }
}

TEST_F(CDecideKensakuTest, TheReserveHoldsTheSearchBack) {
    Person(kSovereign).Hisaku(1, kBattlePlanHigh);  // a 70-point reserve while the points cover it
    const SCandidates c = Candidates();
    const int32_t k = nOwnKind(c);
    ASSERT_NE(k, -1);
    // The search's own cost and the 70 held back must both fit: one point less and no search is
    // made.
    const int32_t need = c.cost[k] + 70;
    for (const int32_t points : {need - 1, need}) {
        SCOPED_TRACE(points);
        // The fixture is not rebuilt between the two runs, so the journal and the search mark are
        // reset by hand. A leftover mark would stop the next run before the points were looked at.
        g_CommitJournal.Clear();
        pcOwn()->SetHisakuPoint(points);
        pcOwn()->SetHisakuSearched(false);
        m_Probe.DecideKensaku(pcOwn(), pcPlan(kYusouPlan));
        EXPECT_EQ(g_CommitJournal.uiGetCount(), points == need ? 1u : 0u);
    }
}

// ---- the defence need ----

TEST_F(CHisakuPointTest, DefenceNeedLowDefencesAndFewerSoldiersThanTheWatchedEnemy) {
    using ai_realm_fixture::realm::kFrontCity;
    m_Probe.Update(pcDistrict(ai_realm_fixture::realm::kPlayerAiDistrict), nullptr, 0);
    // The watched soldiers read below come from this data, so it has to be built for the player's
    // force first; SetUp works with force 1.
    m_Manager.UpdateEveryDistrictTempData(pcForce(ai_realm_fixture::realm::kPlayer));
    const int32_t watched = m_Manager.nGetMaxKeikaiCitySoldier(static_cast<ECity>(kFrontCity));
    // The cases use watched - 1 as a garrison, which has to stay at 0 or above.
    ASSERT_GT(watched, 0);
    const int32_t defense = pcCity(kFrontCity)->nCalcDefense();
    ASSERT_GE(defense, 0);
    // The force's other cities hold more soldiers than anything they watch.
    for (const int32_t c : {0, 1, 7}) {
        pcCity(c)->SetSoldier(999999);
    }
    struct SCase {
        int32_t threshold, soldiers;
        bool expected;
    };
    // Both conditions are needed and both are strict. Defences equal to parameter 778 are not low,
    // and a garrison equal to the watched enemy's is not smaller; either one turns the answer to
    // false.
    for (const SCase& c : {SCase{defense + 1, watched - 1, true}, SCase{defense, watched - 1, false},
                           SCase{defense + 1, watched, false}}) {
        SCOPED_TRACE(testing::Message() << c.threshold << " " << c.soldiers);
        SetParam(778, c.threshold);
        // The temporary data is not rebuilt after this. The first and third cases differ in the
        // garrison alone and expect different answers, so the check has to read the city's present
        // soldiers.
        pcCity(kFrontCity)->SetSoldier(c.soldiers);
        EXPECT_EQ(m_Probe.bCheckMeikou(), c.expected);
    }
}

}  // namespace hisaku_point_test
