// A memory allocator guarded by a critical section of its own, of which it holds one reference.
#pragma once

#include "core/system/locked_memory_allocator.h"

namespace ovra {

class CCafeCriticalSection;

class CExclusiveSafeMemoryAllocator : public CLockedMemoryAllocator {
public:
    // Takes a reference to criticalSection under the engine system's mutex; the destructor drops
    // it and releases the critical section when that was the last reference.
    explicit CExclusiveSafeMemoryAllocator(CCafeCriticalSection* criticalSection);
    ~CExclusiveSafeMemoryAllocator() override;

    CCafeCriticalSection* pGetCriticalSection() const { return m_pCriticalSection; }

protected:
    plat::SMutex* pGetGuardMutex() const override;

private:
    CCafeCriticalSection* m_pCriticalSection;
};

}  // namespace ovra
