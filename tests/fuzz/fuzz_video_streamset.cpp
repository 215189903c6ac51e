// Fuzz target for the video stream set: the input is a "G1VS" file read in the loading, image and
// file-name forms from a stream over it, into a heap of 4 MiB. Every stream an accepted set hands out
// is read whole, so that a range outside the set's memory is caught.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/fs/input_stream.h"
#include "core/memory/memory_allocator.h"
#include "for_cafe/video_player/video_streamset.h"
#include "fuzz/fuzz_check.h"

namespace {

constexpr uint32_t kHeapBytes = 4u << 20;
constexpr uint32_t kMostStreams = 4096;

uint32_t uiTouchStreams(const ovra::CVideoStreamset* set)
{
    uint32_t sum = 0;
    const uint32_t count = set->uiGetStreamCount() < kMostStreams ? set->uiGetStreamCount() : kMostStreams;
    for (uint32_t i = 0; i < count; ++i) {
        const void* data = nullptr;
        uint32_t size = 0;
        if (set->bGetStream(i, &data, &size)) {
            fuzz_env::Check(data != nullptr || size == 0);
            for (uint32_t k = 0; k < size; ++k) {
                sum += static_cast<const uint8_t*>(data)[k];
            }
        }
    }
    return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static std::vector<uint8_t>* s_pMemory = new std::vector<uint8_t>(kHeapBytes);
    if (size > (1u << 20)) {
        return 0;
    }
    ovra::CMemoryAllocator heap;
    if (!heap.Init(s_pMemory->data(), kHeapBytes, 4, 4, 16)) {
        return 0;
    }
    // The input in a block of its own size, so that a read past it is caught.
    std::vector<uint8_t> bytes(data, data + size);
    uint32_t sum = 0;
    ovra::CByteArrayInputStream stream;
    for (int form = 0; form < 3; ++form) {
        if (!stream.Open(bytes.data(), 0, static_cast<uint32_t>(size))) {
            break;
        }
        ovra::CVideoStreamset* set = nullptr;
        if (form == 0) {
            set = ovra::CVideoStreamset::CreateVideoStreamset(&stream, &heap);
        } else if (form == 1) {
            // Only the header block comes from the stream: the streams of a caller's image are as
            // long as its header says, which the input need not be, so they are not read here.
            set = ovra::CVideoStreamset::CreateVideoStreamset(&stream, static_cast<const void*>(bytes.data()), &heap);
            if (set != nullptr) {
                fuzz_env::Check(set->isInMemory());
                ovra::CVideoStreamset::DeleteVideoStreamset(set);
                set = nullptr;
            }
        } else {
            set = ovra::CVideoStreamset::CreateVideoStreamset(&stream, "movie.mp4", &heap);
            if (set != nullptr) {
                fuzz_env::Check(!set->isInMemory() && set->pszGetFileName() != nullptr);
            }
        }
        if (set != nullptr) {
            sum += uiTouchStreams(set);
            set->InterRelease();
        }
        stream.Close();
    }
    fuzz_env::Check(heap.GetUsedSize() == 0);
    volatile uint32_t sink = sum;
    (void)sink;
    return 0;
}
