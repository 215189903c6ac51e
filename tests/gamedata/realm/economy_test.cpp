// City economy and military calculations: base income, public-order recovery, the margin to grow,
// real strength with incoming transports (one city's and every city's at once), the front line and watch
// cities.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>

#include "city_fixture.h"
#include "force_fixture.h"
#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"

namespace {

// Checks city arithmetic by writing raw records, parameters and forces into the shared g_GameData
// and comparing a method's answer with a hand-worked figure. The tests set up ownership as a
// chain: a force is made, a district is given to it, and a city is put in that district, with -1
// standing for no district. SetUp runs the force fixture first and then binds the city tables,
// which has to happen before a test touches a city record. Changes within a test pile up, so later
// expectations often rest on values set many lines earlier.
class EconomyTest : public force_test::CForceTest {
protected:
    void SetUp() override {
        force_test::CForceTest::SetUp();
        city_test::BindCityTables();
    }
    CCity* City(int32_t c) { return g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c)); }
    SCitySaveData* CityRecord(int32_t c) { return g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c)); }
    // Takes at most six neighbours, since the list is written without a bounds check and a city
    // has six slots.
    void SetNearby(int32_t c, std::initializer_list<int32_t> near) {
        uint32_t i = 0;
        for (const int32_t n : near) {
            CityRecord(c)->SetAt<SCitySaveData::kNearby>(i++, n);
        }
        // The unused slots are set to -1 so that a shorter list does not keep neighbours from an
        // earlier call in the same test.
        for (; i < 6; ++i) {
            CityRecord(c)->SetAt<SCitySaveData::kNearby>(i, -1);
        }
    }
};

// Integer division makes the order matter: the parameter, P and the type percentage are multiplied
// before anything is divided. Gold is 33 * 70 * 120 = 277200, then 30800, then 308. Dividing 33 *
// 70 by 9 first would truncate to 256 and end at 307.
TEST_F(EconomyTest, BaseIncomeFollowsTheFormulaOrder) {
    MakeForce(1);
    gd_test::SetDistrict(g_GameData, 2, 1);
    gd_test::SetCity(g_GameData, 3, 2);
    gd_test::SetCity(g_GameData, 4, -1);
    for (const int32_t c : {3, 4}) {
        CityRecord(c)->Set<SCitySaveData::kHouseSlotNum>(7);  // P = 70
        CityRecord(c)->Set<SCitySaveData::kType>(1);
    }
    SCityTypeSaveData* type = g_GameData.cGetCityTypeElement()->pGetRecord(1);
    // Type effects are percentages added to 100: effect 0 turns gold into 120 percent and effect 1
    // turns food into 90 percent.
    type->SetAt<SCityTypeSaveData::kEffect>(0, 20);
    type->SetAt<SCityTypeSaveData::kEffect>(1, -10);
    SetParam(2, 33);
    SetParam(3, 41);
    SetParam(289, 9);
    SetParam(284, 30);
    SetParam(285, 15);
    const CCity* city = City(3);
    // ((33 * 70 * 120) / 9 / 100) = 308
    EXPECT_EQ(city->CalcBaseIncome(PRODUCTION_TYPE_GOLD, 0), 308);
    // ((41 * 70 * 90) / 9 / 100) = 287
    EXPECT_EQ(city->CalcBaseIncome(PRODUCTION_TYPE_FOOD, 0), 287);
    EXPECT_EQ(city->CalcBaseIncome(PRODUCTION_TYPE_SOLDIER, 0), 0);
    CityRecord(3)->Set<SCitySaveData::kInago>(1);  // locusts, technique 5 not in the city: parameter 284
    EXPECT_EQ(city->CalcBaseIncome(PRODUCTION_TYPE_FOOD, 0), 287 * 70 / 100);
    // The locust loss and the harvest gain are summed before they are applied: 100 - 30 + 15 = 85,
    // so 287 becomes 243. Applying them one after the other would give 200 and then 230.
    CityRecord(3)->Set<SCitySaveData::kHousaku>(1);
    EXPECT_EQ(city->CalcBaseIncome(PRODUCTION_TYPE_FOOD, 0), 287 * 85 / 100);
    EXPECT_EQ(city->CalcBaseIncome(PRODUCTION_TYPE_GOLD, 0), 308);  // harvest terms are food only
    // Without a district the income is 0 unless asked for anyway; a missing divisor counts as 1.
    EXPECT_EQ(City(4)->CalcBaseIncome(PRODUCTION_TYPE_GOLD, 0), 0);
    // The second argument set to 1 skips the district check. City 4 has the same slots and type as
    // city 3, so it reaches the same 308.
    EXPECT_EQ(City(4)->CalcBaseIncome(PRODUCTION_TYPE_GOLD, 1), 308);
    SetParam(289, 0);
    EXPECT_EQ(City(4)->CalcBaseIncome(PRODUCTION_TYPE_GOLD, 1), 33 * 70 * 120 / 100);
}

// With q as the parameter for the station's level, the recovery is q + q * q * power / divisor.
// Level 3 with power 50 gives 30 + 900 * 50 / 100 = 480. The second case gives 1050, so this form,
// which takes a level and a power, is not held to 999.
TEST_F(EconomyTest, PublicOrderRecoveryGuardsItsDivisor) {
    gd_test::SetCity(g_GameData, 3, -1);
    for (int32_t level = 1; level <= 5; ++level) {
        SetParam(901 + level, 10 * level);
    }
    // A value of 99 would show in the sums if parameter 908 were counted without its technique.
    SetParam(908, 99);  // technique 8 is not enabled here
    struct {
        int32_t level, power, divisor, expected;
    } const cases[] = {
        {3, 50, 100, 30 + 30 * 30 * 50 / 100},
        {5, 80, 200, 50 + 50 * 50 * 80 / 200},
        {0, 40, 100, 10 + 10 * 10 * 40 / 100},  // any other level reads parameter 902
        {6, 40, 100, 10 + 10 * 10 * 40 / 100},
        {2, 7, 0, 20 + 20 * 20 * 7},            // a missing parameter 907 divides by 1
    };
    for (const auto& c : cases) {
        SetParam(907, c.divisor);
        EXPECT_EQ(City(3)->nCalcRecoverSecurity(c.level, c.power), c.expected) << c.level << " " << c.divisor;
    }
}

// The margin is the distance to a fixed ceiling: 10,000,000 for gold and food, 999,999 for
// soldiers and 9,999 for fame. Gold and food are read from the district, soldiers from the city
// and fame from the force, which decides what must exist for an answer other than 0.
TEST_F(EconomyTest, MarginToGrowAndFixedValues) {
    MakeForce(1);
    gd_test::SetDistrict(g_GameData, 2, 1);
    gd_test::SetCity(g_GameData, 3, 2);
    g_GameData.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(2))->SetGold(4'000'000);
    g_GameData.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(2))->SetFood(9'999'999);
    City(3)->SetSoldier(1000);
    EXPECT_EQ(City(3)->CalcMarginToGrow(PRODUCTION_TYPE_GOLD), 6'000'000);
    EXPECT_EQ(City(3)->CalcMarginToGrow(PRODUCTION_TYPE_FOOD), 1);
    EXPECT_EQ(City(3)->CalcMarginToGrow(PRODUCTION_TYPE_SOLDIER), 998'999);
    // A production type outside the known ones has no ceiling to measure against and gives 0.
    EXPECT_EQ(City(3)->CalcMarginToGrow(static_cast<EProductionType>(7)), 0);
    Force(1)->SetFaith(1234);
    EXPECT_EQ(City(3)->CalcMarginToGrow(PRODUCTION_TYPE_FAME), 9'999 - 1234);
    // Without district or force the margins that need them are 0.
    gd_test::SetCity(g_GameData, 4, -1);
    EXPECT_EQ(City(4)->CalcMarginToGrow(PRODUCTION_TYPE_GOLD), 0);
    EXPECT_EQ(City(4)->CalcMarginToGrow(PRODUCTION_TYPE_FAME), 0);
    EXPECT_EQ(City(3)->CalcMinimumRecruitablePopulation(), 50'000);
    EXPECT_EQ(City(3)->CalcCostToStudyHisaku(static_cast<EHisaku>(5)), 3);
    EXPECT_EQ(City(3)->CalcCostToStudyHisaku(static_cast<EHisaku>(60)), 0);
}

TEST_F(EconomyTest, RealStrengthCountsIncomingTransports) {
    gd_test::SetCity(g_GameData, 3, -1);
    City(3)->SetSoldier(5000);
    City(3)->SetWoundSoldier(30'000);  // only 20,000 count
    City(3)->SetShousha(4);
    City(3)->SetTouseki(1);
    CActionUnitElement* units = g_GameData.cGetActionUnitElement();
    // Only units 0 and 9 count, as they have command 11 and target city 3. Unit 1 is bound for
    // city 4 and unit 2 has another command. The soldiers are therefore 5000 + 20,000 + 700 + 50 =
    // 25,750, and the rams 4 + 2 + 0 = 6.
    struct {
        int32_t slot, command, target, soldiers, rams;
    } const carriers[] = {{0, 11, 3, 700, 2}, {1, 11, 4, 900, 5}, {2, 13, 3, 800, 1}, {9, 11, 3, 50, 0}};
    for (const auto& c : carriers) {
        SActionUnitSaveData* r = units->pGetRecord(static_cast<uint32_t>(c.slot));
        r->Set<SActionUnitSaveData::kCommand>(c.command);
        r->Set<SActionUnitSaveData::kTarget>(c.target);
        r->Set<SActionUnitSaveData::kSoldier>(c.soldiers);
        r->Set<SActionUnitSaveData::kShousha>(c.rams);
    }
    EXPECT_EQ(City(3)->nGetJissitsuHeiryoku(), 5000 + 20'000 + 700 + 50);
    // Every city's at once, in one pass over the units: the same sums.
    int32_t strengths[CCity::kCityNum];
    CCity::GetEveryJissitsuHeiryoku(strengths);
    EXPECT_EQ(strengths[3], 5000 + 20'000 + 700 + 50);
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        // The array has an entry for cities without a record too, and those must read 0; the check
        // on the record comes first so that the single-city method is not asked about them.
        EXPECT_EQ(strengths[c], City(c)->pGetRecord() != nullptr ? City(c)->nGetJissitsuHeiryoku() : 0) << c;
    }
    int32_t rams = 0;
    int32_t catapults = 0;
    City(3)->GetJissitsuShoushaTouseki(rams, catapults);
    EXPECT_EQ(rams, 6);
    EXPECT_EQ(catapults, 1);
}

// The transports found in the units' own bytes are those the units' handles name, over tables of
// every unit filled with random bytes (so the fields beside the command take every value) and then
// given commands at and around transport, free slots among them, and targets inside and outside the
// cities: each city's strength and siege arms, and every city's strength at once, are the sums over
// the handles.
TEST_F(EconomyTest, TransportsReadInTheRecordsAreThoseOfTheHandles) {
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        gd_test::SetCity(g_GameData, c, -1);
    }
    CActionUnitElement* units = g_GameData.cGetActionUnitElement();
    using U = SActionUnitSaveData;
    int32_t transports = 0;
    // The seeds are fixed, and the standard defines the sequence mt19937 produces, so a failure
    // reported with its seed can be repeated.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        std::mt19937 rng(seed);
        // Both ends are included: pick(0, 5) can return 0 and 5.
        auto pick = [&rng](int32_t lo, int32_t hi) {
            return lo + static_cast<int32_t>(rng() % static_cast<uint32_t>(hi - lo + 1));
        };
        for (int32_t c = 0; c < CCity::kCityNum; ++c) {
            City(c)->SetSoldier(pick(0, 9000));
            City(c)->SetWoundSoldier(pick(0, 30'000));
            City(c)->SetShousha(pick(0, 5));
            City(c)->SetTouseki(pick(0, 5));
        }
        for (uint32_t u = 0; u < CActionUnitElement::kCapacity; ++u) {
            U* r = units->pGetRecord(u);
            // The random fill must come before the command, target and soldiers are set, or it
            // would overwrite them. The siege arms are not set afterwards, so their counts come
            // from these bytes.
            for (uint8_t& b : r->aby) {
                b = static_cast<uint8_t>(rng());
            }
            // Two of the six kinds are plain transports, so about a third of the units carry that
            // command. Kind 2 gives pick(0, 1) * 2 - 1, which is -1 or 1, the command just below
            // or just above transport.
            const int32_t kind = pick(0, 5);
            // Transport, its neighbours, return, a free slot, and any value the field holds.
            const int32_t command = kind <= 1 ? kQuorCmdYusou
                                    : kind == 2 ? kQuorCmdYusou + pick(0, 1) * 2 - 1
                                    : kind == 3 ? kQuorCmdKikan
                                    : kind == 4 ? -1
                                                : pick(-4096, 4095);
            r->Set<U::kCommand>(command);
            // About a quarter of the targets are drawn from the wide range. The rest run from -1
            // to kCityNum inclusive, so the values just outside the cities on both sides turn up
            // often.
            r->Set<U::kTarget>(pick(0, 3) == 0 ? pick(-4096, 4095) : pick(-1, CCity::kCityNum));
            r->Set<U::kSoldier>(pick(0, 2000));
        }
        int32_t soldiers[CCity::kCityNum] = {};
        int32_t rams[CCity::kCityNum] = {};
        int32_t catapults[CCity::kCityNum] = {};
        for (uint32_t u = 0; u < CActionUnitElement::kCapacity; ++u) {
            const CActionUnit* unit = units->pcGetActionUnit(static_cast<EActionUnit>(u));
            const int32_t target = unit->nGetTarget();
            // The range test also protects the tallies below, which are indexed by the target.
            if (unit->eGetCommand() != kQuorCmdYusou || target < 0 || target >= CCity::kCityNum) {
                continue;
            }
            soldiers[target] += unit->nGetSoldier();
            rams[target] += unit->nGetHeisouNum(static_cast<EHeisou>(0));
            catapults[target] += unit->nGetHeisouNum(static_cast<EHeisou>(1));
            ++transports;
        }
        int32_t every[CCity::kCityNum];
        CCity::GetEveryJissitsuHeiryoku(every);
        for (int32_t c = 0; c < CCity::kCityNum; ++c) {
            const CCity* city = City(c);
            // Wounded soldiers are drawn up to 30,000, so cities fall on both sides of the 20,000
            // limit.
            const int32_t own = city->nGetSoldier() + std::min(city->nGetWoundSoldier(), 20'000);
            EXPECT_EQ(city->nGetJissitsuHeiryoku(), own + soldiers[c]) << "seed " << seed << " city " << c;
            EXPECT_EQ(every[c], own + soldiers[c]) << "seed " << seed << " city " << c;
            int32_t r = 0;
            int32_t k = 0;
            city->GetJissitsuShoushaTouseki(r, k);
            EXPECT_EQ(r, city->nGetHeisouNum(static_cast<EHeisou>(0)) + rams[c]) << "seed " << seed << " city " << c;
            EXPECT_EQ(k, city->nGetHeisouNum(static_cast<EHeisou>(1)) + catapults[c]) << "seed " << seed << " city " << c;
        }
    }
    // Enough transports reach the cities for the sums to mean something.
    EXPECT_GT(transports, 12 * 100);
}

TEST_F(EconomyTest, FrontLineWatchCitiesAndReinforcements) {
    MakeForce(1);
    MakeForce(2);
    MakeForce(3);
    gd_test::SetDistrict(g_GameData, 1, 1);
    gd_test::SetDistrict(g_GameData, 2, 2);
    gd_test::SetDistrict(g_GameData, 3, 3);
    gd_test::SetCity(g_GameData, 10, 1);
    gd_test::SetCity(g_GameData, 11, 1);
    gd_test::SetCity(g_GameData, 12, 2);
    gd_test::SetCity(g_GameData, 13, 3);
    gd_test::SetCity(g_GameData, 14, -1);
    SetParam(489, 2);
    Force(1)->SetAliance(2, 10);
    Force(2)->SetAliance(1, 10);
    Force(1)->SetNoWarfare(3, 1);
    Force(3)->SetNoWarfare(1, 1);

    // Starting from 7, which is neither 0 nor 1, shows that the call really wrote both outputs.
    int32_t enemy = 7;
    int32_t exposed = 7;
    SetNearby(10, {11, 12});  // own city and an ally
    City(10)->IsFrontLine(enemy, exposed);
    EXPECT_EQ(enemy, 0);
    EXPECT_EQ(exposed, 0);
    SetNearby(10, {11, 13});  // a truce of one month, at most parameter 489
    City(10)->IsFrontLine(enemy, exposed);
    EXPECT_EQ(enemy, 0);
    EXPECT_EQ(exposed, 1);
    SetNearby(10, {14});  // a city of no force
    // An unowned neighbour leaves the city exposed but is not an enemy, so the two flags differ
    // here.
    City(10)->IsFrontLine(enemy, exposed);
    EXPECT_EQ(enemy, 0);
    EXPECT_EQ(exposed, 1);
    // Ending the truce from force 1's side is enough: city 13 now counts as an enemy, while ally
    // 12 and unowned 14 do not.
    Force(1)->SetNoWarfare(3, 0);
    SetNearby(10, {12, 13, 14});
    City(10)->IsFrontLine(enemy, exposed);
    EXPECT_EQ(enemy, 1);
    EXPECT_EQ(exposed, 1);

    // A force that does not exist leaves the outputs untouched; a city without district gives 0.
    gd_test::SetCity(g_GameData, 20, 5);
    // District 5 belongs to force 9, which was not made, so city 20 has a district but no force
    // behind it.
    gd_test::SetDistrict(g_GameData, 5, 9);
    enemy = exposed = 7;
    City(20)->IsFrontLine(enemy, exposed);
    EXPECT_EQ(enemy, 7);
    EXPECT_EQ(exposed, 7);
    City(14)->IsFrontLine(enemy, exposed);
    EXPECT_EQ(enemy, 0);
    EXPECT_EQ(exposed, 0);

    // Watch cities: the enemy's, not the ally's or the unowned one; the strongest of them.
    ECity watch[6];
    EXPECT_EQ(City(10)->nGetKeikaiCity(watch, static_cast<ECity>(-1)), 1);
    EXPECT_EQ(watch[0], 13);
    // The second argument names a city to leave out, and a null array is accepted when only the
    // count is wanted. Leaving out 13 removes the only watch city.
    EXPECT_EQ(City(10)->nGetKeikaiCity(nullptr, static_cast<ECity>(13)), 0);
    CCity* strongest = nullptr;
    // City 13 is a watch city but has no strength yet, so the pointer stays null. A caller must be
    // ready for that even when watch cities exist.
    EXPECT_EQ(City(10)->nGetKeikaiCityMaxJissitsuHeiryoku(strongest, static_cast<ECity>(-1)), 0);
    EXPECT_EQ(strongest, nullptr);
    City(13)->SetSoldier(400);
    EXPECT_EQ(City(10)->nGetKeikaiCityMaxJissitsuHeiryoku(strongest, static_cast<ECity>(-1)), 400);
    EXPECT_EQ(strongest, City(13));

    // Reinforcements for city 12's neighbour 30: own cities, and allies when any ally may come.
    gd_test::SetCity(g_GameData, 30, 3);
    // City 10 is asking, so it is not offered itself, and 14 has no force. That leaves 11 as an
    // own city and 12 as an ally, the latter only when the second argument is 1.
    SetNearby(30, {10, 11, 12, 14});
    ECity out[6];
    int32_t count = -1;
    City(10)->GetYouseiEnableCity(static_cast<ECity>(30), 0, out, count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(out[0], 11);
    City(10)->GetYouseiEnableCity(static_cast<ECity>(30), 1, out, count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(out[1], 12);
    // An ally whose mission is for force 1 and concerns city 30 is counted even with the second
    // argument at 0.
    Force(2)->SetMissionClient(static_cast<EForce>(1));
    Force(2)->SetMissionCity(static_cast<ECity>(30));
    City(10)->GetYouseiEnableCity(static_cast<ECity>(30), 0, nullptr, count);
    EXPECT_EQ(count, 2);
    // For city 45, which this test does not set up, the count is left as it was, so a caller has
    // to give it a value beforehand.
    count = -1;
    City(10)->GetYouseiEnableCity(static_cast<ECity>(45), 1, out, count);
    EXPECT_EQ(count, -1);
}

// Fame gives 200 * 50 / 100 * 10 / 20 * 3 = 150 and technology 21 at level 2 gives 200 * 2 * 30 /
// 100 = 120. Parameter 402 then takes 80 percent of the 270, which is 216. Technology 14 is a
// gate: without it the result is 0 whatever the other values.
TEST_F(EconomyTest, VolunteersFollowFameTechnologyAndTheRecruitmentSetting) {
    MakeForce(1);
    gd_test::SetDistrict(g_GameData, 2, 1);
    gd_test::SetCity(g_GameData, 3, 2);
    Force(1)->SetFaith(200);
    Force(1)->SetTechnologyLevel(21, 2);
    SetParam(328, 50);
    SetParam(641, 30);
    SetParam(402, 80);
    SetParam(403, 5);
    SetParam(282, 50);
    EXPECT_EQ(City(3)->nCalcGiyuuheiShuunyuu(), 0);  // technology 14 not learnt
    Force(1)->SetTechnologyLevel(14, 1);
    // ((200 * 50 / 100 * 10) / 20 * 3 + 200 * 2 * 30 / 100) * 80 / 100 * 100 / 100, shared by one city
    EXPECT_EQ(City(3)->nCalcGiyuuheiShuunyuu(), 216);
    constexpr SRawField kRecruitSetting = RawSignedBits(260, 3, 0);
    // Setting 2 applies 50 percent to the finished sum, 216 * 50 / 100 = 108, while setting 0
    // leaves it whole.
    g_GameData.pGetGameBlock()->Set<kRecruitSetting>(2);  // rate: parameter 282
    EXPECT_EQ(City(3)->nCalcGiyuuheiShuunyuu(), 108);
    g_GameData.pGetGameBlock()->Set<kRecruitSetting>(0);
    SetParam(403, -1);  // the divisor k + 1 would be 0
    EXPECT_EQ(City(3)->nCalcGiyuuheiShuunyuu(), 216);
}

// Type 3 takes parameter 373 off the base time, but a base time of 1 stays 1. There is no floor at
// 0: 2 months become 2 - 3 = -1, so a caller can receive a negative number. Type 1 returns the
// base time unchanged.
TEST_F(EconomyTest, ResearchTimeInAScholarsCity) {
    MakeForce(1);
    gd_test::SetDistrict(g_GameData, 2, 1);
    gd_test::SetCity(g_GameData, 3, 2);
    SetParam(373, 3);
    struct {
        int32_t type, months, expected;
    } const cases[] = {{3, 1, 1}, {3, 2, -1}, {3, 5, 2}, {1, 2, 2}, {1, 1, 1}};
    for (const auto& c : cases) {
        CityRecord(3)->Set<SCitySaveData::kType>(c.type);
        SetParam(493, c.months);  // the research time of level 0
        EXPECT_EQ(City(3)->CalcBaseKenkyuuTurn(static_cast<ETechnology>(0)), c.expected) << c.type << " " << c.months;
    }
    gd_test::SetCity(g_GameData, 4, -1);  // no force: 0, less parameter 373 in a scholars' city
    CityRecord(4)->Set<SCitySaveData::kType>(3);
    EXPECT_EQ(City(4)->CalcBaseKenkyuuTurn(static_cast<ETechnology>(0)), -3);
}

TEST_F(EconomyTest, ForeignArmyStayingInTheCity) {
    gd_test::SetCity(g_GameData, 3, -1);
    CForeignerGunzeiElement* armies = g_GameData.cGetForeignerGunzeiElement();
    armies->Bind();
    constexpr SRawField kOfficer = RawSignedBits(0, 15, 4);
    constexpr SRawField kStayCity = RawSignedBits(44, 24, 18);
    // The six armies all name city 3 but have no officer, and an army without an officer does not
    // count as staying anywhere.
    for (uint32_t g = 0; g < 6; ++g) {
        armies->pGetRecord(g)->Set<kOfficer>(-1);
        armies->pGetRecord(g)->Set<kStayCity>(3);
    }
    EXPECT_EQ(City(3)->pcGetStayForeignerGunzei(), nullptr);
    EXPECT_EQ(City(3)->eGetStayForeignerGunzei(), -1);
    armies->pGetRecord(4)->Set<kOfficer>(77);
    // Army 2 has an officer but is moved to city 5, so the search must pass over it and go on to
    // army 4. Both the officer and the city have to match.
    armies->pGetRecord(2)->Set<kOfficer>(78);
    armies->pGetRecord(2)->Set<kStayCity>(5);
    EXPECT_EQ(City(3)->eGetStayForeignerGunzei(), 4);
    EXPECT_EQ(City(3)->pcGetStayForeignerGunzei(), armies->pcGetForeignerGunzei(static_cast<EForeignerGunzei>(4)));
}

}  // namespace
