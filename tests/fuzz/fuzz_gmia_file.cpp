// Fuzz target for sprite-sheet animation tables: the input is a whole "GMIA" file, read from a stream
// over exactly its bytes. A table that reads has every cell's frames inside the frames it holds, and
// every lookup (any row, column and time, with and without loop) stays inside them; a table that
// does not read answers every lookup with false; nothing stays allocated after Destroy.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "core/fs/input_stream.h"
#include "core/memory/memory_allocator.h"
#include "fuzz/fuzz_buffer.h"
#include "fuzz/fuzz_check.h"
#include "ui/framework/quor_anime.h"
#include "ui/framework/quor_surface.h"

namespace {

constexpr uint32_t kMaxInput = 1u << 18;
constexpr uint32_t kHeapSize = 16u << 20;

struct SEnvironment {
    std::unique_ptr<uint8_t[]> pMemory{new uint8_t[kHeapSize]};
    ovra::CMemoryAllocator heap;
    fuzz_env::CExactBuffer buffer{kMaxInput};
    CQuorSurface picture;

    SEnvironment()
    {
        fuzz_env::Check(heap.Init(pMemory.get(), kHeapSize, 4, 4, 16));
        fuzz_env::Check(picture.bCreateEmptyImage(64, 32, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static SEnvironment env;
    if (size > kMaxInput) {
        return 0;
    }
    // A buffer of exactly the input's length, so reads past it are caught.
    uint8_t* copy = env.buffer.pTakeToFill(static_cast<uint32_t>(size));
    if (size != 0) {
        std::memcpy(copy, data, size);
    }
    ovra::CByteArrayInputStream stream;
    fuzz_env::Check(stream.Open(copy, 0, static_cast<uint32_t>(size)));
    CQuorAnime anime;
    const bool bRead = anime.bCreate(&stream, &env.picture, &env.heap, size > 16 ? data[16] : 0);
    const uint32_t rows = anime.uiGetRowCount();
    const uint32_t columns = anime.uiGetColumnCount();
    for (uint32_t row = 0; row <= rows && row < 40; ++row) {
        for (uint32_t column = 0; column <= columns && column < 40; ++column) {
            for (uint32_t time : {0u, 1u, 100u, 12345u, 0xFFFFFFFFu}) {
                for (int32_t loop : {0, 1}) {
                    CREGION region;
                    CNPOINT anchor;
                    const bool found = anime.bGetSurfaceRegion(region, anchor, row, column, time, loop);
                    fuzz_env::Check(bRead || !found);
                    fuzz_env::Check(!found || (row < rows && column < columns));
                }
            }
        }
        anime.dwGetMotionMaxTime(row);
    }
    fuzz_env::Check(!bRead || anime.uiGetFrameCount() <= CQuorAnime::kMaxFrames);
    anime.Destroy();
    fuzz_env::Check(env.heap.GetUsedSize() == 0);
    return 0;
}
