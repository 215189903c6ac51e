// The after-battle figures of a battle, against worked values: the local player's side comes first
// wherever the entry or the stored detail puts it, empty deck positions count nothing, a side's
// survivors are its cards less those the other side destroyed, and the win flags follow the winner's
// account (the entry) or the result byte (the stored detail). And the brave change's parameter of a
// booked match, left alone when none was booked.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "battle/scene/net_entry_history.h"
#include "online/core/net_card_records.h"
#include "online/scenes/battle_result_param_builders.h"

namespace battle_result_param_builders_test {

using W = _SOnlineAfterBattleDlgParam;
using B = SOnlineChangeBraveInitParam;

constexpr uint32_t kOwnId = 5;
constexpr uint32_t kOtherId = 77;

struct SCard {
    int32_t nKind;  // -1: an empty position
    int32_t nStart;
    int32_t nEnd;
    int32_t nDestroyed;
};

// A side of a booked match: its account, up to six cards (the rest empty), the headquarters and the
// plan used.
_SNetHistorySide2 Side(uint32_t account, std::initializer_list<SCard> cards, uint32_t hqStart, uint32_t hqEnd,
                       int32_t hqDestroyed, int32_t plan)
{
    using S = _SNetHistorySide2;
    S side{};
    side.Set<S::kAccountId>(static_cast<int32_t>(account));
    for (uint32_t c = 0; c < S::kCards; ++c) {
        side.SetAt<S::kCardKind>(c, -1);
    }
    uint32_t c = 0;
    for (const SCard& card : cards) {
        side.SetAt<S::kCardKind>(c, card.nKind);
        side.SetAt<S::kCardTroopsStart>(c, card.nStart);
        side.SetAt<S::kCardTroopsEnd>(c, card.nEnd);
        side.SetAt<S::kCardDestructions>(c, card.nDestroyed);
        ++c;
    }
    side.Set<S::kHqTroopsStart>(static_cast<int32_t>(hqStart));
    side.Set<S::kHqTroopsEnd>(static_cast<int32_t>(hqEnd));
    side.Set<S::kHqDestructions>(hqDestroyed);
    side.Set<S::kHisaku>(plan);
    return side;
}

// The local player: a card in positions 0 and 2 (1 empty), the headquarters, plan 7; two of the
// opponent's cards destroyed. The opponent: three cards, one of the local player's destroyed, no plan.
_SNetHistorySide2 OwnSide()
{
    return Side(kOwnId, {{3, 1000, 300, 1}, {-1, 999, 999, 9}, {12, 800, 0, 1}}, 5000, 4200, 0, 7);
}
_SNetHistorySide2 OtherSide()
{
    return Side(kOtherId, {{40, 900, 0, 0}, {41, 900, 100, 1}, {42, 700, 0, 0}}, 5000, 3000, 0, -1);
}

// The worked figures of that battle, win flags and time aside.
W Expected(int32_t winOwn, int32_t winOther, int32_t timeLeft)
{
    W w;
    const int32_t words[W::WORD_NUM] = {winOwn, winOther, 6800, 4500, 7500, 3100, 4200, 3000, 2, 1, 3, 1, 7, -1, timeLeft};
    std::memcpy(w.anWord, words, sizeof(words));
    return w;
}

void ExpectWords(const W& actual, const W& expected)
{
    for (int32_t i = 0; i < W::WORD_NUM; ++i) {
        EXPECT_EQ(actual.anWord[i], expected.anWord[i]) << "word " << i;
    }
}

_SNetEntryHistory Entry(bool ownFirst, uint32_t winner, uint32_t timeLeft)
{
    _SNetEntryHistory entry{};
    entry.aSide[ownFirst ? 0 : 1] = OwnSide();
    entry.aSide[ownFirst ? 1 : 0] = OtherSide();
    SetRawField(entry.abyResult, _SNetEntryHistory::kWinner, static_cast<int32_t>(winner));
    SetRawField(entry.abyResult, _SNetEntryHistory::kEntryValue, static_cast<int32_t>(timeLeft));
    return entry;
}

TEST(BattleResultParamBuilders, TheBattleJustFoughtPutsTheLocalPlayerFirst)
{
    struct SCase {
        bool bOwnFirst;
        uint32_t uiWinner;
        int32_t nWinOwn;
        int32_t nWinOther;
        const char* pcWhat;
    };
    const SCase cases[] = {
        {true, kOwnId, 1, 0, "own side first, own win"},
        {false, kOwnId, 1, 0, "own side second, own win"},
        {false, kOtherId, 0, 1, "own side second, the opponent's win"},
        {true, 0, 0, 0, "a battle without a winner"},
        {true, 999, 0, 0, "a winner of neither side"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcWhat);
        W param;
        std::memset(param.anWord, 0x5A, sizeof(param.anWord));  // cleared before it is filled
        ASSERT_TRUE(battle_result_params::bFromEntry(Entry(c.bOwnFirst, c.uiWinner, 95), SceNpId{kOwnId}, param));
        ExpectWords(param, Expected(c.nWinOwn, c.nWinOther, 95));
    }
}

TEST(BattleResultParamBuilders, APastBattleTakesItsWinFlagsFromTheResultByte)
{
    struct SCase {
        bool bOwnFirst;
        uint8_t byResult;
        int32_t nWinOwn;
        int32_t nWinOther;
    };
    const SCase cases[] = {
        {true, 1, 1, 0}, {false, 1, 1, 0}, {true, 2, 0, 0}, {false, 0, 0, 1}, {true, 7, 0, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "own first " << c.bOwnFirst << ", result " << int{c.byResult});
        _SNetHistory stored{};
        stored.aSide[c.bOwnFirst ? 0 : 1] = OwnSide();
        stored.aSide[c.bOwnFirst ? 1 : 0] = OtherSide();
        stored.wEntryValue = 180;
        stored.byResult = c.byResult;
        CNetHistoryDetail detail;
        detail.SetData(stored);
        W param;
        ASSERT_TRUE(battle_result_params::bFromHistoryDetail(detail, SceNpId{kOwnId}, param));
        ExpectWords(param, Expected(c.nWinOwn, c.nWinOther, 180));
    }
}

// Troops past what a signed word holds wrap as the sums of 32-bit words do, never trap.
TEST(BattleResultParamBuilders, HeadquartersTroopsPastTheSignedRangeWrap)
{
    _SNetEntryHistory entry{};
    entry.aSide[0] = Side(kOwnId, {}, 0xFFFFFFF0u, 0x80000000u, 0, -1);
    entry.aSide[1] = Side(kOtherId, {}, 10, 10, 0, -1);
    W param;
    ASSERT_TRUE(battle_result_params::bFromEntry(entry, SceNpId{kOwnId}, param));
    EXPECT_EQ(param.anWord[W::START_TROOPS_0], -16);
    EXPECT_EQ(param.anWord[W::HQ_TROOPS_0], INT32_MIN);
    EXPECT_EQ(param.anWord[W::CARDS_0], 0);
    EXPECT_EQ(param.anWord[W::SURVIVING_CARDS_0], 0);
}

TEST(BattleResultParamBuilders, TheBraveChangeReadsTheBookedMatch)
{
    struct SCase {
        uint16_t wPlanCount;
        uint16_t wLastPlan;
        uint8_t abyParts[3];
        uint8_t byWins;
        uint8_t byBattles;
        int32_t anExpected[6];  // words 2 to 7
    };
    const SCase cases[] = {
        {1, 59, {0, 2, 1}, 1, 0, {1, 0, 1, 1, 1, 0}},
        {3, 0, {1, 0, 0}, 0, 4, {1, 1, 0, 0, 0, 1}},
        {1, 60, {0, 0, 0}, 0, 0, {0, 0, 0, 0, 0, 0}},      // no plan of the 60
        {2, 0xFFFF, {0, 0, 0}, 0, 0, {0, 0, 0, 0, 0, 0}},  // -1 read as a signed plan
        {0, 5, {0, 0, 0}, 0, 0, {0, 0, 0, 0, 0, 0}},       // a plan named but none counted
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "plans " << c.wPlanCount << ", last " << c.wLastPlan);
        _SNetEndUserMatchResult r{};
        r.byBooked = 1;
        r.nBraveBefore = 1200;
        r.nBraveAfter = 1175;
        r.wPlanCount = c.wPlanCount;
        r.wLastPlan = c.wLastPlan;
        std::memcpy(r.abyPartsCount, c.abyParts, sizeof(r.abyPartsCount));
        r.byLimitByWins = c.byWins;
        r.byLimitByBattles = c.byBattles;
        CNetEndUserMatchResult result;
        result.SetData(r);
        B param;
        ASSERT_TRUE(battle_result_params::bFromEndMatch(result, param));
        EXPECT_EQ(param.anWord[B::BRAVE_BEFORE], 1200);
        EXPECT_EQ(param.anWord[B::BRAVE_AFTER], 1175);
        for (int32_t i = 0; i < 6; ++i) {
            EXPECT_EQ(param.anWord[B::NEW_SECRET_PLAN + i], c.anExpected[i]) << "word " << B::NEW_SECRET_PLAN + i;
        }
    }
}

TEST(BattleResultParamBuilders, WithoutABookedMatchTheBraveParameterIsLeftAlone)
{
    _SNetEndUserMatchResult r{};
    r.nBraveBefore = 1200;
    r.wPlanCount = 1;
    CNetEndUserMatchResult result;
    result.SetData(r);
    B param{};
    param.anWord[B::BRAVE_BEFORE] = 3;
    EXPECT_FALSE(battle_result_params::bFromEndMatch(result, param));
    EXPECT_EQ(param.anWord[B::BRAVE_BEFORE], 3);
    for (int32_t i = 1; i < B::WORD_NUM; ++i) {
        EXPECT_EQ(param.anWord[i], 0) << i;
    }
}

}  // namespace battle_result_param_builders_test
