// The host's futex over one 32-bit atomic word: the sleep of the kernel's events and mutexes.
#pragma once
#include <atomic>
#include <cstdint>

namespace plat {

// Sleeps while the word still holds expected, at most timeoutNs of real time when it is not negative.
// Returns at once when the word has changed; a wake or a signal to the thread may end it early too.
void FutexSleep(std::atomic<uint32_t>* word, uint32_t expected, int64_t timeoutNs);

// Wakes up to count threads asleep on the word.
void FutexWake(std::atomic<uint32_t>* word, int count);

}  // namespace plat
