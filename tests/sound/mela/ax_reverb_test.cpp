// The aux buses' reverbs over libsox: an impulse on a bus comes back as a wet tail that lasts longer
// for a longer late time and dies away; every pair of a six-channel bus has its own reverb; a record
// shut down (or never made) leaves the bus as it came; silence before the first sound changes nothing
// of what follows; a record without stereo depth reverberates each channel on its own.
#include "platform/ax/ax.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// The bus's samples over frames frames with an impulse of 16,000 on the channel in frame impulseFrame.
std::vector<int32_t> BusFrames(void (*callback)(int32_t*, uint32_t, void*), void* reverb, uint32_t channels,
                               uint32_t frames, uint32_t impulseFrame, uint32_t impulseAt = 0)
{
    std::vector<int32_t> out;
    std::vector<int32_t> bus(channels * kAxFrameSamples);
    for (uint32_t f = 0; f < frames; ++f) {
        std::fill(bus.begin(), bus.end(), 0);
        if (f == impulseFrame) {
            bus[impulseAt] = 16000;
        }
        callback(bus.data(), channels, reverb);
        out.insert(out.end(), bus.begin(), bus.end());
    }
    return out;
}

// Runs the bus through the callback for frames frames, an impulse of 16,000 on the channel in the
// first, handing each frame's bus to onFrame.
template <typename FFrame>
void PlayImpulse(void (*callback)(int32_t*, uint32_t, void*), void* reverb, uint32_t channels, uint32_t frames,
                 uint32_t channel, FFrame onFrame)
{
    std::vector<int32_t> bus(channels * kAxFrameSamples);
    for (uint32_t f = 0; f < frames; ++f) {
        std::fill(bus.begin(), bus.end(), 0);
        if (f == 0) {
            bus[channel * kAxFrameSamples] = 16000;
        }
        callback(bus.data(), channels, reverb);
        onFrame(bus);
    }
}

// The bus's energy in each of frames frames after an impulse of 16,000 on channel 0 of the first.
std::vector<double> TailEnergy(void (*callback)(int32_t*, uint32_t, void*), void* reverb, uint32_t channels,
                               uint32_t frames, uint32_t channel = 0)
{
    std::vector<double> energy;
    PlayImpulse(callback, reverb, channels, frames, channel, [&energy](const std::vector<int32_t>& bus) {
        double sum = 0.0;
        for (int32_t s : bus) {
            sum += static_cast<double>(s) * s;
        }
        energy.push_back(sum);
    });
    return energy;
}

// Each channel's energy over frames frames after an impulse of 16,000 on channel impulse of the first.
std::vector<double> ChannelEnergy(void (*callback)(int32_t*, uint32_t, void*), void* reverb, uint32_t channels,
                                  uint32_t impulse, uint32_t frames)
{
    std::vector<double> energy(channels, 0.0);
    PlayImpulse(callback, reverb, channels, frames, impulse, [&energy, channels](const std::vector<int32_t>& bus) {
        for (uint32_t c = 0; c < channels; ++c) {
            for (uint32_t i = 0; i < kAxFrameSamples; ++i) {
                energy[c] += static_cast<double>(bus[c * kAxFrameSamples + i]) * bus[c * kAxFrameSamples + i];
            }
        }
    });
    return energy;
}

double Sum(const std::vector<double>& values, size_t from, size_t to)
{
    double sum = 0.0;
    for (size_t i = from; i < to && i < values.size(); ++i) {
        sum += values[i];
    }
    return sum;
}

AXFX_REVERBHI_EXP StereoRecord(float lateTime)
{
    AXFX_REVERBHI_EXP r{};
    r.preDelayTimeMax = 0.05f;
    r.preDelayTime = 0.01f;
    r.fusedTime = lateTime;
    r.coloration = 0.6f;
    r.damping = 0.4f;
    r.crosstalk = 0.1f;
    r.fusedGain = 0.5f;
    r.outGain = 1.0f;
    return r;
}

TEST(AxReverb, AnImpulseComesBackAsATailThatALongerLateTimeKeepsLonger)
{
    // 333 frames: about a second.
    AXFX_REVERBHI_EXP shortRoom = StereoRecord(0.5f);
    AXFX_REVERBHI_EXP hall = StereoRecord(5.0f);
    ASSERT_TRUE(AXFXReverbHiExpInit(&shortRoom));
    ASSERT_TRUE(AXFXReverbHiExpInit(&hall));
    ASSERT_NE(hall.host, nullptr);
    const std::vector<double> a = TailEnergy(&AXFXReverbHiExpCallback, &shortRoom, 2, 333);
    const std::vector<double> b = TailEnergy(&AXFXReverbHiExpCallback, &hall, 2, 333);
    // Wet only: a tail after the impulse's frame, dying away.
    EXPECT_GT(Sum(b, 1, 40), 0.0);
    EXPECT_GT(Sum(b, 1, 100), Sum(b, 233, 333));
    // The hall's late part holds more of the tail than the small room's.
    EXPECT_GT(Sum(b, 100, 333) / Sum(b, 0, 333), Sum(a, 100, 333) / Sum(a, 0, 333));
    AXFXReverbHiExpShutdown(&shortRoom);
    AXFXReverbHiExpShutdown(&hall);
    EXPECT_EQ(hall.host, nullptr);
    EXPECT_EQ(hall.initialised, 0u);
    // Shut down: the bus passes as it came.
    const std::vector<double> dry = TailEnergy(&AXFXReverbHiExpCallback, &hall, 2, 3);
    EXPECT_DOUBLE_EQ(dry[0], 16000.0 * 16000.0);
    EXPECT_DOUBLE_EQ(dry[1], 0.0);
    EXPECT_FALSE(AXFXReverbHiExpInit(nullptr));
}

// A stereo record whose crosstalk leaves no stereo depth (1 or more, or not a number) has each channel
// reverberated on its own, as SoX's reverb does such a pair: an impulse on one side comes back as a
// tail on that side alone, and the record shuts down cleanly (SoX ran the pair as two flows of the
// one effect made for it, interleaving the sides, and its deletion stopped a second flow past the
// effect's end).
TEST(AxReverb, WithoutStereoDepthEachChannelHasAReverbOfItsOwn)
{
    for (const float crosstalk : {1.0f, 1.5f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(crosstalk);
        for (uint32_t side = 0; side < 2; ++side) {
            AXFX_REVERBHI_EXP r = StereoRecord(2.0f);
            r.crosstalk = crosstalk;
            ASSERT_TRUE(AXFXReverbHiExpInit(&r));
            const std::vector<double> energy = ChannelEnergy(&AXFXReverbHiExpCallback, &r, 2, side, 60);
            EXPECT_GT(energy[side], 0.0) << "side " << side;
            EXPECT_EQ(energy[1 - side], 0.0) << "side " << side;
            AXFXReverbHiExpShutdown(&r);
            EXPECT_EQ(r.host, nullptr);
        }
    }
}

TEST(AxReverb, EveryPairOfASixChannelBusHasItsOwnReverb)
{
    AXFX_MULTI_CH_REVERB r{};
    AXFXMultiChReverbParametersPreset(&r, 3);
    ASSERT_TRUE(AXFXMultiChReverbInit(&r, 4, 1));
    for (uint32_t channel = 0; channel < 6; ++channel) {
        const std::vector<double> energy = ChannelEnergy(&AXFXMultiChReverbCallback, &r, 6, channel, 60);
        double pairEnergy[3] = {};
        for (uint32_t c = 0; c < 6; ++c) {
            pairEnergy[c / 2] += energy[c];
        }
        for (uint32_t pair = 0; pair < 3; ++pair) {
            EXPECT_EQ(pairEnergy[pair] > 0.0, pair == channel / 2) << "impulse on " << channel << ", pair " << pair;
        }
        // The next impulse's tail starts clean.
        AXFXMultiChReverbParametersPreset(&r, 3);
    }
    AXFXMultiChReverbShutdown(&r);
    EXPECT_EQ(r.host, nullptr);
}

TEST(AxReverb, SilenceBeforeTheFirstSoundLeavesTheTailAsItWouldBe)
{
    // A fresh reverb holds nothing: the silent frames before the impulse come back silent, and the
    // impulse's tail is, sample for sample, the tail of a reverb that heard the impulse first.
    constexpr uint32_t kLead = 40;
    constexpr uint32_t kTail = 120;
    AXFX_REVERBHI_EXP first = StereoRecord(2.0f);
    AXFX_REVERBHI_EXP late = StereoRecord(2.0f);
    ASSERT_TRUE(AXFXReverbHiExpInit(&first));
    ASSERT_TRUE(AXFXReverbHiExpInit(&late));
    const std::vector<int32_t> a = BusFrames(&AXFXReverbHiExpCallback, &first, 2, kTail, 0);
    const std::vector<int32_t> b = BusFrames(&AXFXReverbHiExpCallback, &late, 2, kLead + kTail, kLead);
    const size_t lead = kLead * 2 * kAxFrameSamples;
    EXPECT_TRUE(std::all_of(b.begin(), b.begin() + lead, [](int32_t x) { return x == 0; }));
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin() + lead, b.end()));
    EXPECT_TRUE(std::any_of(a.begin(), a.end(), [](int32_t x) { return x != 0; }));
    AXFXReverbHiExpShutdown(&first);
    AXFXReverbHiExpShutdown(&late);

    // So for the six-channel reverb, also once a preset change has made its pairs afresh, whether
    // the first sound comes at the bus's first sample or at the last sample of its last channel.
    for (const uint32_t at : {0u, 6 * kAxFrameSamples - 1}) {
        AXFX_MULTI_CH_REVERB m{};
        AXFX_MULTI_CH_REVERB n{};
        AXFXMultiChReverbParametersPreset(&m, 4);
        AXFXMultiChReverbParametersPreset(&n, 4);
        ASSERT_TRUE(AXFXMultiChReverbInit(&m, 4, 1));
        ASSERT_TRUE(AXFXMultiChReverbInit(&n, 4, 1));
        BusFrames(&AXFXMultiChReverbCallback, &n, 6, 30, 0);
        AXFXMultiChReverbParametersPreset(&n, 4);
        const std::vector<int32_t> c = BusFrames(&AXFXMultiChReverbCallback, &m, 6, kTail, 0, at);
        const std::vector<int32_t> d = BusFrames(&AXFXMultiChReverbCallback, &n, 6, kLead + kTail, kLead, at);
        EXPECT_TRUE(std::equal(c.begin(), c.end(), d.begin() + kLead * 6 * kAxFrameSamples, d.end())) << at;
        // The sound was heard: its tail rings on after its frame.
        EXPECT_TRUE(std::any_of(c.begin() + 6 * kAxFrameSamples, c.end(), [](int32_t x) { return x != 0; })) << at;
        AXFXMultiChReverbShutdown(&m);
        AXFXMultiChReverbShutdown(&n);
    }
}

}  // namespace
