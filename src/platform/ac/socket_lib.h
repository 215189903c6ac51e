// Host stand-in for the console's socket library's start and stop: the host's sockets need no start,
// so the stand-in counts the starts not yet ended and answers a scripted failure when asked.
#pragma once
#include <cstdint>

// 0, or a negative value when the library would not start (its error is read with socketlasterr).
int32_t socket_lib_init();
// Ends one start; 0, or a negative value when the library was not started.
int32_t socket_lib_finish();
// The error of the last failed call, 0 when none failed.
int32_t socketlasterr();

namespace plat {

// The next socket_lib_init calls fail with error (one per call scripted, at most eight at a time).
void SocketLibFailNextInit(int32_t error);
// Starts not yet ended.
int32_t nSocketLibGetStartDepth();
void SocketLibReset();

}  // namespace plat
