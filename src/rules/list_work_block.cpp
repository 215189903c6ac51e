// The modal lists' working memory: one plain allocation of 2 MB and a block allocator over it.
#include "rules/list_work_block.h"

#include <new>

#include "core/system/cafe_system.h"

namespace {

// Null both without a system and when the system has no allocator.
ovra::IMemoryAllocator* pSystemAllocator() {
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    return system != nullptr ? system->pGetAllocator() : nullptr;
}

}  // namespace

CListWorkBlock::CListWorkBlock() {
    if (ovra::IMemoryAllocator* system = pSystemAllocator()) {
        m_pBlock = system->Alloc(kBytes, ovra::MakeAllocInfo(ovra::kAllocTagGame));
    } else {
        // A failure gives null instead of throwing; the matching delete must name the same
        // alignment of 16.
        m_pBlock = ::operator new(kBytes, std::align_val_t{16}, std::nothrow);
    }
    m_bReady = m_pBlock != nullptr && m_Allocator.Init(m_pBlock, kBytes, 4, 4, 16);
}

CListWorkBlock::~CListWorkBlock() {
    // Ends before its memory is freed, and runs even when Init was skipped.
    m_Allocator.Term();
    if (m_pBlock == nullptr) {
        return;
    }
    // The block's source is not recorded, so this lookup must turn out as it did at construction.
    if (ovra::IMemoryAllocator* system = pSystemAllocator()) {
        system->Free(m_pBlock);
    } else {
        ::operator delete(m_pBlock, std::align_val_t{16}, std::nothrow);
    }
}
