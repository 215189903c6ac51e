// Fuzz target for LZP archives: the input is an archive, decoded whole and again through the
// resumable decoder in chunks of pseudo-random sizes drawn from the input itself. Both must agree:
// the same verdict where the whole archive was at hand, and the same bytes when it decodes.
//
// The output block is exactly the header's decoded size (capped at 64 KiB; a larger size fails the
// capacity check), so any write past it is caught by the sanitizer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/resource/lzp.h"

namespace {

constexpr uint32_t kMaxOutput = 1u << 16;

uint32_t uiSeedOf(const uint8_t* data, size_t size)
{
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < size; ++i) {
        h = (h ^ data[i]) * 16777619u;
    }
    return h | 1u;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (kMaxOutput << 2)) {
        return 0;
    }
    const uint32_t length = static_cast<uint32_t>(size);
    const uint32_t decodeSize = length >= kLzpHeaderSize ? LZP_GetDecodeSize(data) : 0;
    const uint32_t capacity = decodeSize < kMaxOutput ? decodeSize : kMaxOutput;
    std::unique_ptr<uint8_t[]> whole(new uint8_t[capacity == 0 ? 1 : capacity]);
    std::unique_ptr<uint8_t[]> chunked(new uint8_t[capacity == 0 ? 1 : capacity]);

    const bool ok = LZP_Decode(whole.get(), capacity, data, length);

    // Chunks of 1 to 64 bytes after a first chunk holding the header.
    uint32_t rng = uiSeedOf(data, size);
    auto next = [&rng] {
        rng ^= rng << 13;
        rng ^= rng >> 17;
        rng ^= rng << 5;
        return rng;
    };
    uint32_t pos = length < kLzpHeaderSize + 1 ? length : kLzpHeaderSize + next() % 8;
    pos = pos < length ? pos : length;
    ELzpDivResult r = LZP_DecodeDivInput(chunked.get(), capacity, data, static_cast<int32_t>(pos));
    while (r == LZP_DIV_MORE && pos < length) {
        uint32_t n = 1 + next() % 64;
        n = n < length - pos ? n : length - pos;
        r = LZP_DecodeDivInput(nullptr, 0, data + pos, static_cast<int32_t>(n));
        pos += n;
    }

    if (ok != (r == LZP_DIV_END)) {
        std::abort();
    }
    if (ok && std::memcmp(whole.get(), chunked.get(), capacity) != 0) {
        std::abort();
    }
    return 0;
}
