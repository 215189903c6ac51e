// Fuzz target for resource bundles held in memory: the input is a bundle. Every member the table
// names (the first 64, and the index just past the count) is read with a buffer of exactly the
// capacity handed over, so that a read past the capacity or the bundle is caught by the sanitizer.
// A member that reads must lie inside the input, after the table, as the member check says.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/fs/input_stream.h"
#include "core/memory/memory_allocator.h"
#include "core/resource/knil_bundle.h"
#include "core/resource/res_manager.h"

namespace {

constexpr size_t kMaxInput = 1u << 18;
constexpr uint32_t kHeapSize = 1u << 20;  // holds any table of an input up to kMaxInput
constexpr uint32_t kMaxMembers = 64;

ovra::CMemoryAllocator& Heap()
{
    static uint8_t* memory = new uint8_t[kHeapSize];
    static ovra::CMemoryAllocator heap;
    static const bool ready = heap.Init(memory, kHeapSize, 4, 4, 16);
    (void)ready;
    return heap;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > kMaxInput) {
        return 0;
    }
    // A copy of exactly the input's length, so reads past it are caught.
    std::unique_ptr<uint8_t[]> bundle(new uint8_t[size == 0 ? 1 : size]);
    if (size != 0) {
        std::memcpy(bundle.get(), data, size);
    }
    const uint32_t length = static_cast<uint32_t>(size);
    ovra::CMemoryAllocator& heap = Heap();
    ovra::CByteArrayInputStream stream;
    stream.Open(bundle.get(), 0, length);

    uint32_t count = 0;
    if (length >= 8 && bKnilTableFits(bundle.get(), length)) {
        count = uiKnilCount(bundle.get());
    }
    const uint32_t tries = count < kMaxMembers ? count + 1 : kMaxMembers;
    for (uint32_t member = 0; member < tries; ++member) {
        // Capacities below, at and above the member's size, drawn from the input.
        const uint32_t capacity = length == 0 ? 16 : bundle[member % length] * 7u + member;
        std::unique_ptr<uint8_t[]> buffer(new uint8_t[capacity == 0 ? 1 : capacity]);
        uint32_t got = 0;
        const bool ok = CResManager::RequireFromMemory(&stream, &heap, member, buffer.get(), capacity, &got);
        if (ok) {
            const uint64_t start = ullKnilMemberStart(bundle.get(), member);
            if (member >= count || got == 0 || got > capacity ||
                !bKnilExtentInside(bundle.get(), start, got, length) || start + got > length ||
                std::memcmp(buffer.get(), bundle.get() + start, got) != 0) {
                std::abort();
            }
        }
    }
    if (heap.GetUsedSize() != 0) {
        std::abort();  // every table went back
    }
    return 0;
}
