// The engine's critical section: a recursive platform mutex with a reference count.
#include "core/system/cafe_critical_section.h"

#include "core/system/cafe_system.h"

namespace ovra {

CCafeCriticalSection::CCafeCriticalSection() { plat::MutexInit(&m_Mutex); }

CCafeCriticalSection::~CCafeCriticalSection() { plat::MutexDestroy(&m_Mutex); }

void CCafeCriticalSection::InterRelease()
{
    CCafeSystem* system = CCafeSystem::pGetSystem();
    if (system != nullptr) {
        system->DeleteCriticalSection(this);
    } else {
        // The heap it came from is gone with the system: only the lock is torn down.
        this->~CCafeCriticalSection();
    }
}

}  // namespace ovra
