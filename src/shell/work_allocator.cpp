// The shell's work allocator, the core's hooks to it and to the memory caches, the sound manager's
// hooks to the loading frame, the voice heaps, the music stream thread's wait and the game's sound-mode
// flag, and the message window's and the core's question whether anyone watches.
#include "shell/work_allocator.h"

#include "core/lowlib/core_hooks.h"
#include "shell/cafe_cache_manager.h"
#include "shell/cafe_error_manager.h"
#include "shell/cafe_home_manager.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "shell/platform_startup.h"
#include "shell/startup_memory.h"
#include "shell/view_loading.h"
#include "shell/zero_nin_mode.h"
#include "sound/sound_manager_object.h"
#include "text/mes_win.h"
#include "ui/framework/cafe_pad_manager.h"

namespace {

ovra::IMemoryAllocator* pWorkHeap() { return pGetWorkAllocator(); }
ovra::IMemoryAllocator* pVoiceHeap() { return pGetGlobalHeap(GLOBAL_HEAP_VOICE); }
ovra::IMemoryAllocator* pVoiceStreamHeap() { return pGetGlobalHeap(GLOBAL_HEAP_SOUND_EFFECT); }

// The game's sound-mode flag (1 before the game object exists, as the game object starts it).
int32_t nSoundMode()
{
    const CGame* game = pGetGame();
    return game != nullptr ? game->nGetSoundStarted() : 1;
}

void PumpSoundLoading()
{
    UpdateLoading();
    DefaultRenderScene();
}

// One pass of the wait for the music stream thread: the error viewer, the pads and the HOME button
// kept alive, one frame presented; with nobody watching (the no-player mode, nothing drawn) nothing is
// presented and the wait sleeps on the thread instead. Whether a frame was presented.
bool StreamWaitPass()
{
    if (CCafeErrorManager* errors = CCafeErrorManager::pGetInstance()) {
        errors->Update();
    }
    if (CCafePadManager* pads = CCafePadManager::pGetInstance()) {
        pads->Update();
    }
    if (CCafeHomeManager* home = CCafeHomeManager::pGetInstance()) {
        home->Update();
    }
    if (isZeroNinUnseen()) {
        return false;
    }
    PresentForCafeWithSetViewport(1);
    return true;
}

}  // namespace

ovra::CSafeMemoryAllocator* pGetWorkAllocator() { return pGetGlobalHeap(GLOBAL_HEAP_WORK); }

void InstallHeapHooks()
{
    g_CoreHooks.pfnGetWorkAllocator = pWorkHeap;
    g_CoreHooks.pResourceCache = CCafeCacheManager::pGetInstance();
    g_SoundHooks = SSoundHooks{PumpSoundLoading, pVoiceHeap, pVoiceStreamHeap, StreamWaitPass, nSoundMode, isZeroNinUnseen};
    mes_win_watch::SetUnseenQuery(isZeroNinUnseen);
    g_CoreHooks.pfnIsUnseen = mes_win_watch::isUnseen;
}

void RemoveHeapHooks()
{
    g_CoreHooks.pfnGetWorkAllocator = kDefaultCoreHooks.pfnGetWorkAllocator;
    g_CoreHooks.pResourceCache = kDefaultCoreHooks.pResourceCache;
    g_SoundHooks = kDefaultSoundHooks;
    mes_win_watch::SetUnseenQuery(nullptr);
    g_CoreHooks.pfnIsUnseen = kDefaultCoreHooks.pfnIsUnseen;
}
