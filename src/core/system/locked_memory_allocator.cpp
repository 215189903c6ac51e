// The locked allocators' shared body: each operation takes the guard mutex, forwards to the inner
// allocator (whose own inner calls stay inside the lock) and unlocks.
#include "core/system/locked_memory_allocator.h"

#include "platform/kernel/os_mutex.h"

namespace ovra {

// Holds the guard mutex for the length of a scope, which is how every operation below is
// serialised. Each one builds a CGuard first, then forwards to m_Allocator, and the destructor
// unlocks on the way out, after the return value has been computed. The derived class picks the
// mutex through pGetGuardMutex, and with a null one the operation runs unlocked. The operations
// call m_Allocator directly and never one another, so none of them takes the mutex twice.
class CLockedMemoryAllocator::CGuard {
public:
    explicit CGuard(const CLockedMemoryAllocator* owner) : m_pMutex(owner->pGetGuardMutex())
    {
        // The mutex is asked for once and kept, so the destructor unlocks exactly what was locked
        // even if pGetGuardMutex would answer differently by then.
        if (m_pMutex != nullptr) {
            plat::MutexLock(m_pMutex);
        }
    }
    ~CGuard()
    {
        if (m_pMutex != nullptr) {
            plat::MutexUnlock(m_pMutex);
        }
    }
    // A copy would unlock the same mutex a second time.
    CGuard(const CGuard&) = delete;
    CGuard& operator=(const CGuard&) = delete;

private:
    plat::SMutex* m_pMutex;
};

bool CLockedMemoryAllocator::Init(void* mem, uint32_t size, int alignShift, int classShift, int classCount)
{
    CGuard guard(this);
    return m_Allocator.Init(mem, size, alignShift, classShift, classCount);
}

void CLockedMemoryAllocator::Term()
{
    CGuard guard(this);
    m_Allocator.Term();
}

void CLockedMemoryAllocator::Clear()
{
    CGuard guard(this);
    m_Allocator.Clear();
}

// The answer is a snapshot: once the lock is dropped another thread may allocate, so a later Alloc
// of this size can still fail.
uint32_t CLockedMemoryAllocator::GetMaxFreeAreaSize() const
{
    CGuard guard(this);
    return m_Allocator.GetMaxFreeAreaSize();
}

uint32_t CLockedMemoryAllocator::GetUsedSize() const
{
    CGuard guard(this);
    return m_Allocator.GetUsedSize();
}

uint32_t CLockedMemoryAllocator::GetUsedSize(uint16_t tag) const
{
    CGuard guard(this);
    return m_Allocator.GetUsedSize(tag);
}

uint32_t CLockedMemoryAllocator::GetPoolSize() const
{
    CGuard guard(this);
    return m_Allocator.GetPoolSize();
}

void* CLockedMemoryAllocator::Alloc(uint32_t size, const S_MEM_ALLOC_INFO& info)
{
    CGuard guard(this);
    return m_Allocator.Alloc(size, info);
}

void* CLockedMemoryAllocator::Align(uint32_t size, uint32_t align, const S_MEM_ALLOC_INFO& info)
{
    CGuard guard(this);
    return m_Allocator.Align(size, align, info);
}

void* CLockedMemoryAllocator::Realloc(void* p, uint32_t size, const S_MEM_ALLOC_INFO& info)
{
    CGuard guard(this);
    return m_Allocator.Realloc(p, size, info);
}

void* CLockedMemoryAllocator::Realign(void* p, uint32_t size, uint32_t align, const S_MEM_ALLOC_INFO& info)
{
    CGuard guard(this);
    return m_Allocator.Realign(p, size, align, info);
}

void CLockedMemoryAllocator::Free(void* p)
{
    CGuard guard(this);
    m_Allocator.Free(p);
}

int32_t CLockedMemoryAllocator::Dump() const
{
    CGuard guard(this);
    return m_Allocator.Dump();
}

uint32_t CLockedMemoryAllocator::GetWaterMark() const
{
    CGuard guard(this);
    return m_Allocator.GetWaterMark();
}

void CLockedMemoryAllocator::ClearWaterMark()
{
    CGuard guard(this);
    m_Allocator.ClearWaterMark();
}

uint32_t CLockedMemoryAllocator::SizeOf(const void* p) const
{
    CGuard guard(this);
    return m_Allocator.SizeOf(p);
}

// The lock covers the lookup only. The caller reads through the returned pointer after the unlock,
// so the block must not be freed meanwhile.
const S_MEM_ALLOC_INFO* CLockedMemoryAllocator::GetAllocInfoOf(const void* p) const
{
    CGuard guard(this);
    return m_Allocator.GetAllocInfoOf(p);
}

}  // namespace ovra
