// The default allocator the device's allocation guards fall back on.
#include "gfx/device/scoped_free_memory.h"

#include "core/system/cafe_system.h"

namespace ovra {

IMemoryAllocator* pGetSystemDefaultAllocator()
{
    CCafeSystem* system = CCafeSystem::pGetSystem();
    return system != nullptr ? system->pGetAllocator() : nullptr;
}

}  // namespace ovra
