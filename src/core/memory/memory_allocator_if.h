// The engine's allocator interface, handed to every object that owns memory, and the allocation
// record each block carries.
#pragma once
#include <cstdint>

namespace ovra {

// Allocation record copied into every block in use. tag names the owner: 2 for the engine's own
// objects, 40 for the game's heaps and the global operators. The other two fields are kept only.
struct S_MEM_ALLOC_INFO {
    uint16_t tag;
    uint16_t sub;
    uint32_t user;
};
static_assert(sizeof(S_MEM_ALLOC_INFO) == 8);

constexpr uint16_t kAllocTagEngine = 2;
constexpr uint16_t kAllocTagGame = 40;

class CMemoryAllocator;

// Virtual slots, in this order: 0 destructor, 1 GetMaxFreeAreaSize, 2 GetUsedSize, 3 GetUsedSize(tag),
// 4 GetPoolSize, 5 Alloc, 6 AllocZ, 7 Align, 8 AlignZ, 9 Realloc, 10 Realign, 11 Free, 12 Dump,
// 13 GetWaterMark, 14 ClearWaterMark, 15 SizeOf, 16 IsSafe, 17 GetAllocInfoOf, 18 AsCMemoryAllocator.
class IMemoryAllocator {
public:
    virtual ~IMemoryAllocator() = default;
    virtual uint32_t GetMaxFreeAreaSize() const = 0;
    virtual uint32_t GetUsedSize() const = 0;
    virtual uint32_t GetUsedSize(uint16_t tag) const = 0;
    virtual uint32_t GetPoolSize() const = 0;
    virtual void* Alloc(uint32_t size, const S_MEM_ALLOC_INFO& info) = 0;
    virtual void* AllocZ(uint32_t size, const S_MEM_ALLOC_INFO& info);
    virtual void* Align(uint32_t size, uint32_t align, const S_MEM_ALLOC_INFO& info) = 0;
    virtual void* AlignZ(uint32_t size, uint32_t align, const S_MEM_ALLOC_INFO& info);
    virtual void* Realloc(void* p, uint32_t size, const S_MEM_ALLOC_INFO& info) = 0;
    virtual void* Realign(void* p, uint32_t size, uint32_t align, const S_MEM_ALLOC_INFO& info) = 0;
    virtual void Free(void* p) = 0;
    virtual int32_t Dump() const = 0;
    virtual uint32_t GetWaterMark() const = 0;
    virtual void ClearWaterMark() = 0;
    virtual uint32_t SizeOf(const void* p) const = 0;
    virtual bool IsSafe() const = 0;
    virtual const S_MEM_ALLOC_INFO* GetAllocInfoOf(const void* p) const = 0;
    virtual const CMemoryAllocator* AsCMemoryAllocator() const;
};

// Record helpers for the two owners the program knows.
inline S_MEM_ALLOC_INFO MakeAllocInfo(uint16_t tag) { return S_MEM_ALLOC_INFO{tag, 0, 0}; }

}  // namespace ovra
