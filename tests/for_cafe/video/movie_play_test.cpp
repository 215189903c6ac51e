// The platform movie player on its threads: every sample movie played to its end from a file and from
// memory, with the frames retired and the audio blocks mixed.
#include <gtest/gtest.h>

#include "movie_play_fixture.h"

namespace {

using movieplay::EPlayMovie;
using movieplay::MoviePlayFixture;
using movieplay::strPlayMovie;

class MoviePlay : public MoviePlayFixture {};

TEST_F(MoviePlay, PlaysEverySampleMovieToItsEnd)
{
    for (EPlayMovie m : {movieplay::kMovieStereo, movieplay::kMovieMono, movieplay::kMovieSilent, movieplay::kMovieNoPictures}) {
        for (bool inMemory : {false, true}) {
            SCOPED_TRACE(testing::Message() << strPlayMovie(m) << (inMemory ? " in memory" : " from a file"));
            Open(m, inMemory);
            ASSERT_TRUE(bRunUntil([this] { return Status() == ovra::kPdPaused; })) << "state " << State();
            Player().Start(false);
            const uint32_t before = m_nMovieFrames;
            ASSERT_TRUE(bWaitState(vfc::kCtlFinished)) << "state " << State();
            const int32_t frames = vfc::PlayerCtl.framesShown.load();
            std::printf("%-9s %-6s: %d frames retired, %u audio frames mixed, last at %d ms\n", strPlayMovie(m),
                        inMemory ? "memory" : "file", frames, m_nMovieFrames - before, vfc::PlayerCtl.lastPts.load());
            EXPECT_EQ(Status(), ovra::kPdFinished);
            Close();
            EXPECT_EQ(Status(), ovra::kPdIdle);
        }
    }
}

}  // namespace
