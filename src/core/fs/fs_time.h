// Time helpers of the engine file system: platform ticks, the platform's file-system time and the
// engine's calendar record S_FILE_TIME, and tick / microsecond conversions.
#pragma once
#include <cstdint>

#include "core/fs/fs_types.h"
#include "platform/fs/fs_client.h"

namespace ovra::fs {

// Fill the record from platform ticks (since 2000-01-01) or from a file-system time
// (microseconds since 1980-01-01); true.
bool _GetTime(S_FILE_TIME* out, const int64_t* ticks);
bool _GetTime(S_FILE_TIME* out, const FSTime* time);

// Platform ticks of the record.
int64_t _GetTimeR(const S_FILE_TIME* time);

// 1 when the record is later than the time, 0 when the same to the second, -1 when earlier.
int _CompareTime(const S_FILE_TIME* time, const int64_t* ticks);
int _CompareTime(const S_FILE_TIME* time, const FSTime* fsTime);

int64_t _ConvertFS2OSTime(const FSTime& time);
// Adds the two epochs' distance counted at a fixed 60,750,000 ticks a second, then converts at the
// run-time tick rate.
FSTime _ConvertOS2FSTime(const int64_t& ticks);

// Conversions at the run-time tick rate (a quarter of the bus clock), without intermediate overflow.
uint64_t OVRA_OSTicksToMicroseconds(uint64_t ticks);
uint64_t OVRA_OSMicrosecondsToTick(uint64_t microseconds);

}  // namespace ovra::fs
