// Fuzz target for movies: the input is a movie file held in memory, read through the demux
// framework's header pass, played in windows of 100 ms (at most 3 seconds of them), drained and
// closed. Any result is allowed; reads and writes outside the file, the rings and the decoders'
// buffers are caught by the sanitizer. The framework's buffers come from a heap that keeps them from
// input to input (mapping and unmapping megabytes at every open and close was most of the time).
#include <cstddef>
#include <cstdint>
#include <string>

#include "for_cafe/video/movie_driver.h"
#include "for_cafe/video/video_memory.h"
#include "fuzz_buffer.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20)) {
        return 0;
    }
    static fuzz_env::CKeptBlocks* const s_pHeap = [] {
        auto* heap = new fuzz_env::CKeptBlocks;
        ovra::video::for_cafe::SetVideoMemoryFunctions(
            [](void* context, uint32_t bytes, int32_t alignment) {
                return bytes > moviedrv::kLargestMovieBlock
                           ? nullptr
                           : static_cast<fuzz_env::CKeptBlocks*>(context)->pAlloc(bytes, static_cast<uint32_t>(alignment));
            },
            [](void* context, void* memory) { static_cast<fuzz_env::CKeptBlocks*>(context)->Free(memory); }, heap);
        return heap;
    }();
    static_cast<void>(s_pHeap);
    moviedrv::CMovieDriver driver;
    driver.UseImage(std::string(reinterpret_cast<const char*>(data), size));
    const int32_t result = driver.PlayWhole(30);
    fuzz_env::Check(result == 0 || result == 10 || result == -1);
    return 0;
}
