// Recursive mutexes, as the console's kernel mutexes are.
#pragma once
#include <atomic>
#include <cstdint>

namespace plat {

// A mutex is one lock word, on which the threads that wait for it sleep, the holding thread's mark
// and how many times it holds it. A zero-filled mutex is a free one.
struct SMutex {
    // Free, held, or held with sleepers that its unlock must wake (EMutexWord).
    std::atomic<uint32_t> uiState;
    // The holder's lock count; read and written by the holder alone.
    uint32_t uiDepth;
    // The holding thread's mark (no thread's while free); only the holder writes its own mark.
    std::atomic<uintptr_t> uiOwner;
    bool bInitialised;
};

void MutexInit(SMutex* mutex);
// Takes the mutex, or counts one more hold when the calling thread has it already. A thread that
// finds it held by another spins briefly, then sleeps until the holder lets it go.
inline void MutexLock(SMutex* mutex);
// Takes the mutex (or counts one more hold) only when that needs no wait; true when it did.
inline bool bMutexTryLock(SMutex* mutex);
// Gives back one hold; the last one frees the mutex and wakes a sleeper. An unlock by a thread that
// does not hold the mutex changes nothing.
inline void MutexUnlock(SMutex* mutex);
void MutexDestroy(SMutex* mutex);

// Locks for the life of a scope.
class CMutexLock {
public:
    explicit CMutexLock(SMutex* mutex) : m_pMutex(mutex) { MutexLock(m_pMutex); }
    ~CMutexLock() { MutexUnlock(m_pMutex); }
    CMutexLock(const CMutexLock&) = delete;
    CMutexLock& operator=(const CMutexLock&) = delete;

private:
    SMutex* m_pMutex;
};

// What follows is the lock and unlock nobody contends, inline: one atomic change of the lock word
// (none for a further hold). The waits and wakes are in os_mutex.cpp.

// The lock word's states.
enum EMutexWord : uint32_t { MUTEX_WORD_FREE = 0, MUTEX_WORD_HELD = 1, MUTEX_WORD_HELD_WAITED = 2 };

// A thread's mark as a holder is the address of its own copy of this byte: no two live threads
// share one.
extern thread_local constinit char t_mutexThreadMark;

inline uintptr_t uiMutexThreadMark() { return reinterpret_cast<uintptr_t>(&t_mutexThreadMark); }

// Takes the mutex for a thread that found it held (waits as MutexLock says).
void MutexLockContended(SMutex* mutex, uintptr_t mark);
// Wakes one thread asleep on the mutex's word.
void MutexWakeSleeper(SMutex* mutex);

// The holder's look at the mark needs no order: only the holder writes its own mark, so a thread
// reads its own mark there exactly while it holds the mutex.
inline bool bMutexHeldByMark(const SMutex* mutex, uintptr_t mark)
{
    return mutex->uiOwner.load(std::memory_order_relaxed) == mark;
}

// Takes the lock word when it is free; the acquire pairs with the release of the unlock before.
inline bool bMutexTakeFreeWord(SMutex* mutex)
{
    uint32_t state = MUTEX_WORD_FREE;
    return mutex->uiState.compare_exchange_strong(state, MUTEX_WORD_HELD, std::memory_order_acquire,
                                                  std::memory_order_relaxed);
}

// The calling thread becomes the holder (the lock word is taken already).
inline void MutexBecomeHolder(SMutex* mutex, uintptr_t mark)
{
    mutex->uiOwner.store(mark, std::memory_order_relaxed);
    mutex->uiDepth = 1;
}

inline void MutexLock(SMutex* mutex)
{
    const uintptr_t mark = uiMutexThreadMark();
    if (bMutexHeldByMark(mutex, mark)) {
        ++mutex->uiDepth;
    } else if (bMutexTakeFreeWord(mutex)) {
        MutexBecomeHolder(mutex, mark);
    } else {
        MutexLockContended(mutex, mark);
    }
}

inline bool bMutexTryLock(SMutex* mutex)
{
    const uintptr_t mark = uiMutexThreadMark();
    if (bMutexHeldByMark(mutex, mark)) {
        ++mutex->uiDepth;
        return true;
    }
    if (!bMutexTakeFreeWord(mutex)) {
        return false;
    }
    MutexBecomeHolder(mutex, mark);
    return true;
}

inline void MutexUnlock(SMutex* mutex)
{
    if (!bMutexHeldByMark(mutex, uiMutexThreadMark()) || --mutex->uiDepth != 0) {
        return;
    }
    // The mark goes before the word is freed: the next holder's mark is written after it.
    mutex->uiOwner.store(0, std::memory_order_relaxed);
    if (mutex->uiState.exchange(MUTEX_WORD_FREE, std::memory_order_release) == MUTEX_WORD_HELD_WAITED) {
        MutexWakeSleeper(mutex);
    }
}

}  // namespace plat
