// The in-memory stream player: creation checks, the track choice and play ids, the requests recorded
// by the callers and served at the device's work step, the stop and status rules, over the back-end
// voices playing a "WiiVoice" file.
#include "content_builder/game_sound_content.h"
#include "platform/ax/ax_state.h"
#include "sound/mela/mela_ims_player.h"
#include "sound/mela/mela_str_file.h"
#include "ims_params.h"
#include "mela_fixture.h"

#include <cstring>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using melatest::SDeviceBlock;

class CImsTest : public melatest::CDeviceTest {
protected:
    void SetUp() override
    {
        CDeviceTest::SetUp();
        m_pDeviceCore = pCreate();
        ASSERT_EQ(m_file.Open(m_stream.data(), static_cast<uint32_t>(m_stream.size()), nullptr), 0);
    }
    void TearDown() override
    {
        if (m_pPlayer != nullptr) {
            m_pPlayer->DeleteInstance();
            m_pPlayer = nullptr;
        }
        m_file.Close(nullptr);
        CDeviceTest::TearDown();
    }

    MELAIMSPLAYERINITPARAM Param(uint32_t tracks, uint8_t route = 1)
    {
        return MELAIMSPLAYERINITPARAM{0, tracks, 4096, m_voiceBuffer.pData, route};
    }

    int32_t nCreate(const MELAIMSPLAYERINITPARAM& param)
    {
        const uint32_t size = CMelaImsPlayer::GetContextSize(param);
        m_pBlock2 = std::make_unique<SDeviceBlock>(size);
        return CMelaImsPlayer::CreateInstance(&m_pPlayer, m_pDevice, param, m_pBlock2->pData, size);
    }
    CMelaImsPlayerCore* Core() { return static_cast<CMelaImsPlayerCore*>(m_pPlayer); }

    static MELAIMS2DPLAYPARAMEX Play2D(float pan = 0.25f) { return melatest::ImsPlay2D(pan); }
    static MELAIMS3DPLAYPARAMEX Play3D() { return melatest::ImsPlay3D(); }
    uint32_t uiPlay(uint32_t mask, bool b3D = false)
    {
        uint32_t id = 0;
        const int32_t result = b3D ? m_pPlayer->Play(mask, &m_file, 0, Play3D(), &id)
                                   : m_pPlayer->Play(mask, &m_file, 0, Play2D(), &id);
        EXPECT_EQ(result, 0);
        return id;
    }
    uint32_t uiStatus(uint32_t id)
    {
        MELAIMSSTATUS status{};
        m_pPlayer->GetStatus(id, &status, nullptr);
        return status.status;
    }

    CMelaDeviceCore* m_pDeviceCore = nullptr;
    std::vector<uint8_t> m_stream = content_builder::BuildWiiVoice(content_builder::SeTone(440.0, 100, 8000, 0.5), 8000);
    CMelaStrFile m_file;
    SDeviceBlock m_voiceBuffer{8192};
    std::unique_ptr<SDeviceBlock> m_pBlock2;
    CMelaImsPlayer* m_pPlayer = nullptr;
};

TEST_F(CImsTest, CreationRefusesBadCountsRoutesAndBlocks)
{
    struct SCase {
        uint32_t uiTracks;
        uint8_t byRoute;
        int32_t nResult;
    };
    for (const SCase& c : {SCase{0, 1, -5}, SCase{5, 1, -5}, SCase{2, 0, -5}, SCase{2, 3, -5}, SCase{4, 2, 0}}) {
        EXPECT_EQ(nCreate(Param(c.uiTracks, c.byRoute)), c.nResult) << c.uiTracks << " " << int(c.byRoute);
        EXPECT_EQ(m_pPlayer != nullptr, c.nResult == 0);
    }
    EXPECT_EQ(m_pPlayer->GetInstanceId(), 0);
    // One in-memory player per device.
    CMelaImsPlayer* second = nullptr;
    SDeviceBlock block(CMelaImsPlayer::GetContextSize(Param(1)));
    EXPECT_EQ(CMelaImsPlayer::CreateInstance(&second, m_pDevice, Param(1), block.pData, block.uiSize), -2);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(CMelaImsPlayer::CreateInstance(&second, m_pDevice, Param(1), block.pData, block.uiSize - 1), -5);
    EXPECT_EQ(CMelaImsPlayer::CreateInstance(nullptr, m_pDevice, Param(1), block.pData, block.uiSize), -5);
}

TEST_F(CImsTest, VoiceBuffersAreTheRegionsSharesOnSixtyFourByteBoundaries)
{
    uint8_t* const aligned = m_voiceBuffer.pData + (64 - reinterpret_cast<uintptr_t>(m_voiceBuffer.pData) % 64) % 64;
    for (uint32_t skew : {0u, 1u}) {
        MELAIMSPLAYERINITPARAM param{0, 2, 1024, aligned + skew, 1};
        ASSERT_EQ(nCreate(param), 0);
        EXPECT_EQ(Core()->Voice(0).pGetBuffer(), aligned + (skew == 0 ? 0 : 64));
        EXPECT_EQ(Core()->Voice(1).pGetBuffer(), aligned + (skew == 0 ? 512 : 512 + 64)) << skew;
        EXPECT_EQ(Core()->Voice(2).pGetBuffer(), nullptr);  // beyond the track count
        EXPECT_EQ(Core()->Voice(1).uiGetWorkBytes(), skew == 0 ? 512u : 449u);
        EXPECT_EQ(Core()->Voice(3).uiGetDefaultDuckingRoute(), 1u);
        m_pPlayer->DeleteInstance();
        m_pPlayer = nullptr;
    }
}

TEST_F(CImsTest, IdsNameTheirTrackAndAPlayIsServedAtTheWorkStep)
{
    ASSERT_EQ(nCreate(Param(4)), 0);
    uint32_t ids[4];
    for (uint32_t k = 0; k < 4; ++k) {
        ids[k] = uiPlay(0);
        EXPECT_EQ(m_pPlayer->GetTrackNumFromId(ids[k]), k);  // the lowest free track each time
        EXPECT_GE(ids[k], 256u);
        EXPECT_EQ(uiStatus(ids[k]) & 3u, 3u);  // pending: bits 0 and 1
    }
    EXPECT_NE(ids[0] >> 8, ids[1] >> 8);
    EXPECT_EQ(m_file.uiGetAttachCount(), 4u);
    ASSERT_EQ(m_pDevice->DoWork(0), 0);
    // Served: each voice plays the file copied into its buffer; the file is given back.
    for (uint32_t k = 0; k < 4; ++k) {
        EXPECT_TRUE(Core()->Voice(k).bIsActive());
        EXPECT_EQ(std::memcmp(Core()->Voice(k).pGetBuffer(), m_stream.data(), m_stream.size()), 0);
        EXPECT_EQ(Core()->Voice(k).fGetPan(), 0.25f);
        EXPECT_EQ(uiStatus(ids[k]), MELA_IMSSTAT_PLAYING);
    }
    EXPECT_EQ(m_file.uiGetAttachCount(), 0u);
    // Four tracks busy: a fifth play takes the least recently chosen one over and its old id is dead.
    const uint32_t fifth = uiPlay(0);
    EXPECT_EQ(m_pPlayer->GetTrackNumFromId(fifth), 0u);
    MELAIMSSTATUS status{1, 1.0f, 1.0f, 1.0f, 1};
    float level = 1.0f;
    EXPECT_EQ(m_pPlayer->GetStatus(ids[0], &status, &level), -5);
    EXPECT_EQ(status.status, 0u);
    EXPECT_EQ(status.volume, 0.0f);
    EXPECT_EQ(level, 0.0f);
    EXPECT_EQ(m_pPlayer->Stop(ids[0], 0, 0), -5);
    EXPECT_EQ(m_pPlayer->SetVolume(ids[0], 0.5f, 0), -5);
    // Mask 0x2 with track 1 sounding takes track 1 over, free tracks or not.
    m_pPlayer->StopTrack(0xD, 0, 0);
    ASSERT_EQ(m_pDevice->DoWork(0), 0);
    EXPECT_EQ(m_pPlayer->GetTrackNumFromId(uiPlay(0x2)), 1u);
    // Ids never repeat an earlier one on the same track.
    EXPECT_NE(uiPlay(0x2), ids[1]);
}

TEST_F(CImsTest, OneTrackPlayerTakesItsTrackOver)
{
    ASSERT_EQ(nCreate(Param(1)), 0);
    const uint32_t first = uiPlay(0);
    ASSERT_EQ(m_pDevice->DoWork(0), 0);
    const uint32_t second = uiPlay(0xF);
    EXPECT_EQ(m_pPlayer->GetTrackNumFromId(second), 0u);
    MELAIMSSTATUS status{};
    EXPECT_EQ(m_pPlayer->GetStatus(first, &status, nullptr), -5);
    AXVoice* const before = Core()->Voice(0).pGetVoice();
    ASSERT_EQ(m_pDevice->DoWork(0), 0);
    // The second play stopped the first at once: its voice retired, a new one sounding.
    EXPECT_EQ(Core()->Voice(0).nGetRetiredCount(), 1);
    EXPECT_NE(Core()->Voice(0).pGetVoice(), before);
    EXPECT_TRUE(Core()->Voice(0).bIsActive());
}

TEST_F(CImsTest, TwoDimensionalAndThreeDimensionalPlaysClearEachOthersRequests)
{
    ASSERT_EQ(nCreate(Param(1)), 0);
    MELALISTENERPARAM listener{};
    listener.front = MELAVECTOR{0.0f, 0.0f, 1.0f, 0.0f};
    listener.top = MELAVECTOR{0.0f, 1.0f, 0.0f, 0.0f};
    ASSERT_EQ(m_pDevice->SetListenerParam(listener, MELA_LISTENER_FRONT | MELA_LISTENER_TOP), 0);
    const uint32_t id2d = uiPlay(1);
    EXPECT_EQ(m_pPlayer->SetEmitterParam(id2d, Play3D().emitter, 15), -5);  // a 2-D play has no emitter
    EXPECT_EQ(m_pPlayer->SetPan(id2d, -0.5f), 0);
    const uint32_t id3d = uiPlay(1, true);
    EXPECT_EQ(m_pPlayer->SetPan(id3d, 0.0f), -5);  // a 3-D play has no pan
    ASSERT_EQ(m_pDevice->DoWork(0), 0);
    const CWiiVoice& voice = Core()->Voice(0);
    EXPECT_EQ(voice.nGetMode(), CWiiVoice::MODE_3D);
    EXPECT_EQ(voice.nGetRetiredCount(), 0);  // the 3-D play replaced the pending 2-D one
    EXPECT_GT(voice.fGetGain3D(), 0.0f);
    EXPECT_LT(voice.fGetGain3D(), 1.0f);
    // Then a 2-D play again: pan served with it, no emitter left over.
    const uint32_t again = uiPlay(1);
    EXPECT_EQ(m_pPlayer->SetEmitterParam(again, Play3D().emitter, 1), -5);
    ASSERT_EQ(m_pDevice->DoWork(0), 0);
    EXPECT_EQ(voice.nGetMode(), CWiiVoice::MODE_2D);
    EXPECT_EQ(voice.fGetPan(), 0.25f);
    EXPECT_EQ(voice.fGetGain3D(), 0.0f);
}

TEST_F(CImsTest, StopsOfPendingSoundingAndSilentTracks)
{
    ASSERT_EQ(nCreate(Param(2)), 0);
    // Play then stop before the work step: the play never starts, the voice is told to stop (and,
    // being silent, stays silent), the post-commit finds the track idle.
    const uint32_t id = uiPlay(1);
    EXPECT_EQ(m_pPlayer->Stop(id, 100, 2), 0);
    EXPECT_EQ(m_file.uiGetAttachCount(), 0u);
    ASSERT_EQ(m_pDevice->DoWork(0), 0);
    EXPECT_FALSE(Core()->Voice(0).bIsActive());
    EXPECT_EQ(Core()->Voice(0).pGetVoice(), nullptr);
    EXPECT_EQ(uiStatus(id), 0u);
    EXPECT_EQ(Core()->uiGetActiveCount(), 0u);
    // A sounding track gets its fade time and curve.
    const uint32_t sounding = uiPlay(1);
    ASSERT_EQ(m_pDevice->DoWork(0), 0);
    EXPECT_EQ(m_pPlayer->Stop(sounding, 30000, 3), 0);
    EXPECT_EQ(m_pPlayer->Stop(sounding, 30001, 3), -5);
    ASSERT_EQ(m_pDevice->DoWork(0), 0);
    EXPECT_EQ(Core()->Voice(0).nGetFadeState(), CWiiVoice::FADE_STOP);
    EXPECT_EQ(Core()->Voice(0).uiGetFadeTime(), 30000u);
    EXPECT_EQ(Core()->Voice(0).uiGetStopCurve(), 3u);
    EXPECT_EQ(uiStatus(sounding), MELA_IMSSTAT_PLAYING | MELA_IMSSTAT_FADE_OUT);
    EXPECT_EQ(Core()->uiGetActiveCount(), 1u);
    // Stopped again at once while fading out: silent, the track idle.
    EXPECT_EQ(m_pPlayer->Stop(sounding, 0, 0), 0);
    ASSERT_EQ(m_pDevice->DoWork(0), 0);
    EXPECT_FALSE(Core()->Voice(0).bIsActive());
    EXPECT_EQ(Core()->uiGetActiveCount(), 0u);
    // A silent track: stopping it by mask sends nothing; a setter on it records nothing and answers 0.
    EXPECT_EQ(m_pPlayer->StopTrack(0, 0, 0), 0);
    EXPECT_EQ(m_pPlayer->SetVolume(sounding, 0.5f, 0), 0);
    ASSERT_EQ(m_pDevice->DoWork(0), 0);
    EXPECT_FALSE(Core()->Voice(0).bIsActive());
    EXPECT_EQ(Core()->Voice(0).fGetVolume(), 0.0f);
}

TEST_F(CImsTest, ParameterRequestsAreCheckedAndServedOnePerPass)
{
    ASSERT_EQ(nCreate(Param(4)), 0);
    const uint32_t id = uiPlay(1);
    const uint32_t id3d = uiPlay(2, true);
    ASSERT_EQ(m_pDevice->DoWork(0), 0);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct SCase {
        int32_t nResult;
        int32_t nGot;
    };
    MELAEMITTERPARAM bad = Play3D().emitter;
    bad.velocity.y = std::numeric_limits<float>::infinity();
    const SCase cases[] = {{-5, m_pPlayer->SetVolume(id, 1.5f, 0)},  {-5, m_pPlayer->SetVolume(id, 0.5f, 30001)},
                           {-5, m_pPlayer->SetPitch(id, -2.5f, 0)},  {-5, m_pPlayer->SetPan(id, nan)},
                           {-5, m_pPlayer->SetEffSendLevel(id, -0.1f)}, {-5, m_pPlayer->SetLPFFrequency(id, 24001)},
                           {-5, m_pPlayer->SetPause(id, 1, 30001)},  {-5, m_pPlayer->SetEmitterParam(id3d, bad, 2)},
                           {0, m_pPlayer->SetEmitterParam(id3d, bad, 1)},  // only the position is read
                           {-5, m_pPlayer->SetTrackVolume(0, 2.0f, 0)}, {0, m_pPlayer->SetTrackPan(0, -1.0f)}};
    for (const SCase& c : cases) {
        EXPECT_EQ(c.nGot, c.nResult) << &c - cases;
    }
    // Track pan reached only the 2-D track.
    ASSERT_EQ(m_pDevice->DoWork(0), 0);
    EXPECT_EQ(Core()->Voice(0).fGetPan(), -1.0f);
    // Two requests in one pass: the first in the service's order is served, the other is spent.
    EXPECT_EQ(m_pPlayer->SetLPFFrequency(id, 500), 0);
    EXPECT_EQ(m_pPlayer->SetVolume(id, 0.5f, 10), 0);
    ASSERT_EQ(m_pDevice->DoWork(0), 0);
    EXPECT_EQ(Core()->Voice(0).nGetFadeState(), CWiiVoice::FADE_CHANGE);
    EXPECT_EQ(Core()->Voice(0).nGetCutoff(), 0);
    EXPECT_EQ(m_pPlayer->SetPause(id, 1, 0), 0);
    ASSERT_EQ(m_pDevice->DoWork(0), 0);
    EXPECT_EQ(Core()->Voice(0).nGetPauseState(), CWiiVoice::PAUSE_PAUSED);
    EXPECT_EQ(uiStatus(id) & MELA_IMSSTAT_PAUSED, MELA_IMSSTAT_PAUSED);
    // An emitter update that brings the minimum distance to 0 is dropped and ends the pass with -5.
    MELAEMITTERPARAM zero{};
    const float gain = Core()->Voice(1).fGetGain3D();
    EXPECT_EQ(m_pPlayer->SetEmitterParam(id3d, zero, 4), 0);
    EXPECT_EQ(Core()->FlushPreCommitListener(0), -5);
    EXPECT_EQ(Core()->Voice(1).fGetGain3D(), gain);
    MELALISTENERPARAM listener{};
    listener.front = MELAVECTOR{0.0f, 0.0f, 1.0f, 0.0f};
    listener.top = MELAVECTOR{0.0f, 1.0f, 0.0f, 0.0f};
    ASSERT_EQ(m_pDevice->SetListenerParam(listener, MELA_LISTENER_FRONT | MELA_LISTENER_TOP), 0);
    const float* levels = Core()->Voice(1).pGetSpeakerLevels();
    const std::vector<float> before(levels, levels + 4);
    MELAEMITTERPARAM aside = Play3D().emitter;
    aside.position = MELAVECTOR{50.0f, 0.0f, 5.0f, 0.0f};
    EXPECT_EQ(m_pPlayer->SetEmitterParam(id3d, aside, 15), 0);
    ASSERT_EQ(m_pDevice->DoWork(0), 0);
    EXPECT_NE(std::vector<float>(levels, levels + 4), before);
    // The master volume reaches all four voices at once.
    EXPECT_EQ(m_pPlayer->SetMasterVolume(0.25f, 0), 0);
    EXPECT_EQ(Core()->Voice(3).fGetMasterVolume(), 0.25f);
}

TEST_F(CImsTest, APannedVoiceSoundsInTheNullSinkAndNoVoiceOutlivesTheTermination)
{
    ASSERT_EQ(nCreate(Param(4)), 0);
    const uint32_t id = uiPlay(1, false);
    ASSERT_EQ(m_pPlayer->SetPan(id, 0.5f), 0);
    ASSERT_EQ(m_pDevice->DoWork(0), 0);
    ASSERT_EQ(m_pDevice->DoWork(0), 0);
    plat::AxJournalTake();
    plat::AxRenderFrames(3);
    // The pan law at 0.5 (front and rear equal) folded down to the stereo TV.
    const float a = 1.5f * 3.14159265f / 4.0f;
    const float side = std::cos(3.14159265f / 4.0f);
    const float left = 0.70710677f * (std::cos(a) * side * (1.0f + 0.70710677f));
    const float right = 0.70710677f * (std::sin(a) * side * (1.0f + 0.70710677f));
    const AXVoice* voice = Core()->Voice(0).pGetVoice();
    ASSERT_NE(voice, nullptr);
    EXPECT_NEAR(voice->mix[AX_DEVICE_TV][0].main, left * 32767.0f, 1.0);
    EXPECT_NEAR(voice->mix[AX_DEVICE_TV][1].main, right * 32767.0f, 1.0);
    bool bMixed = false;
    for (const std::string& line : plat::AxJournalTake()) {
        bMixed = bMixed || line.rfind("mix v" + std::to_string(AXGetVoiceIndex(voice)) + " device 0", 0) == 0;
    }
    EXPECT_TRUE(bMixed);
    // The player goes: its voices terminate and hold no platform voice.
    m_pPlayer->DeleteInstance();
    m_pPlayer = nullptr;
    for (const AXVoice& v : plat::AxState().voices) {
        EXPECT_FALSE(v.bAcquired) << v.index;
    }
}

TEST_F(CImsTest, PlaysOfBadFilesAndValuesAreRefused)
{
    ASSERT_EQ(nCreate(Param(4)), 0);
    CMelaStrFile closed;
    uint32_t id = 7;
    MELAIMS3DPLAYPARAMEX far = Play3D();
    far.emitter.minDistance = 200.0f;  // above the maximum
    MELAIMS2DPLAYPARAMEX listener = Play2D();
    listener.common.flags = 3u << 28;  // the device has listeners 0 to 2
    EXPECT_EQ(m_pPlayer->Play(0, nullptr, 0, Play2D(), &id), -5);
    EXPECT_EQ(m_pPlayer->Play(0, &closed, 0, Play2D(), &id), -5);
    EXPECT_EQ(id, 0u);
    EXPECT_EQ(m_pPlayer->Play(0, &m_file, static_cast<uint32_t>(m_stream.size()), Play2D(), &id), -5);  // past the data
    EXPECT_EQ(m_pPlayer->Play(0, &m_file, 0, Play2D(1.5f), &id), -5);
    EXPECT_EQ(m_pPlayer->Play(0, &m_file, 0, far, &id), -5);
    EXPECT_EQ(m_pPlayer->Play(0, &m_file, 0, listener, &id), -5);
    EXPECT_EQ(m_pPlayer->Play(0x10, &m_file, 0, Play2D(), &id), -5);  // no such track
    EXPECT_EQ(m_file.uiGetAttachCount(), 0u);
    // The short form marks its flags and plays.
    MELAIMS2DPLAYPARAM shortForm{1, 1.0f, 0.0f, {0}, 0, 0.0f, 0, 0, 0.0f};
    ASSERT_EQ(m_pPlayer->Play(0, &m_file, 8, shortForm, &id), 0);
    EXPECT_EQ(uiStatus(id), MELA_IMSSTAT_PLAYING | MELA_IMSSTAT_PENDING | MELA_IMSSTAT_MARK);
    // At offset 8 the bytes are no "WiiVoice" file: the voice stays idle and the track ends.
    ASSERT_EQ(m_pDevice->DoWork(0), 0);
    EXPECT_FALSE(Core()->Voice(0).bIsActive());
    EXPECT_EQ(uiStatus(id), 0u);
}

}  // namespace
