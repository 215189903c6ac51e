// The fixed-block pools (round-robin search, full pool, release by any inside address, the
// online-library pool's alignment limit, locking) and the engine pool.
#include "core/memory/memory_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "core/memory/memory_allocator.h"
#include "platform/kernel/os_heap.h"
#include "memory_allocator_test_support.h"

namespace {

// A pool of eight 16-byte slots over local storage, driven through the shared routines.
struct SLocalPool {
    alignas(16) uint8_t area[8 * 16] = {};
    uint8_t flags[8] = {};
    uint32_t next = 0;

    void* pAlloc(uint32_t size) { return pAllocFromPoolCore(size, area, flags, 8, 16, next); }
    bool bFree(void* p) { return bFreeToPoolCore(p, area, flags, 8, 16); }
    void* pSlot(uint32_t k) { return area + k * 16; }
};

TEST(FixedBlockPool, SearchIsRoundRobinAndAFullPoolRestartsAtSlotOne) {
    SLocalPool pool;
    EXPECT_EQ(pool.pAlloc(17), nullptr);
    EXPECT_EQ(pool.next, 0u);  // an oversized request leaves the index alone
    EXPECT_EQ(pool.pAlloc(0), pool.pSlot(0));
    EXPECT_EQ(pool.pAlloc(16), pool.pSlot(1));
    EXPECT_EQ(pool.next, 2u);
    // A released slot is reused only when the search comes round to it.
    EXPECT_TRUE(pool.bFree(pool.pSlot(0)));
    for (uint32_t k = 2; k < 8; ++k) {
        EXPECT_EQ(pool.pAlloc(1), pool.pSlot(k));
    }
    EXPECT_EQ(pool.next, 0u);
    EXPECT_EQ(pool.pAlloc(1), pool.pSlot(0));
    EXPECT_EQ(pool.pAlloc(1), nullptr);
    EXPECT_EQ(pool.next, 1u);
    // Slots 3 and 6 free: the search from slot 1 finds 3 first, then 6.
    pool.bFree(pool.pSlot(6));
    pool.bFree(pool.pSlot(3));
    EXPECT_EQ(pool.pAlloc(1), pool.pSlot(3));
    EXPECT_EQ(pool.pAlloc(1), pool.pSlot(6));
    EXPECT_EQ(pool.next, 7u);
}

TEST(FixedBlockPool, ReleaseTakesAnyAddressInsideTheArea) {
    SLocalPool pool;
    for (int i = 0; i < 8; ++i) {
        pool.pAlloc(1);
    }
    const struct {
        int32_t offset;  // from the area's start
        bool owned;
        int32_t slot;
    } kCases[] = {
        {0, true, 0}, {5, true, 0}, {15, true, 0}, {16, true, 1}, {7 * 16 + 15, true, 7},
        {8 * 16, false, -1}, {-1, false, -1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.offset);
        void* p = reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(pool.area) + c.offset);
        EXPECT_EQ(pool.bFree(p), c.owned);
        for (int32_t k = 0; k < 8; ++k) {
            EXPECT_EQ(pool.flags[k], (k == c.slot) ? 0 : 1);
        }
        if (c.owned) {
            pool.flags[c.slot] = 1;
        }
    }
    EXPECT_FALSE(pool.bFree(nullptr));
    EXPECT_EQ(pAllocFromPoolCore(1, nullptr, pool.flags, 8, 16, pool.next), nullptr);
    EXPECT_FALSE(bFreeToPoolCore(pool.area, nullptr, pool.flags, 8, 16));
}

class ProcessPools : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        void* p = nullptr;
        ASSERT_EQ(sys_memory_allocate(64, &p), 0);
        ASSERT_NE(p, nullptr);
        plat::HeapFree(p);
    }
};

// Takes every free block of a pool; the caller releases them.
template <typename Alloc>
std::vector<uint8_t*> TakeAll(Alloc alloc)
{
    std::vector<uint8_t*> taken;
    while (uint8_t* p = static_cast<uint8_t*>(alloc())) {
        taken.push_back(p);
    }
    return taken;
}

TEST_F(ProcessPools, SmallPoolServesUpToThirtyTwoBytesFromThirtyTwoBlocks) {
    EXPECT_EQ(pCafeAllocFromPool(33), nullptr);
    uint8_t* zero = static_cast<uint8_t*>(pCafeAllocFromPool(0));
    ASSERT_NE(zero, nullptr);
    EXPECT_TRUE(bCafeFreeToPool(zero));

    std::vector<uint8_t*> taken = TakeAll([] { return pCafeAllocFromPool(32); });
    ASSERT_EQ(taken.size(), 32u);
    std::sort(taken.begin(), taken.end());
    uint8_t* const base = taken.front();
    EXPECT_EQ(reinterpret_cast<uintptr_t>(base) % 64, 0u);
    for (size_t k = 0; k < taken.size(); ++k) {
        EXPECT_EQ(taken[k], base + 32 * k);
    }
    EXPECT_FALSE(bCafeFreeToPool(base + 1024));  // one past the last block
    EXPECT_FALSE(bCafeFreeToPool(base - 1));
    EXPECT_FALSE(bCafeFreeToNexPool(base));
    for (uint8_t* p : taken) {
        EXPECT_TRUE(bCafeFreeToPool(p + 31));  // any address inside the block
    }
    // The failed search left the index at slot 1.
    uint8_t* next = static_cast<uint8_t*>(pCafeAllocFromPool(1));
    EXPECT_EQ(next, base + 32);
    bCafeFreeToPool(next);
}

TEST_F(ProcessPools, OnlineLibraryPoolLimitsAlignmentTo64) {
    void* p = pCafeAllocFromNexPool(64, 64);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 64, 0u);
    EXPECT_EQ(pCafeAllocFromNexPool(65, 4), nullptr);
    EXPECT_EQ(pCafeAllocFromNexPool(8, 128), nullptr);
    EXPECT_FALSE(bCafeFreeToPool(p));
    EXPECT_TRUE(bCafeFreeToNexPool(p));

    std::vector<uint8_t*> taken = TakeAll([] { return pCafeAllocFromNexPool(1, 8); });
    EXPECT_EQ(taken.size(), 2048u);
    const auto [lo, hi] = std::minmax_element(taken.begin(), taken.end());
    EXPECT_EQ(*hi - *lo, 2047 * 64);
    for (uint8_t* q : taken) {
        EXPECT_TRUE(bCafeFreeToNexPool(q));
    }
}

TEST_F(ProcessPools, CreatingThePoolsAgainKeepsBlocksInUse) {
    uint8_t* held = static_cast<uint8_t*>(pCafeAllocFromPool(8));
    ASSERT_NE(held, nullptr);
    void* block = nullptr;
    ASSERT_EQ(sys_memory_allocate(16, &block), 0);
    plat::HeapFree(block);
    std::vector<uint8_t*> taken = TakeAll([] { return pCafeAllocFromPool(8); });
    EXPECT_EQ(taken.size(), 31u);
    EXPECT_EQ(std::find(taken.begin(), taken.end(), held), taken.end());
    for (uint8_t* p : taken) {
        bCafeFreeToPool(p);
    }
    bCafeFreeToPool(held);
    EXPECT_EQ(sys_memory_allocate(16, nullptr), -1);
}

// Each pool has its own lock: threads taking and releasing blocks never receive a block that
// another thread still holds.
TEST_F(ProcessPools, ConcurrentUseNeverHandsOutAHeldBlock) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 5000;
    std::atomic<int> clashes{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &clashes] {
            const uint8_t mark = static_cast<uint8_t>(0x40 + t);
            for (int i = 0; i < kRounds; ++i) {
                const bool bSmall = (i & 1) == 0;
                uint8_t* p = static_cast<uint8_t*>(bSmall ? pCafeAllocFromPool(32) : pCafeAllocFromNexPool(64, 16));
                if (p == nullptr) {
                    continue;
                }
                const uint32_t n = bSmall ? 32 : 64;
                std::memset(p, mark, n);
                for (int spin = 0; spin < 3; ++spin) {
                    if (!std::all_of(p, p + n, [mark](uint8_t b) { return b == mark; })) {
                        clashes.fetch_add(1);
                    }
                }
                bSmall ? bCafeFreeToPool(p) : bCafeFreeToNexPool(p);
            }
        });
    }
    for (std::thread& th : threads) {
        th.join();
    }
    EXPECT_EQ(clashes.load(), 0);
}

TEST(EnginePool, TakesTheWholePoolFromTheDefaultHeap) {
    EXPECT_EQ(GetOVRAPoolSize(), 0x33200000u);
    uint8_t* pool = static_cast<uint8_t*>(pCreateOVRAPool());
    ASSERT_NE(pool, nullptr);
    // The engine heap manages the pool as the engine system does; only touched pages cost memory.
    ovra::CMemoryAllocator heap;
    ASSERT_TRUE(heap.Init(pool, GetOVRAPoolSize(), 4, 4, 16));
    EXPECT_EQ(heap.GetPoolSize(), GetOVRAPoolSize() - 64);
    void* p = heap.Alloc(1000, ovra::S_MEM_ALLOC_INFO{40, 0, 0});
    void* q = heap.Align(64, 4096, ovra::S_MEM_ALLOC_INFO{40, 0, 0});
    EXPECT_NE(p, nullptr);
    EXPECT_NE(q, nullptr);
    // The pool's last byte, in the heap's free space (out of bounds to the program where the address
    // checker watches the heap).
    memtest::WriteUnchecked(pool + GetOVRAPoolSize() - 1, 1);
    EXPECT_EQ(heap.nCheckHeap(), 0);
    heap.Term();
    plat::HeapFree(pool);
}

}  // namespace
