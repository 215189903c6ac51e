// Searches: the cities and items a search reaches, the item and officer discovery chances, the
// items a force may bestow and a district's talent-search area.
#include <gtest/gtest.h>

#include <vector>

#include "gamedata/item.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "realm_fixture.h"
#include "rules/quorfunc_search.h"

namespace {

using realm_test::CRealmTest;
using realm_test::kNone;

// Force 0 holds district 0 with cities 3 (seat) and 4; city 5 has no district; force 1 holds
// district 1 with city 6. Neighbours: 3-4, 3-5, 3-6, 4-7.
class SearchTest : public CRealmTest {
protected:
    void SetUp() override {
        CRealmTest::SetUp();
        AddRealm(0, 0, 3, 10);
        AddCity(4, 0, 10);
        AddRealm(1, 1, 6, 11);
        Link(3, 4);
        Link(3, 5);
        Link(3, 6);
        Link(4, 7);
        for (uint32_t i = 0; i < CItemElement::kCapacity; ++i) {
            SItemSaveData* r = g_GameData.cGetItemElement()->pGetRecord(i);
            r->Set<SItemSaveData::kNumber>(static_cast<int32_t>(i));
            r->Set<SItemSaveData::kForce>(kNone);
            r->Set<SItemSaveData::kOwner>(kNone);
            r->Set<SItemSaveData::kCity>(kNone);
        }
        Rebuild();
    }

    struct SItemSpec {
        int32_t city = kNone;
        int32_t owner = kNone;
        int32_t status = 0;
        int32_t force = kNone;
        int32_t kind = 0;
        int32_t rank = 10;
        bool named = true;
    };
    static void PutItem(int32_t i, const SItemSpec& s) {
        SItemSaveData* r = g_GameData.cGetItemElement()->pGetRecord(static_cast<uint32_t>(i));
        r->pbyGet<SItemSaveData::kName>()[0] = s.named ? 'I' : 0;
        r->Set<SItemSaveData::kCity>(s.city);
        r->Set<SItemSaveData::kOwner>(s.owner);
        r->Set<SItemSaveData::kStatus>(s.status);
        r->Set<SItemSaveData::kForce>(s.force);
        r->Set<SItemSaveData::kKind>(s.kind);
        r->Set<SItemSaveData::kRank>(s.rank);
    }

    static std::vector<int32_t> Cities(int32_t c, int32_t wide) {
        ECity out[quorfunc::kTansakuTargetCityMax];
        const int32_t n = quorfunc::nGetTansakuTargetCityArray(out, static_cast<ECity>(c), wide);
        return std::vector<int32_t>(out, out + n);
    }
    static std::vector<int32_t> Items(int32_t c, int32_t wide) {
        EItem out[quorfunc::kTansakuTargetItemMax];
        const int32_t n = quorfunc::nGetTansakuTargetItemArray(out, static_cast<ECity>(c), wide);
        return std::vector<int32_t>(out, out + n);
    }
};

using V = std::vector<int32_t>;

TEST_F(SearchTest, TargetCitiesAreTheCityAndWithWideItsOwnOrUnownedNeighbours) {
    struct Case {
        int32_t city, wide;
        V want;
    };
    const Case cases[] = {
        {3, 0, {3}},
        {3, 1, {3, 4, 5}},  // city 6 belongs to another force
        {4, 1, {4, 3, 7}},  // city 7 is unowned
        {5, 1, {5}},        // an unowned city reaches only unowned neighbours: 3 is owned
        {6, 1, {6}},
        {-1, 1, {-1}},      // a missing city is listed alone
        {40, 1, {40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.city << " wide " << c.wide);
        EXPECT_EQ(Cities(c.city, c.wide), c.want);
    }
}

TEST_F(SearchTest, OnlyHiddenUnownedValidItemsInTheTargetCitiesCanBeFound) {
    PutItem(0, {.city = 4});
    PutItem(1, {.city = 6});                  // another force's city
    PutItem(2, {.city = 3, .owner = 10});     // owned
    PutItem(3, {.city = 3, .status = 1});     // held, not hidden
    PutItem(4, {.city = 3, .named = false});  // not a valid item
    PutItem(5, {.city = 3});
    PutItem(6, {.city = 5});
    PutItem(299, {.city = 3, .status = 2});   // lost
    PutItem(298, {.city = 4});
    EXPECT_EQ(Items(3, 0), (V{5}));
    EXPECT_EQ(Items(3, 1), (V{0, 5, 6, 298}));
    EXPECT_EQ(Items(6, 0), (V{1}));
    EXPECT_EQ(Items(7, 1), (V{}));  // unowned 7 reaches no owned neighbour
    EXPECT_EQ(Items(-1, 1), (V{}));
}

TEST_F(SearchTest, ItemDiscoveryRateByIntelligenceAndRank) {
    struct Case {
        int32_t intelligence, rank, want;
    };
    const Case cases[] = {
        {100, 50, 62},   // (200 x 22) / 70
        {50, 5, 5},      // (50 x 7) / 70
        {100, -50, 62},  // the size of the rank counts
        {100, 100, 62},  // ranks above 50 count as 50
        {100, 0, 0},
        {80, 20, 25},    // (128 x 14) / 70
        {127, 50, 100},  // capped
    };
    PutItem(7, {.city = 3});
    Person(20).Serve(0, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "intelligence " << c.intelligence << " rank " << c.rank);
        Person(20).Abilities(50, 50, c.intelligence, 50);
        g_GameData.cGetItemElement()->pGetRecord(7)->Set<SItemSaveData::kRank>(c.rank);
        EXPECT_EQ(quorfunc::CalcItemHakkenRate(pcPerson(20), static_cast<EItem>(7)), c.want);
    }
    EXPECT_EQ(quorfunc::CalcItemHakkenRate(pcPerson(20), static_cast<EItem>(-1)), 0);
    EXPECT_EQ(quorfunc::CalcItemHakkenRate(pcPerson(20), static_cast<EItem>(300)), 0);
    EXPECT_EQ(quorfunc::CalcItemHakkenRate(nullptr, static_cast<EItem>(7)), 0);
}

TEST_F(SearchTest, OfficerDiscoveryRateByWorkplaceValueAndLevel) {
    // Officer 20 works at house 36 (city 3), whose design 0 relates to intelligence.
    g_GameData.cGetHouseDesignElement()->Bind();
    SHouseDesignSaveData* design = g_GameData.cGetHouseDesignElement()->pGetRecord(0);
    design->Set<SHouseDesignSaveData::kKanrenParam>(2);
    SHouseSaveData* house = g_GameData.cGetHouseElement()->pGetRecord(36);
    house->Set<SHouseSaveData::kNumber>(36);
    house->Set<SHouseSaveData::kDesign>(0);
    struct Case {
        int32_t intelligence, house, level, want;
    };
    const Case cases[] = {
        {30, 36, 1, 36},   // 30 counts as 50, level 1 as 5: (50 x 22) / 30
        {90, kNone, 1, 36}, // no workplace: the value counts as 50
        {50, 36, 8, 51},   // (50 x 31) / 30
        {60, 36, 5, 52},   // (72 x 22) / 30
        {80, 36, 10, 100}, // (128 x 37) / 30, capped
        {60, 36, -3, 52},  // a level below 5 counts as 5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "intelligence " << c.intelligence << " level " << c.level);
        Person(20).Serve(0, 3).Abilities(50, 50, c.intelligence, 50).House(c.house);
        EXPECT_EQ(quorfunc::nGetPersonFind(pcPerson(20), c.level), c.want);
    }
    EXPECT_EQ(quorfunc::nGetPersonFind(nullptr, 5), 0);
}

TEST_F(SearchTest, BestowableItemsAreTheForcesItemsButTheSeal) {
    PutItem(3, {.owner = 10, .status = 1, .force = 0, .kind = 5});
    PutItem(8, {.status = 1, .force = 0, .kind = 22});  // the imperial seal
    PutItem(9, {.status = 1, .force = 1, .kind = 5});
    PutItem(200, {.status = 1, .force = 0, .kind = 21});
    EItem out[quorfunc::kJuyoItemMax];
    ASSERT_EQ(quorfunc::nGetJuyoItemKouhoArray(static_cast<EForce>(0), out), 2);
    EXPECT_EQ(out[0], 3);
    EXPECT_EQ(out[1], 200);
    ASSERT_EQ(quorfunc::nGetJuyoItemKouhoArray(static_cast<EForce>(1), out), 1);
    EXPECT_EQ(out[0], 9);
    EXPECT_EQ(quorfunc::nGetJuyoItemKouhoArray(static_cast<EForce>(2), out), 0);
}

TEST_F(SearchTest, TalentAreaIsTheDistrictsCitiesAndTheNeighboursOfCitiesWithASearcher) {
    int32_t flags[40];
    std::fill(flags, flags + 40, 7);
    quorfunc::CalcCityList(pcDistrict(0), flags);
    std::vector<int32_t> set;
    for (int32_t c = 0; c < 40; ++c) {
        if (flags[c] != 0) {
            EXPECT_EQ(flags[c], 1);
            set.push_back(c);
        }
    }
    EXPECT_EQ(set, (V{3, 4}));

    // A serving officer with skill 6 in city 4 widens its search to 3 and 7; a prisoner with the
    // skill in city 3 does not widen city 3's.
    Person(21).Serve(0, 4).Skill(6, 1);
    Person(22).Mibun(kMibunHoryo).District(1).Location(3).Skill(6, 1);
    Rebuild();
    quorfunc::CalcCityList(pcDistrict(0), flags);
    set.clear();
    for (int32_t c = 0; c < 40; ++c) {
        if (flags[c] != 0) {
            set.push_back(c);
        }
    }
    EXPECT_EQ(set, (V{3, 4, 7}));

    quorfunc::CalcCityList(pcDistrict(1), flags);
    EXPECT_EQ(flags[6], 1);
    EXPECT_EQ(flags[3], 0);
}

}  // namespace
