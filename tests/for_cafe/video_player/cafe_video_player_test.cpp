// The engine's video player over the platform player's threads on the driven stepped clock: a movie
// opened from a stream set held in memory and one streamed by file name, each request allowed only in
// its state (start once ready, pause while playing, resume while paused, stop while playing or
// paused), the states it passes through, the frame texture handed out each frame over the player's
// render target, the end and the close; the refusals (a null set, a second open, a stream past the
// set's count, volumes outside 0..1, an unsafe allocator), the jump clamps, the audio device, and the
// background that leaves the platform player untouched.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/fs/input_stream.h"
#include "for_cafe/video/movie_manager.h"
#include "for_cafe/video/movie_play_fixture.h"
#include "for_cafe/video_player/cafe_video_player.h"
#include "platform/gx2/gx2_calls.h"
#include "platform/kernel/os_byte_order.h"
#include "support/test_heap.h"

namespace {

namespace vfc = ovra::video::for_cafe;
using ovra::CCafeRawVideoPlayer;
using ovra::CCafeVideoPlayer;
using ovra::CVideoStreamset;

class CafeVideoPlayer : public movieplay::MoviePlayFixture {
protected:
    void SetUp() override
    {
        MoviePlayFixture::SetUp();
        ASSERT_TRUE(m_Heap.isReady());
        ovra::S_PD_VIDEO_PLAYER_INIT_PARAMS init{nullptr, 0, {0x4000, 16, 2, 4, 0, 8}};
        m_pVideo = CCafeVideoPlayer::CreateVideoPlayer(nullptr, nullptr, &init, m_Heap.pGet());
        ASSERT_NE(m_pVideo, nullptr);
        m_pPaced = &m_pVideo->Platform();
    }
    void TearDown() override
    {
        if (m_pVideo != nullptr) {
            Joining([this] { ovra::bReleaseResource(m_pVideo); });
        }
        m_pPaced = nullptr;
        for (CVideoStreamset* set : m_Sets) {
            ovra::bReleaseResource(set);
        }
        EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u) << "the player's memory left allocated";
        MoviePlayFixture::TearDown();
    }

    // A stream set held in memory over the movie (its streams: the movie, then count - 1 empty ones).
    CVideoStreamset* InMemory(const std::string& movie, uint32_t count = 1)
    {
        std::vector<uint8_t> header(24 + 8 * count, 0);
        std::memcpy(header.data(), "G1VS0000", 8);
        StoreBigEndian(header.data() + 8, 4, static_cast<uint32_t>(header.size() + movie.size()));
        StoreBigEndian(header.data() + 12, 4, 24);
        StoreBigEndian(header.data() + 20, 4, count);
        StoreBigEndian(header.data() + 28, 4, static_cast<uint32_t>(movie.size()));
        ovra::CByteArrayInputStream in;
        in.Open(header.data(), 0, static_cast<uint32_t>(header.size()));
        return Keep(CVideoStreamset::CreateVideoStreamset(&in, static_cast<const void*>(movie.data()), m_Heap.pGet()));
    }
    // The movie manager's one-stream header naming a content file.
    CVideoStreamset* ByName(const char* name)
    {
        uint8_t header[32];
        CMovieManager::BuildStreamsetHeader(header);
        ovra::CByteArrayInputStream in;
        in.Open(header, 0, sizeof(header));
        return Keep(CVideoStreamset::CreateVideoStreamset(&in, name, m_Heap.pGet()));
    }
    CVideoStreamset* Keep(CVideoStreamset* set)
    {
        EXPECT_NE(set, nullptr);
        m_Sets.push_back(set);
        return set;
    }

    uint32_t State() { return m_pVideo->GetStatus(); }
    bool bWaitFor(uint32_t state)
    {
        return bRunUntil([this, state] { return State() == state; });
    }
    ovra::S_CAFE_TEXCTX_ELEM* Frame()
    {
        return Answered(m_pVideo->Platform(), [this] { return m_pVideo->GetNextFrameTexHandle(); });
    }
    uint64_t TimeUs()
    {
        ovra::S_VIDEO_PLAYER_STATUS status{};
        EXPECT_TRUE(m_pVideo->GetStatus(&status));
        return status.playTimeUs;
    }

    CSafeTestHeap m_Heap{64u << 20};
    CCafeVideoPlayer* m_pVideo = nullptr;
    std::vector<CVideoStreamset*> m_Sets;
};

TEST_F(CafeVideoPlayer, AMovieInMemoryOpensStartsPausesResumesAndPlaysToItsEndWithAFrameEachStep)
{
    CVideoStreamset* set = InMemory(movieplay::Movie(movieplay::kMovieStereo), 2);
    EXPECT_EQ(State(), ovra::kVideoIdle);
    ASSERT_TRUE(m_pVideo->OpenStreamAsync(set, 0, 0));
    EXPECT_EQ(set->uiGetRefCount(), 2u);
    // Opening: nothing starts until the play thread has buffered the movie and paused it.
    EXPECT_EQ(State(), ovra::kVideoOpening);
    EXPECT_FALSE(m_pVideo->StartStreamAsync());
    EXPECT_FALSE(m_pVideo->PauseStreamAsync());
    EXPECT_EQ(m_pVideo->GetNextFrameTexHandle(), nullptr);
    // A second open keeps the first movie.
    EXPECT_FALSE(m_pVideo->OpenStreamAsync(set, 0, 0));
    ASSERT_TRUE(bWaitFor(ovra::kVideoPaused)) << strStuck();
    ASSERT_TRUE(m_pVideo->StartStreamAsync());
    ASSERT_TRUE(bWaitFor(ovra::kVideoPlaying)) << strStuck();

    // Each frame the element shows the picture the video output drew into the render target.
    ovra::S_CAFE_TEXCTX_ELEM* first = Frame();
    ASSERT_NE(first, nullptr);
    const ovra::CCafePDVideoPlayer& platform = m_pVideo->Platform();
    EXPECT_EQ(first->texture.surface.image, platform.colourBuffer.surface.image);
    EXPECT_EQ(first->texture.surface.width, platform.colourBuffer.surface.width);
    EXPECT_EQ(first->eGetFormat(), static_cast<ovra::OVRA_PIXEL_FORMAT>(ovra::CCafeVideoPlayerBase::kFramePixelFormat));
    EXPECT_TRUE(first->isNeedReload());
    first->ClearNeedReload();
    for (int32_t k = 0; k < 10; ++k) {
        Step();
    }
    EXPECT_EQ(Frame(), first);
    EXPECT_TRUE(first->isNeedReload());

    // Pause holds the time; a second pause and a start are refused; resume plays on.
    EXPECT_FALSE(m_pVideo->StartStreamAsync());
    ASSERT_TRUE(m_pVideo->PauseStreamAsync());
    ASSERT_TRUE(bWaitFor(ovra::kVideoPaused)) << strStuck();
    EXPECT_FALSE(m_pVideo->PauseStreamAsync());
    const uint64_t held = TimeUs();
    EXPECT_GT(held, 0u);
    for (int32_t k = 0; k < 50; ++k) {
        Step();
    }
    EXPECT_EQ(TimeUs(), held);
    EXPECT_NE(Frame(), nullptr);
    ASSERT_TRUE(m_pVideo->ResumeStreamAsync());
    ASSERT_TRUE(bWaitFor(ovra::kVideoPlaying)) << strStuck();
    ASSERT_TRUE(bRunUntil([this, held] { return TimeUs() > held; })) << strStuck();

    // The end: finished, and the close lets the set go without a stop.
    ASSERT_TRUE(bWaitFor(ovra::kVideoFinished)) << strStuck();
    EXPECT_FALSE(m_pVideo->StopStreamAsync());
    Joining([this] { EXPECT_TRUE(m_pVideo->CloseStreamAsync()); });
    EXPECT_EQ(State(), ovra::kVideoIdle);
    EXPECT_EQ(set->uiGetRefCount(), 1u);
    EXPECT_TRUE(m_pVideo->CloseStreamAsync());
}

TEST_F(CafeVideoPlayer, AMovieStreamedByNameStopsAndClosesAndTheNextOneOpens)
{
    WriteContent("movie.mp4", movieplay::Movie(movieplay::kMovieMono));
    CVideoStreamset* set = ByName("movie.mp4");
    ASSERT_TRUE(m_pVideo->OpenStreamAsync(set, 0, 0));
    ASSERT_TRUE(bWaitFor(ovra::kVideoPaused)) << strStuck();
    ASSERT_TRUE(m_pVideo->StartStreamAsync());
    ASSERT_TRUE(bWaitFor(ovra::kVideoPlaying)) << strStuck();
    ASSERT_TRUE(bRunUntil([this] { return TimeUs() >= 200000; })) << strStuck();
    ASSERT_TRUE(m_pVideo->StopStreamAsync());
    EXPECT_EQ(State(), ovra::kVideoStopping);
    EXPECT_FALSE(m_pVideo->StopStreamAsync());
    ASSERT_TRUE(bWaitFor(ovra::kVideoFinished)) << strStuck();
    Joining([this] { EXPECT_TRUE(m_pVideo->CloseStreamAsync()); });
    EXPECT_EQ(set->uiGetRefCount(), 1u);

    // The next movie opens, and a close while it plays stops it first.
    CVideoStreamset* next = InMemory(movieplay::Movie(movieplay::kMovieSilent));
    ASSERT_TRUE(m_pVideo->OpenStreamAsync(next, 0, 0));
    ASSERT_TRUE(bWaitFor(ovra::kVideoPaused)) << strStuck();
    ASSERT_TRUE(m_pVideo->StartStreamAsync());
    ASSERT_TRUE(bWaitFor(ovra::kVideoPlaying)) << strStuck();
    Joining([this] { EXPECT_TRUE(m_pVideo->CloseStreamAsync()); });
    EXPECT_EQ(State(), ovra::kVideoIdle);
    EXPECT_EQ(next->uiGetRefCount(), 1u);
}

TEST_F(CafeVideoPlayer, RequestsOutsideTheirStateAndStreamsTheSetDoesNotHoldAreRefused)
{
    const std::string& movie = movieplay::Movie(movieplay::kMovieSilent);
    CVideoStreamset* set = InMemory(movie, 1);
    EXPECT_FALSE(m_pVideo->OpenStreamAsync(nullptr, 0, 0));
    // The index is checked against the set's count: no stream past it is ever opened.
    EXPECT_FALSE(m_pVideo->OpenStreamAsync(set, 1, 0));
    EXPECT_FALSE(m_pVideo->OpenStreamAsync(set, 0xFFFFFFFFu, 0));
    EXPECT_EQ(set->uiGetRefCount(), 1u);
    EXPECT_EQ(State(), ovra::kVideoIdle);
    for (auto request : {&ovra::CCafeVideoPlayerBase::PauseStreamAsync, &ovra::CCafeVideoPlayerBase::ResumeStreamAsync,
                         &ovra::CCafeVideoPlayerBase::StopStreamAsync}) {
        EXPECT_FALSE((m_pVideo->*request)());
    }
    EXPECT_FALSE(m_pVideo->StartStreamAsync());
    EXPECT_TRUE(m_pVideo->CloseStreamAsync());  // idle: nothing to do
    EXPECT_TRUE(m_pVideo->Sync());
    EXPECT_TRUE(m_pVideo->Sync(0));

    const struct {
        float volume;
        bool accepted;
    } volumes[] = {{1.5f, false}, {-0.1f, false}, {0.0f, true}, {1.0f, true}, {0.5f, true}};
    for (const auto& v : volumes) {
        EXPECT_EQ(m_pVideo->SetVolume(v.volume), v.accepted) << v.volume;
    }
    EXPECT_EQ(m_pVideo->Platform().volume, 0.5f);

    CCafeRawVideoPlayer raw(m_pVideo);
    const struct {
        uint32_t asked;
        uint32_t kept;
    } frames[] = {{0, 1}, {4, 4}, {28, 28}, {40, 28}};
    for (const auto& f : frames) {
        raw.Seek(2000, 500, f.asked);
        EXPECT_EQ(m_pVideo->Platform().prebufferFrames.load(), f.kept) << f.asked;
    }
    EXPECT_EQ(m_pVideo->Platform().reservedJumpPosition.load(), 2000);
    EXPECT_EQ(m_pVideo->Platform().reservedJumpTrigger.load(), 500);
    EXPECT_EQ(raw.SetAudioOutputDevice(2), 0u);
    EXPECT_EQ(raw.SetAudioOutputDevice(3), 2u);
    EXPECT_EQ(raw.SetAudioOutputDevice(1), 2u);
    raw.Reset(ovra::S_PD_VIDEO_PLAYER_REESET_PARAMS{m_pVideo, 1234});
    EXPECT_EQ(raw.GetResetParam().size, 1234u);
    raw.Reset(ovra::S_PD_VIDEO_PLAYER_REESET_PARAMS{nullptr, 0});
    EXPECT_FALSE(m_pVideo->GetUserBuffInfo(nullptr));

    // The device is copied into the platform player at the open; the jump reserved before it, which
    // no movie took, is not the opened movie's.
    ASSERT_TRUE(m_pVideo->OpenStreamAsync(set, 0, 0));
    EXPECT_EQ(m_pVideo->Platform().audioOutputDevice, 1u);
    EXPECT_EQ(m_pVideo->Platform().reservedJumpTrigger.load(), ovra::kNoJump);
    EXPECT_EQ(m_pVideo->Platform().reservedJumpPosition.load(), ovra::kNoJump);
    ASSERT_TRUE(bWaitFor(ovra::kVideoPaused)) << strStuck();
    // In the background no picture is asked for: the platform player is not touched.
    plat::Gx2SetForegroundReleased(true);
    EXPECT_EQ(m_pVideo->GetNextFrameTexHandle(), nullptr);
    EXPECT_EQ(m_pVideo->Platform().frameRequest.load(), 0u);
    plat::Gx2SetForegroundReleased(false);
    Joining([this] { EXPECT_TRUE(m_pVideo->CloseStreamAsync()); });

    // A movie that cannot be opened ends idle, not opening for ever (a wait for it ends).
    CVideoStreamset* missing = ByName("missing.mp4");
    ASSERT_TRUE(m_pVideo->OpenStreamAsync(missing, 0, 0));
    ASSERT_TRUE(bWaitFor(ovra::kVideoIdle)) << strStuck();
    EXPECT_TRUE(m_pVideo->Sync());
    EXPECT_FALSE(m_pVideo->StartStreamAsync());
    Joining([this] { EXPECT_TRUE(m_pVideo->CloseStreamAsync()); });
    EXPECT_EQ(missing->uiGetRefCount(), 2u) << "an idle player's close lets nothing go";
}

TEST(CafeVideoPlayerCreate, AnUnsafeAllocatorOrNoneGivesNoPlayer)
{
    CTestHeap unsafe(1u << 20);
    EXPECT_EQ(CCafeVideoPlayer::CreateVideoPlayer(nullptr, nullptr, nullptr, unsafe.pGet()), nullptr);
    EXPECT_EQ(unsafe.pGet()->GetUsedSize(), 0u);
    // Too small for the platform player's memory: refused, nothing kept.
    CSafeTestHeap small(256u << 10);
    EXPECT_EQ(CCafeVideoPlayer::CreateVideoPlayer(nullptr, nullptr, nullptr, small.pGet()), nullptr);
    EXPECT_EQ(small.pGet()->GetUsedSize(), 0u);
}

}  // namespace
