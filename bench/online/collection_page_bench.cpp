// The collection scene's page build over a full catalogue: every page of 808 listed kinds (the cells'
// kinds, listed and obtained flags and names, and the moves of every listed cell) with every other
// kind obtained, and the count of obtained kinds; one page is built per redraw and is meant to stay
// far under a frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "gamedata/net_user_card_get.h"
#include "online/scenes/online_scene_collection_view.h"

namespace {

constexpr int32_t kKinds = 808;

void FillCatalogue(std::vector<ENetCard>& list)
{
    static bool s_bDone = false;
    list.clear();
    for (int32_t k = 0; k < kKinds; ++k) {
        list.push_back(static_cast<ENetCard>(k));
    }
    if (s_bDone) {
        return;
    }
    s_bDone = true;
    g_GameData.cGetNetCardElement()->Bind();
    std::vector<SNetCardSaveData> kinds(kKinds);
    for (int32_t k = 0; k < kKinds; ++k) {
        kinds[k].Set<SNetCardSaveData::kNumber>(k);
        kinds[k].Set<SNetCardSaveData::kPerson>(k % 300);
    }
    g_GameData.cGetNetCardElement()->LoadFromMemory(kinds.data(), kKinds);
    std::vector<SNetUserCardGet> got;
    for (int32_t k = 0; k < kKinds; k += 2) {
        SNetUserCardGet row{};
        row.Set<SNetUserCardGet::kPosition>(static_cast<int32_t>(got.size()));
        row.Set<SNetUserCardGet::kCard>(k);
        got.push_back(row);
    }
    g_GameData.cGetNetUserCardGetElement()->LoadFromMemory(got.data(), static_cast<int32_t>(got.size()));
}

void BM_CollectionPages(benchmark::State& state)
{
    std::vector<ENetCard> list;
    FillCatalogue(list);
    const int32_t last = collection_pages::nLastPage(kKinds);
    collection_pages::SCell cells[collection_pages::kCells];
    for (auto _ : state) {
        int32_t moves = 0;
        for (int32_t page = 0; page <= last; ++page) {
            collection_pages::BuildPage(list.data(), kKinds, page, cells);
            for (int32_t c = 0; c < collection_pages::kCells; ++c) {
                moves += collection_pages::sMove(c, page, kKinds).nRight;
            }
        }
        benchmark::DoNotOptimize(moves);
        benchmark::DoNotOptimize(collection_pages::nObtained());
        benchmark::DoNotOptimize(cells);
    }
}
BENCHMARK(BM_CollectionPages)->Unit(benchmark::kMicrosecond);

}  // namespace
