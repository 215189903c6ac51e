// The frame pump: which steps a frame runs while the program ends, while drawing is busy and during
// a main-thread file wait, their order, the early return before the window system exists, the exit
// check; the timed touch wait on the stepped clock; the asynchronous-read test; the cursor table.
#include "shell/frame_pump.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/system/cafe_system.h"
#include "core/system/system_test_support.h"
#include "gamedata/stand_in_journal.h"
#include "online/core/online_main.h"
#include "online/net/nuro_core.h"
#include "online/scenes/connect_anime.h"
#include "platform/kernel/os_heap.h"
#include "platform/kernel/os_time.h"
#include "platform/proc/proc_exit.h"
#include "platform/proc/proc_ui.h"
#include "shell/app_end.h"
#include "shell/cafe_error_manager.h"
#include "shell/cafe_home_manager.h"
#include "shell/shell_services.h"
#include "shell/view_loading.h"
#include "sound/sound_manager.h"
#include "support/test_sound_manager.h"
#include "ui/framework/cafe_swkbd_manager.h"
#include "ui/framework/callback_manager.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/mouse_cursor.h"
#include "ui/widgets/mouse_cursor_manager.h"

namespace {

void NoProcessEnd(int32_t /*status*/) {}

// What one frame did, read from the services' own journals.
struct SFrameTrace {
    uint32_t uiDraws;
    uint32_t uiInputs;
    uint32_t uiViews;
    uint32_t uiTimers;
    uint32_t uiCallbacks;
    uint32_t uiSounds;
    uint32_t uiErrorViewer;
    uint32_t uiKeyboard;
    uint32_t uiOnline;
    uint32_t uiHome;
    uint32_t uiLoading;
    uint32_t uiConnectAnime;
};

class FramePump : public ::testing::Test {
protected:
    static constexpr uint32_t kBlockSize = 8u << 20;

    void SetUp() override
    {
        ResetState();
        m_pBlock = plat::pHeapAllocAligned(kBlockSize, 64);
        ASSERT_NE(m_pBlock, nullptr);
        const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
        ASSERT_NE(ovra::CCafeSystem::CreateSystem(m_pBlock, kBlockSize, &params), nullptr);
        RecordMainThread();
        SetAppProcessEnd(&NoProcessEnd);
        ASSERT_NE(pStartTestSoundManager(), nullptr);
        ASSERT_EQ(CCafeSwkbdManager::bInitInstance(), 1);
        CCafeHomeManager::SetInstance(&m_Home);
        CCafeErrorManager::SetInstance(&m_Errors);
        // The online layer runs, with a module of the test's own whose poll the layer's frame reaches.
        ASSERT_EQ(Online_Init(nullptr), 1);
        s_uiOnlinePolls = 0;
        const NuroModuleCallbacks counter{0, nullptr, &CountOnlinePoll};
        ASSERT_EQ(_nuroRegisterModuleEx(kCounterModule, 0, &counter), NURO_RESULT_SUCCESS);
        ASSERT_NE(InitCallbackManager(), nullptr);
        GetCallbackManager()->AddCallback(&m_Counter);
        g_StandInJournal.Clear();
    }

    void TearDown() override
    {
        _nuroUnregisterModule(kCounterModule);
        Online_Term();
        m_Home.Term();  // the process service's storage goes back before the engine system goes
        ResetState();
        systest::DropSystem();
        plat::HeapFree(m_pBlock);
    }

    static constexpr NuroModule kCounterModule = static_cast<NuroModule>(99);
    static inline uint32_t s_uiOnlinePolls = 0;
    static void CountOnlinePoll()
    {
        ++s_uiOnlinePolls;
        g_StandInJournal.Record("nuroPoll");
    }

    static void ResetState()
    {
        TermCallbackManager();
        CCafeHomeManager::SetInstance(nullptr);
        CCafeErrorManager::SetInstance(nullptr);
        CCafeSwkbdManager::TermInstance();
        DiscardSNDMGR();
        g_SystemManager.Term();
        g_SystemManager.ResetSystemEventJournal();
        g_nReadWaitFlag = 0;
        ResetShellServices();
        ResetAppEnd();
        SetAppProcessEnd(nullptr);
        ForgetMainThread();
        plat::ProcReset();
        plat::SteppedClockStop();
        g_StandInJournal.Clear();
    }

    // Counts the frames the callbacks run in.
    class CCountCallback : public CCallbackBase {
    public:
        explicit CCountCallback(uint32_t* count) : m_pCount(count) {}
        void Update() override { ++*m_pCount; }

    private:
        uint32_t* m_pCount;
    };

    void StartWindows() { ASSERT_TRUE(g_SystemManager.bInit(ovra::CCafeSystem::pGetSystem())); }

    SFrameTrace Trace() const
    {
        return SFrameTrace{g_WindowSystem.uiGetUpdateCount(),
                           g_SystemManager.uiGetSystemEventCount(),
                           g_WindowSystem.uiGetUpdateViewCount(),
                           g_WindowSystem.uiGetTimerEventCheckCount(),
                           m_uiCallbacks,
                           g_StandInJournal.uiCountOf("UpdateSNDMGR"),
                           m_Errors.uiGetUpdateCount(),
                           g_StandInJournal.uiCountOf("CCafeSwkbdManager::Update"),
                           s_uiOnlinePolls,
                           m_Home.uiGetUpdateCount(),
                           uiGetUpdateLoadingCount(),
                           uiGetConnectAnimeUpdateCount()};
    }

    static void ExpectSteps(const SFrameTrace& before, const SFrameTrace& after, const SFrameTrace& want)
    {
        EXPECT_EQ(after.uiDraws - before.uiDraws, want.uiDraws);
        EXPECT_EQ(after.uiInputs - before.uiInputs, want.uiInputs);
        EXPECT_EQ(after.uiViews - before.uiViews, want.uiViews);
        EXPECT_EQ(after.uiTimers - before.uiTimers, want.uiTimers);
        EXPECT_EQ(after.uiCallbacks - before.uiCallbacks, want.uiCallbacks);
        EXPECT_EQ(after.uiSounds - before.uiSounds, want.uiSounds);
        EXPECT_EQ(after.uiErrorViewer - before.uiErrorViewer, want.uiErrorViewer);
        EXPECT_EQ(after.uiKeyboard - before.uiKeyboard, want.uiKeyboard);
        EXPECT_EQ(after.uiOnline - before.uiOnline, want.uiOnline);
        EXPECT_EQ(after.uiHome - before.uiHome, want.uiHome);
        EXPECT_EQ(after.uiLoading - before.uiLoading, want.uiLoading);
        EXPECT_EQ(after.uiConnectAnime - before.uiConnectAnime, want.uiConnectAnime);
    }

    void* m_pBlock = nullptr;
    CCafeHomeManager m_Home;
    CCafeErrorManager m_Errors;
    uint32_t m_uiCallbacks = 0;
    CCountCallback m_Counter{&m_uiCallbacks};
};

TEST_F(FramePump, WhileTheProgramEndsAFrameOnlyUpdatesTheSound)
{
    StartWindows();
    ASSERT_TRUE(AppNormalEnd());
    ASSERT_EQ(isExitingGame(), 1);
    // The teardown may have ended the window system; the short-cut must not need it either way.
    g_StandInJournal.Clear();
    const uint32_t endsBefore = uiGetAppNormalEndCount();
    const SFrameTrace before = Trace();
    EXPECT_EQ(DefaultRenderScene(), 0);
    ExpectSteps(before, Trace(), SFrameTrace{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(g_StandInJournal.uiGetCount(), 1u);
    EXPECT_EQ(uiGetAppNormalEndCount(), endsBefore);  // no second end from the exit check
    EXPECT_EQ(uiGetRenderSceneCount(), 1u);           // still a frame for the waits that count them
}

TEST_F(FramePump, BeforeTheWindowSystemExistsOnlyThePlatformAndTheLoadingStripRun)
{
    const SFrameTrace before = Trace();
    EXPECT_EQ(DefaultRenderScene(), 0);
    ExpectSteps(before, Trace(), SFrameTrace{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1});
    EXPECT_EQ(uiGetRenderSceneCount(), 1u);
}

// A frame while another frame draws (a nested call from inside the drawing, or the loading thread
// drawing) and a frame during a main-thread file wait.
struct SFrameCase {
    const char* pszName;
    bool bDrawingBusy;
    bool bReadWait;
    uint32_t uiDraws;
    uint32_t uiViews;  // views, timers and callbacks alike
};

TEST_F(FramePump, BusyDrawingSkipsTheDrawAndAFileWaitSkipsViewsTimersAndCallbacks)
{
    const SFrameCase cases[] = {
        {"plain frame", false, false, 1, 1},
        {"drawing busy", true, false, 0, 1},
        {"main-thread file wait", false, true, 1, 0},
        {"both", true, true, 0, 0},
    };
    StartWindows();
    for (const SFrameCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        if (c.bDrawingBusy) {
            ASSERT_TRUE(bHoldDrawingBusy());
        }
        g_nReadWaitFlag = c.bReadWait ? 1 : 0;
        const SFrameTrace before = Trace();
        EXPECT_EQ(DefaultRenderScene(), 0);
        ExpectSteps(before, Trace(), SFrameTrace{c.uiDraws, 1, c.uiViews, c.uiViews, c.uiViews, 1, 1, 1, 1, 1, 1, 1});
        // The pump gives back only a flag it took itself.
        EXPECT_EQ(isDrawingBusy(), c.bDrawingBusy);
        if (c.bDrawingBusy) {
            ReleaseDrawingBusy();
        }
    }
    g_nReadWaitFlag = 0;
    EXPECT_EQ(uiGetRenderSceneCount(), 4u);
    EXPECT_EQ(uiGetRenderWithReadWaitCount(), 2u);
}

TEST_F(FramePump, AFrameRunsItsStepsInOrder)
{
    StartWindows();
    // A callback of the frame notes how far the indicator and the sound have run by then: the
    // indicator's turn comes before the callbacks, the sound's after them.
    struct SProbe : CCallbackBase {
        uint32_t uiAnimeUpdates = 0;
        uint32_t uiSoundUpdates = 0;
        void Update() override
        {
            uiAnimeUpdates = uiGetConnectAnimeUpdateCount();
            uiSoundUpdates = g_StandInJournal.uiCountOf("UpdateSNDMGR");
        }
    } probe;
    GetCallbackManager()->AddCallback(&probe);
    OpenConnectAnime();
    const uint32_t animeBefore = uiGetConnectAnimeUpdateCount();
    const uint32_t soundBefore = g_StandInJournal.uiCountOf("UpdateSNDMGR");
    DefaultRenderScene();
    CloseConnectAnime();
    GetCallbackManager()->DeleteCallback(&probe);
    EXPECT_EQ(probe.uiAnimeUpdates, animeBefore + 1) << "the indicator turned before the callbacks";
    EXPECT_EQ(probe.uiSoundUpdates, soundBefore) << "the sound runs after them";
    const char* const order[] = {"UpdateSNDMGR", "CCafeSwkbdManager::Update", "nuroPoll"};
    int32_t at = -1;
    for (const char* name : order) {
        const int32_t found = g_StandInJournal.nFind(name, static_cast<uint32_t>(at + 1));
        EXPECT_GT(found, at) << name;
        at = found;
    }
}

// The platform asks the program to end during the frame's HOME update: the frame then draws nothing
// (the exit flag is set by then) and its exit check ends the program again, which does nothing more.
TEST_F(FramePump, AnExitDuringTheFrameSkipsTheDrawAndTheExitCheckEndsTheProgram)
{
    StartWindows();
    ASSERT_EQ(m_Home.bInit(), 1);
    DefaultRenderScene();
    const SFrameTrace before = Trace();
    plat::ProcRequestExit();
    DefaultRenderScene();
    EXPECT_EQ(isExitingGame(), 1);
    EXPECT_TRUE(CheckExitGame());
    EXPECT_EQ(uiGetAppNormalEndCount(), 2u);  // the HOME update's end and the exit check's
    EXPECT_EQ(Trace().uiDraws, before.uiDraws);
    // The next frame keeps only the sound going.
    const SFrameTrace after = Trace();
    DefaultRenderScene();
    ExpectSteps(after, Trace(), SFrameTrace{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0});
}

// ---- the timed touch wait ----

struct SInpWaitCase {
    const char* pszName;
    int32_t n;             // tens of milliseconds
    int32_t nStepMs;       // the stepped clock's advance per frame
    int32_t nTouchFrame;   // the frame after which the pointer is down (0: before the call; -1: never)
    bool bTimedOut;
    int32_t nFrames;
};

struct SInpWaitScript {
    int32_t nFrames = 0;
    int32_t nStepMs = 0;
    int32_t nTouchFrame = -1;
};

TEST_F(FramePump, TheTouchWaitEndsOnATouchOrOnceMoreThanItsTimeHasPassed)
{
    const SInpWaitCase cases[] = {
        {"time runs out after more than 50 ms", 5, 10, -1, true, 6},
        {"no time at all: one frame", 0, 1, -1, true, 1},
        {"a touch in the third frame", 100, 1, 3, false, 3},
        {"the pointer already down: one frame", 100, 1, 0, false, 1},
        {"a touch in the frame the time runs out wins", 2, 10, 3, false, 3},
    };
    StartWindows();
    for (const SInpWaitCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        plat::SteppedClockStart(OSMillisecondsToTicks(1000000));
        SInpWaitScript script;
        script.nStepMs = c.nStepMs;
        script.nTouchFrame = c.nTouchFrame;
        g_WindowSystem.SetMouseDown(c.nTouchFrame == 0);
        SetRenderSceneHook(
            [](void* context) {
                SInpWaitScript* s = static_cast<SInpWaitScript*>(context);
                ++s->nFrames;
                plat::SteppedClockAdvance(OSMillisecondsToTicks(s->nStepMs));
                if (s->nFrames == s->nTouchFrame) {
                    g_WindowSystem.SetMouseDown(true);
                }
            },
            &script);
        EXPECT_EQ(bInpWaitWithRender(c.n), c.bTimedOut);
        EXPECT_EQ(script.nFrames, c.nFrames);
        SetRenderSceneHook(nullptr, nullptr);
        g_WindowSystem.SetMouseDown(false);
        plat::SteppedClockStop();
    }
}

// ---- the asynchronous-read test ----

TEST_F(FramePump, AsynchronousReadingHoldsOnlyOnTheMainThreadWhileOneOfItsReasonsHolds)
{
    ovra::IMemoryAllocator* allocator = ovra::CCafeSystem::pGetSystem()->pGetAllocator();
    ASSERT_EQ(InitViewLoading(allocator), 1);
    struct SCase {
        const char* pszName;
        bool bLoading;
        bool bConnecting;
        bool bSwitch;
    };
    const SCase cases[] = {
        {"nothing", false, false, false},
        {"loading strip up", true, false, false},
        {"connection animation open", false, true, false},
        {"switch set", false, false, true},
        {"all three", true, true, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        if (c.bLoading) {
            OpenNowLoading(0);
        }
        if (c.bConnecting) {
            OpenConnectAnime();
        }
        SetAsyncRead(c.bSwitch ? 1 : 0);
        const bool any = c.bLoading || c.bConnecting || c.bSwitch;
        EXPECT_EQ(isAsyncRead(), any);
        bool other = true;
        std::thread([&other] { other = isAsyncRead(); }).join();
        EXPECT_FALSE(other);
        ForgetMainThread();
        EXPECT_FALSE(isAsyncRead());  // no main thread at all
        RecordMainThread();
        if (c.bLoading) {
            CloseNowLoading();
        }
        if (c.bConnecting) {
            CloseConnectAnime();
        }
    }
    SetAsyncRead(0);
    TermViewLoading();
}

// ---- the pointer cursor ----

TEST_F(FramePump, BattleCursorKindsSelectTheirImagesThroughTheTable)
{
    CMouseCursorManager* cursor = pGetMouseCursorManager();
    ASSERT_NE(cursor, nullptr);
    const int32_t images[EBTL_CURSOR_COUNT] = {0, 2, 3, 4, 5, 1};
    for (int32_t kind = 0; kind < EBTL_CURSOR_COUNT; ++kind) {
        cursor->SetCursorType(-7);
        ChangeMouseCursorForBattle(static_cast<EBTL_CURSOR>(kind));
        EXPECT_EQ(cursor->nGetCursorType(), images[kind]) << "kind " << kind;
    }
    // Kinds outside the table, and the move cursor, change nothing; normal is image 0.
    cursor->SetCursorType(4);
    ChangeMouseCursorForBattle(static_cast<EBTL_CURSOR>(6));
    ChangeMouseCursorForBattle(static_cast<EBTL_CURSOR>(-1));
    ChangeMouseCursorToMove();
    EXPECT_EQ(cursor->nGetCursorType(), 4);
    ChangeMouseCursorToNormal();
    EXPECT_EQ(cursor->nGetCursorType(), 0);
}

// The cursor manager joins the window system's frames when made and leaves them when destroyed: while
// it exists the frames animate the shown cursor, and the window system reports where it points.
TEST_F(FramePump, TheCursorManagerJoinsTheWindowSystemsFramesWhileItExists)
{
    plat::SteppedClockStart(OSMillisecondsToTicks(1000000));
    CMouseCursorManager* cursor = pGetMouseCursorManager();
    ASSERT_TRUE(cursor->Create(nullptr));
    EXPECT_EQ(g_WindowSystem.pGetPointerCursorManager(), cursor);
    const CNPOINT at(100, 200);
    cursor->SetBattleFlag(1);
    cursor->InitializeMouseCursor(&at, nullptr);
    EXPECT_EQ(g_WindowSystem.ptGetMousePos(), at);
    g_WindowSystem.UpdateView();
    plat::SteppedClockAdvance(OSMillisecondsToTicks(250));
    g_WindowSystem.UpdateView();
    EXPECT_FLOAT_EQ(cursor->pcGetCursor()->fGetAnimeTime(), 0.25f);
    cursor->Destroy();
    EXPECT_EQ(g_WindowSystem.pGetPointerCursorManager(), nullptr);
    EXPECT_EQ(g_WindowSystem.ptGetMousePos(), CNPOINT(-1, -1));
    plat::SteppedClockStop();
}

}  // namespace
