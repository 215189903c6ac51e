// The strategy screens' allocator: the one heap every strategy screen, and the resources the
// strategy screens load, are made from.
#pragma once

#include "core/system/safe_memory_allocator.h"

// The scene heap among the fixed heaps.
ovra::CSafeMemoryAllocator* pGetTacsAllocator();
