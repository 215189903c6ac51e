// One frame of the display with a full screen of 2,000 sprites (a 50 x 40 grid of 26 x 18 tiles over
// 1280 x 720 from one surface, blended) and a screen effect over half of them, as the frame pump
// draws it: the display's device frame opened, the sprite passes drawn through the device into the
// off-screen picture, the picture put on the back buffer, the frame presented. On the gl backend
// (argument 1) the time includes Mesa's rendering and the effect's read-back of the picture; on the
// null backend (argument 0) it is the program's own work. Reported in milliseconds and as a share of
// the 16.7 ms budget of a 60 Hz frame ("frame_ms", "budget_%"), with what the backend did per frame
// (bench_counts.h).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/stand_in_journal.h"
#include "gfx/device/g1t_heap_device.h"
#include "platform/gx2/gx2_backend.h"
#include "sprite_grid.h"
#include "support/bench_counts.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/window_system.h"

namespace display_frame_bench {

constexpr uint32_t kHeapBytes = 96u << 20;
using sprite_grid::kTileHeight;
using sprite_grid::kTileWidth;

void BM_FullScreenOfSpritesThroughTheDisplay(benchmark::State& state) {
    static g1t_heap_device::SHeapDevice s_Heap(kHeapBytes);
    ovra::CCafeGraphicsDevice* device = s_Heap.device;
    const auto backend = static_cast<plat::EGx2Backend>(state.range(0));
    state.SetLabel(backend == plat::GX2_BACKEND_GL ? "gl" : "null");
    std::string error;
    if (!plat::bGx2SelectBackend(backend, &error)) {
        state.SkipWithError(("the gl backend needs an EGL display: " + error).c_str());
        return;
    }
    const ovra::S_GD_PARAMS params = {1280, 720, 2, 9, 19, 1, 6, 0, 1280, 720, 0, 0};
    if (!device->Reset(params, nullptr) || !g_WindowSystem.bCreate("display", CNPOINT(1280, 720), nullptr)) {
        state.SkipWithError("no device or display");
        plat::bGx2SelectBackend(plat::GX2_BACKEND_NULL, nullptr);
        return;
    }
    {
        CQuorSurface surface;
        surface.bCreateEmptyImage(kTileWidth, kTileHeight, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1);
        surface.DrawFill(CREGION(0, 0, kTileWidth, kTileHeight), 0xC0408060u, static_cast<DRAW_TYPE>(0), 0);
        std::vector<std::unique_ptr<CQuorSprite>> sprites = sprite_grid::MakeGrid(&surface, 1);
        g_WindowSystem.pcGetSpriteScreen(0)->pGetScreenEffect(0)->bBeginEffect(sprite_grid::kSprites / 2, 128,
                                                                                EFFECT_TYPE_BLACK, 1, 0, 0);
        double totalMs = 0.0;
        bench_counts::CFrameCounts counts;
        for (auto _ : state) {
            plat::Gx2Backend().ClearCounts();
            const auto start = std::chrono::steady_clock::now();
            g_WindowSystem.ManagedUpdateOffScreen();
            totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            counts.Add(plat::Gx2Backend().rCounts());
            g_StandInJournal.Clear();
        }
        sprite_grid::ReportFrames(state, totalMs);
        counts.Report(state);
        sprites.clear();
        g_WindowSystem.Destroy();
        surface.Destroy();
    }
    plat::bGx2SelectBackend(plat::GX2_BACKEND_NULL, nullptr);
}

BENCHMARK(BM_FullScreenOfSpritesThroughTheDisplay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace display_frame_bench
