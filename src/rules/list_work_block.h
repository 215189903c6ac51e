// The working memory of the rules' modal lists: a 2 MB block from the engine system's allocator (the
// global operator new while no engine system exists) with a block allocator over it, given back when
// the holder goes out of scope.
#pragma once

#include <cstdint>

#include "core/memory/memory_allocator.h"

class CListWorkBlock {
public:
    static constexpr uint32_t kBytes = 2u << 20;

    // Takes the block and sets the allocator up over it; bIsReady() tells whether both worked.
    CListWorkBlock();
    ~CListWorkBlock();
    CListWorkBlock(const CListWorkBlock&) = delete;
    CListWorkBlock& operator=(const CListWorkBlock&) = delete;

    bool bIsReady() const { return m_bReady; }
    // The allocator over the block (without a pool when not ready).
    ovra::CMemoryAllocator* pGetAllocator() { return &m_Allocator; }

private:
    void* m_pBlock = nullptr;
    bool m_bReady = false;
    ovra::CMemoryAllocator m_Allocator;
};
