// The signal backstop's thread: set up, a signal fires it; ended, its thread is joined (also while a
// signal's wait is under way, which then does not fire) and a signal only asks for the exit; set up
// again, as a later run in the process does, it fires again.
#include "platform/proc/proc_exit.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <mutex>

namespace {

std::mutex g_Lock;
std::condition_variable g_Fired;
uint32_t g_uiFired = 0;

void OnBackstop()
{
    {
        const std::lock_guard<std::mutex> hold(g_Lock);
        ++g_uiFired;
    }
    g_Fired.notify_all();
}

void WaitUntilFired(uint32_t count)
{
    std::unique_lock<std::mutex> hold(g_Lock);
    g_Fired.wait(hold, [count] { return g_uiFired >= count; });
}

uint32_t uiFired()
{
    const std::lock_guard<std::mutex> hold(g_Lock);
    return g_uiFired;
}

class ProcExitBackstop : public ::testing::Test {
protected:
    void SetUp() override
    {
        sigaction(SIGINT, nullptr, &m_OldInt);
        sigaction(SIGTERM, nullptr, &m_OldTerm);
        plat::ProcResetExit();
        plat::ProcInstallSignalHandlers();
        const std::lock_guard<std::mutex> hold(g_Lock);
        g_uiFired = 0;
    }
    void TearDown() override
    {
        plat::ProcEndExitBackstop();
        plat::ProcResetExit();
        sigaction(SIGINT, &m_OldInt, nullptr);
        sigaction(SIGTERM, &m_OldTerm, nullptr);
    }

    struct sigaction m_OldInt {};
    struct sigaction m_OldTerm {};
};

TEST_F(ProcExitBackstop, EndedItsThreadIsJoinedAndASignalOnlyAsksForTheExitTillItIsSetUpAgain)
{
    // No time to wait: a signal fires it.
    plat::ProcSetExitBackstop(&OnBackstop, 0);
    ASSERT_TRUE(plat::bProcExitBackstopRunning());
    std::raise(SIGTERM);
    WaitUntilFired(1);

    plat::ProcEndExitBackstop();
    EXPECT_FALSE(plat::bProcExitBackstopRunning());
    plat::ProcResetExit();
    std::raise(SIGINT);
    EXPECT_TRUE(plat::bProcExitRequested());
    EXPECT_STREQ(plat::pcProcExitSignalName(), "SIGINT");
    // A second end finds nothing to join.
    plat::ProcEndExitBackstop();
    EXPECT_EQ(uiFired(), 1u);

    // Set up again: the signal that came while it was ended is not one for it; a new one fires it.
    plat::ProcSetExitBackstop(&OnBackstop, 0);
    EXPECT_TRUE(plat::bProcExitBackstopRunning());
    std::raise(SIGTERM);
    WaitUntilFired(2);
    plat::ProcEndExitBackstop();
    EXPECT_EQ(uiFired(), 2u);
}

// The end comes while a signal's wait (an hour) is under way: the wait is cut, the thread joined at
// once and the backstop does not fire.
TEST_F(ProcExitBackstop, TheEndCutsTheWaitOfASignalWithoutFiring)
{
    plat::ProcSetExitBackstop(&OnBackstop, 3600000);
    std::raise(SIGTERM);
    plat::ProcEndExitBackstop();
    EXPECT_FALSE(plat::bProcExitBackstopRunning());
    EXPECT_EQ(uiFired(), 0u);
}

}  // namespace
