// Engine start-up over the full engine pool: the system's parameters, the current directory, the
// pad manager, the 23 fixed heaps carved with tag 40, and the shut-down.
#include "shell/startup_memory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

#include "core/memory/memory_pool.h"
#include "platform/kernel/os_heap_checker.h"
#include "ui/framework/cafe_pad_manager.h"

namespace {

using ovra::CCafeSystem;

// Resident memory of the process in bytes.
uint64_t ResidentBytes()
{
    // The first two figures in statm are the total and the resident size, both in pages. The total
    // is read just to reach the second one. With pages of 4,096 bytes, 2,560 resident pages give
    // 10 MiB.
    FILE* file = std::fopen("/proc/self/statm", "r");
    if (file == nullptr) {
        return 0;
    }
    unsigned long long pages = 0;
    unsigned long long resident = 0;
    const int n = std::fscanf(file, "%llu %llu", &pages, &resident);
    std::fclose(file);
    // Both figures must have been read; otherwise the result is 0, the same as when the file can't
    // be opened.
    return n == 2 ? resident * static_cast<uint64_t>(sysconf(_SC_PAGESIZE)) : 0;
}

// Gives each test a pool of its own. Bringing the system up is left to the tests, because some
// need it with another holder or without a pool.
class StartupMemory : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pPool = pCreateOVRAPool();
        // A fatal failure here skips the test body, but TearDown still runs and then finds the
        // pointer null.
        ASSERT_NE(m_pPool, nullptr);
    }

    void TearDown() override
    {
        // One call gives back one reference, so the loop goes on until no system is left, even if
        // a test stopped early at a failed assertion. The system must go before its pool, since
        // its blocks lie inside it.
        while (CCafeSystem::pGetSystem() != nullptr) {
            TermOVRASystemForCafe();
        }
        sys_memory_free(m_pPool);
    }

    void* m_pPool = nullptr;
};

TEST_F(StartupMemory, BringsTheSystemUpWithTheProgramsFileSystemWords)
{
    // The pad manager's counters run on across the tests of a process, so the tests compare
    // against a starting value instead of a fixed number.
    const uint32_t padInits = CCafePadManager::uiGetInitCount();
    CCafeSystem* system = pInitOVRASystemForCafe(m_pPool);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(CCafeSystem::pGetSystem(), system);
    EXPECT_EQ(system->uiGetRefCount(), 1u);
    EXPECT_EQ(pGetOVRAPoolPtrInfo(), m_pPool);
    EXPECT_EQ(GetOVRAPoolSizeInfo(), 0x33200000u);
    EXPECT_TRUE(system->bIsInOwnPool(m_pPool));

    ovra::CCafeFileSystem* fs = system->pGetFileSystem();
    ASSERT_NE(fs, nullptr);
    const ovra::S_PD_FS_INIT_PARAMS& params = fs->GetInitParams();
    EXPECT_EQ(params.uiFlags, 0x70016u);
    EXPECT_EQ(params.nFileCount, 24);
    EXPECT_EQ(params.nMountCount, 0);
    EXPECT_EQ(params.uiThreadPriority, 16u);
    EXPECT_EQ(params.nRamCacheSize, 0);
    EXPECT_EQ(params.uiThreadAttribute, 4u);
    char dir[64] = {};
    // The result is the length of the path without its terminator: 4 characters for "/vol" and 8
    // for "/content" make 12.
    EXPECT_EQ(fs->GetCurrentDirectory(dir, sizeof(dir)), 12);
    EXPECT_STREQ(dir, "/vol/content");

    ASSERT_NE(CCafePadManager::pGetInstance(), nullptr);
    EXPECT_EQ(CCafePadManager::uiGetInitCount(), padInits + 1);
    EXPECT_EQ(system->pGetAllocator()->GetAllocInfoOf(CCafePadManager::pGetInstance())->tag, ovra::kAllocTagGame);
}

TEST_F(StartupMemory, CarvesTheTwentyThreeHeapsWithTagFortyAndStaysSmallInMemory)
{
    // Taken after SetUp created the pool but before the system comes up, so the limit at the end
    // covers both the start-up and the carving.
    const uint64_t residentBefore = ResidentBytes();
    CCafeSystem* system = pInitOVRASystemForCafe(m_pPool);
    ASSERT_NE(system, nullptr);
    ovra::IMemoryAllocator* engine = system->pGetAllocator();
    // The game tag is already in use at this point, for example by the pad manager, so the heaps
    // are measured as growth over this value.
    const uint32_t usedBefore = engine->GetUsedSize(ovra::kAllocTagGame);

    InitGrobalMemories();

    uint64_t sum = 0;
    for (int32_t i = 0; i < GLOBAL_HEAP_COUNT; ++i) {
        SCOPED_TRACE(i);
        const EGlobalHeap heap = static_cast<EGlobalHeap>(i);
        const uint32_t size = GetGlobalHeapSize(heap);
        void* block = pGetGlobalHeapBlock(heap);
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(system->bIsInOwnPool(block));
        EXPECT_EQ(engine->GetAllocInfoOf(block)->tag, ovra::kAllocTagGame);
        EXPECT_EQ(engine->SizeOf(block), size);
        ovra::CSafeMemoryAllocator* allocator = pGetGlobalHeap(heap);
        ASSERT_NE(allocator, nullptr);
        // The allocator may keep fewer than 256 bytes of its block for itself. For the loader heap
        // of 0x1000 bytes the pool must therefore hold between 3,841 and 4,096 bytes.
        EXPECT_GT(allocator->GetPoolSize(), size - 256);
        EXPECT_LE(allocator->GetPoolSize(), size);
        EXPECT_EQ(allocator->GetUsedSize(), 0u);
        sum += size;
    }
    EXPECT_EQ(GetGlobalHeapSize(GLOBAL_HEAP_GRAPHICS), 0x11400000u);
    EXPECT_EQ(GetGlobalHeapSize(GLOBAL_HEAP_LOADER), 0x1000u);
    EXPECT_EQ(GetGlobalHeapSize(GLOBAL_HEAP_MOVIE), 0xB200000u);
    EXPECT_EQ(GetGlobalHeapSize(GLOBAL_HEAP_NETWORK), 0x80000u);
    EXPECT_EQ(sum, 0x24076070u);
    // The tag grows by exactly the sizes asked for, so the engine's own bookkeeping for the 23
    // blocks isn't charged to it.
    EXPECT_EQ(engine->GetUsedSize(ovra::kAllocTagGame), usedBefore + sum);
    // The count is one past the last heap; as an index it gives size 0 and no allocator.
    EXPECT_EQ(GetGlobalHeapSize(GLOBAL_HEAP_COUNT), 0u);
    EXPECT_EQ(pGetGlobalHeap(GLOBAL_HEAP_COUNT), nullptr);

    // A heap serves its owner from its own block.
    ovra::CSafeMemoryAllocator* work = pGetGlobalHeap(GLOBAL_HEAP_WORK);
    void* p = work->Alloc(1000, ovra::MakeAllocInfo(ovra::kAllocTagGame));
    ASSERT_NE(p, nullptr);
    const uint8_t* block = static_cast<const uint8_t*>(pGetGlobalHeapBlock(GLOBAL_HEAP_WORK));
    EXPECT_GE(static_cast<const uint8_t*>(p), block);
    EXPECT_LT(static_cast<const uint8_t*>(p), block + GetGlobalHeapSize(GLOBAL_HEAP_WORK));
    work->Free(p);

    // Only block headers were written: the 818 MiB pool and its 576 MiB of heaps stay untouched.
    // Under the address checker the heaps' forbidden memory is marked in its shadow, an eighth of
    // the pool, which is resident; the pool's own pages are still not.
    const uint64_t shadow = plat::kHeapChecker ? uint64_t{GetOVRAPoolSizeInfo()} / 8u : 0u;
    // The limit is 16 MiB. With the address checker an eighth of 818 MiB, 102.25 MiB, is added,
    // which makes 118.25 MiB.
    EXPECT_LT(ResidentBytes() - residentBefore, (uint64_t{16} << 20) + shadow);
}

TEST_F(StartupMemory, TermDropsTheSystemAndForgetsThePool)
{
    const uint32_t padTerms = CCafePadManager::uiGetTermCount();
    ASSERT_NE(pInitOVRASystemForCafe(m_pPool), nullptr);
    // The heaps are carved first, so the shut-down is tested with all of them still in place.
    InitGrobalMemories();
    TermOVRASystemForCafe();
    EXPECT_EQ(CCafeSystem::pGetSystem(), nullptr);
    EXPECT_EQ(CCafePadManager::pGetInstance(), nullptr);
    EXPECT_EQ(CCafePadManager::uiGetTermCount(), padTerms + 1);
    EXPECT_EQ(pGetOVRAPoolPtrInfo(), nullptr);
    EXPECT_EQ(GetOVRAPoolSizeInfo(), 0u);
}

TEST_F(StartupMemory, TermKeepsASystemThatOthersStillHold)
{
    CCafeSystem* system = pInitOVRASystemForCafe(m_pPool);
    ASSERT_NE(system, nullptr);
    // The second reference must be taken before the shut-down, which then lowers the count from 2
    // to 1 and leaves the system up.
    ovra::AddRefResource(system);
    TermOVRASystemForCafe();
    EXPECT_EQ(CCafeSystem::pGetSystem(), system);
    EXPECT_EQ(system->uiGetRefCount(), 1u);
    // This gives back the reference taken above, by now the last one, and the release reports that
    // with true.
    EXPECT_TRUE(ovra::bReleaseResource(system));
}

TEST_F(StartupMemory, NoPoolGivesNoSystemAndLeavesThePadManagerAlone)
{
    const uint32_t padInits = CCafePadManager::uiGetInitCount();
    EXPECT_EQ(pInitOVRASystemForCafe(nullptr), nullptr);
    EXPECT_EQ(CCafeSystem::pGetSystem(), nullptr);
    EXPECT_EQ(CCafePadManager::pGetInstance(), nullptr);
    // An unchanged count shows that the pad manager was never started, not started and then taken
    // down again.
    EXPECT_EQ(CCafePadManager::uiGetInitCount(), padInits);
    InitGrobalMemories();  // nothing to carve from: no effect
    EXPECT_EQ(CCafeSystem::pGetSystem(), nullptr);
}

}  // namespace
