// Recursive mutexes over one lock word and the host's futex: a lock or unlock nobody contends is one
// atomic change of the word; a thread that finds the mutex held marks the word as waited on and
// sleeps on it, and the unlock that finds the mark wakes one sleeper. The holder is known by a mark
// of its own thread, so a thread that holds the mutex counts its holds without touching the word.
#include "platform/kernel/os_mutex.h"

#include "platform/kernel/os_cpu.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace plat {

namespace {

// The lock word's states.
constexpr uint32_t kFree = 0;
constexpr uint32_t kHeld = 1;
constexpr uint32_t kHeldWaited = 2;

// How many times a thread that finds the mutex held looks again before it sleeps (where another
// processor may free it meanwhile): the mutexes are held for short spans, and a sleep and its wake
// cost two calls to the host.
constexpr int kMutexSpins = 64;

// A thread's mark is the address of its own copy of this byte: no two live threads share one.
thread_local char t_mutexThreadMark = 0;

uintptr_t MutexThreadMark() { return reinterpret_cast<uintptr_t>(&t_mutexThreadMark); }

// The calling thread takes the mutex as its holder (the lock word is taken already).
void MutexBecomeHolder(SMutex* mutex, uintptr_t mark)
{
    mutex->uiOwner.store(mark, std::memory_order_relaxed);
    mutex->uiDepth = 1;
}

// Takes the mutex for a thread that found it held: a short spin, then sleeps until an unlock wakes
// it. A thread that leaves the spin takes the word as waited on (it cannot know that no other
// sleeps), so that the unlock after its own wakes the next sleeper. Out of line, so that the
// uncontended lock stays short.
[[gnu::noinline]] void MutexLockContended(SMutex* mutex, uintptr_t mark)
{
    const int spins = bSeveralProcessors() ? kMutexSpins : 0;
    for (int spin = 0; spin < spins; ++spin) {
        uint32_t state = mutex->uiState.load(std::memory_order_relaxed);
        if (state == kHeldWaited) {
            break;  // others sleep already: queue behind them
        }
        if (state == kFree
            && mutex->uiState.compare_exchange_weak(state, kHeld, std::memory_order_acquire,
                                                    std::memory_order_relaxed)) {
            MutexBecomeHolder(mutex, mark);
            return;
        }
        SpinPause();
    }
    while (mutex->uiState.exchange(kHeldWaited, std::memory_order_acquire) != kFree) {
        syscall(SYS_futex, reinterpret_cast<uint32_t*>(&mutex->uiState), FUTEX_WAIT_PRIVATE, kHeldWaited, nullptr,
                nullptr, 0);
    }
    MutexBecomeHolder(mutex, mark);
}

}  // namespace

void MutexInit(SMutex* mutex)
{
    mutex->uiState.store(kFree, std::memory_order_relaxed);
    mutex->uiDepth = 0;
    mutex->uiOwner.store(0, std::memory_order_relaxed);
    mutex->bInitialised = true;
}

// The holder's look at the mark needs no order: only the holder writes its own mark, so a thread
// reads its own mark there exactly while it holds the mutex.
void MutexLock(SMutex* mutex)
{
    const uintptr_t mark = MutexThreadMark();
    if (mutex->uiOwner.load(std::memory_order_relaxed) == mark) {
        ++mutex->uiDepth;
        return;
    }
    uint32_t state = kFree;
    if (!mutex->uiState.compare_exchange_strong(state, kHeld, std::memory_order_acquire, std::memory_order_relaxed)) {
        MutexLockContended(mutex, mark);
        return;
    }
    MutexBecomeHolder(mutex, mark);
}

bool bMutexTryLock(SMutex* mutex)
{
    const uintptr_t mark = MutexThreadMark();
    if (mutex->uiOwner.load(std::memory_order_relaxed) == mark) {
        ++mutex->uiDepth;
        return true;
    }
    uint32_t state = kFree;
    if (!mutex->uiState.compare_exchange_strong(state, kHeld, std::memory_order_acquire, std::memory_order_relaxed)) {
        return false;
    }
    MutexBecomeHolder(mutex, mark);
    return true;
}

void MutexUnlock(SMutex* mutex)
{
    if (mutex->uiOwner.load(std::memory_order_relaxed) != MutexThreadMark() || --mutex->uiDepth != 0) {
        return;
    }
    // The mark goes before the word is freed: the next holder's mark is written after it.
    mutex->uiOwner.store(0, std::memory_order_relaxed);
    if (mutex->uiState.exchange(kFree, std::memory_order_release) == kHeldWaited) {
        syscall(SYS_futex, reinterpret_cast<uint32_t*>(&mutex->uiState), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
    }
}

void MutexDestroy(SMutex* mutex) { mutex->bInitialised = false; }

}  // namespace plat
