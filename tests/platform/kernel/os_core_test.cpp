// The calling thread's core: a platform thread's lowest affinity core, core 1 for every other thread;
// a thread held to the host processor of the thread that shares it.
#include "platform/kernel/os_event.h"
#include "platform/kernel/os_thread.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>
#include <thread>

namespace {

int ReportCore(int /*argc*/, void* argv)
{
    *static_cast<uint32_t*>(argv) = OSGetCoreId();
    return 0;
}

TEST(OsCore, APlatformThreadRunsOnItsLowestAffinityCore)
{
    const struct {
        uint32_t uiAffinity;
        uint32_t uiCore;
    } cases[] = {{1u << 0, 0}, {1u << 2, 2}, {(1u << 2) | (1u << 1), 1}, {0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uiAffinity);
        uint32_t core = 99;
        plat::SThread thread{};
        ASSERT_TRUE(plat::bThreadCreate(&thread, &ReportCore, 1, &core, nullptr, 0, 16, c.uiAffinity));
        plat::ThreadResume(&thread);
        ASSERT_TRUE(plat::bThreadJoin(&thread, nullptr));
        plat::ThreadDestroy(&thread);
        EXPECT_EQ(core, c.uiCore);
    }
}

TEST(OsCore, OtherThreadsRunOnTheMainCore)
{
    EXPECT_EQ(OSGetCoreId(), 1u);
    uint32_t core = 99;
    std::thread([&] { core = OSGetCoreId(); }).join();
    EXPECT_EQ(core, 1u);
}

// The processors the calling thread may run on, after a go from the test.
struct SHostSet {
    plat::SEvent go;
    plat::SEvent done;
    cpu_set_t set;
    bool bQuit = false;
};

int ReportHostSet(int /*argc*/, void* argv)
{
    SHostSet* host = static_cast<SHostSet*>(argv);
    for (;;) {
        plat::EventWait(&host->go);
        if (host->bQuit) {
            return 0;
        }
        CPU_ZERO(&host->set);
        pthread_getaffinity_np(pthread_self(), sizeof(host->set), &host->set);
        plat::EventSignal(&host->done);
    }
}

TEST(OsCore, AThreadSharesTheProcessorItsCallerRunsOn)
{
    SHostSet host;
    plat::EventInit(&host.go, plat::EVENT_MODE_AUTO, false);
    plat::EventInit(&host.done, plat::EVENT_MODE_AUTO, false);
    cpu_set_t mine;
    CPU_ZERO(&mine);
    ASSERT_EQ(pthread_getaffinity_np(pthread_self(), sizeof(mine), &mine), 0);
    plat::SThread thread{};
    ASSERT_TRUE(plat::bThreadCreate(&thread, &ReportHostSet, 1, &host, nullptr, 0, 16, 2u));
    plat::ThreadResume(&thread);
    // Before it is asked, the thread may run wherever the process may.
    plat::EventSignal(&host.go);
    plat::EventWait(&host.done);
    EXPECT_TRUE(CPU_EQUAL(&host.set, &mine));
    // Asked twice (the second time with nothing to change), it is held to the caller's processor.
    for (int round = 0; round < 2; ++round) {
        const int before = sched_getcpu();
        EXPECT_TRUE(plat::bThreadShareCallersProcessor(&thread)) << round;
        const int after = sched_getcpu();
        plat::EventSignal(&host.go);
        plat::EventWait(&host.done);
        EXPECT_EQ(CPU_COUNT(&host.set), 1) << round;
        EXPECT_TRUE(CPU_ISSET(before, &host.set) || CPU_ISSET(after, &host.set)) << round;
    }
    host.bQuit = true;
    plat::EventSignal(&host.go);
    ASSERT_TRUE(plat::bThreadJoin(&thread, nullptr));
    plat::ThreadDestroy(&thread);
    plat::EventDestroy(&host.go);
    plat::EventDestroy(&host.done);
}

}  // namespace
