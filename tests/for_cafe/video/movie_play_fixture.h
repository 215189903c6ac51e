// A platform movie player over sample movies on the stepped clock, which only the test moves: one
// audio frame of the null sink and its 3 ms at a step, taken only while the decoded pictures and
// sound stay ahead of the outputs (as a real machine's decoder keeps ahead of its outputs), the TV's
// final mix kept frame by frame, and waits that step until a condition holds. The movies are encoded
// once and played from content files or from memory.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/file/game_file_fixture.h"
#include "for_cafe/video/cafe_pd_video_player.h"
#include "for_cafe/video/media_work.h"
#include "for_cafe/video/movie_audio_output.h"
#include "for_cafe/video/mp4_demux_core.h"
#include "movie_driver.h"
#include "platform/ax/ax.h"
#include "platform/ax/ax_sink.h"
#include "platform/kernel/os_cpu.h"
#include "platform/kernel/os_heap.h"
#include "platform/kernel/os_time.h"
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
    static testsupport::CTempDir* s_pDir = new testsupport::CTempDir("quor_movie_play");
    static std::map<EPlayMovie, std::string> s_Movies;
    auto it = s_Movies.find(m);
    if (it == s_Movies.end()) {
        const std::string path = (s_pDir->Path() / ("m" + std::to_string(m) + ".mp4")).string();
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
        m_pPlayer.reset();
        vfc::AudioPlayerSetVolume(1.0f);
        AXQuit();
        EXPECT_EQ(m_nBlocks, 0) << "movie memory left allocated";
        filetest::GameFileFixture::TearDown();
    }

    static void* Alloc(void* context, uint32_t size, int32_t alignment)
    {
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
    void Open(EPlayMovie m, bool inMemory)
    {
        const std::string& bytes = Movie(m);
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

    // Whether the outputs would overtake the decoder: the movie plays and a track that is still
    // coming has fewer than three pictures, or three audio blocks, decoded ahead of its output.
    static bool bStarved()
    {
        const vfc::MEDIA_WORK* w = vfc::pMediaWork(0);
        const vfc::MP4DemuxCore* core = vfc::pDemuxCore(0);
        const int32_t state = vfc::PlayerCtl.state.load();
        // (While the outputs wait for a jump's prebuffering they poll, and must be let to.)
        if (w == nullptr || core == nullptr || (state != vfc::kCtlPlaying && state != vfc::kCtlJumping)
            || vfc::PlayerCtl.prebuffering.load() != 0) {
            return false;
        }
        int32_t pictures = 0;
        for (const vfc::SVideoEntry& e : w->video) {
            pictures += e.ready.load() != 0 ? 1 : 0;
        }
        const int32_t blocks = (w->audioWrite.load() - static_cast<int32_t>(w->mixFrame.load()) + vfc::kAudioEntries)
                               % vfc::kAudioEntries;
        return (core->HasVideo != 0 && w->videoInputEnded.load() == 0 && pictures < 3)
               || (core->HasAudio != 0 && w->mixState.load() == 2 && w->audioInputEnded.load() == 0 && blocks < 3);
    }

    // One step: when the decoder is ahead, an audio frame (its TV mix kept) and its 3 ms of the clock;
    // else the decoder is given the processor.
    void Step()
    {
        if (bStarved()) {
            plat::YieldProcessor();
            return;
        }
        // The output threads read the clock between their sleeps: it moves while they all wait.
        auto outputs = [] {
            return static_cast<uint32_t>(vfc::PlayerCtl.videoLive.load() + vfc::PlayerCtl.audioLive.load());
        };
        for (int32_t k = 0; k < 1000000 && plat::uiSteppedClockSleepers() < outputs(); ++k) {
            plat::YieldProcessor();
        }
        plat::AxRenderFrames(1);
        const uint32_t mask = vfc::uiAudioMixMask(0);
        ++m_nFrames;
        m_nMovieFrames += mask != 0 ? 1 : 0;
        if (const vfc::MEDIA_WORK* w = vfc::pMediaWork(0); w != nullptr && mask != 0) {
            const uint32_t block = w->mixFrame.load();
            m_nMixedBlocks += block != m_uiLastBlock ? 1 : 0;
            m_uiLastBlock = block;
        }
        int16_t frame[kAxFrameSamples * 2];
        AXDeviceFinalOutputInfo info{};
        if (AXGetDeviceFinalOutput(AX_DEVICE_TV, frame, sizeof(frame), &info) == 0 && mask != 0) {
            for (uint32_t k = 0; k < info.samples; ++k) {
                m_Mixed.push_back(frame[k * info.channels]);
            }
        }
        plat::SteppedClockAdvance(OSMillisecondsToTicks(3));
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

    // Steps until the condition holds; false after maxSteps.
    bool bRunUntil(const std::function<bool()>& condition, int32_t maxSteps = 200000)
    {
        for (int32_t k = 0; k < maxSteps; ++k) {
            if (condition()) {
                return true;
            }
            Step();
        }
        if (const vfc::MEDIA_WORK* w = vfc::pMediaWork(0); w != nullptr && std::getenv("QUOR_MOVIE_STUCK") != nullptr) {
            int32_t used = 0;
            for (const vfc::SFrameBufferSlot& slot : w->frameBufferSlot) {
                used += slot.inUse.load() != 0 ? 1 : 0;
            }
            std::printf("stuck: %d frame buffers in use, late %d; state %d video %d/%d audio %d/%d mix %u/%d ended %d/%d demux %d\n", used, w->lateFrame.load(), State(),
                        w->videoRead.load(), w->videoWrite.load(), w->audioRead.load(), w->audioWrite.load(),
                        w->mixFrame.load(), w->mixState.load(), w->videoInputEnded.load(), w->audioInputEnded.load(),
                        w->demuxTime.load());
        }
        return condition();
    }

    bool bWaitState(int32_t state) { return bRunUntil([this, state] { return State() == state; }); }

    ovra::CAFE_VIDEO_MEMORY_PARAMETER m_Memory{};
    ovra::CAFE_VIDEO_PREFETCH_PARAMETER m_Prefetch{};
    std::unique_ptr<ovra::CCafePDVideoPlayer> m_pPlayer;
    int32_t m_nBlocks = 0;
    uint32_t m_nFrames = 0;       // audio frames rendered
    uint32_t m_nMovieFrames = 0;  // of them, frames the movie was mixed into
    uint32_t m_nMixedBlocks = 0;  // the movie's audio blocks the mixer entered
    uint32_t m_uiLastBlock = 0;
    std::vector<int16_t> m_Mixed;  // the TV's left channel, frame after frame
};

}  // namespace movieplay
