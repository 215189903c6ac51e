// The main-thread record and the journal of the services file waits call.
#include "shell/shell_services.h"

#include <atomic>

#include "core/lowlib/core_hooks.h"
#include "platform/kernel/os_thread.h"
#include "shell/cafe_error_manager.h"
#include "shell/cafe_home_manager.h"
#include "ui/framework/cafe_pad_manager.h"

namespace {

// The main thread's identifier; valid while s_bMainThreadRecorded is set.
std::atomic<uint64_t> s_ullMainThread{0};
std::atomic<bool> s_bMainThreadRecorded{false};

// A loading frame of a main-thread file wait: the loading strip moves on and a frame is drawn.
void PumpLoadingFrame()
{
    UpdateLoading();
    DefaultRenderScene();
}

// A quiet pass of a main-thread file wait: the error viewer, the pads and the HOME button stay
// alive and the platform's overlays are presented.
int32_t nQuietWaitPass()
{
    if (CCafeErrorManager* errors = CCafeErrorManager::pGetInstance(); errors != nullptr) {
        errors->Update();
    }
    if (CCafePadManager* pads = CCafePadManager::pGetInstance(); pads != nullptr) {
        pads->Update();
    }
    if (CCafeHomeManager* home = CCafeHomeManager::pGetInstance(); home != nullptr) {
        home->Update();
    }
    return PresentForCafeWithSetViewport(1);
}

}  // namespace

void RecordMainThread()
{
    s_ullMainThread.store(plat::ThreadCurrentId());
    s_bMainThreadRecorded.store(true);
    InstallFileWaitHooks();
}

void InstallFileWaitHooks()
{
    g_CoreHooks.pfnIsMainThread = isMainThread;
    g_CoreHooks.pfnIsAsyncRead = isAsyncRead;
    g_CoreHooks.pfnPumpLoadingFrame = PumpLoadingFrame;
    g_CoreHooks.pfnQuietWaitPass = nQuietWaitPass;
}

void ForgetMainThread()
{
    s_bMainThreadRecorded.store(false);
    g_CoreHooks.pfnIsMainThread = kDefaultCoreHooks.pfnIsMainThread;
    g_CoreHooks.pfnIsAsyncRead = kDefaultCoreHooks.pfnIsAsyncRead;
    g_CoreHooks.pfnPumpLoadingFrame = kDefaultCoreHooks.pfnPumpLoadingFrame;
    g_CoreHooks.pfnQuietWaitPass = kDefaultCoreHooks.pfnQuietWaitPass;
}

bool isMainThread() { return s_bMainThreadRecorded.load() && s_ullMainThread.load() == plat::ThreadCurrentId(); }

SShellServiceJournal GetShellServiceJournal()
{
    return SShellServiceJournal{uiGetUpdateLoadingCount(), uiGetRenderSceneCount(), uiGetPresentWithViewportCount(),
                                uiGetRenderWithReadWaitCount()};
}

void ResetShellServices()
{
    ResetFramePump();
    ResetUpdateLoadingCount();
    ResetPresentWithViewportCount();
}
