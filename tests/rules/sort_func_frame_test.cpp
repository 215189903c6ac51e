// The framework with a value function of the test's own: a whole roster sorted by three keys matches
// a plain stable lexicographic sort; lists sorted by values taken once (packed, or held beside the
// entries) match the sort that compares the records, and a plain stable sort too, over many random
// key tables, and the last-only form brings the same officer last; and the three-way key order holds
// at the 32-bit limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "rules/sort_func_frame.h"

namespace {

// Test values of keys 0, 2 and 3 (key 1 is the name key) per officer, indexed by officer number.
int32_t s_anValue[4][1500];

struct STestPersonKind : sort_func::SPersonSortKind {
    static int32_t nValue(const CPerson* person, E_PERSONSORT key, int32_t /*position*/) {
        return person != nullptr && static_cast<uint32_t>(key) < 4 ? s_anValue[key][person->eGetNumber()]
                                                                   : sort_func::kNoValue;
    }
};

// Test values of the keys 0 and 2..8 (key 1 is the name key) per officer, indexed by officer number.
constexpr uint32_t kTableKeys = 9;
int32_t s_anTable[kTableKeys][1500];

// The test's kind over the table: with Taken every key's values are taken once per officer (packed,
// or beside the entries), without it the sort compares the records at every step, the plain form.
template <bool Taken>
struct TTablePersonKind : sort_func::SPersonSortKind {
    static int32_t nValue(const CPerson* person, E_PERSONSORT key, int32_t /*position*/) {
        return person != nullptr && static_cast<uint32_t>(key) < kTableKeys ? s_anTable[key][person->eGetNumber()]
                                                                            : sort_func::kNoValue;
    }
    static constexpr bool bTakenOnce(E_PERSONSORT /*key*/) { return Taken; }
};

class SortFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        g_GameData.cGetPersonElement()->Initialize();
        for (uint32_t n = 0; n < 1500; ++n) {
            g_GameData.cGetPersonElement()->pGetRecord(n)->Set<SPersonSaveData::kNumber>(static_cast<int32_t>(n));
        }
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        std::destroy_at(&g_GameData);
        std::construct_at(&g_GameData);
    }
};

TEST_F(SortFrameTest, RosterByThreeKeysMatchesAStableLexicographicSort) {
    std::mt19937 random(11);
    const int32_t extremes[] = {-2147483647 - 1, -1, 0, 1, 2147483646, sort_func::kNoValue};
    for (auto& values : s_anValue) {
        for (int32_t& v : values) {
            v = random() % 4 == 0 ? extremes[random() % 6] : static_cast<int32_t>(random() % 7) - 3;
        }
    }
    std::vector<EPerson> list(1500);
    for (uint32_t i = 0; i < 1500; ++i) {
        list[i] = static_cast<EPerson>((i * 7919u) % 1500u);
    }
    const E_PERSONSORT keys[3] = {static_cast<E_PERSONSORT>(3), static_cast<E_PERSONSORT>(0),
                                  static_cast<E_PERSONSORT>(2)};
    for (const auto& ascending : {std::vector<int32_t>{1, 1, 1}, {0, 1, 0}, {1, 0, 0}}) {
        std::vector<EPerson> expected = list;
        std::stable_sort(expected.begin(), expected.end(), [&](EPerson a, EPerson b) {
            for (int32_t p = 0; p < 3; ++p) {
                const int64_t va = s_anValue[keys[p]][a];
                const int64_t vb = s_anValue[keys[p]][b];
                if (va != vb) {
                    return ascending[p] != 0 ? va < vb : va > vb;
                }
            }
            return false;
        });
        std::vector<EPerson> sorted = list;
        sort_func::bSortNumbers<STestPersonKind>(sorted.data(), 1500, keys, ascending.data(), 3, nullptr, nullptr);
        EXPECT_EQ(sorted, expected);
    }
}

// One random case of the table: how the values are drawn, the keys, their directions and last flags.
struct STableCase {
    uint32_t uiCount;
    std::vector<E_PERSONSORT> keys;
    std::vector<int32_t> ascending;
    std::vector<int32_t> last;  // empty: no last flags
};

// Fills the table for a case: all one value, a few values (ties everywhere), the values at the
// limits and the missing value, or any value.
void FillTable(std::mt19937& random) {
    const int32_t extremes[] = {-2147483647 - 1, -1, 0, 1, 2147483646, sort_func::kNoValue};
    const uint32_t kind = random() % 4;
    for (auto& values : s_anTable) {
        for (int32_t& v : values) {
            switch (kind) {
            case 0:
                v = 4;
                break;
            case 1:
                v = static_cast<int32_t>(random() % 3);
                break;
            case 2:
                v = extremes[random() % 6];
                break;
            default:
                v = static_cast<int32_t>(random());
                break;
            }
        }
    }
}

STableCase DrawCase(std::mt19937& random, uint32_t count) {
    const E_PERSONSORT usable[] = {static_cast<E_PERSONSORT>(0), static_cast<E_PERSONSORT>(2),
                                   static_cast<E_PERSONSORT>(3), static_cast<E_PERSONSORT>(4),
                                   static_cast<E_PERSONSORT>(5), static_cast<E_PERSONSORT>(6),
                                   static_cast<E_PERSONSORT>(7), static_cast<E_PERSONSORT>(8)};
    STableCase c{count, {}, {}, {}};
    const uint32_t keyCount = 1 + random() % sort_func::kTakenKeysMax;
    const bool lastFlags = random() % 3 == 0;
    for (uint32_t k = 0; k < keyCount; ++k) {
        c.keys.push_back(usable[random() % 8]);
        c.ascending.push_back(static_cast<int32_t>(random() % 2));
        if (lastFlags) {
            c.last.push_back(static_cast<int32_t>(random() % 2));
        }
    }
    return c;
}

// The list of a case: distinct officers in a random order, and now and then a number that names no
// record (its values are the missing value).
std::vector<EPerson> DrawList(std::mt19937& random, uint32_t count) {
    std::vector<EPerson> all(1500);
    for (uint32_t i = 0; i < 1500; ++i) {
        all[i] = static_cast<EPerson>(i);
    }
    std::shuffle(all.begin(), all.end(), random);
    std::vector<EPerson> list(all.begin(), all.begin() + count);
    for (EPerson& e : list) {
        if (random() % 16 == 0) {
            e = static_cast<EPerson>(1500 + random() % 100);
        }
    }
    return list;
}

// The list sorted by a plain stable sort comparing the table's values key by key.
std::vector<EPerson> PlainSorted(std::vector<EPerson> list, const STableCase& c) {
    const auto value = [](EPerson e, E_PERSONSORT key) {
        return static_cast<uint32_t>(e) < 1500u ? s_anTable[key][e] : sort_func::kNoValue;
    };
    std::stable_sort(list.begin(), list.end(), [&](EPerson a, EPerson b) {
        for (size_t p = 0; p < c.keys.size(); ++p) {
            const int64_t va = value(a, c.keys[p]);
            const int64_t vb = value(b, c.keys[p]);
            if (va != vb) {
                return c.ascending[p] != 0 ? va < vb : va > vb;
            }
        }
        return false;
    });
    return list;
}

TEST_F(SortFrameTest, ValuesTakenOnceSortAsTheRecordsCompared) {
    std::mt19937 random(23);
    std::vector<uint32_t> counts;
    for (uint32_t n = 0; n <= 70; ++n) {
        counts.push_back(n);
    }
    for (uint32_t round = 0; round < 500; ++round) {
        counts.push_back(random() % 200);
    }
    for (const uint32_t n : {500u, 1500u}) {
        counts.push_back(n);
    }
    for (const uint32_t count : counts) {
        FillTable(random);
        const STableCase c = DrawCase(random, count);
        const std::vector<EPerson> list = DrawList(random, count);
        const uint32_t keyCount = static_cast<uint32_t>(c.keys.size());
        const int32_t* last = c.last.empty() ? nullptr : c.last.data();
        SCOPED_TRACE(::testing::Message() << count << " officers, " << keyCount << " keys, first ascending "
                                          << c.ascending[0] << (last != nullptr ? ", last flags" : ""));
        std::vector<EPerson> compared = list;
        sort_func::bSortNumbers<TTablePersonKind<false>>(compared.data(), count, c.keys.data(), c.ascending.data(),
                                                         keyCount, nullptr, last);
        std::vector<EPerson> taken = list;
        sort_func::bSortNumbers<TTablePersonKind<true>>(taken.data(), count, c.keys.data(), c.ascending.data(),
                                                        keyCount, nullptr, last);
        ASSERT_EQ(taken, compared);
        if (last == nullptr) {
            ASSERT_EQ(taken, PlainSorted(list, c));
        }
        // The last-only form (which takes no last flags): the sort's last officer at the end, the
        // others all kept.
        if (last == nullptr && count >= 2) {
            std::vector<EPerson> brought = list;
            sort_func::bSortNumbers<TTablePersonKind<true>, true>(brought.data(), count, c.keys.data(),
                                                                  c.ascending.data(), keyCount, nullptr, nullptr);
            ASSERT_EQ(brought.back(), taken.back());
            std::sort(brought.begin(), brought.end());
            std::vector<EPerson> all = list;
            std::sort(all.begin(), all.end());
            ASSERT_EQ(brought, all);
        }
    }
}

TEST(SortKeyOrderTest, ThreeWayAtTheLimits) {
    struct Case {
        int32_t a, b, ascending, order;
    };
    for (const Case& c : {Case{2147483647, -1, 1, 1}, Case{-1, 2147483647, 1, -1}, Case{-2147483647 - 1, 1, 1, -1},
                          Case{2147483647, -2147483647 - 1, 0, -1}, Case{-5, 3, 0, 1}}) {
        EXPECT_EQ(sort_func::nKeyOrder(c.a, c.b, c.ascending), c.order) << c.a << " " << c.b;
    }
}

}  // namespace
