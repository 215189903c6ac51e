// The sound library's numeric helpers.
#include "sound/mela/mela_types.h"

#include "platform/ax/ax_peak.h"
#include "platform/kernel/os_time.h"

#include <cmath>
#include <cstdint>
#include <cstring>

// Stateless helpers that test floats, rescale values and turn sample peaks into decibels, and that
// pass the peak search and the millisecond clock through from the platform.
int32_t MelaIsFinite(float f)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof(bits));
    return (bits & 0x7FFFFFFFu) < 0x7F800000u ? 1 : 0;
}

int32_t IsLegalMinMaxDistance(float minimum, float maximum)
{
    // The smallest distance taken: the float of bits 0x021FFFD9, nearest to 1.17549e-37.
    constexpr uint32_t kLowestBits = 0x021FFFD9u;
    float lowest = 0.0f;
    std::memcpy(&lowest, &kLowestBits, sizeof(lowest));
    constexpr float kLargest = 3.4028235e38f;
    // The lower bounds are written as negated comparisons because NaN fails every >=; a plain
    // "minimum < lowest" would let it through.
    if (!(minimum >= lowest) || minimum > kLargest || !(maximum >= lowest) || maximum > kLargest) {
        return 0;
    }
    return minimum > maximum ? 0 : 1;
}

float ConvLinearScale(float v, float from0, float from1, float to0, float to1)
{
    const float span = from1 - from0;
    if (span == 0.0f) {
        return (to0 + to1) * 0.5f;
    }
    return to0 + (v - from0) / span * (to1 - to0);
}

int32_t OvraErrToMelaErr(ovra::OVRA_FS_ERRNO) { return MELA_ERR_FAILED; }

float MelaPeakToDb(int32_t peak)
{
    // A peak of 16,384 gives 20 * log10(0.5), about -6.02 dB. Zero is taken out first because its
    // logarithm is minus infinity.
    return peak == 0 ? -96.0f : 20.0f * std::log10(static_cast<float>(peak) * (1.0f / 32768.0f));
}

int32_t MelaSamplesPeak(const int32_t* samples, uint32_t count) { return plat::nSamplesPeak(samples, count); }

uint32_t GetTickCount() { return uiOSGetTimeMs32(); }
