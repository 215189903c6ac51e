// The engine system's allocator mutex as the guard of every CSafeMemoryAllocator.
#include "core/system/safe_memory_allocator.h"

#include "core/system/cafe_system.h"

namespace ovra {

plat::SMutex* CSafeMemoryAllocator::pGetGuardMutex() const
{
    CCafeSystem* system = CCafeSystem::pGetSystem();
    return system != nullptr ? system->pGetAllocatorMutex() : nullptr;
}

}  // namespace ovra
