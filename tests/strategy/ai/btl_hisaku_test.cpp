// The battle-plan choice: the staff-officer candidates, the strategist selection (one-unit armies,
// candidates needed as leaders, strong candidates), the plans by side and order value, the executor,
// the plan points, the test of each plan, the staff officer kept for his effect, the staff officer's
// step of the formation, and bad input; the strategists many mixed armies keep against the selection
// made the plain way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "hensei_support.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_algo_util_hensei_parts.h"

namespace btl_hisaku_test {

using namespace hensei_support;
using CU = CStrategyAlgoUtil;

// The choice's three results.
struct SChosen {
    int32_t nHisaku;
    int32_t nStrategist;
    int32_t nPoint;
    bool operator==(const SChosen&) const = default;
};
void PrintTo(const SChosen& c, std::ostream* os) {
    *os << "{plan " << c.nHisaku << ", strategist " << c.nStrategist << ", point " << c.nPoint << "}";
}

// What a choice is asked for, beyond the candidates.
struct SAsk {
    int32_t nAttack = 1;
    int32_t nUnits = 2;
    int32_t nSoldiers = 10000;
    int32_t nTarget = -1;
    int32_t nPreset = -1;
    int32_t nArmy = -1;
    int32_t nIgnorePoints = 0;
    int32_t nAttackPlans = 0;
};

// The leaders 100 (leadership 80, war 80) and 101 (70, 70) and the strategist 110 (skill 18,
// 40, 40) of force 1 in city 4; the strategist knows plan 5, usable on both sides. Candidates with
// a strategist effect only when a test lowers parameter 1147; selection rules 1 and 4 out of the
// way (parameters 917, 918) until a test sets them.
class CBtlHisakuTest : public CHenseiTestBase {
protected:
    static constexpr int32_t kStrategist = 110;
    static constexpr int32_t kPlan = 5;

    void SetUp() override {
        CHenseiTestBase::SetUp();
        SetParam(917, 1'000'000);
        SetParam(918, 1'000'000);
        SetParam(712, 1000);
        SetParam(1147, 200);
        Cand(100, 80, 80);
        Cand(101, 70, 70);
        Cand(kStrategist, 40, 40).Skill(18, 1).Hisaku(0, kPlan);
        Plan(kPlan, 1, 1);
    }

    static SChosen Choose(const SAsk& ask, std::vector<int32_t> persons) {
        std::vector<EPerson> list;
        for (const int32_t p : persons) {
            list.push_back(static_cast<EPerson>(p));
        }
        EHisaku hisaku = static_cast<EHisaku>(-99);
        EPerson strategist = static_cast<EPerson>(-99);
        int32_t point = -99;
        CU::CalcExecBtlHisaku(ask.nAttack, list.data(), static_cast<int32_t>(list.size()), ask.nUnits, ask.nSoldiers,
                              ask.nTarget >= 0 ? pcCity(ask.nTarget) : nullptr, hisaku, strategist, point,
                              static_cast<EPerson>(ask.nPreset), ask.nArmy >= 0 ? pcArmy(ask.nArmy) : nullptr,
                              ask.nIgnorePoints, ask.nAttackPlans);
        return {hisaku, strategist, point};
    }
    static SChosen Plan5By(int32_t p, int32_t point = 0) { return {kPlan, p, point}; }
    static constexpr SChosen kNone{-1, -1, 0};
};

TEST_F(CBtlHisakuTest, StaffCandidates) {
    Cand(120, 50, 50).Skill(18, 1);                   // strategist, effect by intelligence
    Cand(121, 50, 50).Skill(18, 1).Skill(19, 1);      // strategist with skill 19
    Cand(122, 50, 50).Skill(18, 1).Hisaku(0, kPlan);  // strategist with a battle plan
    Cand(123, 50, 50).Skill(19, 1).Hisaku(0, kPlan);  // neither ruler nor strategist
    Plan(7, 1, 1, 0, 1);
    Cand(124, 50, 50).Skill(18, 1).Hisaku(0, 7);      // a plan of another kind
    struct SCase {
        int32_t nPerson;
        int32_t nNoEffect, nNoPlans;
        int32_t nStrategistMin;  // parameter 1147
        bool bExpected;
    };
    const SCase cases[] = {
        {120, 0, 0, 0, true},    {120, 0, 0, 200, false}, {120, 1, 0, 0, false},  {121, 0, 0, 200, true},
        {121, 1, 1, 0, false},   {122, 1, 0, 200, true},  {122, 0, 1, 200, false}, {123, 0, 0, 0, false},
        {124, 1, 0, 0, false},   {realm::kNeighbourSovereign, 0, 0, 0, true},      {-1, 0, 0, 0, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.nPerson) + " " + std::to_string(c.nNoEffect) + std::to_string(c.nNoPlans));
        SetParam(1147, c.nStrategistMin);
        const CPerson* person = c.nPerson >= 0 ? pcPerson(c.nPerson) : nullptr;
        EXPECT_EQ(CU::bIsSangunKouho(person, c.nNoEffect, c.nNoPlans), c.bExpected);
    }
}

// Which candidates stay strategists: none for one unit or when every candidate is needed as a leader
// with enough soldiers; a strong one stays a leader; one alone with a placement tactic, or (in a
// defence against a strong attack) with a negative-destruction tactic, leads instead.
TEST_F(CBtlHisakuTest, StrategistSelection) {
    Tactic(20, -3);
    struct SCase {
        const char* pszName;
        SAsk ask;
        std::vector<int32_t> aCandidate;
        int32_t nEnough;    // parameter 917
        int32_t nStronger;  // parameter 918
        int32_t nStrategistTactic;
        int32_t nLeaderTactic;  // 100's tactic
        SChosen expected;
    };
    const std::vector<int32_t> three = {100, 101, kStrategist};
    const SCase cases[] = {
        {"two units", {}, three, 1'000'000, 1'000'000, 0, 0, Plan5By(kStrategist)},
        {"one unit", {.nUnits = 1}, three, 1'000'000, 1'000'000, 0, 0, kNone},
        {"one unit, preset", {.nUnits = 1, .nPreset = kStrategist}, three, 1'000'000, 1'000'000, 0, 0,
         Plan5By(kStrategist)},
        {"needed as leader, soldiers enough", {.nSoldiers = 2000}, three, 1000, 1'000'000, 0, 0, kNone},
        {"needed as leader, soldiers short", {.nSoldiers = 1999}, three, 1000, 1'000'000, 0, 0, Plan5By(kStrategist)},
        {"defence needs no spare", {.nAttack = 0, .nSoldiers = 2000}, three, 1000, 1'000'000, 0, 0,
         Plan5By(kStrategist)},
        {"four for two units", {.nSoldiers = 2000}, {100, 101, 102, kStrategist}, 1000, 1'000'000, 0, 0,
         Plan5By(kStrategist)},
        // 110 made strong (strength 180) against the weakest would-be leader 101 (140).
        {"strong: margin reaches 918", {}, three, 1'000'000, 40, 0, 0, kNone},
        {"strong: margin below 918", {}, three, 1'000'000, 41, 0, 0, Plan5By(kStrategist)},
        {"placement tactic alone", {}, three, 1'000'000, 1'000'000, 53, 0, kNone},
        {"placement tactic shared", {}, three, 1'000'000, 1'000'000, 53, 55, Plan5By(kStrategist)},
        {"defence tactic alone", {.nAttack = 0}, three, 1'000'000, 1'000'000, 20, 0, kNone},
        {"defence tactic when attacking", {}, three, 1'000'000, 1'000'000, 20, 0, Plan5By(kStrategist)},
        {"defence tactic with attacking plans", {.nAttack = 0, .nAttackPlans = 1}, three, 1'000'000, 1'000'000, 20, 0,
         Plan5By(kStrategist)},
        {"defence tactic against a weak city", {.nAttack = 0, .nTarget = 3}, three, 1'000'000, 1'000'000, 20, 0,
         Plan5By(kStrategist)},
    };
    SetParam(95, 1);  // city 3 is weak
    Cand(102, 60, 60);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SetParam(917, c.nEnough);
        SetParam(918, c.nStronger);
        const bool strong = std::string(c.pszName).rfind("strong", 0) == 0;
        Cand(kStrategist, strong ? 90 : 40, strong ? 90 : 40)
            .Skill(18, 1)
            .Hisaku(0, kPlan)
            .Put<SPersonSaveData::kTactics>(c.nStrategistTactic);
        Cand(100, 80, 80).Put<SPersonSaveData::kTactics>(c.nLeaderTactic);
        EXPECT_EQ(Choose(c.ask, c.aCandidate), c.expected);
    }
}

// The side's order values: usable from 1, the lowest first; attacking plans count as the attack side.
TEST_F(CBtlHisakuTest, PlansBySide) {
    Plan(kPlan, 2, 1);
    Plan(6, 1, 0);
    Plan(7, 0, 2);
    Plan(8, 3, 3, 0, 1);  // not a battle plan
    Plan(9, 1, 1);        // nobody knows it
    Cand(kStrategist, 40, 40).Skill(18, 1).Hisaku(0, 8).Hisaku(1, 7).Hisaku(2, kPlan).Hisaku(3, 6);
    EXPECT_EQ(Choose({.nAttack = 1}, {100, 101, kStrategist}).nHisaku, 6);
    EXPECT_EQ(Choose({.nAttack = 0}, {100, 101, kStrategist}).nHisaku, kPlan);
    EXPECT_EQ(Choose({.nAttack = 0, .nAttackPlans = 1}, {100, 101, kStrategist}).nHisaku, 6);
    Plan(6, 0, 0);
    Plan(kPlan, 0, 0);
    EXPECT_EQ(Choose({.nAttack = 1}, {100, 101, kStrategist}), kNone);
    EXPECT_EQ(Choose({.nAttack = 0}, {100, 101, kStrategist}).nHisaku, 7);
}

// The executor: the least point cost (not knowing the plan counts last), then intelligence, then
// the affinity closest to the ruler's (officer 20's), then the lower number.
TEST_F(CBtlHisakuTest, Executor) {
    SetParam(711, 50);  // a strategist (skill 18) pays 50 points less
    Plan(kPlan, 1, 1, 300);
    pcForce(realm::kNeighbour)->SetHisakuPoint(1000);
    Person(realm::kNeighbourSovereign).Affinity(20);
    struct SCase {
        const char* pszName;
        bool bKnows111;
        int32_t nIntel110, nIntel111;
        int32_t nAff110, nAff111;
        bool bSovereign;  // the sovereign (no skill 18, full cost) knows the plan too
        SChosen expected;
    };
    const SCase cases[] = {
        {"only 110 knows", false, 40, 90, 20, 20, false, Plan5By(110, 250)},
        {"wiser", true, 40, 90, 20, 20, false, Plan5By(111, 250)},
        {"closer affinity", true, 60, 60, 30, 15, false, Plan5By(111, 250)},
        {"ring distance", true, 60, 60, 140, 60, false, Plan5By(110, 250)},
        {"lower number", true, 60, 60, 25, 15, false, Plan5By(110, 250)},
        {"cheaper beats wiser", true, 60, 60, 20, 20, true, Plan5By(110, 250)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Cand(110, 40, 40).Abilities(40, 40, c.nIntel110, 50).Affinity(c.nAff110).Skill(18, 1).Hisaku(0, kPlan);
        Cand(111, 40, 40).Abilities(40, 40, c.nIntel111, 50).Affinity(c.nAff111).Skill(18, 1);
        if (c.bKnows111) {
            Person(111).Hisaku(0, kPlan);
        }
        Person(realm::kNeighbourSovereign).Hisaku(0, c.bSovereign ? kPlan : -1);
        std::vector<int32_t> candidates = {100, 101, 111, 110};
        if (c.bSovereign) {
            candidates = {100, 101, realm::kNeighbourSovereign, 110};
        }
        EXPECT_EQ(Choose({.nUnits = 3}, candidates), c.expected);
    }
}

// Plans whose executor costs more than the force's points are passed over unless points are ignored.
TEST_F(CBtlHisakuTest, PlanPoints) {
    Plan(kPlan, 1, 1, 300);
    Plan(6, 2, 2, 100);
    Cand(kStrategist, 40, 40).Skill(18, 1).Hisaku(0, kPlan).Hisaku(1, 6);
    struct SCase {
        int32_t nPoints;
        int32_t nIgnore;
        SChosen expected;
    };
    const SCase cases[] = {
        {300, 0, Plan5By(kStrategist, 300)},
        {299, 0, {6, kStrategist, 100}},
        {99, 0, kNone},
        {0, 1, Plan5By(kStrategist, 300)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nPoints);
        pcForce(realm::kNeighbour)->SetHisakuPoint(c.nPoints);
        EXPECT_EQ(Choose({.nIgnorePoints = c.nIgnore}, {100, 101, kStrategist}), c.expected);
    }
}

// The test of each plan, the candidates' first (100) standing in city 4, the army 0 (5,000 soldiers)
// from city 3. Leaders 100 and 101 command 13,000 and 12,000.
TEST_F(CBtlHisakuTest, PlanTests) {
    struct SCase {
        const char* pszName;
        int32_t nPlan;
        SAsk ask;
        int32_t nBarrier4, nBarrier4b;  // city 4's barriers
        int32_t nInvader4;              // one of city 4's invader cities
        int32_t nBarrier3, nBarrier3b;  // city 3's
        int32_t nInvader3;
        bool bPasses;
    };
    const SCase cases[] = {
        {"plan 0", 0, {}, 0, 0, -1, 0, 0, -1, true},
        {"plan 12 defending", 12, {.nAttack = 0}, 0, 0, -1, 0, 0, -1, true},
        {"plan 35", 35, {}, 0, 0, -1, 0, 0, -1, true},
        {"13: barrier", 13, {.nArmy = 0}, 10, 0, -1, 0, 0, -1, true},
        {"13: no barrier", 13, {.nArmy = 0}, 0, 10, -1, 0, 0, -1, false},
        {"13: no army", 13, {}, 10, 10, -1, 0, 0, -1, false},
        {"13: army from an invader city", 13, {.nArmy = 0}, 10, 0, 3, 0, 0, -1, false},
        {"13: second barrier", 13, {.nArmy = 0}, 0, 10, 3, 0, 0, -1, true},
        {"14: spare soldiers", 14, {.nSoldiers = 26000}, 0, 0, -1, 0, 0, -1, true},
        {"14: one short", 14, {.nSoldiers = 25999}, 0, 0, -1, 0, 0, -1, false},
        {"15: defending", 15, {.nAttack = 0, .nSoldiers = 0}, 0, 0, -1, 0, 0, -1, true},
        {"15: attacking", 15, {.nSoldiers = 26000}, 0, 0, -1, 0, 0, -1, true},
        {"15: attacking, one short", 15, {.nSoldiers = 25999}, 0, 0, -1, 0, 0, -1, false},
        {"19: attacking plans", 19, {.nAttack = 0, .nAttackPlans = 1}, 0, 0, -1, 0, 0, -1, true},
        {"19: attack", 19, {}, 0, 0, -1, 0, 0, -1, false},
        {"31: barrier", 31, {.nTarget = 3}, 0, 0, -1, 10, 0, -1, true},
        {"31: no barrier", 31, {.nTarget = 3}, 0, 0, -1, 0, 10, -1, false},
        {"31: no target", 31, {}, 0, 0, -1, 10, 10, -1, false},
        {"31: attacking plans", 31, {.nTarget = 3, .nAttackPlans = 1}, 0, 0, -1, 10, 10, -1, false},
        {"31: from an invader city", 31, {.nTarget = 3}, 0, 0, -1, 10, 0, 4, false},
        {"31: second barrier", 31, {.nTarget = 3}, 0, 0, -1, 0, 10, 4, true},
        {"34: attacking plans", 34, {.nSoldiers = 0, .nAttackPlans = 1}, 0, 0, -1, 0, 0, -1, true},
        {"34: outnumbers", 34, {.nSoldiers = 25000, .nTarget = 3}, 0, 0, -1, 0, 0, -1, true},
        {"34: one short", 34, {.nSoldiers = 24999, .nTarget = 3}, 0, 0, -1, 0, 0, -1, false},
        {"34: a force's last city", 34, {.nSoldiers = 99999, .nTarget = 5}, 0, 0, -1, 0, 0, -1, false},
        {"34: no target", 34, {.nSoldiers = 99999}, 0, 0, -1, 0, 0, -1, false},
        {"34: defending against the army", 34, {.nAttack = 0, .nSoldiers = 5000, .nArmy = 0}, 0, 0, -1, 0, 0, -1, true},
        {"34: defending, one short", 34, {.nAttack = 0, .nSoldiers = 4999, .nArmy = 0}, 0, 0, -1, 0, 0, -1, false},
        {"34: defending without army", 34, {.nAttack = 0, .nSoldiers = 99999}, 0, 0, -1, 0, 0, -1, false},
    };
    SetParam(919, 1000);
    SetParam(772, 100);
    ASSERT_EQ(pcPerson(100)->nGetShikiHeiryoku() + pcPerson(101)->nGetShikiHeiryoku(), 25000);
    ASSERT_EQ(pcArmy(realm::kArmy)->CalcTotalSoldier(), 5000);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Plan(c.nPlan, 1, 1);
        Cand(kStrategist, 40, 40).Skill(18, 1).Hisaku(0, c.nPlan);
        struct SCityBarrier {
            int32_t nCity, nBarrier, nBarrier2, nInvader;
        };
        for (const SCityBarrier& b : {SCityBarrier{4, c.nBarrier4, c.nBarrier4b, c.nInvader4},
                                      SCityBarrier{3, c.nBarrier3, c.nBarrier3b, c.nInvader3}}) {
            pcCity(b.nCity)->SetBarrierDefense(b.nBarrier);
            pcCity(b.nCity)->SetBarrierDefense2(b.nBarrier2);
            pcCity(b.nCity)->pGetRecord()->SetAt<SCitySaveData::kInvader>(1, b.nInvader);
        }
        const SChosen passed{c.nPlan, kStrategist, 0};
        EXPECT_EQ(Choose(c.ask, {100, 101, kStrategist}), c.bPasses ? passed : kNone);
    }
}

// Without a plan, a strategist with an effect (or skill 19) still goes as staff officer: skill 19
// first, then the wiser.
TEST_F(CBtlHisakuTest, StaffForEffect) {
    Cand(kStrategist, 40, 40).Skill(18, 1);
    Cand(111, 40, 40).Abilities(40, 40, 70, 50).Skill(18, 1);
    Cand(112, 40, 40).Abilities(40, 40, 60, 50).Skill(18, 1);
    EXPECT_EQ(Choose({.nUnits = 3}, {100, 101, kStrategist, 111, 112}), kNone);
    SetParam(1147, 0);
    EXPECT_EQ(Choose({.nUnits = 3}, {100, 101, kStrategist, 111, 112}), (SChosen{-1, 111, 0}));
    Person(112).Skill(19, 1);
    EXPECT_EQ(Choose({.nUnits = 3}, {100, 101, kStrategist, 111, 112}), (SChosen{-1, 112, 0}));
    // A one-unit army has no strategists left to send.
    EXPECT_EQ(Choose({.nUnits = 1}, {100, 101, kStrategist, 111, 112}), kNone);
}

// The staff officer leaves the candidates (the last takes his place); a computer's or delegated
// sortie keeps one candidate beyond the units, so the units drop when too few are left.
TEST_F(CBtlHisakuTest, DecideSangun) {
    PlayerCand(130, 80, 80);
    PlayerCand(131, 70, 70);
    PlayerCand(132, 60, 60);
    PlayerCand(133, 40, 40).Skill(18, 1).Hisaku(0, kPlan);
    Cand(102, 60, 60);
    struct SCase {
        const char* pszName;
        CU::ESituation eSituation;
        int32_t nFrom;
        std::vector<int32_t> aCandidate;
        int32_t nUnits;
        std::vector<int32_t> aLeft;  // persons[0..count)
        int32_t nUnitsAfter;
        int32_t nSangun;
    };
    const SCase cases[] = {
        {"computer sortie", CU::SITUATION_SHUTSUJIN, 4, {100, kStrategist, 101, 102}, 3, {100, 102, 101}, 2,
         kStrategist},
        {"computer sortie, spare left", CU::SITUATION_SHUTSUJIN, 4, {100, kStrategist, 101, 102}, 2, {100, 102, 101}, 2,
         kStrategist},
        {"player's own sortie", CU::SITUATION_SHUTSUJIN, 0, {130, 133, 131, 132}, 3, {130, 132, 131}, 3, 133},
        {"player's own sortie, short", CU::SITUATION_SHUTSUJIN, 0, {130, 133, 131}, 3, {130, 131}, 2, 133},
        {"interception", CU::SITUATION_GEIGEKI, 4, {100, kStrategist, 101, 102}, 3, {100, 102, 101}, 3, kStrategist},
        {"reinforcement", CU::SITUATION_ENGUN, 4, {100, kStrategist, 101, 102}, 3, {100, kStrategist, 101, 102}, 3,
         -99},
        {"interception's reinforcement", CU::SITUATION_GEIGEKI_ENGUN, 4, {100, kStrategist, 101, 102}, 3,
         {100, kStrategist, 101, 102}, 3, -99},
    };
    Plan(kPlan, 1, 1);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        std::vector<EPerson> persons;
        for (const int32_t p : c.aCandidate) {
            persons.push_back(static_cast<EPerson>(p));
        }
        int32_t count = static_cast<int32_t>(persons.size());
        int32_t units = c.nUnits;
        EPerson sangun = static_cast<EPerson>(-99);
        EHisaku hisaku = static_cast<EHisaku>(-99);
        int32_t point = -99;
        CU::DecideSangun(pcCity(c.nFrom), nullptr, c.eSituation, units, 10000, 0, nullptr, sangun, hisaku, point,
                         persons.data(), count, 0);
        EXPECT_EQ(std::vector<int32_t>(persons.begin(), persons.begin() + count), c.aLeft);
        EXPECT_EQ(units, c.nUnitsAfter);
        EXPECT_EQ(sangun, c.nSangun);
        EXPECT_EQ(hisaku, c.nSangun == -99 ? -99 : kPlan);
    }
}

// The formation carries the choice through: staff officer, plan and its point cost.
TEST_F(CBtlHisakuTest, FormationCarriesThePlan) {
    Plan(kPlan, 1, 1, 300);
    pcForce(realm::kNeighbour)->SetHisakuPoint(500);
    Cand(102, 60, 60);
    SOrder order;
    order.eSituation = CU::SITUATION_SHUTSUJIN;
    order.nUnits = 2;
    order.nSoldiers = 20000;
    const SFormed formed = Form(order, {100, kStrategist, 101, 102});
    EXPECT_EQ(formed.nSangun, kStrategist);
    EXPECT_EQ(formed.nHisaku, kPlan);
    EXPECT_EQ(formed.nPoint, 300);
    EXPECT_EQ(formed.aLeader, (std::vector<int32_t>{100, 101}));
    EXPECT_EQ(formed.aPerson.back(), kStrategist);
    // Situation 2 has neither staff officer nor plan.
    order.eSituation = CU::SITUATION_UNUSED;
    const SFormed none = Form(order, {100, kStrategist, 101, 102});
    EXPECT_EQ(none.nSangun, -1);
    EXPECT_EQ(none.nHisaku, -1);
    EXPECT_EQ(none.nPoint, 0);
    EXPECT_EQ(none.nReserve, 0);
}

// Bad input: a first candidate that is no officer or has no force leaves the results alone; other
// unknown candidates are skipped; city numbers out of range in records count as none.
TEST_F(CBtlHisakuTest, BadInput) {
    EXPECT_EQ(Choose({}, {-2, 100, 101, kStrategist}), (SChosen{-99, -99, -99}));
    EXPECT_EQ(Choose({}, {1500, 100, 101, kStrategist}), (SChosen{-99, -99, -99}));
    EXPECT_EQ(Choose({}, {}), (SChosen{-99, -99, -99}));
    Person(140).Abilities(50, 50, 50, 50);  // not serving anyone
    EXPECT_EQ(Choose({}, {140, 100, 101, kStrategist}), (SChosen{-99, -99, -99}));
    EXPECT_EQ(Choose({}, {100, -2, 101, 40000, kStrategist, 127}), Plan5By(kStrategist));
    for (const int32_t city : {40, 127, -2}) {
        SCOPED_TRACE(city);
        Plan(13, 1, 1);
        Plan(31, 1, 1);
        Cand(kStrategist, 40, 40).Skill(18, 1).Hisaku(0, 13).Hisaku(1, 31);
        pcCity(4)->SetBarrierDefense(0);
        pcCity(4)->SetBarrierDefense2(10);
        pcCity(3)->SetBarrierDefense(0);
        pcCity(3)->SetBarrierDefense2(10);
        for (uint32_t i = 0; i < 3; ++i) {
            pcCity(4)->pGetRecord()->SetAt<SCitySaveData::kInvader>(i, city);
            pcCity(3)->pGetRecord()->SetAt<SCitySaveData::kInvader>(i, city);
        }
        pcArmy(realm::kArmy)->pGetRecord()->Set<SGunzeiSaveData::kCity>(city);
        EXPECT_EQ(Choose({.nTarget = 3, .nArmy = 0}, {100, 101, kStrategist}), kNone);
        // The first candidate stands nowhere known.
        Person(100).Location(city);
        EXPECT_EQ(Choose({.nTarget = 3, .nArmy = 0}, {100, 101, kStrategist}), kNone);
        Person(100).Location(4);
        // The target's district names no district.
        pcCity(5)->pGetRecord()->Set<SCitySaveData::kDistrict>(city);
        Plan(34, 1, 1);
        Cand(kStrategist, 40, 40).Skill(18, 1).Hisaku(0, 34);
        EXPECT_EQ(Choose({.nSoldiers = 99999, .nTarget = 5}, {100, 101, kStrategist}), kNone);
        pcCity(5)->pGetRecord()->Set<SCitySaveData::kDistrict>(realm::kAllyDistrict);
    }
}

// The choice reads no sort value it did not set: stale temporary values change nothing.
TEST_F(CBtlHisakuTest, IgnoresStaleSortValues) {
    SetParam(918, 1);  // a strategist among the would-be leaders stays only as the weakest
    Plan(kPlan, 1, 1, 100);
    pcForce(realm::kNeighbour)->SetHisakuPoint(1000);
    // 112, as strong as the best leader, leads; 111 executes the plan in his place.
    Cand(111, 40, 40).Abilities(40, 40, 60, 50).Affinity(7).Skill(18, 1).Hisaku(0, kPlan);
    Cand(112, 80, 80).Abilities(80, 80, 60, 50).Skill(18, 1).Hisaku(0, kPlan);
    Cand(102, 60, 60);
    const std::vector<int32_t> candidates = {100, 112, 101, 111, 102, kStrategist};
    const SChosen first = Choose({.nUnits = 3}, candidates);
    ASSERT_EQ(first, Plan5By(111, 100));
    for (const int32_t seed : {1, 7}) {
        for (int32_t p = 0; p < CPerson::kPersonNum; ++p) {
            sort_func::SetPersonTmpData(static_cast<EPerson>(p), (p * 7919 + seed * 104729) % 100003 - 50000);
            sort_func::SetPersonTmpData2(static_cast<EPerson>(p), (p * 15485863 + seed) % 9973);
        }
        EXPECT_EQ(Choose({.nUnits = 3}, candidates), first);
    }
}

// The strategist many armies of mixed candidates (near-equal strengths, strategists among them,
// placement and defence tactics) end with, against the selection made the plain way: every
// candidate's strength read for the ranking and for each margin, then the wisest strategist left
// (ties to the lower number) executes the one plan, which costs nothing and always passes.
TEST_F(CBtlHisakuTest, StrategistsMatchThePlainSelection) {
    Tactic(20, -3);
    SetParam(95, 1);  // city 3 is weak
    constexpr int32_t kFirst = 100;
    constexpr int32_t kPeople = 12;
    const int32_t tactics[] = {0, 0, 53, 55, 20};
    std::mt19937 rng(1230);
    const auto pick = [&rng](int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); };
    const auto strength = [](int32_t p, int32_t attack) {
        return CU::nCalcSentouryoku(static_cast<EPerson>(p), attack, 0);
    };
    const auto plainChoice = [&](const SAsk& ask, const std::vector<int32_t>& candidates) {
        std::vector<int32_t> strategists;
        for (const int32_t p : candidates) {
            if (pcPerson(p)->IsSovereign() || pcPerson(p)->IsGetSkills(static_cast<ESkill>(18))) {
                strategists.push_back(p);
            }
        }
        const int32_t count = static_cast<int32_t>(candidates.size());
        const int32_t e = ask.nAttack != 0 && !strategists.empty() ? 1 : 0;
        const int64_t needed = int64_t{std::min(count, ask.nUnits)} * nAdjustParam(917);
        if (ask.nUnits <= 1 || (count <= ask.nUnits + e && ask.nSoldiers >= needed)) {
            strategists.clear();
        }
        std::vector<int32_t> leaders = candidates;
        std::stable_sort(leaders.begin(), leaders.end(), [&](int32_t a, int32_t b) {
            const int32_t sa = strength(a, ask.nAttack);
            const int32_t sb = strength(b, ask.nAttack);
            return sa != sb ? sa > sb : a < b;
        });
        leaders.resize(static_cast<size_t>(std::min(ask.nUnits + (count > ask.nUnits ? 1 : 0), count)));
        const auto leaveIfOnlyOne = [&](auto test) {
            if (std::count_if(leaders.begin(), leaders.end(), test) == 1) {
                const int32_t only = *std::find_if(leaders.begin(), leaders.end(), test);
                std::erase(strategists, only);
            }
        };
        if (!strategists.empty()) {
            leaveIfOnlyOne([](int32_t p) { return CU::bIsSenpouDecidePersonInExecuteHensei(pcPerson(p)); });
            if (ask.nAttack == 0 && ask.nAttackPlans == 0 && ask.nTarget < 0) {
                leaveIfOnlyOne([](int32_t p) { return hensei_parts::nTacticHakai(*pcPerson(p)) < 0; });
            }
            const int32_t weakest = strength(leaders.back(), ask.nAttack);
            std::erase_if(strategists, [&](int32_t s) {
                return strength(s, ask.nAttack) - weakest >= nAdjustParam(918) &&
                       std::find(leaders.begin(), leaders.end(), s) != leaders.end();
            });
        }
        if (strategists.empty()) {
            return kNone;
        }
        int32_t best = strategists[0];
        for (const int32_t s : strategists) {
            const int32_t is = pcPerson(s)->nGetChiryoku();
            const int32_t ib = pcPerson(best)->nGetChiryoku();
            if (is > ib || (is == ib && s < best)) {
                best = s;
            }
        }
        return Plan5By(best);
    };

    for (int32_t round = 0; round < 400; ++round) {
        for (int32_t p = kFirst; p < kFirst + kPeople; ++p) {
            CPersonBuilder b = Cand(p, 40 + pick(6), 40 + pick(6));
            b.Abilities(40 + pick(6), 40 + pick(6), 40 + pick(4), 50).Put<SPersonSaveData::kTactics>(tactics[pick(5)]);
            if (pick(5) < 2) {
                b.Skill(18, 1).Hisaku(0, kPlan);
            }
        }
        std::vector<int32_t> candidates;
        for (int32_t p = kFirst; p < kFirst + kPeople; ++p) {
            if (pick(2) == 0) {
                candidates.push_back(p);
            }
        }
        std::shuffle(candidates.begin(), candidates.end(), rng);
        if (candidates.empty()) {
            continue;
        }
        SetParam(917, 500 * pick(4));
        SetParam(918, pick(12));
        SAsk ask;
        ask.nAttack = pick(2);
        ask.nAttackPlans = pick(3) == 0 ? 1 : 0;
        ask.nUnits = 1 + pick(5);
        ask.nSoldiers = 500 * pick(8);
        ask.nTarget = pick(2) == 0 ? -1 : 3;
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_EQ(Choose(ask, candidates), plainChoice(ask, candidates));
    }
}

}  // namespace btl_hisaku_test
