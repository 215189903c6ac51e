// The start-up blocks from the platform's default heap and the two fixed-block pools, each pool
// guarded by a lock of its own so that any thread may allocate from it.
#include "core/memory/memory_pool.h"

#include <cstring>

#include "platform/kernel/os_heap.h"
#include "platform/kernel/os_heap_checker.h"
#include "platform/kernel/os_mutex.h"

namespace {

constexpr uint32_t kSmallSlots = 32;
constexpr uint32_t kSmallBlockSize = 32;
constexpr uint32_t kNexSlots = 2048;
constexpr uint32_t kNexBlockSize = 64;
constexpr uint32_t kPoolAreaAlign = 64;
constexpr uint32_t kNexMaxAlign = 64;
constexpr uint32_t kOVRAPoolSize = 0x33200000u;
// Alignment of the plain default-heap blocks.
constexpr uint32_t kDefaultHeapAlign = 64;

// One fixed-block pool: its block area, one in-use byte per slot and the next-search index.
struct SFixedPool {
    SFixedPool(uint8_t* flags, uint32_t count, uint32_t blockSize)
        : pFlags(flags), uiCount(count), uiBlockSize(blockSize)
    {
        plat::MutexInit(&mutex);
    }

    plat::SMutex mutex{};
    uint8_t* pArea = nullptr;
    uint8_t* pFlags;
    uint32_t uiCount;
    uint32_t uiBlockSize;
    uint32_t uiNext = 0;
};

uint8_t g_smallFlags[kSmallSlots];
uint8_t g_nexFlags[kNexSlots];

// Built on first use, so the locks exist whenever anything, even a static initialiser, asks.
SFixedPool& SmallPool()
{
    static SFixedPool pool(g_smallFlags, kSmallSlots, kSmallBlockSize);
    return pool;
}

SFixedPool& NexPool()
{
    static SFixedPool pool(g_nexFlags, kNexSlots, kNexBlockSize);
    return pool;
}

// Takes the pool's area from the default heap unless it already has one: creating it again
// would hand out blocks that are still in use.
void CreatePool(SFixedPool& pool)
{
    plat::CMutexLock lock(&pool.mutex);
    if (pool.pArea != nullptr) {
        return;
    }
    pool.pArea = static_cast<uint8_t*>(plat::pHeapAllocAligned(pool.uiCount * pool.uiBlockSize, kPoolAreaAlign));
    plat::HeapCheckerForbid(pool.pArea, pool.uiCount * pool.uiBlockSize);
    std::memset(pool.pFlags, 0, pool.uiCount);
    pool.uiNext = 0;
}

void DestroyPool(SFixedPool& pool)
{
    plat::CMutexLock lock(&pool.mutex);
    if (pool.pArea != nullptr) {
        plat::HeapCheckerAllow(pool.pArea, pool.uiCount * pool.uiBlockSize);
        plat::HeapFree(pool.pArea);
        pool.pArea = nullptr;
    }
}

void* pAllocFromPool(SFixedPool& pool, uint32_t size)
{
    plat::CMutexLock lock(&pool.mutex);
    void* p = pAllocFromPoolCore(size, pool.pArea, pool.pFlags, pool.uiCount, pool.uiBlockSize, pool.uiNext);
    plat::HeapCheckerAllow(p, size);
    return p;
}

bool bFreeToPool(SFixedPool& pool, void* p)
{
    plat::CMutexLock lock(&pool.mutex);
    if (!bFreeToPoolCore(p, pool.pArea, pool.pFlags, pool.uiCount, pool.uiBlockSize)) {
        return false;
    }
    // The whole slot, wherever in it p points.
    const uintptr_t slot = (reinterpret_cast<uintptr_t>(p) - reinterpret_cast<uintptr_t>(pool.pArea)) / pool.uiBlockSize;
    plat::HeapCheckerForbid(pool.pArea + slot * pool.uiBlockSize, pool.uiBlockSize);
    return true;
}

}  // namespace

int32_t sys_memory_allocate(uint32_t size, void** out)
{
    CreatePool(SmallPool());
    CreatePool(NexPool());
    if (out == nullptr) {
        return -1;
    }
    *out = plat::pHeapAllocAligned(size, kDefaultHeapAlign);
    return *out != nullptr ? 0 : -1;
}

int32_t sys_memory_free(void* p)
{
    if (p != nullptr) {
        plat::HeapFree(p);
    }
    DestroyPool(NexPool());
    DestroyPool(SmallPool());
    return 0;
}

void* pAllocFromPoolCore(uint32_t size, void* base, uint8_t* flags, uint32_t count, uint32_t blockSize,
                         uint32_t& next)
{
    if (size > blockSize) {
        return nullptr;
    }
    if (base == nullptr || flags == nullptr || count == 0) {
        return nullptr;
    }
    const uint32_t start = next % count;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t k = start + i;
        if (k >= count) {
            k -= count;
        }
        if (flags[k] == 0) {
            flags[k] = 1;
            next = (k + 1) % count;
            return static_cast<uint8_t*>(base) + static_cast<size_t>(k) * blockSize;
        }
    }
    next = 1 % count;
    return nullptr;
}

bool bFreeToPoolCore(void* p, void* base, uint8_t* flags, uint32_t count, uint32_t blockSize)
{
    if (p == nullptr || base == nullptr || flags == nullptr || blockSize == 0) {
        return false;
    }
    const uintptr_t addr = reinterpret_cast<uintptr_t>(p);
    const uintptr_t start = reinterpret_cast<uintptr_t>(base);
    const uintptr_t end = start + static_cast<uintptr_t>(count) * blockSize;
    if (addr < start || addr >= end) {
        return false;
    }
    flags[(addr - start) / blockSize] = 0;
    return true;
}

void* pCafeAllocFromPool(uint32_t size) { return pAllocFromPool(SmallPool(), size); }

bool bCafeFreeToPool(void* p) { return bFreeToPool(SmallPool(), p); }

void* pCafeAllocFromNexPool(uint32_t size, uint32_t align)
{
    if (align > kNexMaxAlign) {
        return nullptr;
    }
    return pAllocFromPool(NexPool(), size);
}

bool bCafeFreeToNexPool(void* p) { return bFreeToPool(NexPool(), p); }

uint32_t GetOVRAPoolSize() { return kOVRAPoolSize; }

void* pCreateOVRAPool()
{
    void* pool = nullptr;
    if (sys_memory_allocate(GetOVRAPoolSize(), &pool) != 0) {
        return nullptr;
    }
    return pool;
}
