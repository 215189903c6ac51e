// Tests of the force's officer choice for secret plans, its guard rates, its need for defence and
// its lead in research.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "force_fixture.h"
#include "gamedata/realm/force.h"
#include "support/case_draw.h"

namespace {

using force_test::CForceTest;

constexpr int32_t kStrategistSkill = 18;

// Force 0 (sovereign 100) holds district 0 with cities 0 and 1; force 1 (player) holds district 1
// with city 2, next to city 1.
class ForcePlanTest : public CForceTest {
protected:
    void SetUp() override {
        CForceTest::SetUp();
        g_GameData.cGetGunzeiElement()->Bind();
        g_GameData.cGetButaiElement()->Bind();
        g_GameData.cGetTechnologyElement()->Initialize();
        MakeForce(0);
        MakeForce(1, true);
        gd_test::SetDistrict(g_GameData, 0, 0);
        gd_test::SetDistrict(g_GameData, 1, 1);
        const int32_t cityDistrict[3] = {0, 0, 1};
        for (int32_t c = 0; c < 40; ++c) {
            gd_test::SetCity(g_GameData, c, c < 3 ? cityDistrict[c] : -1);
            for (uint32_t n = 0; n < 6; ++n) {
                g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c))->SetAt<SCitySaveData::kNearby>(n, -1);
            }
        }
        gd_test::LinkCities(g_GameData, 1, 2);
        for (int32_t c = 0; c < 3; ++c) {
            g_GameData.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(cityDistrict[c]))->AddManagingCities(static_cast<ECity>(c));
        }
        for (uint32_t g = 0; g < CGunzeiElement::kCapacity; ++g) {
            g_GameData.cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g))->ClearGunzei();
        }
        Force(0)->RecreateManagingDistricts();
        Force(1)->RecreateManagingDistricts();
        // Plan costs: points - intelligence x 998 / 100, at least 984, at most 712.
        SetParam(998, 100);
        SetParam(984, 0);
        SetParam(712, 2000);
        Officer(100, 0, 0, 40);  // force 0's sovereign
        Officer(101, 1, 2, 40);  // force 1's sovereign
    }

    CCity* City(int32_t c) { return g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c)); }
    CPerson* Person(int32_t p) { return g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)); }

    // A serving officer of district d in city c with an intelligence base, the strategist skill and
    // plans known.
    SPersonSaveData* Officer(int32_t p, int32_t d, int32_t c, int32_t chiryoku, bool strategist = false,
                             std::initializer_list<int32_t> plans = {}) {
        SPersonSaveData* r = gd_test::SetPerson(g_GameData, p, kMibunGeneki, d, c);
        r->Set<SPersonSaveData::kChiryokuBase>(chiryoku);
        r->Set<SPersonSaveData::kRank>(-1);
        r->SetAt<SPersonSaveData::kSkill>(kStrategistSkill, strategist ? 1 : 0);
        uint32_t slot = 0;
        for (uint32_t i = 0; i < 5; ++i) {
            r->SetAt<SPersonSaveData::kHisaku>(i, -1);
        }
        for (int32_t h : plans) {
            r->SetAt<SPersonSaveData::kHisaku>(slot++, h);
        }
        City(c)->AddStayer(CCity::STAYERS_GENEKI, static_cast<EPerson>(p));
        return r;
    }

    // Plan h of the given class and points, guarded by plan guard.
    void Plan(int32_t h, int32_t type, int32_t points, int32_t guard = -1) {
        SHisakuSaveData* r = g_GameData.cGetHisakuElement()->pGetRecord(static_cast<uint32_t>(h));
        r->Set<SHisakuSaveData::kNumber>(h);
        std::memcpy(r->pbyGet<SHisakuSaveData::kName>(), "P", 2);
        r->Set<SHisakuSaveData::kType>(type);
        r->Set<SHisakuSaveData::kPoint>(points);
        r->Set<SHisakuSaveData::kGuardHisaku>(guard);
    }

    int32_t Chiryoku(int32_t p) { return Person(p)->nGetChiryoku(); }
};

TEST_F(ForcePlanTest, ExecutorComparisonTieBreaks) {
    Plan(5, 0, 500);
    Officer(10, 0, 0, 80, true, {5});
    Officer(11, 0, 0, 80, true, {5});
    Officer(12, 0, 0, 40, true, {5});
    gd_test::SetPerson(g_GameData, 13, kMibunGeneki, 0, 0);
    struct SCase {
        int32_t a, b, sovereign;
        bool expected;
    };
    const SCase cases[] = {
        {10, 11, -1, false},    // no sovereign: never replace
        {10, 11, 1500, false},  // not an officer number
        {-1, 12, 100, true},    // nothing chosen yet
        {10, -1, 100, false},   // nothing offered
        {12, 10, 100, true},    // cheaper (wiser) wins
        {10, 12, 100, false},
        {11, 10, 100, true},    // full tie: the smaller number
        {10, 11, 100, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(Compare_for_ExecHisaku(static_cast<EPerson>(c.a), static_cast<EPerson>(c.b),
                                         static_cast<EPerson>(c.sovereign), static_cast<EHisaku>(5)),
                  c.expected);
    }
    // Equal cost and intelligence: the closer affinity to the sovereign wins.
    Person(100)->pGetRecord()->Set<SPersonSaveData::kAffinity>(10);
    g_GameData.cGetPersonElement()->pGetRecord(10)->Set<SPersonSaveData::kAffinity>(60);
    g_GameData.cGetPersonElement()->pGetRecord(11)->Set<SPersonSaveData::kAffinity>(12);
    EXPECT_TRUE(Compare_for_ExecHisaku(static_cast<EPerson>(10), static_cast<EPerson>(11), static_cast<EPerson>(100),
                                       static_cast<EHisaku>(5)));
}

TEST_F(ForcePlanTest, GuardComparisonPrefersWisdomThenAffinityThenLaterService) {
    Officer(10, 0, 0, 80, true);
    Officer(11, 0, 0, 80, true);
    Officer(12, 0, 0, 90, true);
    ASSERT_GT(Chiryoku(12), Chiryoku(10));
    EXPECT_TRUE(Compare_for_GuardHisaku(static_cast<EPerson>(10), static_cast<EPerson>(12), static_cast<EPerson>(100)));
    EXPECT_FALSE(Compare_for_GuardHisaku(static_cast<EPerson>(12), static_cast<EPerson>(10), static_cast<EPerson>(100)));
    g_GameData.cGetPersonElement()->pGetRecord(11)->Set<SPersonSaveData::kShikanNen>(200);
    g_GameData.cGetPersonElement()->pGetRecord(10)->Set<SPersonSaveData::kShikanNen>(190);
    EXPECT_TRUE(Compare_for_GuardHisaku(static_cast<EPerson>(10), static_cast<EPerson>(11), static_cast<EPerson>(100)));
    EXPECT_FALSE(Compare_for_GuardHisaku(static_cast<EPerson>(11), static_cast<EPerson>(10), static_cast<EPerson>(100)));
}

TEST_F(ForcePlanTest, ExecutablePlansByKindCostAndKnowledge) {
    Plan(3, 0, 500);   // class 0
    Plan(4, 1, 500);   // class 1, filtered out below
    Plan(6, 0, 1900);  // too dear for the force's points
    Plan(7, 0, 100);   // nobody knows it
    Officer(10, 0, 0, 80, true, {3, 4, 6});
    Officer(11, 0, 1, 95, false, {3});  // wiser, but not a strategist
    Officer(12, 0, 1, 60, true, {3});
    Force(0)->SetHisakuPoint(1000);
    EPerson who[60];
    int32_t cost[60];
    EXPECT_EQ(Force(0)->nCalcExecHisaku(who, cost, 0, 1, 0, 1, 1, nullptr, nullptr), 1);
    EXPECT_EQ(who[3], 10);
    EXPECT_EQ(cost[3], 500 - Chiryoku(10));
    EXPECT_EQ(who[4], -1);
    EXPECT_EQ(who[6], -1);
    EXPECT_EQ(cost[6], 0);
    EXPECT_EQ(who[7], -1);
    // Any cost lets the dear plan through; a given candidate list replaces the force's officers.
    EXPECT_EQ(Force(0)->nCalcExecHisaku(who, cost, 1, 1, 1, 1, 1, nullptr, nullptr), 3);
    EXPECT_EQ(who[6], 10);
    const EPerson list[1] = {static_cast<EPerson>(12)};
    int32_t listCount = 1;
    EXPECT_EQ(Force(0)->nCalcExecHisaku(who, cost, 1, 1, 1, 1, 1, list, &listCount), 1);
    EXPECT_EQ(who[3], 12);
    // The sovereign handles a plan he knows without being a strategist; a listed officer who is
    // neither handles none.
    Person(100)->SetHisaku(0, static_cast<EHisaku>(7));
    EXPECT_EQ(Force(0)->nCalcExecHisaku(who, cost, 1, 1, 1, 1, 1, nullptr, nullptr), 4);
    EXPECT_EQ(who[7], 100);
    EXPECT_EQ(who[3], 10);
    const EPerson others[2] = {static_cast<EPerson>(11), static_cast<EPerson>(100)};
    listCount = 2;
    EXPECT_EQ(Force(0)->nCalcExecHisaku(who, cost, 1, 1, 1, 1, 1, others, &listCount), 1);
    EXPECT_EQ(who[3], -1);
    EXPECT_EQ(who[7], 100);
}

// The executors and costs the plain way: for each plan of a wanted kind, every listed officer who may
// handle it offered in turn to the pairwise comparison, the one it keeps taken if the points allow.
int32_t nPlainExecHisaku(const CForce& force, const std::vector<EPerson>& list, const int32_t (&kinds)[4],
                         int32_t anyCost, EPerson* who, int32_t* cost) {
    int32_t found = 0;
    const EPerson sovereign = force.eGetSovereign();
    for (int32_t h = 0; h < CForce::kHisakuNum; ++h) {
        const EHisaku plan = static_cast<EHisaku>(h);
        who[h] = static_cast<EPerson>(-1);
        cost[h] = 0;
        const CHisaku* record = g_GameData.cGetHisakuElement()->pcGetHisaku(plan);
        if (record == nullptr || !record->IsDataValid() || static_cast<uint32_t>(record->eGetType()) >= 4u ||
            kinds[record->eGetType()] == 0) {
            continue;
        }
        EPerson best = static_cast<EPerson>(-1);
        int32_t bestCost = 2000;
        for (EPerson e : list) {
            const CPerson* p = g_GameData.cGetPersonElement()->pcGetPerson(e);
            const bool may = p != nullptr && (p->eGetNumber() == sovereign || p->IsGetSkills(static_cast<ESkill>(18)));
            if (may && p->IsHisaku(plan) && Compare_for_ExecHisaku(best, e, sovereign, plan)) {
                best = e;
                bestCost = p->nCalcHisakuPoint(plan);
            }
        }
        if (best != -1 && (anyCost != 0 || bestCost <= force.nGetHisakuPoint())) {
            who[h] = best;
            cost[h] = bestCost;
            ++found;
        }
    }
    return found;
}

// Realms of officers with intelligence from a narrow range, plans known at random (some numbers out
// of the catalogue), the strategist skill and affinities at random, plans of every kind and of few
// point values (so that costs tie), now and then a sovereign who is no officer: the executors, costs
// and counts are the plain way's, for the force's own officers and for given lists (repeats
// included), of every kind set and either cost rule.
TEST_F(ForcePlanTest, ExecutorsMatchThePlainChoiceOverManyRealms) {
    testsupport::CCaseDraw next(99);
    constexpr int32_t kFirst = 10;
    constexpr int32_t kOfficers = 30;
    for (int32_t p = kFirst; p < kFirst + kOfficers; ++p) {
        Officer(p, 0, p % 2, 50);
    }
    // The force's own officers (the sovereign among them) in the order it visits them: its cities in
    // turn, each city's officers.
    std::vector<EPerson> own;
    for (int32_t c = 0; c < 2; ++c) {
        for (int32_t k = 0; k < City(c)->nGetStayerNum(CCity::STAYERS_GENEKI); ++k) {
            own.push_back(City(c)->pcGetStayer(CCity::STAYERS_GENEKI, k)->eGetNumber());
        }
    }
    for (int32_t trial = 0; trial < 40; ++trial) {
        for (int32_t h = 0; h < CForce::kHisakuNum; ++h) {
            Plan(h, next(5), 300 + 100 * next(3));  // kind 4: of no kind the choice takes
        }
        for (EPerson p : own) {
            SPersonSaveData* r = g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(p));
            r->Set<SPersonSaveData::kChiryokuBase>(60 + 5 * next(4));
            r->SetAt<SPersonSaveData::kSkill>(kStrategistSkill, next(3) != 0 ? 1 : 0);
            r->Set<SPersonSaveData::kAffinity>(next(3) * 40);
            for (uint32_t i = 0; i < 5; ++i) {
                r->SetAt<SPersonSaveData::kHisaku>(i, next(3) == 0 ? -1 : next(64));
            }
        }
        Force(0)->SetHisakuPoint(300 + 100 * next(4));
        // Now and then a sovereign who is no officer: nobody is chosen.
        Force(0)->pGetRecord()->Set<SForceSaveData::kSovereign>(trial % 8 == 7 ? 1500 : 100);
        std::vector<EPerson> given;
        for (int32_t n = 1 + next(12); n > 0; --n) {
            given.push_back(own[static_cast<size_t>(next(static_cast<int32_t>(own.size())))]);
        }
        const int32_t kinds[4] = {next(2), next(2), next(2), 1};
        for (int32_t anyCost = 0; anyCost <= 1; ++anyCost) {
            SCOPED_TRACE(testing::Message() << "trial " << trial << " any cost " << anyCost);
            EPerson who[CForce::kHisakuNum];
            int32_t cost[CForce::kHisakuNum];
            EPerson plainWho[CForce::kHisakuNum];
            int32_t plainCost[CForce::kHisakuNum];
            EXPECT_EQ(Force(0)->nCalcExecHisaku(who, cost, anyCost, kinds[0], kinds[1], kinds[2], kinds[3], nullptr,
                                                nullptr),
                      nPlainExecHisaku(*Force(0), own, kinds, anyCost, plainWho, plainCost));
            EXPECT_TRUE(std::equal(who, who + CForce::kHisakuNum, plainWho));
            EXPECT_TRUE(std::equal(cost, cost + CForce::kHisakuNum, plainCost));
            int32_t count = static_cast<int32_t>(given.size());
            EXPECT_EQ(Force(0)->nCalcExecHisaku(who, cost, anyCost, kinds[0], kinds[1], kinds[2], kinds[3],
                                                given.data(), &count),
                      nPlainExecHisaku(*Force(0), given, kinds, anyCost, plainWho, plainCost));
            EXPECT_TRUE(std::equal(who, who + CForce::kHisakuNum, plainWho));
            EXPECT_TRUE(std::equal(cost, cost + CForce::kHisakuNum, plainCost));
        }
    }
}

TEST_F(ForcePlanTest, GuardOfficerAndRates) {
    Plan(5, 1, 400, 9);  // guarded by plan 9
    Plan(9, 3, 100);
    Plan(8, 1, 400, 70);  // a guard plan outside the catalogue
    Officer(10, 0, 0, 70, true, {9});
    Officer(11, 0, 1, 95, false, {9});  // not a strategist
    Officer(20, 1, 2, 50, true);        // the attacker
    EXPECT_EQ(Force(0)->eCalcGuardHisaku(static_cast<EHisaku>(5)), 10);
    EXPECT_EQ(Force(0)->eCalcGuardHisaku(static_cast<EHisaku>(8)), -1);
    EXPECT_EQ(Force(0)->eCalcGuardHisaku(static_cast<EHisaku>(9)), -1);
    EXPECT_EQ(Force(0)->eCalcGuardHisaku(static_cast<EHisaku>(-1)), -1);
    // Rate: (own - theirs) x 990 / 100 + 991, held to 754..755.
    SetParam(990, 100);
    SetParam(991, 50);
    SetParam(754, 0);
    SetParam(755, 100);
    const int32_t expected = std::clamp(Chiryoku(10) - Chiryoku(20) + 50, 0, 100);
    EXPECT_EQ(Force(0)->nCalcGuardHisakuRate(static_cast<EHisaku>(5), static_cast<EPerson>(20)), expected);
    EXPECT_EQ(Force(0)->nCalcExecHisakuRate(static_cast<EHisaku>(5), static_cast<EPerson>(20)), 100 - expected);
    // No attacker officer: no guard.
    EXPECT_EQ(Force(0)->nCalcGuardHisakuRate(static_cast<EHisaku>(5), static_cast<EPerson>(-1)), 0);
    // Guard points beyond the force's plan points: no guard, full success.
    SetParam(727, 100);
    Force(0)->SetHisakuPoint(0);
    ASSERT_GT(g_GameData.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(5))->nCalcGuardHisakuPoint(), 0);
    EXPECT_EQ(Force(0)->nCalcExecHisakuRate(static_cast<EHisaku>(5), static_cast<EPerson>(20)), 100);
}

TEST_F(ForcePlanTest, DefenceAgainstAStrongerHostilePlayerNeighbour) {
    City(0)->SetSoldier(1000);
    City(2)->SetSoldier(2000);
    EXPECT_TRUE(Force(0)->bIsDefense());
    EXPECT_FALSE(Force(1)->bIsDefense());  // no player neighbour of its own
    Force(0)->SetNoWarfare(1, 5);          // a truce far from its end
    EXPECT_FALSE(Force(0)->bIsDefense());
    Force(0)->SetNoWarfare(1, 0);
    City(0)->SetSoldier(2000);  // not weaker
    EXPECT_FALSE(Force(0)->bIsDefense());
}

TEST_F(ForcePlanTest, FirstToReachTheNextLevel) {
    STechnologySaveData* r = g_GameData.cGetTechnologyElement()->pGetRecord(3);
    r->Set<STechnologySaveData::kNumber>(3);
    std::memcpy(r->pbyGet<STechnologySaveData::kName>(), "T", 2);
    r->Set<STechnologySaveData::kMaxLevel>(1);  // pioneering counts from level 2
    r->Set<STechnologySaveData::kKind>(0);
    const CTechnology* tech = g_GameData.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(3));
    Force(0)->SetTechnologyLevel(3, 1);
    Force(0)->SetMaxTechnologyLevel(3, 5);
    Force(1)->SetTechnologyLevel(3, 1);
    EXPECT_TRUE(Force(0)->bSakigakeTechnology(tech));
    Force(1)->SetTechnologyLevel(3, 2);  // already there
    EXPECT_FALSE(Force(0)->bSakigakeTechnology(tech));
    Force(1)->SetTechnologyLevel(3, 1);
    Force(0)->SetMaxTechnologyLevel(3, 1);  // cannot go further
    EXPECT_FALSE(Force(0)->bSakigakeTechnology(tech));
    Force(0)->SetMaxTechnologyLevel(3, 5);
    Force(0)->SetTechnologyLevel(3, 0);  // the next level is not a pioneering one
    EXPECT_FALSE(Force(0)->bSakigakeTechnology(tech));
    Force(0)->SetTechnologyLevel(3, 1);
    r->Set<STechnologySaveData::kKind>(4);  // never pioneered
    EXPECT_FALSE(Force(0)->bSakigakeTechnology(tech));
    r->Set<STechnologySaveData::kKind>(0);
    // Alone in the realm: nobody to be first against.
    Force(1)->pGetRecord()->Set<SForceSaveData::kSovereign>(-1);
    EXPECT_FALSE(Force(0)->bSakigakeTechnology(tech));
    EXPECT_FALSE(Force(0)->bSakigakeTechnology(nullptr));
}

}  // namespace
