// Recursive mutexes, as the console's kernel mutexes are.
#pragma once
#include <pthread.h>

namespace plat {

struct SMutex {
    pthread_mutex_t handle;
    bool bInitialised;
};

void MutexInit(SMutex* mutex);
void MutexLock(SMutex* mutex);
bool bMutexTryLock(SMutex* mutex);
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
