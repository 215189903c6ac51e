// Tests of the army-policy rules: officers able to sortie, attackable and targeted cities, the sortie
// and subjugation tests with their refusal reasons in order, adjacency of forces, and the withdrawal
// of district plans.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/object.h"
#include "gamedata/realm/gunzei.h"
#include "rules/foreign_fixture.h"
#include "rules/quorfunc_houshin.h"
#include "rules/realm_check.h"
#include "support/made_messages.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace houshin_test {
namespace {

using foreign_test::CForeignTest;

// These three casts do no range check, which lets the tests pass numbers that stand for nothing on
// this map, such as city 40, city -1 or force 9, and see how the rules refuse them.
constexpr ECity C(int32_t n) { return static_cast<ECity>(n); }
constexpr EForce F(int32_t n) { return static_cast<EForce>(n); }
constexpr ETypeShutsuzin T(int32_t n) { return static_cast<ETypeShutsuzin>(n); }

// Copies the first n entries that a rule wrote. Calls nest the rule inside the argument list; this
// works in whatever order the arguments are evaluated, because out passes just the buffer's
// address and the entries are read after the rule has returned. n must not exceed what was filled.
template <class E>
std::vector<int32_t> Ints(const E* out, int32_t n) {
    return std::vector<int32_t>(out, out + n);
}

// The map. Force 1 (the player's): district 1 (ruler 101) holds cities 0 and 1, district 2 (ruler
// 102) city 2. Force 2: district 3 (ruler 103) holds cities 3, 4 and 8. Force 3 (allied with force 1):
// district 4, city 5. Force 4 (truce with force 1): district 5, city 6. City 7 belongs to nobody.
// Roads: 0-1, 0-3, 0-5, 0-6, 0-7, 1-3, 1-4, 1-2, 2-8.
class CHoushinTest : public CForeignTest {
protected:
    // Officers 11 and 13 are marked done and the rest are not, so cities 0 and 2 each hold one
    // done and one free officer. Rebuild comes after the last force, city, officer, road and
    // treaty is set; derived fixtures start from this finished map.
    void SetUp() override {
        CForeignTest::SetUp();
        AddForce(1, 101, true);
        AddDistrict(1, 1, 101);
        AddDistrict(2, 1, 102);
        AddCity(0, 1, 101);
        AddCity(1, 1, 12);
        AddCity(2, 2, 102);
        Officer(101, 1, 0);
        Officer(11, 1, 0).Put<SPersonSaveData::kDoneFlag>(1);
        Officer(12, 1, 1);
        Officer(102, 2, 2);
        Officer(13, 2, 2).Put<SPersonSaveData::kDoneFlag>(1);
        AddRealm(2, 3, 3, 103);
        AddCity(4, 3);
        AddCity(8, 3);
        AddRealm(3, 4, 5, 104);
        AddRealm(4, 5, 6, 105);
        for (auto [a, b] : {std::pair{0, 1}, {0, 3}, {0, 5}, {0, 6}, {0, 7}, {1, 3}, {1, 4}, {1, 2}, {2, 8}}) {
            Link(a, b);
        }
        // Treaties are written on both forces' records. The attackable-cities test later clears
        // force 1's side alone, and that is enough to open force 3's city to force 1.
        pcForce(1)->SetAliance(3, 12);
        pcForce(3)->SetAliance(1, 12);
        pcForce(1)->SetNoWarfare(4, 12);
        pcForce(4)->SetNoWarfare(1, 12);
        Rebuild();
    }
};

// ---- officers able to go out ----

TEST_F(CHoushinTest, SortieOfficersComeFromTheCityOrEveryCityOfTheForceAndSomeTypesSkipTheDone) {
    // The asking city has two roles: for types 0 to 3 it is where the officers are, for type 4 it
    // merely names the force whose cities are searched.
    struct SCase {
        int32_t type;
        int32_t city;
        std::vector<int32_t> expected;
    };
    // Types 0 and 2 keep done officers, types 1, 3 and 4 drop them. Type 4 traced: district 1
    // gives 101 from city 0 (11 is done) and 12 from city 1, then district 2 gives 102 from city 2
    // (13 is done). The result follows districts and cities, not officer numbers, so 101 precedes
    // 12.
    const SCase cases[] = {
        {0, 0, {11, 101}},
        {1, 0, {101}},
        {2, 0, {11, 101}},
        {3, 0, {101}},
        {2, 2, {13, 102}},
        {1, 2, {102}},
        // Every city of every district of the force, in district and city order, without the done.
        {4, 0, {101, 12, 102}},
        {4, 2, {101, 12, 102}},
        {4, 7, {}},  // a city of no force
        {0, 7, {}},
        {0, 40, {}},
        {4, -1, {}},
    };
    for (const SCase& c : cases) {
        EPerson out[1500];
        const int32_t n = quorfunc::CalcShutsuzinKanouBushou(T(c.type), C(c.city), out);
        EXPECT_EQ(Ints(out, n), c.expected) << "type " << c.type << " city " << c.city;
        // A null buffer asks for the count alone, which must equal the count returned when the
        // list is written.
        EXPECT_EQ(quorfunc::CalcShutsuzinKanouBushou(T(c.type), C(c.city), nullptr), n);
    }
}

// ---- attackable and targeted cities ----

TEST_F(CHoushinTest, AttackableCitiesAreUnownedOrEnemyNeighboursNotYetTargeted) {
    ECity out[40];
    // City 0 has roads to 1 (own), 3 (enemy), 5 (ally), 6 (truce) and 7 (unowned), which leaves 3
    // and 7.
    EXPECT_EQ(Ints(out, quorfunc::CalcAtackableCities(C(0), out)), (std::vector<int32_t>{3, 7}));
    EXPECT_EQ(Ints(out, quorfunc::CalcAtackableCities(C(1), out)), (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(Ints(out, quorfunc::CalcAtackableCities(C(2), out)), (std::vector<int32_t>{8}));
    // The force's union, in the order of its cities, each city once.
    EXPECT_EQ(Ints(out, quorfunc::CalcAtackableCities(F(1), out)), (std::vector<int32_t>{3, 7, 4, 8}));
    // A city without a force has no enemies to attack, even though city 7 has a road to city 0. An
    // invalid city or force also gives an empty list rather than an error.
    EXPECT_EQ(quorfunc::CalcAtackableCities(C(7), out), 0);   // no force
    EXPECT_EQ(quorfunc::CalcAtackableCities(C(40), out), 0);
    EXPECT_EQ(quorfunc::CalcAtackableCities(F(9), out), 0);   // no such force

    // Force 1's armies head for 3 (from district 1) and 8 (from district 2); another force's army and
    // a free army slot do not count.
    Army(0, 1, 3);
    Army(1, 2, 8);
    // This army belongs to district 3, hence to force 2, so city 7 stays attackable for force 1.
    Army(2, 3, 7);
    // The final -1 marks the slot as free; its leftover target, city 4, must stay in the list.
    Army(3, 1, 4, 0, -1);
    EXPECT_EQ(Ints(out, quorfunc::CalcAtackableCities(C(0), out)), (std::vector<int32_t>{7}));
    // The army for city 3 removes it from city 1's list as well as city 0's: a target taken by one
    // army is closed to the whole force.
    EXPECT_EQ(Ints(out, quorfunc::CalcAtackableCities(C(1), out)), (std::vector<int32_t>{4}));
    EXPECT_EQ(quorfunc::CalcAtackableCities(C(2), out), 0);
    // The earlier union 3, 7, 4, 8 loses the targets 3 and 8 and keeps its order.
    EXPECT_EQ(Ints(out, quorfunc::CalcAtackableCities(F(1), out)), (std::vector<int32_t>{7, 4}));
    // Ending the alliance makes force 3's city a target; the truce still protects force 4's.
    pcForce(1)->SetAliance(3, 0);
    // City 3 is still missing because the army sent there is still on its way, so the ended
    // alliance adds 5 and nothing else changes.
    EXPECT_EQ(Ints(out, quorfunc::CalcAtackableCities(C(0), out)), (std::vector<int32_t>{5, 7}));
}

// The answer covers armies from every district of the asking city's force, but in city order
// rather than slot order: force 1's slots hold 3, 0, 7, and city 2 gets 0, 3, 7. City 0 gets 3 and
// 7, since it is itself the remaining target.
TEST_F(CHoushinTest, TargetedCitiesAreTheForcesArmyTargetsWithoutTheCityItself) {
    Army(0, 1, 3);
    Army(1, 2, 0);   // heads for the asking city itself
    Army(2, 1, 7);
    Army(3, 3, 1);   // force 2's army
    Army(4, 1, 5, 0, -1);
    ECity out[40];
    EXPECT_EQ(Ints(out, quorfunc::CalcTargetedCities(C(0), out)), (std::vector<int32_t>{3, 7}));
    EXPECT_EQ(Ints(out, quorfunc::CalcTargetedCities(C(2), out)), (std::vector<int32_t>{0, 3, 7}));
    EXPECT_EQ(Ints(out, quorfunc::CalcTargetedCities(C(3), out)), (std::vector<int32_t>{1}));
    // City 7 is the target of an army, yet it has no force of its own whose armies could be
    // listed.
    EXPECT_EQ(quorfunc::CalcTargetedCities(C(7), out), 0);
}

// ---- the sortie test ----

class CSortieTest : public CHoushinTest {
protected:
    static constexpr int32_t kLeast = 100;  // the least soldiers (parameter 31)

    void SetUp() override {
        CHoushinTest::SetUp();
        // One hundred soldiers eat 100 food a month, 50 on an interception.
        SetParam(290, 1);
        SetParam(431, 50);
        SetParam(31, kLeast);
        SetState(1000, 200);
        // City 2 lies in another district, which SetState does not touch. It needs its own food
        // and soldiers so that its interception rows pass those two tests.
        pcDistrict(2)->SetFood(1000);
        pcCity(2)->SetSoldier(200);
    }
    // District 1's food and city 0's soldiers.
    void SetState(int32_t food, int32_t soldiers) {
        // Food is a store of the district while soldiers belong to the city, so the two shortages
        // are set on different records.
        pcDistrict(1)->SetFood(food);
        pcCity(0)->SetSoldier(soldiers);
    }
    // 11 and 101 are city 0's only officers. Passing true leaves types 1 and 3 with nobody to
    // send; passing false also clears the flag that the map's setup put on officer 11.
    void AllDone(bool done) {
        for (int32_t p : {11, 101}) {
            pcPerson(p)->pGetRecord()->Set<SPersonSaveData::kDoneFlag>(done ? 1 : 0);
        }
    }
};

// The refusals are tested in the order of their codes: 2 no officer, 3 food, 4 soldiers, 5 an
// allied opponent. When several apply, the first one is reported.
TEST_F(CSortieTest, RefusalReasonsComeInTheirOrder) {
    // The rows below place food just above or below 100 and 50. If these amounts shift, the rows
    // lose their meaning, so the test stops here instead of failing row by row.
    ASSERT_EQ(nGetEatFoodOneMonth(kLeast, F(1), 0, 0), 100);
    ASSERT_EQ(nGetEatFoodOneMonth(kLeast, F(1), 0, 1), 50);
    struct SCase {
        const char* name;
        int32_t type;
        int32_t opponent;
        int32_t food;
        int32_t soldiers;
        int32_t least;
        bool allDone;
        bool expected;
        int32_t reason;
    };
    // Food is weighed for the least number of soldiers, not for the garrison: 100 food passes with
    // 200 soldiers in the city. With 60 food and 50 soldiers both tests would fail, and food's 3
    // is reported. With a least of 0, nothing is needed and empty stores pass.
    const SCase cases[] = {
        {"ready", 0, -1, 1000, 200, kLeast, false, true, -9},
        {"done officers may still sortie", 0, -1, 1000, 200, kLeast, true, true, -9},
        {"done officers cannot reinforce", 1, -1, 1000, 200, kLeast, true, false, 2},
        {"done officers cannot reinforce an interception", 3, -1, 1000, 200, kLeast, true, false, 2},
        {"done officers may intercept", 2, -1, 1000, 200, kLeast, true, true, -9},
        {"food one short", 0, -1, 99, 200, kLeast, false, false, 3},
        {"food just enough", 0, -1, 100, 200, kLeast, false, true, -9},
        {"interception eats less", 2, -1, 60, 200, kLeast, false, true, -9},
        {"interception food one short", 2, -1, 49, 200, kLeast, false, false, 3},
        {"interception reinforcement eats less", 3, -1, 60, 200, kLeast, false, true, -9},
        {"food before soldiers", 0, -1, 60, 50, kLeast, false, false, 3},
        {"officers before food", 1, -1, 0, 0, kLeast, true, false, 2},
        {"soldiers one short", 0, -1, 1000, 99, kLeast, false, false, 4},
        {"soldiers just enough", 0, -1, 1000, 100, kLeast, false, true, -9},
        {"no least: anything goes", 0, -1, 0, 0, 0, false, true, -9},
        {"reinforcing against an ally", 1, 3, 1000, 200, kLeast, false, false, 5},
        {"reinforcing an interception against an ally", 3, 3, 1000, 200, kLeast, false, false, 5},
        {"sortie ignores the opponent", 0, 3, 1000, 200, kLeast, false, true, -9},
        {"interception ignores the opponent", 2, 3, 1000, 200, kLeast, false, true, -9},
        {"reinforcing against an enemy", 1, 2, 1000, 200, kLeast, false, true, -9},
        {"reinforcing against no force", 1, 9, 1000, 200, kLeast, false, true, -9},
        {"soldiers before the opponent", 1, 3, 1000, 99, kLeast, false, false, 4},
    };
    // Each row sets food, soldiers, parameter 31 and the done flags anew, because one row lowers
    // the least to 0 and others mark the officers done.
    for (const SCase& c : cases) {
        SetState(c.food, c.soldiers);
        SetParam(31, c.least);
        AllDone(c.allDone);
        // -9 is none of the refusal codes, so a refusal must overwrite it and a success must leave
        // it untouched.
        int32_t reason = -9;
        EXPECT_EQ(quorfunc::IsAtackable(C(0), reason, F(c.opponent), T(c.type), 0), c.expected) << c.name;
        EXPECT_EQ(reason, c.reason) << c.name;
    }
}

TEST_F(CSortieTest, CityWithoutDistrictOrTargetIsRefusedFirst) {
    // Force 1's army already heads for city 8, city 2's only foreign neighbour.
    Army(0, 2, 8);
    struct SCase {
        int32_t city;
        int32_t type;
        bool expected;
        int32_t reason;
    };
    // City 2 has roads to 1, which is its own force's, and to 8, already targeted, so type 0 finds
    // no goal and gets reason 1. Types 2 and 4 skip that test. A city without a district gets
    // reason 0 whatever the type.
    const SCase cases[] = {
        {7, 0, false, 0}, {7, 2, false, 0}, {40, 1, false, 0}, {-1, 0, false, 0},
        {2, 0, false, 1},  // no attackable neighbour left
        {2, 2, true, -9},  // an interception needs none
        {2, 4, true, -9},
    };
    for (const SCase& c : cases) {
        int32_t reason = -9;
        EXPECT_EQ(quorfunc::IsAtackable(C(c.city), reason, F(-1), T(c.type), 0), c.expected)
            << "city " << c.city << " type " << c.type;
        EXPECT_EQ(reason, c.reason) << "city " << c.city << " type " << c.type;
    }
}

// ---- the subjugation test ----

TEST_F(CSortieTest, SubjugationNeedsTheForeignArmyForAnInterceptionAndNoMainArmyHeadingThere) {
    // The codes differ from the ordinary sortie test: here 1 means that the foreign army is not at
    // the city, and 5 that a main army is already heading there. Codes 0, 2, 3 and 4 keep their
    // meaning.
    AddForeignerForce(1, 1, 1, 1373);
    AddForeignerForce(2, 2, 2, 1379);
    ForeignArmy(0, 1, 0);  // foreign force 1 stands at city 0
    ForeignArmy(1, 2, 3);  // foreign force 2 at city 3
    struct SCase {
        const char* name;
        int32_t city;
        int32_t type;
        int32_t ff;
        int32_t food;
        int32_t soldiers;
        bool allDone;
        int32_t armyStanding;  // force 2's army heading for city 0 (-1: none)
        bool expected;
        int32_t reason;
    };
    // Foreign force 6 matches an army of any foreign force: it passes at city 0, where force 1's
    // army stands, and fails at city 1, where there is none. The presence test applies to type 2;
    // types 0 and 3 pass with force 2, whose army is at city 3. Of the standings 0, 1 and 2, just
    // 1 blocks.
    const SCase cases[] = {
        {"its army is here", 0, 2, 1, 1000, 200, false, -1, true, -9},
        {"its army is elsewhere", 0, 2, 2, 1000, 200, false, -1, false, 1},
        {"it has no army", 0, 2, 0, 1000, 200, false, -1, false, 1},
        {"any foreign army here", 0, 2, 6, 1000, 200, false, -1, true, -9},
        {"any foreign army, none here", 1, 2, 6, 1000, 200, false, -1, false, 1},
        {"no army test for a sortie", 0, 0, 2, 1000, 200, false, -1, true, -9},
        {"no army test for a reinforcement", 0, 3, 2, 1000, 200, false, -1, true, -9},
        {"done officers", 0, 1, 1, 1000, 200, true, -1, false, 2},
        {"army before officers", 0, 2, 2, 1000, 200, true, -1, false, 1},
        {"food", 0, 0, 1, 99, 200, false, -1, false, 3},
        {"interception food", 0, 2, 1, 60, 200, false, -1, true, -9},
        {"soldiers", 0, 0, 1, 1000, 99, false, -1, false, 4},
        {"a main army heads there", 0, 0, 1, 1000, 200, false, 1, false, 5},
        {"main army heading, type 2", 0, 2, 1, 1000, 200, false, 1, false, 5},
        {"a reinforcement heads there", 0, 0, 1, 1000, 200, false, 2, true, -9},
        {"standing 0 heads there", 0, 0, 1, 1000, 200, false, 0, true, -9},
        {"soldiers before the main army", 0, 0, 1, 1000, 99, false, 1, false, 4},
        {"no district", 7, 2, 6, 1000, 200, false, -1, false, 0},
    };
    for (const SCase& c : cases) {
        SetState(c.food, c.soldiers);
        AllDone(c.allDone);
        // Slot 5 is shared by the rows, so a row without an army must empty it, or the main army
        // of an earlier row would still refuse the sortie.
        if (c.armyStanding >= 0) {
            Army(5, 3, 0, c.armyStanding);
        } else {
            Army(5, -1, -1, 0, -1);
        }
        int32_t reason = -9;
        EXPECT_EQ(quorfunc::IsToubatsuAtackable(C(c.city), reason, static_cast<EForeignerForce>(c.ff), T(c.type), F(1)),
                  c.expected)
            << c.name;
        EXPECT_EQ(reason, c.reason) << c.name;
    }
    // A free army slot heading for the city as main army does not count.
    Army(5, 3, 0, 1, -1);
    // Restores ample food and soldiers, so that this success does not hang on the values in the
    // last row.
    SetState(1000, 200);
    int32_t reason = -9;
    EXPECT_TRUE(quorfunc::IsToubatsuAtackable(C(0), reason, static_cast<EForeignerForce>(1), T(0), F(1)));
}

// ---- adjacency of forces ----

TEST_F(CHoushinTest, ForcesTouchWhenACityOfOneNeighboursACityOfTheOther) {
    struct SCase {
        int32_t a;
        int32_t b;
        bool expected;
    };
    // Treaties play no part: forces 1 and 3 are allied and touch through 0-5, forces 1 and 4 have
    // a truce and touch through 0-6. Cities 5 and 6 each have a single road, to city 0, so forces
    // 3 and 4 do not touch.
    const SCase cases[] = {
        {1, 2, true}, {2, 1, true}, {1, 3, true}, {4, 1, true}, {3, 4, false},
        {1, 1, true},    // its own cities neighbour each other
        {1, 9, false},   // no such force
        {9, 1, false},
        {1, -1, false},  // an unowned neighbour belongs to no force
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(quorfunc::IsRinsetsu(F(c.a), F(c.b)), c.expected) << c.a << " and " << c.b;
    }
}

// ---- withdrawal of district plans ----

class CGundanHoushinTest : public CHoushinTest {
protected:
    void SetUp() override {
        CHoushinTest::SetUp();
        ClearNarrationJournal();
        ClearCreatedMessages();
    }
    // District d's plans: conquest of city p, transport to city t.
    static void Plans(int32_t d, int32_t p, int32_t t) {
        // Both plans are written on every call, and a negative city stores plan 0 with target -1.
        // Plans(d, -1, -1) therefore wipes the district.
        CDistrict* district = pcDistrict(d);
        district->SetPlan(static_cast<EDistrictPlan>(p >= 0 ? 1 : 0));
        district->SetPlanTarget(C(p));
        district->SetTransPlan(static_cast<ETransPlan>(t >= 0 ? 1 : 0));
        district->SetTransTarget(C(t));
    }
    // City from reaches city to (a positive movement cost in to's table).
    static void Reach(int32_t from, int32_t to, int32_t cost = 3) {
        // The table belongs to the destination and is indexed by the origin. Swapping the two
        // would describe the opposite journey.
        pcCity(to)->GetCityCostData().anCost[from] = cost;
    }
    // The messages narrated, in their numbered forms.
    static std::vector<std::string> Narrations() {
        std::vector<std::string> forms;
        for (uint32_t i = 0; i < uiGetNarrationCount(); ++i) {
            forms.push_back(made_messages::strForm(pGetNarrationCall(i)->message));
        }
        return forms;
    }
};

// Conquest plans are withdrawn for player and computer alike, and also when silent; silence and a
// computer owner suppress just the narration and its sound.
TEST_F(CGundanHoushinTest, ConquestPlansLosingTheirGroundAreWithdrawnForEveryDistrict) {
    struct SCase {
        const char* name;
        int32_t district;  // 1: the player's; 3: the computer's
        int32_t planCity;
        std::vector<int32_t> cities;
        int32_t reason;
        int32_t silent;
        bool withdrawn;
        std::string narration;  // empty: none, and no sound
    };
    // Adjacency is judged from the district's own cities. City 8 borders city 2 of district 2, but
    // neither city 0 nor city 1, so district 1 loses its plan. A listed city narrates the given
    // reason as it is, 0 included; lost adjacency turns reason 0 into 3 and leaves reason 1 as 1.
    const SCase cases[] = {
        {"listed city", 1, 3, {3}, 0, 0, true, "#5041 b10.0 b3.0 n0=0"},
        {"listed city, truce", 1, 3, {4, 3}, 2, 0, true, "#5041 b10.0 b3.0 n0=2"},
        {"no longer adjacent", 1, 8, {}, 0, 0, true, "#5041 b10.0 b3.0 n0=3"},
        {"no longer adjacent, alliance", 1, 8, {}, 1, 0, true, "#5041 b10.0 b3.0 n0=1"},
        {"still adjacent", 1, 3, {4}, 0, 0, false, ""},
        {"silent", 1, 3, {3}, 0, 1, true, ""},
        {"computer", 3, 0, {0}, 0, 0, true, ""},
        {"computer, no longer adjacent", 3, 5, {}, 2, 0, true, ""},
        {"computer, still adjacent", 3, 1, {}, 0, 0, false, ""},
        {"no plan city", 1, -1, {}, 0, 0, false, ""},
    };
    for (const SCase& c : cases) {
        // Plans left by the previous row would be withdrawn too and add narrations of their own,
        // so districts 1 to 3 are wiped first.
        for (const int32_t d : {1, 2, 3}) {
            Plans(d, -1, -1);
        }
        Plans(c.district, c.planCity, -1);
        ClearNarrationJournal();
        ClearCreatedMessages();
        g_StandInJournal.Clear();
        std::vector<ECity> cities;
        for (const int32_t city : c.cities) {
            cities.push_back(C(city));
        }
        // The null force list with count 0 means every force, so the computer's district is
        // examined in the same call as the player's.
        quorfunc::InitializeGundanHoushin(cities.data(), static_cast<int32_t>(cities.size()), nullptr, 0, c.reason,
                                          c.silent);
        const CDistrict* district = pcDistrict(c.district);
        EXPECT_EQ(district->eGetPlanTarget(), c.withdrawn ? -1 : c.planCity) << c.name;
        // Plan 2 marks a withdrawn plan and differs from 0, a district that had none. The row
        // without a plan city must therefore stay at 0.
        EXPECT_EQ(district->eGetPlan(), c.withdrawn ? 2 : (c.planCity >= 0 ? 1 : 0)) << c.name;
        const std::vector<std::string> expected =
            c.narration.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.narration};
        EXPECT_EQ(Narrations(), expected) << c.name;
        EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrPlaySE"), c.narration.empty() ? 0u : 1u) << c.name;
        if (const int32_t se = g_StandInJournal.nFind("sndmgrPlaySE"); se >= 0) {
            const SStandInCall* call = g_StandInJournal.pGetCall(static_cast<uint32_t>(se));
            EXPECT_EQ(call->anArg[0], 21) << c.name;
            EXPECT_EQ(call->anArg[1], 0) << c.name;
            EXPECT_EQ(call->anArg[2], 3) << c.name;
        }
        // The numbered text is alike for plan cities 3 and 8, so it cannot tell which city was
        // meant. The message's arguments are compared with the real district and city; the city
        // must come from the row, as the district's target is already -1.
        if (!c.narration.empty()) {
            ASSERT_GE(uiGetCreatedMessageCount(), 1u);
            const CMsgArgs& args = pGetCreatedMessage(0)->args;
            EXPECT_EQ(args.pGetBase(OBJECT_KIND_DISTRICT, 0), pcDistrict(c.district)) << c.name;
            EXPECT_EQ(args.pGetBase(OBJECT_KIND_CITY, 0), pcCity(c.planCity)) << c.name;
        }
        EXPECT_REALM_CONSISTENT() << c.name;
    }
}

// Unlike a conquest plan, a transport plan survives a silent call and is left alone for the
// computer, even when its city is listed or cannot be reached.
TEST_F(CGundanHoushinTest, TransportPlansAreWithdrawnOnlyForThePlayerWhenNotSilent) {
    struct SCase {
        const char* name;
        int32_t district;
        int32_t transCity;
        std::vector<int32_t> reaching;  // cities whose cost in the transport city's table is positive
        std::vector<int32_t> cities;
        int32_t reason;
        int32_t silent;
        bool withdrawn;
        std::string narration;
    };
    // What counts is a path from another city of the same district. For city 1, a path from city 0
    // is enough, but one from city 1 itself or from city 2 of district 2 is not. The destination
    // may be unowned, as city 7 shows. A listed city loses the plan even when reachable, and a
    // missing path turns reason 0 into 3.
    const SCase cases[] = {
        {"reachable", 1, 1, {0}, {}, 0, 0, false, ""},
        {"listed", 1, 1, {0}, {1}, 2, 0, true, "#5042 b10.0 b3.0 n0=2"},
        {"listed, reason 0", 1, 1, {0}, {1}, 0, 0, true, "#5042 b10.0 b3.0 n0=0"},
        {"no path", 1, 1, {}, {}, 0, 0, true, "#5042 b10.0 b3.0 n0=3"},
        {"no path, alliance", 1, 1, {}, {}, 1, 0, true, "#5042 b10.0 b3.0 n0=1"},
        {"only the city itself", 1, 1, {1}, {}, 0, 0, true, "#5042 b10.0 b3.0 n0=3"},
        {"reached only from another district", 1, 1, {2}, {}, 0, 0, true, "#5042 b10.0 b3.0 n0=3"},
        {"an unowned city reached from the district", 1, 7, {0}, {}, 0, 0, false, ""},
        {"silent keeps it", 1, 1, {}, {1}, 0, 1, false, ""},
        {"computer keeps it", 3, 4, {}, {4}, 0, 0, false, ""},
        {"no transport city", 1, -1, {}, {}, 0, 0, false, ""},
    };
    for (const SCase& c : cases) {
        for (const int32_t d : {1, 2, 3}) {
            Plans(d, -1, -1);
        }
        Plans(c.district, -1, c.transCity);
        // Every cost is set to -1, unreachable, so that the paths the row adds afterwards are the
        // only ones, whatever the fixture or the previous row left.
        for (int32_t to = 0; to < 40; ++to) {
            for (int32_t from = 0; from < 40; ++from) {
                Reach(from, to, -1);
            }
        }
        // The row with transport city -1 lists no origins, which keeps Reach from being called
        // with an invalid destination.
        for (int32_t from : c.reaching) {
            Reach(from, c.transCity);
        }
        ClearNarrationJournal();
        ClearCreatedMessages();
        g_StandInJournal.Clear();
        std::vector<ECity> cities;
        for (const int32_t city : c.cities) {
            cities.push_back(C(city));
        }
        quorfunc::InitializeGundanHoushin(cities.data(), static_cast<int32_t>(cities.size()), nullptr, 0, c.reason,
                                          c.silent);
        const CDistrict* district = pcDistrict(c.district);
        EXPECT_EQ(district->eGetTransTarget(), c.withdrawn ? -1 : c.transCity) << c.name;
        EXPECT_EQ(district->eGetTransPlan(), c.withdrawn ? 2 : (c.transCity >= 0 ? 1 : 0)) << c.name;
        const std::vector<std::string> expected =
            c.narration.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.narration};
        EXPECT_EQ(Narrations(), expected) << c.name;
        EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrPlaySE"), c.narration.empty() ? 0u : 1u) << c.name;
        EXPECT_REALM_CONSISTENT() << c.name;
    }
}

// All three districts get a plan whose city is in the list, so a plan that survives shows that its
// district was passed over.
TEST_F(CGundanHoushinTest, OnlyDistrictsOfListedForcesWithARulerAreLookedAt) {
    Plans(1, 3, -1);
    Plans(2, 3, -1);  // city 3 is not next to district 2's city 2 either
    Plans(3, 0, -1);
    const ECity cities[] = {C(3), C(0)};
    const EForce forces[] = {F(2)};
    // Force 2 alone is listed, so district 3 loses its plan for city 0, while districts 1 and 2 of
    // force 1 keep theirs although city 3 is listed.
    quorfunc::InitializeGundanHoushin(cities, 2, forces, 1, 2, 1);
    EXPECT_EQ(pcDistrict(1)->eGetPlanTarget(), 3);
    EXPECT_EQ(pcDistrict(2)->eGetPlanTarget(), 3);
    EXPECT_EQ(pcDistrict(3)->eGetPlanTarget(), -1);
    // A district without a ruler keeps its plans; an empty force list means every force.
    pcDistrict(2)->SetRuler(static_cast<EPerson>(-1));
    // The same cities with no force list now reach force 1: district 1 loses its plan, and
    // district 2 is skipped because its ruler was just removed.
    quorfunc::InitializeGundanHoushin(cities, 2, nullptr, 0, 2, 1);
    EXPECT_EQ(pcDistrict(1)->eGetPlanTarget(), -1);
    EXPECT_EQ(pcDistrict(2)->eGetPlanTarget(), 3);
}

}  // namespace
}  // namespace houshin_test
