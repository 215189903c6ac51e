// The army formation: the leaders' scores and the switches that give each bonus to one leader, the
// siege-officer quota, siege engines for the leaders best suited to them, the water-filling share of
// soldiers (hundreds, the command limit, the cut-off limit, the least unit), the leaders kept when
// the soldiers run out, 64-bit shares, the reserve by situation, the upgraded arms, and bad input;
// the leaders of many mixed armies against the choice made slot by slot from the officers' own reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "hensei_support.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_algo_util_hensei_parts.h"

namespace hensei_test {

using namespace hensei_support;
using CU = CStrategyAlgoUtil;

class CHenseiTest : public CHenseiTestBase {};

// One unit wanted: a candidate with one feature (ability 80) against a plain one whose ability sits
// just below, then just above, 80 + the feature's bonus.
TEST_F(CHenseiTest, LeaderBonusesByFeature) {
    struct SCase {
        const char* pszName;
        CU::ESituation eSituation;
        bool bWeakTarget;
        int32_t nSkill;  // -1 none
        int32_t nHeika;
        int32_t nTactic;  // 0: a plain tactic
        int32_t nBonus;
    };
    const SCase cases[] = {
        {"plain", CU::SITUATION_ENGUN, false, -1, 0, 0, 0},
        {"skill 10", CU::SITUATION_ENGUN, false, 10, 0, 0, 10},
        {"skill 19 defending", CU::SITUATION_GEIGEKI, false, 19, 0, 0, 10},
        {"skill 19 attacking", CU::SITUATION_ENGUN, false, 19, 0, 0, 0},
        {"skill 15 against a strong city", CU::SITUATION_ENGUN, false, 15, 0, 0, 10},
        {"skill 15 against a weak city", CU::SITUATION_ENGUN, true, 15, 0, 0, 0},
        {"skill 15 defending", CU::SITUATION_GEIGEKI_ENGUN, false, 15, 0, 0, 0},
        {"own arm 12", CU::SITUATION_UNUSED, false, -1, 12, 0, 10},
        {"own arm 17", CU::SITUATION_ENGUN, false, -1, 17, 0, 10},
        {"arm 11 is no own arm", CU::SITUATION_ENGUN, false, -1, 11, 0, 0},
        {"siege tactic", CU::SITUATION_ENGUN, false, -1, 0, 30, 10},
        {"siege tactic with a target", CU::SITUATION_ENGUN, false, -1, 0, 31, 5},
        {"siege tactic against a weak city", CU::SITUATION_ENGUN, true, -1, 0, 30, 0},
        {"siege tactic defending", CU::SITUATION_GEIGEKI, false, -1, 0, 30, 0},
    };
    Tactic(30, 5);
    Tactic(31, 5, 2);
    SetParam(95, 1);
    ASSERT_EQ(pcCity(3)->nCalcDefense(), 0);  // weak against parameter 95 at 1, strong at 0
    for (const SCase& c : cases) {
        for (const int32_t delta : {c.nBonus - 1, c.nBonus + 1}) {
            SCOPED_TRACE(std::string(c.pszName) + ", rival at 80 + " + std::to_string(delta));
            SetParam(95, c.bWeakTarget ? 1 : 0);
            CPersonBuilder x = Cand(100, 80, 0);
            x.Put<SPersonSaveData::kHeika>(c.nHeika).Put<SPersonSaveData::kTactics>(c.nTactic);
            if (c.nSkill >= 0) {
                x.Skill(static_cast<uint32_t>(c.nSkill), 1);
            }
            Cand(101, 80 + delta, 0);
            SOrder order;
            order.eSituation = c.eSituation;
            order.nTarget = 3;
            const SFormed formed = Form(order, {101, 100});
            ASSERT_EQ(formed.nUnits, 1);
            EXPECT_EQ(formed.aLeader[0], delta < c.nBonus ? 100 : 101);
        }
    }
}

// The big bonuses go to one leader each: once a chosen leader satisfies a switch, it is off.
TEST_F(CHenseiTest, SwitchesGiveEachBonusOnce) {
    Tactic(20, -3);
    struct SCase {
        const char* pszName;
        CU::ESituation eSituation;
        int32_t nAttackPlans;
        std::vector<int32_t> aCandidate;
        int32_t nUnits;
        std::vector<int32_t> aExpected;
    };
    // 100, 101: placement tactics 53 and 55 (leadership 50, 60); 102, 103 plain (80, 70);
    // 110, 111: a tactic of negative destruction (40, 45); 112: tactic 65 (30); 113, 114 plain (90, 85).
    const SCase cases[] = {
        {"placement once", CU::SITUATION_ENGUN, 0, {100, 101, 102, 103}, 3, {101, 102, 103}},
        {"defence, then counter", CU::SITUATION_GEIGEKI_ENGUN, 0, {110, 111, 112, 113, 114}, 4, {111, 112, 113, 114}},
        {"attacking plans: no defence bonuses", CU::SITUATION_GEIGEKI_ENGUN, 1, {110, 111, 112, 113, 114}, 4,
         {113, 114, 111, 110}},
        {"attacking: no defence bonuses", CU::SITUATION_ENGUN, 0, {110, 111, 112, 113, 114}, 4, {113, 114, 111, 110}},
    };
    Cand(100, 50, 0).Put<SPersonSaveData::kTactics>(53);
    Cand(101, 60, 0).Put<SPersonSaveData::kTactics>(55);
    Cand(102, 80, 0);
    Cand(103, 70, 0);
    Cand(110, 40, 0).Put<SPersonSaveData::kTactics>(20);
    Cand(111, 45, 0).Put<SPersonSaveData::kTactics>(20);
    Cand(112, 30, 0).Put<SPersonSaveData::kTactics>(65);
    Cand(113, 90, 0);
    Cand(114, 85, 0);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SOrder order;
        order.eSituation = c.eSituation;
        order.nUnits = c.nUnits;
        order.nAttackPlans = c.nAttackPlans;
        order.nSoldiers = 100000;
        EXPECT_EQ(Form(order, c.aCandidate).aLeader, c.aExpected);
    }
}

// Skill-16 officers take the last slots that the siege quota min(units / 2, parameter 617, engines)
// leaves them, and only against a strong city.
TEST_F(CHenseiTest, SiegeOfficerQuota) {
    struct SCase {
        const char* pszName;
        int32_t nUnits;
        int32_t nParam617;
        int32_t nEngines;
        bool bWeakTarget;
        std::vector<int32_t> aExpected;
    };
    const SCase cases[] = {
        {"quota 2 of 4", 4, 2, 3, false, {100, 101, 103, 104}},
        {"quota 1 of 4", 4, 1, 3, false, {100, 101, 102, 103}},
        {"quota 2 of 5", 5, 2, 3, false, {100, 101, 102, 103, 104}},
        {"no parameter", 4, 0, 3, false, {100, 101, 102, 105}},
        {"no engines", 4, 2, 0, false, {100, 101, 102, 105}},
        {"weak target", 4, 2, 3, true, {100, 101, 102, 105}},
        {"one unit", 1, 2, 3, false, {100}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SetParam(617, c.nParam617);
        SetParam(95, c.bWeakTarget ? 1 : 0);
        Arm(kHomeCity, 0, c.nEngines);
        Cand(100, 90, 0);
        Cand(101, 85, 0);
        Cand(102, 80, 0);
        Cand(103, 40, 0).Skill(16, 1);
        Cand(104, 30, 0).Skill(16, 1);
        Cand(105, 70, 0);
        SOrder order;
        order.nUnits = c.nUnits;
        order.nTarget = 3;
        order.nSoldiers = 100000;
        EXPECT_EQ(Form(order, {105, 104, 103, 102, 101, 100}).aLeader, c.aExpected);
    }
}

// Siege engines in a sortie: officer-specific arms first, then skill 16, then the weaker in war; arm
// 4 while arm-1 engines last, then arm 3, one engine per unit; the rest keep their own arms.
TEST_F(CHenseiTest, SiegeArms) {
    struct SCase {
        const char* pszName;
        CU::ESituation eSituation;
        int32_t nShousha;
        int32_t nTouseki;
        bool bWeakTarget;
        std::vector<int32_t> aLeader;
        std::vector<int32_t> aHeika;
    };
    const std::vector<int32_t> order4 = {100, 101, 102, 103};
    const SCase cases[] = {
        {"one of each", CU::SITUATION_SHUTSUJIN, 1, 1, false, order4, {1, 2, 3, 4, -1, -1}},
        {"arm-1 engines only", CU::SITUATION_SHUTSUJIN, 0, 2, false, order4, {1, 2, 4, 4, -1, -1}},
        {"arm-0 engines only", CU::SITUATION_SHUTSUJIN, 2, 0, false, order4, {1, 2, 3, 3, -1, -1}},
        {"one engine", CU::SITUATION_SHUTSUJIN, 1, 0, false, {100, 101, 103, 102}, {1, 2, 3, 0, -1, -1}},
        {"plenty", CU::SITUATION_SHUTSUJIN, 5, 5, false, order4, {1, 2, 4, 4, -1, -1}},
        {"reinforcement", CU::SITUATION_ENGUN, 1, 1, false, order4, {1, 2, 0, 12, -1, -1}},
        {"weak target", CU::SITUATION_SHUTSUJIN, 1, 1, true, {100, 101, 103, 102}, {1, 2, 12, 0, -1, -1}},
    };
    SetParam(617, 2);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SetParam(95, c.bWeakTarget ? 1 : 0);
        Arm(kHomeCity, 0, c.nShousha);
        Arm(kHomeCity, 1, c.nTouseki);
        Cand(100, 90, 50).Put<SPersonSaveData::kHeika>(1);
        Cand(101, 85, 60).Put<SPersonSaveData::kHeika>(2);
        Cand(102, 80, 70).Put<SPersonSaveData::kHeika>(0).Skill(16, 1);
        Cand(103, 75, 40).Put<SPersonSaveData::kHeika>(12);
        Cand(104, 10, 10);
        SOrder order;
        order.eSituation = c.eSituation;
        order.nUnits = 4;
        order.nTarget = 3;
        order.nSoldiers = 40000;
        const SFormed formed = Form(order, {104, 103, 102, 101, 100});
        EXPECT_EQ(formed.aLeader, c.aLeader);
        EXPECT_EQ(std::vector<int32_t>(formed.aHeika.begin(), formed.aHeika.end()), c.aHeika);
        // The engines are the commit's to take.
        EXPECT_EQ(pcCity(kHomeCity)->nGetHeisouNum(static_cast<EHeisou>(0)), c.nShousha);
        EXPECT_EQ(pcCity(kHomeCity)->nGetHeisouNum(static_cast<EHeisou>(1)), c.nTouseki);
    }
}

// The water-filling share: by strength, in whole hundreds, at most the command limit (the excess
// flows to the others), at most parameter 490 when cut off, at least parameter 31.
TEST_F(CHenseiTest, SoldierShare) {
    struct SCase {
        const char* pszName;
        int32_t nTou100, nBu100, nTou101, nBu101;
        int32_t nSoldiers;
        int32_t nLeast;    // parameter 31
        bool bCutOff;
        int32_t nCutOffLimit;  // parameter 490
        std::vector<int32_t> aLeader;
        std::vector<int32_t> aSoldier;
    };
    const SCase cases[] = {
        {"by strength, in hundreds", 50, 50, 100, 100, 10050, 0, false, 0, {101, 100}, {6700, 3300, 0, 0, 0, 0}},
        {"excess over the limit flows on", 10, 95, 90, 0, 12000, 0, false, 0, {100, 101}, {6000, 6000, 0, 0, 0, 0}},
        {"at least parameter 31", 50, 50, 100, 100, 20000, 7000, false, 0, {101, 100}, {13000, 7000, 0, 0, 0, 0}},
        {"cut off", 50, 50, 100, 100, 10050, 0, true, 2500, {101, 100}, {2500, 2500, 0, 0, 0, 0}},
        {"cut off, nothing for the cut-off limit", 50, 50, 100, 100, 10050, 100, true, 0, {101, 100},
         {100, 100, 0, 0, 0, 0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SetParam(31, c.nLeast);
        SetParam(490, c.nCutOffLimit);
        CutOff(realm::kNeighbour, c.bCutOff);
        Cand(100, c.nTou100, c.nBu100);
        Cand(101, c.nTou101, c.nBu101);
        SOrder order;
        order.nUnits = 2;
        order.nSoldiers = c.nSoldiers;
        const SFormed formed = Form(order, {100, 101});
        EXPECT_EQ(formed.aLeader, c.aLeader);
        EXPECT_EQ(std::vector<int32_t>(formed.aSoldier.begin(), formed.aSoldier.end()), c.aSoldier);
    }
}

// When the soldiers run out, exactly the leaders served stay: moved to the front in their order,
// with their arms and soldiers; the others' entries are cleared, and no soldier is made or lost.
TEST_F(CHenseiTest, SoldiersRunOut) {
    // Strength by intelligence: 100 is the first leader but the weakest, so he is served first.
    SetParam(99, 0);
    SetParam(100, 0);
    SetParam(101, 1);
    SetParam(31, 3000);
    Cand(100, 90, 0).Abilities(90, 0, 10, 50).Put<SPersonSaveData::kHeika>(0);
    Cand(101, 80, 0).Abilities(80, 0, 50, 50).Put<SPersonSaveData::kHeika>(1);
    Cand(102, 70, 0).Abilities(70, 0, 30, 50).Put<SPersonSaveData::kHeika>(2);
    for (const CU::ESituation situation : {CU::SITUATION_ENGUN, CU::SITUATION_GEIGEKI}) {
        SCOPED_TRACE(situation);
        SOrder order;
        order.eSituation = situation;
        order.nUnits = 3;
        order.nSoldiers = 7000;
        const SFormed formed = Form(order, {100, 101, 102});
        EXPECT_EQ(formed.nUnits, 2);
        EXPECT_EQ(formed.aPerson, (std::vector<int32_t>{100, 102, 101}));
        EXPECT_EQ(std::vector<int32_t>(formed.aHeika.begin(), formed.aHeika.end()),
                  (std::vector<int32_t>{0, 2, -1, -1, -1, -1}));
        EXPECT_EQ(std::vector<int32_t>(formed.aSoldier.begin(), formed.aSoldier.end()),
                  (std::vector<int32_t>{3000, 3000, 0, 0, 0, 0}));
        // The interception keeps what is left as its reserve.
        EXPECT_EQ(formed.nReserve, situation == CU::SITUATION_GEIGEKI ? 1000 : 0);
    }
    // Only the second leader is served: he moves to the front.
    SetParam(99, 1);
    SetParam(100, 1);
    SetParam(101, 0);
    SetParam(31, 2000);
    Cand(100, 50, 50);
    Cand(101, 100, 100);
    SOrder order;
    order.nUnits = 2;
    order.nSoldiers = 3000;
    const SFormed formed = Form(order, {100, 101});
    EXPECT_EQ(formed.aLeader, (std::vector<int32_t>{100}));
    EXPECT_EQ(formed.aPerson, (std::vector<int32_t>{100, 101}));
    EXPECT_EQ(std::vector<int32_t>(formed.aSoldier.begin(), formed.aSoldier.end()),
              (std::vector<int32_t>{2000, 0, 0, 0, 0, 0}));
}

// Soldiers times strength passes 32 bits long before the division; the share does not.
TEST_F(CHenseiTest, SharesBeyond32BitProducts) {
    struct SCase {
        int32_t nSoldiers;
        std::vector<int32_t> aSoldier;
    };
    const SCase cases[] = {
        {20000, {10000, 10000, 0, 0, 0, 0}},
        {999'999, {15000, 15000, 0, 0, 0, 0}},
        {30100, {15000, 15000, 0, 0, 0, 0}},
        {29900, {14900, 15000, 0, 0, 0, 0}},
    };
    SetParam(99, 10'000'000);
    SetParam(100, 0);
    Cand(100, 100, 0);
    Cand(101, 100, 0);
    ASSERT_EQ(CU::nCalcSentouryoku(static_cast<EPerson>(100), 1, 0), 1'000'000'000);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nSoldiers);
        SOrder order;
        order.nUnits = 2;
        order.nSoldiers = c.nSoldiers;
        const SFormed formed = Form(order, {100, 101});
        EXPECT_EQ(std::vector<int32_t>(formed.aSoldier.begin(), formed.aSoldier.end()), c.aSoldier);
    }
}

// The reserve: only sorties and battles at home keep one; the provisional reserve (parameters 96 to
// 98, 491 when cut off) is kept back from the units, the reserve is what is left.
TEST_F(CHenseiTest, ReserveBySituation) {
    struct SCase {
        const char* pszName;
        CU::ESituation eSituation;
        int32_t nKeep, nLeast, nRate;  // parameters 96, 97, 98
        bool bCutOff;
        int32_t nCutOffLimit;  // parameter 490
        int32_t nUnitSoldier;
        int32_t nReserve;
    };
    // One leader who may command 15,000 of the 10,000 soldiers.
    const SCase cases[] = {
        {"sortie", CU::SITUATION_SHUTSUJIN, 0, 0, 20, false, 0, 8000, 2000},
        {"reinforcement", CU::SITUATION_ENGUN, 0, 0, 20, false, 0, 10000, 0},
        {"no caller", CU::SITUATION_UNUSED, 0, 0, 20, false, 0, 10000, 0},
        {"interception", CU::SITUATION_GEIGEKI, 0, 0, 20, false, 0, 8000, 2000},
        {"interception's reinforcement", CU::SITUATION_GEIGEKI_ENGUN, 0, 0, 20, false, 0, 10000, 0},
        {"share below the least", CU::SITUATION_GEIGEKI, 0, 9000, 20, false, 0, 1000, 9000},
        {"garrison kept back", CU::SITUATION_GEIGEKI, 9500, 0, 20, false, 0, 9500, 500},
        {"cut off", CU::SITUATION_SHUTSUJIN, 0, 0, 20, true, 30000, 8500, 1500},
        {"cut off, unit limited", CU::SITUATION_SHUTSUJIN, 0, 0, 0, true, 6000, 6000, 1500},
        {"cut-off reinforcement", CU::SITUATION_ENGUN, 0, 0, 20, true, 6000, 6000, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SetParam(96, c.nKeep);
        SetParam(97, c.nLeast);
        SetParam(98, c.nRate);
        SetParam(491, 1500);
        SetParam(490, c.nCutOffLimit);
        CutOff(realm::kNeighbour, c.bCutOff);
        Cand(100, 100, 0);
        Cand(101, 5, 5);
        SOrder order;
        order.eSituation = c.eSituation;
        order.nSoldiers = 10000;
        const SFormed formed = Form(order, {100, 101});
        EXPECT_EQ(formed.aLeader, (std::vector<int32_t>{100}));
        EXPECT_EQ(formed.aSoldier[0], c.nUnitSoldier);
        EXPECT_EQ(formed.nReserve, c.nReserve);
    }
}

// Upgrades take the first stock that covers the whole unit; the city's stocks are not touched.
TEST_F(CHenseiTest, UpgradedArms) {
    struct SCase {
        int32_t nOwn;
        int32_t anStock[5];  // arms 2..6
        int32_t nExpected;
    };
    const SCase cases[] = {
        {0, {3000, 3000, 0, 0, 0}, 8},    {0, {3000, 2999, 0, 0, 0}, 5},     {0, {2999, 2999, 0, 0, 0}, 0},
        {1, {3000, 0, 3000, 3000, 0}, 10}, {1, {3000, 0, 3000, 2999, 0}, 9}, {1, {3000, 0, 2999, 2999, 0}, 6},
        {1, {2999, 0, 0, 0, 0}, 1},       {2, {3000, 0, 0, 0, 3000}, 11},    {2, {3000, 0, 0, 0, 2999}, 7},
        {2, {2999, 0, 0, 0, 0}, 2},       {12, {9999, 9999, 9999, 9999, 9999}, 12},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.nOwn) + " -> " + std::to_string(c.nExpected));
        for (int32_t a = 0; a < 5; ++a) {
            Arm(kHomeCity, a + 2, c.anStock[a]);
        }
        Cand(100, 50, 50).Put<SPersonSaveData::kHeika>(c.nOwn);
        SOrder order;
        order.nSoldiers = 3000;
        const SFormed formed = Form(order, {100});
        ASSERT_EQ(formed.aSoldier[0], 3000);
        EXPECT_EQ(formed.aHeika[0], c.nExpected);
        for (int32_t a = 0; a < 5; ++a) {
            EXPECT_EQ(pcCity(kHomeCity)->nGetHeisouNum(static_cast<EHeisou>(a + 2)), c.anStock[a]);
        }
    }
}

// The biggest unit chooses first; the stock it takes is gone for the next.
TEST_F(CHenseiTest, UpgradesBiggestUnitFirst) {
    Arm(kHomeCity, 3, 9000);
    Cand(100, 10, 95);
    Cand(101, 90, 0);
    SOrder order;
    order.nUnits = 2;
    order.nSoldiers = 10000;
    const SFormed formed = Form(order, {101, 100});
    ASSERT_EQ(formed.aLeader, (std::vector<int32_t>{100, 101}));
    ASSERT_EQ(formed.aSoldier[0], 5400);
    ASSERT_EQ(formed.aSoldier[1], 4600);
    EXPECT_EQ(formed.aHeika[0], 8);  // 5,400 of the arm-3 stock
    EXPECT_EQ(formed.aHeika[1], 0);  // the 3,600 left cannot cover 4,600
}

// Bad input: no source city leaves every output alone; unknown, empty and repeated candidates are
// left out; units are held to 0..6; an army whose city is no city counts as none.
TEST_F(CHenseiTest, BadInput) {
    for (int32_t p = 100; p < 108; ++p) {
        Cand(p, 50 + p - 100, 10);
    }
    {
        EPerson persons[2] = {static_cast<EPerson>(100), static_cast<EPerson>(101)};
        EHeika heika[kUnitNum] = {};
        int32_t soldiers[kUnitNum] = {};
        for (int32_t i = 0; i < kUnitNum; ++i) {
            heika[i] = static_cast<EHeika>(-99);
            soldiers[i] = -99;
        }
        int32_t units = 2;
        int32_t reserve = -99;
        int32_t point = -99;
        EPerson sangun = static_cast<EPerson>(-99);
        EHisaku hisaku = static_cast<EHisaku>(-99);
        CU::ExecuteHensei(nullptr, nullptr, persons, 2, CU::SITUATION_SHUTSUJIN, units, 10000, heika, soldiers, reserve,
                          sangun, hisaku, point, 0, nullptr, 0);
        EXPECT_EQ(units, 2);
        EXPECT_EQ(reserve, -99);
        EXPECT_EQ(sangun, -99);
        EXPECT_EQ(hisaku, -99);
        EXPECT_EQ(point, -99);
        EXPECT_EQ(heika[0], -99);
        EXPECT_EQ(soldiers[5], -99);
    }
    SOrder order;
    order.nSoldiers = 100000;
    order.nUnits = 9;
    SFormed formed = Form(order, {-2, 1500, 101, 40000, 900, 101, 100, 127, 102, 103, 104, 105, 106, 107});
    EXPECT_EQ(formed.nUnits, 6);
    EXPECT_EQ(formed.aLeader, (std::vector<int32_t>{107, 106, 105, 104, 103, 102}));
    order.nUnits = -3;
    formed = Form(order, {100, 101});
    EXPECT_EQ(formed.nUnits, 0);
    EXPECT_EQ(std::vector<int32_t>(formed.aHeika.begin(), formed.aHeika.end()),
              (std::vector<int32_t>{-1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(std::vector<int32_t>(formed.aSoldier.begin(), formed.aSoldier.end()),
              (std::vector<int32_t>{0, 0, 0, 0, 0, 0}));
    for (const int32_t city : {40, 127, -2}) {
        SCOPED_TRACE(city);
        pcArmy(realm::kArmy)->pGetRecord()->Set<SGunzeiSaveData::kCity>(city);
        SOrder home;
        home.eSituation = CU::SITUATION_GEIGEKI;
        home.nArmy = realm::kArmy;
        home.nSoldiers = 10000;
        formed = Form(home, {100});
        EXPECT_EQ(formed.nUnits, 1);
        EXPECT_EQ(formed.aSoldier[0] + formed.nReserve, 10000);
    }
}

// The formation reads no sort value it did not set: stale temporary values change nothing.
TEST_F(CHenseiTest, IgnoresStaleSortValues) {
    SetParam(617, 2);
    Tactic(20, -3);
    Arm(kHomeCity, 0, 1);
    Arm(kHomeCity, 1, 1);
    Arm(kHomeCity, 3, 5000);
    Cand(100, 90, 50).Put<SPersonSaveData::kHeika>(1);
    Cand(101, 85, 60).Skill(16, 1);
    Cand(102, 80, 70).Skill(16, 1).Put<SPersonSaveData::kTactics>(20);
    Cand(103, 75, 40).Put<SPersonSaveData::kHeika>(12);
    Cand(104, 60, 60);
    SOrder order;
    order.eSituation = CU::SITUATION_SHUTSUJIN;
    order.nUnits = 4;
    order.nSoldiers = 30000;
    const std::vector<int32_t> candidates = {104, 103, 102, 101, 100};
    const SFormed first = Form(order, candidates);
    for (const int32_t seed : {1, 7}) {
        for (int32_t p = 0; p < CPerson::kPersonNum; ++p) {
            sort_func::SetPersonTmpData(static_cast<EPerson>(p), (p * 7919 + seed * 104729) % 100003 - 50000);
            sort_func::SetPersonTmpData2(static_cast<EPerson>(p), (p * 15485863 + seed) % 9973);
        }
        const SFormed again = Form(order, candidates);
        EXPECT_EQ(again.aPerson, first.aPerson);
        EXPECT_EQ(again.aHeika, first.aHeika);
        EXPECT_EQ(again.aSoldier, first.aSoldier);
        EXPECT_EQ(again.nReserve, first.nReserve);
    }
}

// The leaders of many armies of mixed officers (skills 10, 15, 16 and 19, own arms, tactics of
// every bonus, near-equal abilities) against the choice made slot by slot the plain way: every
// remaining candidate scored afresh from his own reads, the best taken (ties to the lower number),
// the switches his tactic and skill satisfy turned off.
TEST_F(CHenseiTest, LeadersMatchThePlainSlotBySlotChoice) {
    Tactic(20, -3);
    Tactic(30, 5);
    Tactic(31, 5, 2);
    constexpr int32_t kFirst = 100;
    constexpr int32_t kOfficers = 14;
    const int32_t tactics[] = {0, 1, 20, 30, 31, 53, 55, 56, 65};
    const int32_t arms[] = {0, 11, 12, 17};
    const CU::ESituation situations[] = {CU::SITUATION_SHUTSUJIN, CU::SITUATION_ENGUN, CU::SITUATION_UNUSED,
                                         CU::SITUATION_GEIGEKI, CU::SITUATION_GEIGEKI_ENGUN};
    std::mt19937 rng(20261230);
    const auto pick = [&rng](int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); };

    // The plain choice: the leaders of the candidates (existing, each once) for the slots.
    const auto plainLeaders = [](std::vector<int32_t> left, CU::ESituation situation, int32_t units, bool strong,
                                 int32_t quota, int32_t attackPlans) {
        const bool defending = situation == CU::SITUATION_GEIGEKI || situation == CU::SITUATION_GEIGEKI_ENGUN;
        const bool attacking = situation == CU::SITUATION_SHUTSUJIN || situation == CU::SITUATION_ENGUN;
        const bool siegeOfficers = attacking && strong;
        bool defenceTactic = defending && strong && attackPlans == 0;
        bool counterTactic = defending && attackPlans == 0;
        bool placement = true;
        bool siegeTactic = siegeOfficers;
        int32_t skill16Chosen = 0;
        std::vector<int32_t> chosen;
        for (int32_t i = 0; i < units && !left.empty(); ++i) {
            const auto score = [&](int32_t p) {
                const CPerson& o = *pcPerson(p);
                const int32_t hakai = hensei_parts::nTacticHakai(o);
                const int32_t tactic = o.eGetTactics();
                int32_t big = 0;
                big += defenceTactic && hakai < 0 ? 32 : 0;
                big += counterTactic && (tactic == 65 || tactic == 56) ? 16 : 0;
                big += siegeOfficers && o.IsGetSkills(static_cast<ESkill>(16)) &&
                               quota >= skill16Chosen + (units - i)
                           ? 8
                           : 0;
                big += placement && CU::bIsSenpouDecidePersonInExecuteHensei(&o) ? 2 : 0;
                int32_t bonuses = o.IsGetSkills(static_cast<ESkill>(10)) ? 1 : 0;
                bonuses += defending && o.IsGetSkills(static_cast<ESkill>(19)) ? 1 : 0;
                bonuses += siegeOfficers && o.IsGetSkills(static_cast<ESkill>(15)) ? 1 : 0;
                bonuses += CU::bSenyouHeikaBushou(&o) ? 1 : 0;
                int32_t siege = 0;
                if (siegeTactic && hakai > 0) {
                    const STacticsSaveData* record = cGetTacticsElement()->pGetRecord(static_cast<uint32_t>(tactic));
                    siege = record->nGet<STacticsSaveData::kTarget>() != 0 ? 5 : 10;
                }
                return 600 * big + std::max(o.nGetTousotsu(), o.nGetBuryoku()) + 10 * bonuses + siege;
            };
            size_t best = 0;
            for (size_t k = 1; k < left.size(); ++k) {
                const int32_t a = score(left[k]);
                const int32_t b = score(left[best]);
                if (a > b || (a == b && left[k] < left[best])) {
                    best = k;
                }
            }
            const int32_t p = left[best];
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(best));
            chosen.push_back(p);
            const CPerson& o = *pcPerson(p);
            const int32_t hakai = hensei_parts::nTacticHakai(o);
            defenceTactic = defenceTactic && hakai >= 0;
            siegeTactic = siegeTactic && hakai <= 0;
            counterTactic = counterTactic && o.eGetTactics() != 65 && o.eGetTactics() != 56;
            placement = placement && !CU::bIsSenpouDecidePersonInExecuteHensei(&o);
            skill16Chosen += o.IsGetSkills(static_cast<ESkill>(16)) ? 1 : 0;
        }
        return chosen;
    };

    for (int32_t round = 0; round < 400; ++round) {
        for (int32_t p = kFirst; p < kFirst + kOfficers; ++p) {
            CPersonBuilder b = Cand(p, 60 + pick(8), 58 + pick(12));
            b.Put<SPersonSaveData::kTactics>(tactics[pick(9)]).Put<SPersonSaveData::kHeika>(arms[pick(4)]);
            for (const uint32_t skill : {10u, 15u, 16u, 19u}) {
                b.Skill(skill, pick(3) == 0 ? 1 : 0);
            }
        }
        std::vector<int32_t> candidates;
        for (int32_t p = kFirst; p < kFirst + kOfficers; ++p) {
            if (pick(3) != 0) {
                candidates.push_back(p);
            }
        }
        std::shuffle(candidates.begin(), candidates.end(), rng);
        if (candidates.empty()) {
            continue;
        }
        SOrder order;
        order.eSituation = situations[pick(5)];
        order.nUnits = 1 + pick(6);
        order.nSoldiers = 10'000'000;
        order.nAttackPlans = pick(2);
        const int32_t targetKind = pick(3);  // none, a strong city, a weak city
        order.nTarget = targetKind == 0 ? -1 : 3;
        SetParam(95, targetKind == 2 ? 1 : 0);
        const int32_t param617 = pick(4);
        const int32_t engines = pick(4);
        SetParam(617, param617);
        Arm(kHomeCity, 0, engines);
        Arm(kHomeCity, 1, 0);
        SCOPED_TRACE("round " + std::to_string(round));

        const int32_t count = static_cast<int32_t>(candidates.size());
        int32_t units = std::min({order.nUnits, count, kUnitNum});
        if (order.eSituation == CU::SITUATION_SHUTSUJIN && count < units + 1) {
            units = std::max(units - 1, 0);
        }
        const int32_t quota = std::min({units / 2, param617, engines});
        const SFormed formed = Form(order, candidates);
        ASSERT_EQ(formed.nSangun, -1);
        EXPECT_EQ(formed.aLeader,
                  plainLeaders(candidates, order.eSituation, units, targetKind != 2, quota, order.nAttackPlans));
    }
}

}  // namespace hensei_test
