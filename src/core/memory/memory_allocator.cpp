// The engine's heap over one memory block: free lists by size class, first fit in the highest
// non-empty class, splitting on allocation and merging with both neighbours on release.
#include "core/memory/memory_allocator.h"

#include <atomic>
#include <cstring>

#include "platform/kernel/os_heap_checker.h"

namespace ovra {

namespace {

// Offset value meaning "no block". Block headers always lie below the end of a block of at most
// 0xFFFFFFFF bytes, so no header can sit at this offset.
constexpr uint32_t kNone = 0xFFFFFFFFu;
// Largest payload the signed size word can describe.
constexpr uint32_t kMaxPayload = 0x7FFFFFFFu;

std::atomic<ICMemoryAllocatorCallBack*> g_pCallBack{nullptr};
std::atomic<uint32_t> g_uiBreakAlloc{0};
std::atomic<uint32_t> g_uiInternalDump{0};

ICMemoryAllocatorCallBack* pCallBack() { return g_pCallBack.load(std::memory_order_acquire); }

}  // namespace

struct CMemoryAllocator::SBlock {
    struct SLinks {
        uint32_t uiPrev;
        uint32_t uiNext;
    };
    uint32_t uiPrevBlock;  // physically preceding block, kNone for the first
    int32_t nSize;         // payload bytes: positive when free, negated when in use
    union {
        SLinks links;            // free: neighbours in the class list
        S_MEM_ALLOC_INFO info;   // in use: the allocation record
    };

    QUOR_HEAP_INTERNALS uint32_t uiPayload() const
    {
        return nSize < 0 ? static_cast<uint32_t>(-nSize) : static_cast<uint32_t>(nSize);
    }
    QUOR_HEAP_INTERNALS bool bIsFree() const { return nSize >= 0; }
};
static_assert(sizeof(S_MEM_ALLOC_INFO) == 8);

// ---- block addressing -------------------------------------------------------------------------

QUOR_HEAP_INTERNALS CMemoryAllocator::SBlock* CMemoryAllocator::pBlockAt(uint32_t offset) const
{
    return offset == kNone ? nullptr : reinterpret_cast<SBlock*>(m_pBase + offset);
}

QUOR_HEAP_INTERNALS uint32_t CMemoryAllocator::uiOffsetOf(const SBlock* block) const
{
    return static_cast<uint32_t>(reinterpret_cast<const uint8_t*>(block) - m_pBase);
}

QUOR_HEAP_INTERNALS CMemoryAllocator::SBlock* CMemoryAllocator::pBlockOfPayload(const void* p) const
{
    return reinterpret_cast<SBlock*>(const_cast<uint8_t*>(static_cast<const uint8_t*>(p)) - m_uiHeaderSize);
}

QUOR_HEAP_INTERNALS uint8_t* CMemoryAllocator::pPayloadOf(SBlock* block) const
{
    return reinterpret_cast<uint8_t*>(block) + m_uiHeaderSize;
}

// The block that follows physically, or null at (or, on a damaged heap, past) the end.
QUOR_HEAP_INTERNALS CMemoryAllocator::SBlock* CMemoryAllocator::pNextPhysical(SBlock* block) const
{
    const uint64_t next = static_cast<uint64_t>(uiOffsetOf(block)) + m_uiHeaderSize + block->uiPayload();
    const uint64_t endOffset = static_cast<uint64_t>(m_pEnd - m_pBase);
    if (next + m_uiHeaderSize > endOffset) {
        return nullptr;
    }
    return pBlockAt(static_cast<uint32_t>(next));
}

QUOR_HEAP_INTERNALS int32_t CMemoryAllocator::nClassOf(uint32_t payload) const
{
    const uint32_t cls = payload >> m_nClassShift;
    const uint32_t last = static_cast<uint32_t>(m_nClassCount - 1);
    return static_cast<int32_t>(cls < last ? cls : last);
}

QUOR_HEAP_INTERNALS uint32_t* CMemoryAllocator::pFreeListHead(int32_t cls) const { return m_pFreeLists + cls; }

// Puts a free block at the head of the list of its class; that class.
QUOR_HEAP_INTERNALS int32_t CMemoryAllocator::nLinkFree(SBlock* block)
{
    const int32_t cls = nClassOf(block->uiPayload());
    uint32_t* head = pFreeListHead(cls);
    const uint32_t offset = uiOffsetOf(block);
    block->links.uiPrev = kNone;
    block->links.uiNext = *head;
    if (*head != kNone) {
        pBlockAt(*head)->links.uiPrev = offset;
    }
    *head = offset;
    return cls;
}

// Removes a free block from the list of the class its current payload belongs to.
QUOR_HEAP_INTERNALS void CMemoryAllocator::UnlinkFree(SBlock* block)
{
    const uint32_t prev = block->links.uiPrev;
    const uint32_t next = block->links.uiNext;
    if (prev != kNone) {
        pBlockAt(prev)->links.uiNext = next;
    } else {
        *pFreeListHead(nClassOf(block->uiPayload())) = next;
    }
    if (next != kNone) {
        pBlockAt(next)->links.uiPrev = prev;
    }
    block->links.uiPrev = kNone;
    block->links.uiNext = kNone;
}

// Rounds a request up to the alignment unit (0 becomes one unit). False when the rounded size
// cannot be a payload at all; such a request would otherwise wrap to a tiny block.
QUOR_HEAP_INTERNALS bool CMemoryAllocator::bRoundSize(uint32_t size, uint32_t* rounded) const
{
    uint64_t r = (static_cast<uint64_t>(size) + m_uiAlignUnit - 1) & ~static_cast<uint64_t>(m_uiAlignUnit - 1);
    if (r == 0) {
        r = m_uiAlignUnit;
    }
    if (r > kMaxPayload) {
        return false;
    }
    *rounded = static_cast<uint32_t>(r);
    return true;
}

// Lowers the top class to the highest non-empty list; false (top class 0) when every list is empty.
QUOR_HEAP_INTERNALS bool CMemoryAllocator::bFindTopClass()
{
    while (m_nTopClass >= 0 && *pFreeListHead(m_nTopClass) == kNone) {
        --m_nTopClass;
    }
    if (m_nTopClass < 0) {
        m_nTopClass = 0;
        return false;
    }
    return true;
}

// Hands out an unlinked free block: splits off the tail when the payload exceeds the request by
// more than one header, then marks it in use and accounts for it. Made inside each allocation: it is
// the allocation's larger part.
[[gnu::always_inline]] inline QUOR_HEAP_INTERNALS void* CMemoryAllocator::pTakeBlock(SBlock* block, uint32_t rounded, const S_MEM_ALLOC_INFO& info)
{
    uint32_t payload = block->uiPayload();
    if (static_cast<uint64_t>(payload) > static_cast<uint64_t>(rounded) + m_uiHeaderSize) {
        SBlock* rest = pBlockAt(uiOffsetOf(block) + m_uiHeaderSize + rounded);
        rest->uiPrevBlock = uiOffsetOf(block);
        rest->nSize = static_cast<int32_t>(payload - rounded - m_uiHeaderSize);
        SBlock* after = pNextPhysical(rest);
        if (after != nullptr) {
            after->uiPrevBlock = uiOffsetOf(rest);
        }
        nLinkFree(rest);
        payload = rounded;
    }
    block->nSize = -static_cast<int32_t>(payload);
    m_uiUsedSize += payload;
    ++m_nBlocksInUse;
    if (m_uiWaterMark < m_uiUsedSize) {
        m_uiWaterMark = m_uiUsedSize;
    }
    block->info = info;
    return pPayloadOf(block);
}

// ---- the checker's view -----------------------------------------------------------------------

// Units below the checker's eight-byte granule would share granules between blocks.
QUOR_HEAP_INTERNALS bool CMemoryAllocator::bCheckerWatches() const
{
    return plat::kHeapChecker && m_pBase != nullptr && m_uiAlignUnit >= 8;
}

// The free-list table, every header and every payload.
QUOR_HEAP_INTERNALS void CMemoryAllocator::CheckerForbidPool() const
{
    if (bCheckerWatches()) {
        plat::HeapCheckerForbid(m_pBase, static_cast<size_t>(m_pEnd - m_pBase));
    }
}

QUOR_HEAP_INTERNALS void CMemoryAllocator::CheckerAllowPool() const
{
    if (bCheckerWatches()) {
        plat::HeapCheckerAllow(m_pBase, static_cast<size_t>(m_pEnd - m_pBase));
    }
}

// A block in use: its allocation record (which GetAllocInfoOf hands out) and the size bytes asked;
// the rest of its payload and the header's links stay out of bounds, so a byte past the asked size
// is caught. Returns p.
QUOR_HEAP_INTERNALS void* CMemoryAllocator::pCheckerHandOut(void* p, uint32_t size) const
{
    if (p != nullptr && bCheckerWatches()) {
        SBlock* block = pBlockOfPayload(p);
        plat::HeapCheckerForbid(p, block->uiPayload());
        plat::HeapCheckerAllow(&block->info, sizeof(block->info));
        plat::HeapCheckerAllow(p, size);
    }
    return p;
}

// A block given back: its record and its whole payload out of bounds.
QUOR_HEAP_INTERNALS void CMemoryAllocator::CheckerTakeBack(void* p) const
{
    if (p != nullptr && bCheckerWatches()) {
        SBlock* block = pBlockOfPayload(p);
        plat::HeapCheckerForbid(&block->info, sizeof(block->info));
        plat::HeapCheckerForbid(p, block->uiPayload());
    }
}

// ---- pool lifecycle ---------------------------------------------------------------------------

QUOR_HEAP_INTERNALS CMemoryAllocator::~CMemoryAllocator() { CheckerAllowPool(); }

QUOR_HEAP_INTERNALS bool CMemoryAllocator::Init(void* mem, uint32_t size, int32_t alignShift, int32_t classShift, int32_t classCount)
{
    m_uiWaterMark = 0;
    m_uiUsedSize = 0;
    m_nBlocksInUse = 0;
    Term();
    if (mem == nullptr || alignShift < 2 || alignShift > 31 || classShift > 31 || classCount < 1 ||
        (reinterpret_cast<uintptr_t>(mem) & 3u) != 0) {
        return false;
    }
    const uint32_t unit = 1u << alignShift;
    const uint32_t header = (unit + 15u) & ~(unit - 1u);
    const uint64_t tableBytes = static_cast<uint64_t>(classCount) * sizeof(uint32_t);
    if (tableBytes > size) {
        return false;
    }
    const uint64_t memAddr = reinterpret_cast<uintptr_t>(mem);
    const uint64_t first = (memAddr + tableBytes + unit - 1) & ~static_cast<uint64_t>(unit - 1);
    const uint64_t limit = memAddr + size;
    if (first > limit) {
        return false;
    }
    uint64_t pool = (limit - first) & ~static_cast<uint64_t>(unit - 1);
    if (pool < header) {
        return false;
    }
    // The signed size word bounds a payload; a larger block is managed only up to that bound.
    if (pool - header > kMaxPayload) {
        pool = (kMaxPayload & ~static_cast<uint64_t>(unit - 1)) + header;
    }

    m_uiAlignUnit = unit;
    m_uiHeaderSize = header;
    m_nClassShift = alignShift > classShift ? alignShift : classShift;
    m_nClassCount = classCount;
    m_pBase = static_cast<uint8_t*>(mem);
    m_pFreeLists = static_cast<uint32_t*>(mem);
    m_pFirstBlock = m_pBase + (first - memAddr);
    m_uiPoolSize = static_cast<uint32_t>(pool);
    m_pEnd = m_pFirstBlock + m_uiPoolSize;
    Clear();
    return true;
}

QUOR_HEAP_INTERNALS void CMemoryAllocator::Clear()
{
    if (m_pBase == nullptr) {
        return;
    }
    m_uiUsedSize = 0;
    m_nBlocksInUse = 0;
    m_uiWaterMark = 0;
    for (int32_t i = 0; i < m_nClassCount; ++i) {
        *pFreeListHead(i) = kNone;
    }
    SBlock* block = reinterpret_cast<SBlock*>(m_pFirstBlock);
    block->uiPrevBlock = kNone;
    block->nSize = static_cast<int32_t>(m_uiPoolSize - m_uiHeaderSize);
    m_nTopClass = nLinkFree(block);
    CheckerForbidPool();
}

QUOR_HEAP_INTERNALS void CMemoryAllocator::Term()
{
    CheckerAllowPool();
    m_pBase = nullptr;
    m_pFirstBlock = nullptr;
    m_pEnd = nullptr;
    m_pFreeLists = nullptr;
    m_uiPoolSize = 0;
}

// ---- allocation -------------------------------------------------------------------------------

QUOR_HEAP_INTERNALS void* CMemoryAllocator::Alloc(uint32_t size, const S_MEM_ALLOC_INFO& info)
{
    uint32_t rounded = 0;
    if (m_pBase == nullptr || !bRoundSize(size, &rounded) || !bFindTopClass()) {
        if (ICMemoryAllocatorCallBack* cb = pCallBack()) {
            cb->OnAllocFailed(size, info);
        }
        return nullptr;
    }
    // Only the top class is searched: lower classes hold smaller blocks only.
    for (SBlock* block = pBlockAt(*pFreeListHead(m_nTopClass)); block != nullptr;
         block = pBlockAt(block->links.uiNext)) {
        if (block->uiPayload() >= rounded) {
            UnlinkFree(block);
            return pCheckerHandOut(pTakeBlock(block, rounded, info), size);
        }
    }
    if (ICMemoryAllocatorCallBack* cb = pCallBack()) {
        cb->OnAllocFailed(size, info);
    }
    return nullptr;
}

QUOR_HEAP_INTERNALS void* CMemoryAllocator::Align(uint32_t size, uint32_t align, const S_MEM_ALLOC_INFO& info)
{
    if (m_pBase != nullptr && align <= m_uiAlignUnit) {
        void* p = Alloc(size, info);
        if (p == nullptr) {
            if (ICMemoryAllocatorCallBack* cb = pCallBack()) {
                cb->OnAlignFailed(size, align, info);
            }
        }
        return p;
    }
    uint32_t rounded = 0;
    // An alignment that is not a power of two would put payloads off the unit grid.
    const bool bUsable = m_pBase != nullptr && (align & (align - 1u)) == 0 && bRoundSize(size, &rounded);
    if (bUsable && bFindTopClass()) {
        for (SBlock* block = pBlockAt(*pFreeListHead(m_nTopClass)); block != nullptr;
             block = pBlockAt(block->links.uiNext)) {
            const uint32_t payload = block->uiPayload();
            if (payload < rounded) {
                continue;
            }
            const uint64_t addr = reinterpret_cast<uintptr_t>(pPayloadOf(block));
            const uint64_t mask = static_cast<uint64_t>(align) - 1;
            uint64_t gap = (align - (addr & mask)) & mask;
            if (gap > 0 && gap < m_uiHeaderSize) {
                // Too small for the header of a front block: go to the next boundary that leaves room.
                gap = ((addr + m_uiHeaderSize + mask) & ~mask) - addr;
            }
            if (static_cast<uint64_t>(payload) < gap + rounded + m_uiHeaderSize) {
                continue;
            }
            UnlinkFree(block);
            SBlock* chosen = block;
            if (gap > 0) {
                const uint32_t gap32 = static_cast<uint32_t>(gap);
                chosen = pBlockAt(uiOffsetOf(block) + gap32);
                chosen->uiPrevBlock = uiOffsetOf(block);
                chosen->nSize = static_cast<int32_t>(payload - gap32);
                SBlock* after = pNextPhysical(chosen);
                if (after != nullptr) {
                    after->uiPrevBlock = uiOffsetOf(chosen);
                }
                block->nSize = static_cast<int32_t>(gap32 - m_uiHeaderSize);
                nLinkFree(block);
            }
            return pCheckerHandOut(pTakeBlock(chosen, rounded, info), size);
        }
    }
    if (ICMemoryAllocatorCallBack* cb = pCallBack()) {
        cb->OnAlignFailed(size, align, info);
    }
    return nullptr;
}

QUOR_HEAP_INTERNALS void* CMemoryAllocator::Realloc(void* p, uint32_t size, const S_MEM_ALLOC_INFO& info)
{
    void* result = nullptr;
    if (m_pBase != nullptr) {
        if (p == nullptr) {
            result = Alloc(size, info);
        } else {
            SBlock* block = pBlockOfPayload(p);
            const uint32_t payload = block->uiPayload();
            if (payload >= size) {
                block->info = info;
                return pCheckerHandOut(p, size);
            }
            result = Alloc(size, info);
            if (result != nullptr) {
                // The whole old payload is copied, the bytes past its asked size too.
                pCheckerHandOut(p, payload);
                std::memcpy(result, p, payload);
                Free(p);
            }
        }
    }
    if (result == nullptr) {
        if (ICMemoryAllocatorCallBack* cb = pCallBack()) {
            cb->OnReallocFailed(p, size, info);
        }
    }
    return result;
}

QUOR_HEAP_INTERNALS void* CMemoryAllocator::Realign(void* p, uint32_t size, uint32_t align, const S_MEM_ALLOC_INFO& info)
{
    void* result = nullptr;
    if (m_pBase != nullptr) {
        if (p == nullptr) {
            result = Align(size, align, info);
        } else {
            SBlock* block = pBlockOfPayload(p);
            const uint32_t payload = block->uiPayload();
            const bool bAligned = align == 0 || reinterpret_cast<uintptr_t>(p) % align == 0;
            if (bAligned && payload >= size) {
                block->info = info;
                return pCheckerHandOut(p, size);
            }
            result = Align(size, align, info);
            if (result != nullptr) {
                pCheckerHandOut(p, payload);
                std::memcpy(result, p, payload < size ? payload : size);
                Free(p);
            }
        }
    }
    if (result == nullptr) {
        if (ICMemoryAllocatorCallBack* cb = pCallBack()) {
            cb->OnRealignFailed(p, size, align, info);
        }
    }
    return result;
}

QUOR_HEAP_INTERNALS void CMemoryAllocator::Free(void* p)
{
    if (p == nullptr || m_pBase == nullptr) {
        return;
    }
    CheckerTakeBack(p);
    SBlock* block = pBlockOfPayload(p);
    const uint32_t payload = block->uiPayload();
    m_uiUsedSize -= payload;
    --m_nBlocksInUse;
    // The block that follows is the same before and after a merge with the one before.
    SBlock* next = pNextPhysical(block);

    SBlock* prev = pBlockAt(block->uiPrevBlock);
    if (prev != nullptr && prev->bIsFree()) {
        UnlinkFree(prev);
        prev->nSize = static_cast<int32_t>(prev->uiPayload() + m_uiHeaderSize + payload);
        if (next != nullptr) {
            next->uiPrevBlock = uiOffsetOf(prev);
        }
        block = prev;
    } else {
        block->nSize = static_cast<int32_t>(payload);
    }

    if (next != nullptr && next->bIsFree()) {
        UnlinkFree(next);
        block->nSize = static_cast<int32_t>(block->uiPayload() + m_uiHeaderSize + next->uiPayload());
        SBlock* after = pNextPhysical(block);
        if (after != nullptr) {
            after->uiPrevBlock = uiOffsetOf(block);
        }
    }

    const int32_t cls = nLinkFree(block);
    if (cls > m_nTopClass) {
        m_nTopClass = cls;
    }
}

// ---- queries ----------------------------------------------------------------------------------

QUOR_HEAP_INTERNALS uint32_t CMemoryAllocator::GetMaxFreeAreaSize() const
{
    if (m_pBase == nullptr) {
        return 0;
    }
    for (int32_t cls = m_nTopClass; cls >= 0; --cls) {
        uint32_t largest = 0;
        bool bAny = false;
        for (SBlock* block = pBlockAt(*pFreeListHead(cls)); block != nullptr; block = pBlockAt(block->links.uiNext)) {
            bAny = true;
            if (block->uiPayload() > largest) {
                largest = block->uiPayload();
            }
        }
        if (bAny) {
            return largest;
        }
    }
    return 0;
}

QUOR_HEAP_INTERNALS uint32_t CMemoryAllocator::GetUsedSize() const { return m_pBase == nullptr ? 0 : m_uiUsedSize; }

QUOR_HEAP_INTERNALS uint32_t CMemoryAllocator::GetUsedSize(uint16_t tag) const
{
    if (m_pBase == nullptr) {
        return 0;
    }
    uint32_t sum = 0;
    for (SBlock* block = reinterpret_cast<SBlock*>(m_pFirstBlock); block != nullptr; block = pNextPhysical(block)) {
        if (!block->bIsFree() && block->info.tag == tag) {
            sum += block->uiPayload();
        }
    }
    return sum;
}

QUOR_HEAP_INTERNALS uint32_t CMemoryAllocator::GetPoolSize() const { return m_pBase == nullptr ? 0 : m_uiPoolSize; }

QUOR_HEAP_INTERNALS int32_t CMemoryAllocator::Dump() const
{
    if (m_pBase == nullptr) {
        return -1;
    }
    // Counted as blocks are handed out and given back: the game asks for it each time a screen's
    // allocator is taken up again, over pools of thousands of blocks.
    return m_nBlocksInUse;
}

QUOR_HEAP_INTERNALS uint32_t CMemoryAllocator::GetWaterMark() const { return m_pBase == nullptr ? 0 : m_uiWaterMark; }

QUOR_HEAP_INTERNALS void CMemoryAllocator::ClearWaterMark() { m_uiWaterMark = m_uiUsedSize; }

QUOR_HEAP_INTERNALS uint32_t CMemoryAllocator::SizeOf(const void* p) const
{
    if (p == nullptr || m_pBase == nullptr) {
        return 0;
    }
    return pBlockOfPayload(p)->uiPayload();
}

QUOR_HEAP_INTERNALS bool CMemoryAllocator::IsSafe() const { return false; }

QUOR_HEAP_INTERNALS const S_MEM_ALLOC_INFO* CMemoryAllocator::GetAllocInfoOf(const void* p) const
{
    if (p == nullptr || m_pBase == nullptr) {
        return nullptr;
    }
    return &pBlockOfPayload(p)->info;
}

QUOR_HEAP_INTERNALS const CMemoryAllocator* CMemoryAllocator::AsCMemoryAllocator() const { return this; }

// ---- verification -----------------------------------------------------------------------------

QUOR_HEAP_INTERNALS int32_t CMemoryAllocator::nCheckHeap() const
{
    if (m_pBase == nullptr) {
        return -1;
    }
    SBlock* first = reinterpret_cast<SBlock*>(m_pFirstBlock);
    if (first->uiPrevBlock != kNone) {
        return 1;
    }
    uint64_t totalSize = 0;
    uint64_t freeByBlocks = 0;
    uint64_t usedByBlocks = 0;
    uint32_t blockCount = 0;
    for (SBlock* block = first; block != nullptr;) {
        SBlock* next = pNextPhysical(block);
        if (!block->bIsFree() && next != nullptr && next->uiPrevBlock != uiOffsetOf(block)) {
            return 2;
        }
        totalSize += static_cast<uint64_t>(block->uiPayload()) + m_uiHeaderSize;
        (block->bIsFree() ? freeByBlocks : usedByBlocks) += block->uiPayload();
        ++blockCount;
        block = next;
    }
    if (totalSize != m_uiPoolSize) {
        return 3;
    }
    const uint32_t firstOffset = uiOffsetOf(first);
    const uint32_t lastOffset = uiOffsetOf(reinterpret_cast<SBlock*>(m_pEnd)) - m_uiHeaderSize;
    const auto bIsBlockOffset = [&](uint32_t offset) {
        return offset >= firstOffset && offset <= lastOffset && (offset - firstOffset) % m_uiAlignUnit == 0;
    };
    uint64_t freeByLists = 0;
    uint32_t listed = 0;
    for (int32_t cls = 0; cls < m_nClassCount; ++cls) {
        const uint32_t head = *pFreeListHead(cls);
        if (head != kNone && (!bIsBlockOffset(head) || pBlockAt(head)->links.uiPrev != kNone)) {
            return 4;
        }
        const int64_t lower = static_cast<int64_t>(cls) << m_nClassShift;
        const int64_t upper = static_cast<int64_t>(cls + 1) << m_nClassShift;
        for (uint32_t offset = head; offset != kNone;) {
            // A damaged link could point anywhere or close a loop; neither is followed.
            if (!bIsBlockOffset(offset) || ++listed > blockCount) {
                return 4;
            }
            const SBlock* block = pBlockAt(offset);
            const int64_t payload = block->nSize;
            if (payload < lower || (cls < m_nClassCount - 1 && payload >= upper)) {
                return 4;
            }
            freeByLists += static_cast<uint64_t>(payload);
            offset = block->links.uiNext;
        }
    }
    if (freeByLists != freeByBlocks) {
        return 5;
    }
    if (usedByBlocks != m_uiUsedSize) {
        return 6;
    }
    if (m_uiUsedSize > m_uiWaterMark) {
        return 7;
    }
    return 0;
}

QUOR_HEAP_INTERNALS int32_t CMemoryAllocator::DumpOnlyCheck() const
{
    // The count of blocks in use is the result whether or not a check failed; nCheckHeap tells which.
    (void)nCheckHeap();
    return Dump();
}

// ---- process-wide settings --------------------------------------------------------------------

ICMemoryAllocatorCallBack* CMemoryAllocator::SetAndGetCallbackInterfacePtr(ICMemoryAllocatorCallBack* p, bool getOnly)
{
    if (!getOnly) {
        g_pCallBack.store(p, std::memory_order_release);
    }
    return pCallBack();
}

uint32_t CMemoryAllocator::SetAndGetBreakAllocPtr(uint32_t value, bool getOnly)
{
    if (!getOnly) {
        g_uiBreakAlloc.store(value);
    }
    return g_uiBreakAlloc.load();
}

uint32_t CMemoryAllocator::EnableInternalDump(bool a, bool b, bool c, bool getOnly)
{
    if (!getOnly) {
        g_uiInternalDump.store((a ? 4u : 0u) | (b ? 2u : 0u) | (c ? 1u : 0u));
    }
    return g_uiInternalDump.load();
}

}  // namespace ovra
