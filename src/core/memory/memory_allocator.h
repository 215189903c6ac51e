// The engine's heap over one caller-supplied memory block: headed blocks, free lists by size class,
// splitting and merging, a used-size counter and a high-water mark. Takes no lock.
#pragma once
#include <cstdint>

#include "core/memory/memory_allocator_if.h"

namespace ovra {

// Optional process-wide receiver of allocation failures. Slots: 0 destructor, 1 Alloc failed,
// 2 Align failed, 3 Realloc failed, 4 Realign failed.
class ICMemoryAllocatorCallBack {
public:
    virtual ~ICMemoryAllocatorCallBack() = default;
    virtual void OnAllocFailed(uint32_t size, const S_MEM_ALLOC_INFO& info) = 0;
    virtual void OnAlignFailed(uint32_t size, uint32_t align, const S_MEM_ALLOC_INFO& info) = 0;
    virtual void OnReallocFailed(void* p, uint32_t size, const S_MEM_ALLOC_INFO& info) = 0;
    virtual void OnRealignFailed(void* p, uint32_t size, uint32_t align, const S_MEM_ALLOC_INFO& info) = 0;
};

// Block layout inside the managed memory: a header of four 32-bit words (previous block, signed
// payload size: positive free, negative in use, then either the two free-list links or the
// allocation record), padded to the header size, followed by the payload. Block references are
// 32-bit offsets from the base of the memory block so that headers keep their size on every host.
class CMemoryAllocator : public IMemoryAllocator {
public:
    CMemoryAllocator() = default;
    // In the checker builds the memory is given back to the checker as usable.
    ~CMemoryAllocator() override;
    CMemoryAllocator(const CMemoryAllocator&) = delete;
    CMemoryAllocator& operator=(const CMemoryAllocator&) = delete;

    // Takes over [mem, mem + size). Every heap of the program uses alignShift 4, classShift 4 and
    // 16 classes. Returns false, leaving the allocator without a pool, when the block cannot hold the
    // free-list table and one block header, when mem is not 4-byte aligned, or when a shift or the
    // class count is out of range (alignShift 2..31, classShift up to 31, classCount at least 1).
    bool Init(void* mem, uint32_t size, int32_t alignShift, int32_t classShift, int32_t classCount);
    // Forgets every allocation: one free block covers the pool; used size and watermark become 0.
    void Clear();
    // Forgets the pool; the memory is not touched.
    void Term();
    // Verifies the heap and returns the number of blocks in use (-1 without a pool).
    int32_t DumpOnlyCheck() const;
    // The verification behind DumpOnlyCheck: 0 when the heap is sound, otherwise the number (1..7)
    // of the first check that failed, -1 without a pool.
    int32_t nCheckHeap() const;

    uint32_t GetMaxFreeAreaSize() const override;
    uint32_t GetUsedSize() const override;
    uint32_t GetUsedSize(uint16_t tag) const override;
    uint32_t GetPoolSize() const override;
    void* Alloc(uint32_t size, const S_MEM_ALLOC_INFO& info) override;
    void* Align(uint32_t size, uint32_t align, const S_MEM_ALLOC_INFO& info) override;
    void* Realloc(void* p, uint32_t size, const S_MEM_ALLOC_INFO& info) override;
    void* Realign(void* p, uint32_t size, uint32_t align, const S_MEM_ALLOC_INFO& info) override;
    void Free(void* p) override;
    int32_t Dump() const override;
    uint32_t GetWaterMark() const override;
    void ClearWaterMark() override;
    uint32_t SizeOf(const void* p) const override;
    bool IsSafe() const override;
    const S_MEM_ALLOC_INFO* GetAllocInfoOf(const void* p) const override;
    const CMemoryAllocator* AsCMemoryAllocator() const override;

    // Process-wide failure callback: registers p unless getOnly (null removes it); returns the
    // registered one.
    static ICMemoryAllocatorCallBack* SetAndGetCallbackInterfacePtr(ICMemoryAllocatorCallBack* p, bool getOnly);
    // Process-wide debug settings, stored and returned only; no allocator operation reads them.
    static uint32_t SetAndGetBreakAllocPtr(uint32_t value, bool getOnly);
    // Packs the three switches into bits 4, 2 and 1.
    static uint32_t EnableInternalDump(bool a, bool b, bool c, bool getOnly);

private:
    struct SBlock;

    SBlock* pBlockAt(uint32_t offset) const;
    uint32_t uiOffsetOf(const SBlock* block) const;
    SBlock* pBlockOfPayload(const void* p) const;
    uint8_t* pPayloadOf(SBlock* block) const;
    SBlock* pNextPhysical(SBlock* block) const;
    int32_t nClassOf(uint32_t payload) const;
    uint32_t* pFreeListHead(int32_t cls) const;
    int32_t nLinkFree(SBlock* block);
    void UnlinkFree(SBlock* block);
    bool bRoundSize(uint32_t size, uint32_t* rounded) const;
    bool bFindTopClass();
    void* pTakeBlock(SBlock* block, uint32_t rounded, const S_MEM_ALLOC_INFO& info);
    // The checker's view of the heap (empty calls outside the checker builds): the whole pool out of
    // bounds, a block in use usable for its asked size and its record, a block given back out of bounds.
    bool bCheckerWatches() const;
    void CheckerForbidPool() const;
    void CheckerAllowPool() const;
    void* pCheckerHandOut(void* p, uint32_t size) const;
    void CheckerTakeBack(void* p) const;

    uint32_t m_uiAlignUnit = 0;
    uint32_t m_uiPoolSize = 0;
    uint32_t m_uiHeaderSize = 0;
    uint8_t* m_pBase = nullptr;
    uint8_t* m_pFirstBlock = nullptr;
    uint8_t* m_pEnd = nullptr;
    uint32_t* m_pFreeLists = nullptr;
    int32_t m_nClassShift = 0;
    int32_t m_nClassCount = 0;
    int32_t m_nTopClass = 0;
    uint32_t m_uiWaterMark = 0;
    uint32_t m_uiUsedSize = 0;
    // The blocks in use (what Dump reports).
    int32_t m_nBlocksInUse = 0;
};

}  // namespace ovra
