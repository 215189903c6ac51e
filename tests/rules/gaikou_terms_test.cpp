// Tests of the diplomacy terms a force accepts: the gold, food and soldier limits, the items,
// technologies, plans and prisoners it hands over, and the technologies one force may demand.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "rules/quorfunc_gaikou_terms.h"
#include "wish_fixture.h"

namespace {

using wish_test::CWishTest;
using wish_test::SItemLayout;
using wish_test::kNone;
using quorfunc::kGaikouItemRoom;

constexpr int32_t kParamGoldKeep = 366;
constexpr int32_t kParamSoldierMax = 368;
constexpr int32_t kParamRate = 369;
constexpr int32_t kParamRateAlly = 370;
constexpr int32_t kParamFoodKeep = 371;
constexpr int32_t kParamItemRankMax = 1176;

class GaikouTermsTest : public CWishTest {
protected:
    void SetUp() override {
        CWishTest::SetUp();
        SetUpThreeForces();
        SetParam(kParamRate, 50);
        SetParam(kParamRateAlly, 80);
    }
    static CForce* A() { return pcForce(0); }
    static CForce* B() { return pcForce(1); }
};

TEST_F(GaikouTermsTest, GoldIsTheShareAboveTheKeptGoldInWholeUnits) {
    struct Case {
        int32_t gold;
        int32_t keep;
        int32_t alliance;  // a's term with b
        int32_t rate;      // parameter 369 (370 stays 80)
        int32_t expected;
    };
    const Case cases[] = {
        {10400, 2000, 0, 50, 4000},   // 4,200 rounded down
        {10400, 2000, 1, 50, 6500},   // an ally's share: 6,720
        {10400, 2000, 60, 50, 6500},
        {2400, 2000, 0, 50, 0},       // 200 is below one unit
        {1500, 2000, 0, 50, 0},       // below the kept gold: never negative
        {10400, 2000, 0, 0, 0},       // no share
        {10000, 0, 0, 100, 10000},
    };
    for (const Case& c : cases) {
        pcDistrict(1)->SetGold(c.gold);
        SetParam(kParamGoldKeep, c.keep);
        SetParam(kParamRate, c.rate);
        A()->SetAliance(1, c.alliance);
        EXPECT_EQ(quorfunc::CalcGaikouShoudakuGold(A(), B()), c.expected)
            << "gold " << c.gold << " keep " << c.keep << " alliance " << c.alliance;
    }
    // Only a's term with b decides the share.
    A()->SetAliance(1, 0);
    B()->SetAliance(0, 10);
    pcDistrict(1)->SetGold(10400);
    SetParam(kParamGoldKeep, 2000);
    SetParam(kParamRate, 50);
    EXPECT_EQ(quorfunc::CalcGaikouShoudakuGold(A(), B()), 4000);
}

TEST_F(GaikouTermsTest, FoodIsTheShareAboveTheSoldiersReserve) {
    struct Case {
        int32_t food;
        int32_t soldiers;  // all of b's, in its seat
        int32_t keep;      // parameter 371: the reserve in percent of a month's food
        int32_t alliance;
        int32_t expected;
    };
    const Case cases[] = {
        {20000, 3000, 200, 0, 7000},   // (20,000 - 6,000) x 50%
        {20000, 3000, 200, 1, 11000},  // an ally: 11,200 rounded down
        {20000, 3000, 0, 0, 10000},    // nothing kept back
        {5000, 3000, 200, 0, 0},       // the reserve exceeds the food
        {6999, 3000, 200, 0, 0},       // 499 is below one unit
        {0, 0, 200, 0, 0},
    };
    SetParam(kParamGoldKeep, 999999);  // gold plays no part
    for (const Case& c : cases) {
        pcDistrict(1)->SetFood(c.food);
        pcCity(1)->SetSoldier(c.soldiers);
        SetParam(kParamFoodKeep, c.keep);
        A()->SetAliance(1, c.alliance);
        ASSERT_EQ(B()->CalcTotalAllSoldier(), c.soldiers);
        EXPECT_EQ(quorfunc::CalcGaikouShoudakuFood(A(), B()), c.expected)
            << "food " << c.food << " soldiers " << c.soldiers << " keep " << c.keep;
    }
}

TEST_F(GaikouTermsTest, NoSovereignDistrictOrForceGivesNothing) {
    pcDistrict(1)->SetGold(50000);
    pcDistrict(1)->SetFood(50000);
    EXPECT_EQ(quorfunc::CalcGaikouShoudakuGold(nullptr, B()), 0);
    EXPECT_EQ(quorfunc::CalcGaikouShoudakuGold(A(), nullptr), 0);
    EXPECT_EQ(quorfunc::CalcGaikouShoudakuFood(A(), nullptr), 0);
    EXPECT_EQ(quorfunc::CalcGaikouShoudakuSoldier(A(), nullptr), 0);
    EXPECT_EQ(quorfunc::CalcGaikouShoudakuSoldier(nullptr, B()), 0);
    EXPECT_GT(quorfunc::CalcGaikouShoudakuGold(A(), B()), 0);
    // Without a district ruled by the sovereign nothing is handed over.
    g_GameData.cGetDistrictElement()->pGetRecord(1)->Set<SDistrictSaveData::kRuler>(60);
    ASSERT_EQ(B()->eGetSovereignDistrict(), kNone);
    EXPECT_EQ(quorfunc::CalcGaikouShoudakuGold(A(), B()), 0);
    EXPECT_EQ(quorfunc::CalcGaikouShoudakuFood(A(), B()), 0);
}

// b = force 1 rules from city 1 (neighbour of force 2's city 3); its city 2 borders a's city 0 and
// force 2's city 4.
TEST_F(GaikouTermsTest, SoldiersAboveTheSeatsStrongestForeignNeighbour) {
    struct Case {
        const char* name;
        int32_t seat;          // soldiers of city 1
        int32_t second;        // soldiers of b's city 2, also next to the seat
        int32_t neighbour;     // soldiers of force 2's city 3, next to the seat
        int32_t farNeighbour;  // soldiers of force 2's city 4
        int32_t unowned;       // soldiers of the unowned city 5, next to the seat
        int32_t most;          // parameter 368
        int32_t expected;
    };
    const Case cases[] = {
        {"plain", 9800, 0, 2000, 0, 0, 20000, 7500},
        {"capped", 9800, 0, 2000, 0, 0, 5200, 5000},
        {"no cap parameter", 9800, 0, 2000, 0, 0, 0, 0},
        {"neighbour as strong", 9800, 0, 9800, 0, 0, 20000, 0},
        {"own city not counted", 9800, 20000, 2000, 0, 0, 40000, 7500},
        {"unowned neighbour counts", 9800, 0, 1000, 0, 4000, 20000, 5500},
        {"stronger neighbour force", 9800, 0, 2000, 8000, 0, 20000, 0},
        {"neighbour force as strong", 9800, 0, 2000, 7800, 0, 20000, 7500},
    };
    AddCity(5, kNone);
    Link(1, 5);
    Link(1, 2);
    Rebuild();
    A()->SetAliance(1, 12);  // a borders b: only a long alliance gets soldiers
    for (const Case& c : cases) {
        pcCity(1)->SetSoldier(c.seat);
        pcCity(2)->SetSoldier(c.second);
        pcCity(3)->SetSoldier(c.neighbour);
        pcCity(4)->SetSoldier(c.farNeighbour);
        pcCity(5)->SetSoldier(c.unowned);
        SetParam(kParamSoldierMax, c.most);
        EXPECT_EQ(quorfunc::CalcGaikouShoudakuSoldier(A(), B()), c.expected) << c.name;
    }
}

TEST_F(GaikouTermsTest, SoldiersRefusedToAYoungAllianceAtTheBorderOrWithoutASeat) {
    SetParam(kParamSoldierMax, 20000);
    pcCity(1)->SetSoldier(9800);
    struct Case {
        int32_t alliance;  // a's term with b
        bool bordering;    // a's city 0 next to b's city 2
        int32_t expected;
    };
    const Case cases[] = {
        {0, true, 0}, {1, true, 0}, {11, true, 0}, {12, true, 9500}, {60, true, 9500},
        {0, false, 9500}, {11, false, 9500},
    };
    for (const Case& c : cases) {
        for (int32_t i = 0; i < CCity::kNearbyNum; ++i) {
            g_GameData.cGetCityElement()->pGetRecord(0)->SetAt<SCitySaveData::kNearby>(i, -1);
            g_GameData.cGetCityElement()->pGetRecord(2)->SetAt<SCitySaveData::kNearby>(i, -1);
        }
        if (c.bordering) {
            Link(0, 2);
        }
        Link(2, 4);
        A()->SetAliance(1, c.alliance);
        EXPECT_EQ(quorfunc::CalcGaikouShoudakuSoldier(A(), B()), c.expected)
            << "alliance " << c.alliance << " bordering " << c.bordering;
    }
    // A ruler standing in no city gives none.
    Person(11).Location(kNone);
    EXPECT_EQ(quorfunc::CalcGaikouShoudakuSoldier(A(), B()), 0);
}

TEST_F(GaikouTermsTest, ItemExclusions) {
    SetParam(kParamItemRankMax, 50);
    struct Case {
        const char* name;
        int32_t item;
        SItemLayout layout;
        int32_t lifespan;
        bool expected;
    };
    const Case cases[] = {
        {"plain", 5, {1}, 0, true},
        {"skill 9", 5, {1, 9}, 0, true},
        {"skill 0", 5, {1, 0}, 0, true},
        {"skill 10", 5, {1, 10}, 0, false},
        {"skill 18", 5, {1, 18}, 0, false},
        {"skill 19", 5, {1, 19}, 0, false},
        {"long life, lifespans", 5, {1, kNone, ITEM_EFFECT_LONGER_LIFE, 5}, 0, false},
        {"long life, longer lifespans", 5, {1, kNone, ITEM_EFFECT_LONGER_LIFE, 5}, 1, false},
        {"long life, no deaths", 5, {1, kNone, ITEM_EFFECT_LONGER_LIFE, 5}, 2, true},
        {"effect 5", 5, {1, kNone, ITEM_EFFECT_FAME, 5}, 0, true},
        {"rank below", 5, {1, kNone, 0, 0, 49}, 0, true},
        {"rank at the bound", 5, {1, kNone, 0, 0, 50}, 0, false},
        {"rank negative", 5, {1, kNone, 0, 0, -3}, 0, true},
        {"another force's", 5, {2}, 0, false},
        {"nobody's", 5, {kNone}, 0, false},
        {"item 178", 178, {1}, 0, false},
        {"item 177", 177, {1}, 0, true},
        {"item 179", 179, {1}, 0, true},
    };
    for (const Case& c : cases) {
        PutItem(c.item, c.layout);
        Lifespan(c.lifespan);
        EXPECT_EQ(quorfunc::bGaikouShoudakuItem(B(), static_cast<EItem>(c.item), 0), c.expected) << c.name;
        ClearItem(c.item);
    }
    PutItem(5, {1});
    ClearItem(5);
    EXPECT_FALSE(quorfunc::bGaikouShoudakuItem(B(), static_cast<EItem>(5), 0)) << "no record";
    EXPECT_FALSE(quorfunc::bGaikouShoudakuItem(B(), static_cast<EItem>(300), 0));
    EXPECT_FALSE(quorfunc::bGaikouShoudakuItem(B(), static_cast<EItem>(-1), 0));
    EXPECT_FALSE(quorfunc::bGaikouShoudakuItem(nullptr, static_cast<EItem>(5), 0));
    // Without the rank parameter only negative ranks pass.
    SetParam(kParamItemRankMax, 0);
    PutItem(6, {1, kNone, 0, 0, 0});
    PutItem(7, {1, kNone, 0, 0, -1});
    EXPECT_FALSE(quorfunc::bGaikouShoudakuItem(B(), static_cast<EItem>(6), 0));
    EXPECT_TRUE(quorfunc::bGaikouShoudakuItem(B(), static_cast<EItem>(7), 0));
}

TEST_F(GaikouTermsTest, GatheredItemsInNumberOrder) {
    SetParam(kParamItemRankMax, 50);
    PutItem(299, {1});
    PutItem(40, {1});
    PutItem(3, {1});
    PutItem(178, {1});
    PutItem(12, {1, 18});
    PutItem(20, {0});
    EItem out[kGaikouItemRoom];
    const int32_t n = quorfunc::GatherGaikouShoudakuItem(B(), out, 0);
    EXPECT_EQ(Ints(out, n), (std::vector<int32_t>{3, 40, 299}));
    EXPECT_EQ(quorfunc::GatherGaikouShoudakuItem(A(), out, 0), 1);  // item 20
    EXPECT_EQ(quorfunc::GatherGaikouShoudakuItem(nullptr, out, 0), 0);
}

// a = force 0, b = force 1; one technology per row.
TEST_F(GaikouTermsTest, TechnologiesBelowBothForcesLevels) {
    struct Row {
        int32_t aBase, aMax, bBase, bMax;
        bool listed;
    };
    const Row rows[] = {
        {0, 3, 2, 4, true},
        {1, 1, 3, 5, false},  // a at its own maximum
        {1, 3, 1, 5, false},  // b no higher
        {1, 3, 2, 2, false},  // below b's maximum minus 1 fails
        {1, 3, 2, 3, true},
        {2, 5, 4, 5, true},
        {3, 5, 5, 5, true},
        {0, 0, 0, 0, false},
        {4, 5, 5, 5, false},  // 4 is not below 5 - 1
    };
    std::vector<int32_t> expected;
    for (int32_t t = 0; t < 22; ++t) {
        const Row& r = t < static_cast<int32_t>(std::size(rows)) ? rows[t] : Row{0, 0, 0, 0, false};
        Tech(0, t, r.aBase, r.aMax);
        Tech(1, t, r.bBase, r.bMax);
        if (r.listed) {
            expected.push_back(t);
        }
    }
    ETechnology out[quorfunc::kGaikouTechnologyRoom];
    int32_t n = quorfunc::GatherGaikouShoudakuTechnology(A(), B(), out, 0, static_cast<ETechnology>(-1));
    EXPECT_EQ(Ints(out, n), expected);

    // With a reference technology (21, where b stands at the level given) a must also stand below
    // max(R, min(R + 1, 3)), R being that level + 1.
    struct Ref {
        int32_t bLevel;
        std::vector<int32_t> expected;
    };
    const Ref refs[] = {
        {0, {0, 4}},        // R = 1: a at 0 or 1
        {1, {0, 4, 5}},     // R = 2: below 3
        {2, {0, 4, 5}},     // R = 3: below 3
        {3, {0, 4, 5, 6}},  // R = 4: below 4
    };
    for (const Ref& r : refs) {
        Tech(1, 21, r.bLevel, 5);
        n = quorfunc::GatherGaikouShoudakuTechnology(A(), B(), out, 0, static_cast<ETechnology>(21));
        EXPECT_EQ(Ints(out, n), r.expected) << "b's reference level " << r.bLevel;
    }
    EXPECT_EQ(quorfunc::GatherGaikouShoudakuTechnology(nullptr, B(), out, 0, static_cast<ETechnology>(-1)), 0);
}

TEST_F(GaikouTermsTest, PlansOnlyUncheckedSinceNoForceDevelopsThemItself) {
    B()->SetHisaku(0, static_cast<EHisaku>(41));
    B()->SetHisaku(1, static_cast<EHisaku>(7));
    B()->SetHisaku(2, static_cast<EHisaku>(59));
    EHisaku out[quorfunc::kGaikouHisakuRoom];
    int32_t n = quorfunc::GatherGaikouShoudakuHisaku(A(), B(), out, 1);
    EXPECT_EQ(Ints(out, n), (std::vector<int32_t>{7, 41, 59}));
    A()->SetAliance(1, 60);
    EXPECT_EQ(quorfunc::GatherGaikouShoudakuHisaku(A(), B(), out, 0), 0);
    // Unchecked, a young alliance at the border does not matter.
    A()->SetAliance(1, 3);
    n = quorfunc::GatherGaikouShoudakuHisaku(A(), B(), out, 1);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(quorfunc::GatherGaikouShoudakuHisaku(A(), nullptr, out, 1), 0);
    EXPECT_EQ(quorfunc::GatherGaikouShoudakuHisaku(A(), A(), out, 1), 0);  // a holds none
}

TEST_F(GaikouTermsTest, PrisonersOfAHeldInBsCities) {
    struct Prisoner {
        int32_t person;
        int32_t district;  // his own district (force = its force)
        int32_t location;
        int32_t status;
        bool listed;
    };
    const Prisoner prisoners[] = {
        {900, 0, 2, kMibunHoryo, true},
        {30, 0, 1, kMibunHoryo, true},
        {31, 0, 3, kMibunHoryo, false},         // held by force 2
        {32, 2, 1, kMibunHoryo, false},         // force 2's officer
        {33, 0, 256 + 4, kMibunHoryo, false},   // in an action unit
        {34, 0, 1, kMibunGeneki, false},        // not a prisoner
        {35, 0, 0, kMibunHoryo, false},         // in a's own city
        {1299, 0, 2, kMibunHoryo, true},
    };
    for (const Prisoner& p : prisoners) {
        Person(p.person).Mibun(p.status).District(p.district).Location(p.location);
    }
    EPerson out[quorfunc::kGaikouHoryoRoom];
    const int32_t n = quorfunc::GatherGaikouShoudakuHoryo(A(), B(), out, 0);
    EXPECT_EQ(Ints(out, n), (std::vector<int32_t>{30, 900, 1299}));
    EXPECT_EQ(quorfunc::GatherGaikouShoudakuHoryo(nullptr, B(), out, 0), 0);
}

TEST_F(GaikouTermsTest, DemandableTechnologies) {
    struct Row {
        int32_t slot;
        int32_t held;       // the holder's base level
        int32_t own, most;  // the demander's base and maximum level
        bool listed;
    };
    const Row rows[] = {
        {0, 3, 1, 5, true},
        {1, 0, 0, 5, false},  // the holder has none
        {2, 3, 3, 5, false},  // not below the holder
        {3, 3, 2, 0, false},  // the demander can reach no level
        {4, 3, 2, 2, false},  // the demander is at its maximum
        {5, 3, 2, 3, true},
        {21, 1, 0, 1, true},
        {22, 4, 0, 5, true},  // slots past 21 count too
        {34, 4, 0, 5, true},
        {8, 3, 1, 5, false},  // being researched by the demander
    };
    std::vector<int32_t> expected;
    for (const Row& r : rows) {
        Tech(0, r.slot, r.held, 5);
        Tech(1, r.slot, r.own, r.most);
        if (r.listed) {
            expected.push_back(r.slot);
        }
    }
    std::sort(expected.begin(), expected.end());
    Officer(60, 1, 1);
    Researching(1, 8, 3, 1, 60);
    ETechnology out[quorfunc::kGaikouDemandTechnologyRoom];
    int32_t n = quorfunc::GatherYoukyuKanouTecnology(static_cast<EForce>(0), static_cast<EForce>(1), 0, out);
    EXPECT_EQ(Ints(out, n), expected);
    // Reversed: the second force holds and the first demands.
    n = quorfunc::GatherYoukyuKanouTecnology(static_cast<EForce>(1), static_cast<EForce>(0), 1, out);
    EXPECT_EQ(Ints(out, n), expected);
    // Force 1 holds nothing force 0 lacks.
    n = quorfunc::GatherYoukyuKanouTecnology(static_cast<EForce>(1), static_cast<EForce>(0), 0, out);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(quorfunc::GatherYoukyuKanouTecnology(static_cast<EForce>(0), static_cast<EForce>(40), 0, out), 0);
    EXPECT_EQ(quorfunc::GatherYoukyuKanouTecnology(static_cast<EForce>(-1), static_cast<EForce>(1), 0, out), 0);
}

}  // namespace
