// One frame of the display with a full screen of 2,000 sprites (a 50 x 40 grid of 26 x 18 tiles over
// 1280 x 720 from one surface, blended) and a screen effect over half of them, as the frame pump
// draws it: the display's device frame opened, the sprite passes drawn through the device into the
// off-screen picture, the picture put on the back buffer, the frame presented. On the gl backend
// (argument 1) the time includes Mesa's rendering and the effect's read-back of the picture; on the
// null backend (argument 0) it is the program's own work. Reported in milliseconds and as a share of
// the 16.7 ms budget of a 60 Hz frame ("frame_ms", "budget_%").
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/stand_in_journal.h"
#include "gfx/device/g1t_heap_device.h"
#include "platform/gx2/gx2_backend.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/window_system.h"

namespace display_frame_bench {

constexpr uint32_t kHeapBytes = 96u << 20;
constexpr int32_t kColumns = 50;
constexpr int32_t kRows = 40;
constexpr int32_t kTileWidth = 26;
constexpr int32_t kTileHeight = 18;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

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
        std::vector<std::unique_ptr<CQuorSprite>> sprites;
        for (int32_t row = 0; row < kRows; ++row) {
            for (int32_t column = 0; column < kColumns; ++column) {
                auto sprite = std::make_unique<CQuorSprite>();
                const uint32_t priority = static_cast<uint32_t>(row * kColumns + column + 1);
                sprite->Initialize(priority, CREGION(column * kTileWidth, row * kTileHeight, kTileWidth, kTileHeight),
                                   nullptr, static_cast<DRAW_TYPE>(2));
                sprite->SetSurface(&surface);
                sprite->SetSrcRegion(CREGION(0, 0, kTileWidth, kTileHeight));
                sprite->bAddToManager();
                sprites.push_back(std::move(sprite));
            }
        }
        g_WindowSystem.pcGetSpriteScreen(0)->pGetScreenEffect(0)->bBeginEffect(kRows * kColumns / 2, 128,
                                                                                EFFECT_TYPE_BLACK, 1, 0, 0);
        double totalMs = 0.0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            g_WindowSystem.ManagedUpdateOffScreen();
            totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            g_StandInJournal.Clear();
        }
        state.counters["frame_ms"] = benchmark::Counter(totalMs, benchmark::Counter::kAvgIterations);
        state.counters["budget_%"] =
            benchmark::Counter(totalMs * 100.0 / kFrameBudgetMs, benchmark::Counter::kAvgIterations);
        state.SetItemsProcessed(state.iterations() * kRows * kColumns);
        sprites.clear();
        g_WindowSystem.Destroy();
        surface.Destroy();
    }
    plat::bGx2SelectBackend(plat::GX2_BACKEND_NULL, nullptr);
}

BENCHMARK(BM_FullScreenOfSpritesThroughTheDisplay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace display_frame_bench
