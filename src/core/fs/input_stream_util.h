// Whole reads and long skips over an input stream, for the readers of the game's containers.
#pragma once
#include <cstdint>

#include "core/fs/input_stream.h"

namespace ovra {

// True when size bytes were read into buffer (an empty read always succeeds).
inline bool bStreamReadExact(IInputStream* stream, void* buffer, uint32_t size)
{
    return size == 0 || stream->Read(static_cast<char*>(buffer), 0, size) == size;
}

// Moves the stream forward by n bytes, in steps the stream interface can take. Streams that cannot
// tell how far they moved answer n; a short stream then shows at the next read.
inline bool bStreamSkip(IInputStream* stream, uint64_t n)
{
    while (n > 0) {
        const uint32_t step = n > 0x40000000u ? 0x40000000u : static_cast<uint32_t>(n);
        if (stream->Skip(step) != step) {
            return false;
        }
        n -= step;
    }
    return true;
}

}  // namespace ovra
