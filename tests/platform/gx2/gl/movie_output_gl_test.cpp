// The platform movie player playing the sample content's company-logo movie on the gl backend, on the
// stepped clock: a picture asked for while it plays is drawn by the video output into the player's
// render target through the YUV shaders, and the target shows that picture's bands and digits (kept
// as a golden picture); once the movie has ended the target is black.
#include <gtest/gtest.h>

#include <string>

#include "for_cafe/video/movie_play_fixture.h"
#include "for_cafe/video/movie_table.h"
#include "for_cafe/video/video_draw.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gx2_backend.h"
#include "platform/gx2/gx2_frame_capture.h"
#include "sample_movies.h"

namespace movie_output_gl_test {

namespace vfc = ovra::video::for_cafe;

class MovieOutputGl : public movieplay::MoviePlayFixture {
protected:
    void SetUp() override
    {
        MoviePlayFixture::SetUp();
        plat::Gx2Reset();
        GX2Init(nullptr, 0);
        std::string error;
        if (!plat::bGx2SelectBackend(plat::GX2_BACKEND_GL, &error)) {
            GTEST_FAIL() << "the gl backend needs an EGL display (Mesa, surfaceless): " << error;
        }
    }
    void TearDown() override
    {
        // The player's images go back before the backend stops; a test that failed may leave its
        // movie playing, whose threads then end on a clock that moves with their sleeps.
        Joining([this] { m_pPlayer.reset(); });
        GX2DrawDone();
        plat::bGx2SelectBackend(plat::GX2_BACKEND_NULL, nullptr);
        GX2Shutdown();
        plat::Gx2Reset();
        MoviePlayFixture::TearDown();
    }

    // Plays the company-logo movie, asks for a picture at frame 12 and checks the target against the
    // golden and the frame's bands, then plays the movie to its end, where the target is black.
    void DrawPictureAskedFor();
};

void MovieOutputGl::DrawPictureAskedFor()
{
    const movie_builder::SMovieSpec spec = movie_builder::SampleMovieSpec(movie_table::kCompanyLogo);
    testsupport::CTempDir dir("quor_movie_output_gl");
    const std::string movie = moviedrv::EncodeToString(spec, (dir.Path() / "LOGO_company.mp4").string());
    OpenBytes(movie, true);
    ASSERT_TRUE(bRunUntil([this] { return Status() == ovra::kPdPaused; })) << strStuck();
    Player().Start(false);
    // Frames 0 to 11 shown (frame 11 at 366 ms): frame 12 is at the head when the picture is asked
    // for. The video output's own count, which a step moves by one picture at most: the last shown
    // time is the audio output's too, whose blocks (at 362 and 384 ms) can follow the pictures'
    // 366 in the same step and hold it below until frame 12 has gone as well.
    ASSERT_TRUE(bRunUntil([] { return vfc::PlayerCtl.framesShown.load() >= 12; })) << strStuck();
    const vfc::MEDIA_WORK* w = vfc::pMediaWork(0);
    const int32_t headPts = w->video[w->videoRead.load()].pts.load();
    const int32_t frame = (headPts * 30 + 999) / 1000;
    EXPECT_EQ(frame, 12);
    ovra::CAFE_VIDEOPLAYER_FRAME_INFO info{};
    ASSERT_TRUE(bGetVideoData(&info));
    ASSERT_EQ(info.colourBuffer, &Player().colourBuffer);

    plat::SGx2Frame picture = {};
    ASSERT_TRUE(plat::bGx2CaptureColorBuffer(Player().colourBuffer, &picture));
    ASSERT_EQ(picture.uiWidth, spec.width);
    ASSERT_EQ(picture.uiHeight, spec.height);
    EXPECT_TRUE(picture_golden::MatchesGolden("movie_output_frame", picture));
    for (uint32_t k = 0; k < movie_builder::kBandCount; ++k) {
        uint32_t x0, x1, y0, y1;
        movie_builder::BandRect(spec.width, spec.height, k, &x0, &x1, &y0, &y1);
        const uint8_t* px = picture.Pixels.data() + (static_cast<size_t>((y0 + y1) / 2) * picture.uiWidth + (x0 + x1) / 2) * 4;
        const movie_builder::SRgb want = movie_builder::BandColour(frame, k);
        EXPECT_NEAR(px[0], want.r, 40) << "band " << k;
        EXPECT_NEAR(px[1], want.g, 40) << "band " << k;
        EXPECT_NEAR(px[2], want.b, 40) << "band " << k;
        EXPECT_EQ(px[3], 255);
    }

    // Once the movie has ended, the target is cleared to black.
    ASSERT_TRUE(bWaitState(vfc::kCtlFinished)) << strStuck();
    ASSERT_TRUE(Player().GetVideoData(&info));
    ASSERT_TRUE(plat::bGx2CaptureColorBuffer(Player().colourBuffer, &picture));
    for (uint32_t i = 0; i < picture.uiWidth * picture.uiHeight; i += 97) {
        ASSERT_EQ(picture.Pixels[i * 4] + picture.Pixels[i * 4 + 1] + picture.Pixels[i * 4 + 2], 0) << "pixel " << i;
        ASSERT_EQ(picture.Pixels[i * 4 + 3], 255);
    }
    Close();
}

TEST_F(MovieOutputGl, DrawsThePictureAskedForIntoTheRenderTarget) { DrawPictureAskedFor(); }

// Other paced threads asleep on the clock (a sound stream's, the file system's) are not the movie's:
// each step still waits for the movie's own threads, so the pictures are retired on time and the one
// asked for is drawn as without them.
TEST_F(MovieOutputGl, DrawsThePictureAskedForBesideOtherPacedThreadsAsleepOnTheClock)
{
    StartOtherPacedSleepers(3);
    DrawPictureAskedFor();
}

// The player's render target given back while GL still holds a picture drawn into it that memory has
// not received (with a graphics device the video output waits on a fence, which reads nothing back;
// here a clear of the target after the last picture stands for that): the backend forgets the target
// then, so that a later wait for the GPU reads nothing back into memory the player no longer owns.
TEST_F(MovieOutputGl, ARenderTargetGivenBackIsNeverReadBackInto)
{
    const movie_builder::SMovieSpec spec = movie_builder::SampleMovieSpec(movie_table::kCompanyLogo);
    testsupport::CTempDir dir("quor_movie_output_gl_back");
    const std::string movie = moviedrv::EncodeToString(spec, (dir.Path() / "LOGO_company.mp4").string());
    OpenBytes(movie, true);
    ASSERT_TRUE(bRunUntil([this] { return Status() == ovra::kPdPaused; })) << strStuck();
    Player().Start(false);
    ASSERT_TRUE(bWaitState(vfc::kCtlFinished)) << strStuck();
    ovra::CAFE_VIDEOPLAYER_FRAME_INFO info{};
    ASSERT_TRUE(Player().GetVideoData(&info));
    GX2ClearColor(&Player().colourBuffer, 0.0f, 0.0f, 0.0f, 1.0f);
    Close();
    plat::Gx2Backend().ClearCounts();
    m_pPlayer.reset();
    GX2DrawDone();
    EXPECT_EQ(plat::Gx2Backend().rCounts().uiReadBacks, 0u);
}

}  // namespace movie_output_gl_test
