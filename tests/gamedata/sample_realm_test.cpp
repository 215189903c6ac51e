// The sample realm end to end: the builder's scenario loads, the derived lists rebuild from the
// records, the cities, houses, districts, forces and the army answer their questions consistently, the
// cities find the foreign army and forces, the month's incomes come out, and the game survives its
// save image byte for byte in a fresh object.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "content_fixture.h"
#include "gamedata/foreigner.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"

namespace {

using namespace content_builder;

class SampleRealmTest : public scn_test::ContentFixture {
protected:
    void LoadSample()
    {
        WriteSampleContent();
        g_AdjustParamElement.Initialize();
        ASSERT_GT(nGetAdjustParam(static_cast<EAdjustParam>(2)), 0);
        ASSERT_TRUE(g_GameData.LoadScenario(static_cast<EScenario>(0)));
        g_GameData.Initialize();
    }
    static CCity* pCity(int32_t c) { return cGetCityElement()->pcGetCity(static_cast<ECity>(c)); }
};

// Where an officer counts as standing: his city, or the city of his action unit or army.
ECity eStandingCity(const CPerson& p)
{
    const CCity* city = p.pGetLocationCity();
    return city != nullptr ? city->eGetNumber() : static_cast<ECity>(-1);
}

TEST_F(SampleRealmTest, ListsRebuiltFromTheRecordsAgreeWithEveryOfficer)
{
    LoadSample();
    // Every officer of the realm is in exactly one stayer list, that of the city he stands in.
    for (uint32_t n = 0; n < kSampleRealmOfficerNum; ++n) {
        SCOPED_TRACE(n);
        const CPerson* p = cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n));
        const ECity home = eStandingCity(*p);
        ASSERT_NE(home, -1);
        uint32_t found = 0;
        for (uint32_t c = 0; c < kSampleCityNum; ++c) {
            for (int32_t type = 0; type < CCity::STAYERS_TYPE_NUM; ++type) {
                const CCity* city = pCity(static_cast<int32_t>(c));
                const auto list = static_cast<CCity::ESTAYERSTYPE>(type);
                for (int32_t i = 0; i < city->nGetStayerNum(list); ++i) {
                    if (city->pcGetStayer(list, i) == p) {
                        ++found;
                        EXPECT_EQ(static_cast<int32_t>(c), home);
                        EXPECT_EQ(list, p->IsGeneki() ? CCity::STAYERS_GENEKI
                                        : p->IsZaiya() ? CCity::STAYERS_ZAIYA
                                                       : CCity::STAYERS_MIHAKKEN);
                    }
                }
            }
        }
        // Officers not yet appeared are in no list.
        EXPECT_EQ(found, p->eGetMibun() == kMibunMitoujou ? 0u : 1u);
    }
    // The army's leader stands with his army in its city.
    const CPerson* leader = cGetPersonElement()->pcGetPerson(static_cast<EPerson>(kSampleArmyOfficer));
    EXPECT_EQ(eStandingCity(*leader), kSampleArmyCity);
    EXPECT_EQ(cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(0))->eGetLeader(), kSampleArmyOfficer);
    EXPECT_EQ(eGetEmptyGunzei(), 1);

    // Each district manages exactly the cities that name it, and each force its districts.
    for (uint32_t d = 0; d < kSampleDistrictNum; ++d) {
        SCOPED_TRACE(d);
        const CDistrict* district = cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d));
        int32_t cities = 0;
        for (uint32_t c = 0; c < kSampleCityNum; ++c) {
            const bool named = pCity(static_cast<int32_t>(c))->eGetDistrict() == static_cast<int32_t>(d);
            EXPECT_EQ(district->IsInManagingCities(static_cast<ECity>(c)), named) << c;
            cities += named ? 1 : 0;
        }
        EXPECT_EQ(district->nGetManagingCityNum(), cities);
        const CForce* force = cGetForceElement()->pcGetForce(district->eGetForce());
        ASSERT_NE(force, nullptr);
        bool listed = false;
        int32_t count = 0;
        CDistrict* const* districts = force->pGetManagingDistrictsArray(&count);
        for (int32_t i = 0; i < count; ++i) {
            listed = listed || districts[i] == district;
        }
        EXPECT_TRUE(listed);
    }
    // The force with two districts keeps its sovereign's district first.
    int32_t count = 0;
    CDistrict* const* districts = cGetForceElement()->pcGetForce(static_cast<EForce>(0))->pGetManagingDistrictsArray(&count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(districts[0]->eGetNumber(), 0);
}

TEST_F(SampleRealmTest, CitiesHousesAndTechniquesAnswerConsistently)
{
    LoadSample();
    for (uint32_t c = 0; c < kSampleCityNum; ++c) {
        SCOPED_TRACE(c);
        const CCity* city = pCity(static_cast<int32_t>(c));
        const int32_t plots = city->nGetHouseSlotNum();
        ASSERT_GE(plots, 1);
        ASSERT_LE(plots, CCity::kHouseSlotMax);
        EXPECT_NE(cGetCityTypeElement()->pcGetCityType(city->eGetCityType()), nullptr);
        // Buildings stand only on the city's plots, and their designs are consistent with the lookup.
        for (int32_t slot = 0; slot < CHouse::kHousePerCity; ++slot) {
            const CHouse* house = cGetHouseElement()->pcGetHouse(static_cast<EHouse>(c * CHouse::kHousePerCity + slot));
            ASSERT_NE(house, nullptr);
            EXPECT_EQ(house->eGetCity(), static_cast<int32_t>(c));
            if (slot >= plots) {
                EXPECT_TRUE(house->IsAkichi()) << slot;
                continue;
            }
            if (house->IsAkichi()) {
                continue;
            }
            const CHouseDesign* design = cGetHouseDesignElement()->pcGetHouseDesign(house->eGetDesign());
            ASSERT_NE(design, nullptr);
            EXPECT_EQ(pcGetHouseDesign(design->eGetKind(), design->nGetLevel()), design);
        }
        // Every technique a city holds is one its finished buildings support.
        for (uint32_t slot = 0; slot < static_cast<uint32_t>(CCity::kCityTechSlotNum); ++slot) {
            const ECityTech tech = city->eGetCityTech(slot);
            if (tech == -1) {
                continue;
            }
            ASSERT_NE(cGetCityTechElement()->pcGetCityTech(tech), nullptr) << slot;
            EXPECT_TRUE(city->IsEnoughHouseForCityTech(tech)) << slot;
            EXPECT_TRUE(city->IsCityTechEnabled(tech)) << slot;
            EXPECT_EQ(city->eGetCityTechEntity(static_cast<int32_t>(slot)),
                      static_cast<int32_t>(c) * CCity::kCityTechSlotNum + static_cast<int32_t>(slot));
        }
    }
    // City 2 has three finished buildings; its other slots (one building going up, the empty plots)
    // all carry the building status.
    EXPECT_EQ(GetNumOfHouseInCity(static_cast<ECity>(2), HOUSE_STATUS_COMPLETED), 3);
    EXPECT_EQ(GetNumOfHouseInCity(static_cast<ECity>(2), HOUSE_STATUS_BUILDING), CHouse::kHousePerCity - 3);
    EXPECT_FALSE(pCity(1)->IsCityTechEnabled(static_cast<ECityTech>(0)));
}

// The tribe's army stands at a city of the realm: the city finds it and its foreign force, and the
// army's totals are those of its one troop unit.
TEST_F(SampleRealmTest, CitiesFindTheForeignArmyStayingWithThem)
{
    LoadSample();
    CForeignerGunzei* army = cGetForeignerGunzeiElement()->pcGetForeignerGunzei(static_cast<EForeignerGunzei>(kSampleForeigner));
    const CForeignerForce* force = cGetForeignerForceElement()->pcGetForeignerForce(static_cast<EForeignerForce>(kSampleForeigner));
    for (uint32_t c = 0; c < kSampleCityNum; ++c) {
        SCOPED_TRACE(c);
        const CCity* city = pCity(static_cast<int32_t>(c));
        const bool at = static_cast<int32_t>(c) == kSampleForeignArmyCity;
        EXPECT_EQ(city->pcGetStayForeignerGunzei(), at ? army : nullptr);
        EXPECT_EQ(city->eGetStayForeignerGunzei(), at ? kSampleForeigner : -1);
        EXPECT_EQ(city->eGetStayForeignerForce(), at ? kSampleForeigner : -1);
        EXPECT_EQ(city->pcGetStayForeignerForce(), at ? force : nullptr);
        // The tribe's force is force 0, which only its army in the city names.
        EXPECT_EQ(city->eGetForeignerForce(), -1);
        EXPECT_EQ(city->eGetCityForeignerForce(), at ? 0 : -1);
    }
    EXPECT_EQ(army->CalcButaiNum(), 1);
    EXPECT_EQ(army->CalcTotalSoldier(), kSampleForeignArmySoldiers);
    EXPECT_EQ(army->CalcTotalWoundSoldier(), kSampleForeignArmyWounded);
    EXPECT_EQ(army->CalcShoushaButaiNum(), 0);
    // A second unit, of battering rams, joins every total.
    army->SetButai(3, static_cast<EButai>(1499));
    cGetButaiElement()->pcGetButai(static_cast<EButai>(1499))->pGetRecord()->Set<SButaiSaveData::kHeika>(kHeikaShousha);
    cGetButaiElement()->pcGetButai(static_cast<EButai>(1499))->SetHeiryoku(20);
    EXPECT_EQ(army->CalcButaiNum(), 2);
    EXPECT_EQ(army->CalcShoushaButaiNum(), 1);
    EXPECT_EQ(army->CalcTotalSoldier(), kSampleForeignArmySoldiers + 20);
}

// Foreign forces 1..5 claim the cities on their tribes' lands; the army of force 0 in a city goes
// before any such claim.
TEST_F(SampleRealmTest, CityForeignForceByTheTribesLands)
{
    LoadSample();
    const auto setTribe = [](int32_t force, int32_t tribe) {
        cGetForeignerForceElement()->pGetRecord2(static_cast<uint32_t>(force))->Set<SForeignerForceSaveData2::kForeigner>(tribe);
    };
    const auto claim = [](int32_t tribe, int32_t city) {
        cGetForeignerElement()->pGetRecord(static_cast<uint32_t>(tribe))->SetAt<SForeignerSaveData::kTerritory>(
            static_cast<uint32_t>(city), 1);
    };
    // Force 2 of tribe 1, which claims city 2; force 1 of tribe 0, whose lands hold the army's city.
    setTribe(2, 1);
    claim(1, 2);
    EXPECT_EQ(pCity(2)->eGetForeignerForce(), 2);
    EXPECT_EQ(pCity(2)->eGetCityForeignerForce(), 2);
    setTribe(1, 0);
    EXPECT_EQ(pCity(kSampleForeignArmyCity)->eGetForeignerForce(), 1);
    EXPECT_EQ(pCity(kSampleForeignArmyCity)->eGetCityForeignerForce(), 0);
    // The lower force goes first; a force whose tribe is not loaded claims nothing.
    claim(0, 2);
    EXPECT_EQ(pCity(2)->eGetForeignerForce(), 1);
    setTribe(1, 5);
    EXPECT_EQ(pCity(2)->eGetForeignerForce(), 2);
    EXPECT_EQ(pCity(kSampleForeignArmyCity)->eGetForeignerForce(), -1);
    // The army gone, the city falls back on the claims.
    setTribe(1, 0);
    cGetForeignerGunzeiElement()->pcGetForeignerGunzei(static_cast<EForeignerGunzei>(kSampleForeigner))->ClearForeignerGunzei();
    EXPECT_EQ(pCity(kSampleForeignArmyCity)->eGetStayForeignerForce(), -1);
    EXPECT_EQ(pCity(kSampleForeignArmyCity)->eGetCityForeignerForce(), 1);
}

// A realm army belongs to a foreign force through the foreign district it names, while that district
// is in use.
TEST_F(SampleRealmTest, RealmArmyForeignForceThroughItsForeignDistrict)
{
    LoadSample();
    CGunzei* army = cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(0));
    ASSERT_TRUE(army->IsUsed());
    const CForeignerForce* force = cGetForeignerForceElement()->pcGetForeignerForce(static_cast<EForeignerForce>(kSampleForeigner));
    struct SCase {
        int32_t nDistrict;
        int32_t nForce;
    };
    const SCase cases[] = {
        {-1, -1},
        {kSampleForeigner, kSampleForeigner},
        {1, -1},  // a foreign district without a force
        {6, -1},  // no such district
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nDistrict);
        army->pGetRecord()->Set<SGunzeiSaveData::kForeignerDistrict>(c.nDistrict);
        EXPECT_EQ(army->eGetForeignerForce(), c.nForce);
        EXPECT_EQ(army->pGetForeignerForce(), c.nForce == -1 ? nullptr : force);
    }
}

TEST_F(SampleRealmTest, MonthlyIncomesOfTheRealm)
{
    LoadSample();
    for (uint32_t c = 0; c < kSampleCityNum; ++c) {
        SCOPED_TRACE(c);
        const CCity* city = pCity(static_cast<int32_t>(c));
        const bool held = city->eGetDistrict() != -1;
        // Cities of a district earn gold and food; the unclaimed city earns nothing for anybody.
        EXPECT_EQ(city->CalcBaseIncome(PRODUCTION_TYPE_GOLD, 0) > 0, held);
        EXPECT_EQ(city->CalcBaseIncome(PRODUCTION_TYPE_FOOD, 0) > 0, held);
        EXPECT_GT(city->CalcBaseIncome(PRODUCTION_TYPE_GOLD, 1), 0);
        EXPECT_GE(city->CalcCityIncome(PRODUCTION_TYPE_GOLD), city->CalcBaseIncome(PRODUCTION_TYPE_GOLD, 0));
    }
    // The capital's type adds to its gold: more than a plain city of fewer plots.
    EXPECT_GT(pCity(0)->CalcBaseIncome(PRODUCTION_TYPE_GOLD, 0), pCity(1)->CalcBaseIncome(PRODUCTION_TYPE_GOLD, 0));
}

TEST_F(SampleRealmTest, SavedGameLoadsIntoAFreshObjectByteForByte)
{
    LoadSample();
    CGameData& g = g_GameData;
    std::vector<int32_t> incomes;
    for (uint32_t c = 0; c < kSampleCityNum; ++c) {
        incomes.push_back(pCity(static_cast<int32_t>(c))->CalcCityIncome(PRODUCTION_TYPE_GOLD));
        incomes.push_back(pCity(static_cast<int32_t>(c))->CalcFoodIncomeAndExpenditure());
    }
    const uint32_t size = g.uiGetSaveImageSize();
    std::vector<uint8_t> first(size);
    ASSERT_EQ(g.SaveSaveDataToMemory(first.data(), size), size);

    // A fresh game-data object takes the image, as a game is loaded: the catalogues' counts come from
    // the game's scenario, then the image, then the derived data are rebuilt; it saves the same bytes.
    scn_test::ResetGlobalTables();
    g_AdjustParamElement.Initialize();
    ASSERT_TRUE(g.LoadScenario(static_cast<EScenario>(0)));
    ASSERT_TRUE(g.LoadSaveDataFromMemory(first.data(), size));
    g.Initialize();
    std::vector<uint8_t> second(size);
    ASSERT_EQ(g.SaveSaveDataToMemory(second.data(), size), size);
    EXPECT_TRUE(first == second);

    std::vector<int32_t> again;
    for (uint32_t c = 0; c < kSampleCityNum; ++c) {
        again.push_back(pCity(static_cast<int32_t>(c))->CalcCityIncome(PRODUCTION_TYPE_GOLD));
        again.push_back(pCity(static_cast<int32_t>(c))->CalcFoodIncomeAndExpenditure());
    }
    EXPECT_EQ(again, incomes);
}

}  // namespace
