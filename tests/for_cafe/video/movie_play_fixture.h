// A platform movie player over sample movies on the stepped clock, which only the test moves: one
// audio frame of the null sink (rendered by the step, or by the timed null sink's thread) and its 3 ms
// at a step, taken once every thread of the movie waits
// (so the decoder has run as far as its queues let it, as a real machine's decoder keeps ahead of
// its outputs), the TV's final mix kept frame by frame, and waits that step until a condition holds. The movies are encoded
// once and played from content files or from memory.
#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "core/file/game_file_fixture.h"
#include "for_cafe/video/cafe_pd_video_player.h"
#include "for_cafe/video/media_work.h"
#include "for_cafe/video/movie_audio_output.h"
#include "for_cafe/video/mp4_demux_core.h"
#include "movie_driver.h"
#include "platform/ax/ax.h"
#include "platform/ax/ax_sink.h"
#include "platform/kernel/os_heap.h"
#include "platform/kernel/os_thread.h"
#include "platform/kernel/os_time.h"
#include "support/paced_sleepers.h"
#include "support/temp_dir.h"

namespace movieplay {

namespace vfc = ovra::video::for_cafe;

enum EPlayMovie { kMovieStereo, kMovieMono, kMovieSilent, kMovieNoPictures, kMovieLong };

inline movie_builder::SMovieSpec PlaySpec(EPlayMovie m)
{
    movie_builder::SMovieSpec s;
    if (m == kMovieMono) {
        s.audioChannels = 1;
    } else if (m == kMovieSilent) {
        s.audioChannels = 0;
    } else if (m == kMovieNoPictures) {
        s.video = false;
    } else if (m == kMovieLong) {
        s.audioChannels = 0;
        s.durationMs = 4000;
    }
    return s;
}

inline const char* strPlayMovie(EPlayMovie m)
{
    static const char* const names[] = {"stereo", "mono", "no audio", "no video", "long"};
    return names[m];
}

// The movies, encoded once for the test program.
inline const std::string& Movie(EPlayMovie m)
{
    static std::map<EPlayMovie, std::string> s_Movies;
    auto it = s_Movies.find(m);
    if (it == s_Movies.end()) {
        // The encoder writes a file; its bytes are kept and the folder goes at once.
        const testsupport::CTempDir dir("quor_movie_play");
        const std::string path = (dir.Path() / ("m" + std::to_string(m) + ".mp4")).string();
        it = s_Movies.emplace(m, moviedrv::EncodeToString(PlaySpec(m), path)).first;
    }
    return it->second;
}

class MoviePlayFixture : public filetest::GameFileFixture {
protected:
    static constexpr int64_t kStart = 1000000;

    void SetUp() override
    {
        filetest::GameFileFixture::SetUp();
        ASSERT_EQ(m_pFs->SetCurrentDirectory("/vol/content"), ovra::OVRA_FS_OK);
        plat::SteppedClockStart(OSMillisecondsToTicks(kStart));
        plat::SteppedClockSetDriven(true);
        AXInit();
        m_Memory = ovra::CAFE_VIDEO_MEMORY_PARAMETER{this, &Alloc, &Free, nullptr, 0};
        m_Prefetch = ovra::CAFE_VIDEO_PREFETCH_PARAMETER{0x4000, 16, 2, 4, 0, 8};
    }

    void TearDown() override
    {
        plat::SteppedClockSetDriven(false);
        m_OtherSleepers.Stop();
        m_pPlayer.reset();
        vfc::AudioPlayerSetVolume(1.0f);
        AXQuit();
        EXPECT_EQ(m_nBlocks, 0) << "movie memory left allocated";
        filetest::GameFileFixture::TearDown();
    }

    // The movie memory: the host's heap, but no block larger than a movie heap of the program's holds
    // (or than a test lets it hold).
    static void* Alloc(void* context, uint32_t size, int32_t alignment)
    {
        if (size > static_cast<MoviePlayFixture*>(context)->m_uiLargestBlock) {
            return nullptr;
        }
        void* block = plat::pHeapAllocAligned(size, static_cast<uint32_t>(alignment < 4 ? 4 : alignment));
        if (block != nullptr) {
            ++static_cast<MoviePlayFixture*>(context)->m_nBlocks;
        }
        return block;
    }
    static void Free(void* context, void* memory)
    {
        if (memory != nullptr) {
            --static_cast<MoviePlayFixture*>(context)->m_nBlocks;
            plat::HeapFree(memory);
        }
    }

    ovra::CCafePDVideoPlayer& Player()
    {
        if (!m_pPlayer) {
            m_pPlayer = std::make_unique<ovra::CCafePDVideoPlayer>();
            EXPECT_TRUE(m_pPlayer->Initialize(m_Memory, m_Prefetch));
        }
        return *m_pPlayer;
    }

    // Opens the movie as a content file or as an image in memory.
    void Open(EPlayMovie m, bool inMemory) { OpenBytes(Movie(m), inMemory); }
    // Opens a movie's bytes (kept by the caller while it plays) as a content file or in memory.
    void OpenBytes(const std::string& bytes, bool inMemory)
    {
        ASSERT_FALSE(bytes.empty());
        m_Mixed.clear();
        m_nMovieFrames = 0;
        m_nMixedBlocks = 0;
        m_uiLastBlock = 0;
        if (inMemory) {
            Player().Open(ovra::CAFE_PD_FILE_PARAM{nullptr, bytes.data(), static_cast<uint32_t>(bytes.size())}, nullptr, 0,
                          nullptr, nullptr);
        } else {
            WriteContent("movie.mp4", bytes);
            Player().Open(ovra::CAFE_PD_FILE_PARAM{"movie.mp4", nullptr, 0}, nullptr, 0, nullptr, nullptr);
        }
    }

    int32_t State() const { return vfc::PlayerCtl.state.load(); }
    uint8_t Status()
    {
        ovra::CAFE_VIDEOPLAYER_STATUS status{};
        Player().GetStatus(&status);
        return status.status;
    }

    // The platform player whose threads the steps pace: the fixture's own, or an engine player's.
    const ovra::CCafePDVideoPlayer* pPacedPlayer() const
    {
        return m_pPaced != nullptr ? m_pPaced : m_pPlayer.get();
    }

    // The movie's threads still running (the play thread and the two outputs), their ids into ids
    // (room for three); how many.
    static uint32_t uiLiveThreads(void* fixture, uint64_t* ids)
    {
        const ovra::CCafePDVideoPlayer* p = static_cast<const MoviePlayFixture*>(fixture)->pPacedPlayer();
        if (p == nullptr) {
            return 0;
        }
        uint32_t live = 0;
        for (const plat::SThread* t : {&p->playThread, &p->videoThread, &p->audioThread}) {
            if (!plat::bThreadIsTerminated(t)) {
                ids[live++] = plat::ThreadId(t);
            }
        }
        return live;
    }
    static uint32_t uiLiveThreads(void* fixture)
    {
        uint64_t ids[plat::kAwaitedThreadsMax];
        return uiLiveThreads(fixture, ids);
    }

    // Waits until every running thread of the movie waits on the clock, then lets the ones that wait
    // for another thread (the decoder for room in a queue, the play loop for the outputs) look again
    // at what the others did, and waits for them too: what happens in a step does not depend on which
    // thread the host runs first, nor on how loaded it is. The movie's threads are waited for by identity,
    // not counted: another thread asleep on the clock (a sound stream's, the file system's) never
    // stands in for one of them.
    void Settle()
    {
        ASSERT_TRUE(plat::bSteppedClockAwaitThreads(&uiLiveThreads, this)) << strStuck();
        plat::SteppedClockReleaseYielders();
        ASSERT_TRUE(plat::bSteppedClockAwaitThreads(&uiLiveThreads, this)) << strStuck();
    }

    // Starts threads beside the movie's that are paced as the movie's are and sleep on the driven
    // clock for good (a sound stream's, another floor's workers): they wait whenever the movie's
    // threads are looked at, and must never stand in for one of them. They end with the test.
    void StartOtherPacedSleepers(int32_t count) { m_OtherSleepers.Start(count); }

    // What the movie's threads had got to, for a test they never let settle.
    std::string strStuck()
    {
        uint64_t ids[plat::kAwaitedThreadsMax];
        const uint32_t live = uiLiveThreads(this, ids);
        uint32_t waiting = 0;
        for (uint32_t k = 0; k < live; ++k) {
            waiting += plat::bSteppedClockThreadWaits(ids[k]) ? 1 : 0;
        }
        std::string text = "the movie's threads never settled: " + std::to_string(waiting) + " of "
                           + std::to_string(live) + " waiting (" + std::to_string(plat::uiSteppedClockWaiters())
                           + " threads on the clock)";
        if (const vfc::MEDIA_WORK* w = vfc::pMediaWork(0); w != nullptr) {
            int32_t used = 0;
            for (const vfc::SFrameBufferSlot& slot : w->frameBufferSlot) {
                used += slot.inUse.load() != 0 ? 1 : 0;
            }
            char line[200];
            std::snprintf(line, sizeof(line), "; state %d, %d frame buffers in use, video %d/%d audio %d/%d demux %d",
                          State(), used, w->videoRead.load(), w->videoWrite.load(), w->audioRead.load(),
                          w->audioWrite.load(), w->demuxTime.load());
            text += line;
        }
        return text;
    }

    // One step: once the threads have settled, an audio frame (its TV mix kept) and its 3 ms of the
    // clock.
    void Step()
    {
        Settle();
        if (HasFatalFailure()) {
            return;
        }
        if (m_bTimedSink) {
            // The timed null sink renders the frame the 3 ms owe on its own thread.
            const uint64_t before = plat::AxRenderedFrames();
            plat::SteppedClockAdvance(OSMillisecondsToTicks(3));
            while (plat::AxRenderedFrames() == before) {
                std::this_thread::yield();
            }
            CountFrame();
            return;
        }
        plat::AxRenderFrames(1);
        if (m_AfterFrame) {
            m_AfterFrame();
        }
        const uint32_t mask = CountFrame();
        int16_t frame[kAxFrameSamples * 2];
        AXDeviceFinalOutputInfo info{};
        if (AXGetDeviceFinalOutput(AX_DEVICE_TV, frame, sizeof(frame), &info) == 0 && mask != 0) {
            for (uint32_t k = 0; k < info.samples; ++k) {
                m_Mixed.push_back(frame[k * info.channels]);
            }
        }
        plat::SteppedClockAdvance(OSMillisecondsToTicks(3));
    }

    // Counts the frame rendered, whether the movie was mixed into it and the block the mixer entered;
    // the movie's mix mask.
    uint32_t CountFrame()
    {
        const uint32_t mask = vfc::uiAudioMixMask(0);
        ++m_nFrames;
        m_nMovieFrames += mask != 0 ? 1 : 0;
        if (const vfc::MEDIA_WORK* w = vfc::pMediaWork(0); w != nullptr && mask != 0) {
            const uint32_t block = w->mixFrame.load();
            m_nMixedBlocks += block != m_uiLastBlock ? 1 : 0;
            m_uiLastBlock = block;
        }
        return mask;
    }

    // Runs a call of the main thread that asks player's video output for a picture, as the game's
    // frame does, while the clock steps once the video output has seen the request (each step once
    // the threads have settled): one step when the video output answers at once, more only while it
    // does not (the main thread gives up after 330 ms of the clock).
    template <typename F>
    auto Answered(ovra::CCafePDVideoPlayer& player, F&& call)
    {
        std::atomic<bool> done{false};
        std::thread pump([this, &player, &done] {
            while (!done.load() && player.frameRequest.load() == 0) {
                std::this_thread::yield();
            }
            for (int32_t k = 0; k < 200 && !done.load(); ++k) {
                Settle();
                // Answered and taken back: the call is returning, and no step must follow it.
                if (done.load() || player.frameRequest.load() == 0) {
                    break;
                }
                Step();
            }
        });
        const auto answer = call();
        done.store(true);
        pump.join();
        return answer;
    }
    bool bGetVideoData(ovra::CAFE_VIDEOPLAYER_FRAME_INFO* out)
    {
        // The picture asked of the fixture's own player.
        return Answered(Player(), [this, out] { return Player().GetVideoData(out); });
    }

    // Runs a call that joins the movie's threads: meanwhile their sleeps move the clock themselves.
    template <typename F>
    void Joining(F&& call)
    {
        plat::SteppedClockSetDriven(false);
        call();
        plat::SteppedClockSetDriven(true);
    }
    void Close() { Joining([this] { Player().Close(); }); }

    // Steps until the condition holds, looked at once the threads have settled; false after
    // maxSteps (a minute of the clock).
    bool bRunUntil(const std::function<bool()>& condition, int32_t maxSteps = 20000)
    {
        for (int32_t k = 0; k < maxSteps && !HasFatalFailure(); ++k) {
            Settle();
            if (condition()) {
                return true;
            }
            Step();
        }
        return condition();
    }

    bool bWaitState(int32_t state) { return bRunUntil([this, state] { return State() == state; }); }

    ovra::CAFE_VIDEO_MEMORY_PARAMETER m_Memory{};
    ovra::CAFE_VIDEO_PREFETCH_PARAMETER m_Prefetch{};
    std::unique_ptr<ovra::CCafePDVideoPlayer> m_pPlayer;
    // The platform player whose threads the steps pace, when not the fixture's own (an engine
    // player's).
    ovra::CCafePDVideoPlayer* m_pPaced = nullptr;
    int32_t m_nBlocks = 0;
    uint32_t m_uiLargestBlock = moviedrv::kLargestMovieBlock;
    uint32_t m_nFrames = 0;       // audio frames rendered
    uint32_t m_nMovieFrames = 0;  // of them, frames the movie was mixed into
    uint32_t m_nMixedBlocks = 0;  // the movie's audio blocks the mixer entered
    uint32_t m_uiLastBlock = 0;
    std::vector<int16_t> m_Mixed;  // the TV's left channel, frame after frame
    std::function<void()> m_AfterFrame;  // the work that follows each audio frame (a sound device's)
    // The frames are rendered by the timed null sink's thread as the clock steps, not by the steps.
    bool m_bTimedSink = false;
    testsupport::CPacedSleepers m_OtherSleepers;  // StartOtherPacedSleepers
};

}  // namespace movieplay
