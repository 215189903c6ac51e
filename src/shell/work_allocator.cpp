// The shell's work allocator, the core's hooks to it and to the memory caches, and the sound
// manager's hooks to the loading frame and the voice heaps.
#include "shell/work_allocator.h"

#include "core/lowlib/core_hooks.h"
#include "shell/cafe_cache_manager.h"
#include "shell/frame_pump.h"
#include "shell/startup_memory.h"
#include "shell/view_loading.h"
#include "sound/sound_manager_object.h"

namespace {

ovra::IMemoryAllocator* pWorkHeap() { return pGetWorkAllocator(); }
ovra::IMemoryAllocator* pVoiceHeap() { return pGetGlobalHeap(GLOBAL_HEAP_VOICE); }
ovra::IMemoryAllocator* pVoiceStreamHeap() { return pGetGlobalHeap(GLOBAL_HEAP_SOUND_EFFECT); }

void PumpSoundLoading()
{
    UpdateLoading();
    DefaultRenderScene();
}

}  // namespace

ovra::CSafeMemoryAllocator* pGetWorkAllocator() { return pGetGlobalHeap(GLOBAL_HEAP_WORK); }

void InstallHeapHooks()
{
    g_CoreHooks.pfnGetWorkAllocator = pWorkHeap;
    g_CoreHooks.pResourceCache = CCafeCacheManager::pGetInstance();
    g_SoundHooks = SSoundHooks{PumpSoundLoading, pVoiceHeap, pVoiceStreamHeap};
}

void RemoveHeapHooks()
{
    g_CoreHooks.pfnGetWorkAllocator = kDefaultCoreHooks.pfnGetWorkAllocator;
    g_CoreHooks.pResourceCache = kDefaultCoreHooks.pResourceCache;
    g_SoundHooks = kDefaultSoundHooks;
}
