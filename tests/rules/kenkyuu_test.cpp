// Tests of the research rules: technology verdicts, base costs, the order of research officers, the
// research leader and the next-level name; and the rank candidates of the rank-granting command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domestic_fixture.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_domestic.h"
#include "rules/sort_func.h"
#include "strategy/commands/strategy_kanshaku_cmd_ctrl.h"

namespace kenkyuu_test {
namespace {

using domestic_test::CDomesticTest;

constexpr int32_t kResearch = 5;
constexpr int32_t kCmdKenkyuu = 6;
constexpr int32_t kCmdGaikou = 10;
// Index counted from 0, matching the third argument of Abilities, where Scholar puts the
// intelligence.
constexpr int32_t kIntelligence = 2;

// The realm is built by SetUpRealm and not by a SetUp override, so each test that needs it must
// call it first. The tests of base cost and leader work without it.
class KenkyuuTest : public CDomesticTest {
protected:
    // Force 0 (sovereign 10) holds district 0 with cities 3 and 4, and district 1 with city 5; every
    // technology researchable to level 3, from level 1. Technology t needs intelligence 60.
    void SetUpRealm() {
        // Abilities of 10 keep the sovereign, and likewise officer 11 below, under the required
        // 60, so only officers added through Scholar can qualify.
        AddRealm(0, 0, 3, 10).Abilities(10, 10, 10, 10);
        AddCity(4, 0, 10);
        AddDistrict(1, 0, 11);
        AddCity(5, 1, 11);
        Officer(11, 1, 5).Abilities(10, 10, 10, 10);
        // This second force gives the tests a city, 6, that exists but does not belong to force 0.
        AddRealm(1, 2, 6, 12);
        Rebuild();
        for (int32_t t = 0; t < 22; ++t) {
            pcForce(0)->SetMaxTechnologyLevel(t, 3);
            pcForce(0)->SetTechnologyLevel(t, 1);
            STechnologySaveData* r = g_GameData.cGetTechnologyElement()->pGetRecord(static_cast<uint32_t>(t));
            r->SetAt<STechnologySaveData::kParam>(0, kIntelligence);
            r->SetAt<STechnologySaveData::kParamVal>(0, 60);
        }
        for (const int32_t c : {3, 4, 5}) {
            Slots(c, 4);
        }
        // Parameter 604 + level holds the base cost, so level 1 reads 605.
        SetParam(605, 500);  // the cost from level 1
    }
    // Officer p of district d in city c with intelligence iq, added to the city's serving list.
    void Scholar(int32_t p, int32_t d, int32_t c, int32_t iq) {
        Officer(p, d, c).Abilities(10, 10, iq, 10);
        pcCity(c)->AddStayer(CCity::STAYERS_GENEKI, static_cast<EPerson>(p));
    }
    // Returns the number of technologies judged OK and leaves one verdict per technology in
    // results. The array is not cleared here, so a call that is turned down leaves the caller's
    // earlier contents in place.
    static int32_t Express(std::initializer_list<int32_t> cityList, EResultExpAvailTechno (&results)[22], int32_t relaxed,
                           int32_t force = 0) {
        std::vector<ECity> cities;
        for (const int32_t c : cityList) {
            cities.push_back(static_cast<ECity>(c));
        }
        return quorfunc::ExpressAvailableTechnology(static_cast<EForce>(force), cities.data(),
                                                    static_cast<int32_t>(cities.size()), results, relaxed);
    }
};

TEST_F(KenkyuuTest, VerdictsTakeTheFirstRuleThatApplies) {
    SetUpRealm();
    pcForce(0)->SetMaxTechnologyLevel(0, 0);  // not researchable in this game
    pcForce(0)->SetTechnologyLevel(1, 3);     // at its maximum
    // With 90 required, officer 21 (95) qualifies and officer 20 (70) does not. The other
    // technologies still ask for 60, which both reach.
    g_GameData.cGetTechnologyElement()->pGetRecord(2)->SetAt<STechnologySaveData::kParamVal>(0, 90);
    Scholar(20, 0, 3, 70);
    Scholar(21, 0, 4, 95);
    PutHouse(4, 0, kResearch, 1);
    PutHouse(4, 1, kResearch, 2);
    // Exactly the cost of 500, which is enough. The 499 further down shows that the limit is
    // inclusive.
    pcDistrict(0)->SetGold(500);

    EResultExpAvailTechno results[22];
    // 22 technologies less 0, 1 and 2, which fail for three different reasons.
    EXPECT_EQ(Express({3, 4}, results, 0), 19);
    EXPECT_EQ(results[0], RESULT_EXP_AVAIL_TECHNO_NO_MAX);
    EXPECT_EQ(results[1], RESULT_EXP_AVAIL_TECHNO_MAX);
    EXPECT_EQ(results[2], RESULT_EXP_AVAIL_TECHNO_NO_PERSON) << "one capable officer is not enough";
    EXPECT_EQ(results[3], RESULT_EXP_AVAIL_TECHNO_OK);

    pcDistrict(0)->SetGold(499);
    EXPECT_EQ(Express({3, 4}, results, 0), 0);
    EXPECT_EQ(results[3], RESULT_EXP_AVAIL_TECHNO_NO_GOLD);
    // The missing gold does not hide the earlier verdict: a technology that cannot be researched
    // reports that first.
    EXPECT_EQ(results[0], RESULT_EXP_AVAIL_TECHNO_NO_MAX);

    // Another listed city's district may pay; its officers count too.
    pcDistrict(1)->SetGold(500);
    // District 0 still has 499, so the 500 of district 1, reached through city 5, covers the cost
    // alone.
    EXPECT_EQ(Express({3, 4, 5}, results, 0), 19);

    // Two finished academies in one city are needed; one being built does not count.
    pcHouse(4, 1)->SetStatus(HOUSE_STATUS_BUILDING);
    // Gold is still sufficient through district 1, so the academies are what fails here.
    EXPECT_EQ(Express({3, 4, 5}, results, 0), 0);
    EXPECT_EQ(results[3], RESULT_EXP_AVAIL_TECHNO_NO_GAKUSHA);
    PutHouse(3, 0, kResearch, 1);  // one in each city is not two in one
    EXPECT_EQ(Express({3, 4, 5}, results, 0), 0);

    // Relaxed: officers decide alone.
    pcDistrict(0)->SetGold(0);
    pcDistrict(1)->SetGold(0);
    // Neither gold nor a pair of finished academies is present now. The count stays at 19 because
    // the level limits of technologies 0 and 1 hold in this mode too.
    EXPECT_EQ(Express({3, 4}, results, 1), 19);
    EXPECT_EQ(results[3], RESULT_EXP_AVAIL_TECHNO_OK);
    EXPECT_EQ(results[2], RESULT_EXP_AVAIL_TECHNO_NO_PERSON);
}

TEST_F(KenkyuuTest, BusyOfficersCountOnlyWhenResearchingOrRelaxed) {
    SetUpRealm();
    Scholar(20, 0, 3, 70);
    Scholar(21, 0, 3, 70);
    Unit(7, kCmdGaikou, 3, {21});  // away as an envoy
    EResultExpAvailTechno results[22];
    Express({3}, results, 0);
    // No academy was placed in this test, yet the verdict names the officers, so they are checked
    // before the academies.
    EXPECT_EQ(results[3], RESULT_EXP_AVAIL_TECHNO_NO_PERSON);
    Express({3}, results, 1);
    EXPECT_EQ(results[3], RESULT_EXP_AVAIL_TECHNO_OK);
    Unit(7, kCmdKenkyuu, 3, {21});  // already researching: still available
    Express({3}, results, 0);
    // Reaching the academy verdict proves that both officers were counted; otherwise the answer
    // would still be NO_PERSON.
    EXPECT_EQ(results[3], RESULT_EXP_AVAIL_TECHNO_NO_GAKUSHA);
}

TEST_F(KenkyuuTest, AForeignOrMissingCityAnswersZeroAndWritesNothing) {
    SetUpRealm();
    Scholar(20, 0, 3, 70);
    Scholar(21, 0, 3, 70);
    EResultExpAvailTechno results[22];
    // City 3 belongs to force 0, so the first two lists show that a single bad entry rejects the
    // whole call and is not merely skipped.
    for (const auto& cities : {std::initializer_list<int32_t>{3, 6}, std::initializer_list<int32_t>{3, 40},
                               std::initializer_list<int32_t>{-1}}) {
        for (EResultExpAvailTechno& r : results) {
            // 77 is a marker that none of the verdicts expected here uses. It is refilled for each
            // list so that a write during one call cannot be mistaken for another's.
            r = static_cast<EResultExpAvailTechno>(77);
        }
        // Relaxed mode is used because two officers of 70 would satisfy it for city 3 alone, so a
        // 0 for the first two lists comes from the other city.
        EXPECT_EQ(Express(cities, results, 1), 0);
        EXPECT_EQ(results[0], 77);
        EXPECT_EQ(results[21], 77);
    }
    EXPECT_EQ(Express({3}, results, 1, 9), 0) << "a force that does not exist";
    EXPECT_EQ(results[0], 77);
}

TEST_F(KenkyuuTest, BaseCostByLevel) {
    for (int32_t id = 604; id <= 608; ++id) {
        // Gives 604 the value 1000 and so on up to 5000 for 608, so each cost reveals which
        // parameter was read.
        SetParam(id, (id - 603) * 1000);
    }
    // Levels 0 to 4 have a cost. Any other level here answers -1, which stays distinct from a
    // genuine cost of 0.
    const struct {
        int32_t level, cost;
    } cases[] = {{0, 1000}, {1, 2000}, {2, 3000}, {3, 4000}, {4, 5000}, {5, -1}, {-1, -1}, {99, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(quorfunc::CalcBaseCostToStudyTechnology(c.level), c.cost) << c.level;
    }
    SetParam(606, 0);
    EXPECT_EQ(quorfunc::CalcBaseCostToStudyTechnology(2), 0) << "a missing parameter costs 0";
}

TEST_F(KenkyuuTest, LeaderIsTheWisestThenTheLowestNumber) {
    Person(30).Abilities(10, 10, 80, 10);
    Person(31).Abilities(10, 10, 95, 10);
    Person(32).Abilities(10, 10, 95, 10);
    Person(33).Abilities(10, 10, 60, 10);
    EPerson list[] = {static_cast<EPerson>(33), static_cast<EPerson>(32), static_cast<EPerson>(30),
                      static_cast<EPerson>(31)};
    EXPECT_EQ(quorfunc::eGetKenkyuuLeader(list, 4), 31);
    // The list itself is reordered, to 31, 32, 30, 33: the two officers of 95 by number, then 80,
    // then 60. Callers must not rely on their original order afterwards.
    EXPECT_EQ(list[1], 32);
    EXPECT_EQ(list[3], 33);
    EXPECT_EQ(quorfunc::eGetKenkyuuLeader(list, 0), -1) << "an empty list has no leader";
    EXPECT_EQ(quorfunc::eGetKenkyuuLeader(list, -3), -1);
    EXPECT_EQ(quorfunc::eGetKenkyuuLeader(nullptr, 2), -1);
}

TEST_F(KenkyuuTest, CandidateOrderPutsTheLeastOverQualifiedAtHandFirst) {
    SetUpRealm();  // technology 4 needs intelligence 60 at the force's level
    Scholar(40, 0, 3, 70);
    Scholar(41, 0, 3, 70);
    Scholar(42, 0, 3, 90);
    Scholar(43, 0, 3, 50);  // not qualified
    // Officer 40 ties with 41 on intelligence and has the lower number, so only his place in a
    // unit can put him behind 41.
    Unit(9, kCmdKenkyuu, 3, {40});
    CTechnology* tech = g_GameData.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(4));
    const auto Order = [&](int32_t ability) {
        // Built anew for each call, because the function sorts the array in place.
        EPerson list[] = {static_cast<EPerson>(43), static_cast<EPerson>(42), static_cast<EPerson>(40),
                          static_cast<EPerson>(41)};
        EXPECT_TRUE(quorfunc::AbstractKenkyuuBushouSet(list, 4, static_cast<EParamPerson>(ability), tech, pcForce(0)));
        return std::vector<int32_t>(list, list + 4);
    };
    // Against the required 60, officers 41 and 40 exceed by 10 and 42 by 30, while 43 falls short
    // by 10 and goes last.
    EXPECT_EQ(Order(kIntelligence), std::vector<int32_t>({41, 40, 42, 43}))
        << "qualified and least over-qualified first; among equals the officer at hand";
    // The sort's reference pointers keep the force and technology of the last call after it
    // returns.
    EXPECT_EQ(sort_func::pcSortRefForce, pcForce(0));
    EXPECT_EQ(sort_func::pcSortRefTechnology, tech);
    EXPECT_EQ(Order(9), std::vector<int32_t>({40, 41, 42, 43})) << "another ability: by number";
}

TEST_F(KenkyuuTest, NextLevelName) {
    SetUpRealm();
    uint8_t* name = g_GameData.cGetTechnologyElement()->pGetRecord(6)->pbyGet<STechnologySaveData::kName>();
    name[0] = 'T';
    name[1] = 'k';
    const CTechnology* tech = g_GameData.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(6));
    // The suffix shows the current level plus one, so 2 gives Lv3. Without a force there is no
    // level to read and the bare name is returned.
    pcForce(0)->SetTechnologyLevel(6, 2);
    EXPECT_EQ(std::string(quorfunc::strGetTechnologyNameNextLv(tech, pcForce(0))), "TkLv3");
    EXPECT_EQ(std::string(quorfunc::strGetTechnologyNameNextLv(tech, nullptr)), "Tk");
    EXPECT_EQ(std::string(quorfunc::strGetTechnologyNameNextLv(nullptr, pcForce(0))), "");
}

// ---- rank candidates ----

TEST_F(CDomesticTest, RankCandidatesByKind) {
    AddRealm(0, 0, 3, 10).Rank(5);
    AddCity(4, 0, 10);
    AddDistrict(1, 0, 11);
    AddCity(5, 1, 11);
    Officer(11, 1, 5).Rank(6);
    Officer(20, 0, 3).Rank(7);
    Officer(21, 0, 4);
    Officer(22, 0, 4).Rank(8);
    AddRealm(1, 2, 6, 12).Rank(9);  // another force
    Officer(23, 2, 6);
    Rebuild();
    // Officer 22 holds rank 8 but appears in none of the expected lists: being on a city's list
    // does not make him a candidate while he is elsewhere.
    Person(22).Location(2048 + 3);  // out with an army, though still on the city's list
    pcCity(4)->AddStayer(CCity::STAYERS_GENEKI, static_cast<EPerson>(22));
    pcCity(4)->AddStayer(CCity::STAYERS_GENEKI, static_cast<EPerson>(22));

    // Runs each search twice, with a buffer and with null, and expects the same count, so null
    // serves to count only. The function is given no buffer size; the 64 entries are ample for the
    // few officers here.
    auto Gather = [](int32_t kind, int32_t flag) {
        EPerson list[64];
        const int32_t n = CStrategyKanshakuCmdCtrl::nCalcJuyoBoshuKouhoPerson(pcForce(0), kind, list, flag);
        std::vector<int32_t> out(list, list + n);
        EXPECT_EQ(CStrategyKanshakuCmdCtrl::nCalcJuyoBoshuKouhoPerson(pcForce(0), kind, nullptr, flag), n);
        return out;
    };
    // Officers 20 and 11 stand in cities 3 and 5, so the result is not ordered by officer number.
    // Officer 21 has no rank set, and 12 belongs to another force.
    EXPECT_EQ(Gather(0, 0), std::vector<int32_t>({20, 11})) << "rank holders, the sovereign left out";
    // Any mode other than 0 searches for conferral.
    for (int32_t mode : {1, 2, -1}) {
        SCOPED_TRACE(mode);
        // Flag 1 keeps only the officer without a rank; flag 0 lets the rank holders 20 and 11 in
        // as well. The sovereign is absent from both.
        EXPECT_EQ(Gather(mode, 1), std::vector<int32_t>({21}));
        EXPECT_EQ(Gather(mode, 0), std::vector<int32_t>({20, 21, 11}));
    }
    EXPECT_EQ(CStrategyKanshakuCmdCtrl::nCalcJuyoBoshuKouhoPerson(nullptr, 0, nullptr, 0), 0);
}

}  // namespace
}  // namespace kenkyuu_test
