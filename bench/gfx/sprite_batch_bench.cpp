// One frame of 10,000 sprites from one 64x64 texture through the 2-D batch, as the game draws a
// frame: the frame opened on the 1280x720 back buffer, the normal render state, one batch, the
// frame ended and presented, the GPU finished. On the gl backend (argument 1) the time is the
// whole frame with Mesa's rendering; on the null backend (argument 0) it is the engine's own work.
// The frame time is reported in milliseconds and as a share of the 16.7 ms budget of a 60 Hz frame
// ("frame_ms", "budget_%"), with what the backend did per frame (bench_counts.h). On the gl backend
// each frame is followed by the same quads drawn by a minimal OpenGL ES program (gles_reference.h),
// the limit of the renderer on this machine at this moment: its frame time ("minimal_ms") and the
// engine's as a multiple of it ("x_minimal").
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/device/cafe_raw_graphics_device.h"
#include "gfx/device/g1t_heap_device.h"
#include "gfx/resources/cafe_texture.h"
#include "platform/gx2/gx2.h"
#include "platform/gx2/gx2_backend.h"
#include "platform/gx2/gx2_call_log.h"
#include "support/bench_counts.h"
#include "support/gles_reference.h"

namespace {

constexpr uint32_t kHeapBytes = 96u << 20;
constexpr int32_t kSprites = 10000;
constexpr int32_t kTextureSide = 64;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

void BM_TenThousandSpritesOneFrame(benchmark::State& state)
{
    std::string error;
    static g1t_heap_device::SHeapDevice s_Heap(kHeapBytes);
    ovra::CCafeGraphicsDevice* device = s_Heap.device;
    const auto backend = static_cast<plat::EGx2Backend>(state.range(0));
    state.SetLabel(backend == plat::GX2_BACKEND_GL ? "gl" : "null");
    if (!plat::bGx2SelectBackend(backend, &error)) {
        state.SkipWithError(("the gl backend needs an EGL display: " + error).c_str());
        return;
    }
    const ovra::S_GD_PARAMS params = {1280, 720, 2, 9, 19, 1, 6, 0, 1280, 720, 0, 0};
    ovra::CCafeTexture* texture = nullptr;
    if (!device->Reset(params, nullptr) ||
        (texture = device->CreateTexture(kTextureSide, kTextureSide, 1, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8,
                                         ovra::OVRA_GD_TEXTURE_USAGE_DEFAULT)) == nullptr) {
        state.SkipWithError("no device or texture");
        plat::bGx2SelectBackend(plat::GX2_BACKEND_NULL, nullptr);
        return;
    }
    void* pixels = nullptr;
    const uint32_t rowBytes = texture->Lock(&pixels, 0, ovra::OVRA_LOCK_HINT_NONE);
    for (int32_t y = 0; pixels != nullptr && y < kTextureSide; ++y) {
        auto* row = static_cast<uint8_t*>(pixels) + static_cast<size_t>(y) * rowBytes;
        for (int32_t x = 0; x < kTextureSide; ++x) {
            const uint8_t texel[4] = {static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 4), 128, 255};
            std::memcpy(row + x * 4, texel, 4);
        }
    }
    texture->Unlock(0);

    // The same texels and quads for the minimal program.
    std::vector<uint8_t> texels(static_cast<size_t>(kTextureSide) * kTextureSide * 4);
    std::vector<gles_reference::SVertex> quads;
    for (int32_t y = 0; y < kTextureSide; ++y) {
        for (int32_t x = 0; x < kTextureSide; ++x) {
            const uint8_t texel[4] = {static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 4), 128, 255};
            std::memcpy(&texels[(static_cast<size_t>(y) * kTextureSide + x) * 4], texel, 4);
        }
    }
    const uint8_t grey[4] = {128, 128, 128, 128};
    for (int32_t i = 0; i < kSprites; ++i) {
        const float x = static_cast<float>(i * 37 % (1280 - kTextureSide));
        const float y = static_cast<float>(i * 53 % (720 - kTextureSide));
        gles_reference::AddQuad(&quads, x, y, x + kTextureSide, y + kTextureSide, grey);
    }
    static gles_reference::CReference* s_pReference = nullptr;
    if (backend == plat::GX2_BACKEND_GL && s_pReference == nullptr) {
        auto* reference = new gles_reference::CReference();  // kept to the process end, as its display
        if (!reference->bCreate(1280, 720, kTextureSide, kTextureSide, texels.data(), &error)) {
            state.SkipWithError(("the minimal program cannot start: " + error).c_str());
            delete reference;
            return;
        }
        s_pReference = reference;
    }

    ovra::CCafeRawGraphicsDevice raw(device);
    const ovra::S_RGBA8 neutral = {128, 128, 128, 128};
    const ovra::S_FLOAT_RECT whole = {0.0f, 0.0f, 1.0f, 1.0f};
    int32_t drawn = 0;
    double totalMs = 0.0;
    double minimalMs = 0.0;
    bench_counts::CFrameCounts counts;
    for (auto _ : state) {
        plat::Gx2Backend().ClearCounts();
        const auto start = std::chrono::steady_clock::now();
        raw.BeginRendering(0x1F, 0x000000FFu, 1.0f, 0, 0);
        device->SetNormalRenderState();
        device->Set2DTexOp(ovra::OVRA_GD_2D_TEXOP_MODULATE_2X, nullptr);
        if (device->Begin2D()) {
            device->SetTexture(0, &texture->GetElem());
            drawn = 0;
            for (int32_t i = 0; i < kSprites; ++i) {
                const float x = static_cast<float>(i * 37 % (1280 - kTextureSide));
                const float y = static_cast<float>(i * 53 % (720 - kTextureSide));
                drawn += device->Draw2DSpriteInternal(
                             ovra::S_FLOAT_RECT{x, y, x + kTextureSide, y + kTextureSide}, whole, neutral, 0.0f)
                             ? 1
                             : 0;
            }
            device->End2D();
        }
        device->EndRendering(0x11);
        device->Present(nullptr);
        GX2DrawDone();
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        counts.Add(plat::Gx2Backend().rCounts());
        plat::Gx2LogClear();
        if (backend == plat::GX2_BACKEND_GL) {
            minimalMs += s_pReference->dFrameMs(quads);
        }
    }
    if (drawn != kSprites) {
        state.SkipWithError("not every sprite fitted the frame's section");
    }
    state.counters["frame_ms"] = benchmark::Counter(totalMs, benchmark::Counter::kAvgIterations);
    state.counters["budget_%"] = benchmark::Counter(totalMs * 100.0 / kFrameBudgetMs,
                                                    benchmark::Counter::kAvgIterations);
    counts.Report(state);
    if (backend == plat::GX2_BACKEND_GL && minimalMs > 0.0) {
        state.counters["minimal_ms"] = benchmark::Counter(minimalMs, benchmark::Counter::kAvgIterations);
        state.counters["x_minimal"] = totalMs / minimalMs;
    }
    device->SetTexture(0, nullptr);
    device->DeleteTexture(texture);
    device->Term();
    plat::bGx2SelectBackend(plat::GX2_BACKEND_NULL, nullptr);
}

BENCHMARK(BM_TenThousandSpritesOneFrame)
    ->Arg(plat::GX2_BACKEND_NULL)
    ->Arg(plat::GX2_BACKEND_GL)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
