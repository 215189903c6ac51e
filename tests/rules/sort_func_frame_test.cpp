// The framework with a value function of the test's own: a whole roster sorted by three keys matches
// a plain stable lexicographic sort, and the three-way key order holds at the 32-bit limits.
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
