// The start-up timed values on the stepped clock: a fade's values at its times and its end noticed one
// update late, a run without duration that never runs, a run backwards and one shortened by its owner,
// the menus' fade in and out, a point glide that lands exactly on its end with the alpha one update
// behind, the jump to the end, and runs that go on across the wrap of the clock's 32 bits.
#include "startup/startup_anime.h"

#include <gtest/gtest.h>

#include "platform/kernel/os_time.h"

namespace startup_anime_test {

class StartupAnime : public ::testing::Test {
protected:
    // The clock starts at ms (a millisecond count of the system clock, before its cut to 32 bits).
    void StartClockAt(int64_t ms) { plat::SteppedClockStart(OSMillisecondsToTicks(ms)); }
    void SetUp() override { StartClockAt(5000); }
    void TearDown() override { plat::SteppedClockStop(); }
    static void Advance(int64_t ms) { plat::SteppedClockAdvance(OSMillisecondsToTicks(ms)); }
};

// Init(0, 255, 250) updated at 0, 125, 250 and 260 ms after its start, started at a few clock readings
// among which the last two lie just before the wrap of the 32-bit millisecond count.
TEST_F(StartupAnime, AFadeRunsItsValuesAndEndsOneUpdateAfterReachingTheEnd)
{
    const int64_t wrap = int64_t{1} << 32;
    for (const int64_t startMs : {int64_t{5000}, wrap - 100, wrap - 1}) {
        SCOPED_TRACE(startMs);
        plat::SteppedClockStop();
        StartClockAt(startMs);
        CStartupAnimeManager anime;
        anime.Init(0, 255, 250);
        anime.StartAnime();
        const struct {
            int64_t nAtMs;
            int32_t nValue;
            bool bRunning;
        } steps[] = {{0, 0, true}, {125, 127, true}, {250, 255, true}, {260, 255, false}};
        int64_t at = 0;
        for (const auto& s : steps) {
            Advance(s.nAtMs - at);
            at = s.nAtMs;
            EXPECT_EQ(anime.Update(), 1) << s.nAtMs;
            EXPECT_EQ(anime.m_nValue, s.nValue) << s.nAtMs;
            EXPECT_EQ(anime.IsAnime(), s.bRunning) << s.nAtMs;
            EXPECT_EQ(anime.m_nElapsed, static_cast<int32_t>(s.nAtMs));
        }
        EXPECT_EQ(anime.m_nFinished, 1);
        EXPECT_EQ(anime.Update(), 0);
    }
}

TEST_F(StartupAnime, ARunWithoutDurationNeverRuns)
{
    CStartupAnimeManager anime(10, 20, -5);
    EXPECT_EQ(anime.m_nDuration, 0);
    EXPECT_EQ(anime.m_nSavedDuration, 0);
    anime.StartAnime();
    EXPECT_FALSE(anime.IsAnime());
    Advance(100);
    EXPECT_EQ(anime.Update(), 0);
    EXPECT_EQ(anime.m_nValue, 0);
    EXPECT_EQ(anime.m_nFinished, 0);
    EXPECT_EQ(anime.m_eStatus, STARTUP_STATUS_NONE);
    // The interpolation alone: a duration below 1 gives the end.
    int32_t out = 3;
    CStartupAnimeManager::Update(10, 20, out, 0, 0);
    EXPECT_EQ(out, 20);
    CStartupAnimeManager::Update(-100, 100, out, 3, 1);
    EXPECT_EQ(out, -34);
}

// Backwards, forwards again, a run the owner shortened, and the menus' fade pattern over them.
TEST_F(StartupAnime, RunsGoBackwardsAndOwnersShortenThem)
{
    CStartupAnimeManager anime(0, 255, 250);
    anime.ResetBack();
    anime.StartAnime();
    Advance(125);
    anime.Update();
    EXPECT_EQ(anime.m_nValue, 128);
    anime.Reset();
    anime.StartAnime();
    Advance(50);
    anime.Update();
    EXPECT_EQ(anime.m_nValue, 51);

    anime.ResetBack();
    anime.m_nDuration = 83;
    anime.StartAnime();
    Advance(83);
    anime.Update();
    EXPECT_EQ(anime.m_nValue, 0);
    EXPECT_TRUE(anime.IsAnime());
    Advance(1);
    anime.Update();
    EXPECT_FALSE(anime.IsAnime());
    anime.Reset();
    EXPECT_EQ(anime.m_nDuration, 250);

    // The fade pattern: in over the request capped at 250 ms (a negative one 0: no run), out over 83 ms.
    const struct {
        int32_t nRequest;
        int32_t nDuration;
    } fades[] = {{1000, 250}, {100, 100}, {-20, 0}};
    for (const auto& f : fades) {
        CStartupAnimeManager fade;
        fade.StartFadeIn(f.nRequest);
        EXPECT_EQ(fade.m_nDuration, f.nDuration) << f.nRequest;
        EXPECT_EQ(fade.IsAnime(), f.nDuration > 0) << f.nRequest;
    }
    CStartupAnimeManager fade;
    fade.StartFadeIn(400);
    fade.StartFadeOut();
    EXPECT_EQ(fade.m_nStart, 255);
    EXPECT_EQ(fade.m_nEnd, 0);
    EXPECT_EQ(fade.m_nDuration, 83);
    EXPECT_EQ(fade.m_nSavedDuration, 250);
    EXPECT_TRUE(fade.IsAnime());
    // The jump to the end.
    fade.End();
    EXPECT_FALSE(fade.IsAnime());
    EXPECT_EQ(fade.m_nValue, 0);
    EXPECT_EQ(fade.m_nElapsed, 83);
    EXPECT_EQ(fade.m_nFinished, 1);
}

// (0, 0) to (100, -50) over 200 ms with the alpha 0 to 200 beside it, started just before the wrap.
TEST_F(StartupAnime, APointGlideLandsOnItsEndAcrossTheWrap)
{
    plat::SteppedClockStop();
    StartClockAt((int64_t{1} << 32) - 60);
    CStartupAnimePointManager glide(CNPOINT(0, 0), CNPOINT(100, -50), 200);
    glide.SetAlpha(0, 200);
    glide.StartAnime();
    Advance(100);
    EXPECT_EQ(glide.Update(), 1);
    EXPECT_EQ(glide.m_ptCurrent, CNPOINT(50, -25));
    EXPECT_EQ(glide.m_nAlpha, 0);  // one update behind
    Advance(150);
    EXPECT_EQ(glide.Update(), 1);
    EXPECT_EQ(glide.m_ptCurrent, CNPOINT(100, -50));
    EXPECT_EQ(glide.m_nElapsed, 200);
    EXPECT_EQ(glide.m_nAlpha, 100);
    EXPECT_TRUE(glide.IsAnime());
    EXPECT_EQ(glide.Update(), 1);
    EXPECT_EQ(glide.m_ptCurrent, CNPOINT(100, -50));
    EXPECT_EQ(glide.m_nAlpha, 200);
    EXPECT_FALSE(glide.IsAnime());
    EXPECT_EQ(glide.m_nFinished, 1);
    EXPECT_EQ(glide.Update(), 0);

    // Backwards: from the end to the start, the start time cleared until started.
    glide.ResetBack();
    EXPECT_EQ(glide.m_uiStartTime, 0u);
    EXPECT_EQ(glide.m_ptStart, CNPOINT(100, -50));
    glide.StartAnime();
    Advance(50);
    glide.Update();
    EXPECT_EQ(glide.m_ptCurrent, CNPOINT(75, -38));
}

}  // namespace startup_anime_test
