// The peak of a run of audio samples: the largest magnitude, taken from the largest and the smallest
// sample (a loop the compiler does several samples at a time), for the mixer's final channels and the
// sound library's bus meters; and whether a run is silence, for the aux buses' callbacks.
#pragma once

#include <cstdint>

namespace plat {

// The largest magnitude among count samples of 16 or 32 bits, 0 for none; the floor's magnitude is
// taken in 64 bits and held to INT32_MAX (32,768 for 16-bit samples).
template <class TSample>
int32_t nSamplesPeak(const TSample* samples, uint32_t count)
{
    static_assert(sizeof(TSample) <= sizeof(int32_t), "samples of at most 32 bits");
    TSample high = 0;
    TSample low = 0;
    for (uint32_t i = 0; i < count; ++i) {
        high = samples[i] > high ? samples[i] : high;
        low = samples[i] < low ? samples[i] : low;
    }
    const int64_t below = -static_cast<int64_t>(low);
    const int32_t lowMagnitude = below > INT32_MAX ? INT32_MAX : static_cast<int32_t>(below);
    return lowMagnitude > high ? lowMagnitude : static_cast<int32_t>(high);
}

// Whether count samples are all 0: every sample's bits gathered (no early way out, so that the
// compiler takes several samples at a time), sixteen words side by side for the whole steps.
template <class TSample>
bool bSamplesSilent(const TSample* samples, uint32_t count)
{
    constexpr uint32_t kStep = 16;
    TSample lanes[kStep] = {};
    uint32_t i = 0;
    for (; i + kStep <= count; i += kStep) {
        for (uint32_t k = 0; k < kStep; ++k) {
            lanes[k] |= samples[i + k];
        }
    }
    TSample any = 0;
    for (; i < count; ++i) {
        any |= samples[i];
    }
    for (uint32_t k = 0; k < kStep; ++k) {
        any |= lanes[k];
    }
    return any == 0;
}

}  // namespace plat
