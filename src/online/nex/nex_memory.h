// The adapter's memory hooks: while the adapter is started every allocation of the NEX library goes
// through AllocFunction and FreeFunction, so that NEX memory comes from the library allocator. A
// reserve of 32 KiB is held while the adapter is open: when an allocation fails, the reserve is given
// back, the allocation is tried again, and the failure is posted to the main thread as a lost
// gathering connection, so that the game leaves the gathering while NEX can still run.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Nuro {

constexpr uint32_t kReservedMemorySize = 32768;

// Takes the reserve when none is held (a failed allocation leaves none).
void AcquireReservedMemory();
// Gives the reserve back when one is held.
void ReleaseReservedMemory();
bool isReservedMemoryHeld();
// NEX's allocation and release functions (any thread).
void* AllocFunction(size_t size);
void FreeFunction(void* block);

}  // namespace Nuro
