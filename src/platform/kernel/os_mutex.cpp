// Recursive mutexes over POSIX mutexes.
#include "platform/kernel/os_mutex.h"

namespace plat {

void MutexInit(SMutex* mutex)
{
    pthread_mutexattr_t attr;
    pthread_mutexattr_init(&attr);
    pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&mutex->handle, &attr);
    pthread_mutexattr_destroy(&attr);
    mutex->bInitialised = true;
}

void MutexLock(SMutex* mutex) { pthread_mutex_lock(&mutex->handle); }

bool bMutexTryLock(SMutex* mutex) { return pthread_mutex_trylock(&mutex->handle) == 0; }

void MutexUnlock(SMutex* mutex) { pthread_mutex_unlock(&mutex->handle); }

void MutexDestroy(SMutex* mutex)
{
    if (mutex->bInitialised) {
        pthread_mutex_destroy(&mutex->handle);
        mutex->bInitialised = false;
    }
}

}  // namespace plat
