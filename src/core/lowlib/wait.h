// Blocking waits of the main thread that keep input alive through the system manager's pump.
#pragma once

#include <cstdint>

// Pumps input once, then waits n steps of 16 ms, pumping and sleeping 1 ms at a time.
void XWait(uint32_t n);
// Waits n x 6 steps of 16 ms (n tenths of a second); true when cut short, false when the full
// time passed.
bool bFixWait(uint32_t n);
// Whether a fixed wait is to be cut short; never.
bool bCheckCutWait();
// Waits up to n x 10 ms for a touch or button: true when the time ran out, false when input came.
bool bInpWait(uint32_t n);
// Waits more than n x 10 ms, pumping input all the while.
void TimeWait(uint32_t n);
// Waits until all input is released and then until a new touch or button press.
void MouseWait();
