// The video output on the stepped clock: pictures retired on the movie clock with the head picture
// drawn whenever the main thread asks; pictures overdue after a stall retired one a pass, marked
// late until the output has caught up; a pause holding the picture; the first picture after a jump
// shown at once; the render target made at the movie's size, cleared at a second start and made
// again for a movie of another size; the frame handshake, whose wait holds while a video output told
// to end still runs, whose request the video output has taken back when the call that made it
// returns, and which a closed movie leaves clear for the next.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "for_cafe/video/movie_clock.h"
#include "for_cafe/video/video_draw.h"
#include "movie_play_fixture.h"

namespace {

namespace vfc = ovra::video::for_cafe;

using movieplay::MoviePlayFixture;

constexpr int32_t kFrameMs = 1000 / 30;

// The frame buffer whose planes the last draw looked at.
const uint8_t* pDrawnFrame() { return static_cast<const uint8_t*>(vfc::pVideoFrameTexture(0, false)->surface.image); }

class VideoFrameOutput : public MoviePlayFixture {
protected:
    void OpenReady(movieplay::EPlayMovie m)
    {
        Open(m, false);
        ASSERT_TRUE(bRunUntil([this] { return Status() == ovra::kPdPaused; })) << strStuck();
    }
    static const vfc::SVideoEntry& Head()
    {
        const vfc::MEDIA_WORK* w = vfc::pMediaWork(0);
        return w->video[w->videoRead.load()];
    }
    // The movie clock as the video output reads it for a movie without a sound stream.
    static int32_t nClock()
    {
        return static_cast<int32_t>(uiOSGetTimeMs32()) - vfc::PlayerCtl.baseTime.load()
               + vfc::pMediaWork(0)->timeOffset.load();
    }
    // Asks for a picture: true when the video output drew the picture at the head of the queue as
    // the request found it.
    bool bDrawsTheHead()
    {
        // The head as the settled threads leave it: a video output still in its pass could retire it.
        Settle();
        const uint8_t* head = Head().ready.load() != 0 ? Head().frame : nullptr;
        ovra::CAFE_VIDEOPLAYER_FRAME_INFO info{};
        const bool got = bGetVideoData(&info);
        EXPECT_TRUE(got);
        EXPECT_EQ(info.image, Player().colourBuffer.surface.image) << "the render target is handed out";
        EXPECT_EQ(Player().frameRequest.load(), 0u) << "the request was answered";
        return got && head != nullptr && pDrawnFrame() == head;
    }
};

TEST_F(VideoFrameOutput, RetiresPicturesOnTheClockAndDrawsTheHeadOnRequest)
{
    OpenReady(movieplay::kMovieSilent);
    Player().Start(false);
    ASSERT_TRUE(bRunUntil([] { return vfc::PlayerCtl.lastPts.load() >= 300; })) << strStuck();
    for (int32_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(bDrawsTheHead());
        // Each picture is retired once the clock has reached it, and not a picture later.
        const int32_t lag = nClock() - vfc::PlayerCtl.lastPts.load();
        EXPECT_GE(lag, 0);
        EXPECT_LT(lag, kFrameMs + 4);
        EXPECT_EQ(vfc::pMediaWork(0)->lateFrame.load(), 0);
        for (int32_t s = 0; s < 7; ++s) {
            Step();
        }
    }
    ASSERT_TRUE(bWaitState(vfc::kCtlFinished)) << strStuck();
    EXPECT_EQ(vfc::PlayerCtl.framesShown.load(), 60) << "every picture retired";
    // Finished: the target is cleared to black without asking the ended video output.
    ovra::CAFE_VIDEOPLAYER_FRAME_INFO info{};
    EXPECT_TRUE(Player().GetVideoData(&info));
    EXPECT_EQ(info.image, Player().colourBuffer.surface.image);
    EXPECT_EQ(Player().frameRequest.load(), 0u);
    Close();
}

TEST_F(VideoFrameOutput, PicturesOverdueAfterAStallAreRetiredOneAPassAndMarkedLate)
{
    OpenReady(movieplay::kMovieSilent);
    Player().Start(false);
    ASSERT_TRUE(bRunUntil([] { return vfc::PlayerCtl.lastPts.load() >= 200; })) << strStuck();
    // The machine stalls for 300 ms: ten pictures fall due at once.
    Settle();
    const int32_t shown = vfc::PlayerCtl.framesShown.load();
    plat::SteppedClockAdvance(OSMillisecondsToTicks(300));
    Settle();
    EXPECT_EQ(vfc::pMediaWork(0)->lateFrame.load(), 1) << "more than 70 ms late";
    EXPECT_EQ(vfc::PlayerCtl.framesShown.load(), shown + 1) << "one picture a pass";
    Step();
    Settle();
    EXPECT_EQ(vfc::PlayerCtl.framesShown.load(), shown + 2) << "one picture a pass";
    EXPECT_TRUE(bDrawsTheHead()) << "an overdue picture is drawn when asked for";
    // Catching up: the pictures between the requests are retired without being drawn, until one on
    // time clears the mark.
    int32_t steps = 0;
    ASSERT_TRUE(bRunUntil([&steps] {
        ++steps;
        return vfc::pMediaWork(0)->lateFrame.load() == 0;
    })) << strStuck();
    EXPECT_LE(steps, 12);
    EXPECT_LT(nClock() - vfc::PlayerCtl.lastPts.load(), 70);
    Close();
}

TEST_F(VideoFrameOutput, APauseHoldsThePicture)
{
    OpenReady(movieplay::kMovieSilent);
    Player().Start(false);
    ASSERT_TRUE(bRunUntil([] { return vfc::PlayerCtl.lastPts.load() >= 300; })) << strStuck();
    EXPECT_TRUE(bDrawsTheHead());
    const uint8_t* drawn = pDrawnFrame();
    Player().Pause();
    ASSERT_TRUE(bRunUntil([this] { return Status() == ovra::kPdPaused; })) << strStuck();
    const int32_t pts = vfc::PlayerCtl.lastPts.load();
    const int32_t shown = vfc::PlayerCtl.framesShown.load();
    for (int32_t k = 0; k < 100; ++k) {
        Step();
    }
    ovra::CAFE_VIDEOPLAYER_FRAME_INFO info{};
    EXPECT_TRUE(bGetVideoData(&info));
    EXPECT_EQ(info.image, Player().colourBuffer.surface.image) << "the picture in the target is handed out";
    EXPECT_EQ(pDrawnFrame(), drawn) << "nothing drawn while paused";
    EXPECT_EQ(vfc::PlayerCtl.lastPts.load(), pts);
    EXPECT_EQ(vfc::PlayerCtl.framesShown.load(), shown);

    // Resumed, the next picture comes on time: the paused time does not count.
    Player().Start(false);
    ASSERT_TRUE(bRunUntil([pts] { return vfc::PlayerCtl.lastPts.load() > pts; })) << strStuck();
    EXPECT_LE(vfc::PlayerCtl.lastPts.load() - pts, kFrameMs + 1) << "the next picture, not a later one";
    EXPECT_EQ(vfc::pMediaWork(0)->lateFrame.load(), 0);
    EXPECT_TRUE(bDrawsTheHead());
    Close();
}

TEST_F(VideoFrameOutput, TheFirstPictureAfterAJumpIsShownAtOnce)
{
    OpenReady(movieplay::kMovieLong);
    Player().Start(false);
    ASSERT_TRUE(bRunUntil([] { return vfc::PlayerCtl.lastPts.load() > 200; })) << strStuck();
    Player().reservedJumpPosition.store(2000);
    Player().reservedJumpTrigger.store(0);
    ASSERT_TRUE(bRunUntil([this] {
        return Player().reservedJumpTrigger.load() == ovra::kNoJump && vfc::PlayerCtl.prebuffering.load() != 0;
    })) << strStuck();
    // Asked for while the output waits for enough pictures after the jump, the picture drawn is the
    // first one there, shown as soon as the clock restarts.
    const uint8_t* before = pDrawnFrame();
    ovra::CAFE_VIDEOPLAYER_FRAME_INFO info{};
    EXPECT_TRUE(bGetVideoData(&info));
    EXPECT_NE(pDrawnFrame(), before);
    EXPECT_EQ(vfc::PlayerCtl.prebuffering.load(), 0);
    EXPECT_EQ(vfc::PlayerCtl.framesShown.load(), 1) << "the picture drawn is the first shown after the jump";
    EXPECT_GE(vfc::PlayerCtl.lastPts.load(), 2000);
    EXPECT_LT(vfc::PlayerCtl.lastPts.load(), 2000 + 200);
    Close();
}

TEST_F(VideoFrameOutput, TheTargetTakesTheMoviesSizeAndIsClearedAtASecondStart)
{
    OpenReady(movieplay::kMovieSilent);
    Player().Start(false);
    const movie_builder::SMovieSpec spec = movieplay::PlaySpec(movieplay::kMovieSilent);
    GX2ColorBuffer& colour = Player().colourBuffer;
    EXPECT_EQ(colour.surface.width, spec.width);
    EXPECT_EQ(colour.surface.height, spec.height);
    EXPECT_EQ(colour.surface.format, static_cast<uint32_t>(GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM));
    EXPECT_EQ(Player().depthBuffer.surface.format, static_cast<uint32_t>(GX2_SURFACE_FORMAT_D_D24_S8_UNORM));
    EXPECT_EQ(Player().depthBuffer.surface.width, spec.width);
    void* image = colour.surface.image;
    ASSERT_NE(image, nullptr);
    static_cast<uint8_t*>(image)[0] = 0x5A;
    Close();

    // The same size again: the images are kept and cleared.
    OpenReady(movieplay::kMovieSilent);
    const int32_t blocks = m_nBlocks;
    Player().Start(false);
    EXPECT_EQ(colour.surface.image, image);
    EXPECT_EQ(static_cast<uint8_t*>(image)[0], 0);
    EXPECT_EQ(m_nBlocks, blocks);
    Close();

    // Another size: made again at that size.
    movie_builder::SMovieSpec other = spec;
    other.width = 128;
    other.height = 64;
    testsupport::CTempDir dir("quor_movie_target");
    const std::string bytes = moviedrv::EncodeToString(other, (dir.Path() / "small.mp4").string());
    OpenBytes(bytes, true);
    ASSERT_TRUE(bRunUntil([this] { return Status() == ovra::kPdPaused; })) << strStuck();
    Player().Start(false);
    EXPECT_EQ(colour.surface.width, 128u);
    EXPECT_EQ(colour.surface.height, 64u);
    EXPECT_EQ(Player().depthBuffer.surface.height, 64u);
    ASSERT_TRUE(bRunUntil([] { return vfc::PlayerCtl.lastPts.load() >= 100; })) << strStuck();
    EXPECT_TRUE(bDrawsTheHead());
    Close();
}

// The main thread's wait for its picture ends with an answer or with the video output's end, not when
// the output was only told that its movie is done (a stop, the last picture retired): the output may
// still be recording the picture into the display list, and a main thread gone on would leave that
// list behind for a later request. Here the video output is a thread of the player's own, told to end,
// that answers or ends three steps of the clock after the request (the steps wait for it).
struct SLateOutput {
    ovra::CCafePDVideoPlayer* pPlayer;
    vfc::PLAYER_CTL* pCtl;
    bool bAnswers;
    uint32_t uiWaitedMs;
};

int LateOutput(int, void* argument)
{
    vfc::MoviePaceThisThread(vfc::PlayerCtl.videoThreadId);  // in a video thread's place
    SLateOutput& o = *static_cast<SLateOutput*>(argument);
    const uint32_t start = uiOSGetTimeMs32();
    while (uiOSGetTimeMs32() - start < 9) {
        plat::YieldInWait();
    }
    o.uiWaitedMs = uiOSGetTimeMs32() - start;
    if (o.bAnswers) {
        o.pPlayer->recordedListBytes.store(96);
        plat::EventSignal(&o.pPlayer->frameReady);
    } else {
        o.pCtl->videoLive.store(0);
    }
    return 0;
}

TEST_F(VideoFrameOutput, TheFrameWaitHoldsUntilAVideoOutputToldToEndAnswersOrEnds)
{
    ovra::CCafePDVideoPlayer& player = Player();
    for (const bool bAnswers : {true, false}) {
        SCOPED_TRACE(bAnswers ? "it answers" : "it ends");
        vfc::PLAYER_CTL ctl{};
        ctl.videoLive.store(1);
        ctl.videoDone[0].store(1);
        plat::EventReset(&player.frameReady);
        player.recordedListBytes.store(0);
        player.frameRequest.store(1);
        SLateOutput output{&player, &ctl, bAnswers, 0};
        ASSERT_TRUE(plat::bThreadCreate(&player.videoThread, &LateOutput, 0, &output, nullptr, 0x10000, 16, 0));
        plat::ThreadResume(&player.videoThread);
        // What the main thread finds as its wait ends.
        uint32_t uiListBytes = 0;
        int32_t nLive = -1;
        const bool bDone = Answered(player, [&] {
            const bool bAnswered = player.bAwaitFrameReady(&ctl);
            uiListBytes = player.recordedListBytes.load();
            nLive = ctl.videoLive.load();
            return bAnswered;
        });
        EXPECT_TRUE(bRunUntil([&player] { return plat::bThreadIsTerminated(&player.videoThread); }));
        plat::bThreadJoin(&player.videoThread, nullptr);
        plat::ThreadDestroy(&player.videoThread);
        player.videoThread = plat::SThread{};
        EXPECT_TRUE(bDone);
        EXPECT_EQ(output.uiWaitedMs, 9u);
        EXPECT_EQ(uiListBytes, bAnswers ? 96u : 0u) << "the answer's list is the one taken";
        EXPECT_EQ(nLive, bAnswers ? 1 : 0) << "an output that does not answer is waited for until it ends";
        player.frameRequest.store(0);
    }
    // An output that neither answers nor ends: the wait gives up after its 330 ms.
    vfc::PLAYER_CTL ctl{};
    ctl.videoLive.store(1);
    ctl.videoDone[0].store(1);
    plat::EventReset(&player.frameReady);
    player.frameRequest.store(1);
    const uint32_t start = uiOSGetTimeMs32();
    EXPECT_FALSE(Answered(player, [&] { return player.bAwaitFrameReady(&ctl); }));
    EXPECT_GE(uiOSGetTimeMs32() - start, 330u);
    player.frameRequest.store(0);
}

// The main thread's picture request ends in the call that made it: once given the picture back, the
// video output takes its request back, and the main thread waits for that. Here the video output is a
// thread of the player's own that the host holds back just before it takes the request back (for up to
// 100 ms, or until the main thread has gone on): a main thread gone on meanwhile would sleep through
// its next frame counted among a test clock's waiters in the video output's place.
struct SHeldBackOutput {
    ovra::CCafePDVideoPlayer* pPlayer;
    std::atomic<bool> bMainWentOn{false};
    bool bClearedAfterMainWentOn = false;
};

int HeldBackOutput(int, void* argument)
{
    vfc::MoviePaceThisThread(vfc::PlayerCtl.videoThreadId);  // in a video thread's place
    SHeldBackOutput& o = *static_cast<SHeldBackOutput*>(argument);
    o.pPlayer->recordedListBytes.store(0);
    plat::EventSignal(&o.pPlayer->frameReady);
    plat::EventWait(&o.pPlayer->frameConsumed);
    for (int32_t k = 0; k < 100 && !o.bMainWentOn.load(); ++k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    o.bClearedAfterMainWentOn = o.bMainWentOn.load();
    o.pPlayer->frameRequest.store(0);
    return 0;
}

TEST_F(VideoFrameOutput, TheVideoOutputTakesBackItsRequestBeforeTheCallThatMadeItReturns)
{
    ovra::CCafePDVideoPlayer& player = Player();
    vfc::PLAYER_CTL ctl{};
    ctl.videoLive.store(1);
    plat::EventReset(&player.frameReady);
    plat::EventReset(&player.frameConsumed);
    player.frameRequest.store(1);
    SHeldBackOutput output{&player};
    ASSERT_TRUE(plat::bThreadCreate(&player.videoThread, &HeldBackOutput, 0, &output, nullptr, 0x10000, 16, 0));
    plat::ThreadResume(&player.videoThread);
    EXPECT_TRUE(player.bAwaitFrameReady(&ctl));
    player.ReleaseAnsweredFrame(&ctl);
    const uint32_t uiRequest = player.frameRequest.load();
    output.bMainWentOn.store(true);
    plat::bThreadJoin(&player.videoThread, nullptr);
    plat::ThreadDestroy(&player.videoThread);
    player.videoThread = plat::SThread{};
    EXPECT_EQ(uiRequest, 0u) << "the request still stood as the main thread went on";
    EXPECT_FALSE(output.bClearedAfterMainWentOn);
    player.frameRequest.store(0);
}

TEST_F(VideoFrameOutput, AClosedMovieLeavesNoFrameRequestNorRecordedListForTheNext)
{
    OpenReady(movieplay::kMovieSilent);
    Player().Start(false);
    ASSERT_TRUE(bWaitState(vfc::kCtlFinished)) << strStuck();
    ASSERT_EQ(vfc::PlayerCtl.videoLive.load(), 0);
    // What a video output that answered after the main thread had stopped waiting leaves.
    Player().frameRequest.store(1);
    Player().recordedListBytes.store(96);
    plat::EventSignal(&Player().frameReady);
    Close();
    EXPECT_EQ(Player().frameRequest.load(), 0u);
    EXPECT_EQ(Player().recordedListBytes.load(), 0u);
    // The next movie's first picture is its own.
    OpenReady(movieplay::kMovieSilent);
    Player().Start(false);
    ASSERT_TRUE(bRunUntil([] { return vfc::PlayerCtl.lastPts.load() >= 100; })) << strStuck();
    EXPECT_TRUE(bDrawsTheHead());
    Close();
}


}  // namespace
