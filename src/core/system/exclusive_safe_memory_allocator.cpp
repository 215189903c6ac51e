// An allocator guarded by its own critical section, whose reference it holds for its lifetime.
#include "core/system/exclusive_safe_memory_allocator.h"

#include "core/system/cafe_system.h"

namespace ovra {

CExclusiveSafeMemoryAllocator::CExclusiveSafeMemoryAllocator(CCafeCriticalSection* criticalSection)
    : m_pCriticalSection(criticalSection)
{
    AddRefResource(m_pCriticalSection);
}

CExclusiveSafeMemoryAllocator::~CExclusiveSafeMemoryAllocator() { bReleaseResource(m_pCriticalSection); }

plat::SMutex* CExclusiveSafeMemoryAllocator::pGetGuardMutex() const
{
    return m_pCriticalSection != nullptr ? m_pCriticalSection->pGetMutex() : nullptr;
}

}  // namespace ovra
