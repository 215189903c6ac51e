// The music back end's voices, mix and fades: the four fade curves read back from what sounds, pause
// and resume with and without fades, pitch, sub-track gains, the channels' mix by sound mode and
// output selection, and the device's ducking on the main buses.
#include "str_fixture.h"

#include <cmath>

namespace {

using content_builder::BgmSampleHz;
using melatest::CStrTest;
using melatest::dCrossingHz;
using melatest::kLargeWorkBytes;
using melatest::kStereoWorkBytes;
using melatest::nPeak;

// The left output's peak of the stereo sample played as plain stereo at volume 1.0 on a stereo TV.
constexpr double kFullPeak = 0.4 * 32767.0 * 0.70710677;

double Curve(uint32_t type, double x)
{
    switch (type) {
    case 2:
        return std::sin(x * M_PI / 2.0);
    case 3:
        return x * x;
    case 4:
        return (std::sin((x - 0.5) * M_PI) + 1.0) * 0.5;
    default:
        return x;
    }
}

TEST_F(CStrTest, FadeInCurvesOverHalfASecondReadBackFromTheOutput)
{
    pCreate();
    CMelaStrPlayer* player = pCreatePlayer(kStereoWorkBytes);
    for (uint32_t curve = 1; curve <= 4; ++curve) {
        melatest::SMemoryStream& stream = Sample(0);
        MELASTRPLAYPARAMEX param = PlayParam(-1, MELA_STRPLAY_PLAIN_STEREO);
        param.fadeInTime = 500;
        param.fadeInCurve = curve;
        ASSERT_EQ(player->Play(&stream.file, 0, param), 0);
        Work(player);
        EXPECT_EQ(player->GetStatus(), 0x1u | 0x4u | 0x100u | 0x400u) << curve;
        std::vector<int16_t> left;
        Frames(player, 180, &left);
        // Windows of five frames: the volume reached at a window's end was set two frames before
        // (a frame's callback sets it, the next one's ramp carries it out).
        for (uint32_t end = 30; end <= 165; end += 15) {
            const double x = std::min(1.0, 3.0 * (end - 2) / 500.0);
            const double peak = nPeak(left, (end - 5) * 96, 5 * 96) / kFullPeak;
            EXPECT_NEAR(peak, Curve(curve, x), 0.07) << "curve " << curve << " frame " << end;
        }
        EXPECT_NEAR(nPeak(left, 170 * 96, 10 * 96) / kFullPeak, 1.0, 0.03);
        EXPECT_EQ(player->GetStatus(), 0x5u);
        ASSERT_EQ(player->Stop(0, 0), 0);
        Work(player);
    }
}

TEST_F(CStrTest, PauseAndResumeWithAndWithoutFades)
{
    melatest::SMemoryStream* pStream = nullptr;
    CMelaStrPlayer* player = pPlaySample(&pStream, PlayParam(-1));
    Frames(player, 10);
    std::vector<int16_t> left;
    // At once: silence within two frames, sound again after the resume.
    ASSERT_EQ(player->Pause(0), 0);
    Work(player);
    EXPECT_EQ(player->GetStatus(), 0x1u | 0x4u | 0x8u);
    Frames(player, 20, &left);
    EXPECT_EQ(nPeak(left, 3 * 96, 17 * 96), 0);
    ASSERT_EQ(player->Resume(0), 0);
    Work(player);
    left.clear();
    Frames(player, 20, &left);
    EXPECT_GT(nPeak(left, 5 * 96, 15 * 96), 0.9 * kFullPeak * 0.5);
    EXPECT_EQ(player->GetStatus(), 0x5u);
    // A pause fade of 1,000 ms turned back half-way by a resume fade of 500 ms: the voices never stop.
    ASSERT_EQ(player->Pause(1000), 0);
    Work(player);
    EXPECT_EQ(player->GetStatus(), 0x1u | 0x4u | 0x8u | 0x400u | 0x1000u);
    Frames(player, 167);
    const float halfWay = BackEnd(player).fGetVolume();
    EXPECT_NEAR(halfWay, 0.5f, 0.03f);
    ASSERT_EQ(player->Resume(500), 0);
    Work(player);
    EXPECT_EQ(player->GetStatus(), 0x1u | 0x4u | 0x400u | 0x2000u);
    Frames(player, 84);
    EXPECT_NEAR(BackEnd(player).fGetVolume(), 0.75f, 0.03f);
    Frames(player, 100);
    EXPECT_EQ(BackEnd(player).fGetVolume(), 1.0f);
    EXPECT_EQ(player->GetStatus(), 0x5u);
    // A resume at once while a pause fade runs ends the fade: the stream goes on sounding after the
    // pause fade's time has passed.
    ASSERT_EQ(player->Pause(300), 0);
    Work(player);
    Frames(player, 20);
    ASSERT_EQ(player->Resume(0), 0);
    Work(player);
    left.clear();
    Frames(player, 150, &left);
    EXPECT_EQ(player->GetStatus(), 0x5u);
    EXPECT_GT(nPeak(left, 140 * 96, 10 * 96), 0.9 * kFullPeak * 0.5);
}

TEST_F(CStrTest, PauseAtOnceDuringAFadeInKeepsItsTarget)
{
    pCreate();
    CMelaStrPlayer* player = pCreatePlayer(kStereoWorkBytes);
    melatest::SMemoryStream& stream = Sample(0);
    MELASTRPLAYPARAMEX param = PlayParam(-1);
    param.volume = 0.8f;
    param.fadeInTime = 1000;
    ASSERT_EQ(player->Play(&stream.file, 0, param), 0);
    Work(player);
    Frames(player, 50);
    ASSERT_EQ(player->Pause(0), 0);
    Work(player);
    EXPECT_EQ(player->GetStatus(), 0x1u | 0x4u | 0x8u);
    ASSERT_EQ(player->Resume(0), 0);
    Work(player);
    EXPECT_EQ(BackEnd(player).fGetVolume(), 0.8f);
    // A play that starts paused keeps its fade-in for the first resume.
    melatest::SMemoryStream& second = Sample(0);
    param.flags |= MELA_STRPLAY_START_PAUSED;
    param.fadeInTime = 300;
    ASSERT_EQ(player->Play(&second.file, 0, param), 0);
    // The pending play's 0xB over the looping stream that still plays.
    EXPECT_EQ(player->GetStatus(), 0xBu | 0x5u);
    Work(player);
    EXPECT_EQ(player->GetStatus(), 0x1u | 0x4u | 0x8u);
    ASSERT_EQ(player->Resume(0), 0);
    Work(player);
    EXPECT_EQ(player->GetStatus(), 0x1u | 0x4u | 0x400u | 0x2000u);
    Frames(player, 110);
    EXPECT_EQ(BackEnd(player).fGetVolume(), 0.8f);
}

TEST_F(CStrTest, PitchChangesTheRate)
{
    melatest::SMemoryStream* pStream = nullptr;
    CMelaStrPlayer* player = pPlaySample(&pStream, PlayParam(-1, MELA_STRPLAY_PLAIN_STEREO));
    ASSERT_EQ(player->SetPitch(1.0f, 0), 0);
    Work(player);
    std::vector<int16_t> left;
    Frames(player, 100, &left);
    // An octave up: twice the first second's tone, and the stream twice as fast.
    EXPECT_NEAR(dCrossingHz(left, 960, 8000), 2.0 * BgmSampleHz(0, 0), 6.0);
    MELASTRSTATUS status{};
    ASSERT_EQ(player->GetStatus(&status), 0);
    EXPECT_EQ(status.pitch, 1.0f);
    EXPECT_NEAR(static_cast<double>(status.samplesPlayed), 2.0 * 100 * 96, 200.0);
    // A pitch fade runs over the work steps and shows in the status.
    ASSERT_EQ(player->SetPitch(-1.0f, 300), 0);
    Work(player);
    Frames(player, 2);
    EXPECT_NE(player->GetStatus() & MELA_STRSTAT_PITCH_FADE, 0u);
    Frames(player, 110);
    ASSERT_EQ(player->GetStatus(&status), 0);
    EXPECT_EQ(status.pitch, -1.0f);
    EXPECT_EQ(player->GetStatus(), 0x5u);
}

TEST_F(CStrTest, SubTrackGainsServeTheirChannels)
{
    pCreate();
    CMelaStrPlayer* player = pCreatePlayer(kLargeWorkBytes);
    // A four-channel stream: channels 0 and 1 under gain A, 2 and 3 under gain B (0.0 at start).
    content_builder::SBgmStreamSpec spec;
    for (uint32_t c = 0; c < 4; ++c) {
        spec.channels.push_back(content_builder::BgmSteppedTone(1, 32000, BgmSampleHz(c, 0), 100.0, 0.4));
    }
    melatest::SMemoryStream& stream = Stream(content_builder::BuildBgmStream(spec));
    ASSERT_EQ(player->Play(&stream.file, 0, PlayParam(-1)), 0);
    Work(player);
    Frames(player, 3);
    CWiiBgm& bgm = BackEnd(player);
    EXPECT_EQ(bgm.GetChannelOut(0).tv[0].target, 23169);
    EXPECT_EQ(bgm.GetChannelOut(2).tv[0].target, 0);
    ASSERT_EQ(player->SetSubTrackVolume(1, 0.8f, 0), 0);
    Work(player);
    EXPECT_EQ(bgm.fGetSubTrackGain(1), 0.8f);
    EXPECT_EQ(bgm.GetChannelOut(2).tv[0].target, static_cast<int32_t>(0.70710677f * 0.8f * 32767.0f));
    // Only sub-track 0 flagged: gain A takes its value, gain B is set again from sub-track 1's.
    ASSERT_EQ(player->SetSubTrackVolume(0, 0.5f, 0), 0);
    Work(player);
    EXPECT_EQ(bgm.fGetSubTrackGain(0), 0.5f);
    EXPECT_EQ(bgm.fGetSubTrackGain(1), 0.8f);
    // A sub-track fade moves every frame.
    ASSERT_EQ(player->SetSubTrackVolume(0, 1.0f, 300), 0);
    Work(player);
    Frames(player, 50);
    EXPECT_NEAR(bgm.fGetSubTrackGain(0), 0.75f, 0.03f);
    Frames(player, 60);
    EXPECT_EQ(bgm.fGetSubTrackGain(0), 1.0f);
}

TEST_F(CStrTest, ChannelsMixByTheOutputsModes)
{
    const int32_t half = static_cast<int32_t>(0.5f * 32767.0f);
    struct SCase {
        const char* name;
        uint32_t uiSample;
        uint32_t uiTvMode;
        uint32_t uiDrcMode;
        uint32_t uiFlags;
        uint32_t uiChannel;
        int32_t tv[6];   // L, R, Ls, Rs, C, LFE
        int32_t drc[4];  // L, R, Ls, Rs
    };
    const int32_t m = static_cast<int32_t>(0.5f * 0.70710677f * 32767.0f);
    const SCase cases[] = {
        // Six channels on a stereo TV: the centre half on both sides, the LFE kept, the surround
        // left half on the left; the GamePad silent with the TV alone selected.
        {"6ch centre, stereo", 2, AX_TV_MODE_STEREO, AX_DRC_MODE_STEREO, 0, 2, {half, half, 0, 0, 0, 0}, {0, 0, 0, 0}},
        {"6ch LFE, stereo", 2, AX_TV_MODE_STEREO, AX_DRC_MODE_STEREO, 0, 3, {0, 0, 0, 0, 0, 32767}, {0, 0, 0, 0}},
        {"6ch surround left, stereo", 2, AX_TV_MODE_STEREO, AX_DRC_MODE_STEREO, 0, 4, {half, 0, 0, 0, 0, 0}, {0, 0, 0, 0}},
        // On a mono TV the two sides take the mean of the stereo down-mix.
        {"6ch left, mono", 2, AX_TV_MODE_MONO, AX_DRC_MODE_STEREO, 0, 0, {m, m, 0, 0, 0, 0}, {0, 0, 0, 0}},
        {"6ch left, six", 2, AX_TV_MODE_6CH, AX_DRC_MODE_STEREO, 0, 0, {32767, 0, 0, 0, 0, 0}, {0, 0, 0, 0}},
        // Stereo without plain stereo on a six-channel TV: front and surround at half.
        {"2ch right, six", 0, AX_TV_MODE_6CH, AX_DRC_MODE_STEREO, 0, 1, {0, half, 0, half, 0, 0}, {0, 0, 0, 0}},
        // TV and GamePad: a surround GamePad takes plain stereo's front at full.
        {"2ch plain, GamePad surround", 0, AX_TV_MODE_STEREO, AX_DRC_MODE_SURROUND,
         MELA_STRPLAY_PLAIN_STEREO | MELA_STRPLAY_TV_AND_DRC, 0, {23169, 0, 0, 0, 0, 0}, {32767, 0, 0, 0}},
        // The GamePad alone, mono: both sides alike; the TV silent.
        {"6ch centre, GamePad mono", 2, AX_TV_MODE_STEREO, AX_DRC_MODE_MONO, MELA_STRPLAY_DRC_ONLY, 2,
         {0, 0, 0, 0, 0, 0}, {half, half, 0, 0}},
    };
    for (const SCase& c : cases) {
        pCreate(1, c.uiTvMode, c.uiDrcMode);
        CMelaStrPlayer* player = pCreatePlayer(kLargeWorkBytes);
        melatest::SMemoryStream& stream = Sample(c.uiSample);
        ASSERT_EQ(player->Play(&stream.file, 0, PlayParam(-1, c.uiFlags)), 0);
        Work(player);
        const SBgmChannelOut out = BackEnd(player).GetChannelOut(c.uiChannel);
        for (uint32_t k = 0; k < 6; ++k) {
            EXPECT_NEAR(out.tv[k].target, c.tv[k], 1) << c.name << " TV " << k;
        }
        for (uint32_t k = 0; k < 4; ++k) {
            EXPECT_NEAR(out.drc[k].target, c.drc[k], 1) << c.name << " GamePad " << k;
        }
        player->DeleteInstance();
        m_players.back() = nullptr;
        m_pDevice->DeleteInstance();
        m_pDevice = nullptr;
    }
}

TEST_F(CStrTest, DuckingFromTheDeviceLowersTheMainBuses)
{
    pCreate();
    CMelaStrPlayer* player = pCreatePlayer(kStereoWorkBytes, 0, 3);
    melatest::SMemoryStream& stream = Sample(0);
    ASSERT_EQ(player->Play(&stream.file, 0, PlayParam(-1, MELA_STRPLAY_PLAIN_STEREO)), 0);
    Work(player);
    std::vector<int16_t> left;
    Frames(player, 20, &left);
    EXPECT_NEAR(nPeak(left, 10 * 96, 10 * 96), kFullPeak, 300);
    // The compressor on aux B (the stream's unducked mix) with its trigger held on.
    ASSERT_EQ(m_pDevice->AudioUserCallbackSwitch(1), 0);
    MELADUCKINGCOMPPARAM comp{0.5f, -30.0f, 0.005f, 0.05f, 1.0f, 0.0f};
    ASSERT_EQ(m_pDevice->SetDuckingCompressorParam(0, &comp), 0);
    MELADUCKINGTRIGPARAM trigger{-6.0f, 1000.0f, 0.0f, 1};
    ASSERT_EQ(m_pDevice->SetDuckingTriggerParam(&trigger), 0);
    Frames(player, 200);
    const float gain = static_cast<CMelaDeviceCore*>(m_pDevice)->GetDuckingGain();
    EXPECT_LT(gain, 0.6f);
    const SBgmChannelOut out = BackEnd(player).GetChannelOut(0);
    EXPECT_NEAR(out.tvMain[0].target, static_cast<int32_t>(static_cast<float>(out.tv[0].target) * gain), 200);
    left.clear();
    Frames(player, 10, &left);
    EXPECT_LT(nPeak(left, 0, left.size()), 0.7 * kFullPeak);
}

}  // namespace
