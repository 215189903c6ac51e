// A heap of the engine's own allocator over a block of its own, for what a test has a manager or a
// loader allocate.
#pragma once

#include <cstdint>
#include <memory>

#include "core/memory/memory_allocator.h"

class CTestHeap {
public:
    explicit CTestHeap(uint32_t size = 4u << 20)
        : m_pMemory(new uint8_t[size]), m_bReady(m_Heap.Init(m_pMemory.get(), size, 4, 4, 16))
    {
    }
    CTestHeap(const CTestHeap&) = delete;
    CTestHeap& operator=(const CTestHeap&) = delete;

    ovra::CMemoryAllocator* pGet() { return &m_Heap; }
    // Whether the heap could be set up.
    bool isReady() const { return m_bReady; }

private:
    std::unique_ptr<uint8_t[]> m_pMemory;
    ovra::CMemoryAllocator m_Heap;
    bool m_bReady;
};
