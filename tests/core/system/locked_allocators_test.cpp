// Critical sections and the two locked allocators: reference counts, which mutex guards each
// allocator, and concurrent use from several engine threads.
#include "core/system/exclusive_safe_memory_allocator.h"
#include "core/system/safe_memory_allocator.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "system_test_support.h"

namespace locked_allocators_test {
namespace {

using ovra::CCafeCriticalSection;
using ovra::CCafeSimpleThread;
using ovra::CCafeSystem;

// Tries the mutex from a fresh thread, because it is recursive and a try by the thread that holds
// it would succeed. The helper thread undoes its own lock, and the join makes bLocked ready to
// read.
bool bTryLockElsewhere(plat::SMutex* mutex)
{
    bool bLocked = false;
    std::thread other([&] {
        bLocked = plat::bMutexTryLock(mutex);
        if (bLocked) {
            plat::MutexUnlock(mutex);
        }
    });
    other.join();
    return bLocked;
}

class LockedAllocators : public systest::SystemFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first: it drops any earlier system and allocates the block that
        // pCreate builds the new one in.
        systest::SystemFixture::SetUp();
        const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
        m_pSystem = pCreate(&params);
        ASSERT_NE(m_pSystem, nullptr);
    }

    // Counts only memory under the engine tag, the tag critical sections are allocated with, so
    // zero after a release means that the object's memory went back.
    uint32_t uiEngineUsed() const { return m_pSystem->pGetAllocator()->GetUsedSize(ovra::kAllocTagEngine); }

    CCafeSystem* m_pSystem = nullptr;
};

TEST_F(LockedAllocators, CriticalSectionIsARecursiveLockWithOneReference)
{
    CCafeCriticalSection* cs = m_pSystem->CreateCriticalSection();
    ASSERT_NE(cs, nullptr);
    EXPECT_EQ(cs->uiGetRefCount(), 1u);
    EXPECT_TRUE(cs->IsSafe());
    EXPECT_EQ(m_pSystem->pGetAllocator()->GetAllocInfoOf(cs)->tag, ovra::kAllocTagEngine);

    // Two locks need two unlocks: another thread is still refused after the first unlock and gets
    // the mutex only after the second.
    plat::MutexLock(cs->pGetMutex());
    plat::MutexLock(cs->pGetMutex());
    EXPECT_FALSE(bTryLockElsewhere(cs->pGetMutex()));
    plat::MutexUnlock(cs->pGetMutex());
    EXPECT_FALSE(bTryLockElsewhere(cs->pGetMutex()));
    plat::MutexUnlock(cs->pGetMutex());
    EXPECT_TRUE(bTryLockElsewhere(cs->pGetMutex()));

    // bReleaseResource returns true when the call dropped the last reference, and false while
    // another holder remains.
    EXPECT_TRUE(ovra::bReleaseResource(cs));
    EXPECT_EQ(uiEngineUsed(), 0u);
}

TEST_F(LockedAllocators, ExclusiveAllocatorHoldsAReferenceToItsCriticalSection)
{
    // Whoever lets go last releases the critical section.
    for (const bool bAllocatorLast : {false, true}) {
        SCOPED_TRACE(bAllocatorLast);
        CCafeCriticalSection* cs = m_pSystem->CreateCriticalSection();
        ASSERT_NE(cs, nullptr);
        // The constructor adds its own reference, taking the count from 1 to 2, and the destructor
        // gives it back. Neither side may therefore assume that its release destroys the critical
        // section.
        auto allocator = std::make_unique<ovra::CExclusiveSafeMemoryAllocator>(cs);
        EXPECT_EQ(cs->uiGetRefCount(), 2u);
        EXPECT_EQ(allocator->pGetCriticalSection(), cs);
        if (bAllocatorLast) {
            EXPECT_FALSE(ovra::bReleaseResource(cs));
            EXPECT_EQ(cs->uiGetRefCount(), 1u);
            // Here the allocator's destructor drops the last reference. It returns no result to
            // check, so the engine memory count below has to show that the object is gone.
            allocator.reset();
        } else {
            allocator.reset();
            EXPECT_EQ(cs->uiGetRefCount(), 1u);
            EXPECT_TRUE(ovra::bReleaseResource(cs));
        }
        EXPECT_EQ(uiEngineUsed(), 0u);
    }
}

// Inside a failing allocation, checks from another thread whether the guard mutex is held.
class CLockProbe : public ovra::ICMemoryAllocatorCallBack {
public:
    explicit CLockProbe(plat::SMutex* mutex) : m_pMutex(mutex) {}
    void OnAllocFailed(uint32_t, const ovra::S_MEM_ALLOC_INFO&) override { Probe(); }
    void OnAlignFailed(uint32_t, uint32_t, const ovra::S_MEM_ALLOC_INFO&) override { Probe(); }
    void OnReallocFailed(void*, uint32_t, const ovra::S_MEM_ALLOC_INFO&) override { Probe(); }
    void OnRealignFailed(void*, uint32_t, uint32_t, const ovra::S_MEM_ALLOC_INFO&) override { Probe(); }

    int nProbes = 0;
    int nHeld = 0;

private:
    // Runs on the allocating thread, in the middle of the failing call. It uses a try-lock on
    // another thread, since a blocking lock there would wait for the mutex this thread holds while
    // this thread waits in the join.
    void Probe()
    {
        ++nProbes;
        nHeld += bTryLockElsewhere(m_pMutex) ? 0 : 1;
    }
    plat::SMutex* m_pMutex;
};

// Provokes failures on purpose, because the failure callback is the moment when a test can look
// inside a running allocator call. A request of 1u << 30 bytes, 1 GiB, cannot fit the 64 KiB heaps
// used here, so Alloc and Align each give one probe.
void ExpectGuardedBy(ovra::IMemoryAllocator* allocator, plat::SMutex* mutex)
{
    CLockProbe probe(mutex);
    ovra::CMemoryAllocator::SetAndGetCallbackInterfacePtr(&probe, false);
    const ovra::S_MEM_ALLOC_INFO info = ovra::MakeAllocInfo(ovra::kAllocTagGame);
    EXPECT_EQ(allocator->Alloc(1u << 30, info), nullptr);
    EXPECT_EQ(allocator->Align(1u << 30, 64, info), nullptr);
    // The callback is set on the class and not on one allocator, and probe lives on this stack
    // frame, so it has to be taken out before the function returns.
    ovra::CMemoryAllocator::SetAndGetCallbackInterfacePtr(nullptr, false);
    EXPECT_EQ(probe.nProbes, 2);
    EXPECT_EQ(probe.nHeld, probe.nProbes);
    EXPECT_TRUE(bTryLockElsewhere(mutex));  // and released afterwards
}

TEST_F(LockedAllocators, EachAllocatorRunsUnderItsOwnGuard)
{
    // Both allocators use this block in turn; the first one's scope ends before the second calls
    // Init on it.
    std::vector<uint8_t> memory(64 * 1024);
    {
        ovra::CSafeMemoryAllocator safe;
        ASSERT_TRUE(safe.Init(memory.data(), static_cast<uint32_t>(memory.size()), 4, 4, 16));
        EXPECT_TRUE(safe.IsSafe());
        EXPECT_NE(safe.AsCMemoryAllocator(), nullptr);
        // The plain safe allocator has no critical section of its own and runs under the system's
        // allocator mutex.
        ExpectGuardedBy(&safe, m_pSystem->pGetAllocatorMutex());
        EXPECT_TRUE(bTryLockElsewhere(m_pSystem->pGetSystemMutex()));
    }
    CCafeCriticalSection* cs = m_pSystem->CreateCriticalSection();
    ASSERT_NE(cs, nullptr);
    {
        // The inner scope destroys the allocator and its reference first, so that the release
        // after it is the last one and returns true.
        ovra::CExclusiveSafeMemoryAllocator exclusive(cs);
        ASSERT_TRUE(exclusive.Init(memory.data(), static_cast<uint32_t>(memory.size()), 4, 4, 16));
        EXPECT_TRUE(exclusive.IsSafe());
        ExpectGuardedBy(&exclusive, cs->pGetMutex());
    }
    EXPECT_TRUE(ovra::bReleaseResource(cs));
}

// Several engine threads allocating, resizing and freeing on one allocator at once.
struct SHammer {
    // Each thread gets its own record, so nFailures needs no lock; it is read only after the
    // threads are joined.
    ovra::IMemoryAllocator* pAllocator = nullptr;
    uint32_t uiSeed = 0;
    int nFailures = 0;
};

// Each thread owns 16 slots and picks the operation from the slot's state: an empty one is filled
// by Alloc or Align, a full one is resized or freed. At most 4 * 16 * 512 bytes, 32 KiB, are
// requested at one time, far below the 1 MiB heaps, so a null from Alloc or Align counts as a
// failure.
int HammerFunc(CCafeSimpleThread* /*thread*/, void* arg)
{
    SHammer* hammer = static_cast<SHammer*>(arg);
    const ovra::S_MEM_ALLOC_INFO info = ovra::MakeAllocInfo(ovra::kAllocTagGame);
    constexpr int kLive = 16;
    void* live[kLive] = {};
    uint32_t state = hammer->uiSeed;
    for (int i = 0; i < 3000; ++i) {
        // A linear congruential step that wraps at 32 bits, so each seed repeats the same sequence
        // of requests. For example, state 0x00030500 gives slot 5 and size 4; its two lowest bits
        // are clear, so an empty slot is filled by Align and a full one is freed.
        state = state * 1664525u + 1013904223u;
        const int slot = static_cast<int>((state >> 8) % kLive);
        // The size runs from 1 to 512. It is never zero, so the first byte can be written and
        // Realloc is never asked for an empty block.
        const uint32_t size = 1 + (state >> 16) % 512;
        if (live[slot] == nullptr) {
            live[slot] = (state & 1) != 0 ? hammer->pAllocator->Alloc(size, info)
                                          : hammer->pAllocator->Align(size, 64, info);
            if (live[slot] == nullptr) {
                ++hammer->nFailures;
            } else {
                static_cast<uint8_t*>(live[slot])[0] = static_cast<uint8_t>(slot);
            }
        } else if ((state & 2) != 0) {
            void* moved = hammer->pAllocator->Realloc(live[slot], size, info);
            // On null the slot keeps its old pointer, which is still freed later; overwriting it
            // would lose the block.
            if (moved != nullptr) {
                live[slot] = moved;
            }
        } else {
            hammer->pAllocator->Free(live[slot]);
            live[slot] = nullptr;
        }
    }
    // Frees what is still live, passing null for empty slots. Without this the used size could not
    // return to zero.
    for (void* p : live) {
        hammer->pAllocator->Free(p);
    }
    return 0;
}

void Hammer(CCafeSystem* system, ovra::IMemoryAllocator* allocator)
{
    // The hammers array lives on this stack and the threads point into it, so they are joined
    // before it goes out of scope.
    constexpr int kThreads = 4;
    SHammer hammers[kThreads];
    CCafeSimpleThread* threads[kThreads] = {};
    for (int i = 0; i < kThreads; ++i) {
        hammers[i].pAllocator = allocator;
        hammers[i].uiSeed = 0x1234u + static_cast<uint32_t>(i) * 77u;
        threads[i] = system->CreateSimpleThread(&HammerFunc, &hammers[i], 0x4000, ovra::OVRA_SIMPLETHREAD_PRIO_3, i,
                                                "Hammer");
        ASSERT_NE(threads[i], nullptr);
    }
    // The start events are signalled only after all the threads exist, so that their runs overlap
    // instead of the first finishing while the last is being created.
    for (CCafeSimpleThread* thread : threads) {
        plat::EventSignal(thread->pGetStartEvent());
    }
    for (CCafeSimpleThread* thread : threads) {
        // Join comes before release, so the thread object is not given up while its function is
        // still running.
        EXPECT_TRUE(plat::bThreadJoin(thread->pGetThread(), nullptr));
        EXPECT_TRUE(ovra::bReleaseResource(thread));
    }
    for (const SHammer& hammer : hammers) {
        EXPECT_EQ(hammer.nFailures, 0);
    }
    const ovra::CMemoryAllocator* inner = allocator->AsCMemoryAllocator();
    EXPECT_EQ(inner->nCheckHeap(), 0);
    EXPECT_EQ(inner->DumpOnlyCheck(), 0);
    // This counts every tag, so nothing else may be live in the allocator, and the thread objects
    // must have been released by now.
    EXPECT_EQ(allocator->GetUsedSize(), 0u);
}

TEST_F(LockedAllocators, ConcurrentUseKeepsTheSafeHeapSound)
{
    std::vector<uint8_t> memory(1u << 20);
    ovra::CSafeMemoryAllocator safe;
    ASSERT_TRUE(safe.Init(memory.data(), static_cast<uint32_t>(memory.size()), 4, 4, 16));
    Hammer(m_pSystem, &safe);
}

TEST_F(LockedAllocators, ConcurrentUseKeepsTheExclusiveHeapSound)
{
    // 1 MiB leaves ample room for headers, alignment and fragmentation around the 32 KiB of live
    // requests.
    std::vector<uint8_t> memory(1u << 20);
    CCafeCriticalSection* cs = m_pSystem->CreateCriticalSection();
    ASSERT_NE(cs, nullptr);
    {
        ovra::CExclusiveSafeMemoryAllocator exclusive(cs);
        ASSERT_TRUE(exclusive.Init(memory.data(), static_cast<uint32_t>(memory.size()), 4, 4, 16));
        Hammer(m_pSystem, &exclusive);
    }
    EXPECT_TRUE(ovra::bReleaseResource(cs));
}

TEST_F(LockedAllocators, TheSystemsOwnAllocatorSurvivesConcurrentUse)
{
    // No Init here: the system has already set up this allocator. The closing check for zero used
    // bytes also covers whatever the system itself has allocated from it.
    Hammer(m_pSystem, m_pSystem->pGetAllocator());
}

}  // namespace
}  // namespace locked_allocators_test
