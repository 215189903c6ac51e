// The platform movie player on its threads, on the stepped clock: every sample movie played to its
// end from a file and from memory, drained at its end, and one of each make of the sample content's;
// the control requests in each state, a close in each state, a close while the movie opens and a
// second open; the start once enough is buffered, a starved reader holding the clock; jumps forward
// and back, looping in memory; the movie's tone in the final mix at its pitch and volume, pause
// silencing it and holding its clock; damaged movies ending their play thread; the output devices
// refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstdio>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "for_cafe/video/prefetch_file_reader.h"
#include "for_cafe/video/movie_table.h"
#include "movie_play_fixture.h"
#include "platform/ax/ax_timed_sink.h"
#include "platform/proc/proc_exit.h"
#include "sample_movies.h"

namespace {

namespace vfc = ovra::video::for_cafe;

using movieplay::EPlayMovie;
using movieplay::MoviePlayFixture;
using movieplay::strPlayMovie;

class MoviePlay : public MoviePlayFixture {
protected:
    // Opens the movie and waits until it is ready, paused at its first frame.
    void OpenReady(EPlayMovie m, bool inMemory = false)
    {
        Open(m, inMemory);
        ASSERT_TRUE(bRunUntil([this] { return Status() == ovra::kPdPaused; })) << "state " << State();
    }
    bool bWaitStatus(uint8_t status)
    {
        return bRunUntil([this, status] { return Status() == status; });
    }
    // Steps the clock n times without waiting for anything.
    void Steps(int32_t n)
    {
        for (int32_t k = 0; k < n; ++k) {
            Step();
        }
    }
    static double Rms(const std::vector<int16_t>& samples, size_t from, size_t count)
    {
        double sum = 0;
        for (size_t k = from; k < from + count && k < samples.size(); ++k) {
            sum += static_cast<double>(samples[k]) * samples[k];
        }
        return count != 0 ? std::sqrt(sum / static_cast<double>(count)) : 0.0;
    }
    // The tone's frequency from its rising zero crossings over count samples at the output's rate.
    static double Frequency(const std::vector<int16_t>& samples, size_t from, size_t count)
    {
        int32_t crossings = 0;
        for (size_t k = from + 1; k < from + count && k < samples.size(); ++k) {
            crossings += samples[k - 1] < 0 && samples[k] >= 0 ? 1 : 0;
        }
        return crossings * static_cast<double>(kAxSampleRate) / static_cast<double>(count);
    }
    // Plays the stereo movie from a file to its end at the given volume; the TV's mix is kept.
    void PlayStereo(float volume)
    {
        OpenReady(movieplay::kMovieStereo);
        Player().SetVolume(volume);
        Player().Start(false);
        ASSERT_TRUE(bWaitState(vfc::kCtlFinished));
        Close();
    }
};

TEST_F(MoviePlay, PlaysEverySampleMovieToItsEnd)
{
    for (EPlayMovie m : {movieplay::kMovieStereo, movieplay::kMovieMono, movieplay::kMovieSilent,
                         movieplay::kMovieNoPictures}) {
        for (bool inMemory : {false, true}) {
            SCOPED_TRACE(testing::Message() << strPlayMovie(m) << (inMemory ? " in memory" : " from a file"));
            OpenReady(m, inMemory);
            Player().Start(false);
            ASSERT_TRUE(bWaitState(vfc::kCtlFinished)) << "state " << State();
            const int32_t frames = vfc::PlayerCtl.framesShown.load();
            std::printf("%-9s %-6s: %2d frames retired, %3u audio blocks mixed, last at %d ms\n", strPlayMovie(m),
                        inMemory ? "memory" : "file", frames, m_nMixedBlocks, vfc::PlayerCtl.lastPts.load());
            EXPECT_EQ(Status(), ovra::kPdFinished);
            // It was drained at its end: every picture and block the demultiplexer still held came out.
            const vfc::MEDIA_WORK* w = vfc::pMediaWork(0);
            EXPECT_EQ(w->draining.load(), 1);
            EXPECT_EQ(w->videoInputEnded.load() + w->audioInputEnded.load(), 2);
            if (m != movieplay::kMovieSilent) {
                EXPECT_EQ(w->silencePadded.load(), 1) << "silence written after the last block";
            }
            if (m != movieplay::kMovieNoPictures) {
                // (Also a silent movie in memory, whose last window ends on its end: played once, it
                // does not go back to its start.)
                EXPECT_EQ(frames, 60) << "every picture of 2 s at 30 per second retired";
            }
            if (m != movieplay::kMovieSilent) {
                // 2 s of sound: 94 blocks of 1,024 samples at 48 kHz, each entered by the mixer.
                EXPECT_GE(m_nMixedBlocks, 93u);
                EXPECT_GE(vfc::PlayerCtl.lastPts.load(), 1900);
            }
            Close();
            EXPECT_EQ(Status(), ovra::kPdIdle);
        }
    }
}

// The sample content's movies, one of each make (the table entries made alike share one), played
// from their files to their end: the pictures and blocks of sound they hold.
TEST_F(MoviePlay, PlaysEachMakeOfTheSampleContentsMoviesToItsEnd)
{
    struct SMake {
        movie_builder::SMovieSpec spec;
        std::vector<int32_t> ids;
    };
    auto same = [](const movie_builder::SMovieSpec& a, const movie_builder::SMovieSpec& b) {
        return a.durationMs == b.durationMs && a.framesPerSecond == b.framesPerSecond
               && a.audioChannels == b.audioChannels && a.audioBitRate == b.audioBitRate && a.video == b.video
               && a.keyFramesMs == b.keyFramesMs;
    };
    std::vector<SMake> makes;
    for (int32_t id = 0; id < movie_table::kMovieCount; ++id) {
        const movie_builder::SMovieSpec spec = movie_builder::SampleMovieSpec(id);
        auto it = std::find_if(makes.begin(), makes.end(), [&](const SMake& m) { return same(m.spec, spec); });
        if (it == makes.end()) {
            makes.push_back(SMake{spec, {}});
            it = makes.end() - 1;
        }
        it->ids.push_back(id);
    }
    testsupport::CTempDir dir("quor_sample_movies");
    for (const SMake& make : makes) {
        std::string ids;
        for (int32_t id : make.ids) {
            ids += (ids.empty() ? "" : ",") + std::to_string(id);
        }
        SCOPED_TRACE("sample movies " + ids);
        const std::string bytes = moviedrv::EncodeToString(make.spec, (dir.Path() / ("s" + ids.substr(0, 2))).string());
        OpenBytes(bytes, false);
        ASSERT_TRUE(bRunUntil([this] { return Status() == ovra::kPdPaused; })) << strStuck();
        Player().Start(false);
        const int32_t steps = static_cast<int32_t>(make.spec.durationMs) / 3 * 2 + 2000;
        ASSERT_TRUE(bRunUntil([this] { return State() == vfc::kCtlFinished; }, steps)) << strStuck();
        const int32_t frames = vfc::PlayerCtl.framesShown.load();
        std::printf("sample movies %s (%u ms): %d frames retired, %u audio blocks mixed\n", ids.c_str(),
                    make.spec.durationMs, frames, m_nMixedBlocks);
        EXPECT_EQ(frames, static_cast<int32_t>(make.spec.durationMs * make.spec.framesPerSecond / 1000));
        EXPECT_GE(m_nMixedBlocks + 1, make.spec.durationMs * 48 / 1024) << "every block of 1,024 samples at 48 kHz";
        Close();
    }
}

TEST_F(MoviePlay, AnswersTheControlRequestsInEachState)
{
    ovra::CAFE_VIDEOPLAYER_STATUS status{};
    Player().GetStatus(&status);
    EXPECT_EQ(status.status, ovra::kPdIdle);
    EXPECT_EQ(status.timeUs, 0u);

    Open(movieplay::kMovieStereo, false);
    EXPECT_EQ(Status(), ovra::kPdOpening) << "opening and decoding read as opening";
    ASSERT_TRUE(bWaitStatus(ovra::kPdPaused));
    // It opens paused at its first frame once half a second of each track is buffered.
    const vfc::MEDIA_WORK* w = vfc::pMediaWork(0);
    EXPECT_GT(w->videoWrite.load(), 15);
    EXPECT_GT(w->audioWrite.load(), 23);
    EXPECT_EQ(vfc::PlayerCtl.framesShown.load(), 0);
    EXPECT_EQ(vfc::uiAudioMixMask(0), 0u);

    Player().Start(false);
    EXPECT_EQ(Status(), ovra::kPdPaused) << "the request is answered by the play thread";
    ASSERT_TRUE(bWaitStatus(ovra::kPdPlaying));
    ASSERT_TRUE(bRunUntil([] { return vfc::PlayerCtl.lastPts.load() > 500; }));

    Player().Pause();
    EXPECT_EQ(Status(), ovra::kPdPauseRequested);
    ASSERT_TRUE(bWaitStatus(ovra::kPdPaused));
    Steps(50);  // what the threads were finishing when the pause came
    const int32_t frames = vfc::PlayerCtl.framesShown.load();
    const int32_t heard = vfc::PlayerCtl.lastPts.load();
    const size_t mixed = m_Mixed.size();
    Steps(300);
    EXPECT_EQ(vfc::PlayerCtl.framesShown.load(), frames) << "paused: no frame retired";
    EXPECT_EQ(vfc::PlayerCtl.lastPts.load(), heard) << "paused: the clock holds";
    EXPECT_EQ(m_Mixed.size(), mixed) << "paused: the movie is not mixed";

    Player().Start(false);
    ASSERT_TRUE(bWaitStatus(ovra::kPdPlaying));
    ASSERT_TRUE(bRunUntil([heard] { return vfc::PlayerCtl.lastPts.load() > heard + 200; })) << "resumed";

    Player().Stop();
    EXPECT_EQ(Status(), ovra::kPdStopping);
    ASSERT_TRUE(bWaitState(vfc::kCtlFinished));
    EXPECT_EQ(Status(), ovra::kPdFinished);
    Close();
    EXPECT_EQ(Status(), ovra::kPdIdle);
    AXFinalMixCallback tv = nullptr;
    AXGetDeviceFinalMixCallback(AX_DEVICE_TV, &tv);
    EXPECT_EQ(tv, nullptr) << "the final-mix callbacks go with the movie";
}

TEST_F(MoviePlay, AStopWhilePausedEndsWithoutWaitingForTheOutputs)
{
    OpenReady(movieplay::kMovieStereo);
    Player().Stop();
    EXPECT_EQ(State(), vfc::kCtlStopping);
    ASSERT_TRUE(bWaitState(vfc::kCtlFinished));
    EXPECT_EQ(vfc::PlayerCtl.framesShown.load(), 0);
    Close();
}

TEST_F(MoviePlay, ACloseWhileOpeningAndASecondOpenJoinEveryThread)
{
    for (bool inMemory : {false, true}) {
        SCOPED_TRACE(inMemory ? "in memory" : "from a file");
        Open(movieplay::kMovieStereo, inMemory);
        EXPECT_STREQ(plat::pThreadGetName(&Player().playThread),
                     inMemory ? "OVRAVideo InMemPlay Thread" : "OVRAVideo Play Thread");
        EXPECT_STREQ(plat::pThreadGetName(&Player().videoThread),
                     inMemory ? "OVRAVideo InMemVideo Thread" : "OVRAVideo Video Thread");
        EXPECT_STREQ(plat::pThreadGetName(&Player().audioThread),
                     inMemory ? "OVRAVideo InMemAudio Thread" : "OVRAVideo Audio Thread");
        EXPECT_EQ(plat::uiThreadGetAffinity(&Player().videoThread), 4u) << "the video output on core 2";
        Close();
        EXPECT_EQ(State(), vfc::kCtlClosed);
        EXPECT_EQ(vfc::PlayerCtl.videoLive.load() + vfc::PlayerCtl.audioLive.load(), 0);
    }
    // A second open while a movie plays: the first is stopped and joined, the second plays whole.
    OpenReady(movieplay::kMovieStereo);
    Player().Start(false);
    ASSERT_TRUE(bRunUntil([] { return vfc::PlayerCtl.lastPts.load() > 300; }));
    Joining([this] { Open(movieplay::kMovieSilent, false); });
    ASSERT_TRUE(bWaitStatus(ovra::kPdPaused));
    Player().Start(false);
    ASSERT_TRUE(bWaitState(vfc::kCtlFinished));
    EXPECT_EQ(vfc::PlayerCtl.framesShown.load(), 60);
    Close();
}

TEST_F(MoviePlay, ACloseInEachStateJoinsEveryThreadAndGivesTheMemoryBack)
{
    Player();
    // The player's own: the demultiplexer's heap, the drawing's context state, vertex data and
    // display list, and from the first start on the render target's colour and depth images.
    int32_t kept = m_nBlocks;
    enum EReach { kFirstFrame, kPlaying, kPausedWhilePlaying, kAskedToPause, kStopping, kFinished };
    const std::pair<EReach, const char*> cases[] = {
        {kFirstFrame, "paused at its first frame"},
        {kPlaying, "playing"},
        {kPausedWhilePlaying, "paused while playing"},
        {kAskedToPause, "asked to pause"},
        {kStopping, "stopping"},
        {kFinished, "finished"},
    };
    for (const auto& [reach, name] : cases) {
        for (bool inMemory : {false, true}) {
            SCOPED_TRACE(testing::Message() << name << (inMemory ? " in memory" : " from a file"));
            OpenReady(movieplay::kMovieStereo, inMemory);
            if (reach != kFirstFrame) {
                const bool bFirstStart = Player().colourBuffer.surface.image == nullptr;
                Player().Start(false);
                kept += bFirstStart ? 2 : 0;
                ASSERT_TRUE(reach == kFinished ? bWaitState(vfc::kCtlFinished)
                                               : bRunUntil([] { return vfc::PlayerCtl.lastPts.load() > 300; }))
                    << strStuck();
            }
            if (reach == kPausedWhilePlaying || reach == kAskedToPause) {
                Player().Pause();
            }
            if (reach == kPausedWhilePlaying) {
                ASSERT_TRUE(bWaitStatus(ovra::kPdPaused)) << strStuck();
            }
            if (reach == kStopping) {
                Player().Stop();
            }
            Close();
            EXPECT_EQ(Status(), ovra::kPdIdle);
            EXPECT_EQ(State(), vfc::kCtlClosed);
            EXPECT_EQ(uiLiveThreads(this), 0u);
            EXPECT_EQ(m_nBlocks, kept) << "the movie's memory given back";
            AXFinalMixCallback tv = nullptr;
            AXGetDeviceFinalMixCallback(AX_DEVICE_TV, &tv);
            EXPECT_EQ(tv, nullptr) << "the final-mix callbacks go with the movie";
        }
    }
}

TEST_F(MoviePlay, JumpsForwardAndBackOnReservedJumps)
{
    // 4 s with a key frame every second: a jump lands on the key frame at or before its position.
    OpenReady(movieplay::kMovieLong);
    Player().Start(false);
    ASSERT_TRUE(bRunUntil([] { return vfc::PlayerCtl.lastPts.load() > 200; }));
    struct SCase {
        int32_t position;
        int32_t shownFrom;  // the first picture shown after the jump
    };
    for (const SCase c : {SCase{2000, 2000}, SCase{1000, 1000}, SCase{-40, 0}}) {
        SCOPED_TRACE(testing::Message() << "jump to " << c.position);
        Player().reservedJumpPosition.store(c.position);
        Player().reservedJumpTrigger.store(0);
        ASSERT_TRUE(bRunUntil([this] { return Player().reservedJumpTrigger.load() == ovra::kNoJump; })) << "state " << State() << " pts " << vfc::PlayerCtl.lastPts.load();
        EXPECT_EQ(Player().reservedJumpPosition.load(), ovra::kNoJump) << "each jump needs a new reservation";
        ASSERT_TRUE(bRunUntil([] { return vfc::PlayerCtl.framesShown.load() > 0; }))
            << "state " << State() << " prebuffering " << vfc::PlayerCtl.prebuffering.load() << " seek "
            << vfc::PlayerCtl.seekDisplay.load() << " video " << vfc::pMediaWork(0)->videoRead.load() << "/"
            << vfc::pMediaWork(0)->videoWrite.load() << " done " << vfc::PlayerCtl.videoDone[0].load() << " pts "
            << vfc::PlayerCtl.lastPts.load() << " offset " << vfc::pMediaWork(0)->timeOffset.load() << " late " << vfc::pMediaWork(0)->lateFrame.load() << " decoded " << vfc::pMediaWork(0)->decodedFrames.load();
        const int32_t shown = vfc::PlayerCtl.lastPts.load();
        EXPECT_GE(shown, c.shownFrom);
        EXPECT_LT(shown, c.shownFrom + 200);
    }
    ASSERT_TRUE(bWaitState(vfc::kCtlFinished)) << "the movie goes on to its end after the jumps";
    EXPECT_GE(vfc::PlayerCtl.lastPts.load(), 3900);
    Close();
}

TEST_F(MoviePlay, ASilentMovieInMemoryRepeatsUntilStopped)
{
    OpenReady(movieplay::kMovieSilent, true);
    Player().Start(true);
    int32_t loops = 0;
    int32_t previous = 0;
    ASSERT_TRUE(bRunUntil([&] {
        const int32_t now = vfc::PlayerCtl.lastPts.load();
        loops += now < previous ? 1 : 0;
        previous = now;
        return loops == 3;
    }));
    EXPECT_EQ(State(), vfc::kCtlJumping) << "the state a jump sets stays until a pause, resume, stop or end";
    Player().Stop();
    ASSERT_TRUE(bWaitState(vfc::kCtlFinished));
    Close();
}

TEST_F(MoviePlay, MixesTheMovieToneIntoTheFinalMixAtItsPitchAndVolume)
{
    PlayStereo(1.0f);
    const std::vector<int16_t> full = m_Mixed;
    // 2 s of tones at the output's 32 kHz: the movie's 48 kHz sound keeps its pitch.
    const size_t second = kAxSampleRate;
    ASSERT_GT(full.size(), 19 * second / 10);
    EXPECT_NEAR(Frequency(full, second / 10, second / 2), movie_builder::ToneHz(0), 15.0);
    EXPECT_NEAR(Frequency(full, second + second / 10, second / 2), movie_builder::ToneHz(1), 15.0);
    // The movie's sound: from its first loud sample to its last.
    size_t first = 0;
    while (first < full.size() && std::abs(full[first]) < 1000) {
        ++first;
    }
    size_t last = full.size();
    while (last > first && std::abs(full[last - 1]) < 1000) {
        --last;
    }
    EXPECT_NEAR(static_cast<double>(last - first) / second, 2.0, 0.05) << "2 s of tones";

    PlayStereo(0.5f);
    EXPECT_EQ(vfc::nAudioPlayerGetVolume(0), 16383);
    const double ratio = Rms(m_Mixed, second / 10, second / 2) / Rms(full, second / 10, second / 2);
    EXPECT_NEAR(ratio, 0.5, 0.05) << "volume 0.5 halves the tone";
}

TEST_F(MoviePlay, TheAudioClockFollowsTheMixedFrames)
{
    OpenReady(movieplay::kMovieNoPictures);
    Player().Start(false);
    for (int32_t at : {500, 1000, 1500}) {
        ASSERT_TRUE(bRunUntil([this, at] { return m_nMovieFrames * 3 >= static_cast<uint32_t>(at); }));
        // Within about two blocks of 21 ms of what was mixed.
        EXPECT_NEAR(vfc::PlayerCtl.lastPts.load(), at, 50) << "mixed " << m_nMovieFrames * 3 << " ms";
    }
    Player().Stop();
    ASSERT_TRUE(bWaitState(vfc::kCtlFinished));
    Close();
}

TEST_F(MoviePlay, AStarvedReaderHoldsTheClockWhileTheDecoderWaitsForItsData)
{
    // A read buffer smaller than the movie: it streams through the prefetching reader's small cache.
    std::vector<uint8_t> buffer(4096);
    m_Memory.userReadBuffer = buffer.data();
    m_Memory.userReadBufferSize = static_cast<uint32_t>(buffer.size());
    m_Prefetch = ovra::CAFE_VIDEO_PREFETCH_PARAMETER{0x400, 8, 2, 2, 0, 4};
    // With sound the audio output holds the clock, without it the video output.
    for (EPlayMovie m : {movieplay::kMovieStereo, movieplay::kMovieSilent}) {
        SCOPED_TRACE(strPlayMovie(m));
        const bool sound = m == movieplay::kMovieStereo;
        OpenReady(m);
        vfc::CPrefetchFileReader* reader = vfc::GetPrefetchFileReader(0);
        ASSERT_TRUE(reader->bHasThread());
        EXPECT_FALSE(reader->bIsWholeFileMode());
        const vfc::MEDIA_WORK* w = vfc::pMediaWork(0);
        EXPECT_EQ(w->wholeFile, 0);

        // The reader stops filling its cache: once the decoded sound or pictures run out, the mixer
        // and the clock stand.
        reader->StopPrefetch();
        Player().Start(false);
        ASSERT_TRUE(bRunUntil([] { return vfc::PlayerCtl.lastPts.load() > 100; })) << strStuck();
        ASSERT_TRUE(bRunUntil([w, sound] {
            return sound ? vfc::uiAudioMixMask(0) == 0 : w->video[w->videoRead.load()].ready.load() == 0;
        })) << strStuck();
        const int32_t held = vfc::PlayerCtl.lastPts.load();
        const int32_t shown = vfc::PlayerCtl.framesShown.load();
        const uint32_t mixed = m_nMovieFrames;
        Steps(333);
        EXPECT_LE(vfc::PlayerCtl.lastPts.load(), held + 34)
            << "a second later, the clock stands (a picture on at most)";
        EXPECT_EQ(m_nMovieFrames, mixed) << "nothing mixed while starved";
        EXPECT_LE(vfc::PlayerCtl.framesShown.load(), shown + 1) << "no picture ahead of the held clock";
        EXPECT_EQ(State(), vfc::kCtlPlaying) << "the decoder waits for its data, it has not stopped";
        EXPECT_EQ(w->videoInputEnded.load() + w->audioInputEnded.load(), 0);

        // The data comes again: the clock goes on from where it stood, with the sound mixed since, and
        // no picture comes late.
        reader->ResumePrefetch();
        int32_t late = 0;
        ASSERT_TRUE(bRunUntil([&] {
            late += w->lateFrame.load();
            return vfc::PlayerCtl.lastPts.load() > held + 300;
        })) << strStuck();
        if (sound) {
            EXPECT_NEAR(vfc::PlayerCtl.lastPts.load() - held, static_cast<int32_t>(m_nMovieFrames - mixed) * 3, 50);
        }
        ASSERT_TRUE(bWaitState(vfc::kCtlFinished)) << strStuck();
        EXPECT_EQ(late, 0) << "pictures late after the hold";
        EXPECT_EQ(vfc::PlayerCtl.framesShown.load(), 60) << "every picture retired";
        if (sound) {
            EXPECT_GE(m_nMixedBlocks, 93u) << "every block of sound mixed";
        }
        Close();
    }
}

// A picture retired well behind the movie's clock (the clock moved on 200 ms while the movie's
// threads waited, as a host that holds them does) restarts the decoder, which drops what it holds.
// Restarted within a group of pictures, the decoder would make nothing of the pictures up to the next
// key frame (each predicted from one it dropped) and the movie would lose them; the restart waits for
// the key frame, so every picture is still retired, each its own frame: its three bands' brightness
// as painted.
TEST_F(MoviePlay, APictureShownLateLosesNoLaterPictureAndLeavesEachWhole)
{
    OpenReady(movieplay::kMovieSilent);
    const movie_builder::SMovieSpec spec = movieplay::PlaySpec(movieplay::kMovieSilent);
    const vfc::MEDIA_WORK* w = vfc::pMediaWork(0);
    const uint32_t pitch = (spec.width + 255u) & ~255u;
    int32_t checked = -1;
    int32_t wrong = 0;
    int32_t late = 0;
    std::string first;
    // Looks at the head picture once: its bands' brightness against the frame its time names.
    const auto look = [&] {
        late += w->lateFrame.load();
        const vfc::SVideoEntry& head = w->video[w->videoRead.load()];
        const int32_t pts = head.pts.load();
        if (head.ready.load() == 0 || pts == checked) {
            return;
        }
        checked = pts;
        const uint32_t frame = static_cast<uint32_t>((pts * 30 + 999) / 1000);
        for (uint32_t k = 0; k < movie_builder::kBandCount; ++k) {
            uint32_t x0, x1, y0, y1;
            movie_builder::BandRect(spec.width, spec.height, k, &x0, &x1, &y0, &y1);
            const movie_builder::SRgb c = movie_builder::BandColour(frame, k);
            const double want = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
            const uint8_t got = head.frame[static_cast<size_t>((y0 + y1) / 2) * pitch + (x0 + x1) / 2];
            if (std::abs(got - want) > 12) {
                if (wrong++ == 0) {
                    first = "frame " + std::to_string(frame) + " band " + std::to_string(k) + ": "
                            + std::to_string(got) + " for " + std::to_string(static_cast<int32_t>(want));
                }
            }
        }
    };
    Player().Start(false);
    ASSERT_TRUE(bRunUntil([&] {
        look();
        return vfc::PlayerCtl.framesShown.load() >= 5;
    })) << strStuck();
    plat::SteppedClockAdvance(OSMillisecondsToTicks(200));
    ASSERT_TRUE(bRunUntil([&] {
        look();
        return State() == vfc::kCtlFinished;
    })) << strStuck();
    EXPECT_GT(late, 0) << "no picture came late";
    EXPECT_EQ(vfc::PlayerCtl.framesShown.load(), 60) << "every picture retired";
    EXPECT_EQ(wrong, 0) << "first wrong picture: " << first;
    Close();
}

// On the real clock the null sink renders the frames as the time passes, from a thread of its own:
// with nobody presenting (a main thread that waits on the movie's pictures) the movie's sound is
// still taken at its clock, so the decoder gets room for the pictures and the movie plays to its end.
TEST_F(MoviePlay, OnTheTimedNullSinkTheSoundIsTakenAtTheMoviesClockWithNobodyPresenting)
{
    AXQuit();
    plat::AxSetHostSink(&plat::bAxTimedSinkOpen, &plat::AxTimedSinkClose);
    AXInit();
    m_bTimedSink = true;
    OpenReady(movieplay::kMovieStereo);
    Player().Start(false);
    ASSERT_TRUE(bWaitState(vfc::kCtlFinished)) << strStuck();
    EXPECT_EQ(vfc::PlayerCtl.framesShown.load(), 60) << "every picture retired";
    EXPECT_GE(m_nMixedBlocks, 93u) << "every block of sound mixed";
    EXPECT_GE(vfc::PlayerCtl.lastPts.load(), 1900);
    Close();
    m_bTimedSink = false;
    AXQuit();
    plat::AxSetHostSink(nullptr, nullptr);
    AXInit();
}

// A movie whose reader has stalled before its next picture: the main thread's picture request is
// never answered, and the frame waits for it (the clock standing) until the program is asked to end;
// the picture is then given up, and the close ends every thread.
TEST_F(MoviePlay, APictureRequestTheStalledMovieNeverAnswersIsGivenUpOnceTheProgramIsToEnd)
{
    std::vector<uint8_t> buffer(4096);
    m_Memory.userReadBuffer = buffer.data();
    m_Memory.userReadBufferSize = static_cast<uint32_t>(buffer.size());
    m_Prefetch = ovra::CAFE_VIDEO_PREFETCH_PARAMETER{0x400, 8, 2, 2, 0, 4};
    OpenReady(movieplay::kMovieSilent);
    vfc::CPrefetchFileReader* reader = vfc::GetPrefetchFileReader(0);
    reader->StopPrefetch();
    Player().Start(false);
    const vfc::MEDIA_WORK* w = vfc::pMediaWork(0);
    ASSERT_TRUE(bRunUntil([w] { return vfc::PlayerCtl.lastPts.load() > 100 && w->video[w->videoRead.load()].ready.load() == 0; }))
        << strStuck();
    Settle();
    ovra::CAFE_VIDEOPLAYER_FRAME_INFO info{};
    std::future<bool> asked = std::async(std::launch::async, [&] { return Player().GetVideoData(&info); });
    while (Player().frameRequest.load() == 0) {
        std::this_thread::yield();
    }
    EXPECT_EQ(asked.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout) << "answered without a picture";
    plat::ProcRequestExit();
    EXPECT_TRUE(asked.get());
    plat::ProcResetExit();
    reader->ResumePrefetch();
    Close();
    EXPECT_EQ(Status(), ovra::kPdIdle);
}

// The fuzz target's damaged movies and cut headers, from a file and from memory: each play thread
// ends by itself (a movie that still opens plays what it can to its end), and the close joins every
// thread and gives back all the movie's memory.
TEST_F(MoviePlay, ADamagedMovieEndsItsPlayThread)
{
    std::vector<std::pair<std::string, std::string>> movies;
    for (const auto& entry : std::filesystem::directory_iterator(QUOR_MOVIE_SEED_DIR)) {
        std::ifstream in(entry.path(), std::ios::binary);
        movies.emplace_back(entry.path().filename().string(),
                            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    }
    ASSERT_GE(movies.size(), 8u);
    const std::string& plain = movieplay::Movie(movieplay::kMovieStereo);
    movies.emplace_back("cut in its header", plain.substr(0, 200));
    movies.emplace_back("cut in its samples", plain.substr(0, plain.size() / 2));
    auto ended = [this] { return State() == vfc::kCtlFinished || State() == vfc::kCtlClosed; };
    Player();
    // The player's own: the demultiplexer's heap, the drawing's context state, vertex data and
    // display list, and from the first start on the render target's colour and depth images.
    int32_t kept = m_nBlocks;
    for (const auto& [name, bytes] : movies) {
        for (bool inMemory : {false, true}) {
            SCOPED_TRACE(testing::Message() << name << (inMemory ? " in memory" : " from a file"));
            if (inMemory) {
                Player().Open(ovra::CAFE_PD_FILE_PARAM{nullptr, bytes.data(), static_cast<uint32_t>(bytes.size())},
                              nullptr, 0, nullptr, nullptr);
            } else {
                WriteContent("damaged.mp4", bytes);
                Player().Open(ovra::CAFE_PD_FILE_PARAM{"damaged.mp4", nullptr, 0}, nullptr, 0, nullptr, nullptr);
            }
            ASSERT_TRUE(bRunUntil([&] { return ended() || Status() == ovra::kPdPaused; })) << strStuck();
            if (!ended()) {
                Player().Start(false);
                ASSERT_TRUE(bRunUntil(ended)) << strStuck();
            }
            Close();
            EXPECT_EQ(Status(), ovra::kPdIdle);
            EXPECT_EQ(uiLiveThreads(this), 0u);
            EXPECT_EQ(m_nBlocks, kept) << "the movie's memory given back";
        }
    }
}

// The sample rings are sized by the bit rates the file gives, and a damaged file can ask for more
// than the movie memory holds: without its ring every sample is refused and the movie ends, with
// every thread joined and the memory given back (the video ring refused for a movie with pictures,
// the sound ring for one without).
TEST_F(MoviePlay, AMovieWhoseRingTheMemoryCannotHoldEndsAndGivesItsMemoryBack)
{
    Player();
    const int32_t kept = m_nBlocks;
    struct SCase {
        EPlayMovie eMovie;
        uint32_t uiLargestBlock;
    };
    for (const SCase c : {SCase{movieplay::kMovieStereo, 200'000}, SCase{movieplay::kMovieNoPictures, 170'000}}) {
        SCOPED_TRACE(strPlayMovie(c.eMovie));
        m_uiLargestBlock = c.uiLargestBlock;
        Open(c.eMovie, true);
        ASSERT_TRUE(bRunUntil([this] { return State() == vfc::kCtlFinished || State() == vfc::kCtlClosed; })) << strStuck();
        EXPECT_EQ(State(), vfc::kCtlFinished);
        Close();
        m_uiLargestBlock = moviedrv::kLargestMovieBlock;
        EXPECT_EQ(Status(), ovra::kPdIdle);
        EXPECT_EQ(uiLiveThreads(this), 0u);
        EXPECT_EQ(m_nBlocks, kept) << "the movie's memory given back";
    }
}

// A movie file no larger than the read buffer (here the player's user read buffer) is read whole at
// the open; one byte larger and the prefetching reader streams it. Either way it plays to its end.
TEST_F(MoviePlay, AFileThatFitsTheReadBufferIsReadWholeAndOneByteMoreIsStreamed)
{
    const std::string& movie = movieplay::Movie(movieplay::kMovieStereo);
    for (const uint32_t buffer : {static_cast<uint32_t>(movie.size()), static_cast<uint32_t>(movie.size()) - 1}) {
        SCOPED_TRACE(buffer);
        std::vector<uint8_t> read(buffer);
        ovra::CAFE_VIDEO_MEMORY_PARAMETER memory = Player().memory;
        memory.userReadBuffer = read.data();
        memory.userReadBufferSize = buffer;
        Player().MemorySettingReset(memory);
        OpenReady(movieplay::kMovieStereo);
        ASSERT_NE(vfc::pMediaWork(0), nullptr);
        EXPECT_EQ(vfc::pMediaWork(0)->wholeFile, buffer >= movie.size() ? 1 : 0);
        EXPECT_EQ(vfc::pMediaWork(0)->fileSize, movie.size());
        Player().Start(false);
        ASSERT_TRUE(bWaitState(vfc::kCtlFinished));
        Close();
        memory.userReadBuffer = nullptr;
        memory.userReadBufferSize = 0;
        Player().MemorySettingReset(memory);
    }
}

// A file the demultiplexer cannot open ends its play thread in state 8, the end after the open; a
// file that cannot be read at all ends it in state 10, before the open.
TEST_F(MoviePlay, AFailedDemultiplexerOpenEndsInStateEight)
{
    WriteContent("not_a_movie.mp4", std::string(4096, 'x'));
    Player().Open(ovra::CAFE_PD_FILE_PARAM{"not_a_movie.mp4", nullptr, 0}, nullptr, 0, nullptr, nullptr);
    ASSERT_TRUE(bRunUntil([this] { return State() == vfc::kCtlFinished || State() == vfc::kCtlClosed; })) << strStuck();
    EXPECT_EQ(State(), vfc::kCtlFinished);
    Close();
    Player().Open(ovra::CAFE_PD_FILE_PARAM{"missing.mp4", nullptr, 0}, nullptr, 0, nullptr, nullptr);
    ASSERT_TRUE(bRunUntil([this] { return State() == vfc::kCtlFinished || State() == vfc::kCtlClosed; })) << strStuck();
    EXPECT_EQ(State(), vfc::kCtlClosed);
    Close();
}

// A play thread that reaches its end before the status was ever looked at (the demux core it made is
// gone again, or it never made one) leaves its last state in the status: finished after a failed
// demultiplexer open or a stop, idle when the file could not be read. The status is first read once
// the thread has ended; a status left at "opening" or "stopping" would hold every wait for ever.
TEST_F(MoviePlay, APlayThreadEndedBeforeTheFirstLookLeavesItsLastStateInTheStatus)
{
    WriteContent("not_a_movie.mp4", std::string(4096, 'x'));
    WriteContent("movie.mp4", movieplay::Movie(movieplay::kMovieSilent));
    struct SCase {
        const char* pszName;
        const char* pszFile;
        bool bStopWhenPaused;
        uint8_t status;
    };
    for (const SCase& c : {SCase{"a failed demultiplexer open", "not_a_movie.mp4", false, ovra::kPdFinished},
                           SCase{"a file that cannot be read", "missing.mp4", false, ovra::kPdIdle},
                           SCase{"a stop while paused at the first frame", "movie.mp4", true, ovra::kPdFinished}}) {
        SCOPED_TRACE(c.pszName);
        Player().Open(ovra::CAFE_PD_FILE_PARAM{c.pszFile, nullptr, 0}, nullptr, 0, nullptr, nullptr);
        if (c.bStopWhenPaused) {
            ASSERT_TRUE(bWaitState(vfc::kCtlPaused)) << strStuck();
            Player().Stop();
        }
        ASSERT_TRUE(bRunUntil([this] { return plat::bThreadIsTerminated(&Player().playThread); })) << strStuck();
        EXPECT_EQ(Status(), c.status);
        Close();
        EXPECT_EQ(Status(), ovra::kPdIdle);
    }
}

// A movie too short for enough of it to be buffered before the end of its last window (the pictures
// wait in the sample ring until half a second of them is there, the blocks in the audio decoder; only
// the drain gives them out) is started by the drain: it waits paused at its first frame as every movie
// does until the player starts it, and then shows every picture and sounds. Silent ones of a second,
// half a second and 100 ms (fewer pictures than the ring waits for: each goes to the decoder only in
// the drain, the first with the stream's parameter sets), one of 300 ms with sound, and a sound of
// 300 ms without pictures. One shorter than a window is never demultiplexed and yields nothing at
// all: its play thread ends at once.
TEST_F(MoviePlay, AMovieTooShortToBeBufferedBeforeItsDrainWaitsPausedUntilStarted)
{
    const testsupport::CTempDir dir("quor_short_movies");
    auto encode = [&dir](uint32_t durationMs, bool video, uint32_t audioChannels) {
        movie_builder::SMovieSpec spec;
        spec.durationMs = durationMs;
        spec.video = video;
        spec.audioChannels = audioChannels;
        return moviedrv::EncodeToString(spec, (dir.Path() / "short.mp4").string());
    };
    struct SCase {
        const char* pszName;
        std::string movie;
        int32_t pictures;
        uint32_t blocks;  // of its sound, at least, each entered by the mixer (300 ms: 14 of 1,024 samples)
    };
    const SCase cases[] = {{"1,000 ms silent", moviedrv::SilentMovie(1000), 30, 0},
                           {"500 ms silent", moviedrv::SilentMovie(500), 15, 0},
                           {"100 ms silent", moviedrv::SilentMovie(100), 3, 0},
                           {"300 ms with sound", encode(300, true, 2), 9, 14},
                           {"300 ms of sound", encode(300, false, 2), 0, 14}};
    for (const SCase& c : cases) {
        for (const bool inMemory : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.pszName << (inMemory ? " in memory" : " from a file"));
            OpenBytes(c.movie, inMemory);
            ASSERT_TRUE(bRunUntil([this] {
                return Status() == ovra::kPdPaused || plat::bThreadIsTerminated(&Player().playThread);
            })) << strStuck();
            ASSERT_EQ(Status(), ovra::kPdPaused) << "state " << State() << ", "
                                                 << vfc::PlayerCtl.framesShown.load() << " pictures retired";
            // Held while nobody starts it: at most its first picture is taken, nothing is mixed, and
            // it does not end.
            const int32_t held = vfc::PlayerCtl.framesShown.load();
            EXPECT_LE(held, 1);
            Steps(100);
            EXPECT_EQ(Status(), ovra::kPdPaused);
            EXPECT_EQ(vfc::PlayerCtl.framesShown.load(), held);
            EXPECT_EQ(m_nMixedBlocks, 0u);
            Player().Start(false);
            ASSERT_TRUE(bWaitState(vfc::kCtlFinished)) << strStuck();
            EXPECT_EQ(vfc::PlayerCtl.framesShown.load(), c.pictures);
            EXPECT_GE(m_nMixedBlocks, c.blocks);
            Close();
            EXPECT_EQ(Status(), ovra::kPdIdle);
        }
    }
    for (const bool inMemory : {false, true}) {
        SCOPED_TRACE(inMemory ? "34 ms in memory" : "34 ms from a file");
        OpenBytes(moviedrv::SilentMovie(34), inMemory);
        ASSERT_TRUE(bRunUntil([this] { return plat::bThreadIsTerminated(&Player().playThread); })) << strStuck();
        EXPECT_EQ(Status(), ovra::kPdFinished);
        EXPECT_EQ(vfc::PlayerCtl.framesShown.load(), 0);
        Close();
        EXPECT_EQ(Status(), ovra::kPdIdle);
    }
}

TEST_F(MoviePlay, RefusesOutputDevicesThatMixNowhere)
{
    EXPECT_FALSE(Player().bSetAudioOutputDevice(3));
    EXPECT_EQ(Player().audioOutputDevice, 0u);
    EXPECT_TRUE(Player().bSetAudioOutputDevice(1));
    vfc::AudioPlayerSetOutputDevice(2);
    for (uint32_t device : {0u, 4u, 0xFFFFFFFFu}) {
        vfc::AudioPlayerSetOutputDevice(device);
        EXPECT_EQ(vfc::uiAudioPlayerGetOutputDevice(), 2u) << device;
    }
    // Device 1 mixes the movie into the TV only.
    OpenReady(movieplay::kMovieStereo);
    Player().Start(false);
    ASSERT_TRUE(bRunUntil([] { return vfc::uiAudioMixMask(0) != 0; }));
    EXPECT_EQ(vfc::uiAudioMixMask(0), 1u);
    for (float v : {-0.1f, 1.1f}) {
        vfc::AudioPlayerSetVolume(v);
        EXPECT_EQ(vfc::nAudioPlayerGetVolume(0), 32767) << v;
    }
    Player().Stop();
    ASSERT_TRUE(bWaitState(vfc::kCtlFinished));
    Close();
}

}  // namespace
