// The movie pacer's steps over threads that stand in for a movie's: the clock moves only once the
// movie's own threads wait on it, however many other paced threads sleep on it beside them; and while
// the main thread holds a picture the video output has answered with (the output waiting off the
// clock until it is taken), a step waits for the main thread in the output's place, so that a main
// thread asleep on the clock meanwhile (its wait for the GPU) is stepped on, and one still busy is not.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "for_cafe/video/cafe_pd_video_player.h"
#include "for_cafe/video/media_work.h"
#include "for_cafe/video/movie_clock.h"
#include "platform/ax/ax.h"
#include "platform/kernel/os_cpu.h"
#include "platform/kernel/os_event.h"
#include "platform/kernel/os_time.h"
#include "support/movie_pacer.h"
#include "support/paced_sleepers.h"

namespace {

namespace vfc = ovra::video::for_cafe;

class MoviePacerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::SteppedClockStart(OSMillisecondsToTicks(1000));
        AXInit();
        plat::EventInit(&m_Player.frameReady, plat::EVENT_MODE_MANUAL, false);
        plat::EventInit(&m_Player.frameConsumed, plat::EVENT_MODE_MANUAL, false);
        m_pHeldPlayer = vfc::PlayerPtr;
        vfc::PlayerPtr = &m_Player;
        // A movie whose video output alone runs (no play thread, no audio output).
        vfc::PlayerCtl.state.store(vfc::kCtlInitialised);
        vfc::PlayerCtl.audioLive.store(0);
        vfc::PlayerCtl.videoThreadId.store(0);
        vfc::PlayerCtl.videoLive.store(1);
        m_pPacer = std::make_unique<testsupport::CMoviePacer>();
    }
    void TearDown() override
    {
        // The clock let go first: the threads' last sleeps then pass at once.
        m_bEnd.store(true);
        m_pPacer.reset();
        m_OtherSleepers.Stop();
        for (std::thread& t : m_Threads) {
            t.join();
        }
        vfc::PlayerCtl.videoLive.store(0);
        vfc::PlayerCtl.videoThreadId.store(0);
        vfc::PlayerPtr = m_pHeldPlayer;
        AXQuit();
        plat::SteppedClockStop();
    }

    // Starts body as the movie's video output: paced, its id recorded, live until it returns.
    template <typename Body>
    void StartVideoOutput(Body body)
    {
        m_Threads.emplace_back([body] {
            vfc::MoviePaceThisThread(vfc::PlayerCtl.videoThreadId);
            body();
            vfc::PlayerCtl.videoLive.store(0);
            plat::SteppedClockNoteChange();
        });
    }
    // The main thread lets the clock pass (asleep on it) until done holds.
    template <typename Done>
    void SleepUntil(Done done)
    {
        while (!done()) {
            testsupport::CMoviePacer::SleepMs(3);
        }
    }

    ovra::CCafePDVideoPlayer m_Player;
    ovra::CCafePDVideoPlayerBase* m_pHeldPlayer = nullptr;
    std::unique_ptr<testsupport::CMoviePacer> m_pPacer;
    testsupport::CPacedSleepers m_OtherSleepers;
    std::vector<std::thread> m_Threads;  // the stand-in video output
    std::atomic<bool> m_bEnd{false};
};

TEST_F(MoviePacerTest, TheClockMovesOnlyWhileTheMoviesOwnThreadsWaitNotForOtherPacedSleepers)
{
    m_OtherSleepers.Start(3);
    // The video output wakes after each step and works a while off the clock (yielding its slice, as
    // a decoder does on a loaded host): no step may come while it works.
    constexpr int32_t kRounds = 40;
    std::atomic<int32_t> moved{0};
    std::atomic<bool> done{false};
    StartVideoOutput([&moved, &done] {
        for (int32_t round = 0; round < kRounds; ++round) {
            vfc::MovieSleepMs();
            const int64_t start = OSGetTime();
            for (int32_t k = 0; k < 2000 && OSGetTime() == start; ++k) {
                plat::YieldProcessor();
            }
            moved.fetch_add(OSGetTime() != start ? 1 : 0);
        }
        done.store(true);
    });
    SleepUntil([&done] { return done.load(); });
    EXPECT_EQ(moved.load(), 0) << "rounds of the video output's work the clock moved in, of " << kRounds;
    EXPECT_GE(m_pPacer->uiSteps(), static_cast<uint32_t>(kRounds));
}

TEST_F(MoviePacerTest, WhileTheMainThreadHoldsAnAnsweredPictureTheStepsWaitForIt)
{
    // The video output answers the request as it does (the picture ready, then a timed wait, off the
    // clock, until it is taken) and sleeps on the clock otherwise.
    std::atomic<int64_t> answeredAt{-1};
    std::atomic<bool> timedOut{false};
    StartVideoOutput([this, &answeredAt, &timedOut] {
        while (m_Player.frameRequest.load() == 0) {
            vfc::MovieSleep100us();
        }
        answeredAt.store(OSGetTime());
        plat::EventSignal(&m_Player.frameReady);
        timedOut.store(!plat::bEventWaitTimeout(&m_Player.frameConsumed, kTicksPerSecond * 3));
        m_Player.frameRequest.store(0);
        while (!m_bEnd.load()) {
            vfc::MovieSleep100us();
        }
    });
    SleepUntil([] { return plat::bSteppedClockThreadWaits(vfc::PlayerCtl.videoThreadId.load()); });
    plat::EventReset(&m_Player.frameConsumed);
    plat::EventReset(&m_Player.frameReady);
    m_Player.frameRequest.store(1);
    ASSERT_TRUE(m_Player.bAwaitFrameReady(&vfc::PlayerCtl));
    const int64_t takenAt = OSGetTime();
    // The main thread runs the picture's display list and waits for the GPU, asleep on the clock
    // between its looks at the fence, for a millisecond: the clock must move on meanwhile (else the
    // pacer gives up, and says so as it ends).
    while (OSGetTime() - takenAt < OSMillisecondsToTicks(1)) {
        vfc::MovieSleep100us();
    }
    m_Player.ReleaseAnsweredFrame(&vfc::PlayerCtl);
    EXPECT_EQ(takenAt, answeredAt.load()) << "the clock moved while the picture was handed over";
    EXPECT_EQ(m_Player.frameRequest.load(), 0u);
    EXPECT_FALSE(timedOut.load());
    testsupport::CMoviePacer::SleepMs(10);
}

}  // namespace
