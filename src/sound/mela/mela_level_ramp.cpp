// The back ends' mix levels and their ramps over one audio frame.
#include "sound/mela/mela_level_ramp.h"

#include "platform/ax/ax.h"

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

uint16_t uiMelaLevel(const SMelaLevel& level)
{
    const int32_t v = level.current + level.step * static_cast<int32_t>(kAxFrameSamples);
    return static_cast<uint16_t>(v < 0 ? 0 : (v > 0x7FFF ? 0x7FFF : v));
}

uint16_t uiMelaScaledLevel(uint16_t level, float factor)
{
    const float scaled = static_cast<float>(level) * factor;
    return static_cast<uint16_t>(!(scaled > 0.0f) ? 0.0f : (scaled > 32767.0f ? 32767.0f : scaled));
}
