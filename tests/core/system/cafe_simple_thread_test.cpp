// Engine threads: the priority table, the core rule, the start-event protocol, exit values, the
// thread's own reference and deletion of a thread that never started.
#include "core/system/cafe_simple_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <sched.h>

#include "system_test_support.h"

namespace {

using ovra::CCafeSimpleThread;
using ovra::CCafeSystem;
using ovra::OVRA_SIMPLETHREAD_PRIO;

constexpr unsigned kStack = 0x4000;

struct SWork {
    std::atomic<int> runs{0};
    int result = 0;
};

int CountingFunc(CCafeSimpleThread* /*thread*/, void* arg)
{
    SWork* work = static_cast<SWork*>(arg);
    work->runs.fetch_add(1);
    return work->result;
}

class CafeSimpleThread : public systest::SystemFixture {
protected:
    void SetUp() override
    {
        systest::SystemFixture::SetUp();
        const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
        m_pSystem = pCreate(&params);
        ASSERT_NE(m_pSystem, nullptr);
        m_uiBaseline = uiEngineUsed();
    }

    uint32_t uiEngineUsed() const { return m_pSystem->pGetAllocator()->GetUsedSize(ovra::kAllocTagEngine); }

    CCafeSimpleThread* pCreateThread(SWork* work, OVRA_SIMPLETHREAD_PRIO prio = ovra::OVRA_SIMPLETHREAD_PRIO_3,
                                     int core = 0, const char* name = nullptr)
    {
        return m_pSystem->CreateSimpleThread(&CountingFunc, work, kStack, prio, core, name);
    }

    CCafeSystem* m_pSystem = nullptr;
    uint32_t m_uiBaseline = 0;
};

TEST_F(CafeSimpleThread, LevelsMapToThePlatformPriorityTable)
{
    const int32_t expected[] = {31, 26, 21, 16, 11, 6, 0};
    for (int32_t level = 0; level < 7; ++level) {
        SCOPED_TRACE(level);
        SWork work;
        CCafeSimpleThread* thread = pCreateThread(&work, static_cast<OVRA_SIMPLETHREAD_PRIO>(level));
        ASSERT_NE(thread, nullptr);
        EXPECT_EQ(plat::nThreadGetPriority(thread->pGetThread()), expected[level]);
        m_pSystem->DeleteSimpleThread(thread);
    }
    EXPECT_EQ(uiEngineUsed(), m_uiBaseline);
}

TEST_F(CafeSimpleThread, CoresBelowTheLastAreKeptAndEverythingElseGoesToTheLast)
{
    struct SCase {
        int core;
        uint32_t affinity;
    };
    const SCase cases[] = {{0, 1}, {1, 2}, {2, 4}, {3, 4}, {-1, 4}, {100, 4}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.core);
        SWork work;
        CCafeSimpleThread* thread = pCreateThread(&work, ovra::OVRA_SIMPLETHREAD_PRIO_3, c.core);
        ASSERT_NE(thread, nullptr);
        EXPECT_EQ(plat::uiThreadGetAffinity(thread->pGetThread()), c.affinity);
        m_pSystem->DeleteSimpleThread(thread);
    }
    // The rule follows the core count the platform reports.
    EXPECT_EQ(CCafeSimpleThread::nResolveCore(0, 1), 0);
    EXPECT_EQ(CCafeSimpleThread::nResolveCore(2, 4), 2);
    EXPECT_EQ(CCafeSimpleThread::nResolveCore(3, 4), 3);
    plat::SetCoreCount(2);
    SWork work;
    CCafeSimpleThread* thread = pCreateThread(&work, ovra::OVRA_SIMPLETHREAD_PRIO_3, 1);
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(plat::uiThreadGetAffinity(thread->pGetThread()), 2u);
    m_pSystem->DeleteSimpleThread(thread);
}

TEST_F(CafeSimpleThread, RecordsNameStackAndTheStackAreaAfterTheObject)
{
    SWork work;
    CCafeSimpleThread* thread = pCreateThread(&work, ovra::OVRA_SIMPLETHREAD_PRIO_3, 0, "OvraWorkerWithALongName");
    ASSERT_NE(thread, nullptr);
    EXPECT_STREQ(plat::pThreadGetName(thread->pGetThread()), "OvraWorkerWithALongName");
    EXPECT_EQ(plat::uiThreadGetStackSize(thread->pGetThread()), kStack);
    EXPECT_EQ(thread->pGetStackBase(), reinterpret_cast<uint8_t*>(thread) + sizeof(CCafeSimpleThread));
    EXPECT_GE(m_pSystem->pGetAllocator()->SizeOf(thread), sizeof(CCafeSimpleThread) + kStack);
    EXPECT_TRUE(thread->IsSafe());
    // The creator's reference and the running thread's.
    EXPECT_EQ(thread->uiGetRefCount(), 2u);
    m_pSystem->DeleteSimpleThread(thread);
}

TEST_F(CafeSimpleThread, NeverSignalledNeverRunsAndDeletesWithoutHanging)
{
    // Deleted before, while or after the thread reaches its wait on the start event.
    for (const int yields : {0, 10, 1000, 20000}) {
        SCOPED_TRACE(yields);
        SWork work;
        CCafeSimpleThread* thread = pCreateThread(&work);
        ASSERT_NE(thread, nullptr);
        for (int i = 0; i < yields; ++i) {
            sched_yield();
        }
        m_pSystem->DeleteSimpleThread(thread);  // cancels the waiting thread and joins it
        EXPECT_EQ(work.runs.load(), 0);
        EXPECT_EQ(uiEngineUsed(), m_uiBaseline);
    }
}

TEST_F(CafeSimpleThread, SignalledTwiceRunsOnceAndJoinGivesTheResult)
{
    SWork work;
    work.result = 42;
    CCafeSimpleThread* thread = pCreateThread(&work);
    ASSERT_NE(thread, nullptr);
    plat::EventSignal(thread->pGetStartEvent());
    plat::EventSignal(thread->pGetStartEvent());
    int exitValue = -1;
    ASSERT_TRUE(plat::bThreadJoin(thread->pGetThread(), &exitValue));
    EXPECT_EQ(exitValue, 42);
    EXPECT_EQ(work.runs.load(), 1);
    // The thread has dropped its own reference; the creator's is the last.
    EXPECT_EQ(thread->uiGetRefCount(), 1u);
    EXPECT_TRUE(ovra::bReleaseResource(thread));
    EXPECT_EQ(uiEngineUsed(), m_uiBaseline);
}

TEST_F(CafeSimpleThread, ReleasedByTheCreatorFirstTheThreadFreesItself)
{
    SWork work;
    CCafeSimpleThread* thread = pCreateThread(&work);
    ASSERT_NE(thread, nullptr);
    // Dropping the creator's reference before the start cannot free the object under the thread.
    EXPECT_FALSE(ovra::bReleaseResource(thread));
    plat::EventSignal(thread->pGetStartEvent());
    // The thread's last release returns the block; watch the allocator for it.
    while (uiEngineUsed() != m_uiBaseline) {
        sched_yield();
    }
    EXPECT_EQ(work.runs.load(), 1);
}

// A worker loop that ends once its stop flag is set.
struct SLoopWork {
    std::atomic<bool> bStop{false};
    std::atomic<int> passes{0};
};

int LoopFunc(CCafeSimpleThread* /*thread*/, void* arg)
{
    SLoopWork* work = static_cast<SLoopWork*>(arg);
    while (!work->bStop.load()) {
        work->passes.fetch_add(1);
        sched_yield();
    }
    return 7;
}

TEST_F(CafeSimpleThread, StopProtocolEndsThreadsStartedOrNot)
{
    for (const bool bStarted : {false, true}) {
        SCOPED_TRACE(bStarted);
        SLoopWork work;
        CCafeSimpleThread* thread =
            m_pSystem->CreateSimpleThread(&LoopFunc, &work, kStack, ovra::OVRA_SIMPLETHREAD_PRIO_6, 1, "Loop");
        ASSERT_NE(thread, nullptr);
        if (bStarted) {
            plat::EventSignal(thread->pGetStartEvent());
            while (work.passes.load() == 0) {
                sched_yield();
            }
        }
        // Set the flag, signal the start event so a waiting thread can see it, join, drop.
        work.bStop.store(true);
        plat::EventSignal(thread->pGetStartEvent());
        int exitValue = 0;
        ASSERT_TRUE(plat::bThreadJoin(thread->pGetThread(), &exitValue));
        EXPECT_EQ(exitValue, 7);
        EXPECT_EQ(work.passes.load() > 0, bStarted);
        EXPECT_TRUE(ovra::bReleaseResource(thread));
        EXPECT_EQ(uiEngineUsed(), m_uiBaseline);
    }
}

TEST_F(CafeSimpleThread, CreationFailsWhenTheAllocatorIsExhausted)
{
    SWork work;
    EXPECT_EQ(m_pSystem->CreateSimpleThread(&CountingFunc, &work, kBlockSize, ovra::OVRA_SIMPLETHREAD_PRIO_3, 0,
                                            nullptr),
              nullptr);
    EXPECT_EQ(m_pSystem->CreateSimpleThread(&CountingFunc, &work, UINT32_MAX, ovra::OVRA_SIMPLETHREAD_PRIO_3, 0,
                                            nullptr),
              nullptr);
    EXPECT_EQ(m_pSystem->CreateSimpleThread(nullptr, &work, kStack, ovra::OVRA_SIMPLETHREAD_PRIO_3, 0, nullptr),
              nullptr);
    EXPECT_EQ(uiEngineUsed(), m_uiBaseline);
}

}  // namespace
