// The adapter's lock order: each thread's held locks and the check made before every lock.
#include "online/nex/nex_lock_order.h"

#include <cassert>

namespace {

// Locks one thread holds at once: the three levels, a few of them taken again.
constexpr uint32_t kMaxHeld = 16;

struct SHeld {
    const plat::SMutex* mutex;
    Nuro::NexLockLevel level;
};

thread_local SHeld t_aHeld[kMaxHeld];
thread_local uint32_t t_uiHeld = 0;

}  // namespace

namespace Nuro {

bool bNexLockOrderAllows(const plat::SMutex* mutex, NexLockLevel level)
{
    for (uint32_t i = 0; i < t_uiHeld; ++i) {
        if (t_aHeld[i].mutex == mutex) {
            return true;
        }
    }
    for (uint32_t i = 0; i < t_uiHeld; ++i) {
        if (static_cast<uint8_t>(t_aHeld[i].level) >= static_cast<uint8_t>(level)) {
            return false;
        }
    }
    return true;
}

void NexLockOrderNoteLocked(const plat::SMutex* mutex, NexLockLevel level)
{
    if (t_uiHeld < kMaxHeld) {
        t_aHeld[t_uiHeld++] = SHeld{mutex, level};
    }
}

void NexLockOrderNoteUnlocked(const plat::SMutex* mutex)
{
    for (uint32_t i = t_uiHeld; i > 0; --i) {
        if (t_aHeld[i - 1].mutex == mutex) {
            for (uint32_t j = i; j < t_uiHeld; ++j) {
                t_aHeld[j - 1] = t_aHeld[j];
            }
            --t_uiHeld;
            return;
        }
    }
}

CNexLock::CNexLock(plat::SMutex* mutex, NexLockLevel level) : m_pMutex(mutex)
{
    const bool allowed = bNexLockOrderAllows(mutex, level);
    assert(allowed && "adapter locks taken out of order");
    (void)allowed;
    NexLockOrderNoteLocked(mutex, level);
    plat::MutexLock(mutex);
}

CNexLock::~CNexLock()
{
    plat::MutexUnlock(m_pMutex);
    NexLockOrderNoteUnlocked(m_pMutex);
}

}  // namespace Nuro
