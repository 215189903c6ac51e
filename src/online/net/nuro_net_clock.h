// The transport clock: milliseconds since the time base set at the transport's start-up, an unsigned
// 32-bit count that wraps after about 49 days, and the sleep of the calling thread. Time-outs compare
// two readings by their signed difference, so the wrap never makes one fire early or never.
#pragma once

#include <cstdint>

// Records the platform clock's present tick as the time base.
void initTick();
uint32_t getMilliSeconds();
uint32_t _nuroNetGetNowTime();
// True once timeout milliseconds have passed since start: the reading's difference from start, taken
// as signed, is at least timeout. A start a moment ahead of the reading (taken on another thread) has
// not passed.
bool _nuroNetIsTimePassed(uint32_t start, int64_t timeout);
void sleepCurrentThread(uint32_t milliseconds);
void _nuroNetSleep(uint32_t milliseconds);
