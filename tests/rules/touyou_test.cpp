// Tests of the recruitment odds: certain failures and successes, the rate of one attempt and its
// outcome, the list test and the officers a force may approach from a city.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "realm_fixture.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_recruit.h"

namespace {

using realm_test::CRealmTest;

// Force 0 (sovereign 1, affinity 0) holds city 0 and city 3; force 1 (sovereign 2, affinity 50) holds
// cities 1 and 2; city 4 has no force. Cities 1, 3 and 4 neighbour city 0; city 2 neighbours city 1.
// Officer 10 (intelligence 80) recruits for force 0. The search design of level 1 weighs
// intelligence; force 0 has fame 500.
class TouyouTest : public CRealmTest {
protected:
    void SetUp() override {
        CRealmTest::SetUp();
        g_GameData.cGetHouseDesignElement()->Bind();
        Design(30, 1, 2);  // search, level 1: intelligence
        Design(31, 2, 2);  // search, level 2
        Design(32, 3, 3);  // search, level 3: politics
        AddRealm(0, 0, 0, 1).Abilities(50, 50, 40, 50).Affinity(0);
        AddRealm(1, 1, 1, 2).Abilities(50, 50, 50, 50).Affinity(50);
        AddCity(2, 1);
        AddCity(3, 0);
        Link(0, 1);
        Link(1, 2);
        Link(0, 3);
        Link(0, 4);
        Officer(10, 0, 0).Abilities(50, 50, 80, 60);
        pcForce(0)->SetFaith(500);
        SetParam(393, 50);
    }

    void Design(int32_t n, int32_t level, int32_t kanren) {
        SHouseDesignSaveData* r = g_GameData.cGetHouseDesignElement()->pGetRecord(static_cast<uint32_t>(n));
        r->Set<SHouseDesignSaveData::kNumber>(n);
        r->Set<SHouseDesignSaveData::kKind>(6);
        r->Set<SHouseDesignSaveData::kLevel>(level);
        r->Set<SHouseDesignSaveData::kKanrenParam>(kanren);
    }

    // The rate of recruiter r on target t; checks that the outcome is the rate against the keyed roll,
    // the same on a second attempt.
    int32_t Rate(int32_t r, int32_t t, CHouseDesign* design = nullptr, int32_t special = 0) {
        int32_t rate = 0;
        const bool success = quorfunc::IsTouyouSuccess(pcPerson(r), pcPerson(t), rate, design, special);
        const int32_t roll = quorfunc::RandI(99, t, pcPerson(r)->eGetDistrict(), 0, 0);
        EXPECT_EQ(success, rate > roll) << "rate " << rate << " roll " << roll;
        int32_t again = 0;
        EXPECT_EQ(quorfunc::IsTouyouSuccess(pcPerson(r), pcPerson(t), again, design, special), success);
        EXPECT_EQ(again, rate);
        return rate;
    }

    static bool Failed(int32_t r, int32_t t) { return quorfunc::IsTouyouAbsoluteFailed(pcPerson(r), pcPerson(t)); }
    static bool Succeeds(int32_t r, int32_t t) { return quorfunc::IsTouyouAbsoluteSuccess(pcPerson(r), pcPerson(t)); }
};

TEST_F(TouyouTest, CertainFailureRules) {
    SetParam(298, 20);
    SetParam(299, 600);
    Person(11).Mibun(kMibunZaiya).Location(0);                           // a recruiter without force
    Person(20).Mibun(kMibunZaiya).Location(0).Affinity(5);               // free, close in affinity
    Person(21).Mibun(kMibunZaiya).Location(0).Affinity(5).Hate(0, 1);    // a stranger who hates 1
    Person(22).Mibun(kMibunZaiya).Location(0).Affinity(5).Hate(2, 1).Father(10);  // 10's son, hates 1
    Person(23).Mibun(kMibunZaiya).Location(0).Affinity(5).Put<SPersonSaveData::kRefusalForce>(0);
    Person(24).Mibun(kMibunZaiya).Location(0).Affinity(5).Put<SPersonSaveData::kRefusalForce>(0).Father(10);
    Officer(25, 1, 1).Favorite(3, 2).Father(10);                         // loves his own sovereign
    Person(26).Mibun(kMibunZaiya).Location(0).Affinity(30);              // far in affinity
    Person(27).Mibun(kMibunZaiya).Location(0).Affinity(30).Father(10);
    Officer(28, 1, 1).Chuusei(90).Giri(10);
    Officer(29, 1, 1).Chuusei(89).Giri(10);
    Rebuild();
    const struct {
        const char* what;
        int32_t recruiter, target;
        bool expected;
    } cases[] = {
        {"a recruiter without force", 11, 20, true},
        {"a free officer close in affinity", 10, 20, false},
        {"a stranger who hates the sovereign", 10, 21, true},
        {"the recruiter's son who hates the sovereign", 10, 22, false},
        {"a stranger who refused the force", 10, 23, true},
        {"the recruiter's son who refused the force", 10, 24, false},
        {"an officer who loves his own sovereign, kin or not", 10, 25, true},
        {"far in affinity from a force of little fame", 10, 26, true},
        {"far in affinity, but the recruiter's son", 10, 27, false},
        {"loyalty 90 + righteousness 10", 10, 28, true},
        {"loyalty 89 + righteousness 10", 10, 29, false},
        {"no target", 10, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Failed(c.recruiter, c.target), c.expected);
    }
    // Enough fame lets the far free officer be approached.
    pcForce(0)->SetFaith(600);
    EXPECT_FALSE(Failed(10, 26));
    // A certain failure is rate -255, whatever the formulas would give.
    int32_t rate = 0;
    EXPECT_FALSE(quorfunc::IsTouyouSuccess(pcPerson(10), pcPerson(21), rate, nullptr, 0));
    EXPECT_EQ(rate, quorfunc::kTouyouRateAbsoluteFailed);
}

TEST_F(TouyouTest, CertainSuccessForTheSovereignsFavouritesAndCloseKin) {
    Person(20).Mibun(kMibunZaiya).Location(0).Favorite(0, 1);
    Person(21).Mibun(kMibunZaiya).Location(0).Father(1);
    Person(22).Mibun(kMibunZaiya).Location(0).Mate(0, 1);
    Person(1).Mate(0, 22);
    Person(23).Mibun(kMibunZaiya).Location(0).Father(10);  // kin of the recruiter only
    Person(11).Mibun(kMibunZaiya).Location(0);
    Rebuild();
    const struct {
        int32_t recruiter, target;
        bool expected;
    } cases[] = {{10, 20, true}, {10, 21, true}, {10, 22, true}, {10, 23, false}, {11, 20, false}, {10, -1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(Succeeds(c.recruiter, c.target), c.expected);
    }
    int32_t rate = 0;
    EXPECT_TRUE(quorfunc::IsTouyouSuccess(pcPerson(10), pcPerson(21), rate, nullptr, 0));
    EXPECT_EQ(rate, quorfunc::kTouyouRateAbsoluteSuccess);
}

TEST_F(TouyouTest, RatesOfFreeOfficersPrisonersEnemiesAndTribesmen) {
    SetParam(374, 100);
    Officer(12, 0, 0).Abilities(50, 50, 20, 50);   // a weak recruiter
    Officer(13, 0, 0).Abilities(50, 50, 127, 50);  // a brilliant one
    Officer(417, 0, 0).Abilities(50, 50, 40, 50);
    Person(20).Mibun(kMibunZaiya).Location(0).Affinity(10);  // free, in the force's city
    Person(22).Mibun(kMibunZaiya).Location(1).Affinity(10);  // free, in force 1's city
    Person(23).Mibun(kMibunZaiya).Location(0).Affinity(0);
    Officer(30, 1, 1).Affinity(20).Chuusei(60).Giri(4);   // force 1's man, 30 from his sovereign
    Officer(31, 1, 1).Affinity(20).Chuusei(60).Giri(0);
    Person(32).Mibun(kMibunHoryo).District(1).Location(0).Affinity(20).Chuusei(60).Giri(4);  // held in city 0
    AddForeignerForce(0, 0, 2, 1350);
    Person(40).Mibun(kMibunGeneki).ForeignerDistrict(0).Location(66).Affinity(10);
    Person(41).Mibun(kMibunGeneki).ForeignerDistrict(0).Location(66).Affinity(10).Favorite(0, 1350);
    Rebuild();

    // Free: ((3 x 80 - 99) / 2 - aff x pen / 100 + level 1), held to 0..100, - aff + fame / 250.
    EXPECT_EQ(Rate(10, 20), 71 - 10 + 2);
    EXPECT_EQ(Rate(10, 22), (70 - 5 + 1) - 10 + 2);      // outside the force's city: pen 50
    EXPECT_EQ(Rate(10, 22, nullptr, 1), (70 - 10 + 1) - 10 + 2);  // the special weight 100
    EXPECT_EQ(Rate(12, 20), 0 - 10 + 2);                 // held to 0 first, negative after
    EXPECT_EQ(Rate(1, 20), (55 + 1) - 10 + 2);           // a sovereign counts at least 70
    EXPECT_EQ(Rate(417, 20), 100 - 10 + 2);              // officer 417 at least 100
    pcForce(0)->SetFaith(9999);
    EXPECT_EQ(Rate(13, 23), 100 + 20);                   // held to 100 first, above 100 after
    pcForce(0)->SetFaith(500);

    // In a force: 3b/5 + 30 - loyalty x (100 - (12 - 3 giri) / 2) / 100 + prison + level - kp
    // + (min(diff, 50) - min(aff, 50)) / 7.
    EXPECT_EQ(Rate(10, 30), 48 + 30 - 60 + 1 - 1 + (30 - 20) / 7);
    EXPECT_EQ(Rate(10, 31), 48 + 30 - 56 + 1 - 1 + (30 - 20) / 7);
    EXPECT_EQ(Rate(10, 32), 48 + 30 - 60 + 10 + 1 - 1 + (30 - 20) / 7);

    // A tribesman: no clamp, fame / 50; one who loves his chief is lost.
    EXPECT_EQ(Rate(10, 40), (70 - 5 + 1) + 10);
    int32_t rate = 0;
    EXPECT_FALSE(quorfunc::IsTouyouSuccess(pcPerson(10), pcPerson(41), rate, nullptr, 0));
    EXPECT_EQ(rate, quorfunc::kTouyouRateAbsoluteFailed);

    // The facility: a given design's value and level, else the level of the recruiter's house.
    CHouseDesign* politics3 = g_GameData.cGetHouseDesignElement()->pcGetHouseDesign(static_cast<EHouseDesign>(32));
    EXPECT_EQ(Rate(10, 20, politics3), (40 + 3) - 10 + 2);
    SHouseSaveData* house = g_GameData.cGetHouseElement()->pGetRecord(0);
    house->Set<SHouseSaveData::kNumber>(0);
    house->Set<SHouseSaveData::kDesign>(31);
    Person(10).House(0);
    EXPECT_EQ(Rate(10, 20), (70 + 2) - 10 + 2);

    // Secret plan 0: affinity x 795 / 100, the bonus 797.
    SetParam(795, 200);
    SetParam(797, 7);
    pcForce(0)->SetHisakuActive(static_cast<EHisaku>(0));
    Person(10).House(-1);
    EXPECT_EQ(Rate(10, 20), 71 - 20 + 2 + 7);
}

TEST_F(TouyouTest, ListTestForTheForcesOwnMenKinAndPlans) {
    SetParam(451, 10);
    Person(20).Mibun(kMibunZaiya).Location(0);
    Officer(30, 1, 1).Chuusei(50);
    Officer(31, 1, 1).Chuusei(50).Father(2);  // the sovereign's son
    Officer(32, 1, 1).Chuusei(100);
    Officer(33, 1, 1).Chuusei(50).Giri(10);
    Officer(34, 1, 1).Chuusei(50).BloodLine(2);
    Person(2).BloodLine(2);
    Person(35).Mibun(kMibunHoryo).District(1).Location(0).Chuusei(100);
    Rebuild();
    pcForce(0)->SetHisakuTargetForce(static_cast<EForce>(1));
    const struct {
        const char* what;
        int32_t target, f, byPlan, needsEnemy;
        bool expected;
    } cases[] = {
        {"no officer", -1, 0, 0, 0, true},
        {"a free officer", 20, 0, 0, 0, false},
        {"another force's man", 30, 0, 0, 0, false},
        {"the force's own man", 30, 1, 0, 0, true},
        {"a sovereign", 2, 0, 0, 0, true},
        {"a sovereign's son", 31, 0, 0, 0, true},
        {"a loyal serving man", 32, 0, 0, 0, true},
        {"a loyal prisoner", 35, 0, 0, 0, false},
        {"a loyal man by plan", 32, 0, 1, 0, false},
        {"by plan at the plan's target", 30, 0, 1, 0, false},
        {"by plan, not its target", 30, 2, 1, 0, true},
        {"by plan, no force", 30, 5, 1, 0, true},
        {"by plan, an enemy neighbour", 30, 0, 1, 1, false},
        {"by plan, too righteous", 33, 0, 1, 0, true},
        {"by plan, the sovereign's blood line", 34, 0, 1, 0, true},
        {"the sovereign's blood line without plan", 34, 0, 0, 0, false},
    };
    AddForce(2, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(quorfunc::IsTouyouAbsoluteFailedForList(static_cast<EPerson>(c.target), static_cast<EForce>(c.f),
                                                          c.byPlan, c.needsEnemy),
                  c.expected);
    }
    // An ally is no enemy neighbour; a force far away is none either.
    pcForce(1)->SetAliance(0, 5);
    EXPECT_TRUE(quorfunc::IsTouyouAbsoluteFailedForList(static_cast<EPerson>(30), static_cast<EForce>(0), 1, 1));
    EXPECT_TRUE(quorfunc::IsTouyouAbsoluteFailedForList(static_cast<EPerson>(30), static_cast<EForce>(2), 1, 1));
}

class TouyouTargetTest : public TouyouTest {
protected:
    void SetUp() override {
        TouyouTest::SetUp();
        Person(50).Mibun(kMibunZaiya).Location(0);
        Person(1310).Mibun(kMibunZaiya).Location(0);  // a tribe chief's number among the free officers
        Person(51).Mibun(kMibunZaiya).Location(1);
        Person(52).Mibun(kMibunZaiya).Location(2);
        Person(60).Mibun(kMibunHoryo).District(1).Location(0);
        Person(61).Mibun(kMibunHoryo).District(1).Location(3);
        Person(62).Mibun(kMibunHoryo).District(0).Location(1);
        Person(63).Mibun(kMibunHoryo).District(1).Location(2);
        Officer(70, 1, 1).Chuusei(100);
        Officer(71, 1, 2);
        Rebuild();
    }

    static std::vector<int32_t> Targets(int32_t c, int32_t f, int32_t nearby, int32_t byPlan, int32_t needsEnemy) {
        EPerson out[quorfunc::kTouyouTargetMax];
        const int32_t n = quorfunc::nGetTouyouTargetArray(out, static_cast<ECity>(c), static_cast<EForce>(f), nearby,
                                                          byPlan, needsEnemy);
        return std::vector<int32_t>(out, out + n);
    }
};

TEST_F(TouyouTargetTest, GatheredByListThenFilteredForTheForce) {
    using V = std::vector<int32_t>;
    // Free officers of the city, its prisoners, the serving men of enemy neighbours (not sovereign 2).
    EXPECT_EQ(Targets(0, -1, 0, 0, 0), (V{50, 1310, 60, 70}));
    // Without a filter the loyal 70 stays; force 0's list drops him.
    EXPECT_EQ(Targets(0, 0, 0, 0, 0), (V{50, 1310, 60}));
    // Nearby: free officers of the neighbours, prisoners only in neighbours of the same owner.
    EXPECT_EQ(Targets(0, -1, 1, 0, 0), (V{50, 1310, 51, 60, 61, 70}));
    // Plan 0 reaches free officers and enemies everywhere.
    pcForce(0)->SetHisakuActive(static_cast<EHisaku>(0));
    EXPECT_EQ(Targets(0, -1, 0, 0, 0), (V{50, 1310, 51, 52, 60, 70, 71}));
    // Plan 1 by plan: prisoners and enemies everywhere, no free officers; force 0's own man 62 drops.
    SetParam(451, 16);
    pcForce(0)->SetHisakuActive(static_cast<EHisaku>(1));
    pcPerson(70)->SetChuusei(50);
    EXPECT_EQ(Targets(0, 0, 0, 1, 1), (V{60, 63, 61, 70, 71}));
    // By plan for another force than the city's owner: only the city's own prisoners.
    EXPECT_EQ(Targets(0, -1, 0, 1, 1), (V{60, 70, 71}));
    // No force at the city, no city.
    EXPECT_EQ(Targets(4, -1, 1, 0, 0), V{});
    EXPECT_EQ(Targets(40, -1, 1, 0, 0), V{});
    EXPECT_EQ(Targets(-1, -1, 1, 0, 0), V{});
}

}  // namespace
