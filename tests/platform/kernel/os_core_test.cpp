// The calling thread's core: a platform thread's lowest affinity core, core 1 for every other thread.
#include "platform/kernel/os_thread.h"

#include <gtest/gtest.h>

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

}  // namespace
