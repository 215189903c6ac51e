// The mixer's sample rounding: the same integers std::lround gives (half away from zero), on the
// halves, beside them, at the 16-bit limits, far outside them; an infinity
// saturates to its own limit. The volume ramp: the same samples and end volume as stepping the
// volume sample by sample, for ramps that hold, rise, fall and run into either end of the range.
// A final channel saturated several samples at a time: each sample and the peak as one by one.
#include "platform/ax/ax_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

int32_t LroundSaturate16(float v)
{
    const long r = std::lround(v);
    return static_cast<int32_t>(r < -32768 ? -32768 : (r > 32767 ? 32767 : r));
}

TEST(AxMixerRound, RoundsAsLroundDoes)
{
    std::vector<float> values = {0.0f, -0.0f, 0.49999997f, -0.49999997f, 1e-30f, -1e-30f, 32766.5f, 32767.0f,
                                 32767.49f, 32767.5f, -32768.49f, -32768.5f, -32769.0f, 8388607.5f, -8388607.5f,
                                 16777215.0f, 1073741760.0f, -1073741760.0f, 3e9f, -3e9f};
    for (int32_t k = -70000; k <= 70000; ++k) {
        const float half = static_cast<float>(k) + 0.5f;
        values.insert(values.end(), {half, std::nextafter(half, 0.0f), std::nextafter(half, 1e9f), -half,
                                     static_cast<float>(k)});
    }
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-200000.0f, 200000.0f);
    for (int32_t i = 0; i < 200000; ++i) {
        values.push_back(spread(random));
    }
    for (const float v : values) {
        if (std::fabs(v) < 2147483648.0f) {
            ASSERT_EQ(plat::AxRoundSample(v), static_cast<int32_t>(std::lround(v))) << v;
        }
        ASSERT_EQ(plat::AxSaturate16(v), LroundSaturate16(v)) << v;
    }
    // Beyond any integer: each infinity to its own limit, what is no number to the floor.
    EXPECT_EQ(plat::AxSaturate16(std::numeric_limits<float>::infinity()), 32767);
    EXPECT_EQ(plat::AxSaturate16(-std::numeric_limits<float>::infinity()), -32768);
    EXPECT_EQ(plat::AxSaturate16(std::numeric_limits<float>::quiet_NaN()), -32768);
}

// The ramp as a voice's volume is defined: scale, step by the delta, hold to the range.
int32_t SteppedRamp(float* out, int32_t volume, int32_t delta)
{
    for (uint32_t i = 0; i < kAxFrameSamples; ++i) {
        out[i] *= static_cast<float>(volume) / 32768.0f;
        volume += delta;
        volume = volume < 0 ? 0 : (volume > 0xFFFF ? 0xFFFF : volume);
    }
    return volume;
}

TEST(AxMixerRound, TheVolumeRampScalesAsSteppingSampleBySample)
{
    struct SCase {
        int32_t start;
        int32_t delta;
    };
    const SCase cases[] = {{0x8000, 0},      {0, 0},          {0xFFFF, 0},      {0, 0x155},      {0x7FFF, -0x155},
                           {0xFFF0, 1},      {0xFF00, 3},     {0xFFFF, 32767},  {0, -1},         {40, -1},
                           {10, -32768},     {0xFFFF, -32768}, {0x4000, 700},   {0x4000, -700},  {1, 32767},
                           {0xFFFF, -1},     {0x8000, 341},   {0x1234, -49}};
    std::mt19937 random(11);
    std::uniform_real_distribution<float> spread(-40000.0f, 40000.0f);
    for (const SCase& c : cases) {
        float stepped[kAxFrameSamples];
        float ramped[kAxFrameSamples];
        for (uint32_t i = 0; i < kAxFrameSamples; ++i) {
            stepped[i] = ramped[i] = spread(random);
        }
        stepped[5] = ramped[5] = std::numeric_limits<float>::infinity();
        stepped[6] = ramped[6] = -0.0f;
        const int32_t end = SteppedRamp(stepped, c.start, c.delta);
        ASSERT_EQ(plat::AxRampVolume(ramped, c.start, c.delta), end) << c.start << " " << c.delta;
        for (uint32_t i = 0; i < kAxFrameSamples; ++i) {
            ASSERT_EQ(std::memcmp(&stepped[i], &ramped[i], sizeof(float)), 0) << c.start << " " << c.delta << " " << i;
        }
    }
}

// A final channel saturated several samples at a time: each sample as AxSaturate16 gives it, and the
// peak the largest magnitude among them, over rows of halves and their neighbours at every scale, the
// range's ends and beyond, infinities, what is no number, and spread values.
TEST(AxMixerRound, ASaturatedRowIsEachSampleSaturatedAndItsPeak)
{
    std::vector<float> values = {0.0f, -0.0f, 0.5f, -0.5f, 0.49999997f, -0.49999997f, 1.5f, -1.5f, 2.5f, -2.5f,
                                 32766.5f, -32767.5f, 32767.0f, 32767.49f, 32767.5f, -32768.0f, -32768.49f,
                                 -32768.5f, 40000.0f, -40000.0f, 3e9f, -3e9f, 1e-40f, -1e-40f,
                                 std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                                 std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::quiet_NaN()};
    for (int32_t k = 0; k < 16; ++k) {
        const float half = std::ldexp(1.0f, k) + 0.5f;
        for (const float v : {half, -half, std::nextafter(half, 0.0f), std::nextafter(-half, 0.0f),
                              std::nextafter(half, 1e9f), std::nextafter(-half, -1e9f)}) {
            values.push_back(v);
        }
    }
    std::mt19937 random(13);
    std::uniform_real_distribution<float> spread(-36000.0f, 36000.0f);
    std::uniform_real_distribution<float> small(-3.0f, 3.0f);
    std::vector<std::vector<float>> rows;
    for (uint32_t r = 0; r < 400; ++r) {
        std::vector<float>& row = rows.emplace_back(kAxFrameSamples);
        for (uint32_t i = 0; i < kAxFrameSamples; ++i) {
            // Rows of one kind each: the table's values, quiet rows, loud rows, the mixture.
            const uint32_t kind = r % 4;
            row[i] = kind == 0 ? values[(r * 7 + i) % values.size()]
                                : (kind == 1 ? small(random) : (kind == 2 ? spread(random) : values[random() % values.size()]));
        }
    }
    rows.emplace_back(kAxFrameSamples, 0.0f);
    rows.emplace_back(kAxFrameSamples, -32768.0f);
    rows.emplace_back(kAxFrameSamples, 32767.0f);
    for (const std::vector<float>& row : rows) {
        int16_t saturated[kAxFrameSamples];
        const int32_t peak = plat::AxSaturateRow(row.data(), saturated);
        int32_t plainPeak = 0;
        for (uint32_t i = 0; i < kAxFrameSamples; ++i) {
            const int32_t plain = plat::AxSaturate16(row[i]);
            ASSERT_EQ(saturated[i], plain) << row[i] << " at " << i;
            plainPeak = std::abs(plain) > plainPeak ? std::abs(plain) : plainPeak;
        }
        ASSERT_EQ(peak, plainPeak);
    }
}

}  // namespace
