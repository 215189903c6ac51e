// The processor's maths state that the engine sets once at start-up.
#pragma once

namespace ovra {

struct S_PD_MATH {
    // Sets quantisation registers 2 to 5 for paired-single loads and stores of unsigned 8-bit,
    // unsigned 16-bit, signed 8-bit and signed 16-bit data, scale 0.
    static void Init();
};

}  // namespace ovra
