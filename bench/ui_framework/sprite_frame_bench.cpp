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
#include "sprite_grid.h"
#include "ui/framework/quor_sprite_screen.h"

namespace sprite_frame_bench {

using sprite_grid::kColumns;
using sprite_grid::kRows;

void BM_FullScreenOfSpritesOneFrame(benchmark::State& state) {
    CQuorSpriteScreen screen;
    if (!screen.bCreate()) {
        state.SkipWithError("no sprite screen");
        return;
    }
    CQuorSurface surface;
    std::vector<std::unique_ptr<CQuorSprite>> sprites = sprite_grid::MakeGrid(&surface, 0);
    screen.pGetScreenEffect(0)->bBeginEffect(kRows * kColumns / 2, 128, EFFECT_TYPE_BLACK, 1, 0, 0);
    CQuorSpriteManager* manager = screen.pcGetSpriteManager();
    double totalMs = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        manager->ManagedDrawToOffScreen();
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        g_StandInJournal.Clear();
    }
    sprite_grid::ReportFrames(state, totalMs);
    sprites.clear();
    screen.Destroy();
}

BENCHMARK(BM_FullScreenOfSpritesOneFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace sprite_frame_bench
