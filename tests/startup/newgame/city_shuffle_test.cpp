// The city placement shuffle on realms laid out in memory: the constant tables cover every city once;
// every table is a permutation and the same number gives the same table; the reset is the identity
// and the next shuffle is number 1 again; a force of more than 20 cities never takes the priority
// cities; a force holding every city walks its cities district by district; ownerless cities fill the
// free destinations in city order. The sample content's scenarios are shuffled too.
#include "startup/newgame/city_shuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "core/lowlib/int_math.h"
#include "gamedata/game_data.h"
#include "rules/realm_fixture.h"

namespace city_shuffle_test {

using namespace city_shuffle;

std::vector<int32_t> Table(const CCityShuffle& shuffle)
{
    return std::vector<int32_t>(shuffle.pcGetTable(), shuffle.pcGetTable() + kCityNum);
}

bool isPermutation(const std::vector<int32_t>& table)
{
    std::vector<int32_t> sorted = table;
    std::sort(sorted.begin(), sorted.end());
    for (int32_t c = 0; c < kCityNum; ++c) {
        if (sorted[static_cast<size_t>(c)] != c) {
            return false;
        }
    }
    return true;
}

TEST(CityShuffleTables, EachRowHoldsEveryCityOnceAndOtherRowsAreTheIdentity)
{
    for (int32_t m = 1; m <= kPriorityMax; ++m) {
        SCOPED_TRACE(m);
        std::vector<int32_t> all;
        for (int32_t k = 0; k < m; ++k) {
            all.push_back(nGetSaiyuusenCity(m, k));
        }
        for (int32_t k = 0; k < kCityNum - m; ++k) {
            all.push_back(nGetNokoriCity(m, k));
        }
        EXPECT_TRUE(isPermutation(all));
    }
    for (const int32_t m : {0, -1, 21}) {
        EXPECT_EQ(nGetSaiyuusenCity(m, 7), 7);
        EXPECT_EQ(nGetNokoriCity(m, 33), 33);
    }
}

// Forces laid out as the cases need: each force its own district with its cities in the order given.
class CityShuffleTest : public realm_test::CRealmTest {
protected:
    // Force f (sovereign 100 + f) with district f holding cities.
    void AddForceWithCities(int32_t f, const std::vector<int32_t>& cities)
    {
        AddForce(f, 100 + f);
        AddDistrict(f, f, 100 + f);
        for (int32_t c : cities) {
            AddCity(c, f);
        }
        Officer(100 + f, f, cities.empty() ? -1 : cities.front());
    }
    static std::vector<int32_t> Range(int32_t first, int32_t count)
    {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < count; ++i) {
            out.push_back(first + i);
        }
        return out;
    }
    // Source cities of force f.
    static bool isOf(int32_t city, int32_t force) { return pcCity(city)->eGetForce() == force; }
};

// A thousand numbers over a realm of three forces and ownerless cities: each table a permutation,
// restored shuffles equal to sequential ones, and the identity again after the reset.
TEST_F(CityShuffleTest, EveryShuffleIsAPermutationAndItsNumberMakesItAgain)
{
    AddForceWithCities(0, {3, 4, 5, 10});
    AddForceWithCities(1, Range(20, 12));
    AddForceWithCities(2, {0});
    Rebuild();
    CCityShuffle sequential;
    for (int32_t n = 1; n <= 1000; ++n) {
        sequential.Shuffle();
        ASSERT_EQ(sequential.nGetNumber(), n);
        ASSERT_TRUE(isPermutation(Table(sequential))) << "number " << n;
        if (n % 97 == 0) {
            CCityShuffle restored;
            restored.Restore(n);
            EXPECT_EQ(Table(restored), Table(sequential)) << "number " << n;
        }
    }
    const std::vector<int32_t> first = [] {
        CCityShuffle s;
        s.Shuffle();
        return Table(s);
    }();
    sequential.Initialize();
    EXPECT_EQ(sequential.nGetNumber(), 0);
    EXPECT_EQ(Table(sequential), Range(0, kCityNum));
    sequential.Shuffle();
    EXPECT_EQ(sequential.nGetNumber(), 1);
    EXPECT_EQ(Table(sequential), first);
}

// A force of 25 cities never takes the priority cities: the one of 15 always does, so city 0 (the
// first priority city of every row) always receives one of its cities.
TEST_F(CityShuffleTest, AForceOfMoreThanTwentyCitiesNeverTakesThePriorityCities)
{
    AddForceWithCities(0, Range(0, 25));
    AddForceWithCities(1, Range(25, 15));
    Rebuild();
    CCityShuffle shuffle;
    for (int32_t n = 1; n <= 200; ++n) {
        shuffle.Shuffle();
        const std::vector<int32_t> table = Table(shuffle);
        ASSERT_TRUE(isOf(table[0], 1)) << "number " << n;
        // The 15 priority cities of row 15 all receive the small force's cities.
        for (int32_t k = 0; k < 15; ++k) {
            ASSERT_TRUE(isOf(table[static_cast<size_t>(nGetSaiyuusenCity(15, k))], 1)) << "number " << n;
        }
    }
}

// One force holding all 40 cities in two districts (cities 20..39 first): no block qualifies, so the
// block takes cities 0, 1, 2 ... and receives its cities district by district.
TEST_F(CityShuffleTest, WithNoBlockForThePriorityCitiesTheBlocksTakeTheCitiesInOrder)
{
    AddForce(0, 100);
    AddDistrict(0, 0, 100);
    AddDistrict(1, 0, 101);
    for (int32_t c = 20; c < 40; ++c) {
        AddCity(c, 0);
    }
    for (int32_t c = 0; c < 20; ++c) {
        AddCity(c, 1);
    }
    Officer(100, 0, 20);
    Officer(101, 1, 0);
    Rebuild();
    ASSERT_EQ(pcForce(0)->CalcTotalCityNum(), 40);
    CCityShuffle shuffle;
    shuffle.Shuffle();
    std::vector<int32_t> expected = Range(20, 20);
    const std::vector<int32_t> rest = Range(0, 20);
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(Table(shuffle), expected);
}

// Ownerless cities are blocks of their own, but in the table they fill the destinations no force
// took, in city order.
TEST_F(CityShuffleTest, OwnerlessCitiesFillTheFreeDestinationsInCityOrder)
{
    AddForceWithCities(0, {7, 8});
    Rebuild();
    CCityShuffle shuffle;
    for (int32_t n = 1; n <= 100; ++n) {
        shuffle.Shuffle();
        std::vector<int32_t> ownerless;
        for (const int32_t source : Table(shuffle)) {
            if (source != 7 && source != 8) {
                ownerless.push_back(source);
            }
        }
        ASSERT_EQ(ownerless.size(), 38u);
        ASSERT_TRUE(std::is_sorted(ownerless.begin(), ownerless.end())) << "number " << n;
    }
}

}  // namespace city_shuffle_test
