// A heap that passes every request on to another one, except that it refuses blocks of one size (so
// that one kind of object cannot be made), the n-th block asked for (counting from 1, with refuse at
// set), or, while refusing all is set, every block.
#pragma once

#include <cstdint>

#include "core/memory/memory_allocator_if.h"

class CRefusingHeap : public ovra::IMemoryAllocator {
public:
    explicit CRefusingHeap(ovra::IMemoryAllocator& heap, uint32_t refused = 0) : m_Heap(heap), m_uiRefused(refused) {}
    uint32_t GetMaxFreeAreaSize() const override { return m_Heap.GetMaxFreeAreaSize(); }
    uint32_t GetUsedSize() const override { return m_Heap.GetUsedSize(); }
    uint32_t GetUsedSize(uint16_t tag) const override { return m_Heap.GetUsedSize(tag); }
    uint32_t GetPoolSize() const override { return m_Heap.GetPoolSize(); }
    void* Alloc(uint32_t size, const ovra::S_MEM_ALLOC_INFO& info) override
    {
        return bRefusesNext(size) ? nullptr : m_Heap.Alloc(size, info);
    }
    void* Align(uint32_t size, uint32_t align, const ovra::S_MEM_ALLOC_INFO& info) override
    {
        return bRefusesNext(size) ? nullptr : m_Heap.Align(size, align, info);
    }
    void* Realloc(void* p, uint32_t size, const ovra::S_MEM_ALLOC_INFO& info) override
    {
        return m_Heap.Realloc(p, size, info);
    }
    void* Realign(void* p, uint32_t size, uint32_t align, const ovra::S_MEM_ALLOC_INFO& info) override
    {
        return m_Heap.Realign(p, size, align, info);
    }
    void Free(void* p) override { m_Heap.Free(p); }
    int32_t Dump() const override { return m_Heap.Dump(); }
    uint32_t GetWaterMark() const override { return m_Heap.GetWaterMark(); }
    void ClearWaterMark() override { m_Heap.ClearWaterMark(); }
    uint32_t SizeOf(const void* p) const override { return m_Heap.SizeOf(p); }
    bool IsSafe() const override { return m_Heap.IsSafe(); }
    const ovra::S_MEM_ALLOC_INFO* GetAllocInfoOf(const void* p) const override { return m_Heap.GetAllocInfoOf(p); }

    // While set, every block is refused.
    bool m_bRefuseAll = false;
    // The number of the block to refuse (0: none), and the blocks asked for so far.
    uint32_t m_uiRefuseAt = 0;
    uint32_t uiGetAsked() const { return m_uiAsked; }

private:
    bool bRefuses(uint32_t size) const { return m_bRefuseAll || (m_uiRefused != 0 && size == m_uiRefused); }
    bool bRefusesNext(uint32_t size)
    {
        ++m_uiAsked;
        return bRefuses(size) || m_uiAsked == m_uiRefuseAt;
    }

    ovra::IMemoryAllocator& m_Heap;
    uint32_t m_uiRefused;
    uint32_t m_uiAsked = 0;
};
