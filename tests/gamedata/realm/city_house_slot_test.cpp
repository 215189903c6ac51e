// A city's questions about the houses in its slots, and the house requirements of its techniques.
#include <gtest/gtest.h>

#include "city_fixture.h"
#include "gamedata/realm/city.h"
#include "house_fixture.h"

namespace {

class CityHouseSlotTest : public house_test::CHouseTest {
protected:
    void SetUp() override {
        house_test::CHouseTest::SetUp();
        city_test::BindCityTables();  // also the skills, techniques and plans
    }
    static EHouseDesignKind Kind(int32_t k) { return static_cast<EHouseDesignKind>(k); }
};

TEST_F(CityHouseSlotTest, ACityWithoutSlotsAnswersNothing) {
    Build(0, 0, 3, 5);
    City(0)->pGetRecord()->Set<SCitySaveData::kHouseSlotNum>(0);
    const CCity* city = City(0);
    EXPECT_EQ(city->nGetHouseNum(0), 0);
    EXPECT_FALSE(city->bIsAkichi());
    EXPECT_EQ(city->nGetAkichiNum(), 0);
    EXPECT_EQ(city->nGetZouchikableNum(), 0);
    EXPECT_FALSE(city->IsBuildHouseKind(Kind(3)));
    EXPECT_FALSE(city->IsWorkHouseKind(Kind(3)));
    EXPECT_FALSE(city->IsBuildMaxLevelHouseKind(Kind(3)));
    EXPECT_EQ(city->nGetHouseDesignKindNum(Kind(3), 0, 0, nullptr), 0);
    EXPECT_EQ(city->nGetHouseDesignKindLv(Kind(3), 0, 0, nullptr), 0);
    EXPECT_EQ(city->nGetHouseDesignKindLvMax(Kind(-1), nullptr, 0, 5), 0);
    EXPECT_EQ(city->nGetHouseDesignLevelSum(0), 0);
    EXPECT_EQ(city->pcGetHouseSlot(0), nullptr);
}

TEST_F(CityHouseSlotTest, SlotsPastTwelveNeverReachTheNextCity) {
    City(0)->pGetRecord()->Set<SCitySaveData::kHouseSlotNum>(15);  // corrupt: the field holds up to 15
    Build(1, 0, 1, 2);                                              // house 12 belongs to city 1
    EXPECT_EQ(City(0)->nGetHouseNum(0), 0);
    EXPECT_EQ(City(0)->nGetAkichiNum(), 12);
    EXPECT_EQ(City(0)->pcGetHouseSlot(12), nullptr);
    // The sums stop at the city's twelfth slot too: city 1's house counts for city 1 alone.
    EXPECT_EQ(City(0)->nGetHouseDesignLevelSum(0), 0);
    EXPECT_EQ(City(0)->nGetHouseDesignKindLv(Kind(1), 0, 0, nullptr), 0);
    City(1)->pGetRecord()->Set<SCitySaveData::kHouseSlotNum>(1);
    EXPECT_GT(City(1)->nGetHouseDesignLevelSum(0), 0);
}

TEST_F(CityHouseSlotTest, CountsAndSumsFollowStatusLevelAndExtension) {
    City(0)->pGetRecord()->Set<SCitySaveData::kHouseSlotNum>(6);
    Build(0, 0, 3, 5);                                  // finished workshop, maximum level
    Build(0, 1, 3, 1);                                  // finished workshop, level 1
    Build(0, 2, 3, 4, 0);                               // workshop under construction
    Build(0, 3, 0, 2)->SetConstructCounter(3);          // market being extended
    Build(0, 4, 0, 3);                                  // finished market
    // slot 5: empty plot; slot 6 and later are not the city's
    Build(0, 7, 3, 5);
    const CCity* city = City(0);
    EXPECT_EQ(city->nGetHouseNum(0), 5);
    EXPECT_EQ(city->nGetHouseNum(1), 4);
    EXPECT_TRUE(city->bIsAkichi());
    EXPECT_EQ(city->nGetAkichiNum(), 1);
    EXPECT_EQ(city->nGetZouchikableNum(), 2);  // slots 1 and 4
    EXPECT_TRUE(city->IsBuildHouseKind(Kind(3)));
    EXPECT_FALSE(city->IsBuildHouseKind(Kind(5)));
    EXPECT_TRUE(city->IsBuildMaxLevelHouseKind(Kind(3)));
    EXPECT_FALSE(city->IsBuildMaxLevelHouseKind(Kind(0)));
    EXPECT_FALSE(city->IsWorkHouseKind(Kind(3)));  // nobody works

    EXPECT_EQ(city->nGetHouseDesignKindNum(Kind(3), 0, 0, nullptr), 3);
    EXPECT_EQ(city->nGetHouseDesignKindNum(Kind(3), 1, 0, nullptr), 2);
    EXPECT_EQ(city->nGetHouseDesignKindNum(Kind(3), 0, 1, nullptr), 0);
    EXPECT_EQ(city->nGetHouseDesignKindLv(Kind(3), 0, 0, nullptr), 10);
    EXPECT_EQ(city->nGetHouseDesignKindLv(Kind(3), 1, 0, nullptr), 6);
    EXPECT_EQ(city->nGetHouseDesignLevelSum(0), 15);
    EXPECT_EQ(city->nGetHouseDesignLevelSum(1), 11);

    EHouse out[12] = {};
    EXPECT_EQ(city->nGetHouseDesignKindLvMax(Kind(3), out, 1, 4), 1);  // the level-4 workshop
    EXPECT_EQ(out[0], 2);
    Build(0, 5, 6, 4);
    EXPECT_EQ(city->nGetHouseDesignKindLvMax(Kind(-1), out, 0, 4), 2);  // any kind at level 4, slot order
    EXPECT_EQ(out[0], 2);
    EXPECT_EQ(out[1], 5);
    EXPECT_EQ(city->nGetHouseDesignKindLvMax(Kind(7), out, 0, 5), 0);
}

TEST_F(CityHouseSlotTest, ASkillFilterNeedsAWorkerWithTheSkill) {
    City(0)->pGetRecord()->Set<SCitySaveData::kHouseSlotNum>(2);
    Build(0, 0, 2, 3);
    const CSkill* skill = g_GameData.cGetSkillElement()->pcGetSkill(static_cast<ESkill>(4));
    g_GameData.cGetSkillElement()->pGetRecord(4)->Set<RawBits(0, 31, 26)>(18);
    EXPECT_EQ(City(0)->nGetHouseDesignKindNum(Kind(2), 0, 0, skill), 0);  // no worker
    gd_test::SetPerson(g_GameData, 9);
    House(0)->SetWorker(static_cast<EPerson>(9));
    EXPECT_EQ(City(0)->nGetHouseDesignKindNum(Kind(2), 0, 0, skill), 0);  // a worker without skill 18
    g_GameData.cGetPersonElement()->pGetRecord(9)->SetAt<SPersonSaveData::kSkill>(4, 1);
    EXPECT_EQ(City(0)->nGetHouseDesignKindNum(Kind(2), 0, 0, skill), 0);  // the skill record's number counts
    g_GameData.cGetPersonElement()->pGetRecord(9)->SetAt<SPersonSaveData::kSkill>(18, 1);
    EXPECT_EQ(City(0)->nGetHouseDesignKindNum(Kind(2), 0, 0, skill), 1);
    EXPECT_EQ(City(0)->nGetHouseDesignKindLv(Kind(2), 0, 0, skill), 3);
}

// Techniques count the effective levels of finished houses of each required kind, summed.
TEST_F(CityHouseSlotTest, TechniqueRequirementsSumFinishedLevels) {
    CCityTechElement* techs = g_GameData.cGetCityTechElement();
    techs->SetLoadedCount(37);
    SCityTechSaveData* r = techs->pGetRecord(10);
    r->SetAt<SCityTechSaveData::kHouse>(0, 3);
    r->SetAt<SCityTechSaveData::kRequiredLv>(0, 6);
    r->SetAt<SCityTechSaveData::kHouse>(1, -1);
    r->SetAt<SCityTechSaveData::kHouse>(2, -1);
    City(0)->SetCityTech(4, static_cast<ECityTech>(10));
    for (uint32_t n = 0; n < 12; ++n) {
        if (n != 4) {
            City(0)->SetCityTech(n, static_cast<ECityTech>(-1));
        }
    }
    const CCity* city = City(0);
    EXPECT_TRUE(city->IsAbleToGetCityTech(static_cast<ECityTech>(10)));
    EXPECT_TRUE(city->IsAbleToGetCityTech(static_cast<ECityTech>(-1)));  // an empty slot exists
    EXPECT_FALSE(city->IsAbleToGetCityTech(static_cast<ECityTech>(37)));
    EXPECT_FALSE(city->IsEnoughHouseForCityTech(static_cast<ECityTech>(10)));
    Build(0, 0, 3, 5);
    Build(0, 1, 3, 1, 0);  // under construction: does not count yet
    EXPECT_FALSE(city->IsEnoughHouseForCityTech(static_cast<ECityTech>(10)));
    Build(0, 1, 3, 1, 1);
    EXPECT_TRUE(city->IsEnoughHouseForCityTech(static_cast<ECityTech>(10)));
    EXPECT_TRUE(city->IsCityTechEnabled(static_cast<ECityTech>(10)));  // city 0 belongs to force 0
    EXPECT_FALSE(city->IsCityTechEnabled(static_cast<ECityTech>(11)));  // not held

    // A requirement naming a kind outside 0..7 can never be met.
    r->SetAt<SCityTechSaveData::kHouse>(2, 9);
    EXPECT_FALSE(city->IsEnoughHouseForCityTech(static_cast<ECityTech>(10)));
    // A technique whose record is not loaded is not enabled.
    r->SetAt<SCityTechSaveData::kHouse>(2, -1);
    techs->SetLoadedCount(10);
    EXPECT_FALSE(city->IsCityTechEnabled(static_cast<ECityTech>(10)));
}

}  // namespace
