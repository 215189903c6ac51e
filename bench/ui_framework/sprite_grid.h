// A full screen of 2,000 sprites for the frame benchmarks: a 50 x 40 grid of 26 x 18 tiles over
// 1280 x 720 from one surface, blended, registered with the active sprite screen; and the frame-time
// counters in milliseconds and as a share of the 16.7 ms budget of a 60 Hz frame.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/framework/quor_sprite.h"

namespace sprite_grid {

constexpr int32_t kColumns = 50;
constexpr int32_t kRows = 40;
constexpr int32_t kTileWidth = 26;
constexpr int32_t kTileHeight = 18;
constexpr int32_t kSprites = kColumns * kRows;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// The grid's sprites in priority order from firstPriority on.
inline std::vector<std::unique_ptr<CQuorSprite>> MakeGrid(CQuorSurface* surface, uint32_t firstPriority)
{
    std::vector<std::unique_ptr<CQuorSprite>> sprites;
    for (int32_t row = 0; row < kRows; ++row) {
        for (int32_t column = 0; column < kColumns; ++column) {
            auto sprite = std::make_unique<CQuorSprite>();
            const uint32_t priority = firstPriority + static_cast<uint32_t>(row * kColumns + column);
            sprite->Initialize(priority, CREGION(column * kTileWidth, row * kTileHeight, kTileWidth, kTileHeight),
                               nullptr, static_cast<DRAW_TYPE>(2));
            sprite->SetSurface(surface);
            sprite->SetSrcRegion(CREGION(0, 0, kTileWidth, kTileHeight));
            sprite->bAddToManager();
            sprites.push_back(std::move(sprite));
        }
    }
    return sprites;
}

// "frame_ms", "budget_%" and the sprites drawn, over the iterations run.
inline void ReportFrames(benchmark::State& state, double totalMs)
{
    state.counters["frame_ms"] = benchmark::Counter(totalMs, benchmark::Counter::kAvgIterations);
    state.counters["budget_%"] =
        benchmark::Counter(totalMs * 100.0 / kFrameBudgetMs, benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * kSprites);
}

}  // namespace sprite_grid
