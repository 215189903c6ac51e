// The stepped clock for a test whose main thread plays movies through the engine's video player (the
// movie manager, its window and player, the title): while the pacer lives only it moves the clock,
// 3 ms and one audio frame at a time, and each step waits until the current movie's threads and the
// main thread all wait on the clock (the main thread by sleeping, or while it waits for a picture it
// asked of the video output or joins the movie's threads): what happens in a step does not depend on
// the host's load, and the test lets time pass by sleeping on the clock (SleepMs).
#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "for_cafe/video/cafe_pd_video_player.h"
#include "for_cafe/video/media_work.h"
#include "platform/ax/ax_sink.h"
#include "platform/kernel/os_time.h"

namespace testsupport {

class CMoviePacer {
public:
    static constexpr int64_t kStepMs = 3;

    // Starts pacing the clock, which must be running (SteppedClockStart), over the player that the
    // video module holds now (made before the pacer).
    CMoviePacer()
    {
        m_pPlayer = ovra::video::for_cafe::PlayerPtr;
        // Only the movie's threads and this one are counted: another thread sleeping on the clock (the
        // sound's, the file system's) never stands in for one of them.
        plat::SteppedClockPaceThisThread(true);
        plat::SteppedClockSetDriven(true);
        m_Thread = std::thread([this] { Run(); });
    }
    ~CMoviePacer()
    {
        m_bStop.store(true);
        plat::SteppedClockSetDriven(false);
        m_Thread.join();
        plat::SteppedClockPaceThisThread(false);
        EXPECT_FALSE(m_bStuck.load()) << "the movie's threads never settled: the clock was let go";
    }
    CMoviePacer(const CMoviePacer&) = delete;
    CMoviePacer& operator=(const CMoviePacer&) = delete;

    // The main thread lets ms of the clock pass.
    static void SleepMs(uint32_t ms) { OSSleepTicks(OSMillisecondsToTicks(ms)); }
    uint32_t uiSteps() const { return m_uiSteps.load(); }

private:
    // The threads each step waits for: the movie's outputs and play thread while they run, and the
    // main thread unless it waits for the video output's picture or joins the movie's threads (there
    // it waits on them, not on the clock).
    static uint32_t uiExpected(void* context)
    {
        namespace vfc = ovra::video::for_cafe;
        const CMoviePacer* self = static_cast<const CMoviePacer*>(context);
        const bool bMainOnMovie = vfc::PlayerCtl.state.load() == vfc::kCtlClosing
                                  || (self->m_pPlayer != nullptr && self->m_pPlayer->frameRequest.load() != 0);
        return vfc::uiMovieThreadsLive() + (bMainOnMovie ? 0u : 1u);
    }

    bool bSettle()
    {
        if (!plat::bSteppedClockAwaitWaiters(&uiExpected, this, true)) {
            return false;
        }
        plat::SteppedClockReleaseYielders();
        return plat::bSteppedClockAwaitWaiters(&uiExpected, this, true);
    }

    void Run()
    {
        while (!m_bStop.load()) {
            const bool bSettled = bSettle();
            if (m_bStop.load()) {
                break;
            }
            if (!bSettled) {
                // Never hang the test: the clock goes back to moving with the sleeps.
                m_bStuck.store(true);
                plat::SteppedClockSetDriven(false);
                break;
            }
            plat::AxRenderFrames(1);
            plat::SteppedClockAdvance(OSMillisecondsToTicks(kStepMs));
            m_uiSteps.fetch_add(1);
        }
    }

    const ovra::CCafePDVideoPlayerBase* m_pPlayer = nullptr;
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bStuck{false};
    std::atomic<uint32_t> m_uiSteps{0};
    std::thread m_Thread;
};

}  // namespace testsupport
