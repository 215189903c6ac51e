// The shell's work allocator, and the core's hooks to it and to the memory caches.
#include "shell/work_allocator.h"

#include "core/lowlib/core_hooks.h"
#include "shell/cafe_cache_manager.h"
#include "shell/startup_memory.h"

namespace {

ovra::IMemoryAllocator* pWorkHeap() { return pGetWorkAllocator(); }

}  // namespace

ovra::CSafeMemoryAllocator* pGetWorkAllocator() { return pGetGlobalHeap(GLOBAL_HEAP_WORK); }

void InstallHeapHooks()
{
    g_CoreHooks.pfnGetWorkAllocator = pWorkHeap;
    g_CoreHooks.pResourceCache = CCafeCacheManager::pGetInstance();
}

void RemoveHeapHooks()
{
    g_CoreHooks.pfnGetWorkAllocator = kDefaultCoreHooks.pfnGetWorkAllocator;
    g_CoreHooks.pResourceCache = kDefaultCoreHooks.pResourceCache;
}
