// The card mode's per-request work over a full collection: sorting 1,024 owned cards by each of the
// list keys, and validating a block as every door does; each is meant to stay far under a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "gamedata/net_user_card.h"
#include "online/core/net_card_compare.h"
#include "online/core/net_srv_data.h"

namespace {

// Times two jobs over generated data: ordering 1,024 owned cards by a comparator, and checking a
// server data block. The sorts share the global card tables, which the first run fills and later
// runs reuse, and they move only a list of card indices, so the tables stay unchanged. The block
// check builds a block of its own and takes just the number of kinds from the collection's
// constants.
constexpr int32_t kCards = 1024;
constexpr int32_t kKinds = 808;

// A catalogue of 808 kinds and 1,024 owned cards of scattered kinds and experience (without an online
// configuration every card is at the top level).
void FillCollection()
{
    // The benchmark library calls a benchmark function again for each argument and while it
    // settles the iteration count; the flag keeps those calls from filling the tables anew.
    static bool s_bDone = false;
    if (s_bDone) {
        return;
    }
    s_bDone = true;
    g_GameData.cGetNetCardElement()->Bind();
    g_GameData.cGetNetUserCardElement()->Bind();
    std::vector<SNetCardSaveData> kinds(kKinds);
    for (int32_t k = 0; k < kKinds; ++k) {
        kinds[k].Set<SNetCardSaveData::kNumber>(k);
        kinds[k].Set<SNetCardSaveData::kPerson>(k % 300);
        kinds[k].Set<SNetCardSaveData::kCost>(1 + k % 9);
        kinds[k].Set<SNetCardSaveData::kRarelity>(k % 4);
        kinds[k].Set<SNetCardSaveData::kTousotsu>(20 + k % 80);
        // 7 and 13 share no factor with 80, so both columns run through 20 to 99 in differing
        // orders and repeat after 80 kinds.
        kinds[k].Set<SNetCardSaveData::kBuryoku>(20 + (k * 7) % 80);
        kinds[k].Set<SNetCardSaveData::kChiryoku>(20 + (k * 13) % 80);
        kinds[k].Set<SNetCardSaveData::kSoldier>(1000 + (k * 17) % 4000);
    }
    g_GameData.cGetNetCardElement()->LoadFromMemory(kinds.data(), kKinds);
    std::vector<SNetUserCard> cards(kCards);
    for (int32_t i = 0; i < kCards; ++i) {
        cards[i].Set<SNetUserCard::kSlot>(i);
        // 37 and 808 share no factor, so the first 808 cards take each kind once and the other 216
        // repeat kinds: card 808 is kind 0 again, like card 0.
        cards[i].Set<SNetUserCard::kCard>((i * 37) % kKinds);
        cards[i].Set<SNetUserCard::kExperience>((i * 101) % 4000);
    }
    g_GameData.cGetNetUserCardElement()->LoadFromMemory(cards.data(), kCards);
}

using FCompare = int32_t (*)(void*, const void*, const void*);
// The position here is the benchmark's argument, so reordering the entries changes which key a
// numbered run measures.
constexpr FCompare kKeys[] = {
    net_util::nNetUserCardCompareTousotsu, net_util::nNetUserCardCompareBuryoku, net_util::nNetUserCardCompareChiryoku,
    net_util::nNetUserCardCompareCost,     net_util::nNetUserCardCompareHeiryoku, net_util::nNetUserCardCompareExp,
    net_util::nNetUserCardCompareLevel,    net_util::nNetUserCardCompareRarity,
};

void BM_SortOwnedCards(benchmark::State& state)
{
    FillCollection();
    const FCompare compare = kKeys[state.range(0)];
    std::vector<int32_t> order(kCards);
    std::iota(order.begin(), order.end(), 0);
    int32_t before = 0;
    // Card 0 is of kind 0 with cost 1, the lowest of the range 1 to 9, so no card is cheaper and
    // the results cannot cancel out by sign. A sum of 0 means the comparator told no card apart.
    for (int32_t i = 1; i < kCards; ++i) {
        before += net_util::nNetUserCardCompareCost(nullptr, &order[0], &order[i]);
    }
    if (before == 0) {
        state.SkipWithError("the owned cards are not readable");
        return;
    }
    for (auto _ : state) {
        // Restores the unsorted order; without it, later iterations would sort a sorted list. The
        // refill is part of the measured time.
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [compare](const int32_t& a, const int32_t& b) { return compare(nullptr, &a, &b) != 0; });
        benchmark::DoNotOptimize(order.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kCards);
}
// The range includes its end, hence the minus 1: eight keys give the arguments 0 to 7.
BENCHMARK(BM_SortOwnedCards)->DenseRange(0, static_cast<int64_t>(std::size(kKeys)) - 1);

void BM_ValidateBlock(benchmark::State& state)
{
    static _SNetCsSrvData s_Block;
    MakeNewSrvData(&s_Block);
    for (uint32_t i = 0; i < _SNetCsSrvData::kUserCards; ++i) {
        // The remainder keeps card numbers below the 808 kinds that the check is given.
        s_Block.psUserCard(i)->Set<_SNetCSSrvUserCardData::kCard>(static_cast<int32_t>(i % kKinds));
    }
    for (uint32_t i = 0; i < _SNetCsSrvData::kHistorySlots; ++i) {
        s_Block.psHistory(i)->Set<_SNetCSSrvHistory::kValid>(1);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(bCheckSrvData(&s_Block, kKinds));
    }
}
BENCHMARK(BM_ValidateBlock);

}  // namespace
