// The processor's maths state that the engine sets once at start-up, and its scalar helpers.
#pragma once

namespace ovra {

struct S_PD_MATH {
    // Sets quantisation registers 2 to 5 for paired-single loads and stores of unsigned 8-bit,
    // unsigned 16-bit, signed 8-bit and signed 16-bit data, scale 0.
    static void Init();

    // 1/x, the exact quotient (no estimate to refine here): a zero gives an infinity, and callers
    // must not pass one.
    static float RecipF(float x) { return 1.0f / x; }

    // Sine and cosine of an angle in radians from a table of 256 steps per full turn, interpolated
    // linearly between steps; any finite angle, negative ones included (others give 0).
    static float SinF(float radians);
    static float CosF(float radians);
};

}  // namespace ovra
