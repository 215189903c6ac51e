// The duel screen over an encoded duel movie decoded by the engine's video player on the paced stepped
// clock: the opening plays the intro clip through its first two segments, and a round's attack
// segment holds the duel as long as the clip takes to near the segment's end.
#include <gtest/gtest.h>

#include <memory>

#include "battle/presentation/duel_screen_fixture.h"
#include "core/fs/core_fs_fixture.h"
#include "for_cafe/video/movie_driver.h"
#include "for_cafe/video/movie_manager.h"
#include "for_cafe/video/movie_player.h"
#include "for_cafe/video/movie_table.h"
#include "platform/ax/ax.h"
#include "support/movie_pacer.h"
#include "ui/framework/callback_manager.h"

namespace duel_movie_clip_test {

using namespace duel_screen_test;
using CDuelMovie = CSingleCombatMovieCallback;

class DuelMovieClipTest : public DuelScreenTest {
protected:
    // The clip: past the end of the plain attack segment (29,000 to 31,400 ms).
    static constexpr uint32_t kClipMs = 33000;

    DuelMovieClipTest() { m_bContentFiles = true; }
    void SetUp() override
    {
        DuelScreenTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // Both officers men: movie 51.
        const uint32_t movie = static_cast<uint32_t>(CBtlSingleCombatUI::nGetMovieId(true, true));
        ASSERT_FALSE(moviedrv::SilentMovie(kClipMs).empty());
        fstest::WriteHostFile(m_Folders.Content() / movie_table::kMovieFiles[movie], moviedrv::SilentMovie(kClipMs));
        if (GetCallbackManager() == nullptr) {
            ASSERT_NE(InitCallbackManager(), nullptr);
            m_bOwnCallbacks = true;
        }
        m_pMovies = CMovieManager::CreateMovieManager();
        ASSERT_TRUE(m_pMovies->IsInitialized());
        AXInit();
        m_pPacer = std::make_unique<testsupport::CMoviePacer>();
        // A pumped frame: 16 ms of the clock pass, the movie is drawn and its callback runs.
        SetRenderSceneHook(
            [](void* context) {
                auto* self = static_cast<DuelMovieClipTest*>(context);
                testsupport::CMoviePacer::SleepMs(kFrameMs);
                ++self->m_nFrames;
                self->m_pMovies->Render();
                UpdateCallbackManager();
            },
            this);
    }
    void TearDown() override
    {
        m_pPacer.reset();
        if (m_pMovies != nullptr) {
            CMovieManager::ReleaseMovieManager();
            AXQuit();
        }
        if (m_bOwnCallbacks) {
            TermCallbackManager();
        }
        DuelScreenTest::TearDown();
    }
    uint32_t uiPosition(const CBtlSingleCombatMain& duel) const
    {
        return duel.pcGetMovie() != nullptr ? duel.pcGetMovie()->GetPosition() : 0;
    }

    fstest::CVolumeFolders m_Folders;
    CMovieManager* m_pMovies = nullptr;
    std::unique_ptr<testsupport::CMoviePacer> m_pPacer;
    bool m_bOwnCallbacks = false;
};

// The opening waits while the clip plays its first two segments (to 6,000 ms less the 150 ms lead) and
// keeps the movie; a round won with plain cards of a sum below 10 sends the clip to its attack segment
// (29,000 ms) and holds the duel, frame by frame, until the clip has played to 150 ms before the
// segment's end (where it moves on to the next segment): 2,250 ms of the clip, the seek's settling on
// top.
TEST_F(DuelMovieClipTest, AnAttackSegmentHoldsTheDuelForTheClipsOwnLength)
{
    yes_no_script::PushAnswer(true);
    CBtlSingleCombatMain duel;
    Create(duel, 1);
    duel.bStartSingleCombat();
    ASSERT_NE(duel.pcGetMovie(), nullptr) << "the intro clip was given up";
    EXPECT_GE(uiPosition(duel), CDuelMovie::uiPhaseEnd(1) - 150);
    EXPECT_LT(uiPosition(duel), CDuelMovie::uiPhaseEnd(1) + 500);
    EXPECT_EQ(duel.pcGetMovie()->eGetCurrentMoviePhase(), 2u);

    const CSingleCombatChoice mine = Choice(0, {3});
    const CSingleCombatChoice other = Choice(1, {4});
    ASSERT_EQ(CBtlSingleCombatUI::nAttackPhase(duel.eGetMoviePattern(mine, other, 10, 0)), 6);
    const uint32_t start = uiOSGetTimeMs32();
    const int32_t frames = m_nFrames;
    duel.PlayAttackMovie(mine, other, 10, 0);
    const uint32_t ms = uiOSGetTimeMs32() - start;
    ASSERT_NE(duel.pcGetMovie(), nullptr) << "the attack segment was given up after " << ms << " ms";
    const uint32_t nearing = CDuelMovie::uiPhaseEnd(6) - 150;
    EXPECT_GE(uiPosition(duel), nearing);
    EXPECT_LT(uiPosition(duel), CDuelMovie::uiPhaseEnd(6));
    EXPECT_EQ(duel.pcGetMovie()->eGetCurrentMoviePhase(), 7u);
    EXPECT_GE(ms, nearing - CDuelMovie::uiPhaseStart(6) - kFrameMs);
    EXPECT_LE(ms, nearing - CDuelMovie::uiPhaseStart(6) + 1000);
    // The wait pumped frames all along (the seek's own settling passes time inside the movie's drawing).
    EXPECT_GT(m_nFrames - frames, 100);
    duel.Destroy();
    EXPECT_EQ(GetCallbackManager()->uiGetCount(), 0u);
    EXPECT_EQ(m_pMovies->nGetState(), CMovieManager::kStateNone);
}

// A clip that stalls in a round's attack segment (paused, so its position never nears the segment's
// end) holds the duel for 10,000 ms of pumped frames and no longer: the wait gives the movie up and the
// duel's close then takes its course without a movie, holding five seconds with the winner's voice.
TEST_F(DuelMovieClipTest, AStalledAttackSegmentIsGivenUp)
{
    yes_no_script::PushAnswer(true);
    CBtlSingleCombatMain duel;
    Create(duel, 1);
    duel.bStartSingleCombat();
    ASSERT_NE(duel.pcGetMovie(), nullptr) << "the intro clip was given up";
    duel.pcGetMovie()->PauseMovie();

    const CSingleCombatChoice mine = Choice(0, {3});
    const CSingleCombatChoice other = Choice(1, {4});
    uint32_t start = uiOSGetTimeMs32();
    const int32_t frames = m_nFrames;
    duel.PlayAttackMovie(mine, other, 10, 0);
    uint32_t ms = uiOSGetTimeMs32() - start;
    EXPECT_EQ(duel.pcGetMovie(), nullptr);
    EXPECT_GT(ms, CBtlSingleCombatUI::kMovieWaitMs);
    EXPECT_LE(ms, CBtlSingleCombatUI::kMovieWaitMs + 1000);
    EXPECT_GT(m_nFrames - frames, static_cast<int32_t>(CBtlSingleCombatUI::kMovieWaitMs / kFrameMs / 2));

    // The link stays cleared: the defence and the close take the course without a movie.
    duel.PlayDefenceMovie(mine, other, 10, 0);
    g_StandInJournal.Clear();
    const int32_t won[2] = {210, -10};
    start = uiOSGetTimeMs32();
    duel.EndSingleCombat(won, 0);
    ms = uiOSGetTimeMs32() - start;
    EXPECT_GE(ms, 5000u);
    EXPECT_LE(ms, 5000u + 1000u);
    EXPECT_EQ(nCount("sndmgrPlayIkkiuchiVoice"), 1);
    duel.Destroy();
    EXPECT_EQ(GetCallbackManager()->uiGetCount(), 0u);
}

}  // namespace duel_movie_clip_test
