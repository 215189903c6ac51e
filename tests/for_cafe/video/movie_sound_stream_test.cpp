// The movie's sound-stream track: without a sound stream set every call is inert; with one, the
// track is played on a stream player of the sound device, its play time paces the pictures, and the
// player's master volume is given back when the movie ends.
#include <gtest/gtest.h>

#include "content_builder/bgm_stream_content.h"
#include "content_builder/sound_container_content.h"
#include "core/fs/input_stream.h"
#include "movie_play_fixture.h"
#include "sound/engine/sound_device.h"
#include "sound/engine/sound_resources.h"
#include "sound/mela/mela_str_player.h"
#include "support/test_heap.h"

namespace {

namespace vfc = ovra::video::for_cafe;

class MovieSoundStream : public movieplay::MoviePlayFixture {
protected:
    void TearDown() override
    {
        plat::SteppedClockSetDriven(false);
        m_pPlayer.reset();
        ovra::SoundRelease(m_pSet);
        ovra::SoundRelease(m_pStream);
        if (m_pDevice != nullptr) {
            ovra::SoundRelease(m_pDevice);
        }
        movieplay::MoviePlayFixture::TearDown();
    }

    // The sound device and a stream set holding one stream of the sample music.
    void MakeSound()
    {
        ASSERT_TRUE(m_SoundHeap.isReady());
        // The stream player's work buffer holds its staging area and a ring of two channels.
        const ovra::S_PD_SD_INIT_PARAMS params{
            nullptr, {1}, {0, 0x20000 + 2 * 66560, nullptr, 1}, {0, 4, 16384, m_imsBuffer, 1}};
        m_pDevice = ovra::CSoundDevice::CreateSoundDevice(3, &params, m_SoundHeap.pGet());
        ASSERT_NE(m_pDevice, nullptr);
        const content_builder::SeBytes stream =
            content_builder::BuildSampleBgmStream(content_builder::SampleBgmStreams()[0]);
        m_Container = content_builder::BuildSoundStreamset({stream});
        ovra::CByteArrayInputStream in;
        in.Open(m_Container.data(), 0, static_cast<uint32_t>(m_Container.size()));
        m_pSet = m_pDevice->CreateSoundStreamset(&in, nullptr);
        ASSERT_NE(m_pSet, nullptr);
        m_pStream = m_pDevice->CreateSoundStreamPlayer();
        ASSERT_NE(m_pStream, nullptr);
    }

    CTestHeap m_SoundHeap{16u << 20};
    alignas(64) uint8_t m_imsBuffer[16384] = {};
    content_builder::SeBytes m_Container;
    ovra::CSoundDevice* m_pDevice = nullptr;
    ovra::CCafeSoundStreamset* m_pSet = nullptr;
    ovra::CSoundStreamPlayer* m_pStream = nullptr;
};

TEST_F(MovieSoundStream, WithoutASoundStreamSetTheTrackIsInert)
{
    ovra::CCafePDVideoPlayer& player = Player();
    EXPECT_EQ(vfc::InitSoundStream(&player), 1);
    EXPECT_EQ(vfc::GetSoundStreamPlayTime(&player), -1);
    vfc::PauseSoundStream(&player);
    vfc::ResumeSoundStream(&player);
    vfc::StopSoundStream(&player);
    vfc::TermSoundStream(&player);
    EXPECT_EQ(player.pSoundPlayer, nullptr);
}

TEST_F(MovieSoundStream, TheTrackIsStartedOnTheStreamPlayerAndGivesItsVolumeBack)
{
    MakeSound();
    CMelaStrPlayer* mela = m_pStream->pGetPlayer();
    mela->SetMasterVolume(0.25f, 0);
    m_pDevice->pGetMelaDevice()->DoWork(0x100u << mela->GetInstanceId());
    ovra::CCafePDVideoPlayer& player = Player();
    player.pSoundSet = m_pSet;
    player.pSoundDevice = nullptr;
    EXPECT_EQ(vfc::InitSoundStream(&player), 0) << "a track without a sound device";
    player.pSoundDevice = m_pDevice;
    player.pSoundPlayer = m_pStream;
    ovra::SoundAddRef(m_pStream);  // the movie's reference, given back at the end
    plat::SteppedClockSetDriven(false);
    EXPECT_EQ(vfc::InitSoundStream(&player), 1);
    EXPECT_FLOAT_EQ(player.savedMasterVolume, 0.25f);
    MELASTRSTATUS status{};
    ASSERT_EQ(mela->GetStatus(&status), 0);
    EXPECT_FLOAT_EQ(status.masterVolume, 1.0f) << "the track plays at the movie's volume alone";
    vfc::TermSoundStream(&player);
    EXPECT_EQ(player.pSoundPlayer, nullptr);
    EXPECT_EQ(m_pStream->uiGetRefCount(), 1u);
    m_pDevice->pGetMelaDevice()->DoWork(0x100u << mela->GetInstanceId());
    ASSERT_EQ(mela->GetStatus(&status), 0);
    EXPECT_FLOAT_EQ(status.masterVolume, 0.25f) << "the master volume it had before";
    EXPECT_EQ(mela->GetStatus() & MELA_STRSTAT_ACTIVE, 0u);
    player.pSoundSet = nullptr;
    plat::SteppedClockSetDriven(true);
}

TEST_F(MovieSoundStream, TheTracksPlayTimePacesThePictures)
{
    MakeSound();
    WriteContent("movie.mp4", movieplay::Movie(movieplay::kMovieSilent));
    m_AfterFrame = [this] { m_pDevice->pGetMelaDevice()->DoWork(0); };
    ovra::CCafePDVideoPlayer& player = Player();
    player.Open(ovra::CAFE_PD_FILE_PARAM{"movie.mp4", nullptr, 0}, m_pSet, 0, m_pDevice, m_pStream);
    ASSERT_TRUE(bRunUntil([this] { return Status() == ovra::kPdPaused; })) << strStuck();
    EXPECT_EQ(vfc::GetSoundStreamPlayTime(&player), 0) << "the track waits paused at its start with the movie";
    player.Start(false);
    ASSERT_TRUE(bRunUntil([&player] { return vfc::GetSoundStreamPlayTime(&player) > 500; })) << strStuck();
    // The pictures follow the track's play time, a frame of 33 ms behind it at most.
    for (int32_t k = 0; k < 3; ++k) {
        Settle();
        const int32_t heard = vfc::GetSoundStreamPlayTime(&player);
        EXPECT_LE(vfc::PlayerCtl.lastPts.load(), heard);
        EXPECT_GT(vfc::PlayerCtl.lastPts.load(), heard - 70);
        for (int32_t n = 0; n < 30; ++n) {
            Step();
        }
    }
    // Time goes on without the track playing (no audio frame rendered): no picture is retired.
    Settle();
    const int32_t heard = vfc::GetSoundStreamPlayTime(&player);
    const int32_t shown = vfc::PlayerCtl.framesShown.load();
    for (int32_t n = 0; n < 100 && !HasFatalFailure(); ++n) {
        Settle();
        plat::SteppedClockAdvance(OSMillisecondsToTicks(3));
    }
    Settle();
    EXPECT_EQ(vfc::GetSoundStreamPlayTime(&player), heard);
    EXPECT_LE(vfc::PlayerCtl.framesShown.load(), shown + 1) << "300 ms passed, the track stood still";
    // The track plays on, and the movie with it to its end.
    ASSERT_TRUE(bWaitState(vfc::kCtlFinished)) << strStuck();
    EXPECT_EQ(vfc::PlayerCtl.framesShown.load(), 60);
    Close();
    EXPECT_EQ(player.pSoundPlayer, nullptr) << "the track is given back at the movie's end";
    EXPECT_EQ(m_pStream->uiGetRefCount(), 1u);
}

}  // namespace
