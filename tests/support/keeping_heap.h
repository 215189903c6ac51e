// A heap that keeps the blocks given back to it, filled with a mark, until the end: a write into one
// after it was given back leaves the mark broken, and a block given back twice is seen too.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/kernel/os_heap_checker.h"
#include "support/refusing_heap.h"

class CKeepingHeap : public CRefusingHeap {
public:
    explicit CKeepingHeap(ovra::IMemoryAllocator& heap) : CRefusingHeap(heap), m_rHeap(heap) {}
    ~CKeepingHeap() override { ReleaseKept(); }
    void Free(void* p) override
    {
        if (p == nullptr) {
            return;
        }
        for (const SKept& kept : m_Kept) {
            if (kept.pBlock == p) {
                ++m_uiFreedTwice;
                return;
            }
        }
        // The mark fills the whole block, past the bytes asked for, which the address checker holds out
        // of bounds where it watches the heap: the kept block is usable whole, the mark tells a write.
        const uint32_t size = SizeOf(p);
        plat::HeapCheckerAllow(p, size);
        std::memset(p, kMark, size);
        m_Kept.push_back({static_cast<uint8_t*>(p), size});
    }
    // The kept blocks written into after they were given back.
    uint32_t uiWrittenAfterFree() const
    {
        uint32_t written = 0;
        for (const SKept& kept : m_Kept) {
            for (uint32_t i = 0; i < kept.uiSize; ++i) {
                if (kept.pBlock[i] != kMark) {
                    ++written;
                    break;
                }
            }
        }
        return written;
    }
    // The gives-back of a block already given back.
    uint32_t uiFreedTwice() const { return m_uiFreedTwice; }
    uint32_t uiKept() const { return static_cast<uint32_t>(m_Kept.size()); }
    void ReleaseKept()
    {
        for (const SKept& kept : m_Kept) {
            m_rHeap.Free(kept.pBlock);
        }
        m_Kept.clear();
    }

private:
    static constexpr uint8_t kMark = 0xDB;
    struct SKept {
        uint8_t* pBlock;
        uint32_t uiSize;
    };
    ovra::IMemoryAllocator& m_rHeap;
    std::vector<SKept> m_Kept;
    uint32_t m_uiFreedTwice = 0;
};
