// One frame of a full screen of 2,000 sprites (a 50 x 40 grid of 26 x 18 tiles over 1280 x 720, one
// surface) with a screen effect over half of them, drawn by the active sprite screen's manager as the
// display draws each frame: the clear, stencil, main and movie passes in priority order. The frame
// time is reported in milliseconds and as a share of the 16.7 ms budget of a 60 Hz frame
// ("frame_ms", "budget_%").
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "gamedata/stand_in_journal.h"
#include "ui/framework/quor_sprite_screen.h"

namespace sprite_frame_bench {

constexpr int32_t kColumns = 50;
constexpr int32_t kRows = 40;
constexpr int32_t kTileWidth = 26;
constexpr int32_t kTileHeight = 18;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

void BM_FullScreenOfSpritesOneFrame(benchmark::State& state) {
    CQuorSpriteScreen screen;
    if (!screen.bCreate()) {
        state.SkipWithError("no sprite screen");
        return;
    }
    CQuorSurface surface;
    std::vector<std::unique_ptr<CQuorSprite>> sprites;
    for (int32_t row = 0; row < kRows; ++row) {
        for (int32_t column = 0; column < kColumns; ++column) {
            auto sprite = std::make_unique<CQuorSprite>();
            const uint32_t priority = static_cast<uint32_t>(row * kColumns + column);
            sprite->Initialize(priority, CREGION(column * kTileWidth, row * kTileHeight, kTileWidth, kTileHeight),
                               nullptr, static_cast<DRAW_TYPE>(2));
            sprite->SetSurface(&surface);
            sprite->SetSrcRegion(CREGION(0, 0, kTileWidth, kTileHeight));
            sprite->bAddToManager();
            sprites.push_back(std::move(sprite));
        }
    }
    screen.pGetScreenEffect(0)->bBeginEffect(kRows * kColumns / 2, 128, EFFECT_TYPE_BLACK, 1, 0, 0);
    CQuorSpriteManager* manager = screen.pcGetSpriteManager();
    double totalMs = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        manager->ManagedDrawToOffScreen();
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        g_StandInJournal.Clear();
    }
    state.counters["frame_ms"] = benchmark::Counter(totalMs, benchmark::Counter::kAvgIterations);
    state.counters["budget_%"] =
        benchmark::Counter(totalMs * 100.0 / kFrameBudgetMs, benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
    sprites.clear();
    screen.Destroy();
}

BENCHMARK(BM_FullScreenOfSpritesOneFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace sprite_frame_bench
