// Float to integer conversions that never leave the integer's range: a value outside it saturates
// and a NaN gives 0, so values read from files convert without undefined behaviour.
#pragma once

#include <cmath>
#include <cstdint>

// trunc(v) as a signed 32-bit value, saturated; 0 for NaN.
inline int32_t nTruncF(float v)
{
    if (std::isnan(v)) {
        return 0;
    }
    if (v >= 2147483648.0f) {
        return INT32_MAX;
    }
    if (v < -2147483648.0f) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(v);
}

// trunc(v + 0.5) in 32-bit floats, the rounding of pixel positions taken from fractions; saturated,
// 0 for NaN.
inline int32_t nNearestF(float v) { return nTruncF(v + 0.5f); }
