// The orderly end after a start-up on the sample content: the 17 teardown steps in order with the heaps
// each frees, the heaps the program leaves to the process end, one teardown however often the end is
// asked for, every host thread joined before the process ends, the end reached from the frame pump,
// an end asked for during start-up tearing down only what exists, a promotion background left up
// taken down while its sprite still exists, and an exit that comes inside a
// scenario load ending the run without a failed load; a signal the main thread never comes to answer
// ended by the backstop; a host thread left at the end ending the process without the static
// objects' destructors.
#include "shell/app_end.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "core/resource/archives_mgr.h"
#include "core/system/cafe_system.h"
#include "platform/config/run_script.h"
#include "platform/fs/fs_client.h"
#include "platform/proc/proc_exit.h"
#include "shell/cafe_home_manager.h"
#include "shell/quor_main.h"
#include "shell/startup_memory.h"
#include "shell/startup_test_support.h"
#include "gfx/device/cafe_graphics_device.h"
#include "modes/promotion/batteki_bg.h"
#include "shell/update_loading_thread.h"
#include "shell/view_loading.h"
#include "text/yes_no_narration.h"

namespace {

using startuptest::CStartupFixture;
using startuptest::kTeardownStepCount;

class AppEnd : public CStartupFixture {
protected:
    void StartUp()
    {
        ASSERT_TRUE(bInitializeSystem()) << m_strLog;
        FinishStartup();
    }
};

TEST_F(AppEnd, TearsDownInSeventeenStepsAndEndsTheProcessWithStatusZero)
{
    StartUp();
    // Heaps freed by each step; the rest stay until the process ends.
    const std::vector<std::vector<EGlobalHeap>> freedBy = {
        {},
        {},
        {GLOBAL_HEAP_EVENT},
        {GLOBAL_HEAP_MOVIE, GLOBAL_HEAP_RESERVED_B, GLOBAL_HEAP_FONT},
        {GLOBAL_HEAP_MESSAGE},
        {GLOBAL_HEAP_EFFECT},
        {GLOBAL_HEAP_ARCHIVE},
        {GLOBAL_HEAP_SOUND},
        {GLOBAL_HEAP_LOADING_SCREEN},
        {GLOBAL_HEAP_FRAME_BUFFER},
        {},
        {GLOBAL_HEAP_RESERVED_A},
        {GLOBAL_HEAP_GRAPHICS},
        {GLOBAL_HEAP_WORK},
        {GLOBAL_HEAP_NETWORK},
        {GLOBAL_HEAP_MESSAGE_WINDOW},
        {},
    };
    ASSERT_EQ(freedBy.size(), static_cast<size_t>(kTeardownStepCount));
    const EGlobalHeap kept[] = {GLOBAL_HEAP_RESOURCE, GLOBAL_HEAP_PARTS, GLOBAL_HEAP_LINK_FILE,
                                GLOBAL_HEAP_LOADER,   GLOBAL_HEAP_SCENE, GLOBAL_HEAP_VOICE,
                                GLOBAL_HEAP_SOUND_EFFECT, GLOBAL_HEAP_ONLINE};

    std::vector<std::string> wrong;
    m_OnTeardown = [&](int32_t step, int32_t) {
        // Before step k the heaps of steps 1 .. k-1 are gone, the others still there.
        std::vector<bool> gone(GLOBAL_HEAP_COUNT, false);
        for (int32_t s = 1; s < step; ++s) {
            for (EGlobalHeap heap : freedBy[s - 1]) {
                gone[heap] = true;
            }
        }
        for (int32_t heap = 0; heap < GLOBAL_HEAP_COUNT; ++heap) {
            if ((pGetGlobalHeapBlock(static_cast<EGlobalHeap>(heap)) == nullptr) != gone[heap]) {
                wrong.push_back("before step " + std::to_string(step) + ": heap " + std::to_string(heap));
            }
        }
        if (step == 8 && pGetArchivesMgr() != nullptr) {
            wrong.push_back("archive manager still there after step 7");
        }
        if (step == 10 && pGetViewLoading() != nullptr) {
            wrong.push_back("loading screen still there after step 9");
        }
        if (step == 17) {
            for (EGlobalHeap heap : kept) {
                if (pGetGlobalHeapBlock(heap) == nullptr) {
                    wrong.push_back("kept heap " + std::to_string(heap) + " freed");
                }
            }
            if (ovra::CCafeSystem::pGetSystem() == nullptr) {
                wrong.push_back("engine system gone before step 17");
            }
        }
    };

    const uint32_t threadsBefore = plat::uiThreadRunningCount();
    EXPECT_GT(threadsBefore, 0u);  // the file system's device workers
    EXPECT_TRUE(AppNormalEnd());
    for (const std::string& w : wrong) {
        ADD_FAILURE() << w;
    }

    const std::vector<std::vector<std::string>> expected = {
        {},
        {"CMovieManager::Term", "CMovieManager::ReleaseMovieManager"},
        {"COneNarrationViewManager::Destroy", "CMesWin::Destroy"},
        {},  // the event manager ends (it records nothing)
        {},
        {},  // the message manager ends (it records nothing)
        {"CEffectManager::Destroy"},  // and the battle map manager ends
        {},
        {"TermSNDMGR"},
        {},
        {},  // the portrait cache ends (it records nothing)
        {},
        // The online layer ends here, its host threads with it (an end inside a session left them).
        {"CQuorNet::Destroy", "CCafeNet::Term", "TermCallbackManager"},
        {"CCafeSwkbdManager::TermInstance"},
        {},
        {},
        {"CSaveLoad::DeleteInstance"},
    };
    for (int32_t step = 1; step < kTeardownStepCount; ++step) {
        EXPECT_EQ(m_aTeardownCalls[step], expected[step]) << "teardown step " << step;
    }

    EXPECT_EQ(isExitingGame(), 1);
    EXPECT_TRUE(CheckExitGame());
    EXPECT_EQ(isSystemTerminated(), 1);
    EXPECT_EQ(uiGetAppProcessEndCount(), 1u);
    EXPECT_EQ(m_nEndStatus, 0);
    // Every host thread was stopped and joined, and the engine system released, before the end.
    EXPECT_EQ(m_uiThreadsAtEnd, 0u);
    EXPECT_FALSE(m_bSystemAtEnd);
}

TEST_F(AppEnd, ASecondEndReturnsWithoutTearingDownAgain)
{
    StartUp();
    EXPECT_TRUE(AppNormalEnd());
    Harvest(nullptr);
    int32_t teardownSteps = 0;
    m_OnTeardown = [&](int32_t, int32_t) { ++teardownSteps; };

    EXPECT_TRUE(AppNormalEnd());
    EXPECT_EQ(teardownSteps, 0);
    EXPECT_EQ(g_StandInJournal.uiGetCount(), 0u);
    EXPECT_EQ(uiGetAppNormalEndCount(), 2u);
    EXPECT_EQ(uiGetAppProcessEndCount(), 1u);
}

// An end inside a promotion screen leaves its background up: step 2 takes it down while the sprites'
// manager and the memory the sprite came from still exist, so that the background's static object
// has nothing left to drop when the process ends (it dropped the gone sprite there before, once
// aborting with "pure virtual method called").
TEST_F(AppEnd, APromotionBackgroundLeftUpIsTakenDownWhileItsSpriteStillExists)
{
    StartUp();
    batteki::CBattekiBg& background = batteki::rGetEventBg();
    ASSERT_TRUE(background.bPut(1446));
    ASSERT_TRUE(background.IsOn());
    bool upBeforeStep2 = false;
    bool upAfterStep2 = true;
    m_OnTeardown = [&](int32_t step, int32_t) {
        if (step == 2) {
            upBeforeStep2 = background.IsOn();
        }
        if (step == 3) {
            upAfterStep2 = background.IsOn();
        }
    };
    EXPECT_TRUE(AppNormalEnd());
    EXPECT_TRUE(upBeforeStep2);
    EXPECT_FALSE(upAfterStep2);
}

// The strip's drawing thread reads the loading parts, so it is joined before step 7 gives them back.
TEST_F(AppEnd, TheLoadingScreensThreadIsJoinedBeforeTheEnd)
{
    StartUp();
    GetUpdateLoadingThread()->init();
    GetUpdateLoadingThread()->create();
    ASSERT_TRUE(GetUpdateLoadingThread()->isThread());
    bool runningAfterThePartsWent = false;
    m_OnTeardown = [&](int32_t step, int32_t) {
        if (step == 8) {
            runningAfterThePartsWent = GetUpdateLoadingThread()->isThread();
        }
    };
    EXPECT_TRUE(AppNormalEnd());
    EXPECT_FALSE(runningAfterThePartsWent);
    EXPECT_FALSE(GetUpdateLoadingThread()->isThread());
    EXPECT_EQ(m_uiThreadsAtEnd, 0u);
    EXPECT_EQ(m_nEndStatus, 0);
}

// Only the main thread submits to the graphics device: the strip's drawing thread, with the device up
// and a frame's worth of parts to draw, draws again and again without waiting on GPU work it could
// never submit (it aborted on its first picture).
TEST_F(AppEnd, TheLoadingScreensThreadDrawsBesideADeviceItDoesNotOwn)
{
    StartUp();
    ASSERT_NE(ovra::CCafeGraphicsDevice::GetGraphicsDevice(), nullptr);
    UpdateLoadingThread* thread = GetUpdateLoadingThread();
    thread->init();
    thread->create();
    ASSERT_TRUE(thread->isThread());
    for (uint32_t i = 0; i < 100000000u && thread->uiGetDrawCount() < 5; ++i) {
        std::this_thread::yield();
    }
    EXPECT_GE(thread->uiGetDrawCount(), 5u);
    EXPECT_TRUE(AppNormalEnd());
    EXPECT_FALSE(thread->isThread());
}

TEST_F(AppEnd, AnExitRequestEndsTheProgramFromInsideTheFramePump)
{
    StartUp();
    const uint32_t frames = uiGetRenderSceneCount();
    DefaultRenderScene();
    EXPECT_EQ(isExitingGame(), 0);

    plat::ProcRequestExit();
    DefaultRenderScene();
    EXPECT_EQ(isSystemTerminated(), 1);
    EXPECT_EQ(uiGetAppProcessEndCount(), 1u);
    EXPECT_EQ(m_nEndStatus, 0);
    EXPECT_EQ(m_uiThreadsAtEnd, 0u);
    EXPECT_GE(uiGetRenderSceneCount(), frames + 2);

    // Frames pumped afterwards by waits still unwinding only keep the sound going.
    Harvest(nullptr);
    DefaultRenderScene();
    EXPECT_EQ(g_StandInJournal.uiGetCount(), 1u);
    EXPECT_EQ(g_StandInJournal.uiCountOf("UpdateSNDMGR"), 1u);
    EXPECT_EQ(uiGetAppProcessEndCount(), 1u);
}

// Disabled: when the machine is loaded the start-up takes more frames, the exit then comes inside the
// title's modal wait, and since here the process end returns that wait never ends (the same in-process
// limit as the script walk of the title and menu).
TEST_F(AppEnd, DISABLED_AHeadlessRunOfTheEntryEndsThroughTheOrderlyEndAfterItsFrames)
{
    const std::string content = "--content=" + m_Content.str();
    const std::string save = "--save=" + m_Save.str();
    // A new game, which runs until the exit comes, whichever frame it comes in past the title and the
    // main menu (the title's press, pan and fade and the menu's fade-in and closing take some 80
    // frames; a wait the end finds open never returns on the console, where the process end does not
    // come back). On the stepped clock, as headless games run: a battle fought as a map war paces its
    // ticks by the clock and draws no frames of its own.
    const char* const argv[] = {"quor",         "--headless",   "--clock=stepped", "--exit-after-frames=120",
                                "--new=0",      "--seed=1",     content.c_str(),   save.c_str()};
    const uint32_t framesBefore = uiGetRenderSceneCount();

    // Here the process end returns, so the entry comes back once the mode loop saw the exit.
    EXPECT_EQ(nQuorMain(8, argv), kQuorExitOk);
    plat::ResetRunScript();
    yes_no_script::SetUnscriptedAnswer(false);  // the entry's headless player accepts every question
    EXPECT_EQ(nGetStartupStepReached(), 0);  // released again for the next test
    EXPECT_EQ(uiGetAppProcessEndCount(), 1u);
    EXPECT_EQ(m_nEndStatus, 0);
    EXPECT_EQ(m_uiThreadsAtEnd, 0u);
    EXPECT_FALSE(m_bSystemAtEnd);
    EXPECT_GE(uiGetRenderSceneCount(), framesBefore + 20);
    EXPECT_FALSE(bLogHas("failed")) << m_strLog;
}

TEST_F(AppEnd, AnEndDuringStartUpTearsDownOnlyWhatExists)
{
    // Start-up stops at the system manager (step 9): no movie manager, message window, sound or
    // managers of step 20 exist yet.
    m_OnStep = [](int32_t step, int32_t sub) {
        if (step == 9 && sub == 0) {
            g_StandInJournal.FailNext("CSystemManager::bInit");
        }
    };
    EXPECT_FALSE(bInitializeSystem());
    FinishStartup();
    EXPECT_TRUE(AppNormalEnd());

    std::vector<std::string> all;
    for (int32_t step = 1; step < kTeardownStepCount; ++step) {
        all.insert(all.end(), m_aTeardownCalls[step].begin(), m_aTeardownCalls[step].end());
    }
    EXPECT_EQ(all, (std::vector<std::string>{"CCafeSwkbdManager::TermInstance", "CSaveLoad::DeleteInstance"}));
    EXPECT_EQ(m_nEndStatus, 0);
    EXPECT_EQ(m_uiThreadsAtEnd, 0u);
    EXPECT_FALSE(m_bSystemAtEnd);
}

// Where the exit comes: in the file system's nth read after its kth open of the base scenario file.
struct SExitInLoad {
    const char* pszName;
    int32_t nOpen;
    int32_t nRead;
};

// Holds the device worker at the start of the chosen read and asks the program to exit; the read goes
// on once the orderly end has begun on the main thread, which happens in a pass of that read's own
// wait, whatever frame the machine's speed would otherwise have brought the exit in.
struct SExitInScenarioRead {
    explicit SExitInScenarioRead(const SExitInLoad& where) : at(where) {}

    static void Hook(void* context, plat::EFsCall call, const char* path)
    {
        auto* self = static_cast<SExitInScenarioRead*>(context);
        if (call == plat::FS_CALL_OPEN_FILE && path != nullptr && std::strstr(path, "Scenario0.dat") != nullptr) {
            ++self->nOpens;
            self->nReads = 0;
            return;
        }
        if (call != plat::FS_CALL_READ || self->nOpens.load() != self->at.nOpen || ++self->nReads != self->at.nRead) {
            return;
        }
        self->bHeld = true;
        plat::ProcRequestExit();
        // The clock moves on while the read is held, as it would for a slow read, so that a wait
        // that pumps loading frames draws one.
        for (int32_t turn = 0; turn < 1000000 && !CheckExitGame(); ++turn) {
            plat::SteppedClockAdvance(OSMillisecondsToTicks(1));
            std::this_thread::yield();
        }
        self->bEndBegan = CheckExitGame();
    }

    SExitInLoad at;
    std::atomic<int32_t> nOpens{0};
    std::atomic<int32_t> nReads{0};
    std::atomic<bool> bHeld{false};
    std::atomic<bool> bEndBegan{false};
};

// Armed in a child process only: its destructor, run by the C library's exit with the other static
// objects, ends the process with a status of its own.
constexpr int kStaticDestructorsRan = 7;
struct SStaticDestructorMark {
    std::atomic<bool> bArmed{false};
    ~SStaticDestructorMark()
    {
        if (bArmed.load()) {
            _exit(kStaticDestructorsRan);
        }
    }
};
SStaticDestructorMark s_StaticDestructorMark;

int BlockForEver(int, void*)
{
    std::promise<void>().get_future().wait();
    return 0;
}

class AppEndExitInLoad : public CStartupFixture, public ::testing::WithParamInterface<SExitInLoad> {};

// SIGTERM comes while the program waits for good on something that never comes (here the run's
// scenario file, whose open is held for ever, on whichever thread it is made): no frame answers it
// the usual way, or the teardown waits on the held thread; the backstop ends the process from its own
// thread with one line on standard error and status 1. (A child process, which ends through the C
// library as the program does.)
TEST_F(AppEnd, ASignalTheProgramNeverComesToAnswerIsEndedByTheBackstop)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string content = "--content=" + m_Content.str();
    const std::string save = "--save=" + m_Save.str();
    const char* const argv[] = {"quor", "--headless", "--new=0", "--seed=1", content.c_str(), save.c_str()};
    // The child's own folders (it runs the fixture again), removed where the child stops.
    static std::filesystem::path s_aFolders[] = {m_Content.Path(), m_Save.Path()};
    EXPECT_EXIT(
        {
            SetAppProcessEnd(nullptr);
            plat::FsFaultSetHook(
                [](void* context, plat::EFsCall call, const char* path) {
                    if (call == plat::FS_CALL_OPEN_FILE && path != nullptr && std::strstr(path, "Scenario0.dat") != nullptr) {
                        // The backstop ends the child without the fixture's tear-down, and the
                        // program reads nothing more: its folders go now.
                        std::error_code ignored;
                        for (const std::filesystem::path& folder : *static_cast<std::filesystem::path(*)[2]>(context)) {
                            std::filesystem::remove_all(folder, ignored);
                        }
                        std::raise(SIGTERM);
                        std::promise<void>().get_future().wait();
                    }
                },
                &s_aFolders);
            nQuorMain(6, argv);
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "quor: SIGTERM: the program did not end in order within [0-9]+ ms");
}

// A host thread the teardown did not stop (the online layer's, when SIGTERM comes in a session) is
// reported and the process ends with status 1, without destroying the program's static objects
// under that thread (it used them as the C library's exit freed them: "free(): invalid pointer").
TEST_F(AppEnd, AHostThreadStillRunningAtTheEndKeepsTheStaticObjects)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SetAppProcessEnd(nullptr);
            plat::SThread left{};
            if (!plat::bThreadCreate(&left, &BlockForEver, 0, nullptr, nullptr, 0, 16, 1u << 1)) {
                std::exit(9);
            }
            plat::ThreadResume(&left);
            s_StaticDestructorMark.bArmed = true;
            // The child ends without the fixture's tear-down: its folders go now.
            std::error_code ignored;
            std::filesystem::remove_all(m_Content.Path(), ignored);
            std::filesystem::remove_all(m_Save.Path(), ignored);
            AppNormalEnd();
            std::exit(8);
        },
        ::testing::ExitedWithCode(1), "1 host threads still running at the end");
}

// The exit comes while the run's scenario load waits on the file system (how many frames a wait
// presents depends on how fast the file system answers, so on a busy machine the run's exit script
// can fall there): the end tears the files down under the load, which stops without reading what
// went with them and is no failed load.
TEST_P(AppEndExitInLoad, EndsTheRunWithoutAFailedLoad)
{
    SExitInScenarioRead hold(GetParam());
    plat::FsFaultSetHook(&SExitInScenarioRead::Hook, &hold);
    const std::string content = "--content=" + m_Content.str();
    const std::string save = "--save=" + m_Save.str();
    // The exit script only stops a run the held read never reached. A wait pumps a frame each pass
    // however slowly the file worker is scheduled, so on a loaded machine thousands of frames can
    // go by before a read: the bound is far beyond that.
    const char* const argv[] = {"quor",  "--headless",    "--exit-after-frames=200000", "--new=0", "--seed=1",
                                content.c_str(), save.c_str()};

    EXPECT_EQ(nQuorMain(7, argv), kQuorExitOk);
    plat::FsFaultSetHook(nullptr, nullptr);
    EXPECT_FALSE(plat::bRunScriptRefused());  // the run script's scenario exists
    plat::ResetRunScript();
    yes_no_script::Clear();
    yes_no_script::SetUnscriptedAnswer(false);
    EXPECT_TRUE(hold.bHeld);
    EXPECT_TRUE(hold.bEndBegan);
    EXPECT_EQ(uiGetAppProcessEndCount(), 1u);
    EXPECT_EQ(m_nEndStatus, 0);
    EXPECT_EQ(m_uiThreadsAtEnd, 0u);
    EXPECT_FALSE(bLogHas("failed")) << m_strLog;
}

// The loads of start-up, of the game's start (the loading screen up: its waits pump frames), of the
// mode loop before the title (quiet waits) and of the run script's new game inside the main menu,
// each in its first read (the link table not read yet) and in a read of the data kinds (the table
// read).
INSTANTIATE_TEST_SUITE_P(
    Reads, AppEndExitInLoad,
    ::testing::Values(SExitInLoad{"StartUpHeader", 1, 1}, SExitInLoad{"StartUpKinds", 1, 10},
                      SExitInLoad{"GameStartHeader", 2, 1}, SExitInLoad{"GameStartKinds", 2, 10},
                      SExitInLoad{"ModeLoopHeader", 3, 1}, SExitInLoad{"ModeLoopKinds", 3, 10},
                      SExitInLoad{"MenuNewGameHeader", 4, 1}, SExitInLoad{"MenuNewGameKinds", 4, 10}),
    [](const ::testing::TestParamInfo<SExitInLoad>& info) { return std::string(info.param.pszName); });

}  // namespace
