// The movie player and its callbacks over encoded movies played by the engine's video player on the
// paced stepped clock: the callback a movie number gets, the secret-plan movie ended at its fixed
// position, the duel movie's phases (boundaries 150 ms before the table's ends), its seeks and
// bNearingEndPhase against the movie's length.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "core/fs/core_fs_fixture.h"
#include "core/system/cafe_system.h"
#include "for_cafe/video/movie_driver.h"
#include "core/system/system_test_support.h"
#include "for_cafe/video/movie_manager.h"
#include "for_cafe/video/movie_player.h"
#include "for_cafe/video/movie_table.h"
#include "for_cafe/video_player/cafe_video_player.h"
#include "gamedata/stand_in_journal.h"
#include "platform/ax/ax.h"
#include "platform/kernel/os_heap.h"
#include "support/movie_pacer.h"
#include "platform/kernel/os_time.h"
#include "support/test_heap.h"
#include "ui/framework/callback_manager.h"

namespace movie_player_test {

using CDuel = CSingleCombatMovieCallback;

class MoviePlayerTest : public ::testing::Test {
protected:
    static constexpr uint32_t kBlockSize = 160u << 20;

    void SetUp() override
    {
        systest::DropSystem();
        plat::SteppedClockStart(OSMillisecondsToTicks(1000));
        m_pBlock = plat::pHeapAllocAligned(kBlockSize, 64);
        ASSERT_TRUE(fstest::bCreateContentSystem(m_pBlock, kBlockSize));
        ASSERT_NE(InitCallbackManager(), nullptr);
        m_pMovies = CMovieManager::CreateMovieManager();
        ASSERT_TRUE(m_pMovies->IsInitialized());
        AXInit();
        m_pPacer = std::make_unique<testsupport::CMoviePacer>();
        g_StandInJournal.Clear();
    }
    void TearDown() override
    {
        m_Player.Destroy();
        m_pPacer.reset();
        CMovieManager::ReleaseMovieManager();
        AXQuit();
        TermCallbackManager();
        systest::DropSystem();
        plat::HeapFree(m_pBlock);
        plat::SteppedClockStop();
        g_StandInJournal.Clear();
    }
    // Plays movie, a silent movie of lengthMs in its file (none outside the table).
    void Start(uint32_t movie, uint32_t lengthMs, uint32_t shortForm = 0)
    {
        if (movie < CMovieManager::kMovieCount) {
            ASSERT_FALSE(moviedrv::SilentMovie(lengthMs).empty());
            fstest::WriteHostFile(m_Folders.Content() / movie_table::kMovieFiles[movie], moviedrv::SilentMovie(lengthMs));
        }
        SMoviePlayerParam param;
        param.pAllocator = m_Heap.pGet();
        param.uiMovie = movie;
        param.uiShort = shortForm;
        m_Player.Initialize(param);
        EXPECT_EQ(m_Player.PlayMovie(), 1);
    }
    // Frames of ms each: the clock passes, the movie is drawn, the callbacks run.
    void Frames(uint32_t count, uint32_t ms)
    {
        for (uint32_t i = 0; i < count; ++i) {
            testsupport::CMoviePacer::SleepMs(ms);
            m_pMovies->Render();
            UpdateCallbackManager();
        }
    }
    // Frames of 16 ms until the position has reached positionMs (at most two minutes of them).
    void FramesTo(uint32_t positionMs)
    {
        for (int32_t k = 0; k < 7500 && m_Player.GetPosition() < positionMs && !m_Player.isStop(); ++k) {
            Frames(1, 16);
        }
    }
    // Frames of 16 ms until the seek has settled (at most ten seconds of them).
    void FramesWhileSeeking()
    {
        for (int32_t k = 0; k < 625 && m_pMovies->IsWaitChangeVideo(); ++k) {
            Frames(1, 16);
        }
    }
    CDuel* Duel() { return static_cast<CDuel*>(m_Player.pGetCallback()); }

    fstest::CVolumeFolders m_Folders;
    void* m_pBlock = nullptr;
    CTestHeap m_Heap;
    CMovieManager* m_pMovies = nullptr;
    CMoviePlayer m_Player;
    std::unique_ptr<testsupport::CMoviePacer> m_pPacer;
};

TEST_F(MoviePlayerTest, APlayerWithoutACallbackIsStoppedAndOtherNumbersGetNone)
{
    EXPECT_TRUE(m_Player.isStop());
    EXPECT_FALSE(m_Player.isCancel());
    EXPECT_EQ(m_Player.GetPosition(), 0u);
    for (uint32_t movie : {0u, 3u, 55u}) {
        Start(movie, 5000);
        EXPECT_EQ(m_Player.pGetCallback(), nullptr) << movie;
        EXPECT_EQ(GetCallbackManager()->uiGetCount(), 0u);
    }
    // The gate movie gets the plain callback, which started it.
    Start(49, 5000);
    ASSERT_NE(m_Player.pGetCallback(), nullptr);
    EXPECT_EQ(m_pMovies->nGetCurrentMovie(), 49);
    EXPECT_FALSE(m_Player.isStop());
    Frames(3, 1000);
    EXPECT_NEAR(m_Player.GetPosition(), 3000.0, 100.0);
    for (int32_t k = 0; k < 300 && !m_Player.isStop(); ++k) {
        Frames(1, 16);
    }
    EXPECT_TRUE(m_Player.isStop());
    m_Player.Destroy();
    EXPECT_EQ(GetCallbackManager()->uiGetCount(), 0u);
    EXPECT_EQ(m_pMovies->nGetState(), CMovieManager::kStateNone);
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

TEST_F(MoviePlayerTest, ASecretPlanMovieEndsAtItsFixedPosition)
{
    // No plan record: not of kind 2, so stage 1 after 16,800 ms and the end after 74,000 ms.
    Start(19, 80000);
    auto* plan = static_cast<CHisakuMovieCallback*>(m_Player.pGetCallback());
    ASSERT_NE(plan, nullptr);
    FramesTo(16600);
    EXPECT_EQ(plan->uiGetStage(), 0u) << m_Player.GetPosition();
    FramesTo(17000);
    EXPECT_EQ(plan->uiGetStage(), 1u);
    FramesTo(73800);
    EXPECT_FALSE(m_Player.isStop()) << m_Player.GetPosition();
    FramesTo(74100);
    EXPECT_TRUE(m_Player.isStop());
    EXPECT_LT(m_Player.GetPosition(), 74100u);
    // The short form starts in stage 1.
    m_Player.Destroy();
    Start(34, 3000, 1);
    EXPECT_EQ(static_cast<CHisakuMovieCallback*>(m_Player.pGetCallback())->uiGetStage(), 1u);
}

// Played without a duel screen, the duel movie runs its opening phases and then stays in its waiting
// loop (phases 3 to 5, 10,000 to 29,000 ms, each jumping on to another at its end) until the duel moves
// it on; from a later phase it plays through to its end and stops.
TEST_F(MoviePlayerTest, TheDuelMoviesWaitingLoopHoldsUntilTheDuelMovesOn)
{
    Start(51, 110000);
    ASSERT_NE(Duel(), nullptr);
    EXPECT_TRUE(m_pMovies->isPreloaded());
    FramesTo(2750);
    EXPECT_EQ(Duel()->eGetCurrentMoviePhase(), 0u);
    FramesTo(10500);
    // Forty seconds of frames: the position never leaves the loop's range, and the loop's phases jump
    // back at least once (a straight play would be past 50,000 ms).
    std::set<uint32_t> phases;
    uint32_t lowest = 0xFFFFFFFFu;
    for (int32_t k = 0; k < 2500; ++k) {
        Frames(1, 16);
        if (m_pMovies->IsWaitChangeVideo()) {
            continue;
        }
        const uint32_t position = m_Player.GetPosition();
        ASSERT_GE(position, 10000u - 150u) << k;
        ASSERT_LT(position, 29000u) << k;
        phases.insert(Duel()->eGetStoredPhase());
        if (k > 1250) {
            lowest = std::min(lowest, position);
        }
    }
    EXPECT_FALSE(m_Player.isStop());
    EXPECT_LT(lowest, 23500u);
    for (uint32_t phase : phases) {
        EXPECT_GE(phase, 3u);
        EXPECT_LE(phase, 5u);
    }
    EXPECT_GE(phases.size(), 2u);
    // The duel moves on to phase 20 (74,000 to 86,000 ms): the movie goes there and plays on to its end.
    Duel()->SetMoviePhase(static_cast<CDuel::eSSMoviePhase>(20));
    FramesWhileSeeking();
    EXPECT_GE(m_Player.GetPosition(), 74000u);
    FramesTo(85000);
    EXPECT_EQ(Duel()->eGetCurrentMoviePhase(), 20u);
    FramesTo(103000);
    EXPECT_EQ(Duel()->eGetCurrentMoviePhase(), 23u);
    FramesTo(120000);
    EXPECT_TRUE(m_Player.isStop());
}

TEST_F(MoviePlayerTest, TheDuelScreenSetsPhasesAndAsksWhetherTheyNearTheirEnd)
{
    Start(51, 110000);
    ASSERT_NE(Duel(), nullptr);
    // Phase 10 set: the movie seeks to its start; until the seek has settled nothing nears an end.
    Duel()->SetMoviePhase(static_cast<CDuel::eSSMoviePhase>(10));
    EXPECT_TRUE(m_pMovies->IsWaitChangeVideo());
    EXPECT_FALSE(Duel()->bNearingEndPhase(static_cast<CDuel::eSSMoviePhase>(10)));
    FramesWhileSeeking();
    EXPECT_FALSE(m_pMovies->IsWaitChangeVideo());
    EXPECT_GE(m_Player.GetPosition(), 35600u);
    EXPECT_EQ(Duel()->eGetStoredPhase(), 10u);
    EXPECT_FALSE(Duel()->bNearingEndPhase(static_cast<CDuel::eSSMoviePhase>(10)));
    EXPECT_TRUE(Duel()->bBeforePhase(static_cast<CDuel::eSSMoviePhase>(10)));
    // Phase 10 ends at 42,800: it nears its end from 42,650 on.
    FramesTo(42700);
    EXPECT_TRUE(Duel()->bNearingEndPhase(static_cast<CDuel::eSSMoviePhase>(10)));
    EXPECT_FALSE(Duel()->bBeforePhase(static_cast<CDuel::eSSMoviePhase>(10)));
    // Another phase than the computed one counts as near its end, except phase 4, which is compared
    // with its own end (23,350 ms).
    EXPECT_TRUE(Duel()->bNearingEndPhase(static_cast<CDuel::eSSMoviePhase>(15)));
    EXPECT_TRUE(Duel()->bNearingEndPhase(static_cast<CDuel::eSSMoviePhase>(4)));
    // Phases 15 and 20: seeks to 54,000 and 74,000.
    for (uint32_t phase : {15u, 20u}) {
        Duel()->SetMoviePhase(static_cast<CDuel::eSSMoviePhase>(phase));
        FramesWhileSeeking();
        EXPECT_GE(m_Player.GetPosition(), CDuel::uiPhaseStart(phase)) << phase;
        EXPECT_LT(m_Player.GetPosition(), CDuel::uiPhaseStart(phase) + 300) << phase;
        EXPECT_EQ(Duel()->eGetCurrentMoviePhase(), phase);
        EXPECT_FALSE(Duel()->bNearingEndPhase(static_cast<CDuel::eSSMoviePhase>(phase)));
    }
    // Phase 20 runs to 86,000: near its end past 85,850, which the movie of 110 s reaches.
    FramesTo(85900);
    EXPECT_TRUE(Duel()->bNearingEndPhase(static_cast<CDuel::eSSMoviePhase>(20)));
    // No officer records: no voice cue plays.
    EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrPlayIkkiuchiVoice"), 0u);
}

}  // namespace movie_player_test
