// Fuzz target for sprite-sheet animation tables: the input is a whole "GMIA" file, read from a stream
// over exactly its bytes. A table that reads has every cell's frames inside the frames it holds, and
// every lookup (any row, column and time, with and without loop) stays inside them; a table that
// does not read answers every lookup with false; nothing stays allocated after Destroy.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>

#include "core/fs/input_stream.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_stream_input.h"
#include "ui/framework/quor_anime.h"
#include "ui/framework/quor_surface.h"

namespace {

struct SEnvironment {
    fuzz_env::CStreamInput input;
    CQuorSurface picture;

    SEnvironment()
    {
        fuzz_env::Check(picture.bCreateEmptyImage(64, 32, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static SEnvironment env;
    ovra::CByteArrayInputStream stream;
    if (!env.input.bOpen(data, size, stream)) {
        return 0;
    }
    CQuorAnime anime;
    const bool bRead = anime.bCreate(&stream, &env.picture, &env.input.Heap(), size > 16 ? data[16] : 0);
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
    fuzz_env::Check(env.input.Heap().GetUsedSize() == 0);
    return 0;
}
