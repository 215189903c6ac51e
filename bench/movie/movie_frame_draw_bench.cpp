// One movie frame drawn on the gl backend as the video output draws it: a 1920 x 1088 NV12 frame
// turned to RGB by the movie shaders into the player's 1920 x 1080 render target, the GPU's work
// finished each time (the benchmark fails to start without an EGL display).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "for_cafe/video/cafe_pd_video_player.h"
#include "for_cafe/video/mp4_demux_core.h"
#include "for_cafe/video/video_draw.h"
#include "platform/gx2/gx2.h"
#include "platform/gx2/gx2_backend.h"
#include "platform/gx2/gx2_calls.h"
#include "platform/h264/h264dec.h"
#include "platform/kernel/os_heap.h"

namespace {

namespace vfc = ovra::video::for_cafe;

// Times a single draw of a synthetic frame, with no file or decoder involved. A demux core that
// carries only picture sizes is put into slot 0 of the global table, then a player gets its memory
// callbacks and render target, and the video buffer is set up from the core's coded size. The same
// frame is drawn in every iteration, and the teardown undoes the setup in reverse.
constexpr uint32_t kWidth = 1920;
constexpr uint32_t kHeight = 1080;

void* Alloc(void*, uint32_t size, int32_t alignment)
{
    // Alignments below 4, zero and negative ones included, become 4 before the cast; a plain cast
    // would turn -1 into 4294967295.
    return plat::pHeapAllocAligned(size, static_cast<uint32_t>(alignment < 4 ? 4 : alignment));
}
void Free(void*, void* memory) { plat::HeapFree(memory); }

void BM_MovieFrameDraw(benchmark::State& state)
{
    GX2Init(nullptr, 0);
    std::string error;
    if (!plat::bGx2SelectBackend(plat::GX2_BACKEND_GL, &error)) {
        state.SkipWithError(("the gl backend needs an EGL display: " + error).c_str());
        GX2Shutdown();
        return;
    }
    auto core = std::make_unique<vfc::MP4DemuxCore>();
    core->HasVideo = 1;
    core->codedWidth = H264DecCodedSize(kWidth);
    // Coded sizes are whole 16-pixel macroblocks, so 1080 rows become 1088 while the track keeps
    // the visible 1080.
    core->codedHeight = H264DecCodedSize(kHeight);
    core->videoTrack.width = kWidth;
    core->videoTrack.height = kHeight;
    // The table only borrows the pointer; the unique_ptr keeps ownership, so the slot is cleared
    // before the core is destroyed.
    vfc::MP4DemuxCorePtr[0] = core.get();
    {
        // This scope destroys the player while the slot and the gl backend are still in place.
        ovra::CCafePDVideoPlayer player;
        player.Initialize(ovra::CAFE_VIDEO_MEMORY_PARAMETER{nullptr, &Alloc, &Free, nullptr, 0},
                          ovra::CAFE_VIDEO_PREFETCH_PARAMETER{0x4000, 16, 2, 4, 0, 8});
        if (!player.ResetTarget()) {
            state.SkipWithError("the render target could not be made");
        } else {
            vfc::InitVideoBuffer(0, static_cast<uint16_t>(core->codedWidth), static_cast<uint16_t>(core->codedHeight));
            // Luma in horizontal ramps, the chroma pairs in vertical ones.
            std::vector<uint8_t> frame(H264DecFrameBytes(kWidth, kHeight));
            const uint32_t pitch = H264DecPitch(kWidth);
            const uint32_t rows = H264DecCodedSize(kHeight);
            for (uint32_t y = 0; y < rows; ++y) {
                for (uint32_t x = 0; x < pitch; ++x) {
                    // The cast wraps, so the ramp restarts every 256 pixels.
                    frame[y * pitch + x] = static_cast<uint8_t>(x);
                }
            }
            for (uint32_t y = 0; y < rows / 2; ++y) {
                for (uint32_t x = 0; x < pitch; ++x) {
                    // Chroma follows all the luma rows, at half the rows but the full pitch, as
                    // its two components alternate byte by byte. In row 200 the even bytes are 200
                    // and the odd ones 264, wrapped to 8.
                    frame[pitch * rows + y * pitch + x] = static_cast<uint8_t>(y + x % 2 * 64);
                }
            }
            GX2Invalidate(GX2_INVALIDATE_MODE_CPU | GX2_INVALIDATE_MODE_TEXTURE, frame.data(),
                          static_cast<uint32_t>(frame.size()));
            for (auto _ : state) {
                if (vfc::VideoDrawFirst(frame.data(), 0) != 0) {
                    state.SkipWithError("the frame was refused");
                    // Leaves the loop rather than the function, so the teardown below still runs.
                    break;
                }
                // Without this wait an iteration could end with the GPU still drawing.
                GX2DrawDone();
            }
        }
        player.Term();
    }
    vfc::MP4DemuxCorePtr[0] = nullptr;
    plat::bGx2SelectBackend(plat::GX2_BACKEND_NULL, nullptr);
    GX2Shutdown();
}
BENCHMARK(BM_MovieFrameDraw)->Unit(benchmark::kMillisecond);

}  // namespace
