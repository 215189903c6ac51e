// The shell's services used by file waits: the main-thread record, the asynchronous-read switch that
// only the main thread sees, and the journal of frames, loading-screen updates and presents.
#include "shell/shell_services.h"

#include <gtest/gtest.h>

#include <thread>

#include "shell/cafe_error_manager.h"
#include "shell/cafe_home_manager.h"

namespace {

// The services keep their state outside the fixture, so it is reset both before and after each
// test; neither an earlier test's main thread nor its read-wait flag can leak in or out.
class ShellServices : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        ForgetMainThread();
        ResetShellServices();
        g_nReadWaitFlag = 0;
    }
};

TEST_F(ShellServices, OnlyTheRecordedThreadIsMainAndSeesAsynchronousReading)
{
    EXPECT_FALSE(isMainThread());
    SetAsyncRead(1);
    EXPECT_FALSE(isAsyncRead());  // no main thread yet
    RecordMainThread();
    EXPECT_TRUE(isMainThread());
    EXPECT_TRUE(isAsyncRead());
    // Both results start as true, so the false values expected below can only come from the other
    // thread's own calls.
    bool otherMain = true;
    bool otherAsync = true;
    std::thread other([&] {
        otherMain = isMainThread();
        otherAsync = isAsyncRead();
    });
    // The thread writes to this test's locals by reference, so it must be joined before they are
    // read.
    other.join();
    EXPECT_FALSE(otherMain);
    EXPECT_FALSE(otherAsync);
    SetAsyncRead(0);
    EXPECT_FALSE(isAsyncRead());
    ForgetMainThread();
    EXPECT_FALSE(isMainThread());
}

TEST_F(ShellServices, FramesAndPresentsAreJournaled)
{
    int32_t hookCalls = 0;
    SetRenderSceneHook([](void* context) { ++*static_cast<int32_t*>(context); }, &hookCalls);
    EXPECT_EQ(DefaultRenderScene(), 0);
    // The first frame ran with the flag at 0 and the second runs with it at 1, so of two frames
    // just one counts as drawn during a read wait.
    g_nReadWaitFlag = 1;
    EXPECT_EQ(DefaultRenderScene(), 0);
    UpdateLoading();
    EXPECT_EQ(PresentForCafeWithSetViewport(1), 0);  // no applet on screen: nothing presented
    const SShellServiceJournal j = GetShellServiceJournal();
    EXPECT_EQ(j.uiRenderSceneCount, 2u);
    EXPECT_EQ(j.uiRenderWithReadWaitCount, 1u);
    EXPECT_EQ(j.uiUpdateLoadingCount, 3u);  // each frame updates the loading screen, and the call itself
    EXPECT_EQ(j.uiPresentCount, 1u);
    EXPECT_EQ(hookCalls, 2);
    ResetShellServices();
    // A present after the reset must not bring back the frame count, which stays at 0.
    EXPECT_EQ(PresentForCafeWithSetViewport(1), 0);
    EXPECT_EQ(GetShellServiceJournal().uiRenderSceneCount, 0u);
}

TEST_F(ShellServices, ManagersExistOnlyOnceInstalled)
{
    EXPECT_EQ(CCafeErrorManager::pGetInstance(), nullptr);
    EXPECT_EQ(CCafeHomeManager::pGetInstance(), nullptr);
    CCafeErrorManager errors;
    CCafeHomeManager home;
    CCafeErrorManager::SetInstance(&errors);
    CCafeHomeManager::SetInstance(&home);
    CCafeErrorManager::pGetInstance()->Update();
    CCafeHomeManager::pGetInstance()->Update();
    CCafeHomeManager::pGetInstance()->Update();
    // One update against two shows that each manager keeps its own count.
    EXPECT_EQ(errors.uiGetUpdateCount(), 1u);
    EXPECT_EQ(home.uiGetUpdateCount(), 2u);
    // The installed managers are locals of this test, so they are taken out while they are still
    // alive.
    CCafeErrorManager::SetInstance(nullptr);
    CCafeHomeManager::SetInstance(nullptr);
    EXPECT_EQ(CCafeErrorManager::pGetInstance(), nullptr);
}

}  // namespace
