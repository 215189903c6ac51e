// The count of platform threads still running, which the program's end checks is zero: a thread
// counts from its creation (also while suspended) until its run ends, and never counts itself.
#include "platform/kernel/os_thread.h"

#include <gtest/gtest.h>

namespace {

int ReportCount(int /*argc*/, void* argv)
{
    *static_cast<uint32_t*>(argv) = plat::uiThreadRunningCount();
    return 0;
}

TEST(OsThreadCount, AThreadCountsFromItsCreationUntilItsRunEnds)
{
    const uint32_t before = plat::uiThreadRunningCount();
    uint32_t seenInside = 99;
    plat::SThread runner{};
    ASSERT_TRUE(plat::bThreadCreate(&runner, &ReportCount, 1, &seenInside, nullptr, 0, 16, 1u << 1));
    EXPECT_EQ(plat::uiThreadRunningCount(), before + 1);

    // One cancelled before it ran ends as well.
    plat::SThread cancelled{};
    ASSERT_TRUE(plat::bThreadCreate(&cancelled, &ReportCount, 1, &seenInside, nullptr, 0, 16, 1u << 1));
    EXPECT_EQ(plat::uiThreadRunningCount(), before + 2);
    plat::ThreadCancel(&cancelled);
    ASSERT_TRUE(plat::bThreadJoin(&cancelled, nullptr));
    plat::ThreadDestroy(&cancelled);
    EXPECT_EQ(plat::uiThreadRunningCount(), before + 1);

    plat::ThreadResume(&runner);
    ASSERT_TRUE(plat::bThreadJoin(&runner, nullptr));
    plat::ThreadDestroy(&runner);
    EXPECT_EQ(plat::uiThreadRunningCount(), before);
    // Inside its run the thread saw the others, not itself.
    EXPECT_EQ(seenInside, before);
}

}  // namespace
