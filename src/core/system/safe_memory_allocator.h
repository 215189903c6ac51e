// A memory allocator whose every operation runs under the engine system's allocator mutex; one mutex
// serves every instance in the program.
#pragma once

#include "core/system/locked_memory_allocator.h"

namespace ovra {

class CSafeMemoryAllocator : public CLockedMemoryAllocator {
public:
    CSafeMemoryAllocator() = default;

protected:
    // The engine system's allocator mutex; null while no engine system exists.
    plat::SMutex* pGetGuardMutex() const override;
};

}  // namespace ovra
