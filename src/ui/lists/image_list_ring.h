// The ring arithmetic of the image lists: a value brought into a ring of n places, the whole steps
// below a value, and the ring's length, all safe for any input (a ring of no places or a negative
// length leaves values as they are, a step of no pixels answers step 0).
#pragma once

#include <cstdint>

namespace image_list_ring {

// x brought into 0 .. n - 1; n of 0 or less leaves x unchanged. Constant time for any x.
constexpr int32_t nNormalize(int32_t x, int32_t n)
{
    if (n <= 0) {
        return x;
    }
    const int64_t r = ((int64_t{x} % n) + n) % n;
    return static_cast<int32_t>(r);
}

// The largest whole number of steps not above x (x ÷ step rounded toward minus infinity); 0 for a
// step of 0 or less.
constexpr int32_t nFloorSteps(int32_t x, int32_t step)
{
    if (step <= 0) {
        return 0;
    }
    int64_t q = int64_t{x} / step;
    if (int64_t{x} % step != 0 && x < 0) {
        --q;
    }
    return static_cast<int32_t>(q);
}

// The ring's length for slots of step pixels: never below 0.
constexpr int32_t nRingLength(int32_t step, int32_t slots)
{
    const int64_t length = int64_t{step} * slots;
    return length <= 0 ? 0 : (length > INT32_MAX ? INT32_MAX : static_cast<int32_t>(length));
}

// Half a step, rounded toward zero.
constexpr int32_t nHalf(int32_t step) { return step / 2; }

}  // namespace image_list_ring
