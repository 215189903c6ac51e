// The sort framework: keys in turn with their directions, the officer kind's own reading of the
// number and temporary keys, the officers' name key and missing values placed last, values taken once
// sorting as values read at every comparison, the saved state of short lists, key counts and
// temporary values held to the kind, numbers that name no record, the reference building, and the
// column sort of list rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "gamedata/game_data.h"
#include "params/list_param.h"
#include "rules/sort_func.h"
#include "rules/sort_func_frame.h"
#include "rules/sort_func_value.h"
#include "ui/lists/sel_data.h"

namespace sort_func_test {

namespace {

constexpr int32_t S = sort_func::kNoValue;

class SortFuncTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        for (CElement* table : {static_cast<CElement*>(g_GameData.cGetPersonElement()),
                                static_cast<CElement*>(g_GameData.cGetCityElement()),
                                static_cast<CElement*>(g_GameData.cGetHouseElement())}) {
            table->Initialize();
        }
        for (uint32_t n = 0; n < 1500; ++n) {
            g_GameData.cGetPersonElement()->pGetRecord(n)->Set<SPersonSaveData::kNumber>(static_cast<int32_t>(n));
        }
        for (uint32_t c = 0; c < 40; ++c) {
            g_GameData.cGetCityElement()->pGetRecord(c)->Set<SCitySaveData::kNumber>(static_cast<int32_t>(c));
        }
        for (uint32_t h = 0; h < 480; ++h) {
            g_GameData.cGetHouseElement()->pGetRecord(h)->Set<SHouseSaveData::kNumber>(static_cast<int32_t>(h));
        }
    }
    void TearDown() override {
        sort_func::pfnSortPersonHook = nullptr;
        std::fill(std::begin(s_anHook), std::end(s_anHook), 0);
        Reset();
    }
    static void Reset() {
        std::destroy_at(&g_GameData);
        std::construct_at(&g_GameData);
    }
    static void SetRuby(int32_t person, const char* ruby) {
        uint8_t* record = g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(person))->aby;
        std::memset(record + SPersonSaveData::kRuby.uiOffset, 0, SPersonSaveData::kRuby.uiLength);
        std::memcpy(record + SPersonSaveData::kRuby.uiOffset, ruby, std::strlen(ruby));
    }

    // The hook key's values, by officer number.
    static inline int32_t s_anHook[1500] = {};
    static int32_t nHook(const void* person) {
        return s_anHook[static_cast<const CPerson*>(person)->eGetNumber()];
    }
};

template <class E>
std::vector<int32_t> Numbers(const std::vector<E>& list) {
    return std::vector<int32_t>(list.begin(), list.end());
}

TEST_F(SortFuncTest, OfficersByKeysInTurn) {
    for (const auto& [person, value] : {std::pair{5, 2}, {3, 1}, {9, 2}, {1, 1}, {7, 0}}) {
        sort_func::SetPersonTmpData(static_cast<EPerson>(person), value);
    }
    const std::vector<EPerson> input = {static_cast<EPerson>(5), static_cast<EPerson>(3), static_cast<EPerson>(9),
                                        static_cast<EPerson>(1), static_cast<EPerson>(7)};
    struct Case {
        std::vector<E_PERSONSORT> keys;
        std::vector<int32_t> ascending;  // empty: the short form, every key descending
        std::vector<int32_t> expected;
    };
    const Case cases[] = {
        {{PERSONSORT_TMP_DATA, PERSONSORT_NUMBER}, {1, 0}, {7, 3, 1, 9, 5}},
        {{PERSONSORT_TMP_DATA, PERSONSORT_NUMBER}, {0, 1}, {5, 9, 1, 3, 7}},
        {{PERSONSORT_TMP_DATA}, {}, {5, 9, 3, 1, 7}},
        {{PERSONSORT_NUMBER}, {}, {9, 7, 5, 3, 1}},
    };
    for (const Case& c : cases) {
        std::vector<EPerson> list = input;
        const uint32_t keyCount = static_cast<uint32_t>(c.keys.size());
        if (c.ascending.empty()) {
            EXPECT_TRUE(sort_func::bPersonSort(list.data(), 5, c.keys.data(), keyCount));
        } else {
            EXPECT_TRUE(sort_func::bPersonSort(list.data(), 5, c.keys.data(), c.ascending.data(), keyCount,
                                               static_cast<EPerson>(-1), nullptr, nullptr));
        }
        EXPECT_EQ(Numbers(list), c.expected);
    }
}

TEST_F(SortFuncTest, ValuesTakenOnceSortAsValuesReadAtEveryComparison) {
    // Keys whose values only read the realm (the temporary values here) are worked out once per
    // officer; the hook key, which may do anything, is asked at every comparison. Officers holding
    // the same values in both sort alike, in one to four keys, either direction, missing values last
    // or not, in lists short and long; the values tie often, so the merge's stability decides too.
    std::vector<EPerson> all;
    for (int32_t p = 0; p < 1200; ++p) {
        const int32_t value = p % 7 == 0 ? S : (p * 37) % 11;
        sort_func::SetPersonTmpData(static_cast<EPerson>(p), value);
        sort_func::SetPersonTmpData2(static_cast<EPerson>(p), (p * 13) % 3);
        s_anHook[p] = value;
        all.push_back(static_cast<EPerson>((p * 53) % 1200));
    }
    sort_func::pfnSortPersonHook = &nHook;
    struct Case {
        std::vector<E_PERSONSORT> keys;  // the first is the temporary value, asked through the hook when compared
        std::vector<int32_t> ascending;
        std::vector<int32_t> last;
    };
    const Case cases[] = {
        {{PERSONSORT_TMP_DATA}, {1}, {1}},
        {{PERSONSORT_TMP_DATA}, {0}, {0}},
        {{PERSONSORT_TMP_DATA, PERSONSORT_NUMBER}, {1, 0}, {1, 0}},
        {{PERSONSORT_TMP_DATA, PERSONSORT_TMP_DATA2}, {0, 1}, {0, 0}},
        {{PERSONSORT_TMP_DATA, PERSONSORT_TMP_DATA2, PERSONSORT_SEX}, {1, 0, 1}, {1, 0, 0}},
        {{PERSONSORT_TMP_DATA, PERSONSORT_SEX, PERSONSORT_TMP_DATA2, PERSONSORT_NUMBER}, {0, 1, 0, 1}, {1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        const uint32_t keyCount = static_cast<uint32_t>(c.keys.size());
        std::vector<E_PERSONSORT> comparedKeys = c.keys;
        comparedKeys[0] = PERSONSORT_HOOK;
        for (const size_t count : {size_t{100}, all.size()}) {
            SCOPED_TRACE(::testing::Message() << keyCount << " keys, " << count << " officers, ascending "
                                              << c.ascending[0] << ", last " << c.last[0]);
            std::vector<EPerson> taken(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count));
            std::vector<EPerson> compared = taken;
            sort_func::bPersonSort(taken.data(), static_cast<uint32_t>(count), c.keys.data(), c.ascending.data(),
                                   keyCount, static_cast<EPerson>(-1), nullptr, c.last.data());
            sort_func::bPersonSort(compared.data(), static_cast<uint32_t>(count), comparedKeys.data(),
                                   c.ascending.data(), keyCount, static_cast<EPerson>(-1), nullptr, c.last.data());
            EXPECT_EQ(taken, compared);
            EXPECT_NE(taken, std::vector<EPerson>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count)));
            if (c.last[0] != 0) {
                EXPECT_EQ(sort_func::nGetPersonTmpData(taken.back()), S);
                EXPECT_NE(sort_func::nGetPersonTmpData(taken.front()), S);
            }
        }
    }
}

TEST_F(SortFuncTest, TheOfficerKindReadsEveryKeyAsTheValueFunction) {
    // The kind reads the number and the temporary value itself and hands the other keys on: for
    // officers with values of every sign, an unbound officer and none, each key gives what the value
    // function gives.
    for (const auto& [person, value] : {std::pair{0, -7}, {7, 2147483647}, {1499, -2147483647 - 1}, {8, 0}}) {
        sort_func::SetPersonTmpData(static_cast<EPerson>(person), value);
        sort_func::SetPersonTmpData2(static_cast<EPerson>(person), value / 2 + 1);
    }
    const CPerson unbound;
    std::vector<const CPerson*> persons = {nullptr, &unbound};
    for (const int32_t p : {0, 7, 8, 1499}) {
        persons.push_back(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)));
    }
    for (const E_PERSONSORT key : {PERSONSORT_NUMBER, PERSONSORT_TMP_DATA, PERSONSORT_TMP_DATA2, PERSONSORT_SEX}) {
        for (const CPerson* person : persons) {
            EXPECT_EQ(sort_func::SPersonSortKind::nValue(person, key, 0), sort_func::nPersonValue(person, key, 0))
                << key << " " << (person != nullptr && person->pGetRecord() != nullptr ? person->eGetNumber() : -1);
        }
    }
}

TEST_F(SortFuncTest, ListsOfNoneOrOneKeepThePreviousState) {
    EPerson list[3] = {static_cast<EPerson>(4), static_cast<EPerson>(2), static_cast<EPerson>(8)};
    const E_PERSONSORT keys[2] = {PERSONSORT_NUMBER, PERSONSORT_IS_REF_PERSON};
    const int32_t ascending[2] = {1, 1};
    const uint32_t args[2] = {11, 22};
    sort_func::bPersonSort(list, 3, keys, ascending, 2, static_cast<EPerson>(42), args, nullptr);
    EXPECT_EQ(sort_func::eSortRefPerson, 42);

    const E_PERSONSORT other[1] = {PERSONSORT_TMP_DATA2};
    const uint32_t otherArgs[1] = {99};
    EPerson one[1] = {static_cast<EPerson>(1499)};
    for (const uint32_t count : {0u, 1u}) {
        EXPECT_TRUE(sort_func::bPersonSort(one, count, other, ascending, 1, static_cast<EPerson>(7), otherArgs,
                                           nullptr));
    }
    EXPECT_EQ(one[0], 1499);
    EXPECT_EQ(sort_func::eSortRefPerson, 42);
    EXPECT_EQ(sort_func::nGetPersonKeyArg(0), 11);
    EXPECT_EQ(sort_func::nGetPersonKeyArg(1), 22);
    EXPECT_EQ(sort_func::nGetPersonKeyArg(92), -1);
}

TEST_F(SortFuncTest, MissingValuesAndValuesNearTheLimits) {
    // Officers 1..5: no value, -1, the lowest value, 5, one below the sentinel.
    s_anHook[1] = S;
    s_anHook[2] = -1;
    s_anHook[3] = -2147483647 - 1;
    s_anHook[4] = 5;
    s_anHook[5] = 2147483646;
    sort_func::pfnSortPersonHook = &nHook;
    struct Case {
        int32_t ascending, last;
        std::vector<int32_t> expected;
    };
    for (const Case& c : {Case{1, 0, {3, 2, 4, 5, 1}}, Case{1, 1, {3, 2, 4, 5, 1}}, Case{0, 0, {1, 5, 4, 2, 3}},
                          Case{0, 1, {5, 4, 2, 3, 1}}}) {
        std::vector<EPerson> list;
        for (const int32_t n : {1, 2, 3, 4, 5}) {
            list.push_back(static_cast<EPerson>(n));
        }
        const E_PERSONSORT key = PERSONSORT_HOOK;
        sort_func::bPersonSort(list.data(), 5, &key, &c.ascending, 1, static_cast<EPerson>(-1), nullptr, &c.last);
        EXPECT_EQ(Numbers(list), c.expected) << c.ascending << " " << c.last;
    }
}

TEST_F(SortFuncTest, TwoMissingValuesWithTheLastFlagPlaceLeftAfterRight) {
    // A key without a value for anyone (and a key number past the last key): with the flag the pair
    // turns round, without it the pair ties.
    for (const E_PERSONSORT key : {PERSONSORT_NONE_25, static_cast<E_PERSONSORT>(120)}) {
        for (const int32_t last : {0, 1}) {
            EPerson list[2] = {static_cast<EPerson>(10), static_cast<EPerson>(20)};
            const int32_t ascending = 1;
            sort_func::bPersonSort(list, 2, &key, &ascending, 1, static_cast<EPerson>(-1), nullptr, &last);
            EXPECT_EQ(list[0], last != 0 ? 20 : 10) << key;
        }
    }
}

TEST_F(SortFuncTest, NameKeyComparesReadingsThenGoesOn) {
    SetRuby(1, "b");
    SetRuby(2, "a");
    SetRuby(3, "\x82\xa2");
    SetRuby(4, "a");
    struct Case {
        int32_t nameAscending;
        std::vector<int32_t> expected;
    };
    for (const Case& c : {Case{1, {4, 2, 1, 3}}, Case{0, {3, 1, 4, 2}}}) {
        std::vector<EPerson> list = {static_cast<EPerson>(1), static_cast<EPerson>(2), static_cast<EPerson>(3),
                                     static_cast<EPerson>(4)};
        const E_PERSONSORT keys[2] = {PERSONSORT_NAME, PERSONSORT_NUMBER};
        const int32_t ascending[2] = {c.nameAscending, 0};
        sort_func::bPersonSort(list.data(), 4, keys, ascending, 2, static_cast<EPerson>(-1), nullptr, nullptr);
        EXPECT_EQ(Numbers(list), c.expected) << c.nameAscending;
    }
}

TEST_F(SortFuncTest, KeyCountHeldToTheKindsKeys) {
    // Keys past the kind's last slot are never read: only the tying keys before them count.
    std::vector<E_PERSONSORT> personKeys(100, PERSONSORT_NONE_25);
    std::vector<int32_t> personAscending(100, 1);
    for (uint32_t p = PERSONSORT_NUM; p < 100; ++p) {
        personKeys[p] = PERSONSORT_NUMBER;
    }
    EPerson persons[3] = {static_cast<EPerson>(9), static_cast<EPerson>(3), static_cast<EPerson>(6)};
    sort_func::bPersonSort(persons, 3, personKeys.data(), personAscending.data(), 100, static_cast<EPerson>(-1),
                           nullptr, nullptr);
    EXPECT_EQ(persons[0], 9);
    EXPECT_EQ(persons[2], 6);

    std::vector<E_CITYSORT> cityKeys(60, CITYSORT_NONE_18);
    std::vector<int32_t> cityAscending(60, 1);
    for (uint32_t p = CITYSORT_NUM; p < 60; ++p) {
        cityKeys[p] = CITYSORT_NUMBER;
    }
    ECity cities[3] = {static_cast<ECity>(9), static_cast<ECity>(3), static_cast<ECity>(6)};
    sort_func::bCitySort(cities, 3, cityKeys.data(), cityAscending.data(), 60, static_cast<ECity>(-1));
    EXPECT_EQ(cities[0], 9);
    EXPECT_EQ(cities[2], 6);
}

TEST_F(SortFuncTest, TemporaryValueSettersIgnoreNumbersOutsideTheKind) {
    struct Case {
        const char* name;
        void (*set)(int32_t, int32_t);
        int32_t (*get)(int32_t);
        int32_t records;
    };
#define QUOR_TMP_CASE(Set, Get, E, N)                                                   \
    Case {                                                                              \
        #Set, [](int32_t n, int32_t v) { sort_func::Set(static_cast<E>(n), v); },      \
            [](int32_t n) { return sort_func::Get(static_cast<E>(n)); }, N              \
    }
    const Case cases[] = {
        QUOR_TMP_CASE(SetPersonTmpData, nGetPersonTmpData, EPerson, 1500),
        QUOR_TMP_CASE(SetPersonTmpData2, nGetPersonTmpData2, EPerson, 1500),
        QUOR_TMP_CASE(SetCityTmpData, nGetCityTmpData, ECity, 40),
        QUOR_TMP_CASE(SetForceTmpData, nGetForceTmpData, EForce, 40),
        QUOR_TMP_CASE(SetForceTmpData2, nGetForceTmpData2, EForce, 40),
        QUOR_TMP_CASE(SetForeignerForceTmpData, nGetForeignerForceTmpData, EForeignerForce, 6),
        QUOR_TMP_CASE(SetForeignerForceTmpData2, nGetForeignerForceTmpData2, EForeignerForce, 6),
        QUOR_TMP_CASE(SetHouseTmpData, nGetHouseTmpData, EHouse, 480),
        QUOR_TMP_CASE(SetHouseTmpData2, nGetHouseTmpData2, EHouse, 480),
        QUOR_TMP_CASE(SetHisakuTmpData, nGetHisakuTmpData, EHisaku, 60),
    };
#undef QUOR_TMP_CASE
    for (const Case& c : cases) {
        c.set(0, 111);
        c.set(c.records - 1, 222);
        for (const int32_t outside : {-1, c.records, c.records + 1, -2147483647 - 1}) {
            c.set(outside, 999);
            EXPECT_EQ(c.get(outside), 0) << c.name << " " << outside;
        }
        EXPECT_EQ(c.get(0), 111) << c.name;
        EXPECT_EQ(c.get(c.records - 1), 222) << c.name;
    }
}

TEST_F(SortFuncTest, NumbersNamingNoRecordKeepTheirNumbersAndSortAsTheDefault) {
    EPerson persons[4] = {static_cast<EPerson>(3), static_cast<EPerson>(1600), static_cast<EPerson>(1),
                          static_cast<EPerson>(-1)};
    const E_PERSONSORT key = PERSONSORT_NUMBER;
    const int32_t ascending = 1;
    const int32_t last = 1;
    sort_func::bPersonSort(persons, 4, &key, &ascending, 1, static_cast<EPerson>(-1), nullptr, &last);
    // Both missing officers sort last, their own pair not taken as equal (the later one moves first).
    EXPECT_EQ(Numbers(std::vector<EPerson>(persons, persons + 4)), (std::vector<int32_t>{1, 3, -1, 1600}));

    ECity cities[3] = {static_cast<ECity>(5), static_cast<ECity>(77), static_cast<ECity>(2)};
    const E_CITYSORT cityKey = CITYSORT_NUMBER;
    sort_func::bCitySort(cities, 3, &cityKey, &ascending, 1, static_cast<ECity>(-1));
    EXPECT_EQ(Numbers(std::vector<ECity>(cities, cities + 3)), (std::vector<int32_t>{77, 2, 5}));
}

TEST_F(SortFuncTest, CitiesAndBuildingsByTheirKeys) {
    // Cities by the temporary value descending, then by number ascending.
    for (const auto& [city, value] : {std::pair{4, 10}, {8, 30}, {2, 10}, {6, -5}}) {
        sort_func::SetCityTmpData(static_cast<ECity>(city), value);
    }
    std::vector<ECity> cities = {static_cast<ECity>(4), static_cast<ECity>(8), static_cast<ECity>(2),
                                 static_cast<ECity>(6)};
    const E_CITYSORT cityKeys[2] = {CITYSORT_TMP_DATA, CITYSORT_NUMBER};
    const int32_t cityAscending[2] = {0, 1};
    sort_func::bCitySort(cities.data(), 4, cityKeys, cityAscending, 2, static_cast<ECity>(-1));
    EXPECT_EQ(Numbers(cities), (std::vector<int32_t>{8, 2, 4, 6}));

    // Buildings: the sort's reference building first, the rest by number.
    std::vector<EHouse> houses = {static_cast<EHouse>(30), static_cast<EHouse>(12), static_cast<EHouse>(479),
                                  static_cast<EHouse>(0)};
    const E_HOUSESORT houseKeys[2] = {HOUSESORT_IS_REF_HOUSE, HOUSESORT_NUMBER};
    const int32_t houseAscending[2] = {0, 1};
    sort_func::bHouseSort(houses.data(), 4, houseKeys, houseAscending, 2, static_cast<EHouse>(479));
    EXPECT_EQ(Numbers(houses), (std::vector<int32_t>{479, 0, 12, 30}));
}

TEST_F(SortFuncTest, BuildingValuesTakenOnceSortAsValuesReadAtEveryComparison) {
    // Every building key is taken once; padded beyond seven keys with a key that decides nothing, the
    // same sort compares the records at every comparison. The values tie often, so the merge's
    // stability decides too.
    std::vector<EHouse> all;
    for (int32_t h = 0; h < 400; ++h) {
        sort_func::SetHouseTmpData(static_cast<EHouse>(h), (h * 37) % 11);
        sort_func::SetHouseTmpData2(static_cast<EHouse>(h), (h * 13) % 3);
        g_GameData.cGetHouseElement()->pGetRecord(static_cast<uint32_t>(h))->Set<SHouseSaveData::kDesign>(h % 5 - 1);
        all.push_back(static_cast<EHouse>((h * 53) % 400));
    }
    struct Case {
        std::vector<E_HOUSESORT> keys;
        std::vector<int32_t> ascending;
    };
    const Case cases[] = {
        {{HOUSESORT_TMP_DATA}, {1}},
        {{HOUSESORT_TMP_DATA, HOUSESORT_NUMBER}, {0, 1}},
        {{HOUSESORT_DESIGN, HOUSESORT_TMP_DATA2}, {1, 0}},
        {{HOUSESORT_IS_REF_HOUSE, HOUSESORT_TMP_DATA2, HOUSESORT_TMP_DATA, HOUSESORT_DESIGN, HOUSESORT_NUMBER},
         {0, 1, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        std::vector<E_HOUSESORT> padded = c.keys;
        std::vector<int32_t> paddedAscending = c.ascending;
        padded.resize(8, HOUSESORT_NONE_16);
        paddedAscending.resize(8, 1);
        for (const size_t count : {size_t{60}, all.size()}) {
            SCOPED_TRACE(::testing::Message() << c.keys.size() << " keys, " << count << " buildings");
            std::vector<EHouse> taken(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count));
            std::vector<EHouse> compared = taken;
            sort_func::bHouseSort(taken.data(), static_cast<uint32_t>(count), c.keys.data(), c.ascending.data(),
                                  static_cast<uint32_t>(c.keys.size()), static_cast<EHouse>(all[7]));
            sort_func::bHouseSort(compared.data(), static_cast<uint32_t>(count), padded.data(),
                                  paddedAscending.data(), 8, static_cast<EHouse>(all[7]));
            EXPECT_EQ(taken, compared);
            EXPECT_NE(taken, std::vector<EHouse>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count)));
        }
    }
}

// List rows over integers; the column getter counts its calls.
int32_t s_nGetterCalls = 0;
int32_t nRowValue(const CSelData* row) { return *static_cast<const int32_t*>(row->pGetData()); }
int32_t nRowAscending(const CSelData* a, const CSelData* b) { return nRowValue(a) - nRowValue(b); }
// A descending comparator of its own: by the value's last digit, largest first.
int32_t nRowLastDigitDesc(const CSelData* a, const CSelData* b) { return nRowValue(b) % 10 - nRowValue(a) % 10; }
const LIST_PARAM kColumns[2] = {{.pfnCompare = &nRowAscending},
                                {.pfnCompare = &nRowAscending, .pfnCompareDesc = &nRowLastDigitDesc}};
const LIST_PARAM* pcGetColumn(int32_t column) {
    ++s_nGetterCalls;
    return static_cast<uint32_t>(column) < 2 ? &kColumns[column] : nullptr;
}

TEST_F(SortFuncTest, ListRowsByOneColumn) {
    int32_t values[5] = {21, 13, 21, 5, 13};
    struct Case {
        int32_t column, ascending;
        std::vector<int32_t> expectedRows;  // indexes into values
    };
    const Case cases[] = {
        {0, 1, {3, 1, 4, 0, 2}},
        // Descending by the reversed ascending comparator: equal rows still keep their order.
        {0, 0, {0, 2, 1, 4, 3}},
        // The column's own descending comparator.
        {1, 0, {3, 1, 4, 0, 2}},
        // A column that does not exist leaves the rows.
        {7, 1, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        CSelData rows[5];
        for (int32_t i = 0; i < 5; ++i) {
            rows[i] = CSelData(&values[i]);
        }
        rows[2].SetSelected(true);
        s_nGetterCalls = 0;
        EXPECT_TRUE(sort_func::bParamSort(rows, 5, &pcGetColumn, c.column, c.ascending));
        EXPECT_GT(s_nGetterCalls, 4) << "the column is looked up for every comparison";
        for (int32_t i = 0; i < 5; ++i) {
            EXPECT_EQ(rows[i].pGetData(), &values[c.expectedRows[i]]) << c.column << " " << c.ascending << " " << i;
            // Rows move whole, flags with them.
            EXPECT_EQ(rows[i].isSelected(), c.expectedRows[i] == 2);
        }
    }
}

}  // namespace

}  // namespace sort_func_test
