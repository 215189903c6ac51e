// Table sine and cosine: 256 steps per full turn with linear interpolation between steps.
#include <array>
#include <cmath>
#include <cstdint>

#include "core/system/pd_math.h"

namespace ovra {

namespace {

constexpr int32_t kSteps = 256;
constexpr double kTwoPi = 6.283185307179586476925286766559;

// sin(2 pi i / 256) for i = 0..256 (the last repeats the first, so that step 255 interpolates to it).
const std::array<float, kSteps + 1>& SineTable()
{
    static const std::array<float, kSteps + 1> table = [] {
        std::array<float, kSteps + 1> t{};
        for (int32_t i = 0; i <= kSteps; ++i) {
            t[static_cast<size_t>(i)] = static_cast<float>(std::sin(kTwoPi * i / kSteps));
        }
        return t;
    }();
    return table;
}

// The table sine of a turn fraction expressed in steps (any finite value).
float fSineOfSteps(double steps)
{
    if (!std::isfinite(steps)) {
        return 0.0f;
    }
    double wrapped = std::fmod(steps, static_cast<double>(kSteps));
    if (wrapped < 0.0) {
        wrapped += kSteps;
    }
    const int32_t index = static_cast<int32_t>(wrapped) % kSteps;
    const float fraction = static_cast<float>(wrapped - index);
    const auto& table = SineTable();
    const float a = table[static_cast<size_t>(index)];
    const float b = table[static_cast<size_t>(index) + 1];
    return a + (b - a) * fraction;
}

constexpr double kStepsPerRadian = kSteps / kTwoPi;

}  // namespace

float S_PD_MATH::SinF(float radians) { return fSineOfSteps(static_cast<double>(radians) * kStepsPerRadian); }

// cos a = sin(a + quarter turn): 64 steps ahead.
float S_PD_MATH::CosF(float radians)
{
    return fSineOfSteps(static_cast<double>(radians) * kStepsPerRadian + kSteps / 4);
}

}  // namespace ovra
