// The player's movies as a person sees them: a sheet of frames of the logos, the opening and ending,
// each secret-plan scene, a gate movie by night, a duel opening and two duel movies at a clash,
// against tests/platform/gx2/gl/golden/movie_scenes.png; and every movie of the table moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "for_cafe/video/movie_table.h"
#include "movie_scenes.h"
#include "platform/gx2/gl/picture_golden.h"
#include "sample_movies.h"

namespace movie_scenes_test {

using movie_builder::SRgb;

std::vector<SRgb> Frame(int32_t movie, uint32_t ms)
{
    const movie_builder::SMovieSpec spec = movie_builder::SampleMovieSpec(movie, movie_builder::EMovieLook::PLAYER);
    std::vector<SRgb> pixels(size_t{spec.width} * spec.height);
    spec.paint(ms * spec.framesPerSecond / 1000, pixels.data());
    return pixels;
}

TEST(MovieScenes, ASheetOfTheMoviesScenes)
{
    struct SShot {
        int32_t nMovie;
        uint32_t uiMs;
    };
    // Day plans 19 to 23 (fire, flood, arrows, ambush, rocks), the gate movie 4 (fire by night); the
    // duels just after the blows of their second phase meet.
    constexpr SShot kShots[] = {{0, 1000},  {1, 1500},  {2, 800},   {2, 2800}, {3, 1500}, {19, 700},
                                {20, 800}, {21, 900},  {22, 1500}, {23, 900}, {4, 800},  {49, 1200},
                                {51, 3450}, {54, 6450}, {53, 10450}, {52, 800}};
    constexpr uint32_t kColumns = 4;
    const movie_builder::SMovieSpec spec = movie_builder::SampleMovieSpec(0);
    const uint32_t cellW = spec.width + 4;
    const uint32_t cellH = spec.height + 4;
    const uint32_t rows = (std::size(kShots) + kColumns - 1) / kColumns;
    plat::SGx2Frame sheet = {kColumns * cellW, rows * cellH, std::vector<uint8_t>(size_t{kColumns} * cellW * rows * cellH * 4, 0)};
    for (size_t i = 0; i < std::size(kShots); ++i) {
        const std::vector<SRgb> frame = Frame(kShots[i].nMovie, kShots[i].uiMs);
        const uint32_t x0 = static_cast<uint32_t>(i % kColumns) * cellW;
        const uint32_t y0 = static_cast<uint32_t>(i / kColumns) * cellH;
        for (uint32_t y = 0; y < spec.height; ++y) {
            for (uint32_t x = 0; x < spec.width; ++x) {
                const SRgb p = frame[size_t{y} * spec.width + x];
                uint8_t* out = &sheet.Pixels[(size_t{y0 + y} * sheet.uiWidth + x0 + x) * 4];
                out[0] = p.r;
                out[1] = p.g;
                out[2] = p.b;
                out[3] = 255;
            }
        }
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("movie_scenes", sheet));
}

// Every movie shows a picture, not a plain field, and its pictures change as it plays; a gate movie
// (by night) is not its secret plan's scene by day.
TEST(MovieScenes, EveryMovieShowsAMovingPicture)
{
    const auto distinctColours = [](const std::vector<SRgb>& f) {
        std::vector<uint32_t> colours;
        for (const SRgb& p : f) {
            colours.push_back(uint32_t{p.r} << 16 | uint32_t{p.g} << 8 | p.b);
        }
        std::sort(colours.begin(), colours.end());
        return std::unique(colours.begin(), colours.end()) - colours.begin();
    };
    const auto same = [](const std::vector<SRgb>& a, const std::vector<SRgb>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), [](SRgb x, SRgb y) { return x.r == y.r && x.g == y.g && x.b == y.b; });
    };
    for (int32_t movie = 0; movie < movie_table::kMovieCount; ++movie) {
        SCOPED_TRACE(movie);
        const uint32_t length = movie_builder::SampleMovieSpec(movie).durationMs;
        const std::vector<SRgb> early = Frame(movie, length / 4);
        const std::vector<SRgb> late = Frame(movie, length * 3 / 4);
        EXPECT_GT(distinctColours(late), 8);
        EXPECT_FALSE(same(early, late));
    }
    bool night = false;
    EXPECT_EQ(movie_builder::MovieSceneOf(4, &night), movie_builder::MovieSceneOf(19));
    EXPECT_TRUE(night);
    EXPECT_FALSE(same(Frame(4, 500), Frame(19, 500)));
}

}  // namespace movie_scenes_test
