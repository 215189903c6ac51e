// The shell's work allocator.
#include "shell/work_allocator.h"

#include "shell/startup_memory.h"

ovra::CSafeMemoryAllocator* pGetWorkAllocator() { return pGetGlobalHeap(GLOBAL_HEAP_WORK); }
