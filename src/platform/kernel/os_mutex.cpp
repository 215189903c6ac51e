// Recursive mutexes over one lock word and the host's futex: a lock or unlock nobody contends is one
// atomic change of the word (inline, in os_mutex.h); a thread that finds the mutex held marks the
// word as waited on and sleeps on it, and the unlock that finds the mark wakes one sleeper. The
// holder is known by a mark of its own thread, so a thread that holds the mutex counts its holds
// without touching the word.
#include "platform/kernel/os_mutex.h"

#include "platform/kernel/os_cpu.h"
#include "platform/kernel/os_futex.h"

namespace plat {

thread_local constinit char t_mutexThreadMark = 0;

namespace {

// How many times a thread that finds the mutex held looks again before it sleeps (where another
// processor may free it meanwhile): the mutexes are held for short spans, and a sleep and its wake
// cost two calls to the host.
constexpr int kMutexSpins = 64;

}  // namespace

void MutexInit(SMutex* mutex)
{
    mutex->uiState.store(MUTEX_WORD_FREE, std::memory_order_relaxed);
    mutex->uiDepth = 0;
    mutex->uiOwner.store(0, std::memory_order_relaxed);
    mutex->bInitialised = true;
}

// A short spin, then sleeps until an unlock wakes it. A thread that leaves the spin takes the word
// as waited on (it cannot know that no other sleeps), so that the unlock after its own wakes the
// next sleeper.
void MutexLockContended(SMutex* mutex, uintptr_t mark)
{
    const int spins = bSeveralProcessors() ? kMutexSpins : 0;
    for (int spin = 0; spin < spins; ++spin) {
        const uint32_t state = mutex->uiState.load(std::memory_order_relaxed);
        if (state == MUTEX_WORD_HELD_WAITED) {
            break;  // others sleep already: queue behind them
        }
        if (state == MUTEX_WORD_FREE && bMutexTakeFreeWord(mutex)) {
            MutexBecomeHolder(mutex, mark);
            return;
        }
        SpinPause();
    }
    while (mutex->uiState.exchange(MUTEX_WORD_HELD_WAITED, std::memory_order_acquire) != MUTEX_WORD_FREE) {
        FutexSleep(&mutex->uiState, MUTEX_WORD_HELD_WAITED, -1);
    }
    MutexBecomeHolder(mutex, mark);
}

void MutexWakeSleeper(SMutex* mutex)
{
    FutexWake(&mutex->uiState, 1);
}

void MutexDestroy(SMutex* mutex) { mutex->bInitialised = false; }

}  // namespace plat
