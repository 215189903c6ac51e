// The compose scene's preview with the most materials: the gains of 100 material cards summed for one
// base card, with the levels, abilities and gauge that follow; meant to stay far under a frame, as
// the scene runs it at every display pass.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "gamedata/net_user_card.h"
#include "online/core/compose_exp.h"

namespace {

constexpr int32_t kMaterials = 100;
constexpr int32_t kKinds = 808;
constexpr double kFrameSeconds = 1.0 / 60.0;

// A catalogue of 808 kinds and a base card with 100 materials of scattered kinds and experience.
void FillCards()
{
    g_GameData.cGetNetCardElement()->Bind();
    g_GameData.cGetNetUserCardElement()->Bind();
    std::vector<SNetCardSaveData> kinds(kKinds);
    for (int32_t k = 0; k < kKinds; ++k) {
        kinds[k].Set<SNetCardSaveData::kNumber>(k);
        kinds[k].Set<SNetCardSaveData::kRarelity>(k % 4);
        kinds[k].Set<SNetCardSaveData::kTousotsu>(20 + k % 80);
    }
    g_GameData.cGetNetCardElement()->LoadFromMemory(kinds.data(), kKinds);
    std::vector<SNetUserCard> cards(kMaterials + 1);
    for (int32_t i = 0; i <= kMaterials; ++i) {
        cards[i].Set<SNetUserCard::kSlot>(i);
        cards[i].Set<SNetUserCard::kCard>(i % 3 == 0 ? 5 : (i * 37) % kKinds);
        cards[i].Set<SNetUserCard::kExperience>((i * 101) % 400);
    }
    g_GameData.cGetNetUserCardElement()->LoadFromMemory(cards.data(), kMaterials + 1);
}

void BM_ComposePreviewOfAHundredMaterials(benchmark::State& state)
{
    FillCards();
    const CNetUserCardElement* table = g_GameData.cGetNetUserCardElement();
    const CNetUserCard* base = table->pcGetNetUserCard(static_cast<ENetUserCard>(0));
    std::vector<const CNetUserCard*> materials;
    for (int32_t i = 1; i <= kMaterials; ++i) {
        materials.push_back(table->pcGetNetUserCard(static_cast<ENetUserCard>(i)));
    }
    if (base == nullptr || materials.back() == nullptr) {
        state.SkipWithError("the owned cards are not readable");
        return;
    }
    double slowest = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const compose_exp::SComposePreview preview = compose_exp::Preview(base, materials.data(), kMaterials, false);
        benchmark::DoNotOptimize(preview);
        slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (slowest > kFrameSeconds) {
        state.SkipWithError("the preview took longer than a frame");
    }
}
BENCHMARK(BM_ComposePreviewOfAHundredMaterials);

}  // namespace
