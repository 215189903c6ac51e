// Unsigned integer maths corners, the square root against the exact floor, and the random sequence.
#include "core/lowlib/int_math.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Checks the integer helpers against fixed results, then uiSqr against a separate floor test over
// dense and sparse ranges. The random tests share one generator state, so each calls Srand before
// it draws and needs no other test to have run. The flag test has no such reset: it expects the
// flag to be 1 on entry and leaves it at 1.
TEST(IntMath, Corners)
{
    // Products and sums wrap at 32 bits before the divide or the cap: 100000 * 100000 becomes
    // 1410065408, and dividing by 1000 gives 1410065; 0xFFFFFFFF + 2 becomes 1, which is under the
    // cap of 10. Quotients round down, as in (10 * 1 + 20 * 3) / 4 = 17. Zero divisors have fixed
    // results that differ by helper: uiMulDiv gives all ones, uiMulDiv2 gives 0.
    const struct {
        const char* name;
        uint32_t result;
        uint32_t expected;
    } kCases[] = {
        {"uiPow(0, 0)", uiPow(0, 0), 0},
        {"uiPow(0, 5)", uiPow(0, 5), 0},
        {"uiPow(3, 0)", uiPow(3, 0), 1},
        {"uiPow(3, 4)", uiPow(3, 4), 81},
        {"uiPow(2, 31)", uiPow(2, 31), 0x80000000u},
        {"uiPow(2, 32)", uiPow(2, 32), 0},
        {"uiPow(3, 21)", uiPow(3, 21), 10460353203ull & 0xFFFFFFFFu},
        {"uiPow(1, 0xFFFFFFFF)", uiPow(1, 0xFFFFFFFFu), 1},
        {"uiMulDiv(7, 3, 0)", uiMulDiv(7, 3, 0), 0xFFFFFFFFu},
        {"uiMulDiv2(7, 3, 0)", uiMulDiv2(7, 3, 0), 0},
        {"uiMulDiv(7, 3, 2)", uiMulDiv(7, 3, 2), 10},
        {"uiMulDiv(100000, 100000, 1000)", uiMulDiv(100000, 100000, 1000), 1410065},
        {"uiMulDiv2(100000, 100000, 1000)", uiMulDiv2(100000, 100000, 1000), 1410065},
        {"uiRmul(250, 40)", uiRmul(250, 40), 100},
        {"uiLimAdd(5, 7, 10)", uiLimAdd(5, 7, 10), 10},
        {"uiLimAdd(5, 5, 10)", uiLimAdd(5, 5, 10), 10},
        {"uiLimAdd(2, 3, 10)", uiLimAdd(2, 3, 10), 5},
        {"uiLimAdd(0xFFFFFFFF, 2, 10)", uiLimAdd(0xFFFFFFFFu, 2, 10), 1},
        {"uiLimSub(5, 7)", uiLimSub(5, 7), 0},
        {"uiLimSub(7, 7)", uiLimSub(7, 7), 0},
        {"uiLimSub(8, 7)", uiLimSub(8, 7), 1},
        {"uiLimSub(20, 7, 15)", uiLimSub(20, 7, 15), 15},
        {"uiLimSub(30, 7, 15)", uiLimSub(30, 7, 15), 23},
        {"uiKajyuu(10, 1, 20, 3)", uiKajyuu(10, 1, 20, 3), 17},
        {"uiKajyuu(10, 0, 20, 0)", uiKajyuu(10, 0, 20, 0), 0},
        {"uiKajyuu2(0, 100, 25, 100)", uiKajyuu2(0, 100, 25, 100), 25},
        {"uiKajyuu2(40, 100, 0, 10)", uiKajyuu2(40, 100, 0, 10), 40},
        {"uiKajyuu2(40, 100, 10, 10)", uiKajyuu2(40, 100, 10, 10), 100},
        {"uiKajyuu2(40, 100, 3, 0)", uiKajyuu2(40, 100, 3, 0), 100},
        {"uiRateCalc(0, 0)", uiRateCalc(0, 0), 50},
        {"uiRateCalc(1, 3)", uiRateCalc(1, 3), 25},
        {"uiRateCalc(5, 0)", uiRateCalc(5, 0), 100},
        {"uiSqr(0)", uiSqr(0), 0},
        {"uiSqr(1)", uiSqr(1), 1},
        {"uiSqr(15)", uiSqr(15), 3},
        {"uiSqr(16)", uiSqr(16), 4},
        {"uiSqr(0xFFFFFFFF)", uiSqr(0xFFFFFFFFu), 65535},
        {"uiSqr(0xFFFE0001)", uiSqr(0xFFFE0001u), 65535},
        {"uiSqr(0xFFFE0000)", uiSqr(0xFFFE0000u), 65534},
    };
    for (const auto& c : kCases) {
        // The name is printed because the macro itself would show only c.result, not which call
        // failed.
        EXPECT_EQ(c.result, c.expected) << c.name;
    }
}

bool IsFloorRoot(uint32_t n, uint32_t r)
{
    // Needs 64 bits: for r = 65535, (root + 1) squared is 2^32, which would wrap to 0 in 32 bits
    // and reject a correct root.
    const uint64_t root = r;
    return root * root <= n && (root + 1) * (root + 1) > n;
}

TEST(IntMath, SquareRootIsTheExactFloor)
{
    for (uint32_t n = 0; n < 200000u; ++n) {
        ASSERT_TRUE(IsFloorRoot(n, uiSqr(n))) << n;
    }
    // Around every perfect square, and a spread over the whole range.
    for (uint64_t k = 1; k <= 65535; ++k) {
        // The root must step up exactly at k * k: for k = 4, inputs 15, 16 and 17 give 3, 4 and 4.
        // The largest input, 65535 * 65535 + 1, still fits in 32 bits.
        for (int32_t delta = -1; delta <= 1; ++delta) {
            const uint32_t n = static_cast<uint32_t>(static_cast<int64_t>(k * k) + delta);
            ASSERT_TRUE(IsFloorRoot(n, uiSqr(n))) << n;
        }
    }
    // A 32-bit counter could never exceed the limit, so the loop would not end.
    for (uint64_t n = 0; n <= 0xFFFFFFFFull; n += 65521) {
        ASSERT_TRUE(IsFloorRoot(static_cast<uint32_t>(n), uiSqr(static_cast<uint32_t>(n)))) << n;
    }
}

TEST(IntMath, RandomSequenceFromAKnownSeed)
{
    Srand(1);
    EXPECT_EQ(ushRand(), 27655);
    // lGrand reads the whole state without stepping it; ushRand returned its upper 16 bits,
    // 1812445598 >> 16 = 27655.
    EXPECT_EQ(lGrand(), 1812445598);
    const uint16_t kNext[] = {31923, 43640, 63945, 23952, 61471};
    for (uint16_t expected : kNext) {
        EXPECT_EQ(ushRand(), expected);
    }
    // uiRand takes the same step; a state with its top bit set gives a sign-filled result.
    Srand(1);
    EXPECT_EQ(uiRand(), 27655u);
    Srand(2);
    EXPECT_EQ(uiRand(), 0xFFFFD80Fu);
    EXPECT_EQ(static_cast<uint32_t>(lGrand()), 0xD80F4303u);

    Srand(12345);
    const uint16_t kPercent[] = {76, 23, 99, 13, 11};
    for (uint16_t expected : kPercent) {
        EXPECT_EQ(ushRnd(100), expected);
    }
}

TEST(IntMath, RandomTestsAtTheirBounds)
{
    Srand(5);
    EXPECT_EQ(ushRnd(0), 0);
    EXPECT_EQ(ushRnd(1), 0);
    EXPECT_EQ(lGrand(), 5) << "ushRnd below 2 must not step the generator";
    for (int32_t i = 0; i < 1000; ++i) {
        ASSERT_FALSE(isKakuritsu(0u));
        ASSERT_TRUE(isKakuritsu(100u));
        // The casts pick the two-argument form, a chance of 0 in 7 here and 7 in 7 below.
        ASSERT_FALSE(isKakuritsu(static_cast<uint16_t>(0), static_cast<uint16_t>(7)));
        ASSERT_TRUE(isKakuritsu(static_cast<uint16_t>(7), static_cast<uint16_t>(7)));
        ASSERT_LT(ushRnd(7), 7);
    }
    // One step per test: the same seed gives the same answers.
    Srand(99);
    bool first[20];
    for (bool& b : first) {
        b = isKakuritsu(50u);
    }
    // The first loop advanced the state, so the replay must start from the seed again.
    Srand(99);
    for (bool b : first) {
        EXPECT_EQ(isKakuritsu(50u), b);
    }
}

TEST(IntMath, MakeRandomFlag)
{
    EXPECT_EQ(isMakeRnd(), 1);
    SetMakeRnd(0);
    EXPECT_EQ(isMakeRnd(), 0);
    SetMakeRnd(1);
    // Called with the flag already at 1, so the last check shows that the call does not clear it.
    GetMACaddress();
    EXPECT_EQ(isMakeRnd(), 1);
}

} // namespace
