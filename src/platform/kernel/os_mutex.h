// Recursive mutexes, as the console's kernel mutexes are.
#pragma once
#include <atomic>
#include <cstdint>

namespace plat {

// A mutex is one lock word, on which the threads that wait for it sleep, the holding thread's mark
// and how many times it holds it. A zero-filled mutex is a free one.
struct SMutex {
    // Free, held, or held with sleepers that its unlock must wake.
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
void MutexLock(SMutex* mutex);
// Takes the mutex (or counts one more hold) only when that needs no wait; true when it did.
bool bMutexTryLock(SMutex* mutex);
// Gives back one hold; the last one frees the mutex and wakes a sleeper. An unlock by a thread that
// does not hold the mutex changes nothing.
void MutexUnlock(SMutex* mutex);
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

}  // namespace plat
