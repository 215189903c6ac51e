// The stepped clock for a test whose main thread plays movies through the engine's video player (the
// movie manager, its window and player, the title): while the pacer lives only it moves the clock,
// 3 ms and one audio frame at a time, and each step waits until the current movie's threads and the
// main thread, those very threads and no others, all wait on the clock (the main thread by sleeping,
// or while it waits for a picture it asked of the video output or joins the movie's threads): what
// happens in a step does not depend on the host's load, and the test lets time pass by sleeping on
// the clock (SleepMs).
#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "for_cafe/video/cafe_pd_video_player.h"
#include "for_cafe/video/media_work.h"
#include "platform/ax/ax_sink.h"
#include "platform/kernel/os_event.h"
#include "platform/kernel/os_thread.h"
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
        m_ullMainThread = plat::ThreadCurrentId();
        plat::SteppedClockSetDriven(true);
        m_Thread = std::thread([this] { Run(); });
    }
    ~CMoviePacer()
    {
        m_bStop.store(true);
        plat::SteppedClockSetDriven(false);
        m_Thread.join();
        EXPECT_FALSE(m_bStuck.load()) << "the movie's threads never settled, the clock was let go: " << m_strStuck;
    }
    CMoviePacer(const CMoviePacer&) = delete;
    CMoviePacer& operator=(const CMoviePacer&) = delete;

    // The main thread lets ms of the clock pass.
    static void SleepMs(uint32_t ms) { OSSleepTicks(OSMillisecondsToTicks(ms)); }
    uint32_t uiSteps() const { return m_uiSteps.load(); }

private:
    // The threads each step waits for, by identity (another thread asleep on the clock, the sound's
    // or the file system's, never stands in for one of them): the movie's outputs and play thread
    // while they run, and the main thread unless it waits for the video output's picture or joins the
    // movie's threads (there it waits on them, not on the clock). Once the video output has answered
    // a request it waits in turn, off the clock, until the main thread has taken the picture (run its
    // display list and waited for the GPU, maybe asleep on the clock): the main thread stands in its
    // place until then.
    static uint32_t uiAwaited(void* context, uint64_t* ids)
    {
        namespace vfc = ovra::video::for_cafe;
        const CMoviePacer* self = static_cast<const CMoviePacer*>(context);
        const ovra::CCafePDVideoPlayerBase* player = self->m_pPlayer;
        const bool bRequest = player != nullptr && player->frameRequest.load() != 0;
        const bool bMainOnMovie = vfc::PlayerCtl.state.load() == vfc::kCtlClosing || bRequest;
        const bool bPictureInHand =
            bRequest && plat::bEventIsSignalled(&player->frameReady) && !plat::bEventIsSignalled(&player->frameConsumed);
        uint32_t count = vfc::uiMovieThreadIds(ids);
        const uint64_t video = vfc::PlayerCtl.videoThreadId.load();
        for (uint32_t k = 0; k < count && bPictureInHand; ++k) {
            ids[k] = ids[k] == video ? self->m_ullMainThread : ids[k];
        }
        if (!bMainOnMovie) {
            ids[count++] = self->m_ullMainThread;
        }
        return count;
    }

    bool bSettle()
    {
        if (!plat::bSteppedClockAwaitThreads(&uiAwaited, this)) {
            return false;
        }
        plat::SteppedClockReleaseYielders();
        return plat::bSteppedClockAwaitThreads(&uiAwaited, this);
    }

    // Which of the threads awaited did not wait on the clock, and where the frame handshake stood.
    std::string strStuck()
    {
        namespace vfc = ovra::video::for_cafe;
        uint64_t ids[plat::kAwaitedThreadsMax] = {};
        const uint32_t count = uiAwaited(this, ids);
        std::string text;
        for (uint32_t k = 0; k < count; ++k) {
            const uint64_t id = ids[k];
            const char* name = id == m_ullMainThread                         ? "main"
                               : id == vfc::PlayerCtl.videoThreadId.load() ? "video"
                               : id == vfc::PlayerCtl.audioThreadId.load() ? "audio"
                                                                           : "play";
            text += std::string(name) + (plat::bSteppedClockThreadWaits(id) ? " waits, " : " does not wait, ");
        }
        text += "state " + std::to_string(vfc::PlayerCtl.state.load());
        if (m_pPlayer != nullptr) {
            text += ", request " + std::to_string(m_pPlayer->frameRequest.load()) + ", ready "
                    + std::to_string(plat::bEventIsSignalled(&m_pPlayer->frameReady) ? 1 : 0) + ", consumed "
                    + std::to_string(plat::bEventIsSignalled(&m_pPlayer->frameConsumed) ? 1 : 0);
        }
        return text;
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
                m_strStuck = strStuck();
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
    uint64_t m_ullMainThread = 0;  // the thread that made the pacer, the test's main thread
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bStuck{false};
    std::string m_strStuck;  // written before m_bStuck is set
    std::atomic<uint32_t> m_uiSteps{0};
    std::thread m_Thread;
};

}  // namespace testsupport
