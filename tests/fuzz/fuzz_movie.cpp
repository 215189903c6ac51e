// Fuzz target for movies: the input is a movie file held in memory, read through the demux
// framework's header pass, played in windows of 100 ms (at most 3 seconds of them), drained and
// closed. Any result is allowed; reads and writes outside the file, the rings and the decoders'
// buffers are caught by the sanitizer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "for_cafe/video/movie_driver.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20)) {
        return 0;
    }
    moviedrv::CMovieDriver driver;
    driver.UseImage(std::string(reinterpret_cast<const char*>(data), size));
    const int32_t result = driver.PlayWhole(30);
    fuzz_env::Check(result == 0 || result == 10 || result == -1);
    return 0;
}
