// The engine system singleton: creation over a block or an allocator, file-system start and its
// failure, the release order, the callback chain and the debug log's synchronisation hook.
#include "core/system/cafe_system.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "core/system/debug_log.h"
#include "system_test_support.h"

namespace {

using ovra::CCafeSystem;
using ovra::S_PD_FS_INIT_PARAMS;
using ovra::S_PD_SYS_INIT_PARAMS;
using systest::NoFileSystem;
using systest::SystemFixture;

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

using CafeSystem = SystemFixture;

TEST_F(CafeSystem, CreatingAgainReturnsTheSameObjectWithOneMoreReference)
{
    CCafeSystem* first = pCreate(nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->uiGetRefCount(), 1u);
    EXPECT_EQ(CCafeSystem::pGetSystem(), first);

    // Any block, even none, only adds a reference while the system exists.
    EXPECT_EQ(pCreate(nullptr), first);
    EXPECT_EQ(first->uiGetRefCount(), 2u);
    EXPECT_EQ(CCafeSystem::CreateSystem(nullptr, 0, nullptr), first);
    EXPECT_EQ(first->uiGetRefCount(), 3u);

    EXPECT_FALSE(ovra::bReleaseResource(first));
    EXPECT_FALSE(ovra::bReleaseResource(first));
    EXPECT_EQ(CCafeSystem::pGetSystem(), first);
    EXPECT_TRUE(ovra::bReleaseResource(first));
    EXPECT_EQ(CCafeSystem::pGetSystem(), nullptr);
}

TEST_F(CafeSystem, ObjectSitsAtTheEndOfTheBlockAndTheAllocatorManagesTheRest)
{
    const S_PD_SYS_INIT_PARAMS params = NoFileSystem();
    CCafeSystem* system = pCreate(&params);
    ASSERT_NE(system, nullptr);
    const uintptr_t start = reinterpret_cast<uintptr_t>(m_pBlock);
    const uintptr_t object = reinterpret_cast<uintptr_t>(system);
    EXPECT_LE(object + sizeof(CCafeSystem), start + kBlockSize);
    EXPECT_GT(object + sizeof(CCafeSystem) + alignof(CCafeSystem), start + kBlockSize);

    EXPECT_TRUE(system->bUsesOwnAllocator());
    EXPECT_TRUE(system->pGetAllocator()->IsSafe());
    EXPECT_LE(system->pGetAllocator()->GetPoolSize(), object - start);
    EXPECT_GT(system->pGetAllocator()->GetPoolSize(), object - start - 1024);
    EXPECT_TRUE(system->bIsInOwnPool(m_pBlock));
    EXPECT_TRUE(system->bIsInOwnPool(reinterpret_cast<void*>(object - 1)));
    EXPECT_FALSE(system->bIsInOwnPool(system));
    EXPECT_FALSE(system->bIsInOwnPool(reinterpret_cast<void*>(start - 1)));

    void* p = system->pGetAllocator()->Alloc(100, ovra::MakeAllocInfo(ovra::kAllocTagGame));
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(system->bIsInOwnPool(p));
    system->pGetAllocator()->Free(p);
}

TEST_F(CafeSystem, BlockNotLargerThanTheObjectGivesNoSystem)
{
    const S_PD_SYS_INIT_PARAMS params = NoFileSystem();
    for (const uint32_t size : {0u, 1u, static_cast<uint32_t>(sizeof(CCafeSystem) - 1),
                                static_cast<uint32_t>(sizeof(CCafeSystem))}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(CCafeSystem::CreateSystem(m_pBlock, size, &params), nullptr);
        EXPECT_EQ(CCafeSystem::pGetSystem(), nullptr);
    }
    EXPECT_EQ(CCafeSystem::CreateSystem(static_cast<void*>(nullptr), kBlockSize, &params), nullptr);
    EXPECT_EQ(CCafeSystem::pGetSystem(), nullptr);

    // Room for the object but not for the file system's working memory: no system either.
    EXPECT_EQ(CCafeSystem::CreateSystem(m_pBlock, sizeof(CCafeSystem) + 256, nullptr), nullptr);
    EXPECT_EQ(CCafeSystem::pGetSystem(), nullptr);
}

TEST_F(CafeSystem, DefaultParametersStartTheFileSystemFromTheEngineTag)
{
    CCafeSystem* system = pCreate(nullptr);
    ASSERT_NE(system, nullptr);
    ovra::CCafeFileSystem* fs = system->pGetFileSystem();
    ASSERT_NE(fs, nullptr);
    const S_PD_FS_INIT_PARAMS& params = fs->GetInitParams();
    EXPECT_EQ(params.uiFlags, 0x7007Fu);
    EXPECT_EQ(params.nFileCount, 5);
    EXPECT_EQ(params.nMountCount, 0);
    EXPECT_EQ(params.uiThreadPriority, 16u);
    EXPECT_EQ(params.nRamCacheSize, 0);
    EXPECT_EQ(params.uiThreadAttribute, 7u);
    EXPECT_TRUE(system->bIsInOwnPool(fs));
    EXPECT_GE(system->pGetAllocator()->GetUsedSize(ovra::kAllocTagEngine),
              ovra::CCafeFileSystem::GetContextSize(params));
    EXPECT_EQ(system->pGetAllocator()->GetUsedSize(ovra::kAllocTagGame), 0u);
}

TEST_F(CafeSystem, FlagsZeroStartNoFileSystem)
{
    const S_PD_SYS_INIT_PARAMS params = NoFileSystem();
    CCafeSystem* system = pCreate(&params);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->pGetFileSystem(), nullptr);
    EXPECT_EQ(system->pGetAllocator()->GetUsedSize(), 0u);
}

TEST_F(CafeSystem, FailedFileSystemStartLeavesNoSystem)
{
    struct SCase {
        const char* name;
        S_PD_FS_INIT_PARAMS fs;
    };
    const SCase cases[] = {
        {"no device bit", S_PD_FS_INIT_PARAMS(0x70000, 24, 0, 16, 0, 4)},
        {"no file", S_PD_FS_INIT_PARAMS(0x70016, 0, 0, 16, 0, 4)},
        {"no mount point", S_PD_FS_INIT_PARAMS(0x50016, 24, 0, 16, 0, 4)},
        {"priority 32", S_PD_FS_INIT_PARAMS(0x70016, 24, 0, 32, 0, 4)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const S_PD_SYS_INIT_PARAMS params(c.fs, nullptr);
        EXPECT_EQ(pCreate(&params), nullptr);
        EXPECT_EQ(CCafeSystem::pGetSystem(), nullptr);
        EXPECT_EQ(ovra::CDebugLogControl::GetSyncHook(), nullptr);
        // The block is free for a new system afterwards.
        const S_PD_SYS_INIT_PARAMS good = NoFileSystem();
        CCafeSystem* system = pCreate(&good);
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->uiGetRefCount(), 1u);
        EXPECT_TRUE(ovra::bReleaseResource(system));
    }
}

// Records the order in which release handlers run, and what the system still held at that time.
struct SCallBackLog {
    std::vector<int> order;
    bool bFileSystemAlive = true;
};

class CRecordingSystemCallBack : public ovra::CSystemCallBack {
public:
    CRecordingSystemCallBack(SCallBackLog* log, int id) : m_pLog(log), m_nId(id) {}
    void OnReleaseSystem() override
    {
        m_pLog->order.push_back(m_nId);
        CCafeSystem* system = CCafeSystem::pGetSystem();
        m_pLog->bFileSystemAlive = m_pLog->bFileSystemAlive && system != nullptr && system->pGetFileSystem() != nullptr;
    }

private:
    SCallBackLog* m_pLog;
    int m_nId;
};

TEST_F(CafeSystem, ReleaseRunsTheCallbacksAddedLastFirstAndUnlinksThem)
{
    CCafeSystem* system = pCreate(nullptr);
    ASSERT_NE(system, nullptr);
    SCallBackLog log;
    CRecordingSystemCallBack first(&log, 1), second(&log, 2), third(&log, 3);
    system->AddCallBack(&first);
    system->AddCallBack(&second);
    system->AddCallBack(&third);
    EXPECT_EQ(system->pGetCallBacks(), &third);
    EXPECT_EQ(third.pGetNext(), &second);
    EXPECT_TRUE(log.order.empty());

    EXPECT_TRUE(ovra::bReleaseResource(system));
    EXPECT_EQ(log.order, (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(log.bFileSystemAlive);  // handlers run before the file system goes
    EXPECT_EQ(first.pGetNext(), nullptr);
    EXPECT_EQ(second.pGetNext(), nullptr);
    EXPECT_EQ(third.pGetNext(), nullptr);
}

// A callback that deletes itself from its own handler.
class CSelfDeletingCallBack : public ovra::CSystemCallBack {
public:
    explicit CSelfDeletingCallBack(int* runs) : m_pRuns(runs) {}
    void OnReleaseSystem() override
    {
        ++*m_pRuns;
        delete this;
    }

private:
    int* m_pRuns;
};

TEST_F(CafeSystem, AHandlerMayDeleteItsOwnCallBack)
{
    CCafeSystem* system = pCreate(nullptr);
    ASSERT_NE(system, nullptr);
    int runs = 0;
    system->AddCallBack(new CSelfDeletingCallBack(&runs));
    system->AddCallBack(new CSelfDeletingCallBack(&runs));
    EXPECT_TRUE(ovra::bReleaseResource(system));
    EXPECT_EQ(runs, 2);
}

TEST_F(CafeSystem, InstallsALogHookThatHoldsTheSystemMutex)
{
    CCafeSystem* system = pCreate(nullptr);
    ASSERT_NE(system, nullptr);
    ovra::DebugLogSyncHook hook = ovra::CDebugLogControl::GetSyncHook();
    ASSERT_NE(hook, nullptr);

    hook(false);
    EXPECT_FALSE(bTryLockElsewhere(system->pGetSystemMutex()));
    EXPECT_TRUE(bTryLockElsewhere(system->pGetAllocatorMutex()));
    hook(true);
    EXPECT_TRUE(bTryLockElsewhere(system->pGetSystemMutex()));

    EXPECT_TRUE(ovra::bReleaseResource(system));
    EXPECT_EQ(ovra::CDebugLogControl::GetSyncHook(), nullptr);
}

// A resource that counts its releases instead of destroying itself.
class CCountingResource : public ovra::CResource {
public:
    void InterRelease() override { ++nReleases; }
    int nReleases = 0;
};

TEST_F(CafeSystem, ReferenceProtocolReleasesOnceAndRefusesAReleaseWithoutAHolder)
{
    const S_PD_SYS_INIT_PARAMS params = NoFileSystem();
    ASSERT_NE(pCreate(&params), nullptr);
    CCountingResource resource;
    EXPECT_FALSE(resource.IsSafe());
    EXPECT_FALSE(ovra::bReleaseResource(&resource));  // count 0: no wrap, no release
    EXPECT_EQ(resource.uiGetRefCount(), 0u);
    EXPECT_EQ(resource.nReleases, 0);

    ovra::AddRefResource(&resource);
    ovra::AddRefResource(&resource);
    EXPECT_EQ(resource.uiGetRefCount(), 2u);
    EXPECT_FALSE(ovra::bReleaseResource(&resource));
    EXPECT_TRUE(ovra::bReleaseResource(&resource));
    EXPECT_EQ(resource.nReleases, 1);
    EXPECT_FALSE(ovra::bReleaseResource(&resource));
    EXPECT_EQ(resource.nReleases, 1);
    EXPECT_FALSE(ovra::bReleaseResource(nullptr));
}

// Creation inside an existing allocator.
class CafeSystemOverAllocator : public ::testing::Test {
protected:
    static constexpr uint32_t kHeapSize = 8u << 20;  // room for the file system with its default devices

    void SetUp() override
    {
        systest::DropSystem();
        m_pHeap = plat::pHeapAllocAligned(kHeapSize, 64);
        ASSERT_NE(m_pHeap, nullptr);
    }
    void TearDown() override
    {
        systest::DropSystem();
        plat::HeapFree(m_pHeap);
    }

    void* m_pHeap = nullptr;
};

TEST_F(CafeSystemOverAllocator, RefusesANullOrUnsafeAllocator)
{
    ovra::CMemoryAllocator unsafe;
    ASSERT_TRUE(unsafe.Init(m_pHeap, kHeapSize, 4, 4, 16));
    EXPECT_EQ(CCafeSystem::CreateSystem(&unsafe, nullptr), nullptr);
    EXPECT_EQ(CCafeSystem::CreateSystem(static_cast<ovra::IMemoryAllocator*>(nullptr), nullptr), nullptr);
    EXPECT_EQ(CCafeSystem::pGetSystem(), nullptr);
    EXPECT_EQ(unsafe.GetUsedSize(), 0u);
}

TEST_F(CafeSystemOverAllocator, LivesInTheAllocatorAndGivesEverythingBackOnRelease)
{
    ovra::CSafeMemoryAllocator heap;
    ASSERT_TRUE(heap.Init(m_pHeap, kHeapSize, 4, 4, 16));
    CCafeSystem* system = CCafeSystem::CreateSystem(&heap, nullptr);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->uiGetRefCount(), 1u);
    EXPECT_EQ(system->pGetAllocator(), &heap);
    EXPECT_FALSE(system->bUsesOwnAllocator());
    ASSERT_NE(system->pGetFileSystem(), nullptr);
    EXPECT_EQ(heap.GetAllocInfoOf(system)->tag, ovra::kAllocTagEngine);
    EXPECT_EQ(heap.GetUsedSize(ovra::kAllocTagEngine), heap.GetUsedSize());

    EXPECT_TRUE(ovra::bReleaseResource(system));
    EXPECT_EQ(CCafeSystem::pGetSystem(), nullptr);
    EXPECT_EQ(heap.GetUsedSize(), 0u);
}

TEST_F(CafeSystemOverAllocator, FailedFileSystemStartGivesTheObjectBack)
{
    ovra::CSafeMemoryAllocator heap;
    ASSERT_TRUE(heap.Init(m_pHeap, kHeapSize, 4, 4, 16));
    const S_PD_SYS_INIT_PARAMS params(S_PD_FS_INIT_PARAMS(0x70016, 0, 0, 16, 0, 4), nullptr);
    EXPECT_EQ(CCafeSystem::CreateSystem(&heap, &params), nullptr);
    EXPECT_EQ(CCafeSystem::pGetSystem(), nullptr);
    EXPECT_EQ(heap.GetUsedSize(), 0u);
}

}  // namespace
