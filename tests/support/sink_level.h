// What the null sink heard: the peak of the last rendered audio frame of the TV output's left channel
// (0 for a silent frame), for tests that check that a sound or music really sounds.
#pragma once
#include "platform/ax/ax.h"
#include "platform/ax/ax_sink.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

inline int32_t nSinkFramePeak()
{
    int16_t out[kAxFrameSamples * kAxMaxChannels];
    AXDeviceFinalOutputInfo info{};
    if (AXGetDeviceFinalOutput(AX_DEVICE_TV, out, sizeof(out), &info) != 0) {
        return 0;
    }
    int32_t peak = 0;
    for (uint32_t i = 0; i < info.samples; ++i) {
        peak = std::max(peak, std::abs(static_cast<int32_t>(out[i * info.channels])));
    }
    return peak;
}

// One game frame's audio (33 ms: eleven audio frames) rendered: the loudest of its frames' peaks.
inline int32_t nRenderGameFramePeak()
{
    int32_t peak = 0;
    for (int32_t i = 0; i < 11; ++i) {
        plat::AxRenderFrames(1);
        peak = std::max(peak, nSinkFramePeak());
    }
    return peak;
}
