// The allocator interface's own operations: zero-filled allocation and the concrete-heap query.
#include "core/memory/memory_allocator_if.h"

#include <cstring>

namespace ovra {

void* IMemoryAllocator::AllocZ(uint32_t size, const S_MEM_ALLOC_INFO& info)
{
    void* p = Alloc(size, info);
    if (p != nullptr) {
        std::memset(p, 0, size);
    }
    return p;
}

void* IMemoryAllocator::AlignZ(uint32_t size, uint32_t align, const S_MEM_ALLOC_INFO& info)
{
    void* p = Align(size, align, info);
    if (p != nullptr) {
        std::memset(p, 0, size);
    }
    return p;
}

const CMemoryAllocator* IMemoryAllocator::AsCMemoryAllocator() const { return nullptr; }

}  // namespace ovra
