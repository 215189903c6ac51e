// A blink cycle: a value running between 0 and its maximum and back, and the step that moves it.
#pragma once

#include <cstdint>

struct SCycle {
    int32_t nValue;
    int32_t nMax;
    int32_t nRising;
};

// A blink cycle's step: rising, value + step, turning to falling at the maximum; falling, value - step,
// turning to rising at 0; the value stays within 0 and the maximum (16-bit arithmetic).
void UpdateCycle(SCycle& cycle, int32_t step);
