// The program run headless on the gl backend with frame dumps: the title opening plays the sample
// content's company-logo movie over the whole screen. Each presented frame of the opening is read for
// the movie frame its bands show; the frames shown run forward through the movie, and the first one
// that shows movie frame 12 (its bands and the digits 0012) is kept as the golden picture
// movie_title_frame.png. A second run at the same time shows the same pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "for_cafe/video/movie_table.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/program_run.h"
#include "sample_movies.h"

namespace movie_title_gl_test {

#ifdef QUOR_PROGRAM

// The presented frames looked at: the start-up ends some 40 frames in, and the logo's first 30 movie
// frames are shown within the next 70.
constexpr int32_t kFirstDump = 30;
constexpr int32_t kLastDump = 110;
constexpr int32_t kExitAfterFrames = 80;
constexpr uint32_t kGoldenFrame = 12;
constexpr int32_t kBandTolerance = 40;

// The movie frame (0-511) whose band colours the screen shows, with the movie over the whole screen;
// -1 when the screen shows no movie frame.
int32_t nShownMovieFrame(const plat::SGx2Frame& screen, const movie_builder::SMovieSpec& spec)
{
    int32_t shown = -1;
    for (uint32_t n = 0; n < 512 && shown < 0; ++n) {
        bool matches = true;
        for (uint32_t k = 0; k < movie_builder::kBandCount && matches; ++k) {
            uint32_t x0, x1, y0, y1;
            movie_builder::BandRect(spec.width, spec.height, k, &x0, &x1, &y0, &y1);
            const uint32_t x = (x0 + x1) / 2 * screen.uiWidth / spec.width;
            const uint32_t y = (y0 + y1) / 2 * screen.uiHeight / spec.height;
            const uint8_t* px = picture_golden::pcPixel(screen, x, y);
            const movie_builder::SRgb want = movie_builder::BandColour(n, k);
            matches = std::abs(px[0] - want.r) <= kBandTolerance && std::abs(px[1] - want.g) <= kBandTolerance &&
                      std::abs(px[2] - want.b) <= kBandTolerance;
        }
        if (matches) {
            shown = static_cast<int32_t>(n);
        }
    }
    return shown;
}

// The program run headless on the stepped clock into work (its frames kFirstDump to kLastDump dumped
// under work/dump): its exit status.
int32_t RunTitle(const program_run::CProgramWork& work)
{
    if (!work.bMade()) {
        return -1;
    }
    const program_run::SProgramRun run{
        .strContent = QUOR_CONTENT_DIR,
        .strOptions = program_run::strOption("--exit-after-frames", kExitAfterFrames),
        .strFrames = picture_golden::strFrameList(kFirstDump, kLastDump),
        .strLog = "log.txt"};
    return work.nRun(run);
}

TEST(MovieTitleGl, TheTitleOpeningPlaysTheCompanyLogoOnTheScreen)
{
    // Two runs at once (the host busier than for one): on the stepped clock what the movie shows at
    // each frame does not hang on the host, so both show the same pictures.
    const program_run::CProgramWork work("movie_title");
    const program_run::CProgramWork second("movie_title_again");
    int32_t secondStatus = -1;
    std::thread again([&second, &secondStatus] { secondStatus = RunTitle(second); });
    const int32_t status = RunTitle(work);
    again.join();
    ASSERT_EQ(status, 0) << "see " << work.strFile("log.txt");
    ASSERT_EQ(secondStatus, 0) << "see " << second.strFile("log.txt");

    const movie_builder::SMovieSpec spec = movie_builder::SampleMovieSpec(movie_table::kCompanyLogo);
    std::vector<int32_t> shown;
    plat::SGx2Frame golden = {};
    for (int32_t n = kFirstDump; n <= kLastDump; ++n) {
        plat::SGx2Frame screen = {};
        if (!work.bReadFrame(n, &screen)) {
            continue;
        }
        ASSERT_EQ(screen.uiWidth, 1280u) << "frame " << n;
        ASSERT_EQ(screen.uiHeight, 720u) << "frame " << n;
        plat::SGx2Frame other = {};
        EXPECT_TRUE(second.bReadFrame(n, &other)) << "frame " << n;
        EXPECT_TRUE(other.Pixels == screen.Pixels) << "frame " << n << " differs between the two runs";
        const int32_t movieFrame = nShownMovieFrame(screen, spec);
        if (movieFrame < 0) {
            continue;
        }
        shown.push_back(movieFrame);
        if (movieFrame == static_cast<int32_t>(kGoldenFrame) && golden.uiWidth == 0) {
            golden = screen;
        }
    }
    // The movie runs forward, a frame shown for one or two presents (30 movie frames a second at 60).
    ASSERT_FALSE(shown.empty()) << "no presented frame showed the logo; see " << work.strFile("log.txt");
    for (size_t i = 1; i < shown.size(); ++i) {
        EXPECT_GE(shown[i], shown[i - 1]) << "present " << i;
        EXPECT_LE(shown[i] - shown[i - 1], 2) << "present " << i;
    }
    EXPECT_LE(shown.front(), 2);
    EXPECT_GE(shown.back(), 25);
    ASSERT_GT(golden.uiWidth, 0u) << "movie frame " << kGoldenFrame << " was not shown";
    EXPECT_TRUE(picture_golden::MatchesGolden("movie_title_frame", golden));
}

#endif

}  // namespace movie_title_gl_test
