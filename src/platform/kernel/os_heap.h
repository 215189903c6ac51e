// The platform's default heap: aligned blocks for the start-up allocations. Very large blocks are
// reserved lazily (pages are committed only when touched).
#pragma once
#include <cstdint>

namespace plat {

void* pHeapAllocAligned(uint32_t size, uint32_t align);
void HeapFree(void* p);

}  // namespace plat
