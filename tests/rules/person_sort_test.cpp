// Officer sort keys over a small roster: which officer each key puts first and last, the keys that
// give no value, the sentinel placed last in either direction, the threshold keys, the keys taken
// once sorting the realm as the records compared, and the first listed officer who is no sovereign.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "realm_fixture.h"
#include "rules/sort_func.h"
#include "rules/sort_func_frame.h"
#include "rules/sort_func_value.h"

namespace {

using realm_test::CRealmTest;

// Every other value sorts below this one in ascending order, which is why officer 30, without a
// force, comes last by the force keys and first once the direction is turned.
constexpr int32_t kS = sort_func::kNoValue;
// Stands in the first-officer column of a case, where it cannot be mistaken for a roster number,
// since those are all positive.
constexpr int32_t kSkip = -2;

// The keys read their reference city, force, district, technology and officer from globals, so a
// value depends on more than the officer and the key. The fixture therefore clears these globals
// on both sides of a test. A test builds its realm, sets the references it needs, and then sorts
// through SortRoster or reads one value through Value.
class CPersonSortTest : public CRealmTest {
protected:
    // The base class goes first because the tables belong to the realm it sets up. The rank table
    // is bound here since BuildRoster writes two of its records.
    void SetUp() override {
        CRealmTest::SetUp();
        g_GameData.cGetRankElement()->Bind();
        g_GameData.cGetKizunaElement()->Bind();
        ResetSortState();
    }
    // The reverse order of SetUp: the references are dropped before the realm they point into is
    // torn down, so no pointer is carried into the next test.
    void TearDown() override {
        ResetSortState();
        CRealmTest::TearDown();
    }
    // Temporary officer values, the stored sort state and eSortRefPerson are not reset here. A
    // test that relies on them has to write them first, and the longer random tests put the
    // temporary values back to 0 at their end.
    static void ResetSortState() {
        sort_func::pcSortRefCity = nullptr;
        sort_func::pcSortRefForce = nullptr;
        sort_func::pcSortRefDistrict = nullptr;
        sort_func::pcSortRefTechnology = nullptr;
        sort_func::pfnSortPersonHook = nullptr;
        sort_func::SetTmpPerson(nullptr);
    }

    // Force 0 (the player's: sovereign 10, district 0, city 0) and force 1 (sovereign 20, district 1,
    // city 1). 11 serves in city 0, 13 in action unit 5 (secret-plan development in city 3), 21 leads
    // army 3 (city 4), 30 is free in city 2. Officer 5, the father of 11 and 13, serves force 0 too;
    // 40, not yet appeared, is a child of 20.
    void BuildRoster() {
        // Both realms are needed before the officers, since the calls below place officers in
        // forces 0 and 1.
        AddRealm(0, 0, 0, 10, true);
        AddRealm(1, 1, 1, 20);
        AddCity(2, -1);
        // The third argument is a location number: a city as it is, 256 plus the number for an
        // action unit, 2048 plus the number for an army. So 13 is at 261 and 21 at 2051, which
        // makes 21 the last by PERSONSORT_LOCATION.
        Officer(11, 0, 0).Father(5);
        Officer(13, 0, 256 + 5).Father(5);
        Officer(21, 1, 2048 + 3);
        // Made with Person and not Officer, so he has no force. He is the roster's case for keys
        // that have no value to give.
        Person(30).Mibun(kMibunZaiya).Location(2);
        Officer(5, 0, 0).Favorite(0, 21);
        Person(40).Father(20);

        SActionUnitSaveData* unit = g_GameData.cGetActionUnitElement()->pGetRecord(5);
        // The command makes 13 the last by PERSONSORT_IN_HISAKU_KAIHATSU, and the city is what
        // PERSONSORT_LOCATION_CITY must find for him by way of the unit.
        unit->Set<SActionUnitSaveData::kCommand>(5);
        unit->Set<SActionUnitSaveData::kCity>(3);
        SGunzeiSaveData* army = g_GameData.cGetGunzeiElement()->pGetRecord(3);
        // Leading the army is what sets 21 apart for PERSONSORT_GUNZEI_COMMANDER. The city stored
        // below is his location city, 4, though his own location number is 2051.
        army->Set<SGunzeiSaveData::kLeader>(21);
        army->Set<SGunzeiSaveData::kDistrict>(1);
        army->Set<SGunzeiSaveData::kCity>(4);

        // number, T B C S, sex, born, loyalty, arm, tactic, affinity, nature, stipend, service, death, giri
        struct SRow {
            int32_t p, t, b, c, s, sex, born, chuusei, heika, tactic, affinity, nature, houroku, shikan, death,
                giri;
            const char* ruby;
        };
        // The numbers are picked so that keys close to one another end differently. Officer 30's
        // 79 in the third ability is one short of the 80 that the first test sets as parameter
        // 313, and 11 and 21 tie there at 30, so the lower number comes first. Officers 5 and 40
        // have no row, as they serve as relatives and are not in the sorted list.
        const SRow rows[] = {
            {10, 80, 60, 70, 50, 0, 160, 100, 3, 0, 10, 1, 0, 150, 220, 5, "ka"},
            {11, 40, 90, 30, 20, 0, 175, 60, 5, 1, 70, 3, 500, 190, 240, 3, "a"},
            {13, 55, 35, 95, 85, 1, 170, 90, 1, 53, 140, 0, 300, 185, 210, 0, "sa"},
            {20, 70, 70, 60, 65, 0, 165, 100, 0, 2, 40, 2, 0, 160, 250, 5, "ta"},
            {21, 30, 30, 30, 99, 1, 180, 40, 12, 10, 75, 0, 800, 195, 230, 4, "na"},
            {30, 20, 25, 79, 10, 0, 150, 0, 2, 3, 0, 3, 0, 0, 205, 2, "ha"},
        };
        for (const SRow& r : rows) {
            Person(r.p)
                .Abilities(r.t, r.b, r.c, r.s)
                .Sex(r.sex)
                .Born(r.born)
                .Chuusei(r.chuusei)
                .Put<SPersonSaveData::kHeika>(r.heika)
                .Put<SPersonSaveData::kTactics>(r.tactic)
                .Affinity(r.affinity)
                .NatureRank(r.nature)
                .Houroku(r.houroku)
                .ShikanNen(r.shikan)
                .DeathYear(r.death)
                .Giri(r.giri)
                .Ruby(r.ruby);
        }
        // Growth parts the effective values from the base ones. By base leadership 10 is last with
        // 80 against 70 for 20; with growth 20 passes him. The sums part likewise: the base sum of
        // 20 is 265, below the 270 of 13, but the grown sum is above it.
        Person(20).Grow(25, 0, 0, 0);
        Person(10).Rank(0);
        Person(20).Rank(5);
        // Rank and ikai must not give the same order: by rank 10 comes first, by ikai the unranked
        // 11 comes before him and 20 is last with 9.
        g_GameData.cGetRankElement()->pGetRecord(0)->Set<SRankSaveData::kIkai>(1);
        g_GameData.cGetRankElement()->pGetRecord(5)->Set<SRankSaveData::kIkai>(9);
        // Skill 7 is given to two officers, so the HAS_SKILL case with argument 7 also tests the
        // tie: 11 and 20 are equal and the number puts 20 last.
        Person(11).Skill(7, 1);
        Person(20).Skill(7, 1).Skill(19, 1);
        Person(21).Skill(9, 1);
        Person(13).Skill(16, 1);
        // Plans 2 and 3 are battle plans, 4 is not.
        for (const auto& [plan, type] : {std::pair{2, 2}, std::pair{3, 2}, std::pair{4, 1}}) {
            g_GameData.cGetHisakuElement()->pGetRecord(static_cast<uint32_t>(plan))->Set<SHisakuSaveData::kType>(type);
        }
        // The first argument is the slot, the second the plan. Counting battle plans gives 11 two,
        // 13 one and 21 none, since plan 4 has another type. The plan of 13 lies in slot 2 with
        // the slots before it not filled here, so a count must not stop at the first empty slot.
        Person(11).Hisaku(0, 2).Hisaku(1, 3);
        Person(13).Hisaku(2, 2);
        Person(21).Hisaku(0, 4);
        // Items 0 and 1 are 13's, item 2 is 21's, the others nobody's.
        for (uint32_t i = 0; i < 300; ++i) {
            // Ownership is cleared first so that the item counts come from the three lines below
            // alone: two for 13 and one for 21. That makes 21 last by having an item, on the tie,
            // and 13 last by the number of items.
            g_GameData.cGetItemElement()->pGetRecord(i)->Set<SItemSaveData::kOwner>(-1);
        }
        g_GameData.cGetItemElement()->pGetRecord(0)->Set<SItemSaveData::kOwner>(13);
        g_GameData.cGetItemElement()->pGetRecord(1)->Set<SItemSaveData::kOwner>(13);
        g_GameData.cGetItemElement()->pGetRecord(2)->Set<SItemSaveData::kOwner>(21);
        // Comes after all records are written, so that what it works out covers the whole roster.
        Rebuild();
    }

    // The roster sorted by key (ascending, key argument arg), ties by number ascending.
    static std::vector<int32_t> SortRoster(E_PERSONSORT key, uint32_t arg = 0, EPerson reference = kNoPerson,
                                           int32_t ascending = 1, int32_t last = 0) {
        // Starts in falling number order, the reverse of the tie order, so a sort that did nothing
        // could not pass for one that ordered the ties.
        std::vector<EPerson> list = {P(30), P(21), P(20), P(13), P(11), P(10)};
        // The number as second key makes the order total, so the front and back of the result are
        // definite even when the tested key gives many officers the same value.
        const E_PERSONSORT keys[2] = {key, PERSONSORT_NUMBER};
        const int32_t directions[2] = {ascending, 1};
        const uint32_t args[2] = {arg, 0};
        // The last flag goes to the tested key alone; the number key has a value for each roster
        // officer and needs none.
        const int32_t lastFlags[2] = {last, 0};
        sort_func::bPersonSort(list.data(), static_cast<uint32_t>(list.size()), keys, directions, 2, reference, args,
                               lastFlags);
        return std::vector<int32_t>(list.begin(), list.end());
    }
    // Takes the value without a sort, with key argument 0. Nothing is stored, so the result rests
    // on the record and on whatever reference globals are set at the moment.
    static int32_t Value(int32_t p, E_PERSONSORT key) { return sort_func::nPersonValue(pcPerson(p), key, 0); }
    static EPerson P(int32_t p) { return static_cast<EPerson>(p); }
    // The officer sorts' stored state and reference are the expected ones: the key count, each stored
    // key with its direction, argument and last flag, and the reference.
    static void ExpectStoredState(const sort_func::SPersonSortState& expected, EPerson expectedReference,
                                  const std::string& where) {
        // A reference to the live state, so this has to run before another sort overwrites it.
        // Callers pass a copy as the expected state.
        const sort_func::SPersonSortState& state = sort_func::rPersonSortState();
        EXPECT_EQ(state.uiKeyCount, expected.uiKeyCount) << where;
        // Bounded by both counts, so that a wrong count is reported by the check above and the
        // loop does not go on to compare entries that one side has not stored.
        for (uint32_t p = 0; p < state.uiKeyCount && p < expected.uiKeyCount; ++p) {
            EXPECT_EQ(state.aKey[p], expected.aKey[p]) << where;
            EXPECT_EQ(state.aAscending[p], expected.aAscending[p]) << where;
            EXPECT_EQ(state.aKeyArg[p], expected.aKeyArg[p]) << where;
            EXPECT_EQ(state.aLast[p], expected.aLast[p]) << where;
        }
        EXPECT_EQ(state.nReference, expected.nReference) << where;
        // The reference officer is held twice, in the state and in this global, and both must
        // follow the sort.
        EXPECT_EQ(sort_func::eSortRefPerson, expectedReference) << where;
    }
    static constexpr EPerson kNoPerson = static_cast<EPerson>(-1);
};

struct SKeyCase {
    E_PERSONSORT eKey;
    uint32_t uiArg;
    // The roster officer at the front after an ascending sort with ties by number.
    int32_t nFirst;  // kSkip: not checked
    int32_t nLast;
};

TEST_F(CPersonSortTest, EveryKeyPlacesTheExpectedOfficersFirstAndLast) {
    BuildRoster();
    // With 80 here, 13 with 95 reaches the limit and 30 with 79 does not.
    SetParam(313, 80);
    SetParam(34, 65);
    // The divisor of the stipend in PERSONSORT_WORTH_FOR_HOUROKU. The strongest base ability less
    // stipend / 100 gives 20 the lowest worth, 70 - 0 = 70, and 13 the highest, 95 - 300 / 100 =
    // 92, just above 21 with 99 - 800 / 100 = 91.
    SetParam(295, 100);
    SetParam(1159, 10);
    SetParam(99, 1);
    sort_func::pcSortRefCity = pcCity(1);
    sort_func::pcSortRefDistrict = pcDistrict(0);
    // Officer 5 has no father himself, so by PERSONSORT_SAME_FATHER the officers without a father
    // match him and his own sons 11 and 13 do not: 11 is first and 30 last. As the father he puts
    // 13 last by blood relation, and his favorite 21 last by PERSONSORT_FAVORITE.
    sort_func::SetTmpPerson(pcPerson(5));
    for (const int32_t p : {10, 11, 13, 20, 21, 30}) {
        // The values outlive a test, so the whole list is zeroed before three of them are set. The
        // negative -4 must sort below the zeros and 9 above them. For the second value the five
        // zeros tie and 10 leads by number.
        sort_func::SetPersonTmpData(P(p), 0);
        sort_func::SetPersonTmpData2(P(p), 0);
    }
    sort_func::SetPersonTmpData(P(21), -4);
    sort_func::SetPersonTmpData(P(11), 9);
    sort_func::SetPersonTmpData2(P(30), 3);

    // Where a row reads 10 and 30, the number order alone gives the same ends, as for the research
    // and production keys, which no roster officer meets. A row that ends in 30 may instead come
    // from the missing value, as for loyalty or force.
    const SKeyCase cases[] = {
        {PERSONSORT_NUMBER, 0, 10, 30},
        {PERSONSORT_NAME, 0, 11, 20},
        {PERSONSORT_SEX, 0, 10, 21},
        {PERSONSORT_4PARAM_MAX, 0, 30, 21},
        {PERSONSORT_4PARAM_SUM, 0, 30, 20},
        {PERSONSORT_4PARAM_BASE_MAX, 0, 20, 21},
        {PERSONSORT_4PARAM_BASE_SUM, 0, 30, 13},
        {PERSONSORT_4PARAM_BG_MAX, 0, 30, 21},
        {PERSONSORT_4PARAM_BG_SUM, 0, 30, 20},
        {PERSONSORT_3PARAM_BG_MAX, 0, 21, 20},
        {PERSONSORT_BURYOKU_CHIRYOKU_MAX, 0, 21, 13},
        {PERSONSORT_TOP2_TOUSOTSU_CHIRYOKU_SEIJI, 0, 11, 13},
        {PERSONSORT_TOUSOTSU, 0, 30, 20},
        {PERSONSORT_CHIRYOKU, 0, 11, 13},
        {PERSONSORT_BURYOKU, 0, 30, 11},
        {PERSONSORT_SEIJI, 0, 30, 21},
        {PERSONSORT_TOUSOTSU_BASE, 0, 30, 10},
        {PERSONSORT_CHIRYOKU_BASE, 0, 11, 13},
        {PERSONSORT_BURYOKU_BASE, 0, 30, 11},
        {PERSONSORT_SEIJI_BASE, 0, 30, 21},
        {PERSONSORT_TOUSOTSU_BG, 0, 30, 20},
        {PERSONSORT_CHIRYOKU_BG, 0, 11, 13},
        {PERSONSORT_BURYOKU_BG, 0, 30, 11},
        {PERSONSORT_SEIJI_BG, 0, 30, 21},
        {PERSONSORT_CHUUSEI, 0, 21, 30},
        {PERSONSORT_NONE_25, 0, 10, 30},
        {PERSONSORT_HEIKA, 0, 20, 21},
        {PERSONSORT_TACTICS, 0, 10, 13},
        {PERSONSORT_HAS_SKILL, 7, 10, 20},
        {PERSONSORT_RANK, 0, 10, 30},
        {PERSONSORT_RANK_IKAI, 0, 11, 20},
        {PERSONSORT_SHIKI_HEIRYOKU, 0, kSkip, 30},
        {PERSONSORT_MIBUN_WEIGHT, 0, 30, 20},
        {PERSONSORT_AFFINITY_DIFFERENCE, 0, 30, 21},
        {PERSONSORT_SAME_FATHER, 0, 11, 30},
        {PERSONSORT_IN_HISAKU_KAIHATSU, 0, 10, 13},
        {PERSONSORT_IN_KENKYUU, 0, 10, 30},
        {PERSONSORT_IN_SEIZOU, 0, 10, 30},
        {PERSONSORT_IN_KAIHATSU_OR_KENKYUU, 0, 10, 13},
        {PERSONSORT_IN_ACTION_UNIT, 0, 10, 13},
        {PERSONSORT_IN_CITY, 0, 13, 30},
        {PERSONSORT_LOCATION, 0, 10, 21},
        {PERSONSORT_IS_PLAYERS, 0, 20, 30},
        {PERSONSORT_FORCE, 0, 10, 30},
        {PERSONSORT_LOCATION_CITY, 0, 10, 21},
        {PERSONSORT_IS_SOVEREIGN, 0, 11, 20},
        {PERSONSORT_BIRTH_YEAR, 0, 30, 21},
        {PERSONSORT_DISP_MIBUN, 0, 10, 30},
        {PERSONSORT_NATURE_RANK, 0, 13, 30},
        {PERSONSORT_4PARAM_SUM_PLAIN, 0, 30, 20},
        {PERSONSORT_4PARAM_MAX_PLAIN, 0, 30, 21},
        {PERSONSORT_IS_DISTRICT_RULER, 0, 11, 20},
        {PERSONSORT_IS_CITY_MAYOR, 0, 11, 20},
        {PERSONSORT_TMP_DATA, 0, 21, 11},
        {PERSONSORT_TMP_DATA2, 0, 10, 30},
        {PERSONSORT_HAS_SKILL_9, 0, 10, 21},
        {PERSONSORT_CHIRYOKU_REACHES_P313, 0, 10, 13},
        {PERSONSORT_HAS_SKILL_16, 0, 10, 13},
        {PERSONSORT_CHIRYOKU_85, 0, 13, 30},
        {PERSONSORT_TECH_TOUSOTSU, 0, 10, 30},
        {PERSONSORT_TECH_BURYOKU, 0, 20, 30},
        {PERSONSORT_TECH_CHIRYOKU, 0, 10, 21},
        {PERSONSORT_TECH_SEIJI, 0, 20, 30},
        {PERSONSORT_IN_REF_CITY, 0, 10, 20},
        {PERSONSORT_HOUROKU, 0, 10, 21},
        {PERSONSORT_HAS_DISTRICT, 0, 30, 21},
        {PERSONSORT_TOUSOTSU_CHIRYOKU_BG, 0, 21, 20},
        {PERSONSORT_CHIRYOKU_SEIJI_BASE, 0, 11, 13},
        {PERSONSORT_BLOOD_RELATION, 0, 10, 13},
        {PERSONSORT_FAMILY, 0, 10, 13},
        {PERSONSORT_FAVORITE, 0, 10, 21},
        {PERSONSORT_DEATH_YEAR, 0, 30, 20},
        {PERSONSORT_USEFULL_IN_REF_DISTRICT, 0, 30, 21},
        {PERSONSORT_HAS_ITEM, 0, 10, 21},
        {PERSONSORT_ITEM_NUM, 0, 10, 13},
        {PERSONSORT_MITOUJOU_CHILDREN, 0, 10, 20},
        {PERSONSORT_GUNZEI_COMMANDER, 0, 10, 21},
        {PERSONSORT_FAMOUS, 0, 30, 21},
        {PERSONSORT_WORTH_FOR_HOUROKU, 0, 20, 13},
        {PERSONSORT_SERVICE_YEAR, 0, 30, 21},
        {PERSONSORT_STAFF_CANDIDATE, 0, 11, 20},
        {PERSONSORT_BATTLE_HISAKU_NUM, 0, 10, 11},
        {PERSONSORT_SENPOU_DECIDE, 0, 10, 13},
        {PERSONSORT_SENTOURYOKU, 0, 30, 20},
        {static_cast<E_PERSONSORT>(92), 0, 10, 30},
    };
    for (const SKeyCase& c : cases) {
        const std::vector<int32_t> sorted = SortRoster(c.eKey, c.uiArg);
        // For PERSONSORT_SHIKI_HEIRYOKU just the last place is checked: 30, who has no value for
        // it.
        if (c.nFirst != kSkip) {
            EXPECT_EQ(sorted.front(), c.nFirst) << "key " << c.eKey;
        }
        EXPECT_EQ(sorted.back(), c.nLast) << "key " << c.eKey;
    }
}

TEST_F(CPersonSortTest, ReferenceObjectsDecideTheirKeys) {
    BuildRoster();
    // The reference officer of the sort.
    EXPECT_EQ(SortRoster(PERSONSORT_IS_REF_PERSON, 0, P(13)).back(), 13);
    // Members of the reference force first (0), then the others by force number + 1, no force last.
    sort_func::pcSortRefForce = pcForce(1);
    // Force 1 is the reference, so 20 and 21 read 0, the officers of force 0 read 0 + 1 = 1, and
    // 30 has no value. Within equal values the number decides.
    EXPECT_EQ(SortRoster(PERSONSORT_REF_FORCE_FIRST), (std::vector<int32_t>{20, 21, 10, 11, 13, 30}));
    EXPECT_EQ(Value(10, PERSONSORT_REF_FORCE_FIRST), 1);
    sort_func::pcSortRefForce = nullptr;
    // With no reference force there is no member to put at 0, so an officer of force 1 reads 1 + 1
    // = 2.
    EXPECT_EQ(Value(20, PERSONSORT_REF_FORCE_FIRST), 2);
    // Without the objects the keys read 0 (the ruler relation 1).
    for (const E_PERSONSORT key : {PERSONSORT_IN_REF_CITY, PERSONSORT_SAME_FATHER, PERSONSORT_BLOOD_RELATION,
                                   PERSONSORT_FAMILY, PERSONSORT_FAVORITE, PERSONSORT_USEFULL_IN_REF_DISTRICT}) {
        // Officer 13 has a father and belongs to a city's realm, yet reads 0 here because SetUp
        // cleared the reference city, district and officer and this test does not set them.
        EXPECT_EQ(Value(13, key), 0) << "key " << key;
    }
    EXPECT_EQ(Value(11, PERSONSORT_SOVEREIGN_RELATION), 1);
}

TEST_F(CPersonSortTest, OfficersWithoutForceGiveNoValueAndCanBePlacedLast) {
    BuildRoster();
    for (const E_PERSONSORT key : {PERSONSORT_CHUUSEI, PERSONSORT_IS_PLAYERS, PERSONSORT_FORCE,
                                   PERSONSORT_REF_FORCE_FIRST}) {
        EXPECT_EQ(Value(30, key), kS) << "key " << key;
        // Descending puts the missing value first unless it is placed last.
        EXPECT_EQ(SortRoster(key, 0, kNoPerson, 0, 0).front(), 30) << "key " << key;
        // The last flag is independent of the direction: descending it must move 30 from the front
        // to the back, and ascending, below, it must leave him where he already is.
        EXPECT_EQ(SortRoster(key, 0, kNoPerson, 0, 1).back(), 30) << "key " << key;
        EXPECT_EQ(SortRoster(key, 0, kNoPerson, 1, 1).back(), 30) << "key " << key;
    }
    // A key that gives no value for anybody separates nobody.
    const std::vector<int32_t> plain = SortRoster(static_cast<E_PERSONSORT>(120), 0, kNoPerson, 1, 0);
    // Key 120 ties all six officers, so the second key alone orders the list, which was handed
    // over in the opposite order.
    EXPECT_EQ(plain, (std::vector<int32_t>{10, 11, 13, 20, 21, 30}));
    EXPECT_EQ(Value(30, PERSONSORT_RANK), kS);
    EXPECT_EQ(Value(30, PERSONSORT_SHIKI_HEIRYOKU), kS);
    // The three ways to a city: 30 stands in city 2 directly, 13 gets city 3 from action unit 5,
    // and 21 gets city 4 from army 3.
    EXPECT_EQ(Value(30, PERSONSORT_LOCATION_CITY), 2);
    EXPECT_EQ(Value(13, PERSONSORT_LOCATION_CITY), 3);
    EXPECT_EQ(Value(21, PERSONSORT_LOCATION_CITY), 4);
    Person(30).Location(-1);
    // Without a location the city key has no value, while the yes-or-no key PERSONSORT_IN_CITY
    // still answers, with 0. A yes-or-no key must not be read as missing here.
    EXPECT_EQ(Value(30, PERSONSORT_LOCATION_CITY), kS);
    EXPECT_EQ(Value(30, PERSONSORT_IN_CITY), 0);
}

TEST_F(CPersonSortTest, ThresholdKeys) {
    AddRealm(0, 0, 0, 10);
    struct SCase {
        int32_t nPerson;
        bool bSovereign;
        int32_t nChiryoku;
        // Key 57 reads intellect with two exceptions shown by the cases: officer 417 counts as 100
        // whatever his own value, and a sovereign counts as at least 70, so 60 reads 70 while 85
        // stays 85.
        int32_t nGunshi;  // key 57
        // Key 61 gives the intellect itself from 85 up and 1601 below. Ascending, that puts all
        // officers under the limit behind those who reach it: 85 comes before 100, and both before
        // 84. Neither exception of key 57 applies to it.
        int32_t nOver85;  // key 61
    };
    const SCase cases[] = {
        {417, false, 60, 100, 1601},
        {417, false, 84, 100, 1601},
        {417, false, 100, 100, 100},
        {10, true, 60, 70, 1601},
        {10, true, 85, 85, 85},
        {11, false, 60, 60, 1601},
        {11, false, 84, 84, 1601},
        {11, false, 85, 85, 85},
    };
    for (const SCase& c : cases) {
        // Officer 10 already stands in the realm as its sovereign through AddRealm, so he is not
        // placed again as an ordinary officer.
        if (!c.bSovereign) {
            Officer(c.nPerson, 0, 0);
        }
        Person(c.nPerson).Abilities(50, 50, c.nChiryoku, 50);
        EXPECT_EQ(Value(c.nPerson, PERSONSORT_GUNSHI_CHIRYOKU), c.nGunshi) << c.nPerson << " " << c.nChiryoku;
        EXPECT_EQ(Value(c.nPerson, PERSONSORT_CHIRYOKU_85), c.nOver85) << c.nPerson << " " << c.nChiryoku;
    }
}

TEST_F(CPersonSortTest, StipendWorthNeedsAUsableDivisor) {
    // Strongest ability 70 and stipend 250, so the ability and the deduction can be told apart in
    // the result.
    Person(11).Abilities(70, 40, 40, 40).Houroku(250);
    struct SCase {
        int32_t nParam;
        int32_t nExpected;
    };
    // The division drops the remainder: 70 - 250 / 100 = 70 - 2 = 68. Divisor 1 takes off the
    // whole stipend, 70 - 250 = -180, so the worth may be negative. For 0 and -5 nothing is taken
    // off, which also avoids a division by zero.
    for (const SCase& c : {SCase{100, 68}, SCase{1, -180}, SCase{0, 70}, SCase{-5, 70}}) {
        SetParam(295, c.nParam);
        EXPECT_EQ(Value(11, PERSONSORT_WORTH_FOR_HOUROKU), c.nExpected) << c.nParam;
    }
}

TEST_F(CPersonSortTest, SovereignRelationWeighsRighteousnessAndAffinity) {
    AddRealm(0, 0, 0, 10);
    Person(10).Affinity(100);
    Officer(11, 0, 0).Giri(2).Affinity(90);
    Officer(12, 0, 0).Giri(0).Affinity(120);
    SetParam(1159, 7);
    // With the random share at 0 the sums below are exact.
    SetParam(1160, 0);
    sort_func::pcSortRefForce = pcForce(0);
    // The value is (5 - giri) * parameter 1159 plus the distance in affinity from the sovereign of
    // the reference force: (5 - 2) * 7 + (100 - 90) = 31. A higher value means a weaker tie.
    EXPECT_EQ(Value(11, PERSONSORT_SOVEREIGN_RELATION), 3 * 7 + 10);
    // With giri 0 the factor is 5, and the affinity distance counts the same on the other side:
    // 120 - 100 = 20. Giri 0 is also the case that carries the extra 1000, for 1055 in all, far
    // above what the other terms reach here.
    EXPECT_EQ(Value(12, PERSONSORT_SOVEREIGN_RELATION), 5 * 7 + 20 + 1000);
    // The keyed random share is the same in every comparison of one sort.
    SetParam(1160, 50);
    const int32_t value = Value(11, PERSONSORT_SOVEREIGN_RELATION);
    // The share adds 0 to 50 to the 31 found above. It must not change between calls, because a
    // sort compares an officer many times and a changing value would break the consistent order
    // that sorting needs.
    EXPECT_GE(value, 31);
    EXPECT_LE(value, 81);
    EXPECT_EQ(Value(11, PERSONSORT_SOVEREIGN_RELATION), value);
}

TEST_F(CPersonSortTest, SameFatherMatchesTwoMissingFathers) {
    // Officers 11 and 12 are left without a father, so the two missing fathers compare as equal.
    // Officer 11 compared with himself matches as well, while 13, who has a father, does not.
    Person(11);
    Person(12);
    Person(13).Father(12);
    sort_func::SetTmpPerson(pcPerson(11));
    EXPECT_EQ(Value(12, PERSONSORT_SAME_FATHER), 1);
    EXPECT_EQ(Value(11, PERSONSORT_SAME_FATHER), 1);
    EXPECT_EQ(Value(13, PERSONSORT_SAME_FATHER), 0);
}

TEST_F(CPersonSortTest, ANullOfficerHasNoValueAndTheComparatorOrdersEntries) {
    EXPECT_EQ(sort_func::nPersonValue(nullptr, PERSONSORT_NUMBER, 0), kS);
    Person(3);
    Person(4);
    const E_PERSONSORT keys[1] = {PERSONSORT_NUMBER};
    const int32_t ascending[1] = {1};
    EPerson list[2] = {P(4), P(3)};
    // Run for its stored state: nPersonCompare is given no keys and orders by those of the last
    // sort, here the number ascending. Null arguments and last flags are accepted.
    sort_func::bPersonSort(list, 2, keys, ascending, 1, kNoPerson, nullptr, nullptr);
    using TEntry = sort_func::TSortEntry<CPerson, EPerson>;
    // An entry pairs the officer's record with his handle, so the comparator need not look the
    // record up.
    const TEntry a{pcPerson(3), P(3)};
    const TEntry b{pcPerson(4), P(4)};
    EXPECT_LT(sort_func::nPersonCompare(nullptr, &a, &b), 0);
    EXPECT_GT(sort_func::nPersonCompare(nullptr, &b, &a), 0);
    EXPECT_EQ(sort_func::nPersonCompare(nullptr, &a, &a), 0);
}

// Bringing the last entry forward gives the entry the whole sort leaves last, leaves the same
// entries in the list and stores what the sort stores; ties (equal values, officers who are not in
// the table, slots without an officer, an officer listed twice) go to the latest, as in the stable
// sort. Keys whose values cannot be taken once sort the whole list.
TEST_F(CPersonSortTest, BringingTheLastGivesTheSortsLastAndItsState) {
    BuildRoster();
    const EPerson pool[] = {P(5), P(10), P(11), P(13), P(20), P(21), P(30), P(40), P(700), P(701), P(1600)};
    struct SKeys {
        const char* name;
        std::vector<E_PERSONSORT> keys;
        std::vector<int32_t> ascending;
    };
    const SKeys keySets[] = {
        {"score up, number down", {PERSONSORT_TMP_DATA, PERSONSORT_NUMBER}, {1, 0}},
        {"score down alone", {PERSONSORT_TMP_DATA}, {0}},
        {"two scores", {PERSONSORT_TMP_DATA, PERSONSORT_TMP_DATA2}, {1, 0}},
        {"the name (not taken once)", {PERSONSORT_NAME, PERSONSORT_NUMBER}, {1, 1}},
    };
    std::mt19937 draw(7);
    for (const SKeys& k : keySets) {
        for (int32_t round = 0; round < 200; ++round) {
            for (const EPerson p : pool) {
                // Three possible values over eleven pool officers make ties certain in each round,
                // which is what tests that the latest of equal entries is taken.
                sort_func::SetPersonTmpData(p, static_cast<int32_t>(draw() % 3));
                sort_func::SetPersonTmpData2(p, static_cast<int32_t>(draw() % 3));
            }
            // Lengths 0 to 8, so empty and single lists come up too. Entries are drawn with
            // repetition, which gives lists that name an officer twice.
            std::vector<EPerson> list(draw() % 9);
            for (EPerson& p : list) {
                p = pool[draw() % std::size(pool)];
            }
            const uint32_t n = static_cast<uint32_t>(list.size());
            const uint32_t keyCount = static_cast<uint32_t>(k.keys.size());
            const EPerson reference = static_cast<EPerson>(round % 2 == 0 ? -1 : 11);
            std::vector<EPerson> sorted = list;
            sort_func::bPersonSort(sorted.data(), n, k.keys.data(), k.ascending.data(), keyCount, reference, nullptr,
                                   nullptr);
            // A copy, because the state it comes from is wiped below and then written again by the
            // one-pass call.
            const sort_func::SPersonSortState sortState = sort_func::rPersonSortState();
            const EPerson sortReference = sort_func::eSortRefPerson;
            // A state the one-pass form must store again.
            sort_func::rPersonSortState() = sort_func::SPersonSortState{};
            sort_func::eSortRefPerson = static_cast<EPerson>(99);
            // For lists of fewer than two entries, what the full sort left is put back, so the
            // last check asks just that the one-pass call leaves the same behind, whether or not
            // it stores anything.
            if (n < 2) {
                sort_func::rPersonSortState() = sortState;
                sort_func::eSortRefPerson = sortReference;
            }
            std::vector<EPerson> brought = list;
            EXPECT_TRUE(sort_func::bPersonSortLast(brought.data(), n, k.keys.data(), k.ascending.data(), keyCount,
                                                   reference));
            const std::string where = std::string(k.name) + ", round " + std::to_string(round);
            if (n > 0) {
                // The last place is all that is compared with the full sort; the order of the
                // other entries is left open, and the sorted copies below check that none was lost
                // or doubled.
                EXPECT_EQ(brought.back(), sorted.back()) << where;
            }
            std::vector<EPerson> a = brought;
            std::vector<EPerson> b = list;
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            EXPECT_EQ(a, b) << where;
            ExpectStoredState(sortState, sortReference, where);
        }
    }
    // Done by hand because ResetSortState does not cover the temporary values.
    for (const EPerson p : pool) {
        sort_func::SetPersonTmpData(p, 0);
        sort_func::SetPersonTmpData2(p, 0);
    }
}

// The sort by temporary values its caller holds gives the list and the stored state of bPersonSort
// (and, bringing the last, of bPersonSortLast) by the temporary value and the number that reads the
// records: every pair of directions, values of a few kinds (many ties, or anywhere in the 32-bit range
// with the limits) over lists of every length up to past the insertion runs, and with no values held.
TEST_F(CPersonSortTest, HeldTemporaryValuesSortAsTheRecordsRead) {
    std::vector<EPerson> pool;
    for (int32_t p = 200; p < 270; ++p) {
        Person(p);
        const CPerson* person = g_GameData.cGetPersonElement()->pcGetPerson(P(p));
        // Stops the test unless each handle leads to a bound record with its own number. Otherwise
        // the two ways of sorting could agree without the records having been read properly.
        ASSERT_TRUE(pcBound(person) != nullptr && person->eGetNumber() == P(p));
        pool.push_back(P(p));
    }
    // The held form takes no keys: this pair is built into it, and the keys are passed just to the
    // sorts it is compared with.
    static constexpr E_PERSONSORT kKeys[] = {PERSONSORT_TMP_DATA, PERSONSORT_NUMBER};
    struct SCase {
        const char* name;
        int32_t anAscending[2];
        bool bLastOnly;
        bool bWide;  // values anywhere in the 32-bit range, else 0..2
    };
    const SCase cases[] = {
        {"score up, number down", {1, 0}, false, false},    {"score up, number down, wide", {1, 0}, false, true},
        {"score down, number up", {0, 1}, false, false},    {"both up, wide", {1, 1}, false, true},
        {"both down", {0, 0}, false, false},                {"last: score up, number down", {1, 0}, true, false},
        {"last: score up, number down, wide", {1, 0}, true, true}, {"last: both down, wide", {0, 0}, true, true},
    };
    // The ends of the range catch a direction handled by negation or a comparison by subtraction:
    // INT32_MIN has no positive counterpart in 32 bits, and INT32_MAX - (-1) overflows.
    const int32_t limits[] = {INT32_MIN, INT32_MIN + 1, -1, 0, 1, INT32_MAX - 1, INT32_MAX};
    std::mt19937 draw(23);
    // Run before both the expected and the tested call, so both start from the same wrong state.
    // If one of them stores its keys and the other does not, the states differ, and for short
    // lists that store nothing they still agree.
    const auto garbage = [] {
        sort_func::rPersonSortState() = sort_func::SPersonSortState{};
        sort_func::rPersonSortState().uiKeyCount = 3;
        sort_func::rPersonSortState().nReference = 77;
        sort_func::eSortRefPerson = P(99);
    };
    for (const SCase& c : cases) {
        for (int32_t round = 0; round < 300; ++round) {
            std::vector<EPerson> list = pool;
            std::shuffle(list.begin(), list.end(), draw);
            // Lengths run from 0 to 70 and start over, so 300 rounds reach each length at least
            // four times. The shuffle decides which officers are kept, and none appears twice.
            list.resize(static_cast<size_t>(round) % (pool.size() + 1));
            std::vector<int32_t> values;
            for (const EPerson p : list) {
                const int32_t v = !c.bWide                ? static_cast<int32_t>(draw() % 3)
                                  : draw() % 4 == 0 ? limits[draw() % std::size(limits)]
                                                    : static_cast<int32_t>(draw());
                // The record and the held array get the same value at the same position, so both
                // sorts work from equal data.
                sort_func::SetPersonTmpData(p, v);
                values.push_back(v);
            }
            const uint32_t n = static_cast<uint32_t>(list.size());
            const EPerson reference = static_cast<EPerson>(round % 2 == 0 ? -1 : 11);
            // Without held values the call gets a null pointer and has to take the values from the
            // records; the result must be the same.
            for (const bool held : {true, false}) {
                const std::string where = std::string(c.name) + (held ? "" : ", none held") + ", round " +
                                          std::to_string(round);
                std::vector<EPerson> expected = list;
                garbage();
                if (c.bLastOnly) {
                    sort_func::bPersonSortLast(expected.data(), n, kKeys, c.anAscending, 2, reference);
                } else {
                    sort_func::bPersonSort(expected.data(), n, kKeys, c.anAscending, 2, reference, nullptr, nullptr);
                }
                const sort_func::SPersonSortState expectedState = sort_func::rPersonSortState();
                const EPerson expectedReference = sort_func::eSortRefPerson;
                std::vector<EPerson> got = list;
                garbage();
                EXPECT_TRUE(sort_func::bPersonSortByHeldTmpData(got.data(), held ? values.data() : nullptr, n,
                                                                c.anAscending, reference, c.bLastOnly));
                // The whole list is compared, also when bringing the last, so the held form must
                // leave the other entries in the same order as bPersonSortLast does.
                EXPECT_EQ(got, expected) << where;
                ExpectStoredState(expectedState, expectedReference, where);
            }
        }
    }
    for (const EPerson p : pool) {
        sort_func::SetPersonTmpData(p, 0);
    }
    // ResetSortState leaves this global alone, so the reference of the last round is removed here.
    sort_func::eSortRefPerson = static_cast<EPerson>(-1);
}

// On the roster's realm, every key whose values are taken once, alone and with up to three more in
// random directions (the fourth key the number, so that the order is total as the busiest sorts'
// is), sorts the listed officers (the roster's, ones without a record, and a number past the table)
// as std::stable_sort does with the comparison of the records by the same stored keys.
TEST_F(CPersonSortTest, KeysTakenOnceSortTheRealmAsTheRecordsCompared) {
    BuildRoster();
    // Set so that keys that need a district or an officer have something to measure. Without them
    // such keys read the same for everybody and would test nothing.
    sort_func::pcSortRefDistrict = g_GameData.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(0));
    sort_func::SetTmpPerson(g_GameData.cGetPersonElement()->pcGetPerson(P(5)));
    std::vector<E_PERSONSORT> taken;
    // Asks the rule itself for each key number, so a key that becomes one taken once is covered
    // without a change here.
    for (int32_t k = 0; k < PERSONSORT_NUM; ++k) {
        if (sort_func::SPersonSortKind::bTakenOnce(static_cast<E_PERSONSORT>(k))) {
            taken.push_back(static_cast<E_PERSONSORT>(k));
        }
    }
    const EPerson pool[] = {P(5), P(10), P(11), P(13), P(20), P(21), P(30), P(40), P(700), P(1600)};
    std::mt19937 draw(19);
    for (const EPerson p : pool) {
        sort_func::SetPersonTmpData(p, static_cast<int32_t>(draw() % 3));
        sort_func::SetPersonTmpData2(p, static_cast<int32_t>(draw() % 3));
    }
    for (const E_PERSONSORT first : taken) {
        for (uint32_t keyCount = 1; keyCount <= sort_func::kPackedKeysMax; ++keyCount) {
            std::vector<E_PERSONSORT> keys = {first};
            std::vector<int32_t> ascending = {static_cast<int32_t>(draw() % 2)};
            // Arguments 0 to 19 include the roster's skills 7, 9, 16 and 19, so a key that takes a
            // skill can separate officers.
            std::vector<uint32_t> args = {static_cast<uint32_t>(draw() % 20)};
            while (keys.size() < keyCount) {
                // When three keys are present the next is the number. With fewer keys ties may
                // remain, and the result then also depends on the sort being stable. A drawn key
                // may repeat an earlier one.
                keys.push_back(keys.size() == 3 ? PERSONSORT_NUMBER : taken[draw() % taken.size()]);
                ascending.push_back(static_cast<int32_t>(draw() % 2));
                args.push_back(static_cast<uint32_t>(draw() % 20));
            }
            std::vector<EPerson> list(pool, pool + std::size(pool));
            std::shuffle(list.begin(), list.end(), draw);
            const uint32_t n = static_cast<uint32_t>(list.size());
            std::vector<EPerson> sorted = list;
            sort_func::bPersonSort(sorted.data(), n, keys.data(), ascending.data(), keyCount, P(11), args.data(),
                                   nullptr);
            std::vector<EPerson> compared = list;
            // Must follow the bPersonSort call above: the comparison takes no keys and reads
            // those, with their directions and arguments, that the call stored.
            std::stable_sort(compared.begin(), compared.end(), [](EPerson a, EPerson b) {
                return sort_func::nCompareHandles<sort_func::SPersonSortKind>(
                           sort_func::SPersonSortKind::pcLookup(a), sort_func::SPersonSortKind::pcLookup(b)) < 0;
            });
            EXPECT_EQ(sorted, compared) << "key " << first << ", " << keyCount << " keys";
        }
    }
    for (const EPerson p : pool) {
        sort_func::SetPersonTmpData(p, 0);
        sort_func::SetPersonTmpData2(p, 0);
    }
}

TEST_F(CPersonSortTest, TopPersonIgnoringSovereigns) {
    AddForce(0, 10);
    AddForce(3, 20);
    struct SCase {
        std::vector<EPerson> list;
        int32_t nExpected;
    };
    // The list is taken as it stands and not sorted: the first officer who rules no force is
    // returned, so {12, 10} gives 12. A list of sovereigns alone and an empty list both give -1.
    const SCase cases[] = {
        {{P(10), P(20), P(11), P(12)}, 11},
        {{P(12), P(10)}, 12},
        {{P(10), P(20)}, -1},
        {{}, -1},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(sort_func::eGetTopPersonIgnoreSovereign(c.list.data(), static_cast<uint32_t>(c.list.size())),
                  c.nExpected);
    }
}

}  // namespace
