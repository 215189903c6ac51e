// Emptying one city into another (units stopped, officers moved, stocks added within their caps, the
// district merged away when it keeps staffed cities) and the wounded soldiers' recovery per turn.
#include <gtest/gtest.h>

#include <cstdint>

#include "growth_fixture.h"
#include "realm_check.h"
#include "rules/quorfunc_resource_move.h"

namespace {

using growth_test::CGrowthTest;
using realm_test::kNone;
namespace family = death_test::family;

// Exercises the transfer of a city's stocks, officers and district membership to another city,
// then the number of wounded who recover in a turn. The stock helpers read and write city records
// in one fixed order, so the tables can be compared by index. MoveCityTest starts from a staffed
// family realm, because units, officer lists and districts must stay consistent after a move.
// RecoverTest changes parameters, facilities and technology between cases and compares only the
// calculated number.
constexpr int32_t kStockNum = 9;

// The nine stocks in the order they move: soldiers, wounded, rams, catapults, five weapon stocks.
void ReadStocks(int32_t c, int32_t (&out)[kStockNum]) {
    using S = SCitySaveData;
    const S* r = g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c));
    out[0] = r->nGet<S::kSoldier>();
    out[1] = r->nGet<S::kWoundSoldier>();
    out[2] = r->nGet<S::kShousha>();
    out[3] = r->nGet<S::kTouseki>();
    out[4] = r->nGet<S::kJuusou>();
    out[5] = r->nGet<S::kOotate>();
    out[6] = r->nGet<S::kKogai>();
    out[7] = r->nGet<S::kSensha>();
    out[8] = r->nGet<S::kRendo>();
}
// Must keep the same order as ReadStocks(), since expected values are matched by position.
void WriteStocks(int32_t c, const int32_t (&in)[kStockNum]) {
    using S = SCitySaveData;
    S* r = g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c));
    r->Set<S::kSoldier>(in[0]);
    r->Set<S::kWoundSoldier>(in[1]);
    r->Set<S::kShousha>(in[2]);
    r->Set<S::kTouseki>(in[3]);
    r->Set<S::kJuusou>(in[4]);
    r->Set<S::kOotate>(in[5]);
    r->Set<S::kKogai>(in[6]);
    r->Set<S::kSensha>(in[7]);
    r->Set<S::kRendo>(in[8]);
}

// Plain integers are cast so that tests can also pass numbers that name no city, such as -1 and
// 40.
void Move(int32_t from, int32_t to) { quorfunc::MoveCityResource(static_cast<ECity>(from), static_cast<ECity>(to)); }

// Engines stop at 500, the other seven stocks at 999,999. With 400 rams moving to a city that has
// 300, the target ends at 500 and the remaining 200 are not left behind: the source is 0 in every
// case.
TEST_F(CGrowthTest, StocksAreAddedWithinTheirCapsAndTheSourceIsEmptied) {
    const struct {
        const char* pszCase;
        int32_t anFrom[kStockNum];
        int32_t anTo[kStockNum];
        int32_t anExpected[kStockNum];
    } cases[] = {
        {"sums under the caps",
         {100, 20, 10, 5, 1, 2, 3, 4, 5},
         {50, 30, 40, 60, 10, 20, 30, 40, 50},
         {150, 50, 50, 65, 11, 22, 33, 44, 55}},
        {"the amount above a cap is lost",
         {999999, 500000, 400, 300, 999999, 1, 999999, 0, 600000},
         {1, 600000, 300, 300, 1, 999999, 0, 0, 600000},
         {999999, 999999, 500, 500, 999999, 999999, 999999, 0, 999999}},
        {"an empty source changes nothing",
         {0, 0, 0, 0, 0, 0, 0, 0, 0},
         {7, 6, 5, 4, 3, 2, 1, 0, 9},
         {7, 6, 5, 4, 3, 2, 1, 0, 9}},
    };
    // Cities 5 and 6 have no district and no officers.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        WriteStocks(5, c.anFrom);
        WriteStocks(6, c.anTo);
        Move(5, 6);
        int32_t from[kStockNum];
        int32_t to[kStockNum];
        ReadStocks(5, from);
        ReadStocks(6, to);
        for (int32_t i = 0; i < kStockNum; ++i) {
            EXPECT_EQ(from[i], 0) << "stock " << i;
            EXPECT_EQ(to[i], c.anExpected[i]) << "stock " << i;
        }
    }
}

TEST_F(CGrowthTest, AMissingCityOrTheSameCityChangesNothing) {
    const int32_t stocks[kStockNum] = {10, 10, 10, 10, 10, 10, 10, 10, 10};
    WriteStocks(5, stocks);
    // A city moved into itself is not emptied either.
    const int32_t ends[][2] = {{5, -1}, {5, 40}, {-1, 5}, {40, 5}, {5, 5}};
    for (const auto& e : ends) {
        // Stocks are written once, before the loop, so damage done by one pair would also show in
        // the later ones.
        Move(e[0], e[1]);
        int32_t now[kStockNum];
        ReadStocks(5, now);
        for (int32_t i = 0; i < kStockNum; ++i) {
            EXPECT_EQ(now[i], 10) << e[0] << " -> " << e[1] << ", stock " << i;
        }
    }
}

class MoveCityTest : public CGrowthTest {
protected:
    void SetUp() override {
        CGrowthTest::SetUp();
        BuildFamily(false);  // district 0: cities 0 and 3; district 1: city 1; force 1: city 2
    }
};

TEST_F(MoveCityTest, UnitsAreStoppedAndTheOfficersServeInTheOtherCity) {
    using namespace family;
    // The deputy is out with the unit when the city is emptied, so the unit has to be dissolved
    // before he can be listed as serving in city 0.
    Unit(7, 0, 0, 3, 0, {kDeputy});  // gathering gold from city 3
    pcCity(3)->SetSoldier(800);
    Move(3, 0);
    EXPECT_TRUE(IsFreeUnit(7));
    for (const int32_t p : {kGovernor, kDeputy}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(pcPerson(p)->eGetLocation(), 0);
        EXPECT_EQ(pcPerson(p)->eGetMibun(), kMibunGeneki);
        EXPECT_TRUE(pcCity(0)->IsInGenekiList(static_cast<EPerson>(p)));
    }
    EXPECT_EQ(pcCity(3)->nGetStayerNum(CCity::STAYERS_GENEKI), 0);
    EXPECT_EQ(pcCity(3)->nGetSoldier(), 0);
    EXPECT_EQ(pcCity(0)->nGetSoldier(), 800);
    // Both cities belong to district 0, so emptying city 3 changes neither its owner nor the
    // district.
    EXPECT_EQ(pcCity(3)->eGetDistrict(), 0);
    EXPECT_REALM_CONSISTENT();
}

TEST_F(MoveCityTest, ADistrictWithAnotherStaffedCityIsMergedAwayBeforeTheOfficersLeave) {
    using namespace family;
    AddCity(4, 1);
    // Officer 60 in city 4 is what makes district 1 keep a staffed city once city 1 is emptied.
    Officer(60, 1, 4, 170);
    Rebuild();
    Move(1, 0);
    EXPECT_FALSE(pcDistrict(1)->IsDataValid());
    // The merge covers the whole district: the emptied city 1 and the untouched city 4 both pass
    // to district 0.
    EXPECT_EQ(pcCity(1)->eGetDistrict(), 0);
    EXPECT_EQ(pcCity(4)->eGetDistrict(), 0);
    for (const int32_t p : {kRuler, kYoungerSon}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(pcPerson(p)->eGetLocation(), 0);
        EXPECT_EQ(pcPerson(p)->eGetDistrict(), 0);
    }
    // Only the source city's officers travel; officer 60 stays in city 4 and just changes
    // district.
    EXPECT_EQ(pcPerson(60)->eGetLocation(), 4);
    EXPECT_EQ(pcPerson(60)->eGetDistrict(), 0);
    EXPECT_REALM_CONSISTENT();
}

TEST_F(MoveCityTest, ADistrictWithoutAnotherStaffedCityStays) {
    using namespace family;
    AddCity(4, 1);  // a second city of district 1, with nobody in it
    Rebuild();
    Move(1, 0);
    // With city 4 unstaffed, district 1 stays valid and keeps both cities, even though its
    // officers now serve in city 0.
    EXPECT_TRUE(pcDistrict(1)->IsDataValid());
    EXPECT_EQ(pcCity(1)->eGetDistrict(), 1);
    EXPECT_EQ(pcCity(4)->eGetDistrict(), 1);
    EXPECT_EQ(pcPerson(kRuler)->eGetLocation(), 0);
    EXPECT_EQ(pcCity(1)->nGetStayerNum(CCity::STAYERS_GENEKI), 0);
    EXPECT_REALM_CONSISTENT();
}

// ---- recovery ----

class RecoverTest : public CGrowthTest {
protected:
    static constexpr int32_t kCity = 0;
    static constexpr int32_t kSkilled = 70;    // workers 70.. have skill 3
    static constexpr int32_t kUnskilled = 80;  // workers 80.. have skill 4 only

    void SetUp() override {
        CGrowthTest::SetUp();
        BuildFamily(false);
        // Twelve slots leave room for the facilities of the fullest case, which are filled from
        // slot 0 upwards.
        Slots(kCity, 12);
        for (int32_t i = 0; i < 6; ++i) {
            Person(kSkilled + i).Skill(3, 1);
            Person(kUnskilled + i).Skill(4, 1);
        }
    }
};

// The base is the larger of parameter 20 and wounded x parameter 21 / 100. Parameter 323 per
// skilled facility and parameter 327 per technology level are added together as one percentage,
// and the result is capped at the wounded. For "both bonuses", the base of 100 gains 25 + 2 x 10 =
// 45 percent and gives 145; multiplying the bonuses one after the other would give 150.
TEST_F(RecoverTest, RecoveryFollowsTheMinimumTheRateAndTheBonuses) {
    const struct {
        const char* pszCase;
        int32_t nWounded;
        int32_t nP20;
        int32_t nP21;
        int32_t nP323;
        int32_t nP327;
        int32_t nSkilledHouses;    // facilities of kind 2 worked by skilled officers
        int32_t nOtherHouses;      // kind 2 worked without the skill, kind 1 worked with it, kind 2 unworked
        int32_t nTechLevel;
        // Both divisions round down: 999 x 10 / 100 is 99, then 99 x 125 / 100 is 123. In the
        // large case 999,999 x 4,100 exceeds 32 bits before the division, so that product needs a
        // wider type.
        int32_t nExpected;
    } cases[] = {
        {"the minimum is capped by the wounded", 3, 100, 10, 0, 0, 0, 0, 0, 3},
        {"the rate over the minimum", 1000, 50, 10, 0, 0, 0, 0, 0, 100},
        {"the minimum over the rate", 1000, 300, 10, 0, 0, 0, 0, 0, 300},
        {"two skilled facilities at 25 raise it by half", 1000, 0, 10, 25, 0, 2, 0, 0, 150},
        {"other facilities do not count", 1000, 0, 10, 25, 0, 0, 1, 0, 100},
        {"technology level 2 at 10", 1000, 0, 10, 0, 10, 0, 0, 2, 120},
        {"both bonuses", 1000, 0, 10, 25, 10, 1, 1, 2, 145},
        {"divisions truncate", 999, 0, 10, 25, 0, 1, 0, 0, 123},
        {"never more than the wounded", 1000, 0, 90, 50, 0, 2, 0, 0, 1000},
        {"no wounded", 0, 100, 10, 25, 10, 2, 0, 2, 0},
        {"large values do not overflow", 999999, 0, 100, 2000, 0, 2, 0, 0, 999999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        SetParam(20, c.nP20);
        SetParam(21, c.nP21);
        SetParam(323, c.nP323);
        SetParam(327, c.nP327);
        // Facilities of the previous case would still count, so all twelve slots are cleared
        // first.
        for (int32_t k = 0; k < 12; ++k) {
            g_GameData.cGetHouseElement()->pGetRecord(static_cast<uint32_t>(kCity * 12 + k))->Set<SHouseSaveData::kDesign>(-1);
        }
        int32_t slot = 0;
        for (int32_t i = 0; i < c.nSkilledHouses; ++i) {
            PutHouse(kCity, slot++, 2, 1 + i, kSkilled + i);
        }
        for (int32_t i = 0; i < c.nOtherHouses; ++i) {
            PutHouse(kCity, slot++, 2, 2, kUnskilled + i);
            // The offset of 3 keeps these workers apart from the skilled ones placed above, so
            // nobody is given two workplaces.
            PutHouse(kCity, slot++, 1, 2, kSkilled + 3 + i);
            PutHouse(kCity, slot++, 2, 3, kNone);
        }
        // The bonus is read from the level of technology 11, held by the force and not by the
        // city.
        pcForce(family::kForce)->SetTechnologyLevel(11, c.nTechLevel);
        pcCity(kCity)->SetWoundSoldier(c.nWounded);
        EXPECT_EQ(quorfunc::CalcRecoverSoldierNum(pcCity(kCity)), c.nExpected);
    }
}

TEST_F(RecoverTest, ACityWithoutAForceHasNoTechnologyBonus) {
    SetParam(21, 10);
    SetParam(327, 50);
    pcForce(family::kForce)->SetTechnologyLevel(11, 4);
    pcCity(5)->SetWoundSoldier(1000);
    // City 5 gets the bare 10 percent of 1,000. City 0 adds 4 levels x 50 = 200 percent to the
    // same base and reaches 300, which shows that the bonus was active.
    EXPECT_EQ(quorfunc::CalcRecoverSoldierNum(pcCity(5)), 100);
    pcCity(kCity)->SetWoundSoldier(1000);
    EXPECT_EQ(quorfunc::CalcRecoverSoldierNum(pcCity(kCity)), 300);
    EXPECT_EQ(quorfunc::CalcRecoverSoldierNum(nullptr), 0);
}

}  // namespace
