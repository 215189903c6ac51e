// The shell's work allocator: the fixed heap from which the archive and widget layers take
// temporary blocks.
#pragma once

#include "core/system/safe_memory_allocator.h"

// The general work heap among the fixed heaps (empty until the heaps are carved).
ovra::CSafeMemoryAllocator* pGetWorkAllocator();
