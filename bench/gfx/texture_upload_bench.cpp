// Texture upload through the GPU stand-in against a plain memcpy of the same bytes: a 1,024 x 1,024
// texture of 32-bit RGBA (format 9, 4 MiB) and the same picture in BC3 (format 98, 1 MiB).
// Three paths: the processor writing a locked level (lock, copy rows, unlock, the pending cache
// invalidation run as a bind would), a G1T file loaded into a texture context from memory, and the
// BC3 decoding the gl backend runs when it uploads a block-compressed image. Null backend.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "content_builder/g1t_writer.h"
#include "core/fs/input_stream.h"
#include "core/system/cafe_system.h"
#include "gfx/device/g1t_heap_device.h"
#include "gfx/resources/cafe_tex_context.h"
#include "gfx/resources/cafe_texture.h"
#include "platform/gx2/gx2_block_decode.h"
#include "platform/gx2/gx2_call_log.h"

namespace {

// Measures several ways of getting the same 1024-pixel-square picture into a texture, with a plain
// copy as the yardstick. A shared SBench, built on first use, holds the device and, for each
// format, the file and the GPU-layout image. The benchmark argument picks the format and serves as
// index into those arrays, so Format, Label and the order in the constructor must agree: 0 is
// RGBA8, 1 is BC3. Rates count the bytes of the GPU image.
constexpr uint32_t kSide = 1024;
// Must stay the base-2 logarithm of kSide, since the file writer takes the logarithm and
// CreateTexture the side.
constexpr uint32_t kLog2Side = 10;
constexpr uint32_t kHeapBytes = 64u << 20;

// Members are initialized in declaration order, so heapDevice has to stand before device, which
// reads from it.
struct SBench {
    g1t_heap_device::SHeapDevice heapDevice{kHeapBytes};
    ovra::CCafeGraphicsDevice* device = heapDevice.device;
    // Per format: the file, and its image as the GPU lays it out.
    content_builder::Bytes files[2];
    content_builder::Bytes images[2];

    SBench()
    {
        content_builder::Bytes pixels(size_t{kSide} * kSide * 4);
        for (size_t i = 0; i < pixels.size(); ++i) {
            // i / 4 is the pixel and i % 4 the channel, so the value is 3x + 5y + 60 * channel,
            // cut to a byte. Byte 4102 is pixel (1, 1), channel 2: 3 + 5 + 120 = 128.
            pixels[i] = static_cast<uint8_t>((i / 4 % kSide) * 3 + (i / 4 / kSide) * 5 + i % 4 * 60);
        }
        const uint32_t formats[2] = {content_builder::kG1TFormatRGBA8, content_builder::kG1TFormatBC3};
        for (int k = 0; k < 2; ++k) {
            content_builder::SG1TTexture t;
            t.uiFormat = formats[k];
            t.uiLog2Width = kLog2Side;
            t.uiLog2Height = kLog2Side;
            // Both formats start from the same RGBA pixels; the builders are given the target
            // format.
            t.levels = {pixels};
            content_builder::bBuildG1TImage(t, &images[k]);
            content_builder::bBuildG1T({t}, &files[k]);
        }
    }
};

SBench& Bench()
{
    // A local static is constructed at the first call. The benchmarks call Bench before their
    // loops, so the building is not timed.
    static SBench s_Bench;
    return s_Bench;
}

// Valid only for benchmarks registered with Arg; BM_BC3DecodeForGlUpload has none and sets its own
// label.
int Index(benchmark::State& state) { return static_cast<int>(state.range(0)); }
ovra::OVRA_PIXEL_FORMAT Format(int index) { return index == 0 ? ovra::OVRA_PIXEL_FORMAT_R8G8B8A8 : ovra::OVRA_PIXEL_FORMAT_BC3; }

void Label(benchmark::State& state, size_t bytes)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
    state.SetLabel(Index(state) == 0 ? "RGBA8 1024x1024" : "BC3 1024x1024");
}

void BM_Memcpy(benchmark::State& state)
{
    const content_builder::Bytes& image = Bench().images[Index(state)];
    std::vector<uint8_t> target(image.size());
    for (auto _ : state) {
        std::memcpy(target.data(), image.data(), image.size());
        benchmark::DoNotOptimize(target.data());
        // Together with DoNotOptimize this forces the copy to take place in each pass, though
        // nobody reads the target.
        benchmark::ClobberMemory();
    }
    Label(state, image.size());
}

void BM_LockedLevelUpload(benchmark::State& state)
{
    SBench& b = Bench();
    const content_builder::Bytes& image = b.images[Index(state)];
    ovra::CCafeTexture* texture =
        b.device->CreateTexture(kSide, kSide, 1, Format(Index(state)), ovra::OVRA_GD_TEXTURE_USAGE_DEFAULT);
    if (texture == nullptr) {
        state.SkipWithError("no texture");
        return;
    }
    for (auto _ : state) {
        void* pixels = nullptr;
        const uint32_t rowBytes = texture->Lock(&pixels, 0, ovra::OVRA_LOCK_HINT_NONE);
        // Rows of storage, not of pixels. With 4096 bytes per row, RGBA8 has 1024 rows, while BC3
        // has 256, one per row of 4x4 blocks.
        const uint32_t rows = static_cast<uint32_t>(image.size() / rowBytes);
        for (uint32_t y = 0; y < rows; ++y) {
            // Source and target advance by the same pitch, so the prepared image must have the row
            // layout of the locked level.
            std::memcpy(static_cast<uint8_t*>(pixels) + size_t{y} * rowBytes, image.data() + size_t{y} * rowBytes,
                        rowBytes);
        }
        texture->Unlock(0);
        // Runs the invalidation inside the timed loop; without a bind here, its cost would
        // otherwise be missing from the result.
        texture->GetElem().updater.InvalidateResource();
        benchmark::ClobberMemory();
    }
    ovra::bReleaseResource(texture);
    plat::Gx2LogClear();
    Label(state, image.size());
}

void BM_G1TLoad(benchmark::State& state)
{
    SBench& b = Bench();
    const content_builder::Bytes& file = b.files[Index(state)];
    for (auto _ : state) {
        // The stream reads the file from memory, so no disk access enters the time.
        ovra::CByteArrayInputStream stream;
        stream.Open(file.data(), 0, static_cast<uint32_t>(file.size()));
        ovra::CCafeTexContext* context = b.device->CreateTexContext(&stream);
        if (context == nullptr) {
            state.SkipWithError("load failed");
            return;
        }
        // Released in each pass, so the time includes the release. At 4 MiB an image, sixteen left
        // unreleased would already equal kHeapBytes.
        ovra::bReleaseResource(context);
    }
    plat::Gx2LogClear();
    // Reports the image size rather than the file size, to match the other paths.
    Label(state, b.images[Index(state)].size());
}

void BM_BC3DecodeForGlUpload(benchmark::State& state)
{
    const content_builder::Bytes& image = Bench().images[1];
    std::vector<uint8_t> rgba(size_t{kSide} * kSide * 4);
    for (auto _ : state) {
        // The pitch is given in blocks: 1024 / 4 = 256 per row.
        plat::Gx2DecodeBlockImage(image.data(), kSide / 4, kSide, kSide, true, rgba.data());
        benchmark::DoNotOptimize(rgba.data());
    }
    // Counts the 1 MiB of compressed input, not the 4 MiB of RGBA written.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(image.size()));
    state.SetLabel("BC3 1024x1024");
}

BENCHMARK(BM_Memcpy)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LockedLevelUpload)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_G1TLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BC3DecodeForGlUpload)->Unit(benchmark::kMicrosecond);

}  // namespace
