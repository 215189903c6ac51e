// The process and HOME-button service: start and end, the menu lock and the HOME-not-available sign,
// the foreground cycle (release, then acquire only after a seen release), the exit, and the other
// cores that only watch for the exit.
#include "shell/cafe_home_manager.h"

#include <gtest/gtest.h>

#include "core/system/cafe_system.h"
#include "core/system/system_test_support.h"
#include "for_cafe/video/movie_manager.h"
#include "gfx/device/cafe_raw_graphics_device.h"
#include "platform/erreula/erreula.h"
#include "platform/gx2/gx2_calls.h"
#include "platform/kernel/os_heap.h"
#include "platform/kernel/os_thread.h"
#include "platform/proc/os_process.h"
#include "platform/proc/proc_exit.h"
#include "platform/proc/proc_memory.h"
#include "platform/proc/proc_ui.h"
#include "shell/app_end.h"
#include "shell/cafe_error_manager.h"
#include "shell/shell_services.h"
#include "sound/sound_manager.h"
#include "support/test_sound_manager.h"

namespace {

using ovra::CCafeRawGraphicsDevice;

class CafeHomeManager : public ::testing::Test {
protected:
    static constexpr uint32_t kBlockSize = 4u << 20;

    void SetUp() override
    {
        ResetState();
        // The orderly end the exit leads to must not end the test process.
        SetAppProcessEnd([](int32_t) {});
        m_pBlock = plat::pHeapAllocAligned(kBlockSize, 64);
        ASSERT_NE(m_pBlock, nullptr);
        const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
        ASSERT_NE(ovra::CCafeSystem::CreateSystem(m_pBlock, kBlockSize, &params), nullptr);
        RecordMainThread();
        CMovieManager::CreateMovieManager();
        ASSERT_NE(pStartTestSoundManager(true), nullptr);
        ASSERT_EQ(m_Errors.bSetupErrEula(), 1);
        CCafeErrorManager::SetInstance(&m_Errors);
    }

    void TearDown() override
    {
        // The storage goes back to the engine system before the system goes.
        m_Home.Term();
        m_Errors.CleanupErrEula();
        ResetState();
        systest::DropSystem();
        plat::HeapFree(m_pBlock);
    }

    static void ResetState()
    {
        CCafeHomeManager::SetInstance(nullptr);
        CCafeErrorManager::SetInstance(nullptr);
        ForgetMainThread();
        plat::ProcReset();
        plat::ErrEulaReset();
        ResetAppEnd();
        SetAppProcessEnd(nullptr);
        CCafeRawGraphicsDevice::ResetJournal();
        // A test that sends the process to the background leaves the GPU's foreground released;
        // nothing could be presented after it.
        plat::Gx2SetForegroundReleased(false);
        CMovieManager::ReleaseMovieManager();
        DiscardSNDMGR();
    }

    // A manager started on this thread and made current.
    void Start()
    {
        ASSERT_EQ(m_Home.bInit(), 1);
        CCafeHomeManager::SetInstance(&m_Home);
    }

    void* m_pBlock = nullptr;
    CCafeErrorManager m_Errors;
    CCafeHomeManager m_Home;
};

TEST_F(CafeHomeManager, TheInstanceStartsTheProcessServiceAndItsEndRequestsTheExit)
{
    ASSERT_EQ(CCafeHomeManager::bInitInstance(), 1);
    CCafeHomeManager* home = CCafeHomeManager::pGetInstance();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(CCafeHomeManager::bInitInstance(), 0);
    EXPECT_EQ(CCafeHomeManager::pGetInstance(), home);
    EXPECT_EQ(home->uiGetCoreId(), OSGetCoreId());
    EXPECT_EQ(home->isExitRequested(), 0);
    EXPECT_EQ(home->uiGetLockCount(), 0u);
    EXPECT_EQ(home->nGetLastStatus(), PROCUI_STATUS_EXITING);

    plat::SProcJournal j = plat::GetProcJournal();
    EXPECT_TRUE(j.bRunning);
    EXPECT_EQ(j.uiMem1Size, kProcMem1Size);
    EXPECT_TRUE(ovra::CCafeSystem::pGetSystem()->bIsInOwnPool(j.pMem1Storage));
    for (ProcUICallbackType type : {PROCUI_CALLBACK_ACQUIRE, PROCUI_CALLBACK_RELEASE, PROCUI_CALLBACK_EXIT,
                                    PROCUI_CALLBACK_HOME_BUTTON_DENIED}) {
        EXPECT_EQ(j.auiPriority[type], CCafeHomeManager::kCallbackPriority);
    }
    // The save callback answers that the saves are done.
    plat::ProcRequestBackground();
    home->Update();
    EXPECT_EQ(plat::GetOsProcessJournal().uiSavesDoneCount, 1u);

    CCafeHomeManager::TermInstance();
    EXPECT_EQ(CCafeHomeManager::pGetInstance(), nullptr);
    EXPECT_EQ(home->isExitRequested(), 1);
    j = plat::GetProcJournal();
    EXPECT_FALSE(j.bRunning);
    EXPECT_EQ(j.pMem1Storage, nullptr);
    CCafeHomeManager::TermInstance();  // nothing current: nothing happens
}

TEST_F(CafeHomeManager, TheMenuIsEnabledExactlyWhenNoLockIsHeldAndNoSignShown)
{
    Start();
    m_Home.Update();
    EXPECT_EQ(m_Home.IsEnableHomeButtonMenu(), 1);
    // Two nested locks: the menu stays off until both are given back.
    m_Home.IncRefLock();
    m_Home.IncRefLock();
    EXPECT_EQ(m_Home.IsEnableHomeButtonMenu(), 0);
    m_Home.DecRefLock();
    EXPECT_EQ(m_Home.IsEnableHomeButtonMenu(), 0);
    // The per-frame update enforces the lock again.
    OSEnableHomeButtonMenu(true);
    m_Home.Update();
    EXPECT_EQ(m_Home.IsEnableHomeButtonMenu(), 0);

    // HOME pressed while locked: the sign is asked for, shown at the viewer's next update.
    plat::ProcPressHomeButton();
    m_Home.Update();
    EXPECT_EQ(m_Errors.nGetHomeNixSignState(), CCafeErrorManager::kSignRequested);
    m_Errors.Update();
    EXPECT_EQ(m_Errors.IsDisplayHomeNixSign(), 1);
    // A second press while the sign shows asks for nothing more.
    plat::ProcPressHomeButton();
    m_Home.Update();
    EXPECT_EQ(m_Errors.nGetHomeNixSignState(), CCafeErrorManager::kSignShown);

    // The last lock goes: the menu follows at once, but the next update keeps it off for the sign.
    m_Home.DecRefLock();
    EXPECT_EQ(m_Home.uiGetLockCount(), 0u);
    EXPECT_EQ(m_Home.IsEnableHomeButtonMenu(), 1);
    m_Home.Update();
    EXPECT_EQ(m_Home.IsEnableHomeButtonMenu(), 0);
    for (uint32_t i = 0; i < nn::erreula::kHomeNixSignFrames && m_Errors.IsDisplayHomeNixSign() != 0; ++i) {
        m_Errors.Update();
    }
    ASSERT_EQ(m_Errors.IsDisplayHomeNixSign(), 0);
    m_Home.Update();
    EXPECT_EQ(m_Home.IsEnableHomeButtonMenu(), 1);

    // An extra release at 0 keeps the count at 0 and the menu on.
    m_Home.DecRefLock();
    EXPECT_EQ(m_Home.uiGetLockCount(), 0u);
    EXPECT_EQ(m_Home.IsEnableHomeButtonMenu(), 1);
    m_Home.IncRefLock();
    EXPECT_EQ(m_Home.uiGetLockCount(), 1u);
}

TEST_F(CafeHomeManager, TheForegroundIsTakenBackOnlyAfterASeenRelease)
{
    Start();
    CMovieManager* movie = CMovieManager::GetInstance();
    // The first foreground status after the start follows status 3, not 2: nothing is acquired.
    m_Home.Update();
    EXPECT_EQ(m_Home.nGetLastStatus(), PROCUI_STATUS_IN_FOREGROUND);
    EXPECT_EQ(CCafeRawGraphicsDevice::GetJournal().uiAcquireCount, 0u);

    // Two cycles: the first with a movie open (closed on release), the second with none open.
    const int32_t movieStates[] = {CMovieManager::kStateOpen, CMovieManager::kStateOpen - 1};
    for (uint32_t cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        movie->SetState(movieStates[cycle]);
        plat::ProcRequestBackground();
        m_Home.Update();
        EXPECT_EQ(m_Home.nGetLastStatus(), PROCUI_STATUS_RELEASE_FOREGROUND);
        EXPECT_TRUE(pSNDMGR()->isSuspendedForProcBG());
        EXPECT_EQ(movie->uiGetCloseCount(), 1u);
        CCafeRawGraphicsDevice::SJournal g = CCafeRawGraphicsDevice::GetJournal();
        EXPECT_EQ(g.uiReleaseCount, cycle + 1);
        EXPECT_EQ(g.uiAcquireCount, cycle);
        EXPECT_EQ(plat::GetProcJournal().uiDrawDoneCount, cycle + 1);

        m_Home.Update();
        EXPECT_EQ(m_Home.nGetLastStatus(), PROCUI_STATUS_IN_FOREGROUND);
        EXPECT_FALSE(pSNDMGR()->isSuspendedForProcBG());
        g = CCafeRawGraphicsDevice::GetJournal();
        EXPECT_EQ(g.uiAcquireCount, cycle + 1);
        EXPECT_EQ(g.uiContextStateCount, cycle + 1);
        // The whole foreground heap, again in the second cycle.
        EXPECT_NE(g.pForeground, nullptr);
        EXPECT_EQ(g.uiForegroundSize, kProcForegroundSize);
        EXPECT_EQ(MEMGetAllocatableSizeForFrmHeapEx(MEMGetBaseHeapHandle(MEM_BASE_HEAP_FOREGROUND), 4), 0u);

        // A foreground status after another one does nothing.
        m_Home.Update();
        EXPECT_EQ(CCafeRawGraphicsDevice::GetJournal().uiAcquireCount, cycle + 1);
    }
}

TEST_F(CafeHomeManager, AnExitEndsTheProgramOnceAndLaterUpdatesDoNothing)
{
    Start();
    m_Home.Update();
    plat::ProcRequestExit();
    m_Home.Update();
    EXPECT_EQ(m_Home.isExitRequested(), 1);
    EXPECT_EQ(m_Home.nGetLastStatus(), PROCUI_STATUS_EXITING);
    EXPECT_EQ(uiGetAppNormalEndCount(), 1u);
    EXPECT_EQ(isExitingGame(), 1);
    EXPECT_EQ(plat::GetOsProcessJournal().uiBlockThreadsOnExitCount, 1u);
    const uint32_t passes = plat::GetProcJournal().uiPasses;
    m_Home.Update();
    EXPECT_EQ(plat::GetProcJournal().uiPasses, passes);
    EXPECT_EQ(uiGetAppNormalEndCount(), 1u);
}

TEST_F(CafeHomeManager, OnAnotherCoreTheUpdateOnlyWatchesForTheExit)
{
    Start();
    struct SContext {
        CCafeHomeManager* pHome;
        uint32_t uiCore;
    } context{&m_Home, 0};
    auto updateOnCore2 = [](int, void* argv) -> int {
        auto* c = static_cast<SContext*>(argv);
        c->uiCore = OSGetCoreId();
        c->pHome->Update();
        return 0;
    };
    auto run = [&] {
        plat::SThread thread{};
        ASSERT_TRUE(plat::bThreadCreate(&thread, updateOnCore2, 1, &context, nullptr, 0, 16, 1u << 2));
        plat::ThreadResume(&thread);
        plat::bThreadJoin(&thread, nullptr);
        plat::ThreadDestroy(&thread);
    };
    // A pending release and a locked menu: neither is acted on there.
    plat::ProcRequestBackground();
    m_Home.IncRefLock();
    OSEnableHomeButtonMenu(true);
    run();
    EXPECT_EQ(context.uiCore, 2u);
    EXPECT_EQ(plat::GetProcJournal().uiPasses, 0u);
    EXPECT_EQ(CCafeRawGraphicsDevice::GetJournal().uiReleaseCount, 0u);
    EXPECT_EQ(m_Home.IsEnableHomeButtonMenu(), 1);
    EXPECT_EQ(m_Home.nGetLastStatus(), PROCUI_STATUS_EXITING);  // still the start's value
    EXPECT_EQ(m_Home.isExitRequested(), 0);

    plat::ProcRequestExit();
    run();
    EXPECT_EQ(m_Home.isExitRequested(), 1);
    EXPECT_EQ(uiGetAppNormalEndCount(), 1u);
    EXPECT_EQ(plat::GetOsProcessJournal().uiBlockThreadsOnExitCount, 0u);  // the exit callback is the main core's
}

TEST_F(CafeHomeManager, AManagerNotStartedOnlyCountsItsUpdates)
{
    plat::ProcRequestBackground();
    m_Home.Update();
    m_Home.Update();
    EXPECT_EQ(m_Home.uiGetUpdateCount(), 2u);
    EXPECT_EQ(m_Home.uiGetCoreId(), CCafeHomeManager::kNoCore);
    EXPECT_EQ(CCafeRawGraphicsDevice::GetJournal().uiReleaseCount, 0u);
    EXPECT_EQ(uiGetAppNormalEndCount(), 0u);
}

}  // namespace
