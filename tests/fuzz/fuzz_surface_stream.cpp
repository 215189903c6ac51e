// Fuzz target for the pictures the screens read straight into surfaces from G1T streams (the start-up
// backgrounds, the campaign's pictures, the tutorial stills): the input is a file, read as an array of
// surfaces, as one surface, and again into the surfaces it made. A refused array leaves nothing
// allocated, a null array and a count of 0; a made one holds as many surfaces as the file names, each
// a plain picture up to 4,096 pixels a side, and destroying it gives every byte back.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "core/fs/input_stream.h"
#include "core/memory/memory_allocator.h"
#include "fuzz/fuzz_buffer.h"
#include "fuzz/fuzz_check.h"
#include "ui/framework/quor_surface.h"

namespace {

using fuzz_env::Check;

// The array of surfaces comes from this heap; the pictures themselves from the host's.
constexpr uint32_t kHeapBytes = 1u << 20;
constexpr uint32_t kMaxInput = 1u << 20;
constexpr int32_t kMaxSide = 4096;

ovra::CMemoryAllocator& Heap()
{
    static std::unique_ptr<uint8_t[]> s_Memory(new uint8_t[kHeapBytes]);
    static ovra::CMemoryAllocator s_Heap;
    static const bool s_bReady = s_Heap.Init(s_Memory.get(), kHeapBytes, 4, 4, 16);
    Check(s_bReady);
    return s_Heap;
}

void CheckPicture(const CQuorSurface& surface)
{
    Check(surface.isImage());
    const int32_t w = surface.nGetWidth();
    const int32_t h = surface.nGetHeight();
    Check(w >= 1 && w <= kMaxSide && (w & (w - 1)) == 0);
    Check(h >= 1 && h <= kMaxSide && (h & (h - 1)) == 0);
    Check(surface.uiGetImageBytes() != 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const uint32_t length = static_cast<uint32_t>(size < kMaxInput ? size : kMaxInput);
    static fuzz_env::CExactBuffer s_Input{kMaxInput};
    uint8_t* bytes = s_Input.pTakeCopy(data, length);
    ovra::CMemoryAllocator& heap = Heap();
    const uint32_t used = heap.GetUsedSize();

    CQuorSurface* surfaces = nullptr;
    uint32_t count = 0;
    {
        ovra::CByteArrayInputStream stream;
        Check(stream.Open(bytes, 0, length));
        if (!CQuorSurface::bCreateFromStream(&stream, surfaces, count, &heap)) {
            Check(surfaces == nullptr && count == 0);
            Check(heap.GetUsedSize() == used);
        } else {
            Check(surfaces != nullptr && count != 0);
            for (uint32_t i = 0; i < count; ++i) {
                CheckPicture(surfaces[i]);
            }
        }
    }

    CQuorSurface one;
    {
        ovra::CByteArrayInputStream stream;
        Check(stream.Open(bytes, 0, length));
        Check(one.bCreateOneTexFromStream(&stream));
        if (one.isImage()) {
            CheckPicture(one);
            // The array's first picture is the same texture.
            Check(count == 0 || (surfaces[0].nGetWidth() == one.nGetWidth() &&
                                 surfaces[0].nGetHeight() == one.nGetHeight() &&
                                 surfaces[0].eGetFormat() == one.eGetFormat()));
        } else {
            Check(count == 0);
        }
    }

    // Read again into the surfaces the file made: every one of them takes its texture once more.
    if (count != 0) {
        ovra::CByteArrayInputStream stream;
        Check(stream.Open(bytes, 0, length));
        Check(CQuorSurface::bLoadFromStream(&stream, surfaces, count));
        CQuorSurface::DestroyFromStream(surfaces, count);
        Check(surfaces == nullptr && count == 0);
    }
    Check(heap.GetUsedSize() == used);
    return 0;
}
