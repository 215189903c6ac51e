// A guard over one allocation made while a resource is built: unless the builder saves it once the
// resource is complete, the block is freed when the guard goes out of scope, through the allocator
// it came from (the engine system's default allocator when none was given), so a failure part-way
// leaves nothing allocated.
#pragma once

#include "core/memory/memory_allocator_if.h"

namespace ovra {

// The engine system's default allocator; null while no engine system exists.
IMemoryAllocator* pGetSystemDefaultAllocator();

template <typename T>
class ScopedFreeMemory {
public:
    ScopedFreeMemory(T* p, IMemoryAllocator* allocator) : m_pData(p), m_pAllocator(allocator) {}
    ~ScopedFreeMemory() { FinalRelease(); }
    ScopedFreeMemory(const ScopedFreeMemory&) = delete;
    ScopedFreeMemory& operator=(const ScopedFreeMemory&) = delete;

    // The block is the resource's now: it is kept when the guard ends.
    void Save() { m_bSaved = true; }
    T* get() const { return m_pData; }

private:
    void FinalRelease()
    {
        if (m_bSaved || m_pData == nullptr) {
            return;
        }
        IMemoryAllocator* allocator = m_pAllocator != nullptr ? m_pAllocator : pGetSystemDefaultAllocator();
        if (allocator != nullptr) {
            allocator->Free(const_cast<void*>(static_cast<const void*>(m_pData)));
        }
        m_pData = nullptr;
    }

    T* m_pData;
    IMemoryAllocator* m_pAllocator;
    bool m_bSaved = false;
};

}  // namespace ovra
