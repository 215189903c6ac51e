// A heap of the engine's own allocator over a block of its own, for what a test has a manager or a
// loader allocate; the safe form (every operation under the engine system's allocator mutex) is the
// one the shell's heaps are, which objects shared with engine threads require.
#pragma once

#include <cstdint>
#include <memory>

#include "core/memory/memory_allocator.h"
#include "core/system/safe_memory_allocator.h"

template <class Allocator>
class CTestHeapOf {
public:
    explicit CTestHeapOf(uint32_t size = 4u << 20)
        : m_pMemory(new uint8_t[size]), m_bReady(m_Heap.Init(m_pMemory.get(), size, 4, 4, 16))
    {
    }
    CTestHeapOf(const CTestHeapOf&) = delete;
    CTestHeapOf& operator=(const CTestHeapOf&) = delete;

    Allocator* pGet() { return &m_Heap; }
    // Whether the heap could be set up.
    bool isReady() const { return m_bReady; }

private:
    std::unique_ptr<uint8_t[]> m_pMemory;
    Allocator m_Heap;
    bool m_bReady;
};

using CTestHeap = CTestHeapOf<ovra::CMemoryAllocator>;
using CSafeTestHeap = CTestHeapOf<ovra::CSafeMemoryAllocator>;
