// The strategy screens' allocator: the scene heap.
#include "strategy/turn/tacs_allocator.h"

#include "shell/startup_memory.h"

ovra::CSafeMemoryAllocator* pGetTacsAllocator() { return pGetGlobalHeap(GLOBAL_HEAP_SCENE); }
