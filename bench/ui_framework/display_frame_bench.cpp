// One frame of the display with a full screen of 2,000 sprites (a 50 x 40 grid of 26 x 18 tiles over
// 1280 x 720 from one surface, blended) and a screen effect over half of them, as the frame pump
// draws it: the display's device frame opened, the sprite passes drawn through the device into the
// off-screen picture, the picture put on the back buffer, the frame presented. On the gl backend
// (argument 1) the time includes Mesa's rendering, finished with GL before the clock is read (as the
// minimal program's frame is), and the effect's read-back of the picture; on the null backend
// (argument 0) it is the program's own work. Reported in milliseconds and as a share of
// the 16.7 ms budget of a 60 Hz frame ("frame_ms", "budget_%"), with what the backend did per frame
// (bench_counts.h). On the gl backend each frame is followed by the grid's quads drawn by a minimal
// OpenGL ES program (gles_reference.h) in one pass from a tile of one colour, the limit of the
// renderer for a full screen of sprites on this machine at this moment: its time ("minimal_ms") and
// the display's frame as a multiple of it ("x_minimal"; the display's frame also puts the picture on
// the back buffer and reads it back for the effect).
#include <GLES3/gl32.h>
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
#include "support/gles_reference.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/window_system.h"

namespace display_frame_bench {

constexpr uint32_t kHeapBytes = 96u << 20;
using sprite_grid::kTileHeight;
using sprite_grid::kTileWidth;

// The minimal program over the grid's quads, made once for the process and kept to its end (as its
// display); null (with the reason) when it cannot start.
gles_reference::CReference* pReference(std::string* error) {
    static gles_reference::CReference* s_pReference = nullptr;
    if (s_pReference == nullptr) {
        const std::vector<uint8_t> texels(static_cast<size_t>(kTileWidth) * kTileHeight * 4, 0xC0);
        auto* reference = new gles_reference::CReference();
        if (!reference->bCreate(1280, 720, kTileWidth, kTileHeight, texels.data(), error)) {
            delete reference;
            return nullptr;
        }
        s_pReference = reference;
    }
    return s_pReference;
}

// The grid's quads as the 2-D batch writes them, at the neutral colour.
std::vector<gles_reference::SVertex> GridQuads() {
    std::vector<gles_reference::SVertex> quads;
    const uint8_t neutral[4] = {128, 128, 128, 128};
    for (int32_t row = 0; row < sprite_grid::kRows; ++row) {
        for (int32_t column = 0; column < sprite_grid::kColumns; ++column) {
            const auto x = static_cast<float>(column * kTileWidth);
            const auto y = static_cast<float>(row * kTileHeight);
            gles_reference::AddQuad(&quads, x, y, x + kTileWidth, y + kTileHeight, neutral);
        }
    }
    return quads;
}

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
    gles_reference::CReference* reference = nullptr;
    if (backend == plat::GX2_BACKEND_GL && (reference = pReference(&error)) == nullptr) {
        state.SkipWithError(("the minimal program cannot start: " + error).c_str());
        plat::bGx2SelectBackend(plat::GX2_BACKEND_NULL, nullptr);
        return;
    }
    const std::vector<gles_reference::SVertex> quads = GridQuads();
    {
        CQuorSurface surface;
        surface.bCreateEmptyImage(kTileWidth, kTileHeight, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1);
        surface.DrawFill(CREGION(0, 0, kTileWidth, kTileHeight), 0xC0408060u, static_cast<DRAW_TYPE>(0), 0);
        std::vector<std::unique_ptr<CQuorSprite>> sprites = sprite_grid::MakeGrid(&surface, 1);
        g_WindowSystem.pcGetSpriteScreen(0)->pGetScreenEffect(0)->bBeginEffect(sprite_grid::kSprites / 2, 128,
                                                                                EFFECT_TYPE_BLACK, 1, 0, 0);
        double totalMs = 0.0;
        double minimalMs = 0.0;
        bench_counts::CFrameCounts counts;
        for (auto _ : state) {
            plat::Gx2Backend().ClearCounts();
            const auto start = std::chrono::steady_clock::now();
            g_WindowSystem.ManagedUpdateOffScreen();
            if (reference != nullptr) {
                // What the frame left Mesa to draw is the frame's, not the minimal program's after it.
                glFinish();
            }
            totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            counts.Add(plat::Gx2Backend().rCounts());
            g_StandInJournal.Clear();
            if (reference != nullptr) {
                minimalMs += reference->dFrameMs(quads);
            }
        }
        sprite_grid::ReportFrames(state, totalMs);
        counts.Report(state);
        if (reference != nullptr && minimalMs > 0.0) {
            state.counters["minimal_ms"] = benchmark::Counter(minimalMs, benchmark::Counter::kAvgIterations);
            state.counters["x_minimal"] = totalMs / minimalMs;
        }
        sprites.clear();
        g_WindowSystem.Destroy();
        surface.Destroy();
    }
    plat::bGx2SelectBackend(plat::GX2_BACKEND_NULL, nullptr);
}

BENCHMARK(BM_FullScreenOfSpritesThroughTheDisplay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace display_frame_bench
