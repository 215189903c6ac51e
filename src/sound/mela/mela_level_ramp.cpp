// The back ends' mix levels and their ramps over one audio frame.
#include "sound/mela/mela_level_ramp.h"

#include "platform/ax/ax.h"

// Carries linear gains to the device mix through integer levels: targets are set, a step per
// sample is worked out, and the current value and step are written to the buses. When the frame is
// over, bMelaLevelsArrive must run before new targets are written, since it takes the current
// value from the target.
void MelaSetLevelTargets(SMelaLevel* levels, SMelaLevel* ducked, const float* gains, uint32_t count, float ducking)
{
    for (uint32_t c = 0; c < count; ++c) {
        levels[c].target = static_cast<int32_t>(gains[c] * 32767.0f);
        ducked[c].target = static_cast<int32_t>(static_cast<float>(levels[c].target) * ducking);
    }
}

bool bMelaLevelsArrive(SMelaLevel* levels, uint32_t count)
{
    bool bChanged = false;
    for (uint32_t c = 0; c < count; ++c) {
        if (levels[c].step != 0) {
            // Division truncates the step, so the ramp can end short: a rise of 1000 over 96
            // samples would step by 10 and reach 960. Taking the target itself removes the
            // remainder.
            levels[c].current = levels[c].target;
            levels[c].step = 0;
            bChanged = true;
        }
    }
    return bChanged;
}

void MelaLevelsStart(SMelaLevel* levels, uint32_t count)
{
    for (uint32_t c = 0; c < count; ++c) {
        levels[c].step = (levels[c].target - levels[c].current) / static_cast<int32_t>(kAxFrameSamples);
        if (levels[c].step == 0) {
            levels[c].current = levels[c].target;
        }
    }
}

void MelaSetBus(uint16_t& volume, int16_t& delta, const SMelaLevel& level, float factor)
{
    const float f = factor > 0.0f ? factor : 0.0f;
    const float v = static_cast<float>(level.current) * f;
    const float d = static_cast<float>(level.step) * f;
    volume = static_cast<uint16_t>(v > 32767.0f ? 32767.0f : v);
    delta = static_cast<int16_t>(d > 32767.0f ? 32767.0f : (d < -32767.0f ? -32767.0f : d));
}

void MelaSetMixChannel(AXChannelMix& mix, const SMelaLevel& level, float send, const SMelaLevel* undimmed)
{
    mix = AXChannelMix{};
    MelaSetBus(mix.main, mix.mainDelta, level);
    MelaSetBus(mix.auxA, mix.auxADelta, level, send);
    if (undimmed != nullptr) {
        MelaSetBus(mix.auxB, mix.auxBDelta, *undimmed);
    }
}
