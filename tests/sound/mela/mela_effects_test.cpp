// The device's reverb and ducking: the reverb type rebuilt per output mode at the work step, the
// level handed to the back ends once, the back-end voice's level check, and the ducking compressor
// with its trigger and hold time (across the millisecond clock's wrap), fed through the aux buses;
// the aux bus channel's peak against each sample's magnitude; the ducking's bus callbacks leave each
// frame silent, its levels measured first.
#include "mela_fixture.h"
#include "platform/ax/ax_peak.h"
#include "sound/mela/wii_se.h"
#include "sound/mela/wii_voice.h"

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace {

using melatest::CDeviceTest;

TEST_F(CDeviceTest, ReverbTypeIsRebuiltPerOutputModeAtTheWorkStep)
{
    struct SCase {
        uint32_t uiTvMode;
        uint32_t uiDrcMode;
        bool bTvMulti;
        bool bDrcMulti;
        bool bDrcNone;
    };
    const SCase cases[] = {{AX_TV_MODE_STEREO, AX_DRC_MODE_STEREO, false, false, false},
                           {AX_TV_MODE_6CH, AX_DRC_MODE_SURROUND, true, true, false},
                           {AX_TV_MODE_MONO, AX_DRC_MODE_MONO, false, false, false},
                           {AX_TV_MODE_STEREO, 7, false, false, true}};
    for (const SCase& c : cases) {
        CMelaDeviceCore* device = pCreate(1, c.uiTvMode, c.uiDrcMode);
        const uint32_t tvArgs = device->GetMultiReverb(AX_DEVICE_TV).mode;
        EXPECT_EQ(device->GetMultiReverb(AX_DEVICE_TV).initialised, c.bTvMulti ? 1u : 0u);
        EXPECT_EQ(device->GetStereoReverb(AX_DEVICE_TV).initialised, c.bTvMulti ? 0u : 1u);
        EXPECT_EQ(tvArgs, c.bTvMulti ? 4u : 0u);
        EXPECT_EQ(device->GetMultiReverb(AX_DEVICE_DRC).initialised, c.bDrcMulti ? 1u : 0u);
        EXPECT_EQ(device->GetStereoReverb(AX_DEVICE_DRC).initialised, (c.bDrcMulti || c.bDrcNone) ? 0u : 1u);
        EXPECT_EQ(device->GetStereoReverb(AX_DEVICE_TV).earlyMode, c.bTvMulti ? 0u : 4u);

        // Refused requests keep the earlier one.
        EXPECT_EQ(m_pDevice->SetReverbParam(MELAREVERBPARAM{5}, 0.5f), -5);
        EXPECT_EQ(m_pDevice->SetReverbParam(MELAREVERBPARAM{-1}, 0.5f), -5);
        EXPECT_EQ(m_pDevice->SetReverbParam(MELAREVERBPARAM{1}, 1.5f), -5);
        ASSERT_EQ(m_pDevice->SetReverbParam(MELAREVERBPARAM{2}, 0.0f), 0);
        MELAREVERBPARAM asked{};
        float level = -1.0f;
        m_pDevice->GetReverbParam(&asked, &level);
        EXPECT_EQ(asked.type, 2);
        EXPECT_EQ(level, 0.0f);
        EXPECT_EQ(device->nGetAppliedReverbType(), 0);  // not before the step
        ASSERT_EQ(m_pDevice->DoWork(0x80), 0);           // whatever the mask
        EXPECT_EQ(device->nGetAppliedReverbType(), 2);
        EXPECT_EQ(device->uiGetReverbRebuilds(), 1u);
        if (c.bTvMulti) {
            EXPECT_EQ(device->GetMultiReverb(AX_DEVICE_TV).preset, 3u);
            EXPECT_EQ(device->GetMultiReverb(AX_DEVICE_DRC).mode, 3u);
        } else {
            EXPECT_EQ(device->GetStereoReverb(AX_DEVICE_TV).earlyMode, 6u);
            EXPECT_EQ(device->GetStereoReverb(AX_DEVICE_TV).fusedTime, 3.0f);
            EXPECT_EQ(device->GetStereoReverb(AX_DEVICE_TV).fusedGain, 0.45f);
        }
        // There and back before a step: no rebuild at all.
        m_pDevice->SetReverbParam(MELAREVERBPARAM{4}, 0.0f);
        m_pDevice->SetReverbParam(MELAREVERBPARAM{2}, 0.0f);
        m_pDevice->DoWork(0);
        EXPECT_EQ(device->uiGetReverbRebuilds(), 1u);
        m_pDevice->DeleteInstance();
        m_pDevice = nullptr;
    }
}

TEST_F(CDeviceTest, ReverbLevelReachesEveryRegisteredVoiceAndTheSeBackEnd)
{
    pCreate();
    std::unique_ptr<CWiiVoice> voices[5];
    for (auto& voice : voices) {
        voice = std::make_unique<CWiiVoice>();
    }
    EXPECT_EQ(CWiiVoice::pcRegistered(0), voices[0].get());
    EXPECT_EQ(CWiiVoice::pcRegistered(3), voices[3].get());  // the fifth is not registered
    pCreateSe();
    CWiiSe* se = CWiiSe::pcGetInitialised();
    ASSERT_NE(se, nullptr);
    ASSERT_EQ(m_pDevice->SetReverbParam(MELAREVERBPARAM{0}, 0.4f), 0);
    m_pDevice->DoWork(0);
    m_pDevice->DoWork(0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(voices[i]->fGetReverbLevel(), 0.4f) << i;
    }
    EXPECT_EQ(voices[4]->fGetReverbLevel(), 0.0f);
    EXPECT_EQ(se->fReverbLevel(), 0.4f);
    // A voice destroyed leaves its entry.
    voices[1].reset();
    EXPECT_EQ(CWiiVoice::pcRegistered(1), nullptr);
}

TEST(WiiVoice, ReverbLevelOutsideZeroToOneIsRefused)
{
    CWiiVoice voice;
    ASSERT_EQ(voice.SetReverbMode(3, 0.75f), 0);
    for (float level : {-0.01f, 1.01f, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_EQ(voice.SetReverbMode(0, level), -5) << level;
        EXPECT_EQ(voice.fGetReverbLevel(), 0.75f);
    }
    EXPECT_EQ(voice.SetReverbMode(0, 1.0f), 0);
    EXPECT_EQ(voice.VoiceDrop(nullptr), 0);
}

// A looping voice of a constant value routed to one aux bus of channel 0 of both outputs.
AXVoice* AuxVoice(const uint8_t* data, uint32_t bytes, uint32_t bus)
{
    AXVoice* voice = AXAcquireVoiceEx(kAxPriorityHighest, nullptr, nullptr);
    const AXVoiceOffsets offsets{AX_FORMAT_PCM16, 1, 0, bytes / 2 - 1, 0, data, bytes};
    AXSetVoiceOffsets(voice, &offsets);
    AXChannelMix mix[6] = {};
    (bus == AX_AUX_BUS_B ? mix[0].auxB : mix[0].auxC) = 0x8000;
    AXSetVoiceDeviceMix(voice, AX_DEVICE_TV, 0, mix);
    AXSetVoiceDeviceMix(voice, AX_DEVICE_DRC, 0, mix);
    AXSetVoiceState(voice, AX_VOICE_RUN);
    return voice;
}

struct SConstant {
    explicit SConstant(int16_t value)
    {
        for (uint32_t i = 0; i < 64; ++i) {
            bytes[2 * i] = static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8);
            bytes[2 * i + 1] = static_cast<uint8_t>(value);
        }
    }
    uint8_t bytes[128];
};

// An aux bus channel's peak as the ducking defines it: each sample's magnitude, INT32_MIN's held to
// INT32_MAX, the largest of them.
int32_t PlainPeak(const std::vector<int32_t>& samples)
{
    int32_t peak = 0;
    for (const int32_t s : samples) {
        const int32_t m = s < 0 ? (s == INT32_MIN ? INT32_MAX : -s) : s;
        peak = m > peak ? m : peak;
    }
    return peak;
}

TEST(MelaSamplesPeak, EqualsTheLargestMagnitudeSampleBySample)
{
    std::vector<std::vector<int32_t>> frames = {
        {},
        std::vector<int32_t>(96, 0),
        std::vector<int32_t>(96, INT32_MIN),
        std::vector<int32_t>(96, INT32_MAX),
        std::vector<int32_t>(96, -1),
        {5, -5},
        {-7, 6},
        {6, -7, INT32_MIN + 1},
        {INT32_MAX, INT32_MIN},
        {0, 0, 0, -32768, 32767},
    };
    std::mt19937 random(5);
    std::uniform_int_distribution<int32_t> spread(INT32_MIN, INT32_MAX);
    std::uniform_int_distribution<int32_t> narrow(-40000, 40000);
    for (int32_t k = 0; k < 400; ++k) {
        std::vector<int32_t>& frame = frames.emplace_back(static_cast<size_t>(k % 97));
        for (int32_t& s : frame) {
            s = k % 2 == 0 ? spread(random) : narrow(random);
        }
        if (!frame.empty() && k % 5 == 0) {
            frame[static_cast<size_t>(k) % frame.size()] = INT32_MIN;
        }
    }
    for (const std::vector<int32_t>& frame : frames) {
        ASSERT_EQ(MelaSamplesPeak(frame.data(), static_cast<uint32_t>(frame.size())), PlainPeak(frame)) << frame.size();
    }
}

// The silence pass over every length up to several of its steps and past a frame of six channels:
// one sample other than 0 anywhere (at either end of the range, a single low or high bit) is heard.
TEST(MelaSamplesPeak, TheSilencePassHearsAnySampleAtAnyLength)
{
    for (const uint32_t count : {0u, 1u, 15u, 16u, 17u, 63u, 64u, 65u, 96u, 97u, 384u, 576u, 577u}) {
        std::vector<int32_t> samples(count, 0);
        EXPECT_TRUE(plat::bSamplesSilent(samples.data(), count)) << count;
        for (uint32_t at = 0; at < count; ++at) {
            for (const int32_t value : {1, -1, INT32_MIN, INT32_MAX, 0x10000}) {
                samples[at] = value;
                ASSERT_FALSE(plat::bSamplesSilent(samples.data(), count)) << count << " " << at << " " << value;
            }
            samples[at] = 0;
        }
    }
}

TEST_F(CDeviceTest, DuckingFollowsTheTriggerAndReleasesAfterTheHold)
{
    // Start just before the 32-bit millisecond clock wraps.
    plat::SteppedClockStart(static_cast<int64_t>(0xFFFFFFFFu - 99u) * OSMillisecondsToTicks(1));
    CMelaDeviceCore* device = pCreate();
    MELADUCKINGTRIGPARAM trigger{-20.0f, 0.5f, 0.0f, 0};
    ASSERT_EQ(m_pDevice->SetDuckingTriggerParam(&trigger), 0);
    const SConstant loud(-32768);  // 0 dB of ducked material
    const SConstant cue(10362);    // the trigger about 10 dB above its threshold
    AXVoice* ducked = AuxVoice(loud.bytes, sizeof(loud.bytes), AX_AUX_BUS_B);
    // Without the trigger there is no ducking.
    plat::AxRenderFrames(2);
    EXPECT_EQ(device->GetDuckingGain(), 1.0f);
    AXVoice* cueVoice = AuxVoice(cue.bytes, sizeof(cue.bytes), AX_AUX_BUS_C);
    plat::AxRenderFrames(2);  // the trigger engages in the first frame, the gain follows at once
    const float ducked3dB = std::pow(10.0f, -3.0f / 20.0f);
    EXPECT_NEAR(device->GetDuckingGain(), ducked3dB, 1e-4);
    MELADUCKINGTRIGPARAM state{};
    m_pDevice->GetDuckingTriggerParam(&state);
    EXPECT_EQ(state.active, 1);
    EXPECT_NEAR(state.level, -10.0f, 0.01);
    MELADUCKINGCOMPPARAM comp{};
    MELALEVELINFO levels{};
    EXPECT_EQ(m_pDevice->GetDuckingCompressorParam(1, &comp, &levels), -5);
    ASSERT_EQ(m_pDevice->GetDuckingCompressorParam(0, &comp, &levels), 0);
    EXPECT_EQ(comp.sixth, device->GetDuckingGain());
    EXPECT_NEAR(levels.level[0], 0.0f, 1e-4);
    EXPECT_EQ(levels.level[1], -96.0f);
    // The GamePad's ducked material (routed likewise) gives the same gain.
    EXPECT_NEAR(device->GetDuckingGain_DRC(), ducked3dB, 1e-4);

    // The trigger falls silent 100 ms before the wrap: ducking holds across it for the 0.5 s.
    AXSetVoiceState(cueVoice, AX_VOICE_STOP);
    plat::AxRenderFrames(1);
    plat::SteppedClockAdvance(OSMillisecondsToTicks(300));  // 200 ms after the wrap
    plat::AxRenderFrames(1);
    m_pDevice->GetDuckingTriggerParam(&state);
    EXPECT_EQ(state.active, 1);
    EXPECT_EQ(state.level, -96.0f);
    EXPECT_NEAR(device->GetDuckingGain(), ducked3dB, 1e-4);
    plat::SteppedClockAdvance(OSMillisecondsToTicks(201));  // 501 ms silent
    plat::AxRenderFrames(1);
    m_pDevice->GetDuckingTriggerParam(&state);
    EXPECT_EQ(state.active, 0);
    // Released (the ducked bus is measured before the trigger's in each frame), the next frame's gain
    // closes 40 % of its gap (release 0.12 s).
    plat::AxRenderFrames(1);
    EXPECT_NEAR(device->GetDuckingGain(), ducked3dB + (1.0f - ducked3dB) * 0.4f, 1e-4);

    // A hold of 0 releases in the first silent frame.
    trigger.hold = 0.0f;
    m_pDevice->SetDuckingTriggerParam(&trigger);
    AXSetVoiceState(cueVoice, AX_VOICE_RUN);
    plat::AxRenderFrames(1);
    m_pDevice->GetDuckingTriggerParam(&state);
    EXPECT_EQ(state.active, 1);
    AXSetVoiceState(cueVoice, AX_VOICE_STOP);
    plat::AxRenderFrames(1);
    m_pDevice->GetDuckingTriggerParam(&state);
    EXPECT_EQ(state.active, 0);
    // A negative hold holds for no time: the hold starts in the first silent frame and ends in the
    // next (its milliseconds are not converted out of range).
    trigger.hold = -1.0f;
    m_pDevice->SetDuckingTriggerParam(&trigger);
    AXSetVoiceState(cueVoice, AX_VOICE_RUN);
    plat::AxRenderFrames(1);
    AXSetVoiceState(cueVoice, AX_VOICE_STOP);
    plat::SteppedClockAdvance(OSMillisecondsToTicks(1));
    plat::AxRenderFrames(1);
    m_pDevice->GetDuckingTriggerParam(&state);
    EXPECT_EQ(state.active, 1);
    plat::SteppedClockAdvance(OSMillisecondsToTicks(1));
    plat::AxRenderFrames(1);
    m_pDevice->GetDuckingTriggerParam(&state);
    EXPECT_EQ(state.active, 0);
    AXFreeVoice(ducked);
    AXFreeVoice(cueVoice);
}

TEST_F(CDeviceTest, LevelsExactlyAtTheThresholdsNeitherTriggerNorCompress)
{
    CMelaDeviceCore* device = pCreate();
    const SConstant half(16384);  // -6.02 dB
    // Thresholds at the material's own level.
    const float atLevel = 20.0f * std::log10(16384.0f / 32768.0f);
    MELADUCKINGTRIGPARAM trigger{atLevel, 0.5f, 0.0f, 0};
    m_pDevice->SetDuckingTriggerParam(&trigger);
    AXVoice* cueVoice = AuxVoice(half.bytes, sizeof(half.bytes), AX_AUX_BUS_C);
    plat::AxRenderFrames(1);
    MELADUCKINGTRIGPARAM state{};
    m_pDevice->GetDuckingTriggerParam(&state);
    EXPECT_EQ(state.active, 0);
    // Active by hand, the ducked material exactly at the compressor's threshold.
    trigger.threshold = 0.0f;
    trigger.active = 1;
    m_pDevice->SetDuckingTriggerParam(&trigger);
    MELADUCKINGCOMPPARAM comp{0.5f, atLevel, 0.005f, 0.12f, 1.0f, 0.0f};
    ASSERT_EQ(m_pDevice->SetDuckingCompressorParam(0, &comp), 0);
    EXPECT_EQ(m_pDevice->SetDuckingCompressorParam(1, &comp), -5);
    AXVoice* ducked = AuxVoice(half.bytes, sizeof(half.bytes), AX_AUX_BUS_B);
    plat::AxRenderFrames(1);
    EXPECT_EQ(device->GetDuckingGain(), 1.0f);
    AXFreeVoice(ducked);
    AXFreeVoice(cueVoice);
}

}  // namespace

namespace {

// The ducking's aux bus callbacks measure a frame and leave it silent, whatever channels carry sound
// (those measured, those beyond them, samples at either end of the range); the TV's ducked bus reports
// each measured channel's level as it was before the frame was cleared.
TEST_F(CDeviceTest, DuckingCallbacksMeasureTheirBusThenLeaveItSilent)
{
    struct SSound {
        const char* name;
        uint32_t channel;
        uint32_t sample;
        int32_t value;
    };
    const SSound sounds[] = {
        {"silence", 0, 0, 0},
        {"first sample of the first channel", 0, 0, 1200},
        {"the second channel", 1, 95, -32768},
        {"the fourth channel", 3, 40, 7},
        {"the fifth channel", 4, 0, 1},
        {"the last sample of the last channel", 5, 95, -1},
        {"the floor of 32 bits in the sixth channel", 5, 10, INT32_MIN},
        {"every sample", kAxMaxChannels, 0, 20000},
    };
    for (const uint32_t mode : {AX_TV_MODE_STEREO, AX_TV_MODE_6CH}) {
        CMelaDeviceCore* device = pCreate(1, mode, AX_DRC_MODE_STEREO);
        const struct {
            uint32_t device;
            uint32_t bus;
        } buses[] = {{AX_DEVICE_TV, AX_AUX_BUS_B}, {AX_DEVICE_TV, AX_AUX_BUS_C}, {AX_DEVICE_DRC, AX_AUX_BUS_B}};
        for (const auto& bus : buses) {
            AXAuxCallback callback = nullptr;
            void* context = nullptr;
            AXGetAuxCallback(bus.device, bus.bus, &callback, &context);
            ASSERT_NE(callback, nullptr);
            const uint32_t channels = kAxBusChannels[bus.device];
            for (const SSound& sound : sounds) {
                SCOPED_TRACE(::testing::Message() << sound.name << ", mode " << mode << ", device " << bus.device
                                                  << ", bus " << bus.bus);
                if (sound.channel < kAxMaxChannels && sound.channel >= channels) {
                    continue;  // beyond the GamePad's four
                }
                std::vector<int32_t> frame(static_cast<size_t>(channels) * kAxFrameSamples, 0);
                if (sound.channel == kAxMaxChannels) {
                    std::fill(frame.begin(), frame.end(), sound.value);
                } else {
                    frame[sound.channel * kAxFrameSamples + sound.sample] = sound.value;
                }
                const std::vector<int32_t> before = frame;
                callback(frame.data(), channels, context);
                EXPECT_EQ(frame, std::vector<int32_t>(frame.size(), 0));
                if (bus.device != AX_DEVICE_TV || bus.bus != AX_AUX_BUS_B) {
                    continue;
                }
                MELADUCKINGCOMPPARAM comp{};
                MELALEVELINFO levels{};
                ASSERT_EQ(m_pDevice->GetDuckingCompressorParam(0, &comp, &levels), 0);
                const uint32_t measured = mode == AX_TV_MODE_6CH ? 6u : 2u;
                for (uint32_t c = 0; c < channels; ++c) {
                    const std::vector<int32_t> channel(before.begin() + c * kAxFrameSamples,
                                                       before.begin() + (c + 1) * kAxFrameSamples);
                    const int32_t peak = PlainPeak(channel);
                    EXPECT_EQ(levels.level[c], c < measured ? MelaPeakToDb(peak > 32768 ? 32768 : peak) : -96.0f) << c;
                }
            }
        }
        (void)device;
        m_pDevice->DeleteInstance();
        m_pDevice = nullptr;
    }
}

}  // namespace
