// The shared body of the engine's locked allocators: an inner memory allocator whose every operation
// runs under a mutex the derived class names (none: the operation runs unlocked).
#pragma once
#include <cstdint>

#include "core/memory/memory_allocator.h"

namespace plat {
struct SMutex;
}

namespace ovra {

class CLockedMemoryAllocator : public IMemoryAllocator {
public:
    CLockedMemoryAllocator() = default;
    ~CLockedMemoryAllocator() override = default;
    CLockedMemoryAllocator(const CLockedMemoryAllocator&) = delete;
    CLockedMemoryAllocator& operator=(const CLockedMemoryAllocator&) = delete;

    bool Init(void* mem, uint32_t size, int alignShift, int classShift, int classCount);
    void Term();
    void Clear();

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
    bool IsSafe() const override { return true; }
    const S_MEM_ALLOC_INFO* GetAllocInfoOf(const void* p) const override;
    const CMemoryAllocator* AsCMemoryAllocator() const override { return &m_Allocator; }

protected:
    // The mutex that guards this allocator, or null when there is none to take.
    virtual plat::SMutex* pGetGuardMutex() const = 0;

private:
    class CGuard;

    CMemoryAllocator m_Allocator;
};

}  // namespace ovra
