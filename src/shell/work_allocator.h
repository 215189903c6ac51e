// The shell's work allocator: the fixed heap from which the archive and widget layers take
// temporary blocks; and the hooks the shell installs below it (the core's, the sound manager's, the
// message window's).
#pragma once

#include "core/system/safe_memory_allocator.h"

// The general work heap among the fixed heaps (empty until the heaps are carved).
ovra::CSafeMemoryAllocator* pGetWorkAllocator();

// Gives the core services the work heap (the archives' temporary blocks) and the memory caches (the
// resource manager's), the sound manager the loading frame and the voice heaps, and the message window
// the question whether anyone watches; the start-up does so once the heaps are carved, tests of those
// services themselves. RemoveHeapHooks puts the defaults back.
void InstallHeapHooks();
void RemoveHeapHooks();
