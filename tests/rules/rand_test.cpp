// Keyed random numbers: the generator step, the keyed draw for known games, turns and keys, and the
// integer square root.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "gamedata/game_data.h"
#include "rules/quorfunc.h"

namespace {

class RandTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        std::destroy_at(&g_GameData);
        std::construct_at(&g_GameData);
    }
    // The game key lives in bytes 97 and 98 of the game block (big-endian); 96 and 99 are not part of it.
    static void SetGame(int32_t gameKey, int32_t turn) {
        SGameBlock* block = g_GameData.pGetGameBlock();
        block->aby[96] = 0xA5;
        block->aby[97] = static_cast<uint8_t>(static_cast<uint32_t>(gameKey) >> 8);
        block->aby[98] = static_cast<uint8_t>(gameKey);
        block->aby[99] = 0x5A;
        block->Set<SGameBlock::kTurn>(turn);
    }
};

TEST_F(RandTest, GeneratorStepFromSeedOne) {
    int32_t seed = 1;
    EXPECT_EQ(nQuorRand(&seed), 16838);
    EXPECT_EQ(uiGetQuorRandSeed(), 1103527590u);
    // Without a seed the generator goes on from its own state.
    EXPECT_EQ(nQuorRand(nullptr), static_cast<int32_t>(((1103527590u * 1103515245u + 12345u) >> 16) & 0x7FFFu));
}

TEST_F(RandTest, KeyedDrawsOfKnownGames) {
    struct Case {
        int32_t gameKey, turn, max, k1, k2, k3, k4, expected;
        uint32_t seedAfter;
    };
    const Case cases[] = {
        {1234, 56, 99, 7, 8, 9, 10, 1, 357941846u},
        {0, 0, 99, 0, 0, 0, 0, 51, 2818548041u},
        // Products far beyond 32 bits wrap.
        {32767, 32767, 1000000, 2147483647, -2, 5, -7, 645212, 2752625569u},
        // The largest range: the whole 31-bit draw.
        {1234, 56, 2147483647, 7, 8, 9, 10, 81270101, 357941846u},
        {5, 5, 0, 5, 5, 5, 5, 0, 2503642621u},
        // max -1 gives 0 but still makes all three generator steps.
        {1234, 56, -1, 7, 8, 9, 10, 0, 357941846u},
        {-3, 2, 99, 1, 1, 1, 0, 98, 267289252u},
        {100, 3, 6, -1, 0, 0, 0, 6, 662824084u},
    };
    for (const Case& c : cases) {
        SetGame(c.gameKey, c.turn);
        EXPECT_EQ(quorfunc::RandI(c.max, c.k1, c.k2, c.k3, c.k4), c.expected) << c.gameKey << " " << c.max;
        EXPECT_EQ(uiGetQuorRandSeed(), c.seedAfter) << c.gameKey << " " << c.max;
    }
}

TEST_F(RandTest, SameKeysSameNumberWhateverCameBetween) {
    SetGame(777, 12);
    const int32_t first = quorfunc::RandI(1000, 3, 4, 5, 6);
    for (int32_t i = 0; i < 20; ++i) {
        quorfunc::RandI(50, i, 0, 0, 0);
        int32_t seed = i * 31;
        nQuorRand(&seed);
    }
    EXPECT_EQ(quorfunc::RandI(1000, 3, 4, 5, 6), first);
}

TEST_F(RandTest, KeyOfMinusOneLeavesOnlyTheLastKey) {
    SetGame(4321, 9);
    for (const int32_t k4 : {0, 1, 99}) {
        const int32_t expected = quorfunc::RandI(100000, -1, 5, 7, k4);
        EXPECT_EQ(quorfunc::RandI(100000, 3, -1, 9, k4), expected);
        SetGame(11, 200);
        EXPECT_EQ(quorfunc::RandI(100000, 3, 8, -1, k4), expected);
        SetGame(4321, 9);
    }
}

TEST_F(RandTest, DrawsStayInRangeAndFollowTheTurn) {
    SetGame(99, 0);
    int32_t sameAsNextTurn = 0;
    for (int32_t k = 0; k < 200; ++k) {
        for (const int32_t max : {0, 1, 6, 99}) {
            const int32_t r = quorfunc::RandI(max, k, 2, 0, 0);
            EXPECT_GE(r, 0);
            EXPECT_LE(r, max);
        }
        const int32_t now = quorfunc::RandI(1000000, k, 0, 0, 0);
        SetGame(99, 1);
        sameAsNextTurn += quorfunc::RandI(1000000, k, 0, 0, 0) == now ? 1 : 0;
        SetGame(99, 0);
    }
    EXPECT_LT(sameAsNextTurn, 3);
}

TEST_F(RandTest, IntegerSquareRoot) {
    struct Case {
        int32_t x, root;
    };
    for (const Case& c : {Case{0, 0}, Case{-9, 0}, Case{-2147483647 - 1, 0}, Case{1, 1}, Case{2, 1}, Case{3, 1},
                          Case{4, 2}, Case{15, 3}, Case{16, 4}, Case{17, 4}, Case{99, 9}, Case{100, 10},
                          Case{2147395599, 46339}, Case{2147395600, 46340}, Case{2147483647, 46340}}) {
        EXPECT_EQ(quorfunc::SqrtI(c.x), c.root) << c.x;
    }
    // The floor root over a sweep of the range.
    for (int64_t x = 1; x <= 2147483647; x += (x < 70000 ? 1 : x / 997)) {
        const int64_t g = quorfunc::SqrtI(static_cast<int32_t>(x));
        ASSERT_LE(g * g, x) << x;
        ASSERT_GT((g + 1) * (g + 1), x) << x;
    }
}

}  // namespace
