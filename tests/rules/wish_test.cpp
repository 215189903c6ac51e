// Tests of the wish lists: the prisoners, plans, technologies and items a force wants, its wish for
// soldiers, food and gold, and the desire order of technologies with its comparators.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "rules/quorfunc_domestic.h"
#include "rules/quorfunc_kaisou.h"
#include "rules/quorfunc_wish.h"
#include "rules/sort_func.h"
#include "wish_fixture.h"
#include "support/case_draw.h"

namespace wish_test {

namespace {

constexpr int32_t kParamMonths = 364;
constexpr int32_t kParamGoldWanted = 365;
constexpr int32_t kParamSoldierRoom = 485;
constexpr int32_t kParamSoldierMax = 687;

using IntList = std::vector<int32_t>;

ETechnology T(int32_t t) { return static_cast<ETechnology>(t); }

// The wishing force f is force 1 (sovereign 11, district 1 with its seat city 1 and city 2).
class WishTest : public CWishTest {
protected:
    void SetUp() override {
        CWishTest::SetUp();
        SetUpThreeForces();
    }
    static CForce* F() { return pcForce(1); }
};

TEST_F(WishTest, PrisonersWantedBackInOrder) {
    // Officers of f held by force 0 (city 0) and force 2 (cities 3, 4). The sovereign's district would
    // appoint the useful (ability 85 or more), his favourites and his children.
    Person(50).Mibun(kMibunHoryo).District(1).Location(0).Abilities(85, 10, 10, 10);
    Person(51).Mibun(kMibunHoryo).District(1).Location(0).Abilities(10, 10, 10, 10);
    Person(52).Mibun(kMibunHoryo).District(1).Location(3).Abilities(10, 90, 10, 10);
    Person(53).Mibun(kMibunHoryo).District(1).Location(4).Abilities(10, 10, 10, 10).Father(11);
    Person(54).Mibun(kMibunHoryo).District(1).Location(3).Abilities(10, 10, 10, 10);  // not wanted
    Person(55).Mibun(kMibunHoryo).District(2).Location(0).Abilities(95, 95, 95, 95);  // force 2's
    Person(11).Favorite(0, 51);
    Rebuild();
    ASSERT_EQ(pcCity(3)->nGetStayerNum(CCity::STAYERS_HORYO), 2);

    EPerson out[quorfunc::kKibouHoryoRoom];
    int32_t n = quorfunc::GatherKibouHoryo(out, F(), nullptr);
    // Kin first, then favourites, then the useful by their largest ability.
    EXPECT_EQ(Ints(out, n), (IntList{53, 51, 52, 50}));
    EXPECT_EQ(sort_func::pcSortTmpPerson, pcPerson(11));
    EXPECT_EQ(sort_func::pcSortRefDistrict, pcDistrict(1));

    n = quorfunc::GatherKibouHoryo(out, F(), pcForce(2));
    EXPECT_EQ(Ints(out, n), (IntList{53, 52}));
    n = quorfunc::GatherKibouHoryo(out, F(), pcForce(0));
    EXPECT_EQ(Ints(out, n), (IntList{51, 50}));
    n = quorfunc::GatherKibouHoryo(out, pcForce(2), nullptr);  // force 2 wants its own 55 back
    EXPECT_EQ(Ints(out, n), (IntList{55}));
    EXPECT_EQ(quorfunc::GatherKibouHoryo(out, nullptr, nullptr), 0);
}

// Realms of many prisoners of f, each at random kin of the sovereign, his favourite, useful, holding
// an item or with a child not of age (the keys tie often): the order is the one the same keys give
// when compared record by record (an eighth key that decides nothing makes the sort compare the
// records rather than the values taken once).
TEST_F(WishTest, PrisonersOrderIsTheOrderOfRecordComparisons) {
    testsupport::CCaseDraw next(7);
    constexpr int32_t kFirst = 50;
    constexpr int32_t kPrisoners = 24;
    constexpr int32_t kChildren = 200;
    static constexpr E_PERSONSORT kKeys[] = {PERSONSORT_BLOOD_RELATION, PERSONSORT_FAVORITE,
                                             PERSONSORT_USEFULL_IN_REF_DISTRICT, PERSONSORT_HAS_ITEM,
                                             PERSONSORT_MITOUJOU_CHILDREN, PERSONSORT_4PARAM_BG_MAX,
                                             PERSONSORT_NUMBER, PERSONSORT_NUMBER};
    static constexpr int32_t kAscending[] = {0, 0, 0, 0, 0, 0, 1, 1};
    for (int32_t trial = 0; trial < 30; ++trial) {
        for (uint32_t i = 0; i < 5; ++i) {
            Person(11).Favorite(i, kFirst + next(kPrisoners));
        }
        for (int32_t p = kFirst; p < kFirst + kPrisoners; ++p) {
            Person(p)
                .Mibun(kMibunHoryo)
                .District(1)
                .Location(next(2) == 0 ? 0 : 3)
                .Abilities(next(2) == 0 ? 85 + next(3) : 10, 10, 10 + next(3), 10)
                .Father(next(4) == 0 ? 11 : kNone);
            PutItem(p, SItemLayout{})->SetOwner(static_cast<EPerson>(next(3) == 0 ? p : kNone));
            Person(kChildren + p).Mibun(next(3) == 0 ? kMibunMitoujou : kMibunShibou).Father(p);
        }
        Rebuild();
        EPerson out[quorfunc::kKibouHoryoRoom];
        const int32_t n = quorfunc::GatherKibouHoryo(out, F(), nullptr);
        ASSERT_GT(n, 3);
        std::vector<EPerson> compared(out, out + n);
        sort_func::bPersonSort(compared.data(), static_cast<uint32_t>(n), kKeys, kAscending, 8,
                               static_cast<EPerson>(-1), nullptr, nullptr);
        EXPECT_EQ(std::vector<EPerson>(out, out + n), compared) << "trial " << trial;
    }
}

TEST_F(WishTest, PlansWantedFromHoldersInDisplayOrder) {
    // display order 5, 2, 1, 9, 3; plan 20 only for the other side, 45 held by nobody.
    PutHisaku(4, 1, 0, 5);
    PutHisaku(9, 1, 0, 2);
    PutHisaku(20, 0, 1, 1);
    PutHisaku(30, 2, 0, 9);
    PutHisaku(45, 1, 1, 3);
    pcForce(0)->SetHisaku(0, static_cast<EHisaku>(4));
    pcForce(0)->SetHisaku(1, static_cast<EHisaku>(9));
    pcForce(0)->SetHisaku(2, static_cast<EHisaku>(20));
    pcForce(2)->SetHisaku(0, static_cast<EHisaku>(30));
    pcForce(2)->SetHisaku(1, static_cast<EHisaku>(9));
    pcForce(2)->SetHisaku(2, static_cast<EHisaku>(50));  // not in the plan table

    EHisaku out[quorfunc::kKibouHisakuRoom];
    int32_t n = quorfunc::GatherKibouHisaku(out, F(), nullptr);
    // The display order as the sort's key, larger first.
    EXPECT_EQ(Ints(out, n), (IntList{30, 4, 9}));
    n = quorfunc::GatherKibouHisaku(out, F(), pcForce(2));
    EXPECT_EQ(Ints(out, n), (IntList{30, 9}));
    // A plan f already holds is not wanted.
    F()->SetHisaku(0, static_cast<EHisaku>(30));
    n = quorfunc::GatherKibouHisaku(out, F(), nullptr);
    EXPECT_EQ(Ints(out, n), (IntList{4, 9}));
    EXPECT_EQ(quorfunc::GatherKibouHisaku(out, nullptr, nullptr), 0);
}

TEST_F(WishTest, PlansForTheOtherSideWhenOnTheDefensive) {
    PutHisaku(4, 1, 0, 5);
    PutHisaku(20, 0, 1, 1);
    pcForce(0)->SetHisaku(0, static_cast<EHisaku>(4));
    pcForce(0)->SetHisaku(1, static_cast<EHisaku>(20));
    // A stronger hostile player's force next to f puts f on the defensive.
    pcForce(0)->SetPlayers(true);
    pcCity(0)->SetSoldier(5000);
    ASSERT_TRUE(F()->bIsDefense());
    EHisaku out[quorfunc::kKibouHisakuRoom];
    const int32_t n = quorfunc::GatherKibouHisaku(out, F(), nullptr);
    EXPECT_EQ(Ints(out, n), (IntList{20}));
}

TEST_F(WishTest, ResearchAndCatchUpSteps) {
    EResultExpAvailTechno r[22] = {};
    r[10] = RESULT_EXP_AVAIL_TECHNO_NO_PERSON;
    r[12] = RESULT_EXP_AVAIL_TECHNO_MAX;
    struct Case {
        int32_t skip;
        int32_t x, y;
        int32_t expected;
    };
    const Case research[] = {
        {0, 10, 0, 1}, {0, 0, 10, -1}, {0, 10, 12, 0}, {0, 0, 1, 0}, {1, 10, 0, 0}, {1, 0, 10, 0},
    };
    for (const Case& c : research) {
        EXPECT_EQ(quorfunc::nIsKenkyuuableSwapDesireTechnology(r, c.skip, T(c.x), T(c.y)), c.expected)
            << c.x << " against " << c.y << " skip " << c.skip;
    }
    const ETechnology list[] = {T(3), T(7)};
    const Case listed[] = {{0, 3, 5, 1}, {0, 5, 7, -1}, {0, 3, 7, 0}, {0, 4, 5, 0}};
    for (const Case& c : listed) {
        EXPECT_EQ(quorfunc::nIsSpecifySwapDesireTechnology(list, 2, T(c.x), T(c.y)), c.expected) << c.x << " " << c.y;
    }
    EXPECT_EQ(quorfunc::nIsSpecifySwapDesireTechnology(list, 0, T(3), T(5)), 0);
}

// The comparators: 1 when y must come before x. The player's force 0 stands at level 3 everywhere;
// f is behind it in every technology but 1 and 4.
TEST_F(WishTest, DesireComparatorSteps) {
    pcForce(0)->SetPlayers(true);
    for (int32_t t = 0; t < 22; ++t) {
        Tech(0, t, 3, 5);
        Tech(1, t, (t == 1 || t == 4) ? 3 : 0, 5);
    }
    EResultExpAvailTechno r[22] = {};
    r[10] = RESULT_EXP_AVAIL_TECHNO_NO_PERSON;
    r[11] = RESULT_EXP_AVAIL_TECHNO_NO_PERSON;
    struct Case {
        const char* name;
        int32_t skip;
        int32_t x, y, lx, ly;
        int32_t offense, defense;
    };
    const Case cases[] = {
        {"unresearchable first", 0, 10, 0, 0, 0, 0, 0},
        {"researchable after", 0, 0, 10, 0, 0, 1, 1},
        {"research unchecked", 1, 10, 0, 0, 0, 1, 1},
        {"both unresearchable", 0, 10, 11, 0, 0, 1, 1},
        {"catch-up only when defending", 0, 8, 9, 0, 0, 1, 0},
        {"not behind: no catch-up", 0, 1, 2, 2, 1, 1, 0},
        {"catch-up before first group", 0, 2, 3, 0, 0, 1, 1},
        {"first group", 0, 5, 2, 0, 0, 1, 0},
        {"first group, reversed", 0, 2, 5, 0, 0, 0, 1},
        {"lower level first", 0, 12, 13, 1, 2, 0, 0},
        {"higher level after", 0, 12, 13, 2, 1, 1, 1},
        {"equal: higher number first", 0, 12, 13, 1, 1, 1, 1},
        {"equal: higher number kept", 0, 13, 12, 1, 1, 0, 0},
        {"outside both groups", 0, 16, 9, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quorfunc::bIsSwapOffenseDesireTechnology(r, c.skip, T(c.x), T(c.y), c.lx, c.ly, F()), c.offense)
            << "offense: " << c.name;
        EXPECT_EQ(quorfunc::bIsSwapDefenseDesireTechnology(r, c.skip, T(c.x), T(c.y), c.lx, c.ly, F()), c.defense)
            << "defense: " << c.name;
    }
    // Without a player's force (or for the player's force itself, or without f) no catch-up step.
    EXPECT_EQ(quorfunc::bIsSwapOffenseDesireTechnology(r, 0, T(12), T(3), 0, 0, F()), 1);
    EXPECT_EQ(quorfunc::bIsSwapOffenseDesireTechnology(r, 0, T(12), T(3), 0, 0, nullptr), 0);
    EXPECT_EQ(quorfunc::bIsSwapOffenseDesireTechnology(r, 0, T(12), T(3), 0, 0, pcForce(0)), 0);
    pcForce(0)->SetPlayers(false);
    EXPECT_EQ(quorfunc::bIsSwapOffenseDesireTechnology(r, 0, T(12), T(3), 0, 0, F()), 0);
}

// A force rated 3 (its ruler of natural rank 3) wants first the technologies it would be the first
// to reach the next level of: in 13 no force stands above f, in 12 force 0 does.
TEST_F(WishTest, LeadingForcePrefersBeingFirst) {
    Tech(1, 12, 1, 3);
    Tech(1, 13, 1, 3);
    Tech(0, 12, 2, 3);
    ASSERT_TRUE(F()->bSakigakeTechnology(g_GameData.cGetTechnologyElement()->pcGetTechnology(T(13))));
    ASSERT_FALSE(F()->bSakigakeTechnology(g_GameData.cGetTechnologyElement()->pcGetTechnology(T(12))));
    struct Case {
        int32_t natureRank;
        int32_t x, y, lx, ly;
        int32_t expected;
    };
    const Case cases[] = {
        {3, 13, 12, 2, 1, 0},  // first to the level beats the lower level
        {3, 12, 13, 1, 2, 1},
        {2, 13, 12, 2, 1, 1},  // rated 2: the lower level first
        {0, 12, 13, 1, 2, 0},
    };
    for (const Case& c : cases) {
        Person(11).NatureRank(c.natureRank);
        EXPECT_EQ(quorfunc::bIsSwapOffenseDesireTechnology(nullptr, 1, T(c.x), T(c.y), c.lx, c.ly, F()), c.expected)
            << "rank " << c.natureRank << ": " << c.x << " against " << c.y;
        EXPECT_EQ(quorfunc::bIsSwapDefenseDesireTechnology(nullptr, 1, T(c.x), T(c.y), c.lx, c.ly, F()), c.expected)
            << "rank " << c.natureRank << ": " << c.x << " against " << c.y;
    }
    // In a sort the force's own levels decide after that step: 12 and 13 both at 1.
    Person(11).NatureRank(3);
    ETechnology list[] = {T(12), T(13)};
    quorfunc::SortDesireTechnology(F(), list, 2, 1);
    EXPECT_EQ(Ints(list, 2), (IntList{13, 12}));
    Tech(1, 13, 2, 3);  // now force 1 would be first in 13 at level 3, and 12 stands lower
    list[0] = T(12);
    list[1] = T(13);
    quorfunc::SortDesireTechnology(F(), list, 2, 1);
    EXPECT_EQ(Ints(list, 2), (IntList{13, 12}));
    Person(11).NatureRank(0);
    quorfunc::SortDesireTechnology(F(), list, 2, 1);
    EXPECT_EQ(Ints(list, 2), (IntList{12, 13}));
}

// f has two serving officers; technology 16 needs an intelligence neither has.
TEST_F(WishTest, TechnologiesWantedInDesireOrder) {
    Officer(61, 1, 1);
    Rebuild();
    STechnologySaveData* needs = g_GameData.cGetTechnologyElement()->pGetRecord(16);
    needs->SetAt<STechnologySaveData::kParam>(0, 2);
    needs->SetAt<STechnologySaveData::kParamVal>(0, 90);
    struct Row {
        int32_t t, base, max;
    };
    const Row rows[] = {{2, 1, 3}, {3, 0, 2}, {5, 0, 3}, {7, 2, 4}, {8, 1, 2}, {11, 0, 1}, {16, 0, 2}, {20, 3, 3}};
    for (const Row& r : rows) {
        Tech(1, r.t, r.base, r.max);
        Tech(2, r.t, 2, 5);
    }
    ETechnology out[quorfunc::kKibouGihouRoom];
    int32_t n = quorfunc::GatherKibouGihou(out, F(), nullptr);
    // 16 cannot be researched; then the first group by level (ties: higher number first); then 5, 8.
    EXPECT_EQ(Ints(out, n), (IntList{16, 11, 3, 2, 7, 5, 8}));
    // Restricted to what force 2 (level 2 everywhere) stands higher in.
    n = quorfunc::GatherKibouGihou(out, F(), pcForce(2));
    EXPECT_EQ(Ints(out, n), (IntList{16, 11, 3, 2, 5, 8}));
    EXPECT_EQ(quorfunc::GatherKibouGihou(out, nullptr, nullptr), 0);

    // Sorting with the research check skipped leaves 16 to its group.
    ETechnology list[] = {T(8), T(16), T(5), T(2), T(3)};
    quorfunc::SortDesireTechnology(F(), list, 5, 1);
    EXPECT_EQ(Ints(list, 5), (IntList{3, 2, 16, 5, 8}));
    quorfunc::SortDesireTechnology(nullptr, list, 5, 0);  // left alone
    EXPECT_EQ(Ints(list, 5), (IntList{3, 2, 16, 5, 8}));
}

TEST_F(WishTest, DefensiveForceSortsByTheDefensiveGroups) {
    for (const int32_t t : {2, 8, 9}) {
        Tech(1, t, 1, 3);
        Tech(0, t, 1, 3);  // the player's force is not ahead: no catch-up
    }
    ETechnology list[] = {T(2), T(8), T(9)};
    quorfunc::SortDesireTechnology(F(), list, 3, 1);
    EXPECT_EQ(Ints(list, 3), (IntList{9, 2, 8}));
    pcForce(0)->SetPlayers(true);
    pcCity(0)->SetSoldier(5000);
    ASSERT_TRUE(F()->bIsDefense());
    quorfunc::SortDesireTechnology(F(), list, 3, 1);
    EXPECT_EQ(Ints(list, 3), (IntList{8, 9, 2}));
}

// A sort decides each pair as the comparator asked alone does (the exchange sort over the
// comparators, each working out the player's force, the rating and who would be first afresh):
// offensive and defensive, rated 3 or not, behind the player's force or not, with and without the
// research check, over every technology of the table and two outside it.
TEST_F(WishTest, DesireSortDecidesAsEachComparisonAlone) {
    Officer(61, 1, 1);
    Rebuild();
    STechnologySaveData* needs = g_GameData.cGetTechnologyElement()->pGetRecord(16);
    needs->SetAt<STechnologySaveData::kParam>(0, 2);
    needs->SetAt<STechnologySaveData::kParamVal>(0, 90);
    for (int32_t t = 0; t < 22; ++t) {
        Tech(1, t, t % 3, 3 + t % 2);
        Tech(0, t, (t * 5) % 4, 4);
        Tech(2, t, (t * 7) % 3, 5);
    }
    std::vector<ETechnology> input;
    for (int32_t i = 0; i < 22; ++i) {
        input.push_back(T((i * 9 + 4) % 22));
    }
    input.insert(input.begin() + 5, T(30));
    input.push_back(T(-1));
    auto reference = [&](int32_t skip) {
        EResultExpAvailTechno results[CTechnology::kTechnologyNum] = {};
        if (skip == 0) {
            ECity cities[CCity::kCityNum];
            const int32_t n = quorfunc::GatherForceManagingCity(F()->eGetNumber(), cities);
            quorfunc::ExpressAvailableTechnology(F()->eGetNumber(), cities, n, results, 1);
        }
        const auto compare = F()->bIsDefense() ? quorfunc::bIsSwapDefenseDesireTechnology
                                               : quorfunc::bIsSwapOffenseDesireTechnology;
        std::vector<ETechnology> list = input;
        for (size_t i = 0; i + 1 < list.size(); ++i) {
            for (size_t j = i + 1; j < list.size(); ++j) {
                if (compare(results, skip, list[i], list[j], F()->nGetTechnologyLevel(list[i]),
                            F()->nGetTechnologyLevel(list[j]), F()) != 0) {
                    std::swap(list[i], list[j]);
                }
            }
        }
        return Ints(list.data(), static_cast<int32_t>(list.size()));
    };
    struct Case {
        const char* name;
        int32_t natureRank;
        bool players;
        bool defending;
    };
    const Case cases[] = {
        {"offensive", 0, false, false},
        {"offensive, rated 3", 3, false, false},
        {"offensive behind the player's force", 0, true, false},
        {"offensive, rated 3, behind the player's force", 3, true, false},
        {"defensive", 0, true, true},
        {"defensive, rated 3", 3, true, true},
    };
    int32_t leading = 0;
    for (int32_t t = 0; t < 22; ++t) {
        leading += F()->bSakigakeTechnology(g_GameData.cGetTechnologyElement()->pcGetTechnology(T(t))) ? 1 : 0;
    }
    ASSERT_GT(leading, 0);
    ASSERT_LT(leading, 22);
    std::vector<IntList> orders;
    for (const Case& c : cases) {
        Person(11).NatureRank(c.natureRank);
        pcForce(0)->SetPlayers(c.players);
        pcCity(0)->SetSoldier(c.defending ? 5000 : 0);
        ASSERT_EQ(F()->bIsDefense(), c.defending) << c.name;
        for (const int32_t skip : {0, 1}) {
            std::vector<ETechnology> list = input;
            quorfunc::SortDesireTechnology(F(), list.data(), static_cast<int32_t>(list.size()), skip);
            const IntList sorted = Ints(list.data(), static_cast<int32_t>(list.size()));
            EXPECT_EQ(sorted, reference(skip)) << c.name << ", skip " << skip;
            orders.push_back(sorted);
        }
    }
    // The cases order differently: each step of the order is reached.
    std::sort(orders.begin(), orders.end());
    EXPECT_GE(std::unique(orders.begin(), orders.end()) - orders.begin(), 5);
}

TEST_F(WishTest, ItemsWorthWishingFor) {
    struct Case {
        const char* name;
        int32_t item;
        SItemLayout layout;
        int32_t lifespan;
        int32_t from;  // g's number, -1 for none
        bool wished;
    };
    const Case cases[] = {
        {"no use", 5, {2}, 0, kNone, false},
        {"grants a skill", 5, {2, 4}, 0, kNone, true},
        {"grants skill 0", 5, {2, 0}, 0, kNone, true},
        {"effect value 3", 5, {2, kNone, ITEM_EFFECT_WAR, 3}, 0, kNone, true},
        {"effect value 2, kind 3", 5, {2, kNone, ITEM_EFFECT_POLITICS, 2}, 0, kNone, false},
        {"kind 4, value 0", 5, {2, kNone, ITEM_EFFECT_SURE_RETREAT, 0}, 0, kNone, true},
        {"hidden", 5, {2, 4, 0, 0, 0, ITEM_STATUS_HIDDEN}, 0, kNone, false},
        {"lost", 5, {2, 4, 0, 0, 0, ITEM_STATUS_LOST}, 0, kNone, false},
        {"f's own", 5, {1, 4}, 0, kNone, false},
        {"nobody's", 5, {kNone, 4}, 0, kNone, false},
        {"item 178", 178, {2, 4}, 0, kNone, false},
        {"long life while officers age", 5, {2, kNone, ITEM_EFFECT_LONGER_LIFE, 5}, 0, kNone, true},
        {"long life, no deaths", 5, {2, kNone, ITEM_EFFECT_LONGER_LIFE, 5}, 2, kNone, false},
        {"from its holder", 5, {2, 4}, 0, 2, true},
        {"from another force", 5, {2, 4}, 0, 0, false},
    };
    for (const Case& c : cases) {
        PutItem(c.item, c.layout);
        Lifespan(c.lifespan);
        EItem out[quorfunc::kKibouItemRoom];
        const int32_t n = quorfunc::GatherKibouItem(out, F(), c.from == kNone ? nullptr : pcForce(c.from));
        EXPECT_EQ(n == 1 && out[0] == c.item, c.wished) << c.name;
        EXPECT_LE(n, 1) << c.name;
        ClearItem(c.item);
    }
    EItem out[quorfunc::kKibouItemRoom];
    EXPECT_EQ(quorfunc::GatherKibouItem(out, nullptr, nullptr), 0);
}

TEST_F(WishTest, ItemsOrderedByMissingSkillThenRank) {
    Person(11).Skill(3, 1);  // f's ruler has skill 3
    PutItem(10, {2, 3, 0, 0, 5});
    PutItem(11, {0, 4, 0, 0, 1});
    PutItem(12, {2, kNone, ITEM_EFFECT_WAR, 5, 9});
    PutItem(13, {0, kNone, ITEM_EFFECT_WAR, 5, 9});
    PutItem(14, {2, 6, 0, 0, 7});
    PutItem(15, {2, kNone, ITEM_EFFECT_SURE_RETREAT, 0, 20});
    PutItem(16, {2, 19, 0, 0, 50});
    Person(12).Skill(19, 1);  // a skill of force 2 only
    EItem out[quorfunc::kKibouItemRoom];
    const int32_t n = quorfunc::GatherKibouItem(out, F(), nullptr);
    EXPECT_EQ(Ints(out, n), (IntList{16, 14, 11, 15, 12, 13, 10}));
}

TEST_F(WishTest, SoldiersWanted) {
    struct Case {
        const char* name;
        int32_t seat;  // soldiers of the ruler's city, all of f's
        int32_t food;
        int32_t most;  // parameter 687
        int32_t room;  // parameter 485
        int32_t regardless;
        bool wanted;
    };
    const Case cases[] = {
        {"plain", 1000, 5000, 2000, 1000, 0, true},
        {"enough soldiers", 3000, 5000, 2000, 1000, 0, false},
        {"enough, regardless", 3000, 5000, 2000, 1000, 1, true},
        {"at the bound", 2000, 5000, 2000, 1000, 0, true},
        {"no food left for a month", 1000, 1000, 2000, 1000, 1, false},
        {"one food left", 1000, 1001, 2000, 1000, 1, true},
        {"no room", 999000, 9999999, 2000, 1000, 1, false},
        {"just room", 999000, 9999999, 2000, 999, 1, true},
    };
    for (const Case& c : cases) {
        pcCity(1)->SetSoldier(c.seat);
        pcDistrict(1)->SetFood(c.food);
        SetParam(kParamSoldierMax, c.most);
        SetParam(kParamSoldierRoom, c.room);
        EXPECT_EQ(quorfunc::IsHeiryokuKibou(F(), c.regardless), c.wanted ? 1 : 0) << c.name;
    }
    // The ruler must stand in a city.
    Person(11).Location(kNone);
    EXPECT_EQ(quorfunc::IsHeiryokuKibou(F(), 1), 0);
    EXPECT_EQ(quorfunc::IsHeiryokuKibou(nullptr, 1), 0);
}

TEST_F(WishTest, FoodAndGoldWanted) {
    // An officer of f paid 300 a month: the district's gold balance is -300.
    Officer(62, 1, 2).Houroku(300);
    Rebuild();
    const int32_t balance = pcDistrict(1)->CalcMoneyIncomeAndExpenditure();
    ASSERT_EQ(balance, -300);
    ASSERT_EQ(pcDistrict(1)->CalcDistrictIncome(PRODUCTION_TYPE_FOOD), 0);
    struct Case {
        int32_t gold, wanted, months;
        bool wish;
    };
    // wanted - gold - balance x months > 0
    const Case gold[] = {
        {1000, 2000, 0, true},  {2000, 2000, 0, false}, {1999, 2000, 0, true},
        {2899, 2000, 3, true},  {2900, 2000, 3, false}, {2900, 2000, 0, false},
    };
    for (const Case& c : gold) {
        pcDistrict(1)->SetGold(c.gold);
        SetParam(kParamGoldWanted, c.wanted);
        SetParam(kParamMonths, c.months);
        EXPECT_EQ(quorfunc::IsKinKibou(F()), c.wish ? 1 : 0) << "gold " << c.gold << " months " << c.months;
    }
    // A month's food for all soldiers (one per soldier here) above the food held.
    struct Food {
        int32_t soldiers, food;
        bool wish;
    };
    const Food food[] = {{3000, 2999, true}, {3000, 3000, false}, {0, 0, false}, {1500, 0, true}};
    for (const Food& c : food) {
        pcCity(2)->SetSoldier(c.soldiers);
        pcDistrict(1)->SetFood(c.food);
        EXPECT_EQ(quorfunc::IsHyourouKibou(F()), c.wish ? 1 : 0) << "soldiers " << c.soldiers << " food " << c.food;
    }
    // No sovereign district: neither.
    g_GameData.cGetDistrictElement()->pGetRecord(1)->Set<SDistrictSaveData::kRuler>(62);
    pcDistrict(1)->SetGold(0);
    EXPECT_EQ(quorfunc::IsKinKibou(F()), 0);
    EXPECT_EQ(quorfunc::IsHyourouKibou(F()), 0);
    EXPECT_EQ(quorfunc::IsKinKibou(nullptr), 0);
    EXPECT_EQ(quorfunc::IsHyourouKibou(nullptr), 0);
}

}  // namespace

}  // namespace wish_test
