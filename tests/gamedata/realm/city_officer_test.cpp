// The city's house questions that look at the officers working there, and the officer value a house
// design relies on.
#include <gtest/gtest.h>

#include <cstdint>

#include "city_fixture.h"
#include "gamedata/realm/city.h"
#include "house_fixture.h"
#include "rules/design_util.h"

namespace {

// Follows an officer, person 9, from his stored values and his house to what the city and the
// house design make of him. SetUp gives him distinct abilities and binds the extra tables his
// values draw on. One test changes the field a design names and checks which value comes back, the
// other moves him between places and checks whether his house counts as working.
class CityOfficerTest : public house_test::CHouseTest {
protected:
    void SetUp() override {
        house_test::CHouseTest::SetUp();
        city_test::BindCityTables();
        g_GameData.cGetRankElement()->Bind();  // the officers' rank bonuses and items
        g_GameData.cGetItemElement()->Bind();
        SPersonSaveData* r = gd_test::SetPerson(g_GameData, 9, 3, 0, 0);
        r->Set<SPersonSaveData::kTousotsuBase>(70);
        r->Set<SPersonSaveData::kBuryokuBase>(60);
        r->Set<SPersonSaveData::kChiryokuBase>(90);
        r->Set<SPersonSaveData::kSeijiBase>(40);
        r->Set<SPersonSaveData::kChuusei>(77);
        r->Set<SPersonSaveData::kHeika>(-3);
        r->Set<SPersonSaveData::kTactics>(-120);
    }
    static CPerson* Officer() { return g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(9)); }
    static EHouseDesignKind Kind(int32_t k) { return static_cast<EHouseDesignKind>(k); }
};

TEST_F(CityOfficerTest, RelatedValueFollowsTheDesignsField) {
    const CPerson* p = Officer();
    struct Case {
        int32_t field;
        int32_t expected;
    };
    // The abilities are expected as the getters give them, not as the base values stored in SetUp.
    // Fields 4, 6 and 7 return the stored numbers, negative ones unchanged; field 5 and the
    // numbers outside 0 to 7 give 0.
    const Case cases[] = {
        {0, p->nGetTousotsu()}, {1, p->nGetBuryoku()}, {2, p->nGetChiryoku()}, {3, p->nGetSeiji()},
        {4, 77},                {5, 0},                {6, -3},                {7, -120},
        {-1, 0},                {8, 0},
    };
    // the four abilities differ, so a wrong mapping shows
    ASSERT_NE(p->nGetTousotsu(), p->nGetChiryoku());
    // Equal values would let two swapped fields pass unnoticed.
    ASSERT_NE(p->nGetBuryoku(), p->nGetSeiji());
    CHouseDesign* design = Design(3);
    for (const Case& c : cases) {
        design->pGetRecord()->Set<SHouseDesignSaveData::kKanrenParam>(c.field);
        EXPECT_EQ(design_util::nGetKanrenValue(design, p), c.expected) << c.field;
    }
    EXPECT_EQ(design_util::nGetKanrenValue(nullptr, p), 0);
    EXPECT_EQ(design_util::nGetKanrenValue(design, nullptr), 0);

    // the one-argument form reads the design of the officer's own house
    design->pGetRecord()->Set<SHouseDesignSaveData::kKanrenParam>(2);
    EXPECT_EQ(design_util::nGetKanrenValue(p), 0);  // no house
    Build(0, 4, 0, 4);                               // design 3
    // The lookup now runs from the officer to house 4, to its design 3 and to that design's field
    // 2.
    g_GameData.cGetPersonElement()->pGetRecord(9)->Set<SPersonSaveData::kHouse>(4);
    EXPECT_EQ(design_util::nGetKanrenValue(p), p->nGetChiryoku());
    House(4)->SetDesign(static_cast<EHouseDesign>(-1));
    // The officer still names house 4, so the 0 comes from the missing design and not from a
    // missing house.
    EXPECT_EQ(design_util::nGetKanrenValue(p), 0);  // an empty plot
}

TEST_F(CityOfficerTest, WorkingHousesFollowTheWorkersActionUnit) {
    // Three slots are enough to take in the house built in slot 1.
    City(0)->pGetRecord()->Set<SCitySaveData::kHouseSlotNum>(3);
    CHouse* house = Build(0, 1, 2, 2);
    house->SetWorker(static_cast<EPerson>(9));
    SActionUnitSaveData* unit = g_GameData.cGetActionUnitElement()->pGetRecord(7);
    unit->Set<SActionUnitSaveData::kNumber>(7);
    unit->Set<SActionUnitSaveData::kCommand>(2);
    const CCity* city = City(0);
    // Being entered as the worker is not enough; the house counts as working only while he is in
    // an action unit.
    EXPECT_FALSE(city->IsWorkHouseKind(Kind(2)));  // he stands in the city
    EXPECT_EQ(city->nGetHouseDesignKindNum(Kind(2), 0, 1, nullptr), 0);
    Officer()->SetLocationActionUnit(static_cast<EActionUnit>(7));
    EXPECT_TRUE(city->IsWorkHouseKind(Kind(2)));
    EXPECT_FALSE(city->IsWorkHouseKind(Kind(0)));
    // The third argument restricts the count to working houses, and the same call gave 0 before he
    // moved.
    EXPECT_EQ(city->nGetHouseDesignKindNum(Kind(2), 0, 1, nullptr), 1);
    EXPECT_EQ(city->nGetHouseDesignKindLv(Kind(2), 0, 1, nullptr), 2);
    EXPECT_EQ(house->eGetWorkActionUnit(), 7);
    // The new location replaces the action unit, so the house stops working although he is still
    // its worker.
    Officer()->SetLocationGunzei(static_cast<EGunzei>(3));  // an army is no action unit
    EXPECT_FALSE(city->IsWorkHouseKind(Kind(2)));
    EXPECT_EQ(house->eGetWorkActionUnit(), -1);
}

}  // namespace
